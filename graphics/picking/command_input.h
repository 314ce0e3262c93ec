// The command input operations of the view and GUI statements: a point
// read and echoed, a cursor position as pixels, window coordinates or a
// model point, a rectangle as two model points, one point picked among
// given points, the cursor pen, the one-shot use of the present cursor
// state and a viewport picked with the mouse. Each leaves the IF-yes flag
// at 1 on success; otherwise at -1 with the IF-error flag 3 and the
// numbered message said below (no message while messages are suppressed).
// Accepted model points are echoed with message (13,22) and the point
// unless messages are suppressed. Every argument passes by pointer.
#pragma once

extern "C" {
// A model point: with *typed set from the digitising tablet after message
// (12,19), else clicked in the graphics window (replayed from and recorded
// in the input journal); cancelled input gives message (5,4).
void input_point_echo(const int *typed, double point[3]);
// One cursor position. mode 0 or less: a locator event as pipeline pixels
// (y upward) in *x, *y (locate_position: replayed from and recorded in the
// input journal). mode 1: a digitise event (the present cursor
// state instead when use_current_cursor_state was called, once) as window
// coordinates; mode 2 or more also the model point under it in point,
// echoed. The cancel key gives message (5,4); a pixel outside the current
// viewport leaves IF-yes -1 with no message.
void read_cursor_position(int mode, double *x, double *y, double point[3]);
// A rectangle drawn with a box band (switch_word set: a pair of points
// with a line band) as two model points at the current point's depth, both
// echoed; failure gives message (5,64).
void read_window_rectangle(int switch_word, double first[3], double second[3]);
// One of count points (three doubles each) picked with the cursor: the
// given point whose pixel is nearest to the click. A given point outside
// the current viewport gives message (5,63) with the point; the cancel key
// gives (5,4) and is journalled as the origin. The pick becomes the
// current point and is echoed; returned in picked.
void pick_one_of_points(const double *points, const int *count, double picked[3]);
// The next cursor reading takes the present cursor state instead of
// waiting.
void use_current_cursor_state(void);
// Pen 1 to the palette size becomes the cursor pen; other pens change
// nothing.
void set_cursor_pen(const int *pen);
// A viewport picked with the mouse, printed with message (3,51); its
// number in *n (0 when cancelled: IF-yes -1).
void pick_viewport_echo(int *n);
}

// The present cursor state's pixel (y upward) when the one-shot switch is
// set (it is cleared); false otherwise.
bool take_current_cursor_state(int *px, int *py);

// One of n given points picked with the cursor (the nearest to the click),
// replayed from and recorded in the input journal, without echo. false
// after message (5,63) for a given point outside the current viewport or
// (5,4) for the cancel key, with IF-yes -1 and IF-error 3.
bool pick_given_point(const double *points, int n, double chosen[3]);
