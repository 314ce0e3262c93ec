// Points between model space, view axes and window coordinates, and drawing
// through the view with the depth clip.
#include <cmath>
#include <cstring>

#include "graphics/projection/view_parameters.h"
#include "graphics/projection/view_projection.h"
#include "graphics/projection/window_mapping.h"

namespace {

// The last view point handed to view_move_draw: the start of the next
// segment that the depth clip cuts.
double g_last_view[3] = {0, 0, 0};

// The depth range that view_move_draw keeps: a perspective view keeps what
// lies beyond its near plane (never closer than the division allows) and
// before its far value; a standard view with depth planes keeps the slab
// between its origin and its depth extent. false: no depth clip.
bool depth_range(double *near, double *far) {
    const ViewParameters &v = view_parameters();
    const ViewState &s = view_state();
    if (s.is_3d) {
        *near = v.near_depth > 1e-5 ? v.near_depth : 1e-5;
        *far = v.far_value;
        return true;
    }
    if (s.view_kind >= 1 && s.view_kind <= 6 && (s.planes[0].mode != 0 || s.planes[1].mode != 0)) {
        *near = 0.0;
        *far = v.depth_extent;
        return true;
    }
    return false;
}

}  // namespace

extern "C" {

void world_to_view(const double p[3], double out[3]) {
    const ViewParameters &v = view_parameters();
    const double d[3] = {p[0] - v.origin[0], p[1] - v.origin[1], p[2] - v.origin[2]};
    double r[3];
    for (int i = 0; i < 3; ++i) r[i] = v.rotation[i] * d[0] + v.rotation[3 + i] * d[1] + v.rotation[6 + i] * d[2];
    std::memcpy(out, r, sizeof r);
}

void view_to_world(const double v[3], double out[3]) {
    const ViewParameters &vp = view_parameters();
    double r[3];
    for (int j = 0; j < 3; ++j)
        r[j] = vp.rotation[j * 3] * v[0] + vp.rotation[j * 3 + 1] * v[1] + vp.rotation[j * 3 + 2] * v[2] +
               vp.origin[j];
    std::memcpy(out, r, sizeof r);
}

void rotate_to_view(const double vector[3], double out[3]) {
    const ViewParameters &v = view_parameters();
    double r[3];
    for (int i = 0; i < 3; ++i)
        r[i] = v.rotation[i] * vector[0] + v.rotation[3 + i] * vector[1] + v.rotation[6 + i] * vector[2];
    std::memcpy(out, r, sizeof r);
}

void perspective_xy(double v[3]) {
    if (std::fabs(v[1]) <= 1e-5) {
        v[0] = 0.0;
        v[2] = 0.0;
        return;
    }
    const double f = std::fabs(view_parameters().projection_distance / v[1]);
    v[0] *= f;
    v[2] *= f;
}

void view_xy(const double v[3], double *x, double *vertical) {
    double p[3] = {v[0], v[1], v[2]};
    if (view_state().is_3d) perspective_xy(p);
    *x = p[0];
    *vertical = p[2];
}

void view_move_draw_unclipped(const double v[3], int pen_word, int *drawn) {
    double x, y;
    view_xy(v, &x, &y);
    move_draw_world(x, y, pen_word, drawn);
}

void view_move_draw(const double v[3], int pen_word, int *drawn) {
    double near, far;
    const double a[3] = {g_last_view[0], g_last_view[1], g_last_view[2]};
    std::memcpy(g_last_view, v, sizeof g_last_view);
    if (!depth_range(&near, &far)) {
        view_move_draw_unclipped(v, pen_word, drawn);
        return;
    }
    const int move = 0;
    if (pen_word <= 0) {
        if (v[1] >= near && v[1] <= far) view_move_draw_unclipped(v, move, drawn);
        return;
    }
    // Clip the segment a-v to near <= depth <= far.
    double t0 = 0.0, t1 = 1.0;
    const double dy = v[1] - a[1];
    const double p[2] = {-dy, dy}, q[2] = {a[1] - near, far - a[1]};
    for (int i = 0; i < 2; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0) {
            if (t > t1) return;
            if (t > t0) t0 = t;
        } else {
            if (t < t0) return;
            if (t < t1) t1 = t;
        }
    }
    double s[3], e[3];
    for (int i = 0; i < 3; ++i) {
        s[i] = a[i] + t0 * (v[i] - a[i]);
        e[i] = a[i] + t1 * (v[i] - a[i]);
    }
    if (t0 > 0.0) view_move_draw_unclipped(s, move, drawn);
    view_move_draw_unclipped(e, pen_word, drawn);
}

void world_move_draw(const double p[3], int pen_word, int *drawn) {
    double v[3];
    world_to_view(p, v);
    view_move_draw(v, pen_word, drawn);
}

int view_depth_range(double *near, double *far) { return depth_range(near, far) ? 1 : 0; }

int box_view_extent(const double corners[8][3], int *out) {
    *out = 0;
    double lo[3] = {HUGE_VAL, HUGE_VAL, HUGE_VAL}, hi[3] = {-HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    double v[8][3];
    for (int k = 0; k < 8; ++k) {
        world_to_view(corners[k], v[k]);
        for (int i = 0; i < 3; ++i) {
            lo[i] = std::fmin(lo[i], v[k][i]);
            hi[i] = std::fmax(hi[i], v[k][i]);
        }
    }
    double near = -HUGE_VAL, far = HUGE_VAL;
    const bool depth = depth_range(&near, &far);
    if (depth) {
        if (lo[1] < near) *out |= 1;
        if (hi[1] > far) *out |= 2;
        if (hi[1] < near || lo[1] > far) return 0;
    }
    // The window test: in perspective only corners beyond the near plane
    // divide safely; a box reaching in front of it is taken as seen.
    if (view_state().is_3d && (*out & 1)) return 1;
    double wlo[2] = {HUGE_VAL, HUGE_VAL}, whi[2] = {-HUGE_VAL, -HUGE_VAL};
    for (int k = 0; k < 8; ++k) {
        double x, y;
        view_xy(v[k], &x, &y);
        wlo[0] = std::fmin(wlo[0], x), whi[0] = std::fmax(whi[0], x);
        wlo[1] = std::fmin(wlo[1], y), whi[1] = std::fmax(whi[1], y);
    }
    const ViewParameters &w = view_parameters();
    const double x0 = std::fmin(w.xmin, w.xmax), x1 = std::fmax(w.xmin, w.xmax);
    const double y0 = std::fmin(w.ymin, w.ymax), y1 = std::fmax(w.ymin, w.ymax);
    return whi[0] >= x0 && wlo[0] <= x1 && whi[1] >= y0 && wlo[1] <= y1 ? 1 : 0;
}

void get_focus_point(double out[3]) { std::memcpy(out, view_parameters().focus, 3 * sizeof(double)); }
void view_box_corner_1(double out[3]) { std::memcpy(out, view_state().box_max, 3 * sizeof(double)); }
void view_box_corner_2(double out[3]) { std::memcpy(out, view_state().box_min, 3 * sizeof(double)); }

}  // extern "C"
