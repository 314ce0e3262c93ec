// The workers behind WINDOW, MESSAGE and WIPE: which viewport operations of
// the display pipeline a WINDOW request runs and in which order (or, while
// the graphics window has no viewports, the drawing page it sets), and the
// title line of the graphics window or of its current viewport. The worker
// keeps the p switch of each viewport and whether some viewport uses it;
// the title worker keeps the title it shows while there are no viewports.
#pragma once

#include <string>

// WindowRequest: what a WINDOW statement hands over. Viewport 999 picks the
// viewport with the locator. area_state: 0 none, 1 four fractions (x start,
// x end, y start, y end as parts of the page, y upward), -1 a rectangle the
// user marks. p, i, o: 1 on, -1 off, 0 not given. Pens 0: not given.
// title_length: above 0 the title, -1 an explicitly empty title, 0 none.
struct WindowRequest {
    int viewport = 0;
    int area_state = 0;
    double fractions[4] = {0, 0, 0, 0};
    int remove = 0, select = 0, move = 0, front = 0, back = 0, redraw = 0;
    int p = 0, i = 0, o = 0;
    int frame_pen = 0, background_pen = 0;
    std::string title;
    int title_length = 0;
};

// Runs one WINDOW request. Every refusal of a viewport operation ends the
// request at once (its own message has been printed); the remembered title
// of window_title_worker is forgotten only when the request completes.
void window_viewport_worker(const WindowRequest &request);

// The pixel of a fraction of the span start..end (start + round((end -
// start) x fraction)).
int fraction_to_pixel(int start, int end, double fraction);

// Shows a text of length characters as the title line (length 0 removes
// it): with viewports the current viewport's title, otherwise the window's
// title line, the old one taken away first on devices that cannot erase.
void window_title_worker(const char *text, int length);
// The working-state reset's end of the title line: with viewports off, a
// title that MESSAGE shows is taken away (drawn again with the highlight
// word) while graphics are on, and forgotten.
void forget_window_title(void);
