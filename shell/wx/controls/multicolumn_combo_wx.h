// The multicolumn combo boxes of panels. Kind 37: a drop-down list whose
// entries are split at MULTI_COLUMN_LIST_SEPARATOR into cells of the
// given column widths; choosing one posts its cells joined by the
// separator with RN its number. Kinds 47, 57, 67 and 77: a drop-down
// whose list is a grid of check boxes, images and texts; clicking a row's
// text chooses it, clicking its check box posts the new state and keeps
// the list open.
#pragma once

#include <string>

#include "gwin/panels/panel_shell.h"

class ControlCore;
class wxFont;
class wxWindow;

// The widget of kind 37, 47, 57, 67 or 77 (null for another kind).
wxWindow *make_multicolumn_combo(const ControlRequest &r, wxWindow *parent, const ControlCore *core);
// Chooses row index (0-based) and shows its text, posting nothing; layout
// 77 changes nothing. False for another window.
bool select_multicolumn_row(wxWindow *window, int index);
// A grid combo's row font (the kernel's font of the control, its height
// in pixels); false for another window.
bool set_multicolumn_row_font(wxWindow *window, const wxFont &font, int height);
// What the combo shows; false for another window.
bool multicolumn_combo_text(wxWindow *window, std::string *text);
