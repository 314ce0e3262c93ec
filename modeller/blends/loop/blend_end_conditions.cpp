// Tests about the solid round an open chain's end vertex.
#include "modeller/blends/loop/blend_end_conditions.h"

#include <cmath>

#include "modeller/blends/loop/blend_select.h"
#include "modeller/brep_store.h"
#include "modeller/modeller_geometry.h"
#include "modeller/ufo_euler_by_id.h"

namespace {

// Bounds the walks below, so that links which never lead back to the start cannot keep them
// turning.
int32_t edge_limit(const SolidDefinition *def) {
    int32_t n = 0;
    brep_for_each_live<BrepEdge>(const_cast<SolidDefinition *>(def), [&](BrepEdge &) { ++n; });
    return n;
}

}  // namespace

int blend_edges_perpendicular(const SolidDefinition *def, const BrepEdge *edge, int32_t vertex, const double point[3],
                              const double direction[3], int sense, int count, int *result) {
    *result = 1;
    const BrepEdge *k = edge;
    int met = 0;
    // A tagged edge uses up the guard but not the count; a count of 0 leaves the result at 1.
    for (int32_t guard = edge_limit(def); met < count && guard >= 0; --guard) {
        BrepEdge *next = nullptr;
        BrepLoop *a = nullptr, *b = nullptr;
        BrepVertex *far = nullptr;
        const double *fp = nullptr;
        if (!brep_edge_from_edge(def, k, vertex, sense, &next, &a, &b, &far, &fp) || !next || !fp)
            return modeller_fail("\nError - failed to get edge from edge\n");
        k = next;
        if (k->tag != 0) continue;
        double w[3], u[3];
        vec_sub3(fp, point, w);
        if (!vec_unit3(w, u)) return modeller_fail("\nError - solid has a null edge\n");
        if (!tol_zero(vec_dot3(u, direction))) {
            *result = 0;
            return 1;
        }
        ++met;
    }
    return 1;
}

int blend_extension_near_end(SolidDefinition *def, BrepEdge *end_edge, BrepVertex *end_vertex, const double x[3],
                             int *flag) {
    *flag = 1;
    BrepEdge *e = end_edge;
    const double *near = brep_vertex_point(def, end_vertex);
    BrepVertex *v = brep_find_vertex(def, end_edge->vstart == end_vertex->id ? end_edge->vend : end_edge->vstart);
    if (!near || !v) return modeller_fail(kMsgFailedToFindAddress);
    int walked = 0, k = -1;
    for (int32_t guard = edge_limit(def); e && guard >= 0; --guard) {
        const double *far = brep_vertex_point(def, v);
        if (!far) return modeller_fail(kMsgFailedToFindAddress);
        double t[3], w[3], c[3];
        vec_sub3(far, near, w);
        if (!vec_unit3(w, t)) return modeller_fail("\nError - solid has a null edge\n");
        vec_add3(near, far, c);
        vec_scale3(0.5, c, c);
        vec_sub3(x, c, w);
        const double past = vec_dot3(t, w);
        // past is how far x lies beyond the midpoint. On an edge from 0 to 10 with x at 4 it is 4
        // - 5 = -1 and k is set; x at 7 gives 2 and the walk goes on. A midpoint level with x does
        // not count.
        if (k < 0 && past < 0 && !tol_zero(past)) k = walked;
        ++walked;
        // Edge 0 is near enough whatever the chain's length. Any other k needs the total, since it
        // is compared with walked / 2: of 5 edges, k up to 2 passes.
        if (k == 0) return 1;
        BrepVertex *next_far = nullptr;
        const double *next_point = nullptr;
        if (!blend_next_loop_edge(&e, v->id, &next_far, &next_point)) return 0;
        if (e == end_edge) break;
        near = far;
        v = next_far;
    }
    *flag = k >= 0 && k <= walked / 2 ? 1 : 0;
    return 1;
}

bool blend_point_in_triangle(const double a[3], const double b[3], const double c[3], const double r[3], int sides) {
    const double *t[3] = {a, b, c};
    double n[3], u[3], w[3];
    vec_sub3(b, a, u);
    vec_sub3(c, a, w);
    vec_cross(u, w, n);
    const double scale = vec_len3(n);
    if (!sides && scale <= 0) return false;
    for (int i = 0; i < 3; ++i) {
        double s[3], q[3], m[3];
        vec_sub3(t[(i + 1) % 3], t[i], s);
        vec_sub3(r, t[i], q);
        vec_cross(s, q, m);
        // n follows the order a, b, c, so turn is positive on the inner side whichever way round
        // the corners run. For (0,0), (4,0), (0,4) and r (1,1) the first side gives 4 * 16 = 64; r
        // (2,0) gives 0, which fails with sides 0 and passes with sides 1.
        const double turn = vec_dot3(m, n);
        if (!sides && turn <= 10.0 * modeller_tol * scale) return false;
        if (sides && (turn < -10.0 * modeller_tol * (vec_len3(s) * vec_len3(q) + 1.0) || pt_coincident(r, t[i], 1)))
            return false;
    }
    return true;
}
