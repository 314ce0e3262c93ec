// The graphics-window table: up to 16 graphics windows (ids 1..16), each
// with the shell's drawing window, its own off-screen bitmap (the window's
// surfaces of graphics_targets), its model workspace and its saved copy of
// the display pipeline's view state; and the current window, to which all
// drawing goes. An id argument of 0 means window 1 everywhere except
// GIF2_get_buffer_size; ids outside 0..16 are refused before they index the
// table. Window 1 is the root graphics window made at start.
//
// When the current window changes, the old window's view state is saved
// into its record (loose focus) and the new window's loaded (gain focus).
// The shell's activation calls GIF2_set_window_active re-entrantly while a
// window is created or activated, so every record is complete before the
// shell is asked to activate its frame.
//
// With the setting DEBUG_GWINDOW beginning with y or Y, the operations
// write trace lines beginning "(GIF2 Functions DEBUG)".
#pragma once

#include <string>

#include "gwin/shell_interface.h"
#include "gwin/window_view_state.h"

constexpr int kWindowTableSize = 16;

struct GraphicsWindowRecord {
    int id = -1;                   // 1..16; -1 while the record is free
    WindowHandle hwnd = kNoWindow; // the drawing window (or the control's window)
    int bufferWidth = 0, bufferHeight = 0;  // size of the off-screen bitmap
    int stack = 1;                 // model workspace shown in the window
    int viewport = 1;              // the window's current viewport; 0 for a control
    int redrawSuppressed = 0;      // the pipeline's graphics mode; -1 a control window
    int background = 0;            // background colour index
    int opengl = 0;                // shows the shared OpenGL child window
    WindowHandle glhandle = kNoWindow;
    int buffered = 0;              // the off-screen bitmap exists
    SavedWindowView saved;         // the view state while not current
};

// Windowing modes (UiMode).
enum WindowingMode { kModeSingleFrame = 0, kModeMdi = 1, kModeTabbed = 2, kModeTabbedMdi = 3 };

// --- life cycle and arrangement ---
// Reads DEBUG_GWINDOW, frees all 16 records, no window being created.
void GIF2_init_window_table(void);
// Makes the drawing window the root graphics window 1, current, with the
// layer's current off-screen bitmap, and saves the pipeline's view state
// into it.
void GIF2_init_root_window(WindowHandle window);
// Modes 0..3; any other value: "(E) Windowing mode %d is invalid. Use the
// default." and mode 0.
void GIF2_set_windowing_mode(unsigned mode);
int GIF2_get_windowing_mode(void);
// Every road to an ActiveX control (a control frame, a property, a method
// call) ends here: one "(E) " line saying there are none on this platform
// and IF-error 3. INVOKE's method call takes this form (result emptied,
// 0 answered).
void gwin_activex_refused();
int gwin_invoke_control(int n, const char *method, const char (*texts)[133], int m, char *result);
// Creates window id, or changes an existing one (title, else background,
// else place and size; -1 keeps a value). A ProgID makes a control window.
// 1 done, 0 refused or failed.
int GIF2_create_window(int id, int x, int y, int width, int height, const std::string &title, int background,
                       const std::string &prog_id);
// Turns a child window the shell made inside a panel (control kind 502)
// into graphics window id: its picture is width x height, the window is the
// given handle (no frame), its title empty; window id becomes current for
// its start, then the window current before is made current again. 1 done;
// 0 for an id outside the table or in use, or a picture that cannot be made.
int GIF2_attach_panel_window(int id, int x, int y, int width, int height, WindowHandle window, int background);
// Deletes window id; "(E) window %d does not exist." for a free record.
// 1 done, 0 not.
int GIF2_delete_window(int id);
// Asks the shell to bring window id's frame to the front; its answer. A free
// record sets the IF-error flag 1 and the yes/no result 0.
int GIF2_activate_window(int id);
// Makes window id current: the old window's view state saved, the new
// one's loaded.
void GIF2_set_window_active(int id);
// Modes 1 cascade, 2 tile horizontally, 3 tile vertically, 4 maximise, 5
// minimise, 6 restore, 7 hide, 8 show; others nothing.
void GIF2_window_arrange(int id, int mode);
// Moves window id into a floating frame (flag 1) or back (0). A free
// record: "(E) ID = %d is wrong". Where the shell makes no new frame (the
// single-frame and tabbed modes) the window keeps its handle and a warning
// says so. 1 moved, 0 not.
int GIF2_float_window(int id, int flag);
// Makes window id current and sizes its drawing window; 0 when it has none.
int GIF2_resize_window(int id, int unused, int width, int height);
void GIF2_window_gain_focus(int id);
void GIF2_window_loose_focus(int id);

// --- repaint ---
// Copies the window's off-screen bitmap onto the drawing window with that
// handle (nothing for a handle of no window).
void GIF2_restoreImage(WindowHandle window);
// Repaints the OpenGL child with that handle from the renderer's display
// lists when the record it serves renders through OpenGL; otherwise says
// that it should not have been asked.
void GIF2_restoreImageOpenGL(WindowHandle child);

// --- queries and small setters ---
int GIF2_get_current_window(void);
// Zero-based index of the record whose drawing window is the handle; 16
// when none.
int GIF2_get_window_id_from_handle(WindowHandle window);
// Id of the record whose OpenGL child is the handle; 17 when none.
int GIF2_getOpenglWindowIdFromHandle(WindowHandle window);
// The record's handle (also of a free record), or, with _if_used, kNoWindow
// for a free record; kNoWindow for an id outside the table.
WindowHandle GIF2_get_window_handle(int id);
WindowHandle GIF2_get_window_handle_if_used(int id);
WindowHandle GIF2_get_current_handle(void);
int GIF2_is_current_handle(WindowHandle window);
int GIF2_current_opengl(void);
WindowHandle GIF2_get_frame_handle(int id);
FramePlacement GIF2_get_frame_placement(void);
// The current window's frame title, at most 132 characters.
std::string GIF2_get_frame_title(void);
// Size of record id's off-screen bitmap (0 is not mapped to 1; 0 x 0 for
// an id outside 1..16).
void GIF2_get_buffer_size(int id, int *width, int *height);
// Records a newly made off-screen bitmap of the current window.
void GIF2_set_buffer(int width, int height);
void GIF2_set_window_opengl(int id, int state, WindowHandle child);
int GIF2_get_opengl_window(void);
int GIF2_get_creating_window(void);
void GIF2_set_window_stack(int stack);
void GIF2_note_redraw_suppressed(int value);
void GIF2_setPollingActiveWindow(void);
int GIF2_is_polling_window_current(void);
int GIF2_focus_gained(void);
void GIF2_clear_focus_gained(void);
// Lists opengl and glhandle of the first three records.
void GIF2_dump_window_table(void);

// A copy of record id (1..16; 0 means 1); a free record for an id outside.
GraphicsWindowRecord gwin_window_record(int id);
