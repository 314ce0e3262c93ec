// Crossings of straight pieces and circular arcs in 3D: closest points of
// two lines, a line against a circle's plane and circle, and two circles
// through the line where their planes meet (or in their common plane).
#include "commands/model/meet_geometry.h"

#include "kernel/geometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Computes where straight pieces and arcs meet in space, working with a parameter along each
// curve: a fraction of the length for a straight piece, an angle from u for a circle.
// curve_crossings picks the routine for the pair of shapes; each finds candidate points on the
// unbounded shapes and then drops those outside the ends or the sweep with within_ends and on_arc.
// Two circles in different planes are reduced to the line and circle case. The angle tests need
// unit normal and u vectors and a sweep from 0 to 2 pi, which meet_arc sets up from raw item data.
const double kTwoPi = 2.0 * M_PI;

double dot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

void cross(const double a[3], const double b[3], double out[3]) {
    // The result is built in r first, so out may be the same array as a or b.
    const double r[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    std::copy(r, r + 3, out);
}

void sub(const double a[3], const double b[3], double out[3]) {
    for (int k = 0; k < 3; ++k) out[k] = a[k] - b[k];
}

void along_line(const double a[3], const double d[3], double s, double out[3]) {
    for (int k = 0; k < 3; ++k) out[k] = a[k] + s * d[k];
}

double length(const double a[3]) { return std::sqrt(dot(a, a)); }

bool normalize(double a[3]) {
    const double n = length(a);
    // A zero vector is left as it is and reported, which avoids dividing by zero.
    if (n == 0) return false;
    for (int k = 0; k < 3; ++k) a[k] /= n;
    return true;
}

double distance(const double a[3], const double b[3]) {
    double d[3];
    sub(a, b, d);
    return length(d);
}

// Whether s (in units of the piece's length len) lies within its bounded ends.
bool within_ends(const MeetCurve &c, double s, double len, double tol) {
    // s is a fraction of the length, so the tolerance has to be scaled: with len = 10 and tol =
    // 1e-6, s may run from -1e-7 to 1 + 1e-7.
    const double eps = len > 0 ? tol / len : 0;
    return (!c.bounded_a || s >= -eps) && (!c.bounded_b || s <= 1 + eps);
}

// The angle of a point of a circle's plane from the start direction, in
// [0, 2 pi), and whether it lies on the arc (within tol along the rim).
bool on_arc(const MeetCurve &c, const double p[3], double tol, double *angle) {
    double v[3], r[3];
    cross(c.normal, c.u, v);
    sub(p, c.centre, r);
    // Only the direction from the centre counts here; that the point lies on the rim is up to the
    // caller. atan2 gives -pi to pi, and the next line moves negative angles up by a full turn.
    double t = std::atan2(dot(r, v), dot(r, c.u));
    if (t < 0) t += kTwoPi;
    const double eps = c.radius > 0 ? tol / c.radius : 0;
    // With a sweep of pi/2, an angle of 3 pi/2 is rejected, but one within eps below 2 pi is kept:
    // it lies just before the start and is reported as 0.
    if (t > c.sweep + eps && t < kTwoPi - eps) return false;
    if (t >= kTwoPi - eps) t = 0;  // just before the start
    *angle = t;
    return true;
}

// A straight piece against a circle: the parameters s along the piece.
std::vector<double> line_circle_params(const MeetCurve &line, const MeetCurve &circle, double tol) {
    std::vector<double> out;
    double d[3], ac[3];
    sub(line.b, line.a, d);
    sub(line.a, circle.centre, ac);
    const double dd = dot(d, d);
    if (dd == 0) return out;
    const double nd = dot(circle.normal, d), nac = dot(circle.normal, ac);
    const double len = std::sqrt(dd);
    // Comparing with len makes this a test of the angle to the plane, independent of how long the
    // piece is. It also keeps nd away from zero in the division further down.
    if (std::fabs(nd) <= 1e-12 * len) {
        // In a plane parallel to the circle's: it meets the circle only in it.
        if (std::fabs(nac) > tol) return out;
        // These are the terms of |ac + s d|^2 = r^2, that is dd s^2 + 2 b s + c = 0. For radius 5
        // about the origin and a piece from (-10, 3, 0) to (0, 3, 0): dd = 100, b = -100, c = 84,
        // disc = 1600, so s = 0.6 and 1.4, the points x = -4 and x = 4.
        const double b = dot(d, ac), c = dot(ac, ac) - circle.radius * circle.radius;
        double disc = b * b - dd * c;
        // A tangent within the tolerance counts as one touching point.
        const double slack = 2 * circle.radius * tol * dd;
        // For a line at distance h from the centre, disc is dd * (r^2 - h^2). At h = r + tol that
        // is about -2 r tol dd, which is where the slack comes from.
        if (disc < -slack) return out;
        if (disc < 0) disc = 0;
        const double root = std::sqrt(disc);
        out.push_back((-b - root) / dd);
        // When the roots lie this close together they count as one touch, and the second is left
        // out.
        if (root * root > slack) out.push_back((-b + root) / dd);
        return out;
    }
    // The line pierces the plane at one point, which is a crossing only if its distance from the
    // centre matches the radius.
    const double s = -nac / nd;
    double p[3];
    along_line(line.a, d, s, p);
    if (std::fabs(distance(p, circle.centre) - circle.radius) <= tol) out.push_back(s);
    return out;
}

std::vector<CurveCrossing> line_line(const MeetCurve &first, const MeetCurve &second, double tol) {
    std::vector<CurveCrossing> out;
    double d1[3], d2[3], r[3];
    sub(first.b, first.a, d1);
    sub(second.b, second.a, d2);
    sub(first.a, second.a, r);
    const double a = dot(d1, d1), e = dot(d2, d2), b = dot(d1, d2), c = dot(d1, r), f = dot(d2, r);
    const double denom = a * e - b * b;
    // denom is a * e * sin^2 of the angle between the pieces, so directions closer than about 1e-6
    // radians count as parallel. Zero-length pieces are sorted out here as well, before the
    // division.
    if (a == 0 || e == 0 || denom <= 1e-12 * a * e) return out;
    // s and t mark the closest points of the two lines. For (0,0,0)-(10,0,0) and (4,-5,0)-(4,5,0):
    // a = e = 100, b = 0, c = -40, f = 50, giving s = 0.4, t = 0.5 and the point (4,0,0).
    const double s = (b * f - c * e) / denom, t = (a * f - b * c) / denom;
    if (!within_ends(first, s, std::sqrt(a), tol) || !within_ends(second, t, std::sqrt(e), tol)) return out;
    double p[3], q[3];
    along_line(first.a, d1, s, p);
    along_line(second.a, d2, t, q);
    // Lines in space may pass each other without meeting; they cross only if their closest points
    // agree within tol. The point reported is the one on the first piece.
    if (distance(p, q) > tol) return out;
    CurveCrossing x;
    std::copy(p, p + 3, x.point);
    x.along = s;
    out.push_back(x);
    return out;
}

std::vector<CurveCrossing> line_circle(const MeetCurve &line, const MeetCurve &circle, double tol, bool line_first) {
    std::vector<CurveCrossing> out;
    double d[3];
    sub(line.b, line.a, d);
    const double len = length(d);
    for (double s : line_circle_params(line, circle, tol)) {
        if (!within_ends(line, s, len, tol)) continue;
        CurveCrossing x;
        along_line(line.a, d, s, x.point);
        double angle = 0;
        if (!on_arc(circle, x.point, tol, &angle)) continue;
        // The position must belong to the curve the caller named first, which is the circle when
        // line_first is false.
        x.along = line_first ? s : angle;
        out.push_back(x);
    }
    return out;
}

std::vector<CurveCrossing> circle_circle(const MeetCurve &first, const MeetCurve &second, double tol) {
    std::vector<CurveCrossing> out;
    double axis[3];
    cross(first.normal, second.normal, axis);
    std::vector<std::array<double, 3>> candidates;
    // Both normals are unit vectors, so the length of their cross product is the sine of the angle
    // between the planes.
    if (length(axis) <= 1e-12) {
        double between[3];
        sub(second.centre, first.centre, between);
        if (std::fabs(dot(first.normal, between)) > tol) return out;
        const double d = length(between);
        const double r1 = first.radius, r2 = second.radius;
        // Concentric circles, circles too far apart and a circle wholly inside the other have no
        // common point. The first test also protects the division by d.
        if (d <= tol || d > r1 + r2 + tol || d < std::fabs(r1 - r2) - tol) return out;
        // a is the distance from the first centre to the common chord and h is half the chord. Two
        // circles of radius 5 with centres 6 apart give a = 3 and h = 4. The max below keeps the
        // root real when circles touch within tol and a slightly exceeds r1.
        const double a = (d * d + r1 * r1 - r2 * r2) / (2 * d);
        const double h = std::sqrt(std::max(0.0, r1 * r1 - a * a));
        double e[3] = {between[0] / d, between[1] / d, between[2] / d}, w[3];
        cross(first.normal, e, w);
        for (int sign : {-1, 1}) {
            std::array<double, 3> p;
            for (int k = 0; k < 3; ++k) p[k] = first.centre[k] + a * e[k] + sign * h * w[k];
            candidates.push_back(p);
            // At a touch both signs give the same point, so one is enough.
            if (h <= tol) break;
        }
    } else {
        // The line where the two planes meet, against the first circle.
        const double h1 = dot(first.normal, first.centre), h2 = dot(second.normal, second.centre);
        const double n12 = dot(first.normal, second.normal), denom = dot(axis, axis);
        MeetCurve line;
        for (int k = 0; k < 3; ++k) {
            // This combination of the normals satisfies both plane equations. With normals z and
            // x, h1 = 2 and h2 = 3, it gives (3, 0, 2), and the line runs from there along y.
            line.a[k] = ((h1 - h2 * n12) * first.normal[k] + (h2 - h1 * n12) * second.normal[k]) / denom;
            line.b[k] = line.a[k] + axis[k];
        }
        // Both ends are opened so that within_ends can't drop a crossing; the base point may lie
        // far from either circle.
        line.bounded_a = line.bounded_b = 0;
        for (const CurveCrossing &x : line_circle(line, first, tol, true)) {
            if (std::fabs(distance(x.point, second.centre) - second.radius) > tol) continue;
            candidates.push_back({x.point[0], x.point[1], x.point[2]});
        }
    }
    for (const auto &p : candidates) {
        double a1 = 0, a2 = 0;
        if (!on_arc(first, p.data(), tol, &a1) || !on_arc(second, p.data(), tol, &a2)) continue;
        CurveCrossing x;
        std::copy(p.begin(), p.end(), x.point);
        // The parameter on the helper line means nothing to the caller, so the angle on the first
        // circle is returned instead.
        x.along = a1;
        out.push_back(x);
    }
    return out;
}

}  // namespace

