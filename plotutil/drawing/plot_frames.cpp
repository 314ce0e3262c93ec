// The MARK frames (plotutil/drawing/plot_frames.h).
#include "plotutil/drawing/plot_frames.h"

#include "plotutil/device/device_model.h"
#include "plotutil/drawing/line_render.h"
#include "plotutil/plot_settings.h"
#include "plotutil/plotfile/plot_transform.h"

namespace {

// Draws one of four frames as plain pen strokes. plot_draw_frame copies the shared plot transform,
// puts an identity in its place, works out the rectangle from paper size, margins and origin mode,
// and puts the copy back last. The helpers go through plot_move_draw, where 0 moves and 1 draws,
// so they depend on that identity being in force.
void move(double x, double y) {
    const double p[2] = {x, y};
    plot_move_draw(p, 0);
}

void draw(double x, double y) {
    const double p[2] = {x, y};
    plot_move_draw(p, 1);
}

void rectangle(double x, double y, double w, double h) {
    move(x, y);
    draw(x + w, y);
    draw(x + w, y + h);
    draw(x, y + h);
    draw(x, y);
}

// Two strokes of 1 cm at each corner, along its two edges; the rest of
// each edge is passed over with a move.
void corners(double x, double y, double w, double h) {
    const double mark = 1.0;
    move(x, y + mark);
    draw(x, y);
    draw(x + mark, y);
    move(x + w - mark, y);
    draw(x + w, y);
    draw(x + w, y + mark);
    move(x + w, y + h - mark);
    draw(x + w, y + h);
    draw(x + w - mark, y + h);
    move(x + mark, y + h);
    draw(x, y + h);
    draw(x, y + h - mark);
}

}  // namespace

void plot_draw_frame(int kind) {
    PlotTransform &t = plot_transform();
    const PlotTransform kept = t;
    t = PlotTransform();
    t.units_factor = t.scale = t.rotation_cos = 1;
    t.pivot[0] = t.pivot[1] = t.origin[0] = t.origin[1] = 0;
    t.rotation = t.rotation_sin = 0;

    const PlotSettings &ps = plot_settings();
    const float *p = ps.paper_size;
    const double L = ps.margins[0], B = ps.margins[1], R = ps.margins[2], T = ps.margins[3];
    const double X = p[0], Y = p[1];
    const bool inside = device_model().origin_mode == 2;
    const double x0 = inside ? L : 0, y0 = inside ? B : 0;
    switch (kind) {
    case kFrameCorners: corners(x0, y0, X - L - R, Y - B - T); break;
    case kFrameBorder: rectangle(x0, y0, X - L - R, Y - B - T); break;
    // In origin mode 2 the zero point is the paper corner; otherwise it is the margin corner, so
    // the paper edge starts at (-L, -B).
    case kFrameEdges: rectangle(inside ? 0 : -L, inside ? 0 : -B, X, Y); break;
    case kFrameViewport: {
        const float *v = ps.viewport;
        const double W = X - L - R - p[2] - p[4], H = Y - B - T - p[3] - p[5];
        // The viewport holds fractions of the area left after margins and insets: with W = 20,
        // v[0] = 0.25 and v[1] = 0.75 the frame starts 5 cm in and is 10 cm wide.
        rectangle(W * v[0] + p[2] + x0, H * v[2] + p[3] + y0, (v[1] - v[0]) * W, (v[3] - v[2]) * H);
        break;
    }
    default: break;
    }
    move(0, 0);
    t = kept;
}
