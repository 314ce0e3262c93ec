// The ribbon's widgets, rebuilt from the model whenever it changes.
#include "shell/wx/frame/ribbon_view.h"

#include <wx/aui/framemanager.h>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dcmemory.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/page.h>
#include <wx/ribbon/panel.h>
#include <wx/sizer.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "kernel/file_layer/file_names.h"
#include "kernel/state/settings.h"
#include "shell/core/kernel_port.h"
#include "shell/core/text/line_roads.h"
#include "shell/core/text/startup_text.h"
#include "shell/ribbon/kiro_ribbon.h"
#include "shell/ribbon/ribbon_bar.h"
#include "shell/wx/controls/bar_images.h"
#include "shell/wx/frame/main_frame.h"
#include "shell/wx/frame/mdi_area.h"

namespace {

// Picture edge lengths in pixels, for large buttons and for all others.
constexpr int kLarge = 32, kSmall = 16;
// Menu ids are below 32767 in the toolkit: a popup menu numbers its entries
// from kFirstEntryId and maps them to the items' command ids; the
// application menu's own entries have fixed ids below that.
constexpr int kExitId = wxID_HIGHEST + 1, kOptionsId = wxID_HIGHEST + 2, kFirstGalleryId = wxID_HIGHEST + 10,
              kFirstEntryId = wxID_HIGHEST + 100;

wxString text_of(const std::string &s) { return wxString::FromUTF8(s); }

// A picture for a button without an image file: a rounded square in a
// colour of its label with the label's first letter.
wxBitmap letter_bitmap(const std::string &label, int size) {
    static const wxColour colours[] = {wxColour(52, 101, 164), wxColour(78, 154, 6), wxColour(206, 92, 0),
                                       wxColour(117, 80, 123), wxColour(164, 0, 0), wxColour(32, 74, 135)};
    // The label's bytes are summed so that the same label gets the same colour each time: "AB"
    // gives 65 + 66 = 131, and 131 % 6 = 5 picks the last colour. The divisor must equal the
    // number of colours above. The cast keeps bytes over 127 from counting as negative.
    unsigned sum = 0;
    for (char c : label) sum += static_cast<unsigned char>(c);
    wxBitmap bitmap(size, size);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetBrush(wxBrush(colours[sum % 6]));
    dc.SetPen(*wxTRANSPARENT_PEN);
    // The measures follow the size: at 32 the corner radius is 5 and the font 20 points, at 16
    // they are 2 and 10.
    dc.DrawRoundedRectangle(1, 1, size - 2, size - 2, size / 6);
    dc.SetTextForeground(*wxWHITE);
    wxFont font(wxFontInfo(size * 5 / 8).Bold());
    dc.SetFont(font);
    const wxString letter = label.empty() ? wxString("?") : text_of(label.substr(0, 1)).Upper();
    const wxSize extent = dc.GetTextExtent(letter);
    dc.DrawText(letter, (size - extent.x) / 2, (size - extent.y) / 2);
    // The bitmap has to leave the device context before it is converted, or the drawing may not be
    // complete in it.
    dc.SelectObject(wxNullBitmap);
    wxImage image = bitmap.ConvertToImage();
    // Pure white turns transparent, so the background outside the rounded square does not show on
    // the bar.
    image.SetMaskColour(255, 255, 255);
    return wxBitmap(image);
}

// Copies the value and frees the buffer vel_getenv returned. A setting that is absent and one that
// is empty both come back as an empty string.
std::string setting(const char *name) {
    char *value = vel_getenv(name);
    const std::string text = value ? value : "";
    std::free(value);
    return text;
}

// The help button's action, RIBBON_HELP_ACTION: a ".py" name runs as a
// script file (the host reads the file: the name never becomes Python
// text), a ".cmd" name as a command file.
void run_help_action() {
    // Read at the click, so a changed setting takes effect without building the ribbon again.
    const std::string name = setting("RIBBON_HELP_ACTION");
    if (name.empty()) return;
    shell_run_action(shell_action(name, shell_kernel_port().python_state()), shell_run_command_line);
}

// An item without an image, or with one that does not load, still gets a picture, drawn from its
// label.
wxBitmap item_bitmap(const RibbonItem &item, int size) {
    if (!item.image.empty()) {
        const wxBitmap b = load_bar_image(velko::layer_host_path(item.image), size, size, false);
        if (b.IsOk()) return b;
    }
    return letter_bitmap(item.label, size);
}

// Draws the ribbon model in one pane of the main frame. The holder and the bar are made once per
// attached frame and kept; rebuild replaces the pages and the top row inside them, while
// refresh_states only changes the state of widgets that exist. The toolkit's parent windows own
// all the widgets, so the pointers held here are borrowed and must be dropped when their windows
// go.
class WxRibbonView : public RibbonView {
public:
    // Forgets the old widgets without destroying them, which is their parent frame's work. The
    // null holder_ makes the next rebuild create new windows under the new frame.
    void attach(CMainFrame *frame) {
        frame_ = frame;
        holder_ = nullptr;
        bar_ = nullptr;
        bars_of_.clear();
        choices_.clear();
    }
    // False when no frame is attached or the attached one is no longer the main frame; the methods
    // that touch the frame test this first.
    bool ready() const { return frame_ && main_frame() == frame_; }

