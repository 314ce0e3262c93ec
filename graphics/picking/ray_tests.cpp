// The hit tests of a pick ray: a segment, an unbounded line and a box
// against the pick point, and the keeping of the nearest and second hit.
// Distances are taken in window units in the view plane (after the
// perspective division in a 3D view, which measures the same as the ray
// through the eye), depths along the view's depth axis.
#include <algorithm>
#include <cmath>

#include "graphics/picking/pick_state.h"
#include "graphics/picking/pick_switches_internal.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/projection/view_projection.h"

namespace {

const double kSameEnds = 0.01;  // projected ends closer than this make one point
const double kTie = 1e-14;
const double kSamePoint = 1e-4;  // ends this close are one point
const double kParallel = 1e-6;   // sine of the angle below which lines are parallel

PickState g_state;
unsigned g_mask = kStartupSnapMask;
double g_aperture = kStartupAperture;

// A model point in view axes and its window position.
void project(const double p[3], double v[3], double w[2]) {
    world_to_view(p, v);
    view_xy(v, &w[0], &w[1]);
}

// The segment is wholly outside the depth range or beyond one side of the
// window widened by the tolerance.
bool outside_view(const double va[3], const double vb[3], const double wa[2], const double wb[2], double tol) {
    double near = 0, far = 0;
    if (view_depth_range(&near, &far) && ((va[1] < near && vb[1] < near) || (va[1] > far && vb[1] > far)))
        return true;
    const ViewParameters &v = view_parameters();
    if (v.xmax <= v.xmin || v.ymax <= v.ymin) return false;  // no window mapped yet
    return (wa[0] < v.xmin - tol && wb[0] < v.xmin - tol) || (wa[0] > v.xmax + tol && wb[0] > v.xmax + tol) ||
           (wa[1] < v.ymin - tol && wb[1] < v.ymin - tol) || (wa[1] > v.ymax + tol && wb[1] > v.ymax + tol);
}

double plane_distance(const double w[2]) {
    const PickState &s = g_state;
    return std::hypot(w[0] - s.plane[0], w[1] - s.plane[1]);
}

// The measure of one segment; where 1 or 2 an end, 3 the middle when snap
// rules apply.
bool measure(const double a[3], const double b[3], double tol, bool snap, double *distance, double *depth,
             int *where) {
    const PickState &s = g_state;
    double va[3], vb[3], wa[2], wb[2];
    project(a, va, wa);
    project(b, vb, wb);
    *where = 0;
    if (outside_view(va, vb, wa, wb, tol)) return false;
    if (std::fabs(wa[0] - wb[0]) < kSameEnds && std::fabs(wa[1] - wb[1]) < kSameEnds) {
        *distance = plane_distance(wa);
        *depth = va[1];
        return *distance <= tol;
    }
    const double dx = wb[0] - wa[0], dy = wb[1] - wa[1];
    const double length = std::hypot(dx, dy);
    const double ex = dx / length, ey = dy / length;
    const double px = s.plane[0] - wa[0], py = s.plane[1] - wa[1];
    const double t = px * ex + py * ey;
    if (snap) {
        const double da = plane_distance(wa), db = plane_distance(wb);
        if ((s.mask & kSnapEnd) && s.hits_wanted == 1 && std::min(da, db) <= tol) {
            *where = da <= db ? 1 : 2;
            *distance = std::min(da, db);
            *depth = da <= db ? va[1] : vb[1];
            return true;
        }
        const double wm[2] = {0.5 * (wa[0] + wb[0]), 0.5 * (wa[1] + wb[1])};
        if ((s.mask & kSnapMid) && plane_distance(wm) <= tol) {
            *where = 3;
            *distance = plane_distance(wm);
            *depth = 0.5 * (va[1] + vb[1]);
            return true;
        }
    }
    if (t < 0) {
        *distance = plane_distance(wa);
        *depth = va[1];
    } else if (t > length) {
        *distance = plane_distance(wb);
        *depth = vb[1];
    } else {
        *distance = std::fabs(px * ey - py * ex);
        *depth = va[1] + (vb[1] - va[1]) * t / length;
    }
    return *distance <= tol;
}

// Candidate c is nearer than hit h: smaller distance, or the same distance
// and nearer to the viewer.
bool nearer(const PickHit &c, const PickHit &h) {
    if (!h.found) return true;
    if (c.distance > h.distance + kTie) return false;
    if (std::fabs(c.distance - h.distance) <= kTie && c.depth >= h.depth) return false;
    return true;
}

// Two pieces can give an intersection unless both are straight and
// parallel in the view without a shared end: such lines never meet.
bool can_meet(const PickHit &c, const PickHit &h) {
    if (!c.has_b || !h.has_b || c.arc || h.arc) return true;
    double vc[2][3], wc[2][2], vh[2][3], wh[2][2];
    project(c.a, vc[0], wc[0]);
    project(c.b, vc[1], wc[1]);
    project(h.a, vh[0], wh[0]);
    project(h.b, vh[1], wh[1]);
    for (const auto &p : wc)
        for (const auto &q : wh)
            if (std::hypot(p[0] - q[0], p[1] - q[1]) <= kSamePoint) return true;
    const double cx = wc[1][0] - wc[0][0], cy = wc[1][1] - wc[0][1];
    const double hx = wh[1][0] - wh[0][0], hy = wh[1][1] - wh[0][1];
    const double lengths = std::hypot(cx, cy) * std::hypot(hx, hy);
    return lengths > 0 && std::fabs(cx * hy - cy * hx) > kParallel * lengths;
}

}  // namespace

