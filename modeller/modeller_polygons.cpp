// Polygon tests of the modeller: half-line and point-in-polygon parity in
// the coordinate plane that the normal favours, the winding of a loop, a
// profile crossing itself, and the wedge test of the blends.
#include <cmath>
#include <vector>

#include "kernel/messages/output.h"
#include "modeller/modeller_geometry.h"

namespace {

// The two coordinates kept when the normal's largest component is dropped.
void projection_axes(const double normal[3], int *i, int *j) {
    // The kept pair is in cyclic order: y,z or z,x or x,y. Dropping the largest component keeps
    // the projected polygon from collapsing to a line. On a tie the later axis is dropped, so a
    // normal (1,1,0) loses y.
    const double ax = std::fabs(normal[0]), ay = std::fabs(normal[1]), az = std::fabs(normal[2]);
    if (ax > ay && ax > az) {
        *i = 1;
        *j = 2;
    } else if (ay > az) {
        *i = 2;
        *j = 0;
    } else {
        *i = 0;
        *j = 1;
    }
}

// -1, 0 or +1: the side of point x of the line through p along dir (2D).
int side_of(const double x[2], const double p[2], const double dir[2], double *value) {
    *value = (x[0] - p[0]) * dir[1] - (x[1] - p[1]) * dir[0];
    // With dir of unit length, value is the signed distance from the line, so the tolerance is a
    // width in model units.
    if (tol_zero(*value)) return 0;
    return *value > 0 ? 1 : -1;
}

// The coordinate along dir of where segment a-b crosses the line through p.
double crossing_along(const double a[2], double va, const double b[2], double vb, const double p[2],
                      const double dir[2]) {
    // The callers pass values of opposite sign, so the divisor is not zero. With va = 1 and vb =
    // -3, f is 0.25, a quarter of the way from a to b.
    const double f = va / (va - vb);
    const double x = a[0] + f * (b[0] - a[0]) - p[0], y = a[1] + f * (b[1] - a[1]) - p[1];
    return x * dir[0] + y * dir[1];
}

}  // namespace

// Counts, as parity, how often the point chain crosses the half-line from p along dir. The side
// from the last point back to the first is not tested, so a closed outline must repeat its first
// point at the end. A result of 0 also covers a degenerate direction and the ON cases.
int into_poly(const double (*points)[3], const double normal[3], const double p[3], const double dir[3],
              int count) {
    int i0, j0;
    projection_axes(normal, &i0, &j0);
    double d[2] = {dir[i0], dir[j0]};
    const double len = std::hypot(d[0], d[1]);
    if (tol_zero(len) || count < 1) return 0;
    d[0] /= len;
    d[1] /= len;
    const double p2[2] = {p[i0], p[j0]};
    double prev[2] = {points[0][i0], points[0][j0]}, prev_value;
    int prev_side = side_of(prev, p2, d, &prev_value);
    // The walk needs a definite starting side to compare later points with.
    if (prev_side == 0) {
        vel_printf("\nError - into_poly has first point as ON\n");
        return 0;
    }
    // last_side skips points on the line, while prev_side may be 0. Sides 1, 0, -1 make one
    // crossing, and 1, 0, 1 make none, because the chain only touches the line.
    int last_side = prev_side, parity = 0;
    for (int k = 1; k < count; ++k) {
        const double cur[2] = {points[k][i0], points[k][j0]};
        double value;
        const int side = side_of(cur, p2, d, &value);
        if (side != 0 && side != last_side) {
            double along;
            // The change of side was completed at the previous point, which lies on the line, so
            // its own position is the crossing.
            if (prev_side == 0)
                along = (prev[0] - p2[0]) * d[0] + (prev[1] - p2[1]) * d[1];
            else
                along = crossing_along(prev, prev_value, cur, value, p2, d);
            if (tol_zero(along)) {
                vel_printf("\nError - into_poly has found ON case\n");
                return 0;
            }
            // Crossings behind p belong to the other half of the line and are left out.
            if (tol_beyond(along, 0.0)) parity ^= 1;
        }
        if (side != 0) last_side = side;
        prev[0] = cur[0];
        prev[1] = cur[1];
        prev_value = value;
        prev_side = side;
    }
    return parity;
}

