// The crossing geometry of straight pieces and circles in space (see
// curve_crossings.h): feet of two lines, a line against a circle in its
// plane or through it, two circles in one plane or in crossing planes, and
// the curves' own bounds.
#include "kernel/geometry/curve_crossings.h"

#include <algorithm>
#include <cmath>

#include "kernel/geometry/constants.h"
#include "kernel/geometry/geometry.h"
#include "kernel/geometry/vectors.h"

namespace {

// Two lines are parallel for the crossings when the square of the sine of
// their angle is below 1e-12; the intersection intrinsic keeps its own,
// wider limit.
const double kStrictParallelCosine = 1.0 - 5e-13;
// A line or a plane normal at right angles within this (as a cosine or a
// sine) counts as parallel to a plane.
const double kRightAngle = 1e-12;

void sub(const double a[3], const double b[3], double out[3]) {
    for (int k = 0; k < 3; ++k) out[k] = a[k] - b[k];
}

double length(const double a[3]) { return std::sqrt(vec_dot(a, a)); }

bool normalize(double a[3]) {
    const double n = length(a);
    if (n == 0) return false;
    for (int k = 0; k < 3; ++k) a[k] /= n;
    return true;
}

void midpoint(const double a[3], const double b[3], double out[3]) {
    for (int k = 0; k < 3; ++k) out[k] = 0.5 * (a[k] + b[k]);
}

// A straight piece as its point and unit direction; false when its ends
// coincide.
bool straight_carrier(const MeetCurve &c, double u[3]) {
    sub(c.b, c.a, u);
    return normalize(u);
}

// Whether s (in units of the piece's length len) lies within its bounded ends.
bool within_ends(const MeetCurve &c, double s, double len, double tol) {
    const double eps = len > 0 ? tol / len : 0;
    return (!c.bounded_a || s >= -eps) && (!c.bounded_b || s <= 1 + eps);
}

// Whether a point of the carrier lies on the curve itself, and its
// parameter along it.
bool on_curve(const MeetCurve &c, const double p[3], double tol, double *along) {
    if (!c.circle) {
        double d[3], r[3];
        sub(c.b, c.a, d);
        sub(p, c.a, r);
        const double dd = vec_dot(d, d);
        const double s = dd > 0 ? vec_dot(r, d) / dd : 0;
        *along = s;
        return within_ends(c, s, std::sqrt(dd), tol);
    }
    double angle = 0;
    const double eps = c.radius > 0 ? tol / c.radius : 0;
    if (!angle_within_arc(p, c.centre, c.u, c.normal, c.sweep, eps, &angle)) return false;
    *along = std::max(0.0, angle);
    return true;
}

// The line through a with unit direction u against a circle: in its plane
// (within tol over the circle's span) both points, in the order of u;
// through its plane the piercing point when it lies on the circle.
int line_circle(const double a[3], const double u[3], const MeetCurve &circle, double tol, double out[2][3]) {
    double ac[3];
    sub(a, circle.centre, ac);
    const double nu = vec_dot(circle.normal, u), nac = vec_dot(circle.normal, ac);
    // The height over the circle's plane where the line comes nearest the
    // centre, and how much it changes across the circle.
    const double height = nac - nu * vec_dot(ac, u);
    if (std::fabs(nu) <= kRightAngle || std::fabs(nu) * circle.radius <= tol) {
        if (std::fabs(height) > tol) return 0;
        return circle_line_points(circle.centre, circle.radius, a, u, tol, out[0], out[1]) ? 2 : 0;
    }
    const double s = -nac / nu;
    double p[3];
    movdc(a, p, u, s);
    if (std::fabs(dist3d(p, circle.centre) - circle.radius) > tol) return 0;
    vec_copy(out[0], p);
    return 1;
}

int circle_circle(const MeetCurve &first, const MeetCurve &second, double tol, double out[2][3]) {
    double axis[3];
    vecpro(first.normal, second.normal, axis);
    const double r1 = first.radius, r2 = second.radius;
    // Planes that part by less than tol across both circles are one plane.
    const double span = r1 + r2 + dist3d(first.centre, second.centre);
    if (length(axis) <= kRightAngle || length(axis) * span <= tol) {
        double between[3];
        sub(second.centre, first.centre, between);
        if (std::fabs(vec_dot(first.normal, between)) > tol) return 0;
        // The squared half chord of circles that miss each other by tol.
        const double slack = r1 + r2 > 0 ? 2 * r1 * r2 * tol / (r1 + r2) : 0;
        return circle_circle_points(first.centre, r1, second.centre, r2, first.normal, slack, out[0], out[1]) ? 2
                                                                                                               : 0;
    }
    // The line where the two planes meet, against the first circle; the
    // points that lie on the second circle too.
    const double h1 = vec_dot(first.normal, first.centre), h2 = vec_dot(second.normal, second.centre);
    const double n12 = vec_dot(first.normal, second.normal), denom = vec_dot(axis, axis);
    double a[3];
    for (int k = 0; k < 3; ++k)
        a[k] = ((h1 - h2 * n12) * first.normal[k] + (h2 - h1 * n12) * second.normal[k]) / denom;
    normalize(axis);
    double on_first[2][3];
    const int n = line_circle(a, axis, first, tol, on_first);
    int kept = 0;
    for (int k = 0; k < n; ++k)
        if (std::fabs(dist3d(on_first[k], second.centre) - r2) <= tol) vec_copy(out[kept++], on_first[k]);
    return kept;
}

}  // namespace

