// The kernel's menu bar and popup menus on the toolkit's menus.
#include "shell/wx/controls/kernel_menus.h"

#include <wx/accel.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <functional>

#include "cmdlang/variables/variable_exports.h"
#include "gwin/graphics_targets.h"
#include "gwin/shell_interface.h"
#include "gwin/window_table.h"
#include "kernel/state/settings.h"
#include "shell/core/controls/command_states.h"
#include "shell/core/controls/menu_bar_rules.h"
#include "shell/core/controls/dynamic_ids.h"
#include "shell/core/gui_event.h"
#include "shell/core/text/line_roads.h"
#include "shell/core/controls/message_box_layout.h"
#include "shell/core/controls/popup_cancel.h"
#include "shell/wx/controls/bar_images.h"
#include "shell/wx/controls/menu_bar_wx.h"
#include "shell/wx/frame/main_frame.h"
#include "shell/wx/frame/mdi_area.h"
#include "shell/wx/controls/menu_bar_keys.h"
#include "shell/wx/dialogs/message_box_dialog.h"
#include "shell/wx/controls/menu_pictures_wx.h"
#include "shell/wx/controls/popup_reopen.h"
#include "shell/wx/frame/window_menu.h"

namespace {

// Items of the window list: one per graphics window.
constexpr int kWindowItemBase = wxID_HIGHEST + 300;
// The toolkit's menu item ids stay below 0x7fff: each command id of the
// pool has its own item id in a range there.
constexpr int kMenuItemBase = 20000;
// The first id of the pool becomes item 20001, the next 20002, and so on; command_of() is the
// exact inverse, so the two must change together.
int item_of(int command_id) { return command_id - kFirstDynamicId + kMenuItemBase + 1; }
int command_of(int item_id) { return item_id - kMenuItemBase - 1 + kFirstDynamicId; }
// False for the negative ids the toolkit uses for "none" and for ids it makes up itself, so such
// an id is not turned into a command id.
bool is_kernel_item(int item_id) { return item_id >= item_of(kFirstDynamicId) && item_id <= item_of(kLastDynamicId); }

// The buffer starts zeroed, so a read that writes nothing gives an empty string.
std::string read_string_variable(const std::string &name, int index) {
    char text[kGuiTextMax + 2] = {};
    hst_get_str(name.c_str(), index, text);
    return text;
}

// Writes an array element for an index above 0, otherwise the scalar. A longer value is cut to
// kGuiTextMax bytes; the zeroed spare bytes behind them keep the text terminated, which strncpy
// alone would not do.
void write_string_variable(const std::string &name, int index, const std::string &value) {
    char text[kGuiTextMax + 2] = {};
    std::strncpy(text, value.c_str(), kGuiTextMax);
    int name_length = int(name.size()), length = int(std::strlen(text)), status = 0;
    if (index > 0) modsar(name.c_str(), &name_length, &index, text, &length, &status);
    else modsva(name.c_str(), &name_length, text, &length, &status);
}

void too_many_box(CMainFrame *frame) {
    CMessageBoxDialog box(frame, kTooManyMenus, kMenuErrorCaption, kMbOk | kMbIconError);
    box.ShowModal();
}

// An unset variable reads as the empty text and so counts as no; the comparison ignores case.
bool ignore_popup_title() {
    std::string v = setting_text_or("POPUP_IGNORE_TITLE", "", 16);
    for (char &c : v) c = char(std::toupper(static_cast<unsigned char>(c)));
    return v == "YES";
}

}  // namespace

KernelMenus &kernel_menus() {
    static KernelMenus m;
    return m;
}

// The Window menu goes in first and keeps position 0, which is why remove() and set_state() treat
// the kernel's menus as starting at 1. frame_ and bar_ have to be set before
// refresh_accelerators(), which returns at once without them.
void KernelMenus::attach(CMainFrame *frame) {
    frame_ = frame;
    bar_ = new CEnhancedMenuBar(frame, frame);
    bar_->Append(make_window_menu(frame), "&Window");
    // Before a menu opens its check marks and the window list are brought
    // up to date; once the menus are closed the keys go back to the
    // command line.
    bar_->on_menu_opening = [this](int) {
        // The check marks mirror string variables that commands can change without any menu being
        // used, so they are read again at each opening.
        refresh_marks();
        follow_windows();
    };
    bar_->on_menus_closed = [this] {
        if (frame_ && frame_->command_edit()) frame_->command_edit()->SetFocus();
    };
    if (!menu_bar_docking_enabled(setting_text_or("BAR_DOCKING_ENABLED", "", 16).c_str())) bar_->DisableDragging();
    frame->Bind(wxEVT_MENU, &KernelMenus::on_menu, this, item_of(kFirstDynamicId), item_of(kLastDynamicId));
    frame->Bind(wxEVT_MENU_OPEN, &KernelMenus::on_menu_open, this);
    watch_menu_bar_keys(bar_);
    refresh_accelerators();
    // A window's item id is the base plus its number, so subtracting the base gives the graphics
    // window back: base + 3 is window 3.
    frame->Bind(wxEVT_MENU, [](wxCommandEvent &event) { graphics_frame_clicked(event.GetId() - kWindowItemBase); },
                kWindowItemBase + 1, kWindowItemBase + kGraphicsWindows);
}

