// Distance routines of the modeller: point to segment and box, a line
// piece to a segment and a box, and the range in which a line meets a box.
#include <cfloat>
#include <cmath>
#include <initializer_list>

#include "modeller/modeller_geometry.h"

namespace {
// v within [lo, hi] by the tolerance forms (scale 1 or 10).
bool within(double v, double lo, double hi, double scale = 1.0) {
    // Both bounds are inclusive with slack. With the tolerance at 1e-4, scale 10 still accepts a v
    // about 0.001 past hi.
    return !tol_below(v, lo, scale) && !tol_beyond(v, hi, scale);
}
// An unbounded piece is a ray from tau = 0, so length is ignored. A bounded one must also end by
// length.
bool tau_in_range(double tau, double length, int unbounded) {
    return unbounded ? !tol_below(tau, 0.0) : within(tau, 0.0, length);
}
}  // namespace

// Starts from the distance to the nearer end and replaces it with the perpendicular distance only
// when the foot of p falls on the segment. dend keeps the end distance either way, and on a tie
// nearer_first is 0.
void dist_point_segment(const double p[3], const double a[3], const double b[3], double *d, double *dend,
                        int *nearer_first) {
    double pa[3], pb[3], ab[3], u[3];
    vec_sub3(p, a, pa);
    vec_sub3(p, b, pb);
    const double da = vec_len3(pa), db = vec_len3(pb);
    *dend = std::fmin(da, db);
    *nearer_first = da < db ? 1 : 0;
    *d = *dend;
    vec_sub3(b, a, ab);
    const double len = vec_len3(ab);
    // Coincident ends give no direction to project on, so the end distance already stored stands.
    if (!vec_unit3(ab, u)) return;
    const double s = vec_dot3(pa, u);
    if (!within(s, 0.0, len)) return;
    double foot[3];
    for (int i = 0; i < 3; ++i) foot[i] = pa[i] - s * u[i];
    *d = vec_len3(foot);
}

// Classes p on each axis as below, within or above the box. The number of axes outside then picks
// the nearest feature: none is distance 0, one a face, two an edge, three a corner. For the box
// 0..1 and p = (2, 3, 0.5), x and y are outside, so the edge from (1, 1, 0) to (1, 1, 1) is
// measured and d = sqrt(5).
void dist_point_box(const double p[3], const double min[3], const double max[3], double *d) {
    int cls[3], out = 0;
    for (int i = 0; i < 3; ++i) {
        cls[i] = tol_below(p[i], min[i]) ? -1 : tol_beyond(p[i], max[i]) ? 1 : 0;
        if (cls[i]) ++out;
    }
    if (out == 0) {
        *d = 0.0;
    } else if (out == 1) {
        for (int i = 0; i < 3; ++i)
            if (cls[i]) *d = cls[i] < 0 ? min[i] - p[i] : p[i] - max[i];
    } else if (out == 2) {
        double a[3], b[3], dend;
        int nearer;
        for (int i = 0; i < 3; ++i) {
            if (cls[i]) {
                // The two outside axes are fixed at the side p lies on. The remaining axis runs
                // the full box, which makes a to b the nearest edge.
                a[i] = b[i] = cls[i] < 0 ? min[i] : max[i];
            } else {
                a[i] = min[i];
                b[i] = max[i];
            }
        }
        dist_point_segment(p, a, b, d, &dend, &nearer);
    } else {
        double corner[3], gap[3];
        for (int i = 0; i < 3; ++i) corner[i] = cls[i] < 0 ? min[i] : max[i];
        vec_sub3(p, corner, gap);
        *d = vec_len3(gap);
    }
}

