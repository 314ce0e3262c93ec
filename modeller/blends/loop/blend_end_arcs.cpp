// The end section of an open chain blend from two arcs across its end
// stretch.
#include "modeller/blends/loop/blend_end_arcs.h"

#include <cmath>

#include "kernel/messages/output.h"
#include "modeller/modeller_geometry.h"

namespace {

bool significant(double v) { return std::fabs(v) > (std::fabs(v) + 1.0) * modeller_tol; }

// p slid along dir into the plane (normal n through q). false when the
// line misses the plane or lies in it.
bool slide(const double p[3], const double dir[3], const double n[3], const double q[3], double out[3]) {
    int single = 0;
    double t = 0.0;
    if (!LINEVPLA(n, q, p, dir, &single, &t) || !single) return false;
    for (int i = 0; i < 3; ++i) out[i] = p[i] + t * dir[i];
    return true;
}

// How far b lies past a along axis (s = 1) or against it (s = -1), as
// the cosine of the line from a to b; 0 when they coincide.
double depth(const double a[3], const double b[3], const double axis[3], double s) {
    double w[3], u[3];
    vec_sub3(b, a, w);
    if (!vec_unit3(w, u)) return 0.0;
    return s * vec_dot3(u, axis);
}

// The ends of one arc, p on side 1 and q on side 2, brought square to the
// axis: j > 0 slides q along a2 into the plane through p, j < 0 slides p
// along a1 into the plane through q. 0 without a message when the slide
// fails.
int square_ends(const double p[3], const double q[3], const double a1[3], const double a2[3], const double axis[3],
                double j, double out_p[3], double out_q[3]) {
    vec_copy3(p, out_p);
    vec_copy3(q, out_q);
    if (!significant(j)) return 1;
    return j > 0 ? slide(q, a2, axis, p, out_q) : slide(p, a1, axis, q, out_p);
}

int conic(const double p[3], const double q[3], const BlendProfile *prof, const double axis[3], int count,
          std::vector<double> *buffer, int capacity, ConicFit *fit, std::vector<double> *out) {
    double shoulder[3], corner[3];
    if (!PRE_CONIC(p, q, prof->neg_norm, prof->pos_norm, axis, shoulder, corner, fit)) {
        vel_printf("\nError - failed to input values for conic building\n");
        return 0;
    }
    if (int(buffer->size()) < 3 * capacity) buffer->resize(size_t(3 * capacity));
    if (!GEN_CONIC(p, q, shoulder, corner, axis, capacity, count, buffer->data())) {
        vel_printf("\nError - failed to create a conic\n");
        return 0;
    }
    out->assign(buffer->begin(), buffer->begin() + 3 * (count + 1));
    return 1;
}

}  // namespace

int blend_end_arcs(const BlendProfile *p, int at_start, int count, BlendEndArcs *out) {
    *out = BlendEndArcs();
    const IntervalNode *e1 = p ? p->neg_ivp : nullptr, *e2 = p ? p->pos_ivp : nullptr;
    if (!e1 || !e2) return 0;
    double w[3], a1[3], a2[3];
    vec_sub3(e1->end_point, e1->start_point, w);
    const bool has1 = vec_unit3(w, a1) != 0;
    vec_sub3(e2->end_point, e2->start_point, w);
    const bool has2 = vec_unit3(w, a2) != 0;
    if (!has1 && !has2) return 0;
    if (!has1) vec_copy3(a2, a1);
    if (!has2) vec_copy3(a1, a2);
    vec_add3(a1, a2, w);
    if (!vec_unit3(w, out->axis)) return 0;
    double in1[3], in2[3];
    vec_cross(out->axis, p->neg_norm, w);
    if (!vec_unit3(w, in1)) return 0;
    vec_cross(p->pos_norm, out->axis, w);
    if (!vec_unit3(w, in2)) return 0;
    // u, w: the two tracks' points at this end; t, v: at the stretch's
    // other end.
    const double *u = at_start ? e1->start_point : e1->end_point, *t = at_start ? e1->end_point : e1->start_point;
    const double *wp = at_start ? e2->start_point : e2->end_point, *v = at_start ? e2->end_point : e2->start_point;
    const double s = at_start ? 1.0 : -1.0;
    double p1[3], q1[3], p2[3], q2[3];
    // The first arc through the shallower point, the second through the
    // deeper one, so that the two span the stretch between them.
    if (!square_ends(u, wp, a1, a2, out->axis, depth(u, wp, out->axis, s), p1, q1)) return 0;
    if (!square_ends(t, v, a1, a2, out->axis, depth(v, t, out->axis, s), p2, q2)) return 0;
    BlendState &st = blend_state();
    if (!conic(p1, q1, p, out->axis, count, &st.prev_profile_points, st.profile_point_count, &out->fit1, &out->first))
        return 0;
    return conic(p2, q2, p, out->axis, count, &st.cur_profile_points, st.cur_profile_capacity, &out->fit2,
                 &out->second);
}

int blend_end_section(const BlendEndArcs &arcs, const double n[3], const double q[3], std::vector<double> *section) {
    const size_t points = arcs.first.size() / 3;
    if (points < 2 || arcs.second.size() != arcs.first.size()) return 0;
    section->assign(arcs.first.size(), 0.0);
    for (size_t k = 0; k < points; ++k) {
        double g[3], d[3];
        vec_sub3(&arcs.first[3 * k], &arcs.second[3 * k], g);
        if (!vec_unit3(g, d) || !slide(&arcs.second[3 * k], d, n, q, &(*section)[3 * k])) return 0;
    }
    return 1;
}
