// The rubber band, the pointer cross and the pick markers, XOR-drawn on the
// window surface through the drawing services' pixel routines.
#include "gwin/rubber/rubber_band.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "graphics/display_state.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/picking/locator.h"
#include "graphics/projection/plane_cursor_points.h"
#include "graphics/projection/projected_drawing.h"
#include "graphics/projection/view_projection.h"
#include "graphics/window_layer.h"
#include "graphics/projection/window_mapping.h"
#include "graphics/views/view_points.h"
#include "gwin/mixmodes/raster_ops.h"
#include "gwin/mixmodes/rop_drawing.h"
#include "gwin/gdi_drawing.h"
#include "gwin/input/event_store.h"
#include "gwin/input/input_state.h"
#include "gwin/palette.h"
#include "gwin/pixel_ops.h"
#include "gwin/rubber/rubber_band_internal.h"
#include "gwin/target_surfaces.h"
#include "gwin/window_table.h"
#include "kernel/geometry/constants.h"

namespace gwin_internal {
uint32_t g_marker_pen = 0;
bool g_marker_pen_made = false;
double g_anchor_world[3] = {0, 0, 0};
}  // namespace gwin_internal
using gwin_internal::g_anchor_world;
using gwin_internal::g_marker_pen;
using gwin_internal::g_marker_pen_made;

namespace {

RubberBandFlags g_flags;

struct Area {
    int xmin = 0, ymin = 0, xmax = 0, ymax = 0;
};

Area drawing_area() {
    Area a;
    int planes = 0, colours = 0;
    GIF2_drawing_area(&a.xmin, &a.ymin, &a.ymax, &a.xmax, &planes, &colours);
    return a;
}

void xor_line(int x1, int y1, int x2, int y2) { GIF2_xor_line(x1, y1, x2, y2, 0); }

// The part of the segment from (x1, y1) to (x2, y2) inside the drawing
// area. False when nothing of it lies inside.
bool clip_to_area(double x1, double y1, double x2, double y2, int out[4]) {
    const Area a = drawing_area();
    const double dx = x2 - x1, dy = y2 - y1;
    if (dx == 0 && dy == 0) return false;
    double t0 = 0.0, t1 = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - a.xmin, a.xmax - x1, y1 - a.ymin, a.ymax - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
    }
    if (t0 > t1) return false;
    out[0] = int(std::lround(x1 + t0 * dx));
    out[1] = int(std::lround(y1 + t0 * dy));
    out[2] = int(std::lround(x1 + t1 * dx));
    out[3] = int(std::lround(y1 + t1 * dy));
    return true;
}

void clipped_line(int ax, int ay, int px, int py) {
    int c[4];
    if (clip_to_area(ax, ay, px, py, c)) xor_line(c[0], c[1], c[2], c[3]);
}

void pointer_cross(int px, int py) {
    if (g_flags.cross_kind == 1) {
        xor_line(px - 15, py, px + 15, py);
        xor_line(px, py - 15, px, py + 15);
    } else if (g_flags.cross_kind == 0) {
        const Area a = drawing_area();
        xor_line(a.xmin, py, a.xmax, py);
        xor_line(px, a.ymin, px, a.ymax);
    }
}

// The box in the work plane with the anchor and the pointer as opposite
// corners: a parallelogram in a turned view. Nothing when the plane gives
// no corners (a ray along the plane).
void plane_box(int ax, int ay, int px, int py) {
    const int ymax = drawing_area().ymax;
    const int x1 = ax, y1 = ymax - ay, x2 = px, y2 = ymax - py;
    int c[4] = {0, 0, 0, 0}, status = 1;
    plane_rectangle_corners(x1, y1, x2, y2, &c[0], &c[1], &c[2], &c[3], &status);
    if (status != 0) return;
    const int corner[4][2] = {{ax, ay}, {c[0], ymax - c[1]}, {px, py}, {c[2], ymax - c[3]}};
    for (int i = 0; i < 4; ++i) xor_line(corner[i][0], corner[i][1], corner[(i + 1) % 4][0], corner[(i + 1) % 4][1]);
}

// The circle in the work plane about the anchor's point through the
// pointer's: an ellipse in a turned view. It goes through the display
// pipeline's arc drawing with the window layer's rubber-band mode on, so
// that every segment of it is an XOR line on the window. The band is no
// part of the picture: it goes into no plot file, drawn box or measured
// extent, and the pipeline's pen and clipping positions stay as they were.
// Nothing when the plane is seen edge on.
void plane_circle(int ax, int ay, int px, int py) {
    const int ymax = drawing_area().ymax;
    double centre[3], direction[3], normal[3], radius = 0;
    if (!plane_circle_through(ax, ymax - ay, px, ymax - py, centre, direction, normal, &radius)) return;
    const PenState pen = pen_state();
    const LineClipState clip = line_clip_state();
    const MappingSwitches switches = mapping_switches();
    DisplayState &display = display_state();
    const int plotting = display.plot_active;
    int &band_mode = window_layer_words().rubber_band_mode;
    const int was = band_mode;
    band_mode = 1;
    display.plot_active = 0;
    mapping_switches().measuring = 0;
    const double full = kTwoPi;
    const int pen_word = 1, unclipped = 2;
    int status = 0;
    drarc_projected(centre, direction, normal, radius, full, pen_word, unclipped, &status);
    band_mode = was;
    display.plot_active = plotting;
    mapping_switches() = switches;
    line_clip_state() = clip;
    pen_state().x = pen.x;
    pen_state().y = pen.y;
}

