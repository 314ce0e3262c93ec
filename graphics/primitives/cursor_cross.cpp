// The cursor cross: toggle, show, hide, colour and the last cursor request.
#include "graphics/primitives/cursor_cross.h"

#include "graphics/graphics_startup.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/window_layer.h"

// Shows, moves, hides and recolours a cross that is XOR-drawn on the window, so that a second draw
// at the same place in the same pen removes it. The calls share pen_state: a change of position or
// colour first erases with the old values, then stores the new ones and draws again.
void toggle_cursor_cross() {
    const WindowLayerHooks &h = window_layer_hooks();
    if (!graphics_on() || !h.xor_line) return;
    // The copy the window is owed draws the cross where it then stands.
    if (window_layer_words().window_copy_owed) return;
    const int cx = pen_state().cursor_x, cy = pen_state().cursor_y;
    // The square's four sides, then the two lines of the cross.
    h.xor_line(cx - 4, cy - 4, cx + 4, cy - 4, 0);
    h.xor_line(cx + 4, cy - 4, cx + 4, cy + 4, 0);
    h.xor_line(cx + 4, cy + 4, cx - 4, cy + 4, 0);
    h.xor_line(cx - 4, cy + 4, cx - 4, cy - 4, 0);
    h.xor_line(cx - 8, cy, cx + 8, cy, 0);
    h.xor_line(cx, cy - 8, cx, cy + 8, 0);
}

void toggle_cursor_if_shown() {
    if (pen_state().cursor_shown) toggle_cursor_cross();
}

// The first toggle must run while the old pen is still cached; dropping it earlier could leave
// pixels of the old cross behind.
void renew_cursor_pen() {
    toggle_cursor_if_shown();
    if (window_layer_hooks().forget_cursor_pen) window_layer_hooks().forget_cursor_pen();
    toggle_cursor_if_shown();
}

extern "C" {

void curoff(void) {
    if (!pen_state().cursor_shown) return;
    toggle_cursor_cross();
    pen_state().cursor_shown = 0;
}

void cursho(const int *x, const int *y) {
    PenState &p = pen_state();
    // Turns y up into y down: with ymax 599, y 100 becomes 499.
    const int wx = *x, wy = window_extent().ymax - *y;
    p.request_x = wx;
    p.request_y = wy;
    if (p.cursor_shown) {
        if (p.cursor_x == wx && p.cursor_y == wy) return;
        // Erases at the old position, so it must come before cursor_x and cursor_y are
        // overwritten.
        toggle_cursor_cross();
    }
    p.cursor_x = wx;
    p.cursor_y = wy;
    p.cursor_shown = 1;
    toggle_cursor_cross();
}

int newcur(const int *colour) {
    PenState &p = pen_state();
    if (!graphics_options().patch4394 && *colour == p.cursor_colour) return *colour;
    toggle_cursor_if_shown();
    p.cursor_colour = *colour;
    if (window_layer_hooks().forget_cursor_pen) window_layer_hooks().forget_cursor_pen();
    toggle_cursor_if_shown();
    return *colour;
}

void store_cursor_request(const int *x, const int *y) {
    const WindowExtent &e = window_extent();
    // The limits count as inside; a point beyond them leaves the previous request in place.
    if (*x < e.xmin || *x > e.xmax || *y < e.ymin || *y > e.ymax) return;
    pen_state().request_x = *x;
    pen_state().request_y = e.ymax - *y;
}

void get_cursor_request(int *x, int *y) {
    *x = pen_state().request_x;
    *y = pen_state().request_y;
}

}  // extern "C"