// Here the outline closes itself through the modulo index. Rays are tried in turn until one has a
// line that misses every vertex; the parity of its forward crossings is the answer. A point found
// on an edge gives 0.
int pnt_in_poly(const double (*points)[3], const double normal[3], const double p[3], int count) {
    int i0, j0;
    projection_axes(normal, &i0, &j0);
    const double p2[2] = {p[i0], p[j0]};
    int parity = 0;
    // The 63 directions run from 0 to 6.2 radians, just short of a full turn.
    for (int k = 0; k < 63; ++k) {
        const double theta = 0.1 * k;
        if (theta > 6.2 + 1e-9) break;
        const double d[2] = {std::cos(theta), std::sin(theta)};
        parity = 0;
        bool abandoned = false;
        for (int e = 0; e < count && !abandoned; ++e) {
            const double a[2] = {points[e][i0], points[e][j0]};
            const double b[2] = {points[(e + 1) % count][i0], points[(e + 1) % count][j0]};
            double va, vb;
            const int sa = side_of(a, p2, d, &va), sb = side_of(b, p2, d, &vb);
            // A vertex on the line makes the crossing count ambiguous, so this direction is
            // dropped and parity starts afresh with the next.
            if (sa == 0 || sb == 0) {
                abandoned = true;
                break;
            }
            if (sa == sb) continue;
            const double along = crossing_along(a, va, b, vb, p2, d);
            if (tol_zero(along)) {
                vel_printf("\nError - pnt in poly has found on case\n");
                return 0;
            }
            if (tol_beyond(along, 0.0)) parity ^= 1;
        }
        if (!abandoned) return parity;
    }
    vel_printf("\nError - point in polygon test has failed\n");
    return parity;
}

// Works without tolerances: the ray runs from p towards larger first coordinate, and each side
// that straddles p's level to the right of p flips the parity.
int pnt_in_poly_exact(const double (*points)[3], const double normal[3], const double p[3], int count) {
    int i0, j0;
    projection_axes(normal, &i0, &j0);
    const double px = p[i0], py = p[j0];
    int parity = 0;
    for (int e = 0; e < count; ++e) {
        const double *a = points[e], *b = points[(e + 1) % count];
        const double ax = a[i0], ay = a[j0], bx = b[i0], by = b[j0];
        // Half-open in the second coordinate, so that a vertex level with
        // P counts once.
        if ((ay > py) == (by > py)) continue;
        // The straddle test has shown that ay and by differ, so the division is defined.
        const double x = ax + (py - ay) / (by - ay) * (bx - ax);
        if (x > px) parity ^= 1;
    }
    return parity;
}

// Judges the winding from a single corner, one with the lowest coordinate along an axis, because
// the polygon is convex there. flag is written only when 1 is returned.
int polygon_is_clockwise(const double (*points)[3], const double normal[3], int count, int *flag) {
    if (count <= 0) return 0;
    // Of the first two axes, takes the one less aligned with the normal, along which the polygon
    // has extent.
    const int axis = std::fabs(normal[1]) > std::fabs(normal[0]) ? 0 : 1;
    int best = -1;
    for (int k = 0; k < count; ++k) {
        const double c = points[k][axis];
        const double before = points[(k + count - 1) % count][axis], after = points[(k + 1) % count][axis];
        // A vertex level with both neighbours lies inside a straight run and has no turn to
        // measure.
        if (c == before && c == after) continue;
        if (best < 0 || c < points[best][axis]) best = k;
    }
    if (best < 0) return 0;
    double a[3], b[3], c[3];
    // For the square (0,0), (1,0), (1,1), (0,1) with normal +z, the corner is (0,0), a is (0,1)
    // and b is (1,0). Their cross product points to -z, so flag becomes 0.
    vec_sub3(points[(best + count - 1) % count], points[best], a);
    vec_sub3(points[(best + 1) % count], points[best], b);
    vec_unit3(a, a);
    vec_unit3(b, b);
    vec_cross(a, b, c);
    vec_unit3(c, c);
    *flag = vec_dot3(c, normal) > 0.0 ? 1 : 0;
    return 1;
}