// The ids go back to the pool while bar_ids_ still holds them. Afterwards the null pointers make
// make(), set_state() and the open functions return early, and a popup queued for reopening finds
// no frame_ and is dropped.
void KernelMenus::detach() {
    unwatch_menu_bar_keys();
    release_bar_ids();
    menus_.clear();
    window_list_ = nullptr;
    frame_ = nullptr;
    bar_ = nullptr;  // the frame destroys it
}

// Only codes 1 to 255 are accepted, because the letter is passed on as a single char. Labels and
// enabled flags are collected for each menu of the bar, so the index found is also the bar
// position to open.
bool KernelMenus::open_by_letter(int letter) {
    if (!bar_ || !bar_->takes_keys() || !bar_->IsShownOnScreen() || letter <= 0 || letter > 255) return false;
    std::vector<std::string> labels;
    std::vector<bool> enabled;
    for (size_t i = 0; i < bar_->GetMenuCount(); ++i) {
        labels.push_back(bar_->GetMenuLabel(i).ToStdString(wxConvUTF8));
        enabled.push_back(bar_->IsEnabledTop(i));
    }
    const int at = menu_title_for_letter(labels, enabled, char(letter));
    if (at < 0) return false;
    // Opened from the event loop: the key's own handling ends first.
    wxWeakRef<wxWindow> bar(bar_);
    // The weak reference turns null if the bar is destroyed before the event loop gets here. The
    // caller is told true already at this point, before the menu is open.
    wxTheApp->CallAfter([bar, at] {
        if (bar) static_cast<CEnhancedMenuBar *>(bar.get())->open_menu(at, true);
    });
    return true;
}

bool KernelMenus::open_first() {
    if (!bar_ || !bar_->takes_keys() || !bar_->IsShownOnScreen() || bar_->GetMenuCount() == 0) return false;
    wxWeakRef<wxWindow> bar(bar_);
    wxTheApp->CallAfter([bar] {
        if (bar) static_cast<CEnhancedMenuBar *>(bar.get())->open_menu(0, true);
    });
    return true;
}

// Rebuilds the whole table from the labels' accelerator texts. Disabled items and disabled top
// menus are left out, so this has to run again after each change to the bar or to an enabled
// state, as make(), remove() and set_state() do.
void KernelMenus::refresh_accelerators() {
    if (!frame_ || !bar_) return;
    std::vector<wxAcceleratorEntry> entries;
    std::function<void(wxMenu *)> collect = [&](wxMenu *menu) {
        for (wxMenuItem *item : menu->GetMenuItems()) {
            if (item->IsSubMenu()) {
                collect(item->GetSubMenu());
                continue;
            }
            if (!item->IsEnabled() || item->IsSeparator()) continue;
            // Create() returns null for a label without a usable accelerator and otherwise an
            // object the caller must delete. The entry carries the item's own id, so the key
            // arrives as the same menu event as a click.
            if (wxAcceleratorEntry *e = wxAcceleratorEntry::Create(item->GetItemLabel())) {
                entries.emplace_back(e->GetFlags(), e->GetKeyCode(), item->GetId());
                delete e;
            }
        }
    };
    for (size_t m = 0; m < bar_->GetMenuCount(); ++m)
        if (bar_->IsEnabledTop(m)) collect(bar_->GetMenu(m));
    // With no entries left the null table replaces the old one; otherwise the shortcuts of removed
    // menus would stay active.
    frame_->SetAcceleratorTable(entries.empty() ? wxNullAcceleratorTable
                                                : wxAcceleratorTable(int(entries.size()), entries.data()));
}

// Each toggle is forgotten before its id is released, since the pool may give the same id to
// another item, which would then inherit the check mark. Popup ids are not handled here;
// show_popup() returns them as a batch.
void KernelMenus::release_bar_ids() {
    for (int id : bar_ids_) {
        toggles_.forget(id);
        dynamic_command_ids().ReleaseCommand(id);
    }
    bar_ids_.clear();
    bar_texts_.clear();
}

