// Point, line and plane tests of the modeller: coincidence, points on
// segments, plane pairs and triples, face normals, circles through three
// points, edge and line against a plane, and 2D segment crossings, each
// with its position code.
#include <cmath>

#include "modeller/modeller_geometry.h"

int pt_coincident(const double p[3], const double q[3], int ten_times) {
    double d[3];
    vec_sub3(p, q, d);
    return tol_zero(vec_len3(d), ten_times ? 10.0 : 1.0) ? 1 : 0;
}

// Projects p on ab, classes the position, then tests how far p is from that position. Use code
// only after a return of 1: it is already set when the last test fails, and not written when p
// projects beyond an end.
int pt_on_segment(const double a[3], const double b[3], const double p[3], int *code, double scale) {
    double ab[3], ap[3], gap[3];
    vec_sub3(b, a, ab);
    vec_sub3(p, a, ap);
    const double len = vec_len3(ab);
    // A segment this short is treated as the point a, which also keeps len from dividing by zero
    // below.
    if (tol_zero(len, scale)) {
        *code = kPosFirstEnd;
        return pt_coincident(p, a, scale > 1.0 ? 1 : 0);
    }
    // s is a length along ab, not a fraction, so the tolerance means the same distance on long and
    // short segments.
    const double s = vec_dot3(ap, ab) / len;
    if (tol_below(s, 0.0, scale) || tol_beyond(s, len, scale)) return 0;
    if (tol_zero(s, scale)) {
        *code = kPosFirstEnd;
        // Close to an end the gap is taken to that end itself, not to the foot on the line.
        vec_copy3(ap, gap);
    } else if (tol_zero(s - len, scale)) {
        *code = kPosSecondEnd;
        vec_sub3(p, b, gap);
    } else {
        *code = kPosInside;
        for (int i = 0; i < 3; ++i) gap[i] = ap[i] - s * ab[i] / len;
    }
    return tol_zero(vec_len3(gap), scale) ? 1 : 0;
}

// Opposite normals count as parallel too. The offset is measured along n1 for both points, so the
// sign of n2 does not matter; n1 should be a unit vector for the tolerance to be a distance.
int planes_coincide(const double n1[3], const double p1[3], const double n2[3], const double p2[3], int *parallel) {
    *parallel = vec_parallel(n1, n2);
    if (!*parallel) return 0;
    return tol_zero(std::fabs(vec_dot3(n1, p1) - vec_dot3(n1, p2))) ? 1 : 0;
}

// The line runs along n2 x n1, and its point is the one where coordinate k is zero. For the planes
// z = 2 (normal z) and x = 3 (normal x), dir = (0, -1, 0) and point = (3, 0, 2). Parallel planes
// return 0.
int plane_plane_line(const double n1[3], const double p1[3], const double n2[3], const double p2[3],
                     double point[3], double dir[3]) {
    double c[3];
    vec_cross(n2, n1, c);
    if (!vec_unit3(c, dir)) return 0;
    int k = 0;
    // Choosing the largest component of dir keeps det, which is that component of the normals'
    // cross product up to sign, well away from zero.
    if (std::fabs(dir[1]) > std::fabs(dir[k])) k = 1;
    if (std::fabs(dir[2]) > std::fabs(dir[k])) k = 2;
    const int i = (k + 1) % 3, j = (k + 2) % 3;
    const double d1 = vec_dot3(n1, p1), d2 = vec_dot3(n2, p2);
    const double det = n1[i] * n2[j] - n1[j] * n2[i];
    point[k] = 0.0;
    point[i] = (d1 * n2[j] - d2 * n1[j]) / det;
    point[j] = (n1[i] * d2 - n2[i] * d1) / det;
    return 1;
}

// Cramer's rule in vector form. The determinant vanishes when two planes are parallel or all three
// run parallel to one line, and then out is not written.
int plane3_point(const double n1[3], const double p1[3], const double n2[3], const double p2[3],
                 const double n3[3], const double p3[3], double out[3]) {
    double c23[3], c31[3], c12[3];
    vec_cross(n2, n3, c23);
    vec_cross(n3, n1, c31);
    vec_cross(n1, n2, c12);
    const double det = vec_dot3(n1, c23);
    if (tol_zero(det)) return 0;
    const double d1 = vec_dot3(n1, p1), d2 = vec_dot3(n2, p2), d3 = vec_dot3(n3, p3);
    for (int i = 0; i < 3; ++i) out[i] = (d1 * c23[i] + d2 * c31[i] + d3 * c12[i]) / det;
    return 1;
}

