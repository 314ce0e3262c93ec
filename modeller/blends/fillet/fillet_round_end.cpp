// The end of an edge fillet at an earlier round of the same size.
#include "modeller/blends/fillet/fillet_round_end.h"

#include <cmath>

#include "modeller/blends/fillet/fillet_topology.h"
#include "modeller/brep_euler.h"
#include "modeller/brep_store.h"
#include "modeller/modeller_geometry.h"

namespace {

int32_t face_tag(const SolidDefinition *def, int32_t loop) {
    const BrepFace *f = brep_find_face(def, fillet_face_of_loop(def, loop));
    return f ? f->tag : 0;
}

// The face of e's two with tag, or 0.
int32_t face_with_tag(const SolidDefinition *def, const BrepEdge *e, int32_t tag) {
    for (int32_t loop : {e->nloop, e->ploop})
        if (face_tag(def, loop) == tag) return fillet_face_of_loop(def, loop);
    return 0;
}

// Whether point q lies on the line p + s u.
bool on_line(const double p[3], const double u[3], const double q[3]) {
    double pq[3], c[3];
    vec_sub3(q, p, pq);
    vec_cross(pq, u, c);
    return tol_zero(vec_len3(c) / vec_len3(u), 10.0);
}

// Whether e is a crease between a facet of the round tagged tag and a
// facet of another round.
bool crease_with_other_round(const SolidDefinition *def, const BrepEdge *e, int32_t tag) {
    const int32_t a = face_tag(def, e->nloop), b = face_tag(def, e->ploop);
    return (a == tag && b < 0 && b != tag) || (b == tag && a < 0 && a != tag);
}

}  // namespace

int fillet_round_end_walk(const SolidDefinition *def, int32_t v, const BrepEdge *w1, const BrepEdge *w2, int32_t f1,
                          int32_t f2, int32_t end_face, int n, FilletRoundEnd *end, bool cut_short) {
    const BrepFace *ef = brep_find_face(def, end_face);
    if (!ef || ef->tag >= 0) return 0;
    end->tag = ef->tag;
    // One wing is the earlier round's tangent line, the other the first
    // chord of its end arc in the other face.
    const BrepEdge *line = nullptr, *chord = nullptr;
    int32_t arc_face = 0;
    if ((w1->flags & 1) && !(w2->flags & 1)) {
        line = w1, chord = w2, arc_face = f2, end->line_index = 0;
    } else if ((w2->flags & 1) && !(w1->flags & 1)) {
        line = w2, chord = w1, arc_face = f1, end->line_index = n;
    } else {
        return 0;
    }
    end->line = line->id;
    // Follow the arc in its face while its chords border the round.
    end->arc = {v};
    end->generators = {0};
    end->facets = {0};
    const BrepEdge *c = chord;
    int32_t at = v;
    for (;;) {
        const int32_t facet = face_with_tag(def, c, end->tag);
        if (!facet || !fillet_edge_borders(def, c, arc_face)) return 0;
        end->facets.push_back(facet);
        at = fillet_far_end(c, at);
        end->arc.push_back(at);
        if (int(end->arc.size()) > n + 1) return 0;  // n: the most facets looked for
        const std::vector<BrepEdge *> around = fillet_edges_at(def, at);
        if (around.size() != 3) return 0;
        const BrepEdge *next = nullptr, *down = nullptr;
        for (const BrepEdge *x : around) {
            if (x == c) continue;
            if (fillet_edge_borders(def, x, arc_face))
                next = x;
            else
                down = x;
        }
        if (!next || !down) return 0;
        if (!face_with_tag(def, next, end->tag)) {
            // The arc leaves the round here: the last vertex, its edge down
            // the earlier round's other tangent line, or the crease a later
            // round left across the arc.
            if (!(down->flags & 1) && !(cut_short && crease_with_other_round(def, down, end->tag))) return 0;
            end->generators.push_back(0);
            break;
        }
        // An arc vertex inside the round: its generator edge goes down
        // between two facets.
        if (down->tag != 1) return 0;
        end->generators.push_back(down->id);
        c = next;
    }
    end->arc_face = arc_face;
    return 1;
}

