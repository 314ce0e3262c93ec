// An open chain's end at the far tangent line of an earlier round it ran
// over.
#include "modeller/blends/loop/blend_tangent_stop.h"

#include <cmath>
#include <vector>

#include "kernel/messages/output.h"
#include "modeller/blends/fillet/fillet_topology.h"
#include "modeller/blends/loop/blend_end_conditions.h"
#include "modeller/brep_store.h"
#include "modeller/modeller_geometry.h"

namespace {

const BrepFace *face_of(const SolidDefinition *def, int32_t loop) {
    return brep_find_face(def, fillet_face_of_loop(def, loop));
}

// Where the track crosses the plane (normal n through p) going along n,
// nearest p: the piece and the point. Of two pieces meeting on the plane
// the one running on into the chain is taken (the later one at the
// chain's start, the earlier at its end). Null when it does not cross.
TgNode *crossing(TgNode *track, const double n[3], const double p[3], int at_start, double at[3]) {
    for (int pass = 0; pass < 2; ++pass) {
        TgNode *best = nullptr;
        double best_gap = 0.0;
        for (TgNode *q = track; q; q = q->next) {
            const IntervalNode *k = q->ivp;
            if (!k) continue;
            double a[3], b[3];
            vec_sub3(k->start_point, p, a);
            vec_sub3(k->end_point, p, b);
            const double sa = vec_dot3(a, n), sb = vec_dot3(b, n);
            const double lim = (std::fabs(sb - sa) + 1.0) * 10.0 * modeller_tol;
            if (sb - sa <= lim || sa > lim || sb < -lim) continue;
            if (pass == 0 && (at_start ? sb <= lim : sa >= -lim)) continue;
            const double t = std::min(1.0, std::max(0.0, -sa / (sb - sa)));
            double x[3], w[3];
            for (int i = 0; i < 3; ++i) x[i] = k->start_point[i] + t * (k->end_point[i] - k->start_point[i]);
            vec_sub3(x, p, w);
            if (!best || vec_len3(w) < best_gap) best = q, best_gap = vec_len3(w), vec_copy3(x, at);
        }
        if (best) return best;
    }
    return nullptr;
}

// Whether no vertex of the solid lies inside what the round takes off (a
// fill fills in) along the chain's end edge e, between the stop plane
// (normal n through pv, the end vertex v) and the edge's other vertex: in
// the section, inside the corner between the chain's two faces (f1 holds
// the track point a1, f2 a2), beyond the round's arc. Such a vertex
// belongs to something the blend would cut through unseen (a void, or
// another body in the way of a fill).
bool end_stretch_clear(const SolidDefinition *def, const BrepEdge *e, int32_t v, const double pv[3],
                       const double n[3], int at_start, const double a1[3], const double a2[3], const BrepFace *f1,
                       const BrepFace *f2, bool concave) {
    const double *po = fillet_vertex_point(def, fillet_far_end(e, v));
    const double *n1 = brep_point(def, f1->normal), *n2 = brep_point(def, f2->normal);
    if (!po || !n1 || !n2) return true;
    double along[3], d[3];
    vec_sub3(pv, po, along);
    const double length = vec_len3(along);
    if (!vec_unit3(along, d)) return true;
    // The section square to the edge: the track points and the round's
    // axis there (r inside both faces of a round, outside both of a fill).
    auto square = [&](const double x[3], double out[3]) {
        double w[3];
        vec_sub3(x, pv, w);
        const double t = vec_dot3(w, d);
        for (int i = 0; i < 3; ++i) out[i] = w[i] - t * d[i];
    };
    double q1[3], q2[3], w[3];
    square(a1, q1);
    square(a2, q2);
    const double r = std::fabs(vec_dot3(q1, n2));
    const double s = concave ? 1.0 : -1.0;
    double axis[3];
    for (int i = 0; i < 3; ++i) axis[i] = q1[i] + s * r * n1[i];
    double other[3];
    for (int i = 0; i < 3; ++i) other[i] = q2[i] + s * r * n2[i];
    vec_sub3(axis, other, w);
    if (r <= 0 || vec_len3(w) > 1e-6 * (r + 1.0)) return true;
    const double zero[3] = {0, 0, 0}, chain_side = at_start ? 1.0 : -1.0;
    const double margin = 10.0 * modeller_tol * (length + 1.0);
    bool clear = true;
    brep_for_each_live<BrepVertex>(const_cast<SolidDefinition *>(def), [&](BrepVertex &x) {
        if (!clear || x.id == v) return;
        const double *p = brep_vertex_point(def, &x);
        if (!p) return;
        double rel[3], q[3], c[3];
        vec_sub3(p, pv, rel);
        if (chain_side * vec_dot3(rel, n) <= margin || -vec_dot3(rel, d) >= length - margin) return;
        square(p, q);
        // Strictly inside the corner: off both faces, on their inner sides
        // for a round, outer for a fill, and nearer the corner than the
        // track points' chord.
        if (s * vec_dot3(q, n1) <= margin || s * vec_dot3(q, n2) <= margin) return;
        if (!blend_point_in_triangle(zero, q1, q2, q, 1)) return;
        vec_sub3(q, axis, c);
        if (vec_len3(c) <= r + margin) return;
        clear = false;
    });
    return clear;
}

}  // namespace

