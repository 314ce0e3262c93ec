// A toolbar button with a drop-down menu: the button and a narrow arrow
// beside it in one holder that the toolbar hosts. The arrow opens the menu
// under itself; a choice hands the chosen entry's command to the caller.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "gwin/panels/panel_shell.h"

class wxControl;
class wxWindow;

// Moves button into a new holder in toolbar with the arrow at its right;
// returns the holder. opens says whether the menu may open now (false: a
// disabled button, the arrow does nothing); chosen gets the command of
// the entry picked (an empty text for an entry without one).
wxControl *add_drop_down_arrow(wxWindow *toolbar, wxWindow *button, const std::vector<ControlMenuItem> &items,
                               const std::function<bool()> &opens,
                               const std::function<void(const std::string &command)> &chosen);
// The arrow of a holder made above; null for any other window.
wxWindow *drop_down_arrow_of(wxWindow *holder);
