// Lines in window coordinates: region codes against the window limits, the
// Liang-Barsky clip of a segment to a box, the hand-over of each segment to
// the plot file and the screen, and the box of what was drawn.
#include <algorithm>
#include <cmath>

#include "graphics/display_hooks.h"
#include "graphics/display_state.h"
#include "graphics/primitives/primitives.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/projection/window_mapping.h"
#include "kernel/state/pen_word.h"

namespace {

// The region code of one coordinate against [lo, hi]. With the closed-range
// switch the edges count as inside. Without it a coordinate within the edge
// tolerance beyond an edge is moved onto the edge (code 0), and with a
// tolerance of 0 a coordinate exactly on an edge counts as beyond it.
int region_code(double *c, double lo, double hi) {
    if (mapping_switches().closed_range) return *c < lo ? -1 : (*c > hi ? 1 : 0);
    // With lo 0 and a tolerance of 0.01, -0.005 is changed to 0 and returns 0, while -0.02 stays
    // as it is and returns -1.
    const double tol = view_parameters().edge_tolerance;
    if (*c <= lo) {
        if (lo - *c < tol) {
            *c = lo;
            return 0;
        }
        return -1;
    }
    if (*c >= hi) {
        if (*c - hi < tol) {
            *c = hi;
            return 0;
        }
        return 1;
    }
    return 0;
}

// Clips the segment a-b against the window limits; false when nothing of
// it is inside.
bool clip_segment(double ax, double ay, double bx, double by, double out[4]) {
    const ViewParameters &v = view_parameters();
    const double box[4] = {v.xmin, v.xmax, v.ymin, v.ymax};
    // The ends are copied first because the clip works in place; when it returns false, out still
    // holds the unclipped segment.
    out[0] = ax;
    out[1] = ay;
    out[2] = bx;
    out[3] = by;
    return clip_segment_to_box(&out[0], &out[1], &out[2], &out[3], box) != 0;
}

void screen_segment(int px, int py, int pen_word) {
    if (display_hooks().draw_styled_segment)
        display_hooks().draw_styled_segment(px, py, pen_word);
    else
        draw_plain_segment(px, py, pen_word);
}

}  // namespace

// Draws from the pixel kept in line_clip_state but does not advance it; window_to_pixel_clipped
// does that afterwards. The dash field is ignored here.
void draw_plain_segment(int px, int py, int pen_word) {
    LineClipState &c = line_clip_state();
    if (px == c.pixel_x && py == c.pixel_y) return;
    if (display_state().graphics_output_off) return;
    // Reset before the pen test, so that a move to another pixel also ends a running dash.
    mapping_switches().dash_continuation = 0;
    if (pen_word <= 0) return;
    int pen, dash, thickness;
    unpack_pen_word(pen_word, &pen, &dash, &thickness);
    const int move = 0;
    eline(c.pixel_x, c.pixel_y, move);
    eline(px, py, pen);
}

extern "C" {

// Treats the segment as a + t * d and narrows t0..t1 edge by edge. In a box 0..10, the segment
// (-5, 5) to (15, 5) enters at t = 5/20 = 0.25 and leaves at 15/20 = 0.75, giving (0, 5) to (10,
// 5). When it returns 0, the ends are unchanged.
int clip_segment_to_box(double *x1, double *y1, double *x2, double *y2, const double box[4]) {
    const double ax = *x1, ay = *y1, dx = *x2 - ax, dy = *y2 - ay;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {ax - box[0], box[1] - ax, ay - box[2], box[3] - ay};
    double t0 = 0.0, t1 = 1.0;
    for (int i = 0; i < 4; ++i) {
        // Parallel to this edge: a negative q means wholly outside, otherwise the edge sets no
        // limit. It also avoids a division by zero.
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return 0;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0) {
            if (t > t1) return 0;
            if (t > t0) t0 = t;
        } else {
            if (t < t0) return 0;
            if (t < t1) t1 = t;
        }
    }
    // Only a cut end is recomputed, so an end inside the box keeps its exact value. Both use the
    // saved start and direction, so neither result affects the other.
    if (t1 < 1.0) {
        *x2 = ax + t1 * dx;
        *y2 = ay + t1 * dy;
    }
    if (t0 > 0.0) {
        *x1 = ax + t0 * dx;
        *y1 = ay + t0 * dy;
    }
    return 1;
}

// Axis 2 tests y, any other value x. The coordinate itself may be moved onto an edge, as in
// region_code.
int clip_to_window_range(double *c, const int *axis) {
    const ViewParameters &v = view_parameters();
    return *axis == 2 ? region_code(c, v.ymin, v.ymax) : region_code(c, v.xmin, v.xmax);
}

