// Edits, combo boxes and spin controls of panels.
#include "shell/wx/panels/value_controls_wx.h"

#include <wx/app.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/panel.h>
#include <wx/slider.h>
#include <wx/spinbutt.h>
#include <wx/textctrl.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <cstdlib>

#include "kernel/state/settings.h"
#include "shell/core/controls/control_events.h"
#include "shell/core/gui_event.h"
#include "shell/core/controls/value_controls.h"

namespace {

// Builds the edits, combo boxes, spin controls and sliders of panels and turns what the user does
// in them into events. make_value_control picks the widget by kind, and each widget keeps a
// borrowed ControlCore pointer. Apart from the focus commands, which run inside their handlers, an
// event is queued with CallAfter on a copy of the core, so it still works when the widget is gone
// by then. The spin and slider classes keep their position in a rule object, which both user input
// and statements must update.
std::string utf8(const wxString &s) { return s.ToStdString(wxConvUTF8); }

// The event is posted and the command text runs once the handler has
// returned: the command may remove the control itself. A spin edit posts
// through its own builder, the others as combo boxes.
using ValueEventBuilder = void (*)(int control, const std::string &text, int rn, int panel);
// The text and RN are fixed when the handler runs, not when the queue is served. The lambda holds
// the core by value and no widget, and the event goes out before the command text runs.
void post_value(const ControlCore *core, const std::string &text, int rn, ValueEventBuilder post = shell_combo_event) {
    const ControlCore copy = *core;
    wxTheApp->CallAfter([copy, text, rn, post] {
        post(copy.number(), text, rn, copy.panel());
        copy.RunCommandText(ControlRoad::kTypedLine);
    });
}

long edit_style() {
    return edit_border_enabled(setting_text_or("EDIT_BORDER_ENABLED", "", kSettingValueMax)) ? wxBORDER_SIMPLE
                                                                                             : wxBORDER_THEME;
}

// PASSWORD_CHAR: its first character masks what is typed into a password
// field; unset, empty or a blank first keeps the toolkit's own mask.
void set_password_character(wxTextCtrl *edit) {
    // Decoded before the first character is taken, so a mask of several UTF-8 bytes counts as one
    // character.
    const wxString setting = wxString::FromUTF8(setting_text_or("PASSWORD_CHAR", "", kSettingValueMax));
    if (setting.empty() || setting[0] == ' ') return;
    auto *widget = static_cast<GtkWidget *>(edit->GetHandle());
    // The cast to GtkEntry holds only for a single-line field, hence the type check on the native
    // widget first.
    if (widget && GTK_IS_ENTRY(widget)) gtk_entry_set_invisible_char(GTK_ENTRY(widget), gunichar(setting[0].GetValue()));
}

// An edit field; Enter posts its text (never a password's), and the focus
// commands run as the focus comes and goes, except for the change an
// Enter itself causes.
class PanelEdit : public wxTextCtrl {
public:
    // The caption is parsed twice because the base class needs the password flag in its style
    // before caption_ exists; the member is initialised only after the base.
    PanelEdit(wxWindow *parent, const ControlRequest &r, const ControlCore *core)
        : wxTextCtrl(parent, wxID_ANY, wxEmptyString, wxPoint(r.x, r.y),
                     wxSize(std::max(r.width, 1), std::max(r.height, 1)),
                     wxTE_PROCESS_ENTER | edit_style() |
                         (parse_edit_caption(r.text).password ? wxTE_PASSWORD : 0)),
          caption_(parse_edit_caption(r.text)),
          core_(core) {
        // ChangeValue, unlike SetValue, sends no text event.
        ChangeValue(wxString::FromUTF8(caption_.text));
        if (caption_.password) set_password_character(this);
        if (!caption_.cue.empty()) SetHint(wxString::FromUTF8(caption_.cue));
        if (r.input_limit > 0) SetMaxLength(unsigned(r.input_limit));
        // A pair of equal colours would make the text invisible, so it counts as no colours and
        // the theme's stay.
        if (r.colours_given && r.text_rgb != r.back_rgb) {
            SetForegroundColour(wxColour((r.text_rgb >> 16) & 0xFF, (r.text_rgb >> 8) & 0xFF, r.text_rgb & 0xFF));
            SetBackgroundColour(wxColour((r.back_rgb >> 16) & 0xFF, (r.back_rgb >> 8) & 0xFF, r.back_rgb & 0xFF));
        }
        Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent &) {
            // Raised before the action is queued, since the action may move the focus. The flag
            // silences the focus loss that follows and is lowered by the next focus gain, which
            // runs no command either.
            suppress_ = true;
            const ControlCore copy = *core_;
            const std::string text = edit_event_text(caption_, utf8(GetValue()));
            wxTheApp->CallAfter([copy, text] { copy.PostButtonAction(text); });
        });
        Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent &e) {
            // Skip lets the toolkit's own focus handling go on; the native field depends on it.
            e.Skip();
            if (suppress_) {
                suppress_ = false;
                return;
            }
            shell_edit_focus_in(core_->panel(), core_->number());
        });
        Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent &e) {
            e.Skip();
            if (!suppress_) shell_edit_focus_out(core_->panel(), core_->number());
        });
    }