int blend_tangent_stop_setup(const SolidDefinition *def, const BrepEdge *e, int32_t v, const double d[3],
                             const double p[3], int at_start, TgNode *side2_track, TgNode *side1_track,
                             BlendTangentStop *out) {
    *out = BlendTangentStop();
    const bool concave = blend_state().blend_concave != 0;
    const BrepFace *fa = face_of(def, e->nloop), *fb = face_of(def, e->ploop);
    if (!fa || !fb || (fa->tag < 0) == (fb->tag < 0)) return 0;
    const BrepFace *round = fa->tag < 0 ? fa : fb, *plain = fa->tag < 0 ? fb : fa;
    const std::vector<BrepEdge *> at = fillet_edges_at(def, v);
    if (at.size() != 3) return 0;
    // The tangent line: between the round's facet and a plain face beyond
    // it; the edge after the chain's: between that face and the chain's
    // plain face.
    const BrepEdge *line = nullptr, *after = nullptr;
    const BrepFace *beyond = nullptr;
    for (const BrepEdge *x : at) {
        if (x == e) continue;
        const BrepFace *xa = face_of(def, x->nloop), *xb = face_of(def, x->ploop);
        if (!xa || !xb) return 0;
        if (xa == round || xb == round) {
            line = x;
            beyond = xa == round ? xb : xa;
        } else {
            after = x;
        }
    }
    if (!line || !after || !beyond || beyond == plain || beyond->tag < 0 || line->tag != 0) return 0;
    if (!fillet_edge_borders(def, after, plain->id) || !fillet_edge_borders(def, after, beyond->id)) return 0;
    const double *pv = brep_vertex_point(def, brep_find_vertex(def, v));
    const double *pf = fillet_vertex_point(def, fillet_far_end(line, v));
    const double *nb = brep_point(def, beyond->normal);
    if (!pv || !pf || !nb) return 0;
    double w[3], t[3], n[3];
    vec_sub3(pf, pv, w);
    if (!vec_unit3(w, t)) return 0;
    vec_cross(t, nb, w);
    if (!vec_unit3(w, n)) return 0;
    const double dn = vec_dot3(n, d);
    if (tol_zero(dn, 10.0)) return 0;
    if (dn < 0) vec_scale3(-1.0, n, n);
    // Side 1's crossing lies on the side-2 track, in a side-1 face.
    out->piece1 = crossing(side2_track, n, p, at_start, out->at1);
    out->piece2 = crossing(side1_track, n, p, at_start, out->at2);
    if (!out->piece1 || !out->piece2) return 0;
    const BrepFace *f1 = out->piece1->fp, *f2 = out->piece2->fp;
    if (!((f1 == plain && f2 == round) || (f1 == round && f2 == plain))) return 0;
    // The round's side ends on the tangent line, the plain side inside its
    // face.
    int code = 0;
    const double *on_line = f1 == round ? out->at1 : out->at2;
    if (!pt_on_segment(pv, pf, on_line, &code) || code != kPosInside) return 0;
    // Nothing else of the solid may pass through the corner the end
    // closes.
    bool clear = true;
    brep_for_each_live<BrepEdge>(const_cast<SolidDefinition *>(def), [&](BrepEdge &x) {
        if (!clear || x.vstart == v || x.vend == v) return;
        const double *a = fillet_vertex_point(def, x.vstart), *b = fillet_vertex_point(def, x.vend);
        if (!a || !b) return;
        double da[3], db[3];
        vec_sub3(a, pv, da);
        vec_sub3(b, pv, db);
        const double sa = vec_dot3(da, n), sb = vec_dot3(db, n);
        const bool a_on = tol_zero(sa, 10.0), b_on = tol_zero(sb, 10.0);
        if (a_on && blend_point_in_triangle(pv, out->at1, out->at2, a, 1)) clear = false;
        if (b_on && blend_point_in_triangle(pv, out->at1, out->at2, b, 1)) clear = false;
        if (a_on || b_on || (sa > 0) == (sb > 0)) return;
        double c[3];
        for (int i = 0; i < 3; ++i) c[i] = a[i] + sa / (sa - sb) * (b[i] - a[i]);
        if (blend_point_in_triangle(pv, out->at1, out->at2, c, 1)) clear = false;
    });
    if (!clear || !end_stretch_clear(def, e, v, pv, n, at_start, out->at1, out->at2, f1, f2, concave)) {
        vel_printf("\nError - interference detected\n");
        return -1;
    }
    // The corner face of a round looks back along the chain, to where the
    // round took the material off; a fill's end face looks away from the
    // fill, on along the chain.
    vec_copy3(n, out->normal);
    if ((at_start != 0) == concave) vec_scale3(-1.0, out->normal, out->normal);
    out->face = beyond->id;
    out->plain_side = f1 == plain ? 1 : 2;
    return 1;
}