int window_to_pixel_clipped(double x, double y, int pen_word) {
    // While measuring, nothing is drawn or plotted: a draw adds both its ends to the measured box,
    // a move just records its point.
    if (mapping_switches().measuring) {
        LineClipState &c = line_clip_state();
        if (pen_word > 0) {
            add_measured_point(c.window_x, c.window_y);
            add_measured_point(x, y);
        }
        c.window_x = c.x = x;
        c.window_y = c.y = y;
        c.code_x = c.code_y = 0;
        return 0;
    }
    int px, py;
    window_to_pixel(x, y, &px, &py);
    if (mapping_switches().drawn_box_on && px >= 0 && py >= 0) add_drawn_point(px, py);
    DisplayState &d = display_state();
    if (!d.plot_active) {
        screen_segment(px, py, pen_word);
    } else {
        if (display_hooks().plot_put_vector) {
            // The plot file receives the window coordinates, not the rounded pixels.
            display_hooks().plot_put_vector(pen_word, x, y);
        } else {
            display_service_missing("plot file output");
            // Switches plotting off, so that the message does not repeat for each following
            // segment.
            d.plot_active = 0;
        }
        if (d.screen_output) screen_segment(px, py, pen_word);
    }
    // Updated last, since the segment drawn above starts from the old pixel position.
    LineClipState &c = line_clip_state();
    c.pixel_x = px;
    c.pixel_y = py;
    c.window_x = x;
    c.window_y = y;
    c.code_x = 0;
    c.code_y = 0;
    return py;
}

// Sets *drawn to 1 when something is drawn but never clears it, so the caller must set it to 0
// beforehand.
void move_draw_world(double x, double y, int pen_word, int *drawn) {
    const ViewParameters &v = view_parameters();
    LineClipState &c = line_clip_state();
    const int pen = pen_word < 1 ? 0 : pen_word;
    const int move = 0;
    double nx = x, ny = y;
    if (mapping_switches().measuring) {
        // Measured whole: the window does not cut what a fit is to see.
        if (pen > 0) {
            add_measured_point(c.x, c.y);
            add_measured_point(nx, ny);
            *drawn = 1;
        }
        c.x = c.window_x = nx;
        c.y = c.window_y = ny;
        c.code_x = c.code_y = 0;
        return;
    }
    const int cx = region_code(&nx, v.xmin, v.xmax);
    const int cy = region_code(&ny, v.ymin, v.ymax);
    if (pen == 0) {
        mapping_switches().dash_continuation = 0;
        // A move outside the window is only remembered below; the next draw that enters the window
        // makes its own move to the clipped start.
        if (cx == 0 && cy == 0) window_to_pixel_clipped(nx, ny, move);
    } else if ((cx == c.code_x && cx != 0) || (cy == c.code_y && cy != 0)) {
        // Both ends lie beyond the same edge.
    } else if (cx == 0 && cy == 0 && c.code_x == 0 && c.code_y == 0) {
        *drawn = 1;
        window_to_pixel_clipped(nx, ny, pen);
    } else {
        double part[4];
        if (clip_segment(c.x, c.y, nx, ny, part)) {
            *drawn = 1;
            window_to_pixel_clipped(part[0], part[1], move);
            window_to_pixel_clipped(part[2], part[3], pen);
        }
    }
    // Keeps the unclipped point, so that the next segment is cut along its true line. With x
    // limits 0..10, a draw to (15, 5) stores x 15 and code 1, and a following draw to (15, 8) is
    // skipped.
    c.x = nx;
    c.y = ny;
    c.code_x = cx;
    c.code_y = cy;
}

void begin_drawn_box(void) {
    MappingSwitches &s = mapping_switches();
    // Minimum above maximum marks an empty box; get_drawn_box returns these values when no point
    // was added.
    s.drawn_xmin = s.drawn_ymin = 999999;
    s.drawn_xmax = s.drawn_ymax = 0;
    s.drawn_box_on = 1;
}

void end_drawn_box(void) { mapping_switches().drawn_box_on = 0; }

void add_drawn_point(int px, int py) {
    if (px < 0 || py < 0) return;
    MappingSwitches &s = mapping_switches();
    if (px < s.drawn_xmin) s.drawn_xmin = px;
    if (py < s.drawn_ymin) s.drawn_ymin = py;
    if (px > s.drawn_xmax) s.drawn_xmax = px;
    if (py > s.drawn_ymax) s.drawn_ymax = py;
}

void get_drawn_box(int *xmin, int *ymin, int *xmax, int *ymax) {
    const MappingSwitches &s = mapping_switches();
    *xmin = s.drawn_xmin;
    *ymin = s.drawn_ymin;
    *xmax = s.drawn_xmax;
    *ymax = s.drawn_ymax;
}

}  // extern "C"

void add_measured_point(double x, double y) {
    MappingSwitches &s = mapping_switches();
    // An infinite or NaN coordinate would spoil the box for the rest of the measurement, so the
    // whole point is dropped.
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    // The first point sets all four limits, in the order xmin, xmax, ymin, ymax; without this, old
    // limits would be included.
    if (!s.measured_any) {
        s.measured[0] = s.measured[1] = x;
        s.measured[2] = s.measured[3] = y;
        s.measured_any = 1;
        return;
    }
    s.measured[0] = std::min(s.measured[0], x);
    s.measured[1] = std::max(s.measured[1], x);
    s.measured[2] = std::min(s.measured[2], y);
    s.measured[3] = std::max(s.measured[3], y);
}