// The cross of the work plane: through the pointer along each of the
// plane's axes, out to the window's edges.
void plane_cross(int px, int py) {
    const int ymax = drawing_area().ymax;
    const int x = px, y = ymax - py;
    for (int axis = 1; axis <= 2; ++axis) {
        int qx = 0, qy = 0, status = 1;
        plane_axis_pixel(x, y, axis, &qx, &qy, &status);
        double a[2], b[2];
        if (status == 0 && line_across_window(px, py, qx - px, (ymax - qy) - py, a, b))
            xor_line(int(std::lround(a[0])), int(std::lround(a[1])), int(std::lround(b[0])), int(std::lround(b[1])));
    }
}

uint32_t marker_pen() {
    if (!g_marker_pen_made) GIF2_make_marker_pen(1);
    return g_marker_pen;
}

}  // namespace

RubberBandFlags &rubber_band_flags() { return g_flags; }


extern "C" {

void GIF2_draw_band(int px, int py, int) {
    const int ax = pointer_event_record().anchor_x, ay = pointer_event_record().anchor_y;
    // With the plane flag the circle, the box and the cross take their
    // work-plane forms.
    if (g_flags.line) {
        if (ax < 0 || ay < 0) clipped_line(ax, ay, px, py);
        else xor_line(ax, ay, px, py);
    }
    if (g_flags.circle && ax >= 0) {
        if (g_flags.plane) plane_circle(ax, ay, px, py);
        else GIF2_xor_circle(ax, ay, px, py);
    }
    if (g_flags.box && ax >= 0) {
        if (g_flags.plane) plane_box(ax, ay, px, py);
        else GIF2_xor_box(ax, ay, px, py);
    }
    if (g_flags.line_through) {
        // The pipeline's line across the window: the same crossings in
        // either direction of y.
        double a[2], b[2];
        if (line_across_window(ax, ay, px - ax, py - ay, a, b))
            xor_line(int(std::lround(a[0])), int(std::lround(a[1])), int(std::lround(b[0])), int(std::lround(b[1])));
    }
    if (g_flags.horizontal) xor_line(ax, ay, px, ay);
    if (g_flags.vertical) xor_line(ax, ay, ax, py);
    if (g_flags.orthogonal) {
        if (std::abs(py - ay) < std::abs(px - ax)) xor_line(ax, ay, px, ay);
        else xor_line(ax, ay, ax, py);
    }
    if (g_flags.pointer_cross) {
        if (g_flags.plane) plane_cross(px, py);
        else pointer_cross(px, py);
    }
    graphics_input_state().last_x = px;
    graphics_input_state().last_y = py;
}

void GIF2_marker_circle(int x, int y, int x2, int y2, int cross) {
    const int d = x2 - x;
    cairo_surface_t *s = target_surface(kTargetWindow);
    if (!s) return;
    const int r = int(std::sqrt(double(d) * d + double(y2 - y) * (y2 - y)));
    const uint32_t pen = marker_pen();
    surface_circle_rop(s, x, y, r, pen, R2_XORPEN);
    if (cross) {
        surface_line(s, x - d + 1, y, x2 - 1, y2, pen, kMixXor);
        surface_line(s, x, y - d + 1, x, y + d - 1, pen, kMixXor);
    }
}

void GIF2_marker_square(int x, int y, int x2, int y2, int cross) {
    const int d = x2 - x;
    const int left = x - d, top = y2 + d, right = x2, bottom = y2 - d;
    const int corners[5][2] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
    cairo_surface_t *s = target_surface(kTargetWindow);
    if (!s) return;
    const uint32_t pen = marker_pen();
    for (int i = 0; i < 4; ++i)
        surface_line(s, corners[i][0], corners[i][1], corners[i + 1][0], corners[i + 1][1], pen, kMixXor);
    if (cross) {
        surface_line(s, x - d + 1, y2 + d - 1, x2 - 1, y2 - d + 1, pen, kMixXor);
        surface_line(s, x - d + 1, y - d + 1, x2 - 1, y2 + d - 1, pen, kMixXor);
    }
}

void GIF2_make_marker_pen(int colour) {
    g_marker_pen = palette_pixel(colour) ^ palette_pixel(gwin_window_record(GIF2_get_current_window()).background);
    g_marker_pen_made = true;
}

void GIF2_set_cursor_colour(const int *colour) {
    PenState &p = pen_state();
    p.cursor_colour = (*colour >= 0 && *colour < GIF2_palette_size()) ? *colour : 1;
    GIF2_forget_cursor_pen();
}

void GIF2_save_band_anchor(void) {
    g_anchor_world[0] = g_anchor_world[1] = g_anchor_world[2] = 0;
    if (g_flags.line || g_flags.circle || g_flags.box)
        GUI_window_to_world(pointer_event_record().anchor_x, pointer_event_record().anchor_y, g_anchor_world);
}

void GIF2_restore_band_anchor(void) {
    const bool restore = g_flags.circle || g_flags.box || (g_flags.line && !GIF2_is_polling_window_current());
    if (!restore) return;
    int x = 0, y = 0;
    world_to_pixel(g_anchor_world, &x, &y);
    PointerEventRecord &e = pointer_event_record();
    e.anchor_x = x;
    e.anchor_y = drawing_area().ymax - y;
    graphics_input_state().last_x = e.anchor_x;
    graphics_input_state().last_y = e.anchor_y;
}

void GUI_window_to_world(int x, int y, double out[3]) {
    // A pixel carries no depth: it is taken at the depth of the window's
    // reference point, the model's origin, so the plan view reads points
    // of the x-y plane and not of the plane the eye looks from. Where the
    // view cannot take it back (the origin behind a perspective eye) the
    // reference point itself is the answer.
    const double reference[3] = {0, 0, 0};
    if (!window_to_world_point(x, drawing_area().ymax - y, reference, out))
        for (int i = 0; i < 3; ++i) out[i] = reference[i];
}

}  // extern "C"
