// The end arcs and facet planes of an edge fillet.
#include "modeller/blends/fillet/fillet_geometry.h"

#include <cmath>

#include "modeller/modeller_geometry.h"

namespace {

// One end arc: its tangent points at t along u1 and u2 from the end point,
// its centre, and the interior points turned about the centre.
void end_arc(const FilletArcs &a, const double p[3], double t, double r, const double n1[3], const double n2[3],
             double centre[3], std::vector<double> *out) {
    out->assign(size_t(3 * (a.n + 1)), 0.0);
    double *first = out->data(), *last = out->data() + 3 * a.n;
    for (int i = 0; i < 3; ++i) {
        first[i] = p[i] + t * a.u1[i];
        last[i] = p[i] + t * a.u2[i];
        centre[i] = (first[i] + last[i] - a.sense * r * (n1[i] + n2[i])) / 2.0;
    }
    // Turned from the first face's normal (times the sense) towards -u1;
    // cosine and sine of j steps by the angle-addition formulas.
    const double step = a.sweep / a.n, cs = std::cos(step), sn = std::sin(step);
    double c = cs, s = sn;
    for (int j = 1; j < a.n; ++j) {
        double *q = out->data() + 3 * j;
        for (int i = 0; i < 3; ++i) q[i] = centre[i] + r * (a.sense * n1[i] * c - a.u1[i] * s);
        const double c2 = c * cs - s * sn;
        s = s * cs + c * sn;
        c = c2;
    }
}

}  // namespace

int fillet_arcs(const double ps[3], const double pe[3], const double n1[3], const double n2[3], double r_start,
                double r_end, int count, FilletArcs *out, const char **why) {
    FilletArcs &a = *out;
    double diff[3], t[3];
    vec_sub3(pe, ps, diff);
    if (!vec_unit3(diff, a.d)) return *why = "\nError - the solid contains null edges\n", 0;
    vec_cross(n2, n1, t);
    if (tol_zero(vec_len3(t))) return *why = "\nError - this edge cannot be filleted\n", 0;
    vec_cross(a.d, n1, t);
    if (!vec_unit3(t, a.u1)) return *why = "\nError - this edge cannot be filleted\n", 0;
    vec_cross(n2, a.d, t);
    if (!vec_unit3(t, a.u2)) return *why = "\nError - this edge cannot be filleted\n", 0;
    const double sin_a = -vec_dot3(a.u2, n1), cos_a = vec_dot3(a.u2, a.u1);
    const double theta = std::atan2(sin_a, cos_a);
    if (tol_zero(theta)) return *why = "\nError - invalid solid definition\n", 0;
    if (theta < 0) {
        a.sense = -1;
        a.sweep = theta + M_PI;
    } else {
        a.sense = 1;
        a.sweep = M_PI - theta;
    }
    a.n = count < 4 ? 4 : count;
    const double k = a.sense * (1.0 + cos_a) / sin_a;
    end_arc(a, ps, k * r_start, r_start, n1, n2, a.centre_start, &a.start);
    end_arc(a, pe, k * r_end, r_end, n1, n2, a.centre_end, &a.end);
    return 1;
}

int fillet_facet_normal(const FilletArcs &a, int k, double normal[3]) {
    const double *s0 = a.start_point(k - 1), *s1 = a.start_point(k), *e0 = a.end_point(k - 1);
    double chord[3], along[3], n[3];
    vec_sub3(s1, s0, chord);
    vec_sub3(e0, s0, along);
    vec_cross(chord, along, n);
    if (!vec_unit3(n, n)) return 0;
    // Away from the solid: away from the centre on a convex round, towards
    // it on a concave one.
    double mid[3];
    for (int i = 0; i < 3; ++i) mid[i] = (s0[i] + s1[i]) / 2.0 - a.centre_start[i];
    if (a.sense * vec_dot3(n, mid) < 0) vec_scale3(-1.0, n, n);
    vec_copy3(n, normal);
    return 1;
}

bool fillet_meet_plane(const double a[3], const double g[3], const double p[3], const double n[3], double out[3]) {
    const double across = vec_dot3(g, n);
    if (tol_zero(across)) return false;
    double ap[3];
    vec_sub3(p, a, ap);
    const double t = vec_dot3(ap, n) / across;
    for (int i = 0; i < 3; ++i) out[i] = a[i] + t * g[i];
    return true;
}
