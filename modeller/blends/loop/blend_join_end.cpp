// The end of an open chain blend at a corner an earlier round takes off.
#include "modeller/blends/loop/blend_join_end.h"

#include <algorithm>
#include <map>

#include "kernel/messages/output.h"
#include "modeller/blends/loop/blend_conic.h"
#include "modeller/blends/loop/blend_faces.h"
#include "modeller/blends/loop/blend_run_on_end.h"
#include "modeller/blends/fillet/fillet_geometry.h"
#include "modeller/blends/fillet/fillet_mitre_end.h"
#include "modeller/blends/fillet/fillet_topology.h"
#include "modeller/brep_store.h"
#include "modeller/euler_support.h"
#include "modeller/modeller_geometry.h"

namespace {

const BrepFace *face_of(const SolidDefinition *def, int32_t loop) {
    return brep_find_face(def, fillet_face_of_loop(def, loop));
}

// Whether exactly one side of e is a face of tag (of any earlier round
// for tag 0).
bool borders_tag_once(const SolidDefinition *def, const BrepEdge *e, int32_t tag) {
    const BrepFace *a = face_of(def, e->nloop), *b = face_of(def, e->ploop);
    if (!a || !b) return false;
    if (tag == 0) return (a->tag < 0) != (b->tag < 0);
    return (a->tag == tag) != (b->tag == tag);
}


// The round's arcs at both ends of the edge sampled as the blend samples
// its own sections (the conic through the two tangent points, square to
// the edge) instead of at equal angles: where the end meets an earlier
// round along the crease of their facets, the crease's corners between
// the new round's generators then lie in the blend's own facet planes,
// which run from this end's section to the next section on the same
// generator lines. 0 when a conic cannot be made (nothing printed).
int conic_arcs(const double n1[3], const double n2[3], FilletArcs *arcs) {
    const int n = arcs->n;
    std::vector<double> *both[] = {&arcs->start, &arcs->end};
    for (std::vector<double> *points : both) {
        const double p[3] = {(*points)[0], (*points)[1], (*points)[2]};
        const double q[3] = {(*points)[size_t(3 * n)], (*points)[size_t(3 * n + 1)], (*points)[size_t(3 * n + 2)]};
        double shoulder[3], corner[3];
        std::vector<double> out(size_t(3 * (n + 1)));
        if (!PRE_CONIC(p, q, n1, n2, arcs->d, shoulder, corner) ||
            !GEN_CONIC(p, q, shoulder, corner, arcs->d, n + 1, n, out.data()))
            return 0;
        // The tangent points exactly as they were.
        for (int i = 0; i < 3; ++i) out[size_t(i)] = p[i], out[size_t(3 * n + i)] = q[i];
        *points = out;
    }
    return 1;
}

}  // namespace