// Tries the two ends of ab first, then the closest approach between the lines. dir must be of unit
// length, because the end projections do not divide by its square. When found stays 0, t is not
// written and d and dend remain DBL_MAX.
void dist_line_segment(const double p[3], const double dir[3], double length, int unbounded, const double a[3],
                       const double b[3], double *d, double *t, double *dend, int *found, int *end) {
    *d = *dend = DBL_MAX;
    *found = 0;
    *end = 0;
    const double *ends[2] = {a, b};
    for (int k = 0; k < 2; ++k) {
        double rel[3], gap[3];
        vec_sub3(ends[k], p, rel);
        const double tau = vec_dot3(dir, rel);
        for (int i = 0; i < 3; ++i) gap[i] = rel[i] - tau * dir[i];
        const double dist = vec_len3(gap);
        // An end whose foot lies outside the piece is skipped, not clamped to the piece's own end.
        if (!tau_in_range(tau, length, unbounded)) continue;
        if (!*found || dist < *d) {
            *d = *dend = dist;
            *t = tau;
            *found = 1;
            *end = k + 1;
        }
    }
    double ab[3], u[3];
    vec_sub3(b, a, ab);
    const double len = vec_len3(ab);
    // For parallel lines the denominator below vanishes, so the result from the ends stands.
    if (!vec_unit3(ab, u) || vec_parallel(u, dir)) return;
    double w0[3];
    vec_sub3(p, a, w0);
    const double bb = vec_dot3(dir, u), dd = vec_dot3(dir, w0), e = vec_dot3(u, w0);
    const double denom = vec_dot3(dir, dir) - bb * bb;
    if (denom == 0.0) return;
    // Parameters of the common perpendicular, tau along dir and sigma along ab. With p at the
    // origin, dir = x, a = (2, -1, 3) and b = (2, 1, 3), tau = 2, sigma = 1 and d = 3. dend and
    // end still describe the nearer end, here sqrt(10) and 1.
    const double tau = (bb * e - dd) / denom, sigma = (vec_dot3(dir, dir) * e - bb * dd) / denom;
    if (!tau_in_range(tau, length, unbounded) || !within(sigma, 0.0, len)) return;
    double gap[3];
    for (int i = 0; i < 3; ++i) gap[i] = p[i] + tau * dir[i] - (a[i] + sigma * u[i]);
    *d = vec_len3(gap);
    *t = tau;
    *found = 1;
}

// Looks for a face the piece passes through, which gives d = 0 and the smallest such tau.
// Otherwise it takes the least distance to the twelve edges. dir must be of unit length, as
// dist_line_segment requires.
void dist_segment_box(const double p[3], const double dir[3], double length, int unbounded, const double min[3],
                      const double max[3], double *d, double *t) {
    *d = *t = DBL_MAX;
    for (int ax = 0; ax < 3; ++ax) {
        if (tol_zero(dir[ax])) continue;
        for (const double plane : {min[ax], max[ax]}) {
            const double tau = (plane - p[ax]) / dir[ax];
            if (!tau_in_range(tau, length, unbounded)) continue;
            bool inside = true;
            for (int o = 0; o < 3; ++o)
                if (o != ax && !within(p[o] + tau * dir[o], min[o], max[o])) inside = false;
            if (inside && (*d != 0.0 || tau < *t)) {
                *d = 0.0;
                *t = tau;
            }
        }
    }
    // The exact comparison is sound because 0.0 was assigned above, not computed.
    if (*d == 0.0) return;
    for (int ax = 0; ax < 3; ++ax)
        for (int corner = 0; corner < 4; ++corner) {
            // The edge runs along ax, and the two bits of corner choose the low or high side on
            // the other axes. For ax = 0, corner = 2 is the edge at y = min, z = max.
            const int o1 = (ax + 1) % 3, o2 = (ax + 2) % 3;
            double a[3], b[3];
            a[ax] = min[ax];
            b[ax] = max[ax];
            a[o1] = b[o1] = (corner & 1) ? max[o1] : min[o1];
            a[o2] = b[o2] = (corner & 2) ? max[o2] : min[o2];
            double dist, tau, dend;
            int found, end;
            dist_line_segment(p, dir, length, unbounded, a, b, &dist, &tau, &dend, &found, &end);
            if (found && dist < *d) {
                *d = dist;
                *t = tau;
            }
        }
}

// Collects the parameters where the line meets the box faces, in units of dir's length. For the
// box 0..1, p = (-1, 0.5, 0.5) and dir = x, the range is 1 to 2. A return of 0 leaves the outputs
// unwritten.
int line_box_range(const double p[3], const double dir[3], const double min[3], const double max[3], int ray,
                   double *tmin, double *tmax) {
    bool hit = false;
    for (int ax = 0; ax < 3; ++ax)
        for (const double plane : {min[ax], max[ax]}) {
            double tau;
            if (tol_zero(dir[ax])) {
                if (!tol_zero(p[ax] - plane, 10.0)) continue;
                // A line running within the face's plane has no single crossing, so p itself
                // stands for it.
                tau = 0.0;
            } else {
                tau = (plane - p[ax]) / dir[ax];
            }
            bool inside = true;
            for (int o = 0; o < 3; ++o)
                if (o != ax && !within(p[o] + tau * dir[o], min[o], max[o], 10.0)) inside = false;
            if (!inside) continue;
            if (ray) {
                // A ray counts only hits strictly ahead of p and leaves tmax unwritten. From
                // inside the box tmin is therefore the exit.
                if (!(tau > 0.0)) continue;
                if (!hit || tau < *tmin) *tmin = tau;
            } else {
                if (!hit || tau < *tmin) *tmin = tau;
                if (!hit || tau > *tmax) *tmax = tau;
            }
            hit = true;
        }
    return hit ? 1 : 0;
}