MeetCurve meet_segment(const double a[3], const double b[3]) {
    MeetCurve c;
    std::copy(a, a + 3, c.a);
    std::copy(b, b + 3, c.b);
    return c;
}

MeetCurve meet_line(const double a[3], const double b[3]) {
    MeetCurve c = meet_segment(a, b);
    c.bounded_a = c.bounded_b = 0;
    return c;
}

bool meet_circle_through(const double p1[3], const double p2[3], const double p3[3], bool whole, MeetCurve *out) {
    // The kernel's circle through three points is the one home of this
    // construction (the next-hit search builds its arc paths with it too).
    MeetCurve c;
    // Starting at 1 means the circle is accepted only if the call clears the status. On failure
    // *out stays untouched.
    int status = 1;
    frame_from_points(p1, p2, p3, c.centre, &c.radius, c.u, c.normal, &c.sweep, &status);
    if (status != 0) return false;
    c.circle = 1;
    // Only the sweep changes, so angles still count from the same start direction.
    if (whole) c.sweep = kTwoPi;
    *out = c;
    return true;
}

MeetCurve meet_arc(const double centre[3], const double start_dir[3], const double normal[3], double radius,
                   double sweep) {
    MeetCurve c;
    c.circle = 1;
    std::copy(centre, centre + 3, c.centre);
    std::copy(start_dir, start_dir + 3, c.u);
    normalize(c.u);
    std::copy(normal, normal + 3, c.normal);
    normalize(c.normal);
    // on_arc expects angles growing from 0 to the sweep, so a clockwise arc is described about the
    // opposite normal. From x about z, a sweep of -pi/2 becomes pi/2 about -z; both end at -y.
    if (sweep < 0) {
        for (double &v : c.normal) v = -v;
        sweep = -sweep;
    }
    c.radius = std::fabs(radius);
    c.sweep = std::min(sweep, kTwoPi);
    return c;
}

