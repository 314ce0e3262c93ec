// Toolbars built from a description file: each ToolBar element becomes a
// panel of the kernel's panel table (its Pin the panel kind: -2..-5 and
// -14 toolbars, -6 the status bar, the dialog-bar kinds), with push
// buttons, image buttons ("image##label"), labels and edit fields placed
// by coordinates. They are the same panels the PANEL statement makes, so
// their controls post their events and run their commands like any other.
#pragma once

#include <string>

// Builds the toolbars of the file with that Id (-1: all of them): 1 when the
// file was read, 0 otherwise (the validate message, IF-error 3).
int kiro_toolbars_load(int id, const std::string &file);
// Removes the toolbar: 1 done, 0 when there is none with that Id.
int kiro_toolbar_remove(int id);