// Finds the point whose offset from v has dot product s with each of a, b and c, so s is a
// distance only for unit normals. With the three axes as normals, v at the origin and s = 0.5, out
// is (0.5, 0.5, 0.5).
int offset_vertex_point(const double a[3], const double b[3], const double c[3], const double v[3], double s,
                        double out[3]) {
    double bc[3], ca[3], ab[3];
    vec_cross(b, c, bc);
    vec_cross(c, a, ca);
    vec_cross(a, b, ab);
    const double det = vec_dot3(a, bc);
    if (tol_zero(det)) return 0;
    for (int i = 0; i < 3; ++i) out[i] = v[i] + s * (bc[i] + ca[i] + ab[i]) / det;
    return 1;
}

// Sums the cross products of the three successive edge directions and accepts the result only if
// it is perpendicular to each of them, which is the test of flatness. Coinciding neighbours,
// collinear points and turns that cancel (directions x, y, x) return 0.
int plane_normal_4pt(const double p1[3], const double p2[3], const double p3[3], const double p4[3], double n[3]) {
    double d[3], u[3][3];
    const double *pts[4] = {p1, p2, p3, p4};
    for (int i = 0; i < 3; ++i) {
        vec_sub3(pts[i + 1], pts[i], d);
        if (!vec_unit3(d, u[i])) return 0;
    }
    double sum[3] = {0, 0, 0}, c[3];
    for (int i = 0; i < 3; ++i) {
        vec_cross(u[i], u[(i + 1) % 3], c);
        vec_add3(sum, c, sum);
    }
    if (!vec_unit3(sum, n)) return 0;
    for (int i = 0; i < 3; ++i)
        if (tol_beyond(std::fabs(vec_dot3(n, u[i])), 0.0)) return 0;
    return 1;
}

// Crosses the first edge of nonzero length with the first later edge not parallel to it. A corner
// may be convex or reflex, so the sign of that product says nothing about the outline and
// reference settles it. On failure normal is the zero vector.
int polygon_normal(int n, const double (*points)[3], const double reference[3], double normal[3]) {
    normal[0] = normal[1] = normal[2] = 0.0;
    double first[3], e[3], c[3];
    int i = 0;
    for (; i < n; ++i) {
        vec_sub3(points[(i + 1) % n], points[i], first);
        if (!tol_zero(vec_len3(first))) break;
    }
    for (int j = i + 1; j < n; ++j) {
        vec_sub3(points[(j + 1) % n], points[j], e);
        if (tol_zero(vec_len3(e)) || vec_parallel(first, e)) continue;
        vec_cross(first, e, c);
        if (!vec_unit3(c, normal)) return 0;
        if (vec_dot3(normal, reference) < 0.0) vec_scale3(-1.0, normal, normal);
        return 1;
    }
    return 0;
}

// a and g are unit vectors from p0 to the other points, c the cosine and w the squared sine of
// their angle. For (0,0,0), (2,0,0) and (0,2,0), c = 0 and w = 1, giving the centre (1, 1, 0) and
// radius sqrt(2), by the law of sines.
int circle_3pt(const double p0[3], const double p1[3], const double p2[3], double centre[3], double *radius) {
    double d1[3], d2[3], a[3], g[3], x[3], d12[3];
    vec_sub3(p1, p0, d1);
    vec_sub3(p2, p0, d2);
    const double sq1 = vec_dot3(d1, d1), sq2 = vec_dot3(d2, d2);
    // Squared lengths are tested, so at a tolerance of 1e-4 points nearer than about 0.01 to p0
    // are refused.
    if (tol_zero(sq1) || tol_zero(sq2)) return 0;
    const double l1 = std::sqrt(sq1), l2 = std::sqrt(sq2);
    vec_scale3(1.0 / l1, d1, a);
    vec_scale3(1.0 / l2, d2, g);
    vec_cross(a, g, x);
    const double c = vec_dot3(a, g), w = vec_dot3(x, x);
    if (tol_zero(w)) return 0;
    for (int i = 0; i < 3; ++i)
        centre[i] = p0[i] + a[i] * (l1 - c * l2) / (2.0 * w) + g[i] * (l2 - c * l1) / (2.0 * w);
    vec_sub3(p1, p2, d12);
    *radius = vec_len3(d12) / (2.0 * std::sqrt(w));
    return 1;
}

// Compares the signed offsets of the two ends from the plane. point is written only for a crossing
// coded kPosInside; when an end lies on the plane, code alone names it. With crosses 0 neither is
// written, and the result tells whether the edge lies on the plane.
int EDGEVPLA(const double n[3], double d, const double p1[3], const double p2[3], int *crosses, int *code,
             double point[3], double scale) {
    const double t = scale * modeller_tol;
    const double val1 = vec_dot3(n, p1) - d, val2 = vec_dot3(n, p2) - d, val3 = val1 - val2;
    const double tol1 = t * (std::fabs(val1) + 1), tol2 = t * (std::fabs(val2) + 1),
                 tol3 = t * (std::fabs(val3) + 1);
    *crosses = std::fabs(val3) > tol3 ? 1 : 0;
    const bool first_on = std::fabs(val1) < tol1, second_on = std::fabs(val2) < tol2;
    if (!*crosses) return (first_on || second_on) ? 1 : 0;
    *code = first_on ? kPosFirstEnd : kPosInside;
    // Both ends can be within tolerance and still differ by more than it, for instance 0.0009 and
    // -0.0009 at a limit of 0.001. That is taken as an interior crossing.
    if (second_on) {
        if (!first_on) {
            *code = kPosSecondEnd;
            return 1;
        }
        *code = kPosInside;
    } else if (first_on) {
        return 1;
    } else if ((val1 < -tol1 && val2 < -tol2) || (val1 > tol1 && val2 > tol2)) {
        return 0;
    }
    // val1 / val3 is the fraction of the way from p1: offsets 3 and -1 give 3/4.
    for (int i = 0; i < 3; ++i) point[i] = p1[i] + (val1 / val3) * (p2[i] - p1[i]);
    *code = kPosInside;
    return 1;
}

