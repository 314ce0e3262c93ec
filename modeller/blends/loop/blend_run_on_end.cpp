// The end of an open chain blend that runs on past its end vertex.
#include "modeller/blends/loop/blend_run_on_end.h"

#include "modeller/blends/loop/blend_faces.h"
#include "modeller/blends/fillet/fillet_topology.h"
#include "modeller/brep_euler.h"
#include "modeller/brep_store.h"
#include "modeller/euler_support.h"
#include "modeller/modeller_geometry.h"

namespace {

// The edge and side that name v's place in face f.
bool wedge(const SolidDefinition *def, int32_t v, int32_t f, BrepEdge **edge, int *side) {
    for (BrepEdge *e : fillet_edges_at(def, v))
        for (int s = 0; s < 2; ++s)
            if (fillet_face_of_loop(def, side_rule_loop(e, v, s)) == f) {
                *edge = e;
                *side = s;
                return true;
            }
    return false;
}

void mark_outline(BrepEdge *e) {
    e->class_word = kBlendBoundaryClass;
    e->flags |= kBlendBoundaryFlag;
}

}  // namespace

int blend_free_end_face(const SolidDefinition *def, int32_t j, int32_t end_vertex, int32_t *face, double normal[3],
                        int32_t *tag) {
    const std::vector<BrepEdge *> at = fillet_edges_at(def, j);
    if (at.size() != 1) return modeller_fail("\nError - blend inconsistency detected\n");
    *face = fillet_face_of_loop(def, at[0]->nloop);
    const BrepFace *f = brep_find_face(def, *face);
    const double *n = f ? brep_point(def, f->normal) : nullptr;
    if (!n || !fillet_face_has_vertex(def, *face, end_vertex)) return modeller_fail(kMsgFailedToFindAddress);
    vec_copy3(n, normal);
    *tag = f->tag;
    return 1;
}

int blend_run_on_outline(SolidDefinition *def, const BlendEnd &end, BrepVertex *j1, BrepVertex *j2) {
    if (end.word & kBlendEndCornerJoinsFace) {
        // Both junctions lie on the end face's edges at the vertex: those
        // pieces close the blend's outline.
        for (BrepVertex *j : {j1, j2}) {
            BrepEdge *piece = fillet_edge_between(def, end.vertex, j->id);
            if (!piece) return modeller_fail("\nError - blend inconsistency detected\n");
            mark_outline(piece);
        }
        return 1;
    }
    BrepVertex *runs = end.word & kBlendEndRunOn1 ? j1 : j2, *meets = runs == j1 ? j2 : j1;
    // The running-on junction is the free end of its side's boundary, in
    // the face that runs on.
    int32_t face = 0, tag = 0;
    double normal[3];
    if (!blend_free_end_face(def, runs->id, end.vertex, &face, normal, &tag)) return 0;
    BrepEdge *grown = nullptr, *ea = nullptr, *eb = nullptr;
    int sa = 0, sb = 0;
    BrepVertex *v = brep_find_vertex(def, end.vertex);
    if (!v || !wedge(def, runs->id, face, &ea, &sa) || !wedge(def, end.vertex, face, &eb, &sb))
        return modeller_fail(kMsgFailedToFindAddress);
    // A boundary that is still a strut of its own (both of its ends run
    // on) is joined to the vertex's loop; otherwise the edge cuts the face.
    if (side_rule_loop(ea, runs->id, sa) == side_rule_loop(eb, end.vertex, sb)) {
        BrepFace *made = nullptr;
        if (!fillet_cut_face(def, face, runs->id, end.vertex, normal, 0, &grown, &made)) return 0;
        made->tag = tag;
    } else if (!brep_mekr(def, runs, sa, ea, v, sb, eb, 0, &grown)) {
        return modeller_fail("\nError - failed to make edge kill ring\n");
    }
    mark_outline(grown);
    BrepEdge *piece = fillet_edge_between(def, end.vertex, meets->id);
    if (!piece) return modeller_fail("\nError - blend inconsistency detected\n");
    mark_outline(piece);
    return 1;
}

