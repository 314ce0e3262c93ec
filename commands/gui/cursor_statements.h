// The cursor statements of the GUI family: CURSOR (a point clicked or
// digitised into variables, and the cursor's colour, shape and refresh
// hold), SCURSOR and DCURSOR (a position in window coordinates or pixels),
// UNCURSOR (the next position is the present cursor state), POPOSITION
// (where the next pop-up menu opens) and SNAP (the snap settings). The
// statements collect variable names in one block; the display's input
// operations read the positions.
#pragma once

#include <string>

// A numeric or point variable designator: name ("" none) and element index
// (0 the variable itself).
struct VariableSlot {
    std::string name;
    int index = 0;
};

// The block of CURSOR, SCURSOR, DCURSOR, SERIES and EMBRACE, cleared by
// each statement's word.
struct CursorParams {
    int mode = 0;          // CURSOR: 1 from the tablet ("g"); SERIES: 0 "j", 1 "g", 2 "l"
    VariableSlot point;    // the target point variable
    VariableSlot xyz[3];   // CURSOR's X, Y, Z; SERIES' count in [0]; EMBRACE's two points in [0], [1]
    int numbers = 0;       // numeric designators given so far
    int points = 0;        // point designators given so far
    int curcor = 0;        // EMBRACE "c": start from the current point
};
CursorParams &cursor_params();
void gst_cursor_reset(void);
// A designator as the statement met it: numeric ones fill the X, Y, Z slots
// in turn, point ones the point slot (EMBRACE: its two point slots).
void gst_cursor_add_number(const char *name, int index);
void gst_cursor_add_point(const char *name, int index);
// The point designators "t?" n and "t" n: the point variable P<n>.
void gst_cursor_add_numbered_point(int n);

// CURSOR without a special form: the point read from the point variable
// (else from X, Y, Z or the names given), a new point taken from the window
// (from the tablet with "g"), written back to the point variable and to the
// numeric variables whose slots hold a name.
void gst_cursor_input(void);
// SCURSOR: window coordinates into the X and Y variables (defaults "X",
// "Y"), and with a point variable the model point into it too. DCURSOR: the
// locator pixel into the X and Y variables.
void gst_scursor(void);
void gst_dcursor(void);
// UNCURSOR: the next position read takes the present cursor state.
void gst_uncursor(void);
// CURSOR ?: the ten-slot table of the windows' work planes (their rotated
// views), one line a window.
void gst_cursor_query(void);
// CURSOR m=: pen n becomes the cursor pen (1 to the palette size; else
// nothing happens).
void gst_cursor_mode(double n);
// CURSOR on: the refresh hold is released and the output flushed; off: the
// refresh is held and the cursor hidden.
void gst_cursor_switch(int on);
// CURSOR n: the cursor shape 0..10 (else the range message).
void gst_cursor_shape(double n);
// CURSOR n text ...: a camera cursor (the text names its camera file),
// which this version does not offer: a message box says so.
void gst_cursor_camera(double n, const char *name);

// POPOSITION: kind 1 the next locator event (or the present cursor state
// after UNCURSOR), 2 a model point (the current point with "c"), 3 two
// fractions of the page 0..1 ("parameter out of range" outside).
void gst_poposition(int kind, double a, double b, const double point[3]);

// SNAP: the block (switch 0, mode 1, shape 1, lock 0 at the word) and its
// hand-over to the display's snap settings.
struct SnapParams {
    int on = 0, mode = 1, shape = 1, lock = 0;
};
SnapParams &snap_params();
void gst_snap_reset(void);
void gst_snap_apply(void);
