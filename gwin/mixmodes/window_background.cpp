// Painting a graphics window's page in the window's background colour.
#include "gwin/mixmodes/window_background.h"

#include "graphics/display_state.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/window_layer.h"
#include "gwin/gdi_drawing.h"
#include "gwin/graphics_targets.h"
#include "gwin/palette.h"
#include "gwin/pixel_ops.h"
#include "gwin/target_surfaces.h"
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
    select_pen_colour(colour);
    for (const int target : {kTargetWindow, kTargetBackBuffer}) h.fill_polygon(target, points, 5, colour, -1);
    // A page over the whole drawing area is cleared with the whole window:
    // the rows under the drawing area and the last column, which the fill
    // stops before, take the colour too, not the black of the clear.
    int xmin, ymin, ymax, xmax, planes, colours;
    GIF2_drawing_area(&xmin, &ymin, &ymax, &xmax, &planes, &colours);
    int width = 0, height = 0;
    if (rect[0] > xmin || rect[1] < xmax || rect[2] > ymin || rect[3] < ymax) return;
    if (!gwin_target_size(kTargetWindow, &width, &height)) return;
    const uint32_t pixel = palette_pixel(colour);
    for (const int target : {kTargetWindow, kTargetBackBuffer})
        if (cairo_surface_t *s = target_surface(target)) {
            surface_fill(s, 0, ymax - rect[2] + 1, width, height, pixel);
            surface_fill(s, right + 1, 0, width, height, pixel);
        }
}

void gwin_show_window_background(int id) {
    display_state().background_pattern = gwin_window_record(id).background > 0 ? gwin_window_record(id).background : 0;
}
