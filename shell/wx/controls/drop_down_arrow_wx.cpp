/*
 * Puts a toolbar button and a narrow arrow side by side in one holder window and opens a popup
 * menu from the arrow. The arrow draws itself and, when the mouse button is released, calls a
 * function stored in it. That function asks the caller whether the menu may open, builds the menu
 * anew from the entries, and maps each chosen id back to its command text. The holder also keeps a
 * pointer to its arrow, so that the arrow can be found again from the holder alone.
 */
#include "shell/wx/controls/drop_down_arrow_wx.h"

#include <wx/control.h>
#include <wx/dcclient.h>
#include <wx/menu.h>
#include <wx/renderer.h>

#include "shell/wx/controls/bar_images.h"
#include "shell/wx/controls/menu_pictures_wx.h"

#include <map>
#include <memory>

namespace {

constexpr int kArrowWidth = 16;
// Starts above the toolkit's own ids, so a menu entry cannot be taken for a stock command.
constexpr int kFirstEntryId = wxID_HIGHEST + 100;

// The arrow: a narrow button face with the toolkit's drop arrow, drawn
// here (a toolkit button's padding leaves no room for a picture this
// narrow). A press opens the menu.
class ArrowButton : public wxControl {
public:
    ArrowButton(wxWindow *parent, const wxPoint &at, const wxSize &size)
        : wxControl(parent, wxID_ANY, at, size, wxBORDER_NONE) {
        // Tells the toolkit not to erase the background itself; the paint handler therefore has to
        // cover the whole area, which the Clear below does.
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        Bind(wxEVT_PAINT, [this](wxPaintEvent &) {
            wxPaintDC dc(this);
            const wxRect r(GetClientSize());
            // The native button face may leave its corners unpainted, so the parent's colour goes
            // underneath.
            dc.SetBackground(wxBrush(GetParent()->GetBackgroundColour()));
            dc.Clear();
            const int state = IsEnabled() ? 0 : int(wxCONTROL_DISABLED);
            wxRendererNative::Get().DrawPushButton(this, dc, r, state | (pressed_ ? int(wxCONTROL_PRESSED) : 0));
            wxRendererNative::Get().DrawDropArrow(this, dc, r, state);
        });
        Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent &) {
            pressed_ = true;
            Refresh();
        });
        Bind(wxEVT_LEFT_UP, [this](wxMouseEvent &) {
            // The pressed look ends before the menu opens, because open_ returns only after the
            // menu has closed.
            pressed_ = false;
            Refresh();
            if (open_) open_();
        });
    }
    std::function<void()> open_;
    // Answers the present size, so a layout that asks for the best size keeps the one given at
    // creation.
    wxSize DoGetBestSize() const override { return GetSize(); }

private:
    bool pressed_ = false;
};

// Its children are the button and the arrow. The arrow pointer is only a reference for lookups;
// the window belongs to the holder as its child.
class DropDownHolder : public wxControl {
public:
    DropDownHolder(wxWindow *parent, const wxSize &size)
        : wxControl(parent, wxID_ANY, wxDefaultPosition, size, wxBORDER_NONE) {}
    wxWindow *arrow = nullptr;
    wxSize DoGetBestSize() const override { return GetSize(); }
};

// The labels carry their mnemonic as "&"; an entry's picture shows
// beside its label when its file can be read.
void add_entries(wxMenu *menu, const std::vector<ControlMenuItem> &items, std::map<int, std::string> *commands) {
    for (const ControlMenuItem &item : items) {
        wxMenuItem *entry = nullptr;
        if (!item.submenu.empty()) {
            auto *sub = new wxMenu;
            // The same commands map goes down into each submenu, which keeps ids unique over the
            // whole menu tree.
            add_entries(sub, item.submenu, commands);
            entry = new wxMenuItem(menu, wxID_ANY, wxString::FromUTF8(item.label), wxEmptyString, wxITEM_NORMAL, sub);
        } else {
            // The id comes from the number of commands gathered so far: the first plain entry gets
            // kFirstEntryId, the next one kFirstEntryId + 1, whatever their level. Entries that
            // open a submenu take no number. The map must not lose entries while the menu is
            // built, or ids would repeat.
            const int id = kFirstEntryId + int(commands->size());
            (*commands)[id] = item.command;
            entry = new wxMenuItem(menu, id, wxString::FromUTF8(item.label));
        }
        bool pictured = false;
        if (!item.image.empty()) {
            const wxBitmap image = load_bar_image(item.image, 16, 16, false);
            if (image.IsOk()) {
                entry->SetBitmap(image);
                pictured = true;
            }
        }
        // From here the menu owns the entry and deletes it.
        menu->Append(entry);
        if (pictured) show_menu_item_picture(entry);
    }
}

}  // namespace

wxControl *add_drop_down_arrow(wxWindow *toolbar, wxWindow *button, const std::vector<ControlMenuItem> &items,
                               const std::function<bool()> &opens,
                               const std::function<void(const std::string &command)> &chosen) {
    // The size is taken before the button moves. A button of 24 x 22 gives a holder of 40 x 22
    // with the arrow at x = 24.
    const wxSize face = button->GetSize();
    auto *holder = new DropDownHolder(toolbar, wxSize(face.x + kArrowWidth, face.y));
    button->Reparent(holder);
    button->Move(0, 0);
    auto *arrow = new ArrowButton(holder, wxPoint(face.x, 0), wxSize(kArrowWidth, face.y));
    holder->arrow = arrow;
    // The entries and both functions are captured by value because the arrow uses them long after
    // this call has returned. The arrow's plain pointer stays valid, since the arrow itself holds
    // this function.
    arrow->open_ = [arrow, items, opens, chosen] {
        if (!opens()) return;
        wxMenu menu;
        std::map<int, std::string> commands;
        add_entries(&menu, items, &commands);
        menu.Bind(wxEVT_MENU, [commands, chosen](wxCommandEvent &m) {
            // An id that is not in the map, such as that of a submenu's own entry, calls nothing.
            const auto it = commands.find(m.GetId());
            if (it != commands.end()) chosen(it->second);
        });
        // Under the arrow, its left edge at the button's.
        arrow->PopupMenu(&menu, -arrow->GetPosition().x, arrow->GetSize().y);
    };
    return holder;
}

wxWindow *drop_down_arrow_of(wxWindow *holder) {
    auto *h = dynamic_cast<DropDownHolder *>(holder);
    return h ? h->arrow : nullptr;
}