PickState &pick_state() { return g_state; }

void pick_state_reset() {
    const unsigned mask = g_state.mask;
    g_state = PickState();
    g_state.mask = mask;
}

unsigned &snap_mask() { return g_mask; }
double &pick_aperture() { return g_aperture; }

int &multiple_selection_switch() {
    static int on = 0;
    return on;
}

void set_multiple_selection(int on) { multiple_selection_switch() = on ? 1 : 0; }

double pick_tolerance_window() {
    if (g_aperture >= 0) return g_aperture;
    const ViewParameters &v = view_parameters();
    return -g_aperture * std::fabs(v.xmax - v.xmin);
}

bool ray_hit_item(const double a[3], const double b[3], double tolerance, double *distance, double *depth) {
    int where = 0;
    return measure(a, b, tolerance, false, distance, depth, &where);
}

bool ray_hit_item_snap(const double a[3], const double b[3], double tolerance, double *distance, double *depth,
                       int *where) {
    return measure(a, b, tolerance, true, distance, depth, where);
}

int ray_hit_segment(const PickHit &candidate) {
    PickState &s = g_state;
    PickHit c = candidate;
    c.found = 1;
    if (nearer(c, s.nearest)) {
        if (s.hits_wanted == 2 && s.nearest.found && s.nearest.item_id != c.item_id && can_meet(c, s.nearest))
            s.second = s.nearest;
        else if (s.second.found && (s.second.item_id == c.item_id || !can_meet(c, s.second)))
            s.second = PickHit();
        s.nearest = c;
        return 1;
    }
    if (s.hits_wanted == 2 && c.item_id != s.nearest.item_id && can_meet(c, s.nearest) && nearer(c, s.second)) {
        s.second = c;
        return 2;
    }
    return 0;
}

bool ray_hit_line(const double point[3], const double direction[3], double tolerance, double *distance,
                  double *depth) {
    // Far enough in both directions to cross any window.
    const ViewParameters &v = view_parameters();
    const double reach = 1e3 * (std::fabs(v.xmax - v.xmin) + std::fabs(v.ymax - v.ymin) + 1.0);
    double a[3], b[3];
    for (int k = 0; k < 3; ++k) a[k] = point[k] - reach * direction[k], b[k] = point[k] + reach * direction[k];
    int where = 0;
    return measure(a, b, tolerance, false, distance, depth, &where);
}

bool ray_box_test(const double low[3], const double high[3], double tolerance) {
    const PickState &s = g_state;
    double near = 0, far = 0;
    if (view_depth_range(&near, &far) && (high[1] < near || low[1] > far)) return false;
    if (s.plane_pick)
        return s.plane[0] >= low[0] - tolerance && s.plane[0] <= high[0] + tolerance &&
               s.plane[1] >= low[2] - tolerance && s.plane[1] <= high[2] + tolerance;
    for (int k = 0; k < 3; ++k)
        if (s.view_point[k] < low[k] - tolerance || s.view_point[k] > high[k] + tolerance) return false;
    return true;
}
