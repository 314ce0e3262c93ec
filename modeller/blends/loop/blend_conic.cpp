// The conic cross-sections of a loop blend.
#include "modeller/blends/loop/blend_conic.h"

#include <algorithm>
#include <cmath>

#include "modeller/blends/loop/blend_state.h"
#include "modeller/brep_store.h"
#include "modeller/modeller_geometry.h"

namespace {

const char *const kNoSection = "\nError - failed to find section for blending\n";
const char *const kTooLarge = "\nError - The blend radius is too large for conics\n";

bool positive(double v) { return v > (std::fabs(v) + 1.0) * modeller_tol; }

// p + t d.
void along(const double p[3], double t, const double d[3], double out[3]) {
    for (int i = 0; i < 3; ++i) out[i] = p[i] + t * d[i];
}

// Where the line p + t d meets the plane (normal n through q): 1 with *t
// for a single point; 0 when it misses or lies in the plane.
int meet(const double n[3], const double q[3], const double p[3], const double d[3], double *t) {
    int single = 0;
    if (!LINEVPLA(n, q, p, d, &single, t)) return 0;
    return single;
}

}  // namespace

int PRE_CONIC(const double p1[3], const double p2[3], const double norm1[3], const double norm2[3],
              const double plane[3], double shoulder[3], double corner[3], ConicFit *fit) {
    double w[3], d1[3], d2[3];
    vec_cross(norm1, plane, w);
    if (!vec_unit3(w, d1)) return modeller_fail(kNoSection);
    vec_cross(plane, norm2, w);
    if (!vec_unit3(w, d2)) return modeller_fail(kNoSection);
    // The corner: the line along face 1 meets the plane of face 2 ahead of
    // p1, and the line along face 2 the plane of face 1 ahead of p2.
    double t1 = 0.0, t2 = 0.0;
    if (!meet(norm2, p2, p1, d1, &t1)) return modeller_fail(kNoSection);
    if (!positive(t1)) return modeller_fail(kTooLarge);
    along(p1, t1, d1, corner);
    int single = 0;
    if (!LINEVPLA(norm1, p1, p2, d2, &single, &t2)) return modeller_fail(kNoSection);
    if (single && !positive(t2)) return modeller_fail(kTooLarge);
    const double s1 = std::fabs(t1);
    vec_sub3(p2, corner, w);
    const double s2 = vec_len3(w);
    double g[3];
    vec_add3(d1, d2, w);
    if (!vec_unit3(w, g)) return modeller_fail(kNoSection);
    vec_scale3(-1.0, g, g);
    // The circle centred on the bisector that touches the face of the
    // nearer contact point there.
    const double ds = s1 - s2;
    const bool first = ds < (ds + 1.0) * modeller_tol;
    const double *contact = first ? p1 : p2;
    const double *normal = first ? d1 : d2;
    double t3 = 0.0, centre[3];
    if (!meet(normal, contact, corner, g, &t3)) return modeller_fail(kNoSection);
    along(corner, t3, g, centre);
    vec_sub3(centre, contact, w);
    const double r = vec_len3(w);
    along(centre, -r, g, shoulder);
    const bool equal = first && ds > -(ds + 1.0) * modeller_tol;
    if (!equal) {
        // Unequal setbacks: the section cuts the round obliquely, as at a
        // mitre where the loop turns. The circle fitted at the nearer
        // contact would not be that cut, which is the round's circle seen
        // along the round: the shoulder divides the line from the corner to
        // the chord's midpoint as the circle's midpoint divides it in the
        // round's own section, 1 / (1 + sin(alpha / 2)), alpha the angle
        // between the faces.
        const double c = std::max(-1.0, std::min(1.0, vec_dot3(norm1, norm2)));
        const double alpha = M_PI - std::acos(c);
        const double rho = 1.0 / (1.0 + std::sin(alpha / 2));
        double mid[3];
        vec_add3(p1, p2, mid);
        vec_scale3(0.5, mid, mid);
        for (int i = 0; i < 3; ++i) shoulder[i] = corner[i] + rho * (mid[i] - corner[i]);
    }
    if (fit) {
        // e1, e2 along the faces away from the edge; the angle from e1 to
        // e2 in the section plane, about the axis that makes a quarter
        // turn from e1 into the blend's side.
        double e1[3], e2[3], axis[3];
        vec_scale3(-1.0, d1, e1);
        vec_scale3(-1.0, d2, e2);
        if (blend_state().blend_concave)
            vec_cross(e1, plane, w);
        else
            vec_cross(plane, e1, w);
        if (!vec_unit3(w, axis)) return modeller_fail(kNoSection);
        fit->angle = vec_angle_in_frame(axis, e1, e2);
        fit->radius = r;
        fit->equal_setbacks = equal;
    }
    return 1;
}

int GEN_CONIC(const double p1[3], const double p2[3], const double shoulder[3], const double corner[3],
              const double plane[3], int capacity, int c, double *points) {
    if (c < 1 || capacity < c + 1) return 0;
    double w[3], u[3], a[3], b[3], na[3], nb[3];
    vec_sub3(p2, p1, w);
    const double chord = vec_len3(w);
    if (!vec_unit3(w, u)) return 0;
    vec_sub3(shoulder, p1, w);
    if (!vec_unit3(w, a)) return 0;
    vec_sub3(shoulder, p2, w);
    if (!vec_unit3(w, b)) return 0;
    vec_cross(plane, a, w);
    if (!vec_unit3(w, na)) return 0;
    vec_cross(plane, b, w);
    if (!vec_unit3(w, nb)) return 0;
    vec_sub3(p1, corner, w);
    if (!vec_unit3(w, w)) return 0;
    vec_copy3(p1, points);
    vec_copy3(p2, points + 3 * c);
    // Each ray from the corner through the chord meets the lines p1-S and
    // p2-S; the lines from p2 and from p1 through those meetings cross on
    // the conic.
    for (int i = 1; i < c; ++i) {
        double x[3], l[3], tv[3], vv[3], s = 0.0;
        along(p1, i * chord / c, u, x);
        vec_sub3(x, corner, w);
        if (!vec_unit3(w, l)) return modeller_fail(kNoSection);
        if (!meet(na, p1, corner, l, &s)) return modeller_fail(kNoSection);
        along(corner, s, l, tv);
        if (!meet(nb, p2, corner, l, &s)) return modeller_fail(kNoSection);
        along(corner, s, l, vv);
        double dw[3], da[3], n[3];
        vec_sub3(tv, p2, w);
        if (!vec_unit3(w, dw)) return modeller_fail(kNoSection);
        vec_sub3(vv, p1, w);
        if (!vec_unit3(w, da)) return modeller_fail(kNoSection);
        vec_cross(plane, da, w);
        if (!vec_unit3(w, n)) return modeller_fail(kNoSection);
        if (!meet(n, p1, p2, dw, &s)) return modeller_fail(kNoSection);
        along(p2, s, dw, points + 3 * i);
    }
    return 1;
}
