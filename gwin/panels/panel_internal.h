// Entries of the panel table that only the panel layer's own files use:
// recording what the control factory made and keeping the command table
// when single buttons come and go.
#pragma once

#include <string>
#include <vector>

#include "gwin/panels/panel_shell.h"

// Records a made font in the panel's font list (at most 128).
void gwin_panel_add_font(int panel, WindowHandle font);
// Records a made control: its window, radio members and the highest button.
void gwin_panel_record_control(int panel, int button, const ControlMade &made);
// Appends one button's command (no terminator) to the command table.
void gwin_panel_append_command(int panel, int button, const std::string &command);
// Drops one button's command and packs the others in button order.
void gwin_panel_drop_command(int panel, int button);
// The default control font of the panels: the current graphics font, made
// for the shell when a panel is created.
WindowHandle gwin_panel_default_font();
// Destroys a button's control (unless the shell already did) and its
// radio members; the slot keeps its kind.
void gwin_panel_release_button(int panel, int button, int already_destroyed);
// The items of a string-array variable as an option list takes them
// (elements 1, 2 ... up to the first empty one, at most maximum, a leading
// "&" dropped): 1 read, 0 when the variable cannot be read.
int gwin_read_option_variable(const std::string &name, int maximum, std::vector<std::string> *items);
// 1 when a toolbar entry's text is the separator's word ("separator" in
// any case of its letters).
int gwin_is_separator_text(const std::string &text);