private:
    EditCaption caption_;
    // Borrowed: the core must outlive the widget, because the focus handlers read it directly.
    const ControlCore *core_;
    bool suppress_ = false;
};

// The field and arrows of a spin edit; the arrows post RN 1 (up) or -1
// with the position relative to the base, Enter posts the field's text
// with RN 0.
class SpinEdit : public wxPanel {
public:
    SpinEdit(wxWindow *parent, const ControlRequest &r, const ControlCore *core)
        : wxPanel(parent, wxID_ANY, wxPoint(r.x, r.y), wxSize(std::max(r.width, 1), std::max(r.height, 1))),
          core_(core) {
        // The toolkit draws its arrows side by side ("-" then "+"); upright
        // ones need twice the height of a field, so both kinds lie across.
        arrows_ = new wxSpinButton(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSP_HORIZONTAL);
        const wxSize best = arrows_->GetBestSize();
        // The arrows need their own height: a lower field grows to it.
        if (GetClientSize().y < best.y) SetSize(GetSize().x, best.y);
        // Measured again because the panel may just have grown in height.
        const wxSize whole = GetClientSize();
        // The arrows get their best width as long as the field keeps 24 pixels or, in a narrow
        // control, half. With a best width of 60, a control 100 wide gives arrows of 60 and a
        // field of 40; one 40 wide gives max(16, 20) = 20 to each.
        const int arrow_width = std::min(best.x, std::max(whole.x - 24, whole.x / 2));
        edit_ = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxPoint(0, 0),
                               wxSize(whole.x - arrow_width, whole.y), wxTE_PROCESS_ENTER | edit_style());
        arrows_->SetSize(whole.x - arrow_width, 0, arrow_width, whole.y);
        // The button's own range is only wide enough to leave both directions open; the real
        // limits are in rule_.
        arrows_->SetRange(-1000000, 1000000);
        rule_.set_range(r.values[1], r.values[2], r.values[0]);
        // Must follow set_range, as it writes the rule's position into the field.
        show();
        arrows_->Bind(wxEVT_SPIN_UP, [this](wxSpinEvent &e) { arrow(e, true); });
        arrows_->Bind(wxEVT_SPIN_DOWN, [this](wxSpinEvent &e) { arrow(e, false); });
        // Enter posts the field as it stands and leaves rule_ alone; the next arrow reads the
        // field anyway.
        edit_->Bind(wxEVT_TEXT_ENTER,
                    [this](wxCommandEvent &) { post_value(core_, utf8(edit_->GetValue()), 0, shell_spin_event); });
    }
    wxTextCtrl *edit() const { return edit_; }
    // The field takes any text, but the rule's position follows only when the whole text is a
    // decimal number: "12" moves it, while "12a" and an empty text leave it where it was.
    void set_text(const std::string &text) {
        edit_->ChangeValue(wxString::FromUTF8(text));
        char *end = nullptr;
        const long value = std::strtol(text.c_str(), &end, 10);
        if (end && end != text.c_str() && *end == '\0') rule_.set_position(int(value));
    }