    void rebuild() override {
        if (!ready()) return;
        make_windows();
        const RibbonBarModel &model = ribbon_bar();
        // The maps are emptied before ClearPages because it destroys the button bars, choices and
        // panels they point to.
        bars_of_.clear();
        choices_.clear();
        launchers_.clear();
        bar_->ClearPages();
        fill_top_row(model);
        for (const RibbonPage &page : model.pages()) {
            auto *tab = new wxRibbonPage(bar_, wxID_ANY, text_of(page.label));
            for (const RibbonGroup &group : page.groups) add_group(tab, group, model);
        }
        // Realize lays out what was added and must follow the last page. The first page is then
        // opened, so a rebuild does not keep the page the user had open.
        bar_->Realize();
        bar_->SetActivePage(size_t(0));
        // Quick access buttons or an application menu alone do not show the pane: at least one
        // page is needed. The menu bar is hidden exactly when the ribbon shows.
        const bool shown = model.has_content() && !model.pages().empty();
        frame_->bars().GetPane(holder_).Show(shown);
        frame_->hide_menu_bar_for_ribbon(shown);
        fit_pane();
    }

    // Brings enabled and checked states up to date without destroying a widget, so the open page
    // stays. Buttons take their state by id through their bar, combo boxes are windows of their
    // own and are enabled directly.
    void refresh_states() override {
        if (!ready() || !bar_) return;
        const RibbonBarModel &model = ribbon_bar();
        for (const auto &[id, buttons] : bars_of_) {
            const RibbonItem *item = model.item(id);
            // An id the model no longer has keeps its button as it was until the next rebuild.
            if (!item) continue;
            buttons->EnableButton(id, model.enabled(id));
            if (item->kind == RibbonItemKind::kCheckBox) buttons->ToggleButton(id, model.checked(id));
        }
        for (const auto &[id, choice] : choices_) choice->Enable(model.enabled(id));
        bar_->Refresh();
    }

    int selected_page() override { return bar_ ? bar_->GetActivePage() : 0; }
    // An index outside the pages is ignored, as is a call before the bar exists.
    void select_page(int index) override {
        if (bar_ && index >= 0 && size_t(index) < bar_->GetPageCount()) bar_->SetActivePage(size_t(index));
    }
    void set_expanded(bool expanded) override {
        if (!ready() || !bar_) return;
        bar_->ShowPanels(expanded ? wxRIBBON_BAR_PINNED : wxRIBBON_BAR_MINIMIZED);
        // Folding or unfolding changes the height the bar asks for, so the pane is fitted again.
        fit_pane();
    }
    // Hides the ribbon and gives the menu bar back, but keeps the holder and the bar, which the
    // next rebuild fills again.
    void remove() override {
        if (!ready() || !holder_) return;
        bars_of_.clear();
        choices_.clear();
        launchers_.clear();
        bar_->ClearPages();
        bar_->Realize();
        frame_->bars().GetPane(holder_).Hide();
        frame_->hide_menu_bar_for_ribbon(false);
        frame_->bars().Update();
    }
    bool visible() override { return ready() && holder_ && frame_->bars().GetPane(holder_).IsShown(); }

