// The graphics cursor cross: a square of 9 x 9 pixels with a cross of 17
// pixels through it, XOR-drawn directly on the window with the cursor pen
// (cursor colour XOR background colour), so that drawing it twice restores
// the pixels. The cross is drawn only while its shown flag is set; the flush
// copies the back buffer over the window and draws it once again, so after a
// flush the window shows exactly one cross.
#pragma once

// XOR-draws the cross at its stored position (a toggle); nothing without
// graphics.
void toggle_cursor_cross();
// Toggles the cross once when it is shown (the toggle the primitives make
// around their drawing).
void toggle_cursor_if_shown();
// Drops the cached cursor pen and draws the shown cross again in the present
// cursor colour (after its palette entry changed).
void renew_cursor_pen();

extern "C" {
// Hides the cross when it is shown.
void curoff(void);
// Shows the cross at pixel (x, y) (y up): the last cursor request becomes
// (x, ymax - y); shown at that very place: nothing; shown elsewhere: hidden
// there first.
void cursho(const int *x, const int *y);
// A new cursor colour; unless PATCH4394 is on an unchanged colour does
// nothing. Returns the colour.
int newcur(const int *colour);
// Stores the last cursor request (x, ymax - y) when (x, y) lies in the
// window extent.
void store_cursor_request(const int *x, const int *y);
// The last cursor request (window-layer pixels, y down).
void get_cursor_request(int *x, int *y);
}
