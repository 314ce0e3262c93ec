// Arcs of the model drawn in projection (drarc_projected): face-on arcs cut
// to the window edges and drawn as circles and arcs of the view plane,
// edge-on arcs as one segment, all others as polylines. A rubber band's arc
// is a polyline even face-on: only line segments are XOR-drawn in the
// window layer's rubber-band mode, so only they erase on a second drawing.
#include <algorithm>
#include <cmath>
#include <vector>

#include "graphics/display_state.h"
#include "graphics/plot/plot_writer.h"
#include "graphics/projection/projected_drawing.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/projection/view_projection.h"
#include "graphics/viewports/viewport_view_block.h"
#include "graphics/window_layer.h"
#include "graphics/projection/window_mapping.h"
#include "kernel/geometry/constants.h"
#include "kernel/geometry/rounding.h"

namespace {

struct Interval {
    double lo, hi;  // angles, lo < hi
};

// Removes the arc (c - h, c + h), repeated every full turn, from each
// interval: an interval inside it disappears, one that straddles an end is
// shortened, one that holds it is split in two.
std::vector<Interval> cut_intervals(const std::vector<Interval> &in, double c, double h) {
    std::vector<Interval> out = in;
    for (;;) {
        bool changed = false;
        std::vector<Interval> next;
        for (const Interval &iv : out) {
            // The nearest repetition of the removed arc that meets iv.
            const double k = std::floor((iv.lo - (c - h)) / kTwoPi);
            bool cut = false;
            for (int j = 0; j <= 2 && !cut; ++j) {
                const double lo = c - h + (k + j) * kTwoPi, hi = c + h + (k + j) * kTwoPi;
                if (hi <= iv.lo || lo >= iv.hi) continue;
                if (lo > iv.lo) next.push_back({iv.lo, lo});
                if (hi < iv.hi) next.push_back({hi, iv.hi});
                cut = changed = true;
            }
            if (!cut) next.push_back(iv);
        }
        out = next;
        if (!changed) return out;
    }
}

void cross3(const double a[3], const double b[3], double out[3]) {
    out[0] = a[1] * b[2] - a[2] * b[1];
    out[1] = a[2] * b[0] - a[0] * b[2];
    out[2] = a[0] * b[1] - a[1] * b[0];
}

void view_draw(const double v[3], int pen_word, int mode, int *drawn) {
    if (mode == 2)
        view_move_draw_unclipped(v, pen_word, drawn);
    else
        view_move_draw(v, pen_word, drawn);
}

// The depth of a view point lies in the view's depth range (always true
// for a view without depth clipping).
bool depth_inside(double depth) {
    double near, far;
    if (!view_depth_range(&near, &far)) return true;
    return depth >= near && depth <= far;
}

// Face-on: the arc as circles and arcs of the view plane, cut to the window.
void draw_face_on(const double c[2], const double s[2], double r, double angle, double normal_depth,
                  int pen_word) {
    bool full = std::fabs(std::fabs(angle) - kTwoPi) < 1e-4;
    if (full)
        angle = kTwoPi;
    else if (normal_depth > 0.0)
        angle = -angle;  // seen from behind: the sense turns round
    const double a0 = std::atan2(s[1] - c[1], s[0] - c[0]);
    std::vector<Interval> intervals = {{std::min(a0, a0 + angle), std::max(a0, a0 + angle)}};
    const ViewParameters &v = view_parameters();
    // Distance of the centre inside each edge, and the edge's outward direction.
    const double edges[4][2] = {
        {v.xmax - c[0], 0.0}, {v.ymax - c[1], kPi / 2}, {c[0] - v.xmin, kPi}, {c[1] - v.ymin, -kPi / 2}};
    for (const auto &e : edges) {
        const double d = e[0];
        if (d <= -r) return;
        if (d >= r) continue;
        const double w = std::acos(std::fabs(d) / r);
        intervals = cut_intervals(intervals, e[1], d >= 0.0 ? w : kPi - w);
        full = false;
    }
    const DisplayState &ds = display_state();
    for (const Interval &iv : intervals) {
        const double sweep = iv.hi - iv.lo;
        double start[2] = {c[0] + r * std::cos(iv.lo), c[1] + r * std::sin(iv.lo)};
        if (ds.plot_active) {
            if (full)
                plot_put_circle(c[0], c[1], r, pen_word);
            else
                plot_put_arc(c[0], c[1], start[0], start[1], r, sweep, pen_word);
        }
        const double a = full ? kTwoPi : sweep;
        const int arc = full ? 0 : 1;
        draw_projected_curve(c, start, r, a, pen_word, arc);
    }
}

// Edge-on: the segment between the arc's two extreme points in the view plane.
void draw_edge_on(const double vc[3], const double vu[3], const double vw[3], double r, double angle,
                  int pen_word, int mode) {
    // The direction of the projected line: the longer projection of the axes.
    const double lu = std::hypot(vu[0], vu[2]), lw = std::hypot(vw[0], vw[2]);
    const double dx = lu >= lw ? vu[0] / lu : vw[0] / lw, dz = lu >= lw ? vu[2] / lu : vw[2] / lw;
    const double pu = vu[0] * dx + vu[2] * dz, pw = vw[0] * dx + vw[2] * dz;
    const double t_lo = std::min(0.0, angle), t_hi = std::max(0.0, angle);
    std::vector<double> ts = {t_lo, t_hi};
    const double t0 = std::atan2(pw, pu);  // extreme of pu cos t + pw sin t
    for (int k = -4; k <= 4; ++k) {
        const double t = t0 + k * kPi;
        if (t > t_lo && t < t_hi) ts.push_back(t);
    }
    double best_lo = 0.0, best_hi = 0.0, s_lo = 1e300, s_hi = -1e300;
    for (double t : ts) {
        const double sv = pu * std::cos(t) + pw * std::sin(t);
        if (sv < s_lo) s_lo = sv, best_lo = t;
        if (sv > s_hi) s_hi = sv, best_hi = t;
    }
    double a[3], b[3];
    for (int i = 0; i < 3; ++i) {
        a[i] = vc[i] + r * (std::cos(best_lo) * vu[i] + std::sin(best_lo) * vw[i]);
        b[i] = vc[i] + r * (std::cos(best_hi) * vu[i] + std::sin(best_hi) * vw[i]);
    }
    int drawn = 0;
    view_draw(a, 0, mode, &drawn);
    view_draw(b, pen_word, mode, &drawn);
}

// Any other view: n segments, the radius vector rotated by the step.
void draw_polyline(const double vc[3], const double vu[3], const double vw[3], double r, double angle,
                   int pen_word, int mode) {
    const int full = view_block().segment_count;
    double cs, sn;
    int n;
    arc_step_count(angle, full, &cs, &sn, &n);
    double u[3] = {r * vu[0], r * vu[1], r * vu[2]}, w[3] = {r * vw[0], r * vw[1], r * vw[2]};
    int drawn = 0;
    for (int k = 0; k <= n; ++k) {
        const double p[3] = {vc[0] + u[0], vc[1] + u[1], vc[2] + u[2]};
        view_draw(p, k == 0 ? 0 : pen_word, mode, &drawn);
        for (int i = 0; i < 3; ++i) {
            const double nu = u[i] * cs + w[i] * sn, nw = w[i] * cs - u[i] * sn;
            u[i] = nu;
            w[i] = nw;
        }
    }
}

}  // namespace