    // Null when the last rebuild found no application menu in the model.
    wxWindow *application_button() const { return app_button_; }

private:
    // The pane is exactly as high as the ribbon wants: less when its pages
    // are folded, more when they show.
    void fit_pane() {
        // The toolkit caches best sizes; without this the height measured below could be the one
        // from before the change.
        holder_->InvalidateBestSize();
        bar_->InvalidateBestSize();
        holder_->Layout();
        const int height = holder_->GetSizer()->GetMinSize().y;
        wxAuiPaneInfo &pane = frame_->bars().GetPane(holder_);
        // Minimum, best and maximum are the same height, which fixes it, while -1 leaves the width
        // free.
        pane.MinSize(wxSize(-1, height)).BestSize(wxSize(-1, height)).MaxSize(wxSize(-1, height));
        // The dock keeps the size it had: a shown pane is taken out of it
        // and put back so that the dock takes the new height.
        if (pane.IsShown() && holder_->GetSize().y != height) {
            pane.Hide();
            frame_->bars().Update();
            frame_->bars().GetPane(holder_).Show();
        }
        frame_->bars().Update();
        holder_->Layout();
    }

    void make_windows() {
        // Every rebuild comes through here, but only the first after an attach makes windows. The
        // pane starts hidden, and rebuild shows it once it knows whether there are pages.
        if (holder_) return;
        holder_ = new wxPanel(frame_, wxID_ANY);
        auto *column = new wxBoxSizer(wxVERTICAL);
        top_row_ = new wxBoxSizer(wxHORIZONTAL);
        column->Add(top_row_, 0, wxEXPAND | wxLEFT | wxTOP, 2);
        bar_ = new wxRibbonBar(holder_, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                               wxRIBBON_BAR_FLOW_HORIZONTAL | wxRIBBON_BAR_SHOW_PAGE_LABELS |
                                   wxRIBBON_BAR_SHOW_PANEL_EXT_BUTTONS);
        column->Add(bar_, 0, wxEXPAND);
        holder_->SetSizer(column);
        // A layer of its own, outside the toolbars' (10) and inside the
        // menu bar's (12), whose place it takes: the ribbon and a toolbar
        // each get a row of their own, neither squeezes the other.
        frame_->bars().AddPane(holder_, wxAuiPaneInfo()
                                            .Name("ribbon")
                                            .Top()
                                            .Layer(11)
                                            .CaptionVisible(false)
                                            .PaneBorder(false)
                                            .Floatable(false)
                                            .Movable(false)
                                            .Gripper(false)
                                            .CloseButton(false)
                                            .Hide());
        // These events travel up from the button bars and panels to the bar, so binding them once
        // here serves every later set of pages. The event id is the model's command id, because
        // add_buttons creates the buttons with it.
        bar_->Bind(wxEVT_RIBBONBUTTONBAR_CLICKED, [this](wxRibbonButtonBarEvent &e) { use_later(e.GetId()); });
        bar_->Bind(wxEVT_RIBBONBUTTONBAR_DROPDOWN_CLICKED, [this](wxRibbonButtonBarEvent &e) { drop_down(e); });
        // This event names the panel and not a command, hence the lookup in launchers_.
        bar_->Bind(wxEVT_RIBBONPANEL_EXTBUTTON_ACTIVATED, [this](wxRibbonPanelEvent &e) {
            const auto it = launchers_.find(e.GetPanel());
            if (it != launchers_.end()) use_later(it->second);
        });
    }

    // The command runs once the toolkit's handler has returned: it may build
    // the ribbon again, which destroys the button that was pressed.
    void use_later(int id) {
        // Only the number is kept for later, not a pointer to the item, since the model may have
        // changed by the time the call runs.
        frame_->CallAfter([id] { ribbon_bar().use(id); });
    }

