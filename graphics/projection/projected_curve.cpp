// Curves of the view plane (draw_projected_curve) with native circles and
// arcs or polylines, crosses at window points, and the mapping of a pixel
// through a box of its own.
#include <cmath>

#include "graphics/display_state.h"
#include "graphics/graphics_startup.h"
#include "graphics/plot/plot_writer.h"
#include "graphics/primitives/primitives.h"
#include "graphics/projection/projected_drawing.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/viewports/viewport_state.h"
#include "graphics/viewports/viewport_view_block.h"
#include "graphics/projection/window_mapping.h"
#include "kernel/geometry/constants.h"
#include "kernel/state/pen_word.h"
#include "kernel/geometry/rounding.h"

// Draws circles, arcs and crosses of the view plane. A curve is turned into pixels for drcirc or
// drarc where a native form fits, and otherwise goes step by step through the clipped window
// mapping. The state here is shared with other drawing code through its accessor: it decides
// whether arcs may be native and whether thick pens get their extra copies. Crosses go to the plot
// file while one is written, else to the screen.
static ProjectedDrawingState g_projected;

ProjectedDrawingState &projected_drawing_state() { return g_projected; }

namespace {

// A stored 0 or 1 wins over the device options; at -1 only arc mode 2 turns native arcs off.
bool native_arcs() {
    if (g_projected.native_arcs >= 0) return g_projected.native_arcs != 0;
    return graphics_options().arc_mode != 2;
}

// Screen drawing is off while graphics output is off, or while a plot file
// is written with the screen output off.
bool screen_drawing() {
    const DisplayState &d = display_state();
    return !d.graphics_output_off && (!d.plot_active || d.screen_output);
}

// The polyline of an arc from start about centre, drawn through the window
// mapping without a second plot record (the arc has one of its own).
void polyline(const double c[2], double s[2], double angle, int pen_word) {
    if (!screen_drawing()) return;
    DisplayState &d = display_state();
    const int plotting = d.plot_active;
    // Cleared so that the mapping calls below add no plot vectors. screen_drawing() reads the same
    // word and so has to be asked before this, and no return may come between here and the line
    // that puts the saved value back.
    d.plot_active = 0;
    const int full = view_block().segment_count;
    double cs, sn;
    int n;
    arc_step_count(angle, full, &cs, &sn, &n);
    double x = s[0] - c[0], y = s[1] - c[1];
    const int move = 0;
    window_to_pixel_clipped(s[0], s[1], move);
    for (int k = 1; k <= n; ++k) {
        // Rotates the radius vector by one fixed step, so the loop needs no further sine or
        // cosine. A step of 90 degrees (cs 0, sn 1) turns (5, 0) into (0, 5).
        const double nx = x * cs - y * sn, ny = x * sn + y * cs;
        x = nx;
        y = ny;
        const double px = c[0] + x, py = c[1] + y;
        window_to_pixel_clipped(px, py, pen_word);
    }
    s[0] = c[0] + x;
    s[1] = c[1] + y;
    d.plot_active = plotting;
}

// The pixel of a window point at radius r in the direction of unit (ux, uy).
void pixel_at(const double c[2], double r, double ux, double uy, int out[2]) {
    const double x = c[0] + r * ux, y = c[1] + r * uy;
    window_to_pixel(x, y, &out[0], &out[1]);
}

}  // namespace

