// The text primitive and the point markers (galtex, draw_node_marker,
// draw_plus_marker).
#include <algorithm>

#include "graphics/primitives/cursor_cross.h"
#include "graphics/graphics_startup.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/primitives/primitives.h"
#include "graphics/window_layer.h"

extern "C" {

// Draws text and point markers given in pixels with y upward, either through the window layer's
// hooks or through eline and drcirc. Each entry returns at once while the graphics are off. Where
// a hook is called, the pen colour is selected first and a null hook draws nothing.
void galtex(const char *text, const int *length, const int *colour) {
    if (!graphics_on()) return;
    select_pen_colour(*colour);
    const PenState &p = pen_state();
    // The second toggle below undoes this one, so the pair must stay together: a return between
    // them would leave the cursor's state reversed.
    toggle_cursor_if_shown();
    // The text goes to the same target as the lines and arcs around it, so
    // a drawing routed to the raster target or the printer page keeps its
    // texts; its top-left corner is one cell above the current position.
    const WindowLayerHooks &h = window_layer_hooks();
    const int target = current_draw_target();
    int tx, ty;
    to_target_pixel(target, p.x, p.y + p.cell_height, &tx, &ty);
    if (h.text_out && *length > 0) h.text_out(target, tx, ty, text, *length, p.current_colour, 1);
    toggle_cursor_if_shown();
}

void draw_node_marker(const char *character, const int *x, const int *y, const int *pen) {
    if (!graphics_on()) return;
    const GraphicsOptions &o = graphics_options();
    const int sx = o.node_size_x, sy = o.node_size_y;
    const int move = 0;
    // The first corner is reached with pen 0, which only moves. The corner lists repeat their
    // first point at the end, so five entries close a four-sided outline.
    auto path = [&](const int (*corners)[2], int n) {
        eline(corners[0][0], corners[0][1], move);
        for (int i = 1; i < n; ++i) eline(corners[i][0], corners[i][1], *pen);
    };
    switch (o.node_representation) {
        case 1:
            drcirc(*x, *y, sx, *pen);
            break;
        case 2: {
            const int d[5][2] = {{*x + sx, *y}, {*x, *y + sy}, {*x - sx, *y}, {*x, *y - sy}, {*x + sx, *y}};
            path(d, 5);
            break;
        }
        case 3: {
            const int b[5][2] = {{*x + sx, *y + sy}, {*x - sx, *y + sy}, {*x - sx, *y - sy}, {*x + sx, *y - sy},
                                 {*x + sx, *y + sy}};
            path(b, 5);
            break;
        }
        default: {
            select_pen_colour(*pen);
            const WindowLayerHooks &h = window_layer_hooks();
            const int target = current_draw_target();
            int tx, ty;
            // The text is placed by its top-left corner, so a point at (100, 200) gives (97, 206)
            // before the conversion to target pixels.
            to_target_pixel(target, *x - 3, *y + 6, &tx, &ty);
            if (h.text_out) h.text_out(target, tx, ty, character, 1, pen_state().current_colour, 0);
            break;
        }
    }
}

void draw_plus_marker(int x, int y, int half_size, int colour) {
    if (!graphics_on()) return;
    // Zero and negative half sizes also become 2, while 3 and above stay as given.
    const int a = half_size < 3 ? 2 : half_size;
    const WindowExtent &e = window_extent();
    select_pen_colour(colour);
    const WindowLayerHooks &h = window_layer_hooks();
    if (!h.line) return;
    const int target = window_layer_words().printing ? kTargetPrinter : kTargetBackBuffer;
    const int ymax = e.ymax;
    // The ends are held to the extent: with x 1, a 4 and xmin 0 the bar runs from 0 to 5.
    h.line(target, std::max(x - a, e.xmin), ymax - y, std::min(x + a, e.xmax), ymax - y);
    h.line(target, x, ymax - std::max(y - a, e.ymin), x, ymax - std::min(y + a, e.ymax));
}

}  // extern "C"
