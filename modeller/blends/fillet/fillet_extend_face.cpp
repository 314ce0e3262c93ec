// The end of an edge fillet that runs on past its end vertex into one of
// the edge's faces.
#include "modeller/blends/fillet/fillet_extend_face.h"

#include <cmath>

#include "modeller/blends/fillet/fillet_topology.h"
#include "modeller/brep_euler.h"
#include "modeller/brep_store.h"
#include "modeller/containment/brep_containment.h"
#include "modeller/modeller_geometry.h"

namespace {

const char *const kInterference = "\nError - interference detected\n";

// The plane coordinates of a polygon in a plane with normal n: the two
// axes left when the largest component of n is dropped.
void plane_axes(const double n[3], int *a, int *b) {
    const double x = std::fabs(n[0]), y = std::fabs(n[1]), z = std::fabs(n[2]);
    *a = 0;
    *b = 1;
    if (x >= y && x >= z)
        *a = 1, *b = 2;
    else if (y >= z)
        *b = 2;
}

// Whether r lies strictly inside the polygon (crossing count; points on a
// side count as outside within ten tolerances).
bool strictly_inside(const std::vector<const double *> &poly, const double n[3], const double r[3]) {
    int a = 0, b = 1;
    plane_axes(n, &a, &b);
    const size_t count = poly.size();
    bool in = false;
    for (size_t i = 0, j = count - 1; i < count; j = i++) {
        const double *p = poly[i], *q = poly[j];
        double pq[3], pr[3], c[3];
        vec_sub3(q, p, pq);
        vec_sub3(r, p, pr);
        vec_cross(pq, pr, c);
        const double len = vec_len3(pq);
        if (len > 0 && vec_len3(c) / len <= 10.0 * modeller_tol) {
            const double s = vec_dot3(pr, pq) / (len * len);
            if (s >= 0 && s <= 1) return false;
        }
        if ((p[b] > r[b]) != (q[b] > r[b])) {
            const double x = p[a] + (r[b] - p[b]) * (q[a] - p[a]) / (q[b] - p[b]);
            if (r[a] < x) in = !in;
        }
    }
    return in;
}

}  // namespace

int fillet_extend_face_check(const SolidDefinition *def, const BrepEdge *e, int32_t v, const BrepEdge *w1,
                             const BrepEdge *w2, int32_t f, const double end_normal[3],
                             const std::vector<double> &profile, int n, int index, bool filled) {
    const double *pv = fillet_vertex_point(def, v);
    if (!pv) return modeller_fail(kMsgFailedToFindAddress);
    const double *p = &profile[size_t(3 * index)];
    // The tangent line's run past v lies in f.
    if (!fillet_region_clear(def, f, {pv, p}, 0, 1, {v}, {e->id, w1->id, w2->id})) return modeller_fail(kInterference);
    // The corner the profile cuts off the end face's plane: no vertex of
    // the solid inside it, no edge through it.
    std::vector<const double *> corner{pv};
    for (int k = 0; k <= n; ++k) corner.push_back(&profile[size_t(3 * k)]);
    bool clear = true;
    brep_for_each_live<BrepEdge>(def, [&](const BrepEdge &edge) {
        if (!clear || edge.vstart == v || edge.vend == v) return;
        const double *a = fillet_vertex_point(def, edge.vstart), *b = fillet_vertex_point(def, edge.vend);
        if (!a || !b) {
            clear = false;
            return;
        }
        double pa[3], pb[3];
        vec_sub3(a, pv, pa);
        vec_sub3(b, pv, pb);
        const double da = vec_dot3(pa, end_normal), db = vec_dot3(pb, end_normal);
        const bool a_on = tol_zero(da, 10.0), b_on = tol_zero(db, 10.0);
        if (a_on && strictly_inside(corner, end_normal, a)) clear = false;
        if (b_on && strictly_inside(corner, end_normal, b)) clear = false;
        if (a_on || b_on || (da > 0) == (db > 0)) return;
        double x[3];
        for (int i = 0; i < 3; ++i) x[i] = a[i] + da / (da - db) * (b[i] - a[i]);
        if (strictly_inside(corner, end_normal, x)) clear = false;
    });
    if (!clear) return modeller_fail(kInterference);
    // The corner is inside the solid: a point of it, moved a little to the
    // material's side of the end plane, lies in the solid (the side the
    // round fills in lies outside it).
    const double *mid = &profile[size_t(3 * (n / 2))];
    double probe[3], size[3];
    vec_sub3(mid, pv, size);
    const double step = 0.01 * vec_len3(size);
    const double towards = filled ? step : -step;
    for (int i = 0; i < 3; ++i) probe[i] = (pv[i] + mid[i]) / 2.0 + towards * end_normal[i];
    int side = 0;
    if (!brep_point_in_solid(def, probe, &side)) return 0;
    return (filled ? side > 0 : side < 0) ? 1 : modeller_fail(kInterference);
}

int fillet_cut_strip_corner(SolidDefinition *def, int32_t v, int n, int32_t *strip, int32_t t1, int32_t t2,
                            const std::vector<double> &profile, const double normal[3], BrepFace **corner,
                            std::vector<int32_t> *ids) {
    BrepFace *made = nullptr;
    if (!fillet_lay_profile(def, *strip, t1, t2, profile, n, normal, ids, &made)) return 0;
    const bool made_is_corner = fillet_face_has_vertex(def, made->id, v);
    *corner = made_is_corner ? made : brep_find_face(def, *strip);
    if (!made_is_corner) *strip = made->id;
    return *corner ? 1 : modeller_fail(kMsgFailedToFindAddress);
}

int fillet_extend_face_build(SolidDefinition *def, int32_t v, int32_t split, int n, int32_t *strip, int32_t t1,
                             int32_t t2, const std::vector<double> &profile, const double end_normal[3],
                             std::vector<int32_t> *ids) {
    BrepFace *corner = nullptr;
    if (!fillet_cut_strip_corner(def, v, n, strip, t1, t2, profile, end_normal, &corner, ids)) return 0;
    // The corner joins the end face across the piece of the wing that was
    // split; v is left between the grown edge and the other wing, which
    // run on one line between the same two faces and become one edge.
    BrepEdge *piece = fillet_edge_between(def, v, split);
    const int32_t grown_end = split == t1 ? t2 : t1;
    BrepVertex *vertex = brep_find_vertex(def, v);
    if (!piece || !vertex) return modeller_fail(kMsgFailedToFindAddress);
    if (!brep_kef(def, piece, corner)) return modeller_fail("\nError - failed to kill edge face\n");
    BrepEdge *grown = fillet_edge_between(def, v, grown_end);
    if (!grown) return modeller_fail(kMsgFailedToFindAddress);
    if (!brep_kvje(def, vertex, grown)) return modeller_fail("\nError - failed to kill vertex join edges\n");
    return 1;
}