// Turns the children of one model node into toolkit items, calling itself for submenus. The caller
// must have pointed taking_ and texts_ at the bar's or the popup's containers first; nested levels
// share them, so the ids of a whole tree end up in one list.
void KernelMenus::fill(wxMenu *menu, const MenuNode &node, bool from_bar) {
    for (const MenuNode &c : node.children) {
        switch (c.kind) {
        case MenuNode::Kind::kSeparator: menu->AppendSeparator(); break;
        case MenuNode::Kind::kTitle: {
            wxMenuItem *title = menu->Append(kPopupTitleId, wxString::FromUTF8(c.label));
            title->Enable(false);
            break;
        }
        case MenuNode::Kind::kSubmenu: {
            auto *sub = new wxMenu;
            fill(sub, c, from_bar);
            menu->AppendSubMenu(sub, wxString::FromUTF8(c.label));
            break;
        }
        case MenuNode::Kind::kItem: {
            const MenuLabel l = parse_menu_label(c.label);
            // A popup's items go into the pool's menu map, which gives them
            // all back at once when the popup is done.
            const int id = from_bar ? dynamic_command_ids().AllocateCommand(l.icon, l.caption)
                                    : dynamic_command_ids().AllocateMenuCommand(!l.icon.empty(), l.icon, l.caption);
            // An item without a pool id is still shown, but gets no text and no toggle, so
            // choosing it runs nothing.
            const bool pooled = id != kExhaustedId;
            if (pooled) taking_->push_back(id);
            // The item shows its id's command item; an item the exhausted
            // pool gave no id shows its label as parsed.
            DynamicCommand shown;
            shown.text = l.caption;
            shown.icon_file = l.icon;
            if (const DynamicCommand *command = pooled ? dynamic_command_ids().command(id) : nullptr) shown = *command;
            wxString text = wxString::FromUTF8(shown.text);
            // The toolkit reads what follows the tab in a label as the accelerator;
            // refresh_accelerators() finds it there again.
            if (!l.accelerator.empty()) text += "\t" + wxString::FromUTF8(l.accelerator);
            const bool check = !l.check.empty() && pooled;
            auto *item = new wxMenuItem(menu, pooled ? item_of(id) : wxID_ANY, text, wxEmptyString,
                                        check ? wxITEM_CHECK : wxITEM_NORMAL);
            // The picture is set before the item is appended, as the toolkit requires for it to be
            // shown on all platforms.
            if (!shown.icon_file.empty()) {
                const wxBitmap image = load_bar_image(shown.icon_file, 16, 16, false);
                if (image.IsOk()) item->SetBitmap(image);
            }
            menu->Append(item);
            if (!c.enabled) item->Enable(false);
            if (!pooled) break;
            if (check) toggles_.set(id, l.check);
            // A popup item runs its text, an empty one a line end; a bar
            // item only when it has one.
            if (!from_bar) (*texts_)[id] = c.command.empty() ? "\n" : c.command;
            else if (c.runs) (*texts_)[id] = c.command;
            break;
        }
        }
    }
}

// Returns the count of all kernel menus now in the bar, not just the new ones: appending three to
// two gives 5. The bar owns the menus; menus_ only points at them.
int KernelMenus::make(int append, const MenuEntrySet &entries) {
    CEnhancedMenuBar *menu_bar = bar_;
    if (!menu_bar) return 0;
    if (!append) remove();
    // After remove() the size is 0; when appending, the menus already there count towards the
    // limit of the bar.
    const MenuBuild b = build_menu_bar_model(entries, int(menus_.size()));
    wxLogNull quiet;  // accelerator texts the toolkit does not know stay texts
    taking_ = &bar_ids_;
    texts_ = &bar_texts_;
    for (const MenuNode &m : b.menus) {
        auto *menu = new wxMenu;
        fill(menu, m, true);
        menu_bar->Append(menu, wxString::FromUTF8(m.label));
        menus_.push_back(menu);
        if (m.window_list) {
            window_list_ = menu;
            // The stored signature and item ids belong to an earlier list menu. Without clearing
            // them follow_windows() could see no change and leave the new menu empty, or the
            // rebuild would look for the old ids in it.
            window_signature_.clear();
            window_items_.clear();
            follow_windows();
        }
    }
    taking_ = nullptr;
    texts_ = nullptr;
    // Both walk the finished bar, so they come after the last menu is appended.
    refresh_marks();
    refresh_accelerators();
    if (b.too_many) too_many_box(frame_);
    return int(menus_.size());
}