int blend_run_on_section(SolidDefinition *def, const BlendEnd &end, BrepFace **face, const std::vector<double> &section,
                         int count, BrepVertex *j1, BrepVertex *j2, std::vector<BrepVertex *> *chain) {
    const bool stop = (end.word & kBlendEndTangentStop) != 0;
    double normal[3];
    if (!vec_unit3(stop ? end.stop.normal : end.plane, normal)) return modeller_fail(kMsgFailedToFindAddress);
    (*chain)[0] = j1;
    (*chain)[size_t(count)] = j2;
    int32_t at = j1->id;
    for (int i = 1; i < count; ++i) {
        BrepVertex *nv = nullptr;
        BrepEdge *ne = nullptr;
        if (!fillet_grow(def, at, (*face)->id, section.data() + 3 * i, &nv, &ne))
            return modeller_fail("\nError - failed to make edge vertex\n");
        mark_outline(ne);
        (*chain)[size_t(i)] = nv;
        at = nv->id;
    }
    BrepEdge *closing = nullptr;
    BrepFace *made = nullptr;
    if (!fillet_cut_face(def, (*face)->id, at, j2->id, normal, 0, &closing, &made)) return 0;
    mark_outline(closing);
    const bool made_is_corner = fillet_face_has_vertex(def, made->id, end.vertex);
    BrepFace *corner = made_is_corner ? made : *face;
    if (!made_is_corner) *face = made;
    if (stop) {
        // A square stop: the corner is a flat face of its own, in the stop
        // plane, and the end vertex stays at the sharp edge beyond.
        if (!fillet_set_plane(def, corner, normal)) return modeller_fail(kMsgFailedToFindAddress);
        corner->tag = ++def->highest_face_tag;
        return 1;
    }
    // The corner joins the end face across the piece of the end face's
    // edge it holds.
    BrepVertex *runs = end.word & kBlendEndRunOn1 ? j1 : j2, *meets = runs == j1 ? j2 : j1;
    BrepEdge *piece = fillet_edge_between(def, end.vertex, meets->id);
    if (!piece) return modeller_fail(kMsgFailedToFindAddress);
    if (!brep_kef(def, piece, corner)) return modeller_fail("\nError - failed to kill edge face\n");
    if (end.word & kBlendEndCornerJoinsFace) {
        // The other piece now has the end face on both sides: it goes with
        // the vertex.
        BrepEdge *other = fillet_edge_between(def, end.vertex, runs->id);
        BrepVertex *v = brep_find_vertex(def, end.vertex);
        if (!other || !v) return modeller_fail(kMsgFailedToFindAddress);
        if (fillet_face_of_loop(def, other->nloop) != fillet_face_of_loop(def, other->ploop) ||
            fillet_edges_at(def, end.vertex).size() != 1)
            return modeller_fail("\nError - blend inconsistency detected\n");
        if (!brep_kev(def, other, v)) return modeller_fail("\nError - failed to kill edge vertex\n");
        return 1;
    }
    // The end vertex is left between the edge to the running-on junction
    // and the end face's edge along the running-on face: one line, one
    // edge.
    BrepVertex *v = brep_find_vertex(def, end.vertex);
    BrepEdge *grown = fillet_edge_between(def, end.vertex, runs->id);
    if (!v || !grown) return modeller_fail(kMsgFailedToFindAddress);
    const std::vector<BrepEdge *> left = fillet_edges_at(def, end.vertex);
    if (left.size() != 2) return 1;
    const BrepEdge *other = left[0] == grown ? left[1] : left[0];
    const double *pv = brep_vertex_point(def, v), *pr = brep_vertex_point(def, runs);
    const double *po = fillet_vertex_point(def, fillet_far_end(other, end.vertex));
    if (!pv || !pr || !po) return modeller_fail(kMsgFailedToFindAddress);
    double a[3], b[3], c[3];
    vec_sub3(pr, pv, a);
    vec_sub3(po, pv, b);
    vec_cross(a, b, c);
    if (vec_dot3(a, b) >= 0 || !tol_zero(vec_len3(c) / (vec_len3(a) * vec_len3(b) + 1e-300), 10.0)) return 1;
    if (!brep_kvje(def, v, grown)) return modeller_fail("\nError - failed to kill vertex join edges\n");
    return 1;
}
