// The value controls of panels as the toolkit's widgets: edit fields with
// their password and hint forms, the drop-down list and the editable combo
// box, the spin edit and the free-standing spin arrows. Each posts its
// event the way shell/core/controls/value_controls.h rules and then runs its
// control's command text.
#pragma once

#include <string>

#include "gwin/panels/panel_shell.h"

class ControlCore;
class wxWindow;

// The widget of a value-control kind (6, 27, 127, 11, 111, 211, 311) in
// the parent; null for another kind. The core carries the event fields and
// command text and outlives the widget.
wxWindow *make_value_control(const ControlRequest &r, wxWindow *parent, const ControlCore *core);
// The text of a value control (an editable combo's typed text, a spin
// edit's field, a spin's position); false for another window.
bool value_control_text(wxWindow *window, std::string *text);
// Sets it; false for another window.
bool set_value_control_text(wxWindow *window, const std::string &text);

// A slider of a panel: a moved thumb posts its position (RN and text) when
// it differs from the one posted last, and runs the command at once.
wxWindow *make_panel_slider(wxWindow *parent, const ControlRequest &r, bool upright, const ControlCore *core);
// A statement's range and position (min and max -1 keep the range); the
// position posts nothing. False for another window.
bool set_panel_slider(wxWindow *window, int minimum, int maximum, int position, int step);
