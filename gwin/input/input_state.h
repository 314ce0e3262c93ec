// The process-wide input state of the graphics windows (GraphicsInputState),
// shared by the window procedure, the polling wait and the input polls; the
// answer a completed input leaves behind; and the services of the display
// pipeline that pointer drags and dropped files reach (GwinInputHooks).
#pragma once

#include <string>

constexpr int kTypedTextMax = 129;  // characters of the typed text

struct GraphicsInputState {
    int input_active = 0;
    char typed[kTypedTextMax + 1] = {};
    int typed_length = 0;
    int band_shown = 0;
    int last_x = 0, last_y = 0;          // end of the drawn band; reference of a view drag
    int previous_move_x = -1, previous_move_y = -1;
    int last_move_x = -1, last_move_y = -1;
    int first_x = -1, first_y = -1;      // pending first point
    int first_position_x = -1, first_position_y = -1;
    int right_first_x = -1, right_first_y = -1;
    int popup_press_x = -1, popup_press_y = -1;  // last right-button press, where a popup opens
    int view_drag_count = 0;
    int view_drag_kind = 0;              // 1 pan and zoom, 2 spin
    int left_press_seen = 0;
    int press_as_click_mark = 0;
    int window_switched = 0;
    int ignore_next_left_release = 0;
    int time_out_click = 0;
    int pending_focus_moves = 0;
    int pick_mode = 0;
    int no_focus_stealing = 0;
    int two_point_band = 0;              // the request's band is a box, line or circle
    // Switches read at poll start (initially on, exit on activation off) and
    // the press-counts-as-click option (SET drag).
    int ctrl_pan = 1, shift_zoom = 1, ctrl_shift_spin = 1;
    int exit_on_activation = 0;
    int press_counts_as_click = 0;
    // Cursor placement at the start of a wait (SET mouse=graphic; off at
    // the start): the anchor moves to where the cursor is put.
    int cursor_placement = 0;
};
// The key table whose characters answer an input at once is the display
// pipeline's (window_layer_words().key_table).

GraphicsInputState &graphics_input_state();

// What the last completed input answered: a pointer event (kind 1) at a
// window position with its code, or a text (kind 2) with its code and the
// pointer position. kind 0 while nothing answered since the wait began.
struct InputAnswer {
    int kind = 0;
    int x = 0, y = 0, code = 0;
    std::string text;
};
InputAnswer &input_answer();
// Leaves an answer for the waiting input, then runs the completion of the
// wait when one was armed for it.
void set_input_answer(int kind, int x, int y, int code, const std::string &text);
// The completion of the next wait: the next pollgo takes it for its wait,
// and the answer of that wait runs it once (it may start another wait). A
// wait started without one has none, so a completion never outlives the
// wait it was armed for.
void gwin_arm_answer_handler(void (*handler)());
// pollgo: the armed completion (or none) becomes the running wait's.
void gwin_begin_answer_wait();

// Services of the display pipeline and of the higher layers the graphics
// windows reach while the user drags the view or drops a file. An empty entry
// prints an "(E) " line naming it and changes nothing.
struct GwinInputHooks {
    // Pans the view by the displacement from (x0, y0) to (x1, y1), window pixels.
    void (*pan_view)(int x0, int y0, int x1, int y1) = nullptr;
    // Zooms about the window point (x, y): amount (2..10 used), direction 1 out, 0 in.
    void (*zoom_at)(int x, int y, int amount, int direction) = nullptr;
    // Turns the view by horizontal and vertical pixel distances.
    void (*spin_view)(int dx, int dy) = nullptr;
    // Redraws the model when a fast view change left it unfinished.
    void (*finish_view_change)() = nullptr;
    // The pick front while a wait picks (pick mode): the pointer at the
    // window pixel (*x, *y) snapped to the geometry under it; the pixel may
    // be replaced by the snapped one, and *moved set when the pointer is to
    // go there too; returns the poll cursor code of the snap kind (68 when
    // nothing applied).
    int (*pick_front)(int *x, int *y, int *moved) = nullptr;
    // Draws the snap marker the pick front left pending at the pixel.
    void (*draw_snap_marker)(int x, int y) = nullptr;
    // A file dropped on a graphics window: its extension word, name and the
    // drop point (client pixels).
    void (*drop_file)(const char *extension, const char *name, int x, int y) = nullptr;
    // Enters a command line as if typed (a function key's text).
    void (*enter_line)(const char *line) = nullptr;
    // Runs a command line at once, nested (PRINT cmd=: its drawing goes to
    // the printer page).
    int (*run_line)(const char *line) = nullptr;
    // 1 while a script of the scripting layer runs: polling waits then run
    // their own event loop. Empty: no script runs (there is no scripting).
    int (*script_running)() = nullptr;
    // A panel control's answer text (a tree node's path, a list row's
    // text) for the statement that waits: stored into the string variable
    // the running wait named; 0 when no wait names one.
    int (*store_answer_text)(const char *text) = nullptr;
};
GwinInputHooks &gwin_input_hooks();

extern "C" {
// Ends any interactive input: input inactive, pick mode off, the default
// prompt shown, an open dynamic-input box closed.
void GIF2_reset_input_state(void);
// Forgets the right first point (-1, -1).
void GIF2_forget_right_first_point(void);
// The pick mode of the next wait (0..3); GIF2_reset_input_state ends it.
void GIF2_set_pick_mode(int mode);
// The pointer's position inside the graphics window: the last position a
// move reported, else that of the last recorded event.
void GIF2_cursor_in_window(int *x, int *y);
// The press-counts-as-click option (SET drag).
void set_drag_mode(const int *on);
}
