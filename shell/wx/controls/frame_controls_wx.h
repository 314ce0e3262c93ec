// The framing controls of panels as the toolkit's widgets: the group box
// (kind 120) showing its caption without the look letter, and the radio
// box (kind 29) laying out its items in one column or one row inside a
// frame; clicking an item posts the number of the checked item.
#pragma once

#include <string>
#include <vector>

#include "gwin/panels/panel_shell.h"

class ControlCore;
class wxWindow;

// The widget of kind 120 or 29 in the parent (null for another kind); a
// radio box's items go to *members in order.
wxWindow *make_frame_control(const ControlRequest &r, wxWindow *parent, const ControlCore *core,
                             std::vector<wxWindow *> *members);
// Checks item n (1-based; the first when there is no item n) and posts
// nothing; false for another window.
bool radio_box_select(wxWindow *window, int n);
