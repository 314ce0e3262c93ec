// Operations on single controls of built panels that the panel statements
// use: fetching a control's text, freezing and enabling controls, toolbar
// locks, colours, focus, item selection and placement. Each checks the
// panel before it asks the shell.
#pragma once

#include <string>

// The text of a control: edit fields, spin controls and editable lists
// their window text (at most 132 characters), sliders of kinds 10 and 110
// their position. Status 0; -1 for another kind (message (3,63)); a panel
// without a window gives message (3,58). IF-error 3 on either failure.
void GUI_fetch_control_text(int panel, int button, std::string *text, int *status);
// Enables (enable 1) or disables a control; node -1 the whole control,
// another node a node of a tree view (not available yet: an "(E) " line).
void GUI_enable_control(int panel, int button, int node, int enable);
// Freezes (or unfreezes) every panel's buttons and every menu of the bar
// with all set, only the menu-bar entry of menu `panel` and item `button`
// with menubar set, else buttons 1..128 of the panel (button -1) or one
// button; panels below 1 are left alone.
void GUI_freeze_controls(int freeze, int all, int menubar, int panel, int button, int node);
// The menu bar's freeze, given at start-up: enable 0 disables, 1 enables
// menu `menu` of the bar (every menu for 0) or only its item `item` when
// that is above 0 (null: none, an "(E) " line when it is asked for).
void gwin_set_menubar_freeze(void (*freeze)(int enable, int menu, int item));
void GUI_lock_toolbar(int panel);
void GUI_unlock_toolbar(int panel);
// Text and background colour indices (background -1: unchanged).
void GUI_set_control_colours(int panel, int button, int text_colour, int back_colour);
void GUI_focus_control(int panel, int button);
// Selects item (from 1) of a drop-down list; status -1 without a control.
void GUI_select_combo_item(int panel, int button, int item, int *status);
// The list control of (panel, button): filled from a file (lines split
// at the multi-column separator), item number item deleted (0 empties it),
// or row number row changed to the text. A panel that does not exist gives
// message (3,21) and IF-error 3; a button without a control does nothing.
void GUI_fill_list_control(int panel, int button, const std::string &file);
void GUI_control_list_delete(int panel, int button, int item);
void GUI_control_list_change(int panel, int button, int row, const std::string &text);
void GUI_place_control(int panel, int button, const int position[4]);
// Switches the windows' look to the theme (the shell refuses a number it
// has not), handles the pending events, and makes the graphics window
// current before current again.
void GUI_set_theme(int theme);
// Shows or hides a bar (kind or panel), then handles pending events.
void GUI_show_panel_pumped(int kind, int show);