extern "C" {

void drarc_projected(const double centre[3], const double start_direction[3], const double normal[3],
                     double radius, double angle, int pen_word, int mode, int *status) {
    *status = 0;
    const double r = radius;
    double vc[3], vu[3], vn[3], vw[3], nu[3];
    world_to_view(centre, vc);
    rotate_to_view(start_direction, vu);
    rotate_to_view(normal, vn);
    cross3(normal, start_direction, nu);
    rotate_to_view(nu, vw);
    const double vs[3] = {vc[0] + r * vu[0], vc[1] + r * vu[1], vc[2] + r * vu[2]};
    double c[2], s[2];
    view_xy(vc, &c[0], &c[1]);
    view_xy(vs, &s[0], &s[1]);
    int pcx, pcy, psx, psy;
    window_to_pixel(c[0], c[1], &pcx, &pcy);
    window_to_pixel(s[0], s[1], &psx, &psy);
    if (mapping_switches().drawn_box_on) {
        const int d = int(std::hypot(double(psx - pcx), double(psy - pcy)));
        const int x0 = pcx - d, y0 = pcy - d, x1 = pcx + d, y1 = pcy + d;
        add_drawn_point(x0, y0);
        add_drawn_point(x1, y1);
    }
    const bool plane_view = !view_state().is_3d && view_block().drawing_mode != 17 && depth_inside(vc[1]);
    if (plane_view && std::fabs(vn[1]) >= 0.999 && mapping_switches().measuring) {
        // Measured along the arc as it would be drawn (seen from behind its
        // sense turns round).
        const double rr = std::hypot(s[0] - c[0], s[1] - c[1]), a0 = std::atan2(s[1] - c[1], s[0] - c[0]);
        const double sweep = vn[1] > 0.0 ? -angle : angle;
        for (int k = 0; k <= 64; ++k) {
            const double a = a0 + sweep * k / 64.0;
            add_measured_point(c[0] + rr * std::cos(a), c[1] + rr * std::sin(a));
        }
    } else if (plane_view && std::fabs(vn[1]) >= 0.999 && !window_layer_words().rubber_band_mode)
        draw_face_on(c, s, r, angle, vn[1], pen_word);
    else if (plane_view && std::fabs(vn[1]) <= 0.001)
        draw_edge_on(vc, vu, vw, r, angle, pen_word, mode);
    else
        draw_polyline(vc, vu, vw, r, angle, pen_word, mode);
}

}  // extern "C"