int blend_join_end_setup(const SolidDefinition *def, const BrepEdge *e, int32_t v, double r, int count,
                         BlendJoinEnd *out) {
    *out = BlendJoinEnd();
    const int32_t f1 = fillet_face_of_loop(def, e->nloop), f2 = fillet_face_of_loop(def, e->ploop);
    const BrepFace *face1 = brep_find_face(def, f1), *face2 = brep_find_face(def, f2);
    if (!face1 || !face2 || face1->tag < 0 || face2->tag < 0) return 0;
    const BrepEdge *w1 = nullptr, *w2 = nullptr;
    const std::vector<BrepEdge *> at = fillet_edges_at(def, v);
    for (BrepEdge *w : at) {
        if (w == e) continue;
        if (fillet_edge_borders(def, w, f1) && !w1)
            w1 = w;
        else if (fillet_edge_borders(def, w, f2) && !w2)
            w2 = w;
    }
    if (!w1 || !w2) return 0;
    const int32_t end_face = at.size() == 3 ? fillet_shared_face(def, w1, w2, f1, f2) : 0;
    const BrepFace *ef = brep_find_face(def, end_face);
    if (at.size() == 3 && (!ef || ef->tag >= 0)) return 0;
    const double *ps = fillet_vertex_point(def, e->vstart), *pe = fillet_vertex_point(def, e->vend);
    const double *n1 = brep_point(def, face1->normal), *n2 = brep_point(def, face2->normal);
    if (!ps || !pe || !n1 || !n2) return modeller_fail(kMsgFailedToFindAddress) - 1;
    FilletArcs arcs;
    const char *why = nullptr;
    if (!fillet_arcs(ps, pe, n1, n2, r, r, count, &arcs, &why)) {
        vel_printf("%s", why);
        return -1;
    }
    const bool start = v == e->vstart;
    out->n = arcs.n;
    out->vertex = v;
    out->reversed = e->class_word != kBlendEdgeForward;
    // Two earlier rounds that are no sphere with the new one: the end is
    // walked across their facets, as the edge fillet's is.
    auto across = [&]() {
        const int walked =
            fillet_across_rounds_setup(def, e, v, w1, w2, f1, f2, arcs, start, &out->across, &out->profile);
        if (walked != 1) return walked;
        out->kind = 4;
        return 1;
    };
    if (at.size() != 3) {
        if (fillet_smooth_sphere_setup(def, v, w1, w2, f1, f2, arcs, start, &out->sphere, &out->profile) != 1)
            return across();
        out->kind = 3;
        return 1;
    }
    if (fillet_round_end_setup(def, v, w1, w2, f1, f2, end_face, arcs, start, &out->earlier, &out->profile) == 1) {
        out->kind = 1;
        return 1;
    }
    // At a concave corner of the face's outline, where the earlier round
    // ran on to the wall: the two rounds meet beyond its arc, in a mitre
    // or along the crease of their facets.
    FilletArcs sampled = arcs;
    const int mitre = conic_arcs(n1, n2, &sampled) ? fillet_mitre_end_setup(def, v, w1, w2, f1, f2, end_face,
                                                                            sampled, start, &out->meet, &out->profile)
                                                   : 0;
    if (mitre < 0) return -1;
    if (mitre == 1) {
        out->kind = 5;
        out->earlier = out->meet.earlier;
        return 1;
    }
    const int joined =
        fillet_join_existing_setup(def, e, v, w1, w2, f1, f2, end_face, arcs, start, &out->join, &out->profile);
    if (joined < 0) return -1;
    if (joined == 0) return across();
    out->kind = 2;
    return 1;
}

std::vector<double> blend_join_end_section(const BlendJoinEnd &end) {
    std::vector<double> s(end.profile);
    if (end.reversed)
        for (int k = 0; k <= end.n / 2; ++k)
            for (int i = 0; i < 3; ++i) std::swap(s[size_t(3 * k + i)], s[size_t(3 * (end.n - k) + i)]);
    return s;
}

