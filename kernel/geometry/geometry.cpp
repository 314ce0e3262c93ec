// Points, lines, planes and circles: normals, intersections, feet and the
// circle through three points.
#include "kernel/geometry/geometry.h"

#include <algorithm>
#include <cmath>

#include "kernel/geometry/constants.h"
#include "kernel/state/flags.h"
#include "kernel/geometry/curve_crossings.h"
#include "kernel/messages/messages.h"
#include "kernel/geometry/vectors.h"

namespace {

void sub(const double a[3], const double b[3], double out[3]) {
    for (int i = 0; i < 3; ++i) out[i] = a[i] - b[i];
}

double norm(const double v[3]) { return std::sqrt(vec_dot(v, v)); }

// Unit direction from a to b without touching the last length; false when
// the points are closer than 1e-6.
bool unit_dir(const double a[3], const double b[3], double out[3]) {
    double d[3];
    sub(b, a, d);
    double len = norm(d);
    if (len < kPointCoincidence) return false;
    for (int i = 0; i < 3; ++i) out[i] = d[i] / len;
    return true;
}

// Unit normal of the plane through three points (plain cross product);
// false when they are collinear.
bool plane_of(const double a[3], const double b[3], const double c[3], double n[3]) {
    double u[3], v[3], w[3];
    sub(b, a, u);
    sub(c, a, v);
    vecpro(u, v, w);
    double len = norm(w);
    // The cross product has length |u| |v| sin, so this limits the sine of the angle at a,
    // whatever the size of the triangle.
    if (len <= kernel_constants().rel_tol * norm(u) * norm(v) || len == 0.0) return false;
    for (int i = 0; i < 3; ++i) n[i] = w[i] / len;
    return true;
}

// Common failure exit of lines_common_perpendicular and lines_crux. It also serves their other
// failures, such as coincident points or circles that do not meet.
void report_parallel_lines(int *status) {
    print_message_by_value(1, 30);
    *status = 3;
}

}  // namespace

