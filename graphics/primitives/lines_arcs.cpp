// The line, arc and circle primitives (eline, drarc, drcirc).
#include <cmath>

#include "graphics/primitives/cursor_cross.h"
#include "graphics/graphics_startup.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/primitives/primitives.h"
#include "graphics/window_layer.h"
#include "kernel/geometry/point_functions.h"

namespace {

// The segment from the current position to (x, y) on the drawing target.
void draw_segment_on_target(int x, int y) {
    const WindowLayerHooks &h = window_layer_hooks();
    const int target = current_draw_target();
    // Both ends are mapped with the same target, so a raster origin shifts them alike. The start
    // is read from the pen state, so the caller must store the new position only after this call.
    int x1, y1, x2, y2;
    to_target_pixel(target, pen_state().x, pen_state().y, &x1, &y1);
    to_target_pixel(target, x, y, &x2, &y2);
    if (h.line) h.line(target, x1, y1, x2, y2);
}

// Arc mode 1 draws an arc as two lines where the window system's arc is
// inexact: nearly flat (more than 160 degrees at the middle point) with a
// short chord, almost straight, or of a very large radius.
bool arc_is_flat(const int start[2], const int middle[2], const int end[2], double radius) {
    // The points get z = 0 because fang3 takes three coordinates.
    const double a[3] = {double(start[0]), double(start[1]), 0.0};
    const double b[3] = {double(middle[0]), double(middle[1]), 0.0};
    const double c[3] = {double(end[0]), double(end[1]), 0.0};
    double angle = 0.0;
    fang3(a, b, c, &angle);
    const int chord = int(std::hypot(double(end[0] - start[0]), double(end[1] - start[1])));
    // With start (0,0), middle (10,1) and end (20,0) the angle at the middle is about 168.6
    // degrees and the chord 20, so the arc counts as flat. Doubling all coordinates keeps the
    // angle but gives chord 40, and then only a radius above 8192 makes it flat.
    return (angle > 160.0 && chord < 25) || angle > 175.0 || (angle > 160.0 && int(radius) > 8192);
}

}  // namespace

extern "C" {

// Pen 0 moves without drawing; any other pen draws from the current position to (x, y).
void eline(int x, int y, int pen) {
    if (!graphics_on()) return;
    PenState &p = pen_state();
    // With thinning on, a step of at most one pixel in each axis moves the position and draws
    // nothing. This also holds for pen 0.
    if (p.thinning && std::abs(x - p.x) < 2 && std::abs(y - p.y) < 2) {
        p.x = x;
        p.y = y;
        return;
    }
    if (x == p.x && y == p.y) return;
    const WindowLayerHooks &h = window_layer_hooks();
    // Rubber-band lines go straight to the XOR hook, with y flipped here, and leave the dirty
    // rectangle and the selected pen colour alone. Moves take the other branch even in this mode.
    if (window_layer_words().rubber_band_mode && pen != 0) {
        const int ymax = window_extent().ymax;
        if (h.xor_line) h.xor_line(p.x, ymax - p.y, x, ymax - y, 1);
    } else {
        // A pure move widens the rectangle too, so the start of the next line is already inside
        // it.
        dirty_widen(x, y);
        if (pen != 0) {
            select_pen_colour(pen);
            draw_segment_on_target(x, y);
            if (drawing_in_normal_mode()) toggle_cursor_if_shown();
        }
    }
    p.x = x;
    p.y = y;
}

void drarc(const int centre[2], const int start[2], const int middle[2], const int end[2], const int *pen) {
    if (!graphics_on() || *pen == 0) return;
    dirty_widen(centre[0], centre[1]);
    dirty_widen(start[0], start[1]);
    dirty_widen(middle[0], middle[1]);
    dirty_widen(end[0], end[1]);
    // The radius comes from the start point alone and is truncated later: 1.9 counts as 1 and
    // draws nothing, though the dirty rectangle has been widened by then.
    const double r = std::hypot(double(start[0] - centre[0]), double(start[1] - centre[1]));
    if (int(r) < 2) return;
    if (graphics_options().arc_mode == 1 && arc_is_flat(start, middle, end, r)) {
        const int move = 0;
        // The move makes the first line begin at the arc's start. This route leaves the current
        // position at the arc's end, unlike the true arc below.
        eline(start[0], start[1], move);
        eline(middle[0], middle[1], *pen);
        eline(end[0], end[1], *pen);
        return;
    }
    select_pen_colour(*pen);
    toggle_cursor_if_shown();
    const int target = current_draw_target();
    int cx, cy, sx, sy, ex, ey;
    to_target_pixel(target, centre[0], centre[1], &cx, &cy);
    to_target_pixel(target, start[0], start[1], &sx, &sy);
    to_target_pixel(target, end[0], end[1], &ex, &ey);
    if (window_layer_hooks().arc) window_layer_hooks().arc(target, cx, cy, int(r), sx, sy, ex, ey);
    toggle_cursor_if_shown();
    // No usable position remains after an arc, so a caller must move with pen 0 before drawing a
    // connected line.
    pen_state().x = -1;
    pen_state().y = -1;
}

void drcirc(int cx, int cy, int radius, int pen) {
    if (!graphics_on()) return;
    if (radius < 2 && !graphics_options().small_circles) return;
    if (pen == 0) return;
    const int r = radius;
    dirty_widen(cx - r, cy - r);
    dirty_widen(cx + r, cy + r);
    select_pen_colour(pen);
    toggle_cursor_if_shown();
    const WindowLayerHooks &h = window_layer_hooks();
    const int target = current_draw_target();
    int x, y;
    to_target_pixel(target, cx, cy, &x, &y);
    // The circle is handed over as its centre and the rim point r to the right. Radius 0, let
    // through by small_circles, becomes a line from the centre to itself.
    if (r > 0) {
        if (h.circle) h.circle(target, x, y, x + r, y);
    } else if (h.line) {
        h.line(target, x, y, x, y);
    }
    toggle_cursor_if_shown();
    pen_state().x = -1;
    pen_state().y = -1;
}

}  // extern "C"
