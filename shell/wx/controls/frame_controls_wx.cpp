// Group boxes and radio boxes of panels.
#include "shell/wx/controls/frame_controls_wx.h"

#include <wx/app.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>

#include <algorithm>

#include "shell/core/controls/control_events.h"
#include "shell/core/controls/frame_controls.h"

namespace {

// The frame and its items; the items are the box's children, laid out by
// the radio rule, and report the checked one.
class RadioBox : public wxPanel {
public:
    // The request is read only during construction, but the core is kept as a pointer and so must
    // live as long as the box can report a choice. Sizes below 1 are raised to 1.
    RadioBox(wxWindow *parent, const ControlRequest &r, const ControlCore *core)
        : wxPanel(parent, wxID_ANY, wxPoint(r.x, r.y), wxSize(std::max(r.width, 1), std::max(r.height, 1))),
          core_(core) {
        const wxSize size = GetClientSize();
        // The frame first, so that the items lie on it.
        new wxStaticBox(this, wxID_ANY, wxEmptyString, wxPoint(0, 0), size);
        // The static box has no caption, so the header height is asked for an empty text.
        const int header = radio_header("", GetCharHeight());
        const int rows = std::max(r.layout_rows, 1), columns = std::max(r.layout_columns, 1);
        const std::vector<ItemPlace> places =
            radio_item_places(size.x, size.y, rows, columns, int(r.items.size()), header, GetCharHeight());
        // Each place takes the label with the same index, so there must be no more places than
        // items in the request.
        for (size_t k = 0; k < places.size(); ++k) {
            const ItemPlace &p = places[k];
            // The group flag on the first item starts a new group: the items of this box exclude
            // one another but leave other radio buttons in the same panel alone.
            auto *item = new wxRadioButton(this, wxID_ANY, wxString::FromUTF8(r.items[k]), wxPoint(p.x, p.y),
                                           wxSize(std::max(p.width, 1), std::max(p.height, 1)),
                                           k == 0 ? wxRB_GROUP : 0);
            // Colours are packed with red in the high byte, so 0xFF0000 is red. Equal text and
            // background colours would hide the label, and the toolkit's own colour stays.
            if (r.colours_given && r.text_rgb != r.back_rgb)
                item->SetForegroundColour(
                    wxColour((r.text_rgb >> 16) & 0xFF, (r.text_rgb >> 8) & 0xFF, r.text_rgb & 0xFF));
            if (!r.tooltip.empty()) item->SetToolTip(wxString::FromUTF8(r.tooltip));
            item->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent &) { post(); });
            items_.push_back(item);
        }
        // The toolkit checks the first item of a group by itself.
        if (!items_.empty()) select(r.selection >= 1 ? r.selection : 1);
    }
    const std::vector<wxWindow *> &items() const { return items_; }
    // Answers the checked item counted from 1, or 0 when none is checked. The cast holds because
    // only radio buttons are put into items_.
    int checked() const {
        for (size_t k = 0; k < items_.size(); ++k)
            if (static_cast<wxRadioButton *>(items_[k])->GetValue()) return int(k) + 1;
        return 0;
    }
    void select(int n) {
        // A negative index means that n names no item, and the present choice stays.
        const int at = radio_select_index(n, int(items_.size()));
        if (at >= 0) static_cast<wxRadioButton *>(items_[size_t(at)])->SetValue(true);
    }

private:
    void post() {
        // The event runs later, after the toolkit has finished with the click, and the box may be
        // gone by then. So the core and the number are copied now and the lambda does not touch
        // this. The event is posted before the command text runs.
        const ControlCore copy = *core_;
        const int n = checked();
        wxTheApp->CallAfter([copy, n] {
            shell_combo_event(copy.number(), std::to_string(n), 0, copy.panel());
            copy.RunCommandText(ControlRoad::kTypedLine);
        });
    }
    const ControlCore *core_;
    std::vector<wxWindow *> items_;
};

}  // namespace

// Kind 120 makes a group box and leaves members untouched. Kind 29 makes a radio box and fills
// members with its items. Other kinds answer null, also leaving members alone. The new window
// belongs to parent.
wxWindow *make_frame_control(const ControlRequest &r, wxWindow *parent, const ControlCore *core,
                             std::vector<wxWindow *> *members) {
    if (r.kind == 120) {
        // The toolkit draws one frame look: the letter only leaves the text.
        const GroupCaption g = parse_group_caption(r.text);
        return new wxStaticBox(parent, wxID_ANY, wxString::FromUTF8(g.shown), wxPoint(r.x, r.y),
                               wxSize(std::max(r.width, 1), std::max(r.height, 1)));
    }
    if (r.kind != 29) return nullptr;
    auto *box = new RadioBox(parent, r, core);
    *members = box->items();
    return box;
}

// The answer says whether the window is a radio box, not whether n was valid: an n without an item
// still returns true and changes nothing.
bool radio_box_select(wxWindow *window, int n) {
    auto *box = dynamic_cast<RadioBox *>(window);
    if (!box) return false;
    box->select(n);
    return true;
}