// Solves n . (p + t dir - q) = 0. A line lying in the plane returns 1 with single 0 and t not
// written, so callers must look at single before using t.
int LINEVPLA(const double n[3], const double q[3], const double p[3], const double dir[3], int *single,
             double *t) {
    double qp[3];
    vec_sub3(q, p, qp);
    *single = 1;
    const double val1 = vec_dot3(n, qp), tol1 = modeller_tol * (std::fabs(val1) + 1);
    const double val2 = vec_dot3(n, dir), tol2 = modeller_tol * (std::fabs(val2) + 1);
    if (std::fabs(val2) < tol2) {
        if (std::fabs(val1) < tol1) {
            *single = 0;
            return 1;
        }
        // A nearly parallel line is refused only when the hit would be further than about
        // 1/tolerance lengths of dir away. This also catches val2 = 0 before the division below.
        if (tol_zero(std::fabs(val2) / std::fabs(val1))) return 0;
    } else if (std::fabs(val1) < tol1) {
        *t = 0.0;
        return 1;
    }
    *t = val1 / val2;
    return 1;
}

namespace {
// Code of a parameter along a segment: at its first end, its second end or
// inside.
int param_code(double a) {
    // The parameter is a fraction of the segment, so the slack at its ends grows with the
    // segment's length.
    if (tol_zero(a)) return kPosFirstEnd;
    if (tol_zero(a - 1.0)) return kPosSecondEnd;
    return kPosInside;
}
}  // namespace

// Solves p + a d1 = r + b d2 and codes each parameter. For (0,0)-(2,0) against (1,0)-(1,1), h =
// -2, a = 0.5 and b = 0: inside the first segment, at the first end of the second. The codes are
// written only when the result is 1.
int seg_seg_2d(const double p[2], const double q[2], const double r[2], const double s[2], int *code1,
               int *code2) {
    const double d1[2] = {q[0] - p[0], q[1] - p[1]}, d2[2] = {s[0] - r[0], s[1] - r[1]};
    const double rp[2] = {r[0] - p[0], r[1] - p[1]};
    const double h = d1[1] * d2[0] - d1[0] * d2[1];
    if (tol_zero(h)) {
        if (!tol_zero(rp[0] * d1[1] - rp[1] * d1[0])) return 0;
        // Collinear segments are compared as intervals on the axis where the first extends most,
        // so a vertical one does not shrink to a point.
        const int ax = std::fabs(d1[1]) >= std::fabs(d1[0]) ? 1 : 0;
        // The direction flags map the low and high limits back to first and second ends. For 2..5
        // against 0..2, lo1 meets hi2, so the codes are first end and second end. A real overlap
        // is coded inside for both.
        const bool up1 = d1[ax] >= 0.0, up2 = d2[ax] >= 0.0;
        const double lo1 = up1 ? p[ax] : q[ax], hi1 = up1 ? q[ax] : p[ax];
        const double lo2 = up2 ? r[ax] : s[ax], hi2 = up2 ? s[ax] : r[ax];
        if (tol_beyond(lo1, hi2) || tol_beyond(lo2, hi1)) return 0;
        if (tol_zero(lo1 - hi2)) {
            *code1 = up1 ? kPosFirstEnd : kPosSecondEnd;
            *code2 = up2 ? kPosSecondEnd : kPosFirstEnd;
        } else if (tol_zero(lo2 - hi1)) {
            *code2 = up2 ? kPosFirstEnd : kPosSecondEnd;
            *code1 = up1 ? kPosSecondEnd : kPosFirstEnd;
        } else {
            *code1 = *code2 = kPosInside;
        }
        return 1;
    }
    const double a = (rp[1] * d2[0] - rp[0] * d2[1]) / h;
    const double b = (rp[1] * d1[0] - rp[0] * d1[1]) / h;
    if (tol_below(a, 0.0) || tol_beyond(a, 1.0) || tol_below(b, 0.0) || tol_beyond(b, 1.0)) return 0;
    *code1 = param_code(a);
    *code2 = param_code(b);
    return 1;
}