MeetCurve meet_segment(const double a[3], const double b[3]) {
    MeetCurve c;
    vec_copy(c.a, a);
    vec_copy(c.b, b);
    return c;
}

MeetCurve meet_line(const double a[3], const double b[3]) {
    MeetCurve c = meet_segment(a, b);
    c.bounded_a = c.bounded_b = 0;
    return c;
}

bool meet_circle_through(const double p1[3], const double p2[3], const double p3[3], bool whole, MeetCurve *out) {
    MeetCurve c;
    int status = 1;
    frame_from_points(p1, p2, p3, c.centre, &c.radius, c.u, c.normal, &c.sweep, &status);
    if (status != 0) return false;
    c.circle = 1;
    if (whole) c.sweep = kTwoPi;
    *out = c;
    return true;
}

MeetCurve meet_arc(const double centre[3], const double start_dir[3], const double normal[3], double radius,
                   double sweep) {
    MeetCurve c;
    c.circle = 1;
    vec_copy(c.centre, centre);
    vec_copy(c.u, start_dir);
    normalize(c.u);
    vec_copy(c.normal, normal);
    normalize(c.normal);
    if (sweep < 0) {
        vec_negate(c.normal);
        sweep = -sweep;
    }
    c.radius = std::fabs(radius);
    c.sweep = std::min(sweep, kTwoPi);
    return c;
}

bool line_feet(const double a[3], const double u[3], const double c[3], const double v[3], double parallel_cos,
               double foot1[3], double foot2[3]) {
    const double cosine = vec_dot(u, v);
    if (std::fabs(cosine) > parallel_cos) return false;
    double w[3];
    sub(a, c, w);
    const double wu = vec_dot(w, u), wv = vec_dot(w, v), den = cosine * cosine - 1.0;
    const double s1 = (wu - wv * cosine) / den;
    const double s2 = (wu * cosine - wv) / den;
    movdc(a, foot1, u, s1);
    movdc(c, foot2, v, s2);
    return true;
}

bool circle_line_points(const double centre[3], double r, const double c[3], const double u[3], double slack,
                        double out1[3], double out2[3]) {
    double w[3];
    sub(c, centre, w);
    const double along = vec_dot(w, u);
    const double h2 = vec_dot(w, w) - along * along;  // squared distance of the centre from the line
    if (std::sqrt(std::max(0.0, h2)) > r + slack) return false;
    const double half = std::sqrt(std::max(0.0, r * r - h2));
    const double t1 = -along - half, t2 = -along + half;
    movdc(c, out1, u, t1);
    movdc(c, out2, u, t2);
    return true;
}