private:
    void show() {
        edit_->ChangeValue(std::to_string(rule_.position()));
        arrows_->SetValue(0);
    }
    // The order matters: the typed number goes into the rule, the rule takes its step, and show()
    // writes the outcome back. If the field holds no number, the step starts from the last known
    // position and the typed text is overwritten.
    void arrow(wxSpinEvent &e, bool up) {
        // The arrows count from the field's number, as typed.
        set_text(utf8(edit_->GetValue()));
        std::string text;
        const int rn = rule_.arrow(up, &text);
        show();
        // The veto keeps the button's own value from moving, so it stays at 0 and never nears its
        // range's end.
        e.Veto();
        post_value(core_, text, rn, shell_spin_event);
    }
    const ControlCore *core_;
    wxTextCtrl *edit_ = nullptr;
    wxSpinButton *arrows_ = nullptr;
    SpinRule rule_;
};

// Spin arrows of their own (kinds 11 and 111).
class SpinArrows : public wxSpinButton {
public:
    SpinArrows(wxWindow *parent, const ControlRequest &r, const ControlCore *core)
        : wxSpinButton(parent, wxID_ANY, wxPoint(r.x, r.y), wxSize(std::max(r.width, 1), std::max(r.height, 1)),
                       r.kind == 111 ? wxSP_HORIZONTAL : wxSP_VERTICAL),
          core_(core) {
        SetRange(-1000000, 1000000);
        rule_.set_range(r.values[1], r.values[2], r.values[0]);
        SetValue(0);
        Bind(wxEVT_SPIN_UP, [this](wxSpinEvent &e) { arrow(e, true); });
        Bind(wxEVT_SPIN_DOWN, [this](wxSpinEvent &e) { arrow(e, false); });
    }
    int position() const { return rule_.position(); }

private:
    // Works like the arrows of SpinEdit but without a field to read first, and it posts through
    // the default combo builder rather than the spin one.
    void arrow(wxSpinEvent &e, bool up) {
        std::string text;
        const int rn = rule_.arrow(up, &text);
        e.Veto();
        post_value(core_, text, rn);
    }
    const ControlCore *core_;
    SpinRule rule_;
};

class PanelSlider : public wxSlider {
public:
    PanelSlider(wxWindow *parent, const ControlRequest &r, bool upright, const ControlCore *core)
        : wxSlider(parent, wxID_ANY, 0, 0, 100, wxPoint(r.x, r.y), wxSize(std::max(r.width, 1), std::max(r.height, 1)),
                   upright ? wxSL_VERTICAL : wxSL_HORIZONTAL),
          core_(core) {
        // Matches the starting value of 0 given to the base class, so the rule and the thumb agree
        // from the start.
        rule_.set_by_statement(0);
        Bind(wxEVT_SLIDER, [this](wxCommandEvent &) {
            const int p = GetValue();
            // The toolkit can report the same position more than once; the rule lets through only
            // what counts as a move.
            if (!rule_.moved_to(p)) return;
            const ControlCore copy = *core_;
            wxTheApp->CallAfter([copy, p] {
                shell_combo_event(copy.number(), std::to_string(p), p, copy.panel());
                copy.RunCommandText(ControlRoad::kAtOnce);
            });
        });
    }
    // A range is taken only when maximum exceeds minimum: 0 and 50 set it, while 5 and 5 or -1 and
    // -1 keep the present one. A step of 0 or less keeps the line size.
    void set(int minimum, int maximum, int position, int step) {
        if (!(minimum == -1 && maximum == -1) && maximum > minimum) SetRange(minimum, maximum);
        // Set after the range, since the position is held within the range in force.
        SetValue(position);
        if (step > 0) SetLineSize(step);
        // Read back from the widget so the rule records the position actually taken, which may
        // differ from the one asked for.
        rule_.set_by_statement(GetValue());
    }

private:
    const ControlCore *core_;
    SliderRule rule_;
};

// Keeps the box's order, so an index here is also the box's selection index.
std::vector<std::string> entries_of(const wxItemContainerImmutable &box) {
    std::vector<std::string> entries;
    for (unsigned i = 0; i < box.GetCount(); ++i) entries.push_back(utf8(box.GetString(i)));
    return entries;
}

}  // namespace

