// The small services of the graphics-window layer that the rest of the
// system and plug-ins call: the window handles (exported), the message
// window's raised flag and the command window's shown state, the frame
// measures, the cursor shape, the yes/no and pause boxes, and the constant
// answers of this GUI.
#pragma once

#include "gwin/shell_interface.h"

extern "C" {
// The window handles plug-ins read (getGwind, getRwind ...) are declared
// in the published header gwin/public/velko_gwin.h.
WindowHandle GIF2_get_root_window(void);
// The message window shown (a positive argument) or hidden, as the kernel
// raises the dialogue or the graphics window; the raised flag: 1 after a
// positive argument, 0 after 0 (the window procedures clear it when the
// frame is clicked).
void GIF2_show_message_window(int a);
int GIF2_message_window_raised(void);
void GIF2_clear_message_window_raised(void);
// The command window's shown state as last set (1 at start).
void GIF2_show_command_window(int a);
int GIF2_command_window_shown(void);
// The keyboard focus to the command input, unless the shell is running a
// panel control's or a menu entry's command.
void GIF2_focus_command_input(void);
// The window layer's flags: the setting switch (one of the switches kept
// with the saved settings; window_switch does nothing while it is on) and
// the pending-switch flag (while it is set, drawing an item leaves its
// occurrence bits alone; window_switch clears it). Both 0 at the start;
// no step of the window layer built here sets either (the tests set the
// switch through gwin/testing).
int GIF2_window_setting_switch(void);
int GIF2_window_switch_pending(void);
void GIF2_clear_window_switch_pending(void);
// The message window shown with n + 1 lines (the flag is passed on by
// callers and not read); the shell's answer: 1 done, 0 where it has no
// message window. GIF2_reset_message_lines does it with the dialogue
// lines (DIALOGLINES).
int GIF2_set_message_lines(int n, int flag);
int GIF2_reset_message_lines(void);
// After the menu bar came (flag non-zero) or went (0): the current graphics
// window is brought to the size its drawing window has now, made active and
// shown. The menu bar here keeps its row whether or not it holds menus, so
// the size is what the main window's layout gives, not the old size less or
// plus a menu's height.
void GIF_resizeWindow(int flag);
// The yes/no box titled "Velko Message" with the text: Yes makes the text
// "yes ", No "no  " (it holds at least five bytes). 1 when answered; 0
// when no one can answer here (an "(E) " line naming the question, the
// text "no  ").
int GIF2_yes_no_box(char *text);
// The pause box titled "Velko Pause" with the text, Yes and No: 0 for Yes,
// 1 otherwise (also when no one can answer: an "(E) " line).
int GIF2_pause_box(const char *text);
// The output window of the interactive input (SET cursor=, 0 while a point
// is given): n below 2, or one whose cursor entry is defined, is kept and
// switches the cross at the pointer on; any other n keeps 0 and switches
// it off (a number equal to the kept one changes nothing); the number kept
// before. The rubber-band box of a polling wait is drawn whole while the
// kept number is above 0.
int GIF2_select_output_window(int n);
int GIF2_caption_height(void);
int GIF2_menu_height(void);
// 2 and 2; 1.
int GIF2_frame_border(int *a, int *b);
// Shapes 0..64 take their entry of the cursor table; a shape outside it or
// without a cursor gives the default cursor (shape 1).
void GIF2_set_cursor_shape(int n);
// Rubber bands go through OpenGL on newer systems: never here, the band
// is XOR-drawn over the child's pictures like over GDI ones.
int GIF2_newer_windows(void);
int GIF2_has_windows(void);
int GIF2_separate_dialogue_window(void);
}
