// The scroll bars of panels (kinds 410 across, 510 upright) and the zoom
// bars (610 across, 710 upright) as the toolkit's scroll bars: a moved
// thumb posts its position (RN and text) when it differs from the one
// posted or set last, and runs the command at once.
#pragma once

#include "gwin/panels/panel_shell.h"

class ControlCore;
class wxWindow;

bool scroll_bar_kind(int kind);
// The bar in the parent; null for another kind.
wxWindow *make_scroll_bar(const ControlRequest &r, wxWindow *parent, const ControlCore *core);
// Its position; false for another window.
bool scroll_bar_value(wxWindow *window, int *value);
// A statement's range and position: minimum and maximum -1 keep the range;
// the fourth value, when a range is given, is the thumb's size in steps
// (at least 1). The position set posts nothing. False for another window.
bool set_scroll_bar(wxWindow *window, int minimum, int maximum, int position, int fourth);