std::vector<CurveCrossing> curve_crossings(const MeetCurve &first, const MeetCurve &second, double tol) {
    if (!first.circle && !second.circle) return line_line(first, second, tol);
    if (!first.circle) return line_circle(first, second, tol, true);
    // The arguments are swapped to put the straight piece first, and false keeps the position on
    // the circle.
    if (!second.circle) return line_circle(second, first, tol, false);
    return circle_circle(first, second, tol);
}

bool curve_nearest(const MeetCurve &curve, const double p[3], double tol, double *along, double *dist) {
    if (!curve.circle) {
        double d[3], r[3];
        sub(curve.b, curve.a, d);
        sub(p, curve.a, r);
        const double dd = dot(d, d);
        // This is the foot of the perpendicular from p. A piece of zero length has no direction,
        // so its point a is used.
        const double s = dd > 0 ? dot(r, d) / dd : 0;
        if (!within_ends(curve, s, std::sqrt(dd), tol)) return false;
        double q[3];
        along_line(curve.a, d, s, q);
        *along = s;
        *dist = distance(p, q);
        return true;
    }
    double r[3], inplane[3];
    sub(p, curve.centre, r);
    const double h = dot(r, curve.normal);
    for (int k = 0; k < 3; ++k) inplane[k] = r[k] - h * curve.normal[k];
    // A point on the circle's axis is equally far from the whole rim, so no nearest point can be
    // named.
    if (!normalize(inplane)) return false;
    double q[3];
    // The in-plane direction is scaled to the radius: for radius 5 about the origin in the xy
    // plane, p = (6, 8, 12) gives q = (3, 4, 0) and a distance of 13.
    for (int k = 0; k < 3; ++k) q[k] = curve.centre[k] + curve.radius * inplane[k];
    double angle = 0;
    if (!on_arc(curve, q, tol, &angle)) return false;
    *along = angle;
    *dist = distance(p, q);
    return true;
}
