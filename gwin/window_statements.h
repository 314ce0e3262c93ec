// The workers behind the GWINDOW and WINDOW statements: the GWINDOW
// parameter block with its setters, the GWINDOW action that hands the block
// to the graphics-window table, and the windowing-mode check of WINDOW.
// GWINDOW works in the windowing modes with several frames; WINDOW (the
// viewports of the one graphics window) in the single-frame mode. The
// statement grammar and the scripting layer fill the block through the
// setters and call the actions.
#pragma once

#include <string>

struct GwindowParams {
    int id = 0;
    int changed = 0;            // an option that changes the window was given
    int x = -1, y = -1;         // "pos="
    std::string title;          // "title=", at most 133 characters
    int width = -1, height = -1;
    int deleteRequested = 0;
    int arrangeMode = 0;        // 1..8, 0 none
    int stack = 1;
    int background = -1;
    std::string progId;
};

// Clears the block (position, size and background -1, stack 1, texts empty,
// flags 0).
void gst_gwindow_reset(void);
// One setter per option; all but the id setter mark the statement as a
// change. An arrange mode outside 1..8 gives "parameter out of range" and
// leaves the block as it was (0 returned; 1 stored).
void gst_gwindow_set_id(int id);
void gst_gwindow_set_position(int x, int y);
void gst_gwindow_set_width(int width);
void gst_gwindow_set_height(int height);
void gst_gwindow_set_title(const std::string &title);
void gst_gwindow_set_prog_id(const std::string &prog_id);
void gst_gwindow_set_background(int background);
void gst_gwindow_set_stack(int stack);
void gst_gwindow_set_delete(void);
int gst_gwindow_set_arrange(int mode);
// "float" (1) and "fix" (0): act at once for the id already read.
void gst_gwindow_float(int flag);
// The GWINDOW action: delete, else arrange, else activate (no change
// given), else create or change; in the single-frame mode only the warning
// "(W) GWINDOW not allowed in SDI mode". Returns the operation's result.
int gst_gwindow_apply(void);
// The windowing-mode check of WINDOW: in the MDI and tabbed modes the
// warning "(W) WINDOW not allowed in MDI or TDI mode" and 0; in the
// single-frame mode 1 (the viewport worker may run).
int gst_window_mode_allows(void);