int fillet_round_end_setup(const SolidDefinition *def, int32_t v, const BrepEdge *w1, const BrepEdge *w2, int32_t f1,
                           int32_t f2, int32_t end_face, const FilletArcs &arcs, bool start, FilletRoundEnd *end,
                           std::vector<double> *profile) {
    const int n = arcs.n;
    if (!fillet_round_end_walk(def, v, w1, w2, f1, f2, end_face, n, end) || int(end->arc.size()) != n + 1) return 0;
    const BrepEdge *line = brep_find_edge(def, end->line);
    if (!line) return 0;

    // Each generator line of the new round must meet its generator edge.
    profile->assign(size_t(3 * (n + 1)), 0.0);
    for (int i = 0; i <= n; ++i) {
        const double *a = start ? arcs.start_point(i) : arcs.end_point(i);
        const double *b = start ? arcs.end_point(i) : arcs.start_point(i);
        double g[3];
        vec_sub3(a, b, g);
        const int j = end->line_index == 0 ? i : n - i;
        double *out = &(*profile)[size_t(3 * i)];
        const BrepEdge *edge = j == 0 ? line : j == n ? nullptr : brep_find_edge(def, end->generators[size_t(j)]);
        if (j == n) {
            const double *w = fillet_vertex_point(def, end->arc[size_t(n)]);
            if (!w || !on_line(a, g, w)) return 0;
            vec_copy3(w, out);
            continue;
        }
        if (!edge) return 0;
        const int32_t from = j == 0 ? v : end->arc[size_t(j)];
        const double *p0 = fillet_vertex_point(def, from), *p1 = fillet_vertex_point(def, fillet_far_end(edge, from));
        if (!p0 || !p1 || !fillet_line_meets_segment(a, g, p0, p1, out)) return 0;
        // Both neighbouring facets must border this generator.
        if (j > 0 && !(fillet_edge_borders(def, edge, end->facets[size_t(j)]) &&
                       fillet_edge_borders(def, edge, end->facets[size_t(j + 1)])))
            return 0;
    }
    return 1;
}

int fillet_round_end_profile(SolidDefinition *def, const FilletRoundEnd &end, int n, int32_t line_vertex,
                             const std::vector<double> &profile, std::vector<int32_t> *ids) {
    // Vertices along the arc positions: the line's split, the generators'
    // splits, the arc's last vertex.
    std::vector<int32_t> at(size_t(n + 1), 0);
    at[0] = line_vertex;
    at[size_t(n)] = end.arc[size_t(n)];
    for (int j = 1; j < n; ++j) {
        BrepEdge *g = brep_find_edge(def, end.generators[size_t(j)]);
        if (!g) return modeller_fail(kMsgFailedToFindAddress);
        const int i = end.line_index == 0 ? j : n - j;
        BrepEdge *half = nullptr;
        BrepVertex *split = nullptr;
        if (!brep_semv(def, g, &profile[size_t(3 * i)], &half, &split))
            return modeller_fail("\nError - failed to split edge make vertex\n");
        at[size_t(j)] = split->id;
    }
    // Each facet of the earlier round is cut along the profile; the part
    // holding the arc chord goes.
    for (int k = 1; k <= n; ++k) {
        BrepFace *facet = brep_find_face(def, end.facets[size_t(k)]);
        const double *plane = facet ? brep_point(def, facet->normal) : nullptr;
        if (!plane) return modeller_fail(kMsgFailedToFindAddress);
        const double normal[3] = {plane[0], plane[1], plane[2]};
        BrepEdge *cut = nullptr;
        BrepFace *made = nullptr;
        if (!fillet_cut_face(def, facet->id, at[size_t(k - 1)], at[size_t(k)], normal, 0, &cut, &made)) return 0;
        made->tag = end.tag;
        const int32_t upper = fillet_face_has_vertex(def, made->id, end.arc[size_t(k - 1)]) ? made->id : facet->id;
        BrepEdge *chord = fillet_edge_between(def, end.arc[size_t(k - 1)], end.arc[size_t(k)]);
        BrepFace *upper_face = brep_find_face(def, upper);
        if (!chord || !upper_face) return modeller_fail(kMsgFailedToFindAddress);
        if (!brep_kef(def, chord, upper_face)) return modeller_fail("\nError - failed to kill edge face\n");
    }
    // What is left of the corner hangs from the profile: the earlier
    // tangent line's end and the generators' ends, with the arc vertices.
    for (int j = 0; j < n; ++j) {
        BrepEdge *stub = fillet_edge_between(def, end.arc[size_t(j)], at[size_t(j)]);
        BrepVertex *corner = brep_find_vertex(def, end.arc[size_t(j)]);
        if (!stub || !corner) return modeller_fail(kMsgFailedToFindAddress);
        if (!brep_kev(def, stub, corner)) return modeller_fail("\nError - failed to kill edge vertex\n");
    }
    ids->assign(size_t(n + 1), 0);
    for (int j = 0; j <= n; ++j) (*ids)[size_t(end.line_index == 0 ? j : n - j)] = at[size_t(j)];
    return 1;
}
