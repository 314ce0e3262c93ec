// The main frame's Window menu: a new graphics window, closing the current
// one, cascading and tiling, the next window, floating and docking, and
// the command history. Each window action goes through the GWINDOW
// action's own workers, as the statement will.
#pragma once

class wxMenu;
class wxFrame;

// The menu with its items bound to their actions on the frame.
wxMenu *make_window_menu(wxFrame *frame);

// The actions (the smoke tests call them as the menu does).
// A new graphics window with the lowest free number above 1; that number,
// 0 when all are in use or the window cannot be made.
int window_menu_new_window(void);
// Deletes the current graphics window (not window 1: "(E) " line).
void window_menu_close_window(void);
// GWINDOW's arrange modes of the current window: 1 cascade, 2 tile side by
// side, 3 tile one above the other.
void window_menu_arrange(int mode);
// Floats the current window out (1) or docks it back (0).
void window_menu_float(int flag);