int blend_join_end_outline(SolidDefinition *def, const BlendJoinEnd &end, BrepVertex *j1, BrepVertex *j2) {
    int32_t tag = end.kind == 1 || end.kind == 5 ? end.earlier.tag : 0;
    if (end.kind == 2 && !end.join.faces.faces.empty()) {
        const BrepFace *f = brep_find_face(def, end.join.faces.faces.front());
        tag = f ? f->tag : 0;
    }
    // A sphere's corner and one walked across two rounds border rounds of
    // more than one tag: any earlier round's face counts.
    if (end.kind >= 3) tag = 0;
    // A mitre's records name the earlier round by its facets.
    for (int32_t facet : end.kind == 5 ? end.earlier.facets : std::vector<int32_t>()) {
        const BrepFace *f = brep_find_face(def, facet);
        if (!tag && f && f->tag < 0) tag = f->tag;
    }
    if (tag > 0 || (tag == 0 && (end.kind < 3 || end.kind == 5))) return modeller_fail(kMsgFailedToFindAddress);
    // From the end vertex along the edges with the earlier round on one
    // side only (its tangent line, the chords of its end arc, the edge
    // beyond it) to each junction, the shortest way.
    for (BrepVertex *target : {j1, j2}) {
        // At a mitre the junction off the earlier arc lies on the earlier
        // tangent line's run on past the end vertex: the edge to it across
        // the face carries that line on.
        if (end.kind == 5 && !fillet_face_has_vertex(def, end.earlier.arc_face, target->id) &&
            !fillet_edge_between(def, end.vertex, target->id)) {
            int32_t face = 0, face_tag = 0;
            double normal[3];
            if (!blend_free_end_face(def, target->id, end.vertex, &face, normal, &face_tag)) return 0;
            BrepEdge *grown = nullptr;
            BrepFace *made = nullptr;
            if (!fillet_cut_face(def, face, target->id, end.vertex, normal, 0, &grown, &made)) return 0;
            made->tag = face_tag;
            grown->class_word = kBlendBoundaryClass;
            continue;
        }
        std::map<int32_t, BrepEdge *> came_by{{end.vertex, nullptr}};
        std::vector<int32_t> front{end.vertex};
        for (int depth = 0; depth < 4 * end.n + 8 && !came_by.count(target->id) && !front.empty(); ++depth) {
            std::vector<int32_t> next;
            for (int32_t at : front)
                for (BrepEdge *x : fillet_edges_at(def, at)) {
                    const int32_t to = fillet_far_end(x, at);
                    // The last step may be the piece of the edge beyond
                    // the arc that the junction split.
                    if ((!borders_tag_once(def, x, tag) && to != target->id) || came_by.count(to)) continue;
                    came_by[to] = x;
                    next.push_back(to);
                }
            front = next;
        }
        if (!came_by.count(target->id)) return modeller_fail("\nError - blend inconsistency detected\n");
        for (int32_t at = target->id; at != end.vertex;) {
            BrepEdge *x = came_by[at];
            x->class_word = kBlendBoundaryClass;
            at = fillet_far_end(x, at);
        }
    }
    return 1;
}

int blend_join_end_build(SolidDefinition *def, const BlendJoinEnd &end, BrepFace **face, BrepVertex *j1,
                         BrepVertex *j2, const BrepVertex *inside, std::vector<BrepVertex *> *chain) {
    // The profile's own order: point 0 in the edge's negative-loop face.
    BrepVertex *t1 = end.reversed ? j2 : j1, *t2 = end.reversed ? j1 : j2;
    std::vector<int32_t> ids;
    int made = 0;
    int32_t strip = (*face)->id;
    if (end.kind == 3)
        made = fillet_smooth_sphere_build(def, end.sphere, &strip, t1->id, t2->id, &ids);
    else if (end.kind == 5)
        made = fillet_mitre_end_build(def, end.meet, end.n, &strip, t1->id, t2->id, &ids);
    else if (end.kind == 1)
        made = fillet_round_end_profile(def, end.earlier, end.n, end.earlier.line_index == 0 ? t1->id : t2->id,
                                        end.profile, &ids);
    else
        made = fillet_extend_neighbourhood_build(def, end.kind == 4 ? end.across.faces : end.join.faces, end.n,
                                                 (*face)->id, t1->id, t2->id, end.profile, &ids);
    if (!made) return 0;
    if (int(ids.size()) != end.n + 1) return modeller_fail("\nError - failed to create profile\n");
    for (int k = 0; k <= end.n; ++k) {
        BrepVertex *v = brep_find_vertex(def, ids[size_t(end.reversed ? end.n - k : k)]);
        if (!v) return modeller_fail(kMsgFailedToFindAddress);
        (*chain)[size_t(k)] = v;
    }
    // The blend face: the corner went into it; found again by a vertex
    // only it holds next to the section.
    BrepFace *found = nullptr;
    brep_for_each_live<BrepFace>(def, [&](BrepFace &f) {
        if (!found && fillet_face_has_vertex(def, f.id, inside->id) && fillet_face_has_vertex(def, f.id, j1->id))
            found = &f;
    });
    if (!found) return modeller_fail(kMsgFailedToFindAddress);
    *face = found;
    return 1;
}