bool circle_circle_points(const double a[3], double r1, const double c[3], double r2, const double n[3],
                          double slack, double out1[3], double out2[3]) {
    const double d = dist3d(a, c);
    if (d < kPointCoincidence) return false;  // concentric circles
    double e[3];
    sub(c, a, e);
    for (double &x : e) x /= d;
    const double x = (d * d + r1 * r1 - r2 * r2) / (2.0 * d);
    const double h2 = r1 * r1 - x * x;
    if (h2 < -slack) return false;
    const double h = std::sqrt(std::max(0.0, h2)), minus_h = -h;
    double f[3], base[3];
    vecpro(n, e, f);  // in the plane, at right angles to a -> c
    movdc(a, base, e, x);
    movdc(base, out1, f, h);
    movdc(base, out2, f, minus_h);
    return true;
}

int carrier_crossings(const MeetCurve &first, const MeetCurve &second, double tol, double out[2][3]) {
    if (first.circle && second.circle) return circle_circle(first, second, tol, out);
    if (first.circle || second.circle) {
        const MeetCurve &line = first.circle ? second : first, &circle = first.circle ? first : second;
        double u[3];
        return straight_carrier(line, u) ? line_circle(line.a, u, circle, tol, out) : 0;
    }
    double u[3], v[3], f1[3], f2[3];
    if (!straight_carrier(first, u) || !straight_carrier(second, v)) return 0;
    if (!line_feet(first.a, u, second.a, v, kStrictParallelCosine, f1, f2) || dist3d(f1, f2) > tol) return 0;
    midpoint(f1, f2, out[0]);
    return 1;
}

std::vector<CurveCrossing> curve_crossings(const MeetCurve &first, const MeetCurve &second, double tol) {
    std::vector<CurveCrossing> found;
    double points[2][3];
    int n = carrier_crossings(first, second, tol, points);
    if (n == 2) {
        const double r = first.circle && second.circle ? std::min(first.radius, second.radius)
                                                       : (first.circle ? first.radius : second.radius);
        if (dist3d(points[0], points[1]) <= 2 * std::sqrt(2 * r * tol)) {
            midpoint(points[0], points[1], points[0]);
            n = 1;
        }
    }
    for (int k = 0; k < n; ++k) {
        CurveCrossing x;
        double other = 0;
        if (!on_curve(first, points[k], tol, &x.along) || !on_curve(second, points[k], tol, &other)) continue;
        vec_copy(x.point, points[k]);
        found.push_back(x);
    }
    return found;
}

bool curve_nearest(const MeetCurve &curve, const double p[3], double tol, double *along, double *dist) {
    double q[3];
    if (!curve.circle) {
        double d[3], r[3];
        sub(curve.b, curve.a, d);
        sub(p, curve.a, r);
        const double dd = vec_dot(d, d);
        const double s = dd > 0 ? vec_dot(r, d) / dd : 0;
        movdc(curve.a, q, d, s);
    } else {
        double r[3], inplane[3];
        sub(p, curve.centre, r);
        const double h = vec_dot(r, curve.normal);
        for (int k = 0; k < 3; ++k) inplane[k] = r[k] - h * curve.normal[k];
        if (!normalize(inplane)) return false;
        movdc(curve.centre, q, inplane, curve.radius);
    }
    if (!on_curve(curve, q, tol, along)) return false;
    *dist = dist3d(p, q);
    return true;
}

extern "C" int angle_within_arc(const double point[3], const double centre[3], const double start_dir[3],
                                const double normal[3], double sweep, double tol, double *angle) {
    double v[3], side[3];
    sub(point, centre, v);
    vecpro(normal, start_dir, side);
    double a = std::atan2(vec_dot(v, side), vec_dot(v, start_dir));
    int within = 0;
    if (std::fabs(a) <= tol) {
        within = 1;
    } else {
        if (a < 0.0) a += kTableTwoPi;
        if (sweep >= 0.0) {
            within = a <= sweep + tol;
        } else {
            a -= kTableTwoPi;
            within = a >= sweep - tol;
        }
    }
    if (std::fabs(std::fabs(a) - kTableTwoPi) <= tol) a = 0.0;
    *angle = a;
    return within;
}
