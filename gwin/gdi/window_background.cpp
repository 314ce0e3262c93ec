// Painting a graphics window's page in the window's background colour.
#include "gwin/gdi/window_background.h"

#include "graphics/display_state.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/window_layer.h"
#include "gwin/window_table.h"

extern "C" void GIF2_paint_window_background(const int rect[4]) {
    if (!graphics_on()) return;
    const int colour = gwin_window_record(GIF2_get_current_window()).background;
    const WindowLayerHooks &h = window_layer_hooks();
    if (colour <= 0 || !h.fill_polygon) return;
    // The pixels the page's clear erased: the fill takes in its outline, and
    // the clear stops before the last column.
    const int right = rect[1] - 1;
    const int xy[8] = {rect[0], rect[2], right, rect[2], right, rect[3], rect[0], rect[3]};
    int points[10];
    to_window_points(xy, 4, points);
    select_pen_colour(&colour);
    for (const int target : {kTargetWindow, kTargetBackBuffer}) h.fill_polygon(target, points, 5, colour, -1);
}

void gwin_show_window_background(int id) {
    display_state().background_pattern = gwin_window_record(id).background > 0 ? gwin_window_record(id).background : 0;
}