int profile_self_intersects(int count, const double normal[3], const double (*points)[3]) {
    // Rotation taking the normal onto z (Rodrigues about normal x z).
    double n[3] = {normal[0], normal[1], normal[2]}, rot[9];
    // The identity remains for a normal along +z or -z. For -z the view is mirrored, which does
    // not alter whether segments cross.
    mat_identity(3, rot);
    if (!(normal[0] == 0.0 && normal[1] == 0.0) && vec_unit3(normal, n)) {
        const double z[3] = {0, 0, 1};
        double k[3];
        vec_cross(n, z, k);
        const double s = vec_len3(k), c = n[2];
        if (s > 0.0) {
            vec_scale3(1.0 / s, k, k);
            const double K[9] = {0, -k[2], k[1], k[2], 0, -k[0], -k[1], k[0], 0};
            double K2[9];
            mat_mult(3, K, K, K2);
            for (int i = 0; i < 9; ++i) rot[i] += s * K[i] + (1.0 - c) * K2[i];
        }
    }
    std::vector<double> xy(2 * count);
    for (int i = 0; i < count; ++i) {
        double q[3];
        mat3_apply_vector(rot, points[i], q);
        xy[2 * i] = q[0];
        xy[2 * i + 1] = q[1];
    }
    std::vector<int> kept;  // segments i -> i+1 of non-zero length
    for (int i = 0; i < count; ++i) {
        const int j = (i + 1) % count;
        const double dx = xy[2 * j] - xy[2 * i], dy = xy[2 * j + 1] - xy[2 * i + 1];
        // This compares a squared length: at a tolerance of 1e-4, segments shorter than about 0.01
        // are dropped. Neighbours in kept can then be compared as if adjacent.
        if (!tol_zero(dx * dx + dy * dy)) kept.push_back(i);
    }
    const int m = static_cast<int>(kept.size());
    for (int a = 0; a < m; ++a)
        for (int b = a + 1; b < m; ++b) {
            const int i = kept[a], j = kept[b];
            int c1, c2;
            if (!seg_seg_2d(&xy[2 * i], &xy[2 * ((i + 1) % count)], &xy[2 * j], &xy[2 * ((j + 1) % count)], &c1,
                            &c2))
                continue;
            // Consecutive segments may meet where the first ends and the second begins; any other
            // contact between them counts as an intersection.
            if (b == a + 1 && c1 == kPosSecondEnd && c2 == kPosFirstEnd) continue;
            // The same allowance for the closing joint, where the last segment ends at the start
            // of the first.
            if (a == 0 && b == m - 1 && m > 2 && c1 == kPosFirstEnd && c2 == kPosSecondEnd) continue;
            return 1;
        }
    return 0;
}

// Tests whether w lies in the wedge between n1 and n2, seen along v. With n1 = x, n2 = y and v =
// z, w = (1,1,0) is accepted, (-1,-1,0) is negated in place if may_flip allows, and (1,-1,0) gives
// 0 without a flip.
int wedge_orient(const double v[3], const double n1[3], const double n2[3], double w[3], int may_flip) {
    double c[3], s1[3], s2[3];
    vec_cross(n1, n2, c);
    vec_cross(n1, w, s1);
    vec_cross(w, n2, s2);
    const bool s1_zero = !vec_unit3(s1, s1), s2_zero = !vec_unit3(s2, s2);
    bool accept;
    if (!vec_unit3(c, c)) {
        // Parallel normals span no wedge, so only the side of n1 is tested.
        accept = s1_zero || vec_dot3(v, s1) > 0.0;
    } else if (vec_dot3(v, c) < 0.0) {
        // The wedge is wider than a half turn here, so passing either bound is enough.
        accept = s1_zero || s2_zero || vec_dot3(v, s1) > 0.0 || vec_dot3(v, s2) > 0.0;
    } else if (s1_zero) {
        // Along n1 the cross product has no usable sign; w is accepted only if it points the same
        // way, not opposite.
        accept = vec_same_dir(w, n1);
    } else if (s2_zero) {
        accept = vec_same_dir(w, n2);
    } else {
        const double a = vec_dot3(v, s1), b = vec_dot3(v, s2);
        if (a >= 0.0 && b >= 0.0) return 1;
        if (!(a < 0.0 && b < 0.0)) return 0;
        accept = false;
    }
    if (accept) return 1;
    if (!may_flip) return 0;
    vec_scale3(-1.0, w, w);
    return 1;
}