// Takes menus off from the end until only the Window menu at position 0 is left. Remove() hands
// the menu back, so it is deleted here, and the pointers into those menus are cleared before
// anything can use them.
void KernelMenus::remove() {
    CEnhancedMenuBar *menu_bar = bar_;
    if (menu_bar)
        while (menu_bar->GetMenuCount() > 1) delete menu_bar->Remove(menu_bar->GetMenuCount() - 1);
    menus_.clear();
    window_list_ = nullptr;
    window_items_.clear();
    window_signature_.clear();
    release_bar_ids();
    refresh_accelerators();
}

// Since the Window menu holds position 0, menu n is used directly as the bar index, while item
// counts from 1 and includes separators: menu 2, item 3 is the entry at index 2 of the second
// kernel menu. Numbers past the end change nothing.
void KernelMenus::set_state(int enable, int menu, int item) {
    CEnhancedMenuBar *menu_bar = bar_;
    if (!menu_bar) return;
    const int count = int(menu_bar->GetMenuCount());
    if (item <= 0) {
        if (menu == 0) {
            for (int i = 1; i < count; ++i) menu_bar->EnableTop(size_t(i), enable != 0);
        } else if (menu > 0 && menu < count) {
            menu_bar->EnableTop(size_t(menu), enable != 0);
        }
    } else if (menu >= 0 && menu < count) {
        const wxMenuItemList &items = menu_bar->GetMenu(size_t(menu))->GetMenuItems();
        if (item <= int(items.GetCount())) {
            wxMenuItem *it = items[size_t(item - 1)];
            // Entries whose ids lie outside the pool's range, such as separators and the window
            // list, are left as they are.
            if (is_kernel_item(it->GetId())) {
                it->Enable(enable != 0);
                // The frame's one table of disabled commands knows it too.
                if (enable) disabled_commands().enable(command_of(it->GetId()));
                else disabled_commands().disable(command_of(it->GetId()), item);
            }
        }
    }
    menu_bar->Refresh();
    refresh_accelerators();
}

// Handles clicks and shortcuts of bar items; popup choices are run by show_popup(). An id with
// neither text nor toggle is skipped so that other handlers can have the event.
void KernelMenus::on_menu(wxCommandEvent &event) {
    const int id = command_of(event.GetId());
    const auto text = bar_texts_.find(id);
    const bool toggle = toggles_.has(id);
    if (text == bar_texts_.end() && !toggle) {
        event.Skip();
        return;
    }
    if (toggle) {
        // The variable is flipped before the command runs, so the command already sees the new
        // value.
        toggles_.flip(id, read_string_variable, write_string_variable);
        refresh_marks();
    }
    if (text == bar_texts_.end()) return;
    // This has to be a copy: the command may rebuild the menu bar, which clears bar_texts_ and
    // would leave the iterator dangling.
    const std::string command = text->second;
    GuiEvent e;
    e.wt = kWtMenuCommand;
    shell_post_gui_event(e);
    shell_execute_menu_command(command.c_str());
    // The frame is looked up only after the command, which may have changed whether there is one.
    if (CMainFrame *f = main_frame()) f->refresh_graphics();
}

// Sets each toggle item from its variable, overriding the flip the toolkit makes itself on a
// click. A negative mark means the id has none to show; among the others only 1 is checked.
void KernelMenus::refresh_marks() {
    CEnhancedMenuBar *menu_bar = bar_;
    if (!menu_bar) return;
    for (int id : bar_ids_) {
        const int mark = toggles_.mark(id, read_string_variable);
        if (mark < 0) continue;
        if (wxMenuItem *item = menu_bar->FindItem(item_of(id)))
            if (item->IsCheckable()) item->Check(mark == 1);
    }
}

void KernelMenus::on_menu_open(wxMenuEvent &event) {
    refresh_marks();
    event.Skip();
}

// The signature joins the current window with the number and title of each open one: with window 2
// current and windows 1 "A" and 2 "B" open it is "2|1A|2B". The menu is rebuilt only when this
// text differs, so calling it often is cheap.
void KernelMenus::follow_windows() {
    if (!window_list_) return;
    std::string signature = std::to_string(GIF2_get_current_window());
    for (int w = 1; w <= kGraphicsWindows; ++w)
        if (GIF2_get_window_handle_if_used(w) != kNoWindow) signature += "|" + std::to_string(w) + gwin_shell().frame_title(w);
    if (signature == window_signature_) return;
    window_signature_ = signature;
    refresh_window_list();
}