    void drop_down(wxRibbonButtonBarEvent &e) {
        const RibbonItem *item = ribbon_bar().item(e.GetId());
        if (!item) return;
        wxMenu menu;
        std::map<int, int> entries;
        for (int entry : item->entries) {
            // Numbers follow the map's size: the first entry gets kFirstEntryId, the second
            // kFirstEntryId + 1, and the map leads back to the command id.
            const int menu_id = kFirstEntryId + int(entries.size());
            entries[menu_id] = entry;
            menu.Append(menu_id, text_of(ribbon_bar().item(entry)->label))->Enable(ribbon_bar().enabled(entry));
        }
        // The toolkit ends the handler before the chosen entry runs.
        menu.Bind(wxEVT_MENU, [this, entries](wxCommandEvent &m) {
            const auto it = entries.find(m.GetId());
            if (it != entries.end()) use_later(it->second);
        });
        e.PopupMenu(&menu);
    }

    void fill_top_row(const RibbonBarModel &model) {
        // Clear(true) destroys the buttons as well as removing them, so app_button_ is reset
        // before anything can use it.
        top_row_->Clear(true);
        app_button_ = nullptr;
        const ApplicationMenu &app = model.application_menu();
        if (app.present) {
            wxBitmap picture;
            if (!app.image.empty()) picture = load_bar_image(velko::layer_host_path(app.image), kSmall, kSmall, false);
            // The button's caption is the application menu's key text, or "File" when that is
            // empty; a picture that fails to load leaves the caption alone.
            auto *b = new wxButton(holder_, wxID_ANY, app.app_keys.empty() ? wxString("File") : text_of(app.app_keys),
                                   wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
            if (picture.IsOk()) b->SetBitmap(picture);
            if (app.has_tip) b->SetToolTip(text_of(app.tip.title + "\n" + app.tip.text));
            // The menu opens at once, inside the handler. What is chosen in it is put off with
            // CallAfter, so the button outlives its own event.
            b->Bind(wxEVT_BUTTON, [this, b](wxCommandEvent &) { application_menu(b); });
            top_row_->Add(b, 0, wxRIGHT, 6);
            app_button_ = b;
        }
        for (int id : model.quick_access()) {
            const RibbonItem *item = model.item(id);
            auto *b = new wxBitmapButton(holder_, wxID_ANY, item_bitmap(*item, kSmall), wxDefaultPosition, wxDefaultSize,
                                         wxBU_EXACTFIT);
            // The tip shows title and text on two lines; an item without one shows its label, as
            // the button itself is only a picture.
            b->SetToolTip(text_of(item->has_tip ? item->tip.title + "\n" + item->tip.text : item->label));
            b->Bind(wxEVT_BUTTON, [this, id](wxCommandEvent &) { use_later(id); });
            top_row_->Add(b, 0, wxRIGHT, 2);
        }
        // The help button: in the MDI modes only, when RIBBON_HELP_ICON
        // names an image that exists.
        const std::string icon = setting("RIBBON_HELP_ICON");
        char expanded[kFullPathBuffer] = {};
        // Without RIBBON_HELP_ICON the path is null and no help button is made.
        const char *path = icon.empty() ? nullptr : envchar_expand_path(icon.c_str(), expanded);
        if (path && !frame_->area()->children_maximised()) {
            const wxBitmap picture = load_bar_image(velko::layer_host_path(path), kSmall, kSmall, false);
            if (picture.IsOk()) {
                // The spacer takes the free width and pushes the help button to the right end of
                // the row.
                top_row_->AddStretchSpacer();
                auto *help = new wxBitmapButton(holder_, wxID_ANY, picture, wxDefaultPosition, wxDefaultSize,
                                                wxBU_EXACTFIT);
                help->SetToolTip(text_of(setting("RIBBON_HELP_TEXT")));
                help->Bind(wxEVT_BUTTON, [this](wxCommandEvent &) { frame_->CallAfter([] { run_help_action(); }); });
                top_row_->Add(help, 0, wxRIGHT, 4);
            }
        }
    }

    // Fills a menu and, by recursion, its submenus. All levels share one map, so numbering runs on
    // through them: option A, a submenu with B and C, then D get offsets 0, 1, 2 and 3 from
    // kFirstEntryId. The submenu's own line takes no number.
    void add_options(wxMenu *menu, const std::vector<int> &options, std::map<int, int> *ids) {
        for (int id : options) {
            const RibbonItem *item = ribbon_bar().item(id);
            if (!item->submenu.empty()) {
                auto *sub = new wxMenu;
                add_options(sub, item->submenu, ids);
                menu->AppendSubMenu(sub, text_of(item->label));
            } else {
                const int menu_id = kFirstEntryId + int(ids->size());
                (*ids)[menu_id] = id;
                menu->Append(menu_id, text_of(item->label));
            }
        }
    }

    // Builds the menu afresh at each click, from the model's options, the gallery lines, and the
    // fixed entries, then waits for the choice and turns its id back into an action.
    void application_menu(wxWindow *button) {
        const ApplicationMenu &app = ribbon_bar().application_menu();
        wxMenu menu;
        std::map<int, int> ids;
        add_options(&menu, app.options, &ids);
        std::string title;
        const std::vector<GalleryLine> lines = kiro_gallery_read(&title);
        const std::vector<std::string> shown = kiro_gallery_shown(lines);
        if (!shown.empty() || !title.empty()) {
            if (menu.GetMenuItemCount()) menu.AppendSeparator();
            // The title is a disabled line that serves as a heading over the gallery lines.
            menu.Append(wxID_ANY, text_of(title))->Enable(false);
            // Line n gets kFirstGalleryId + n + 1, so taking kFirstGalleryId off again gives a
            // number from 1: the first line is 1. Gallery ids start 10 above wxID_HIGHEST and
            // entry ids 100 above it, so kGalleryLinesMax must stay below 90 to keep the two
            // ranges apart.
            for (size_t n = 0; n < shown.size(); ++n) menu.Append(kFirstGalleryId + int(n) + 1, text_of(shown[n]));
        }
        menu.AppendSeparator();
        if (app.show_options) menu.Append(kOptionsId, "Options");
        menu.Append(kExitId, "Exit");
        // The call blocks until the menu closes and returns the chosen id, or wxID_NONE when it
        // was dismissed. The menu opens just below the button.
        const int chosen = button->GetPopupMenuSelectionFromUser(menu, wxPoint(0, button->GetSize().y));
        if (chosen == wxID_NONE) return;
        if (chosen == kExitId) {
            // Copied because the model's application menu may be replaced before the call runs. An
            // empty exit command runs as ";".
            const std::string exit = app.exit_command;
            frame_->CallAfter([exit] { shell_execute_text(exit.empty() ? ";" : exit.c_str()); });
        } else if (chosen > kFirstGalleryId && chosen <= kFirstGalleryId + kGalleryLinesMax) {
            if (const GalleryLine *line = kiro_gallery_line(lines, chosen - kFirstGalleryId)) {
                // The lambda holds its own copy, since lines is a local that is gone when the call
                // runs.
                const GalleryLine copy = *line;
                frame_->CallAfter([copy] { RibbonBarModel::choose_gallery_line(copy.id, copy.text, copy.action); });
            }
        } else if (ids.count(chosen)) {
            use_later(ids[chosen]);
        }
    }

    // Buttons of one kind of bar: large ones in the group's own bar, a
    // box's in a bar of small buttons.
    void add_buttons(wxRibbonButtonBar *buttons, const std::vector<int> &ids, bool small, const RibbonBarModel &model,
                     wxSizer *sizer, wxWindow *parent) {
        for (int id : ids) {
            const RibbonItem *item = model.item(id);
            // A combo box is a window of its own beside the button bar and not a button in it. The
            // bar was put into the sizer first, so the boxes follow all the buttons: button, box,
            // button shows as two buttons and then the box.
            if (item->kind == RibbonItemKind::kComboBox) {
                wxArrayString names;
                for (const RibbonItemRecord &r : item->options) names.Add(text_of(r.label));
                // A positive width is taken as pixels; otherwise -1 lets the toolkit choose.
                auto *choice = new wxChoice(parent, wxID_ANY, wxDefaultPosition,
                                            wxSize(item->width > 0 ? item->width : -1, -1), names);
                // The selected index for the whole box is read from its first option record.
                if (!item->options.empty()) choice->SetSelection(item->options.front().selected);
                choice->Bind(wxEVT_CHOICE, [this, id](wxCommandEvent &e) {
                    // The text is taken out of the event now, because the event does not last
                    // until the call runs.
                    const std::string text = e.GetString().ToStdString(wxConvUTF8);
                    frame_->CallAfter([id, text] { ribbon_bar().choose(id, text); });
                });
                sizer->Add(choice, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
                choices_[id] = choice;
                continue;
            }
            // Only an item outside a box with size code 1 is large; inside a box the same item
            // gets a 16 pixel picture.
            const int size = small || item->size_code != 1 ? kSmall : kLarge;
            // Buttons in a box keep their label even when the model turns labels off; buttons
            // directly in the group then show the picture alone.
            const wxString label = model.labels_shown() || small ? text_of(kiro_caption_lines(item->label)) : "";
            const wxBitmap picture = item_bitmap(*item, size);
            const wxString tip = text_of(item->has_tip ? item->tip.title : item->label);
            switch (item->kind) {
            case RibbonItemKind::kCheckBox: buttons->AddToggleButton(id, label, picture, tip); break;
            case RibbonItemKind::kMenuButton:
                // Without a command the whole button opens the menu. With one, the button part
                // runs the command and the arrow opens the menu, so both of the bar's button
                // events are used.
                if (item->command.empty()) buttons->AddDropdownButton(id, label, picture, tip);
                else buttons->AddHybridButton(id, label, picture, tip);
                break;
            default: buttons->AddButton(id, label, picture, tip); break;
            }
            // Large buttons stay large however narrow the frame; small ones
            // never grow past an icon with its label beside it.
            if (size == kSmall) buttons->SetButtonMaxSizeClass(id, wxRIBBON_BUTTONBAR_BUTTON_MEDIUM);
            else buttons->SetButtonMinSizeClass(id, wxRIBBON_BUTTONBAR_BUTTON_LARGE);
            // Lets refresh_states find the bar that holds this id.
            bars_of_[id] = buttons;
        }
    }

    void add_group(wxRibbonPage *tab, const RibbonGroup &group, const RibbonBarModel &model) {
        auto *panel = new wxRibbonPanel(tab, wxID_ANY, text_of(group.label), wxNullBitmap, wxDefaultPosition,
                                        wxDefaultSize,
                                        wxRIBBON_PANEL_DEFAULT_STYLE | (group.launcher ? wxRIBBON_PANEL_EXT_BUTTON : 0));
        // A launcher of 0 means the group has none; any other value is the command its corner
        // button runs.
        if (group.launcher) launchers_[panel] = group.launcher;
        auto *row = new wxBoxSizer(wxHORIZONTAL);
        auto *direct = new wxRibbonButtonBar(panel);
        row->Add(direct, 0, wxEXPAND);
        // The group's own combo boxes go into the row, to the right of the buttons.
        add_buttons(direct, group.items, false, model, row, panel);
        for (const RibbonBox &box : group.boxes) {
            // Each box is a column, so its combo boxes stand under its small buttons, and the
            // columns follow the group's own buttons from left to right.
            auto *column = new wxBoxSizer(wxVERTICAL);
            auto *small = new wxRibbonButtonBar(panel);
            column->Add(small, 0, wxEXPAND);
            add_buttons(small, box.items, true, model, column, panel);
            row->Add(column, 0, wxEXPAND | wxLEFT, 4);
        }
        panel->SetSizer(row);
    }

    CMainFrame *frame_ = nullptr;
    // Null until make_windows has run for the attached frame, which is how that method knows
    // whether to build.
    wxPanel *holder_ = nullptr;
    wxBoxSizer *top_row_ = nullptr;
    wxRibbonBar *bar_ = nullptr;
    wxWindow *app_button_ = nullptr;
    // Keyed by command id; several ids share one bar.
    std::map<int, wxRibbonButtonBar *> bars_of_;
    std::map<int, wxChoice *> choices_;
    std::map<wxRibbonPanel *, int> launchers_;
};

// The one view, made at first use and kept for the whole run. It outlives any frame, which is why
// attach resets it.
WxRibbonView &view() {
    static WxRibbonView v;
    return v;
}

}  // namespace

// A null frame detaches: the view lets go of its widgets and the model is left without a view.
void ribbon_view_attach(CMainFrame *frame) {
    view().attach(frame);
    ribbon_bar().set_view(frame ? &view() : nullptr);
}

