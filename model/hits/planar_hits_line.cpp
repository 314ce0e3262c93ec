// The planar hit primitives of a straight path (model/hits/planar_hits.h):
// against a segment, a line and an arc, in the path's frame (S at the
// origin, the path along +x up to its current length L).
#include <algorithm>
#include <cmath>

#include "model/hits/planar_hits.h"
#include "model/hits/planar_hits_common.h"

using namespace planar;

namespace {

// The direction back along a straight path, in its frame.
const double kBack[2] = {-1.0, 0.0};

double turn_towards(double x_hit, const double c[2]) {
    const double onward[2] = {c[0] - x_hit, c[1]};
    return turning_angle(kBack, onward);
}

}  // namespace

extern "C" {

void plane_line_hits_segment(HitPath *path, const double p1[3], const double p2[3], const double *tol, HitRecord *best,
                             int *continuation, int *status) {
    *status = 1;
    double a[2], b[2];
    to_frame(*path, p1, a);
    to_frame(*path, p2, b);
    if (a[0] == b[0] && a[1] == b[1]) return;  // degenerate
    const double L = path->length, e = *tol;
    if ((a[0] < e && b[0] < e) || (a[0] > L + e && b[0] > L + e) || (a[1] > e && b[1] > e) ||
        (a[1] < -e && b[1] < -e))
        return;
    if (std::fabs(a[1] - b[1]) < kCoincidence) {
        // Along the path: it counts when it runs on past the path's end.
        const bool a_near = a[0] <= b[0];
        const double *near_end = a_near ? a : b, *far_end = a_near ? b : a;
        if (!(far_end[0] > L + e) || near_end[0] > L + e) return;
        if (accept(path, best, L, e, kTablePi, 1e20, 0, false)) {
            *continuation = a_near ? 2 : 1;
            *status = 0;
        }
        return;
    }
    const double origin[2] = {0.0, 0.0}, end[2] = {L, 0.0};
    if (within(a, origin, e) || within(b, origin, e)) return;
    double x_hit = 0.0;
    int onward = 0;
    const double *c = nullptr;
    if (within(a, end, e)) {
        x_hit = L, onward = 2, c = b;
    } else if (within(b, end, e)) {
        x_hit = L, onward = 1, c = a;
    } else {
        // The continuation is the end with the larger y.
        const bool a_low = a[1] <= b[1];
        const double *low = a_low ? a : b;
        c = a_low ? b : a;
        onward = a_low ? 2 : 1;
        if (low[1] > -e) {
            x_hit = low[0];
        } else {
            if (c[1] < e) return;
            x_hit = c[0] - (c[0] - low[0]) * c[1] / (c[1] - low[1]);
        }
        if (x_hit <= e || x_hit > L + e) return;
        if (std::fabs(x_hit - L) <= e) x_hit = L;
    }
    if (accept(path, best, x_hit, e, turn_towards(x_hit, c), 1e20, 0, false)) {
        *continuation = onward;
        *status = 0;
    }
}

void plane_line_hits_line(HitPath *path, const double p[3], const double d[3], const double *tol, HitRecord *best,
                          int *continuation, int *status) {
    *status = 1;
    double q[2], u[2];
    to_frame(*path, p, q);
    direction_to_frame(*path, d, u);
    const double L = path->length, e = *tol;
    if (std::fabs(u[1]) < kCoincidence) {
        if (std::fabs(q[1]) > e) return;
        if (accept(path, best, L, e, kTablePi, 1e20, 0, false)) {
            *continuation = u[0] >= 0.0 ? 1 : 2;
            *status = 0;
        }
        return;
    }
    const double origin[2] = {0.0, 0.0}, end[2] = {L, 0.0};
    if (within(q, origin, e)) return;
    double x_hit = L;
    if (!within(q, end, e)) {
        x_hit = q[0] - u[0] * q[1] / u[1];
        if (x_hit <= e || x_hit > L + e) return;
        if (std::fabs(x_hit - L) <= e) x_hit = L;
    }
    // The line continues to the path's +y side.
    const bool against = u[1] < 0.0;
    const double onward[2] = {against ? -u[0] : u[0], against ? -u[1] : u[1]};
    if (accept(path, best, x_hit, e, turning_angle(kBack, onward), 1e20, 0, false)) {
        *continuation = against ? 2 : 1;
        *status = 0;
    }
}

void plane_line_hits_arc(HitPath *path, const double centre[3], double radius, const double start[3],
                         const double end[3], int sense, HitRecord *best, int *continuation, int *status,
                         double *used_tol) {
    *status = 1;
    const double A = tolerance_a(), T = tolerance_t(), r = radius, L = path->length;
    *used_tol = A;
    double o[2], s[2], f[2];
    to_frame(*path, centre, o);
    to_frame(*path, start, s);
    to_frame(*path, end, f);
    if (s[0] == f[0] && s[1] == f[1]) return;  // a full circle
    const double origin[2] = {0.0, 0.0}, path_end[2] = {L, 0.0};
    const bool end_at_start = within(s, origin, A) || within(f, origin, A);
    if (std::fabs(o[1]) - r > A) return;
    const double h = std::fabs(o[1]) - r <= -A ? std::sqrt(std::fabs(r * r - o[1] * o[1])) : -A;
    // Start and end angles about the centre, the arc taken counter-clockwise.
    const bool clockwise = sense < 0;
    double a_start = std::atan2(s[1] - o[1], s[0] - o[0]), a_end = std::atan2(f[1] - o[1], f[0] - o[0]);
    if (clockwise) std::swap(a_start, a_end);
    const double sweep = normalized(a_end - a_start);
    // The arc's item points: 1 its start, 2 its end (as given).
    const double *at_e = within(s, path_end, A) ? s : within(f, path_end, A) ? f : nullptr;
    const double candidates[2] = {o[0] - h, o[0] + h};
    bool replaced = false;
    for (int k = 0; k < 2; ++k) {
        const double x = candidates[k];
        if ((k == 0 && end_at_start) || !(x > A && x <= L + A)) continue;
        const double angle = std::atan2(-o[1], x - o[0]);
        const double from_start = normalized(angle - a_start);
        if (!(from_start <= sweep + T || from_start >= 2.0 * M_PI - T)) continue;
        double turn = normalized(k == 0 ? 1.5 * kTablePi - angle : kTableHalfPi - angle);
        int hit_sense = k == 0 ? -1 : 1;
        double position = std::fabs(x - L) <= A ? L : x;
        if (at_e && position == L) {
            // The arc ends at E: it continues from there along its tangent.
            const double a_at = std::atan2(at_e[1] - o[1], at_e[0] - o[0]);
            const bool is_ccw_start = std::fabs(normalized(a_at - a_start)) < T ||
                                      std::fabs(normalized(a_at - a_start) - 2.0 * M_PI) < T;
            turn = normalized(is_ccw_start ? kTableHalfPi - a_at : 1.5 * kTablePi - a_at);
            hit_sense = is_ccw_start ? 1 : -1;
        }
        if (accept(path, best, position, A, turn, r, hit_sense, true)) {
            // Counter-clockwise runs towards the counter-clockwise end.
            const bool towards_ccw_end = hit_sense > 0;
            *continuation = (towards_ccw_end != clockwise) ? 2 : 1;
            replaced = true;
        }
    }
    if (replaced) *status = 0;
}
}
