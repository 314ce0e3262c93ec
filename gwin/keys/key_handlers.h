// The small handlers the window procedures hand keys and size changes to:
// the echo of typed characters into the command input, the refresh hold
// while the view is dragged, the resize bookkeeping of the GDI and OpenGL
// windows, the prompt text, and the call of the coordinate hook library
// with the pointer's position. (The digit hot keys and the function keys
// are in gwin/input/window_procedure.h.) Owns the resize state and the last
// prompt text.
#pragma once

#include "gwin/shell_interface.h"

struct ResizeState {
    int resize_flag = 0;        // read and cleared by the paint handling
    int resize_counter = 0;     // size changes in the single-frame mode
    int restore_from_icon = 0;  // a minimised window is being restored
    int hold_begun = 0, held_here = 0;
};
ResizeState &resize_state();

extern "C" {
// A character typed in a graphics window goes to the command input: a
// new-line character (10) empties it, any other is added.
void GIF2_command_input_char(int c);
// Empties the command input; the text is not shown.
void GIF2_clear_command_line(const char *text);
// The view-drag refresh hold: taken only when the display's refresh is not
// held already, and released only by the drag that took it.
void GIF2_hold_refresh(void);
void GIF2_release_refresh(void);
// A size change of a GDI graphics window (width, height of the client area;
// minimised 1 when the window became an icon; flag non-zero sets the
// resize flag that makes the next paint validate without drawing).
void GIF2_gdi_resize(int window, int width, int height, int minimised, int flag);
// A size change of the OpenGL child window.
void GIF2_opengl_resize(int window, int width, int height, int minimised);
// The prompt text: into the status bar when hints go there, and kept.
void GIF2_show_prompt(const char *text);
// Calls the coordinate hook library with the world point of the pixel (x,
// y), its distance from the last event position, the direction angle (in
// degrees, in the view plane) and the hook value; the library fills the
// three texts of 132 characters. Its result; -1 when there is none.
int GIF2_call_hook(int x, int y, char *text1, char *text2, char *text3, int flag);
// A size change that reached the window while another was current is
// taken up now that it is current: its page follows and it is drawn again.
void GIF2_apply_pending_size(int window);
// Greys the Close item of the window's system menu: the windows of this
// program have none, so 0.
int GIF2_grey_close_item(WindowHandle window);
}