extern "C" {

void draw_projected_curve(const double centre[2], double start[2], double radius, double angle,
                          int pen_word, int arc) {
    int pen, dash, thickness;
    unpack_pen_word(pen_word, &pen, &dash, &thickness);
    // Without a pen-thickness table every pen's default thickness is thin.
    const int copies = g_projected.frame_drawing || thickness < 1 ? 0 : thickness - 1;
    const int grid = viewport_state().page.grid;
    const double r = radius, ppu = view_parameters().pixels_per_unit;
    if (arc == 0) {
        if (dash == 0) {
            if (!screen_drawing()) return;
            int cx, cy;
            window_to_pixel(centre[0], centre[1], &cx, &cy);
            const int pixels = window_length_to_pixels(r);
            drcirc(cx, cy, pixels, pen);
            for (int k = 1; k <= copies; ++k) {
                // Copies alternate outside and inside the circle: with grid 1 and thickness 4 the
                // three copies have radii pixels + 1, pixels - 1 and pixels + 2.
                const int step = (k + 1) / 2 * grid, rk = k % 2 ? pixels + step : pixels - step;
                drcirc(cx, cy, rk, pen);
            }
            return;
        }
        // A dashed circle begins at its rightmost point, whatever start the caller passed in.
        start[0] = centre[0] + r;
        start[1] = centre[1];
        polyline(centre, start, kTwoPi, pen_word);
        return;
    }
    const double a = angle;
    const double a0 = std::atan2(start[1] - centre[1], start[0] - centre[0]);
    // Taken from the signed angle, so start is left at the caller's end point even when the native
    // arc is drawn the other way round.
    const double end[2] = {centre[0] + r * std::cos(a0 + a), centre[1] + r * std::sin(a0 + a)};
    if (native_arcs() && dash == 0) {
        // The native arc runs counter-clockwise: a negative sweep is drawn
        // from its end.
        const double from = a < 0 ? a0 + a : a0, sweep = std::fabs(a);
        // For a0 at 90 degrees and a sweep of -90, from is 0 and sweep is 90, which puts the
        // middle point at 45 degrees.
        const double ux = std::cos(from), uy = std::sin(from);
        const double mx = std::cos(from + sweep / 2), my = std::sin(from + sweep / 2);
        const double ex = std::cos(from + sweep), ey = std::sin(from + sweep);
        int pc[2], ps[2], pm[2], pe[2];
        window_to_pixel(centre[0], centre[1], &pc[0], &pc[1]);
        pixel_at(centre, r, ux, uy, ps);
        pixel_at(centre, r, mx, my, pm);
        pixel_at(centre, r, ex, ey, pe);
        // Two equal pixels among start, middle and end no longer describe the arc. Tiny arcs and a
        // full turn, whose ends meet, therefore fall through to the polyline.
        const bool same = (ps[0] == pm[0] && ps[1] == pm[1]) || (pm[0] == pe[0] && pm[1] == pe[1]) ||
                          (ps[0] == pe[0] && ps[1] == pe[1]);
        if (!same) {
            // An arc whose radius is one pixel or less draws nothing, yet start still moves to its
            // end below.
            if (screen_drawing() && r * ppu > 1.0) {
                drarc(pc, ps, pm, pe, &pen);
                for (int k = 1; k <= copies; ++k) {
                    // The spacing is divided by the pixel scale because rk is in window units
                    // here, unlike the circle copies above, which count in pixels. The centre
                    // pixel stays the same for each copy.
                    const double step = (k + 1) / 2 * grid / ppu, rk = k % 2 ? r + step : r - step;
                    pixel_at(centre, rk, ux, uy, ps);
                    pixel_at(centre, rk, mx, my, pm);
                    pixel_at(centre, rk, ex, ey, pe);
                    drarc(pc, ps, pm, pe, &pen);
                }
            }
            start[0] = end[0];
            start[1] = end[1];
            return;
        }
    }
    polyline(centre, start, a, pen_word);
}

void draw_window_cross(double x, double y, int kind, double half_size,
                       int pen_word) {
    const double h = half_size;
    if (display_state().plot_active) {
        if (kind != 1 && kind != 2) return;
        // The flag is saved and put back, so a caller that is already drawing a frame keeps its
        // setting.
        const int frame = g_projected.frame_drawing;
        g_projected.frame_drawing = 1;
        plot_put_vector(0, x - h, y);
        plot_put_vector(pen_word, x + h, y);
        plot_put_vector(0, x, y - h);
        plot_put_vector(pen_word, x, y + h);
        g_projected.frame_drawing = frame;
        return;
    }
    const ViewParameters &v = view_parameters();
    // Only the centre is tested, and a point exactly on a limit still counts as inside;
    // draw_plus_marker shortens arms that pass the extent.
    if (x < v.xmin || x > v.xmax || y < v.ymin || y > v.ymax) return;
    int px, py, pen, dash, thickness;
    window_to_pixel(x, y, &px, &py);
    unpack_pen_word(pen_word, &pen, &dash, &thickness);
    const int half = window_length_to_pixels(h);
    draw_plus_marker(px, py, half, pen);
}

void pixel_to_window_in_box(const int *px, const int *py, double *x, double *y, const int pixel_box[4],
                            const double window_box[4], int *status) {
    // The box edges count as inside. On status 1, x and y are left untouched.
    if (*px < pixel_box[0] || *px > pixel_box[1] || *py < pixel_box[2] || *py > pixel_box[3]) {
        *status = 1;
        return;
    }
    // A pixel box from 100 to 300 over a window box from 0 to 10 gives 0.05 per pixel, so pixel
    // 200 maps to x 5.
    const double scale = (window_box[1] - window_box[0]) / double(pixel_box[1] - pixel_box[0]);
    *x = window_box[0] + (*px - pixel_box[0]) * scale;
    *y = window_box[2] + (*py - pixel_box[2]) * scale;
    *status = 0;
}

void set_native_arcs(int flag) { g_projected.native_arcs = flag < 0 ? -1 : (flag ? 1 : 0); }

}  // extern "C"