extern "C" {

// Takes the normal as (b - a) x (c - a), so a, b, c run counter-clockwise about it. The product is
// scaled by k before the test for collinear points, and a failure still leaves a usable unit
// vector, (0, 0, 1), with status 1.
void plane_normal3(const double a[3], const double b[3], const double c[3], double normal[3], int *status) {
    double u[3], v[3], n[3];
    sub(b, a, u);
    sub(c, a, v);
    double s = std::fabs(u[0] + u[1] + u[2] + v[0] + v[1] + v[2]);
    double k = s >= 1.0 ? 6.0 / s : 1.0;
    vecpro(u, v, n);
    for (double &x : n) x *= k;
    // An absolute limit on the scaled product. Legs of 10 along x and y give s = 20, k = 0.3 and
    // n[2] = 30; legs of 0.005 give k = 1 and n[2] = 0.000025, which counts as collinear.
    if (std::fabs(n[0]) <= 1e-4 && std::fabs(n[1]) <= 1e-4 && std::fabs(n[2]) <= 1e-4) {
        normal[0] = normal[1] = 0.0;
        normal[2] = 1.0;
        *status = 1;
        return;
    }
    double len = norm(n);
    for (int i = 0; i < 3; ++i) normal[i] = n[i] / len;
    *status = 0;
}

void plane_normal_dist(const double a[3], const double b[3], const double c[3], double values[4], int *status) {
    double n[3];
    plane_normal3(a, b, c, n, status);
    values[0] = n[0];
    values[1] = n[1];
    values[2] = n[2];
    // Status 1 of plane_normal3 becomes 3 here; the substitute normal stays in values with
    // distance 0.
    if (*status) {
        values[3] = 0.0;
        *status = 3;
        return;
    }
    // Signed distance of the plane from the origin along the normal: the plane z = 5 gives 5 or
    // -5, depending on the turn of a, b, c.
    values[3] = vec_dot(n, a);
}

void line_plane_intersection(const double p[3], const double d[3], const double q[3], const double n[3],
                             double out[3], int *status) {
    double dn = vec_dot(d, n);
    double scale = norm(d) * norm(n);
    // Relative to both lengths, so neither d nor n has to be a unit vector. On this exit out is
    // left as it was.
    if (scale == 0.0 || std::fabs(dn) <= kernel_constants().rel_tol * scale) {
        *status = 1;
        return;
    }
    double w[3];
    sub(q, p, w);
    // Solves (p + t d - q) . n = 0, with t in multiples of d: p = 0, d = (0, 0, 2) and the plane z
    // = 5 give t = 5 / 2 = 2.5.
    double t = vec_dot(w, n) / dn;
    movdc(p, out, d, t);
    *status = 0;
}

void lines_common_perpendicular(const double a[3], const double b[3], const double c[3], const double d[3],
                                double out1[3], double out2[3], int *status) {
    double u[3], v[3];
    if (unit_dir(a, b, u) && unit_dir(c, d, v) && line_feet(a, u, c, v, kParallelCosine, out1, out2))
        *status = 0;
    else
        report_parallel_lines(status);
    set_last_status(*status);
}

// Mode 1 meets line AB with line CD, mode 2 the circle about a (radius r1) with line CD, mode 3
// the circles about a and c. Status starts at 1, so each early return is a failure, and the outs
// are written only after the points are found.
void crux(const double a[3], const double b[3], double r1, const double c[3], const double d[3],
          double r2, double out1[3], double out2[3], int mode, int *status) {
    *status = 1;
    double u[3], v[3], p1[3], p2[3], n[3];
    switch (mode) {
        case 1:
            if (!unit_dir(a, b, u) || !unit_dir(c, d, v) || !line_feet(a, u, c, v, kParallelCosine, p1, p2)) return;
            // The lines may pass each other in space; the answer is the middle of their feet. The
            // x axis and a line along y at height 2 over the origin give (0, 0, 1).
            for (int i = 0; i < 3; ++i) p1[i] = 0.5 * (p1[i] + p2[i]);
            vec_copy(out1, p1);
            // Only mode 1 accepts a null out2.
            if (out2) vec_copy(out2, p1);
            break;
        case 2:
            if (!unit_dir(c, d, v)) return;
            if (!circle_line_points(a, std::fabs(r1), c, v, kernel_constants().rel_tol * std::max(1.0, std::fabs(r1)),
                                    p1, p2))
                return;
            vec_copy(out1, p1);
            vec_copy(out2, p2);
            break;
        case 3:
            // Here b and d serve only to fix the plane; d steps in when b lies on the line through
            // the two centres.
            if (!plane_of(a, b, c, n) && !plane_of(a, c, d, n)) return;
            // The slack is compared with a squared half chord, hence r1 * r1. Turning n round
            // swaps the two points.
            if (!circle_circle_points(a, std::fabs(r1), c, std::fabs(r2), n,
                                      kernel_constants().rel_tol * std::max(1.0, r1 * r1), p1, p2))
                return;
            vec_copy(out1, p1);
            vec_copy(out2, p2);
            break;
        default:
            return;
    }
    *status = 0;
}

// A non-zero mark turns a pair into a circle about its first point through its second, so the
// pair's length serves as the radius.
void lines_crux(const double a[3], const double b[3], const double c[3], const double d[3], const int *mark_first,
                const int *mark_third, double out1[3], double out2[3], int *status) {
    double ra = dist3d(a, b), rc = dist3d(c, d);
    int mode = 1;
    if (*mark_first && *mark_third)
        mode = 3;
    else if (*mark_first || *mark_third)
        mode = 2;
    int st;
    // Mode 2 of crux wants the circle first, so the pairs change places; the points then come in
    // the order from a to b.
    if (mode == 2 && !*mark_first)  // only C marked: its circle against line AB
        crux(c, d, rc, a, b, ra, out1, out2, mode, &st);
    else
        crux(a, b, ra, c, d, rc, out1, out2, mode, &st);
    if (st == 0)
        *status = 0;
    else
        report_parallel_lines(status);
    set_last_status(*status);
}

// Mark 0 gives the foot of the perpendicular from p on the line AB, which may lie beyond either
// end. Any other mark gives the point nearest p on the circle about a through b, in the plane with
// the given normal.
void perpx(const double p[3], const double a[3], const double b[3], const double normal[3], double out[3],
           int mark, int *status) {
    double d[3];
    if (!unit_dir(a, b, d)) {
        *status = 1;
        return;
    }
    if (mark == 0) {
        double w[3];
        sub(p, a, w);
        double t = vec_dot(w, d);
        movdc(a, out, d, t);
        *status = 0;
        return;
    }
    // Move p onto the plane through a, then go |ab| from a towards it.
    double moved[3], w[3], n[3], u[3];
    vec_copy(moved, p);
    double nlen = norm(normal);
    // A zero normal skips the projection, and p is used where it is.
    if (nlen > 0.0) {
        for (int i = 0; i < 3; ++i) n[i] = normal[i] / nlen;
        sub(p, a, w);
        double t = -vec_dot(w, n);
        movdc(p, moved, n, t);
    }
    // When p lies straight above the centre no direction can be chosen, and status stays non-zero
    // with out untouched.
    if (!unit_dir(a, moved, u)) {
        *status = 1;
        return;
    }
    // With a = 0, b = (5, 0, 0), the normal along z and p = (6, 8, 7), moved is (6, 8, 0), u is
    // (0.6, 0.8, 0) and out is (3, 4, 0).
    double len = dist3d(a, b);
    movdc(a, out, u, len);
    *status = 0;
}

// Finds the circle through the three points and the arc from a through b to c. The results are
// stored only after the last check, so a failure with status 1 leaves them untouched.
void frame_from_points(const double a[3], const double b[3], const double c[3], double centre[3], double *radius,
                       double start[3], double normal[3], double *sweep, int *status) {
    *status = 1;
    if (dist3d(a, b) < kPointCoincidence || dist3d(b, c) < kPointCoincidence || dist3d(a, c) < kPointCoincidence)
        return;
    double u[3], v[3], w[3], n[3];
    sub(b, a, u);
    sub(c, a, v);
    vecpro(u, v, w);
    if (!plane_of(a, b, c, n)) return;
    // centre = a + ((|u|^2 v - |v|^2 u) x w) / (2 |w|^2)
    double uu = vec_dot(u, u), vv = vec_dot(v, v), ww = vec_dot(w, w);
    double m[3], off[3];
    // For (1, 0, 0), (0, 1, 0), (-1, 0, 0): w = (0, 0, 2), m = (0, -4, 0), off = (-8, 0, 0), and
    // off / 8 moves a to the centre (0, 0, 0).
    for (int i = 0; i < 3; ++i) m[i] = uu * v[i] - vv * u[i];
    vecpro(m, w, off);
    double cen[3];
    for (int i = 0; i < 3; ++i) cen[i] = a[i] + off[i] / (2.0 * ww);
    double s[3], e[3], se[3];
    if (!unit_dir(cen, a, s) || !unit_dir(cen, c, e)) return;
    vecpro(s, e, se);
    double angle = std::atan2(vec_dot(se, n), vec_dot(s, e));
    // The normal follows the turn a, b, c, so the positive angle about it passes b. With c = (0,
    // -1, 0) in the example above, atan2 gives -90 degrees and the sweep becomes 270.
    if (angle <= 0.0) angle += kernel_constants().two_pi;
    vec_copy(centre, cen);
    *radius = dist3d(cen, a);
    vec_copy(start, s);
    vec_copy(normal, n);
    *sweep = angle;
    *status = 0;
}

// values[0] tells whether p lies on the line AB, values[1] where along it: 0 at a, 1 at b,
// negative before a and above 1 beyond b. The ends are settled first, and coinciding ends give 0,
// 0.
void point_on_segment(const double p[3], const double a[3], const double b[3], double values[2]) {
    if (vec_equal(p, a)) {
        values[0] = 1.0;
        values[1] = 0.0;
        return;
    }
    if (vec_equal(p, b)) {
        values[0] = 1.0;
        values[1] = 1.0;
        return;
    }
    double u[3], w[3];
    if (!unit_dir(a, b, u)) {
        values[0] = values[1] = 0.0;
        return;
    }
    if (!unit_dir(a, p, w)) {
        w[0] = 1.0;
        w[1] = w[2] = 0.0;
    }
    double len = dist3d(a, b), m = dist3d(a, p), cosine = vec_dot(u, w);
    // The test is an angle seen from a, about 0.26 degrees, so the offset allowed grows with the
    // distance: roughly 0.45 at 100.
    if (std::fabs(cosine) >= kParallelCosine) {
        values[0] = 1.0;
        values[1] = cosine < 0.0 ? -m / len : m / len;
    } else {
        values[0] = 0.0;
        // Off the line the projection counts: a = 0, b = (10, 0, 0) and p = (5, 5, 0) give 0.5.
        values[1] = m * cosine / len;
    }
}

}  // extern "C"
