// The events of controls and the behaviour every control of the panels
// shares: a control's action first posts its event record (so that a
// waiting POLLING statement returns this control's values) and then runs
// its command text. The event builders fill the record's numbers the one
// way every control uses them (MN the panel, BN the control, RN a row,
// selection or value, WT 5 for a control's action).
#pragma once

#include <string>

// LN 0, RN, MN panel, BN control, WT 5 and the text.
int shell_control_event(int rn, int panel, int control, const std::string &text);
// A push button, check box, edit (RN 0).
void shell_button_event(int control, const std::string &text, int panel);
// A combo box (RN the 1-based selection, -1 for typed text), a radio box,
// a slider or a scroll bar (RN the position), a spin control (RN the
// value, or 1 / -1 for an arrow).
void shell_combo_event(int control, const std::string &text, int rn, int panel);
void shell_spin_event(int control, const std::string &text, int rn, int panel);
// A bar's close button: BN -1, the empty text.
int shell_close_button_event(int panel);
// A right click on a control in a toolbar: the text of one blank.
int shell_right_click_event(int panel, int control);
// A tab bar's page switch: WT given by the bar (its own panel number).
int shell_tab_event(int wt, int panel);

// Where a control's command text goes after its event.
enum class ControlRoad {
    kTypedLine,  // as a typed line (buttons, combos, edits ...)
    kAtOnce,     // at once, nested in the running statement (sliders, scroll bars)
    kEmptyLine,  // an empty line whatever the text (list boxes and list controls)
};

// The event fields and command text every control carries.
class ControlCore {
public:
    // The number is kept as its absolute value.
    void SetEventFields(int number, int command_id, int panel);
    // ";" leaves the command text as it is; any other text replaces it.
    void SetCommandText(const std::string &text);
    int number() const { return number_; }
    int command_id() const { return command_id_; }
    int panel() const { return panel_; }
    const std::string &command_text() const { return text_; }
    // Runs the command text by the control's road (its event was posted).
    void RunCommandText(ControlRoad road) const;
    // A push-button-like action: the button event with the text, then the
    // command text as a typed line.
    void PostButtonAction(const std::string &event_text) const;

private:
    int number_ = 0, command_id_ = 0, panel_ = 0;
    std::string text_;
};

// The event text of a colour control: "r,g,b,n" with each component as a
// whole percentage (component * 100 / 255) and n the palette index; empty
// when n equals the last index posted (nothing is posted then), which
// becomes n otherwise.
std::string shell_colour_event_text(int red, int green, int blue, int index, int *last_index);