wxWindow *make_value_control(const ControlRequest &r, wxWindow *parent, const ControlCore *core) {
    const wxPoint at(r.x, r.y);
    const wxSize size(std::max(r.width, 1), std::max(r.height, 1));
    wxArrayString items;
    for (const std::string &i : r.items) items.Add(wxString::FromUTF8(i));
    // Selections count from 1 and 0 means none. With three items, 3 selects index 2, while 4
    // selects nothing.
    const bool chosen = r.selection > 0 && r.selection <= int(r.items.size());
    switch (r.kind) {
    case 6: return new PanelEdit(parent, r, core);
    case 27: {
        // Only the width of the request is used; a height of -1 leaves the toolkit its natural
        // one.
        auto *w = new wxChoice(parent, wxID_ANY, at, wxSize(size.x, -1), items);
        if (chosen) w->SetSelection(r.selection - 1);
        w->Bind(wxEVT_CHOICE, [w, core](wxCommandEvent &) {
            // The toolkit counts from 0 and gives -1 for no selection, so the first entry posts RN
            // 1 and no selection posts an empty text with RN 0.
            const int at = w->GetSelection();
            post_value(core, at >= 0 ? utf8(w->GetString(unsigned(at))) : std::string(), at + 1);
        });
        return w;
    }
    case 127: {
        auto *w = new wxComboBox(parent, wxID_ANY, chosen ? items[size_t(r.selection - 1)] : wxString(), at,
                                 wxSize(size.x, -1), items, wxCB_DROPDOWN | wxTE_PROCESS_ENTER);
        w->Bind(wxEVT_COMBOBOX, [w, core](wxCommandEvent &) {
            const int at = w->GetSelection();
            post_value(core, at >= 0 ? utf8(w->GetString(unsigned(at))) : std::string(), at + 1);
        });
        // Up and Down go round the entries and post nothing.
        w->Bind(wxEVT_KEY_DOWN, [w](wxKeyEvent &e) {
            const int key = e.GetKeyCode();
            // Other keys are passed on for normal typing. Up and Down are not skipped, so the
            // toolkit does not also act on them.
            if (key != WXK_UP && key != WXK_DOWN) return e.Skip();
            const int next = combo_step(w->GetSelection(), int(w->GetCount()), key == WXK_UP);
            if (next >= 0) w->SetSelection(next);
        });
        // Enter: the entry of exactly the typed text is chosen and posted;
        // another text is posted as typed with RN -1.
        w->Bind(wxEVT_TEXT_ENTER, [w, core](wxCommandEvent &) {
            const std::string typed = utf8(w->GetValue());
            const int rn = combo_enter_rn(entries_of(*w), typed);
            // RN counts from 1, the selection from 0. Selecting by code sends no selection event,
            // so the entry is posted once, below.
            if (rn > 0) w->SetSelection(rn - 1);
            post_value(core, typed, rn);
        });
        return w;
    }
    case 11:
    case 111: return new SpinArrows(parent, r, core);
    case 211:
    case 311: return new SpinEdit(parent, r, core);
    default: return nullptr;
    }
}

// Drop-down lists and plain edits match none of these casts and give false, with the text left
// untouched.
bool value_control_text(wxWindow *window, std::string *text) {
    if (auto *combo = dynamic_cast<wxComboBox *>(window)) {
        *text = utf8(combo->GetValue());
        return true;
    }
    if (auto *spin = dynamic_cast<SpinEdit *>(window)) {
        *text = utf8(spin->edit()->GetValue());
        return true;
    }
    if (auto *arrows = dynamic_cast<SpinArrows *>(window)) {
        *text = std::to_string(arrows->position());
        return true;
    }
    return false;
}

// Free-standing arrows can be read but not set here. Neither branch sends a text event, so a
// statement that sets the text posts nothing.
bool set_value_control_text(wxWindow *window, const std::string &text) {
    if (auto *combo = dynamic_cast<wxComboBox *>(window)) {
        combo->ChangeValue(wxString::FromUTF8(text));
        return true;
    }
    if (auto *spin = dynamic_cast<SpinEdit *>(window)) {
        spin->set_text(text);
        return true;
    }
    return false;
}

wxWindow *make_panel_slider(wxWindow *parent, const ControlRequest &r, bool upright, const ControlCore *core) {
    return new PanelSlider(parent, r, upright, core);
}

bool set_panel_slider(wxWindow *window, int minimum, int maximum, int position, int step) {
    auto *slider = dynamic_cast<PanelSlider *>(window);
    if (!slider) return false;
    slider->set(minimum, maximum, position, step);
    return true;
}