// Needs window_list_ to be set, which follow_windows() checks. The old window items go first; the
// separator put before them is then the last entry and goes too, otherwise each rebuild would add
// another one.
void KernelMenus::refresh_window_list() {
    for (int id : window_items_) window_list_->Destroy(id);
    if (!window_items_.empty() && window_list_->GetMenuItemCount() > 0) {
        wxMenuItem *last = window_list_->FindItemByPosition(window_list_->GetMenuItemCount() - 1);
        if (last->IsSeparator()) window_list_->Destroy(last);
    }
    window_items_.clear();
    MdiArea *area = mdi_area();
    if (!area) return;
    bool first = true;
    for (int w = 1; w <= kGraphicsWindows; ++w) {
        if (GIF2_get_window_handle_if_used(w) == kNoWindow) continue;
        // The separator is added once, before the first window, and only when the menu has other
        // items above it.
        if (first && window_list_->GetMenuItemCount() > 0) window_list_->AppendSeparator();
        first = false;
        const std::string title = gwin_shell().frame_title(w);
        wxMenuItem *item = window_list_->AppendCheckItem(
            kWindowItemBase + w, wxString::Format("&%d ", w) + wxString::FromUTF8(title.empty() ? "Graphic Window" : title));
        item->Check(w == GIF2_get_current_window());
        window_items_.push_back(kWindowItemBase + w);
    }
}

int KernelMenus::popup(const MenuEntrySet &entries, wxWindow *over, const wxPoint &at) {
    const MenuBuild b = build_popup_model(entries, ignore_popup_title());
    if (b.too_many) too_many_box(frame_);
    show_popup(b, over, at);
    return 1;
}

// The selection call blocks until the popup closes and returns the chosen item id, so everything
// after it runs with the popup gone. The model must hold at least one menu, as only the first is
// shown.
void KernelMenus::show_popup(const MenuBuild &b, wxWindow *over, const wxPoint &at) {
    wxMenu menu;
    {
        wxLogNull quiet;
        taking_ = &popup_ids_;
        texts_ = &popup_texts_;
        fill(&menu, b.menus[0], false);
        taking_ = nullptr;
        texts_ = nullptr;
    }
    // Shown until a choice is made: a popup closed without one stays shown
    // for the kernel until a press on a graphics window cancels it.
    shell_set_popup_shown(1);
    // A right press in the main window while the popup is up closes it
    // (the toolkit's popup takes the press); the popup opens again there.
    PopupReopenWatch watch(menu);
    // The toolkit hides menu pictures unless told to show each one.
    show_menu_pictures(&menu, over);
    ++popups_opened_;
    last_popup_place_ = over->ClientToScreen(at);
    const int picked = over->GetPopupMenuSelectionFromUser(menu, at);
    // 0 stands for no pool item, which covers both a popup closed without a choice and an item
    // that got no id.
    const int chosen = is_kernel_item(picked) ? command_of(picked) : 0;
    const auto text = popup_texts_.find(chosen);
    // Copied because popup_texts_ is emptied before the command runs.
    const std::string command = text == popup_texts_.end() ? std::string() : text->second;
    const bool toggle = toggles_.has(chosen);
    if (toggle) toggles_.flip(chosen, read_string_variable, write_string_variable);
    // An item that only flips its variable counts as a choice too and ends the popup for the
    // kernel.
    if (!command.empty() || toggle) shell_set_popup_shown(0);
    // The ids go back before the command runs: it may open the next popup.
    for (int id : popup_ids_) toggles_.forget(id);
    dynamic_command_ids().ReleaseMenuCommands();
    popup_ids_.clear();
    popup_texts_.clear();
    if (!command.empty()) {
        GuiEvent e;
        e.wt = kWtPopupCommand;
        shell_post_gui_event(e);
        shell_execute_menu_command(command.c_str());
        return;
    }
    wxPoint press;
    // The popup opens again only when nothing was chosen and a right press closed it.
    if (picked != wxID_NONE || toggle || !watch.take_right_press(&press)) return;
    wxWindow *hit = wxFindWindowAtPoint(press);
    // A press on a window of another top-level frame or dialog does not bring the popup back.
    if (!hit || wxGetTopLevelParent(hit) != frame_) return;
    // Opened again from the event loop, once the press is over (new ids:
    // the old ones went back above); the popup stays shown for the kernel.
    wxWeakRef<wxWindow> view(over);
    // The model is captured by value because the caller's copy may be gone by then. View, frame
    // and shown state are tested again when the call runs, since events in between can change each
    // of them. The press is in screen coordinates and is converted for the original window, which
    // need not be the one that was pressed.
    wxTheApp->CallAfter([this, b, view, press] {
        if (view && frame_ && shell_popup_shown()) show_popup(b, view.get(), view->ScreenToClient(press));
    });
}
