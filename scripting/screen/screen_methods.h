// The modules of the screen and its interaction: System (the polling wait
// and the values its event leaves, settings, units, snapping, dynamic input,
// hotkeys), Display (redraws, hidden-line and shaded pictures, display
// options), Viewing (the box, the views, the view values, the grid, the
// display switches) and Gwindow (the graphics windows). Each method fills
// its statement's block through the statement's own reset and setters and
// runs the statement's action, so the messages and the state left are the
// statement's.
#pragma once

#include "scripting/modules/module_registry.h"

const ScriptMethodImpl *system_methods(int *count);
const ScriptMethodImpl *display_methods(int *count);
const ScriptMethodImpl *viewing_methods(int *count);
const ScriptMethodImpl *gwindow_methods(int *count);

// The two steps with which a setting is written by name and value: the
// name (carets expanded, tabs and line ends removed) becomes the pending
// name; the value (carets expanded, blanks outside single quotes removed, a
// leading "-word" through the path expansion, one pair of enclosing single
// quotes dropped) is stored as NAME=value. An expansion past 131 characters
// reports its error line and goes on with the cut text.
void setenv_take_name(const char *name);
void setenv_take_value(const char *value);
