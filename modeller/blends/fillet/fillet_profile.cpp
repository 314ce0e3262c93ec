// The end profile of the edge fillet across a plain end face, laid piece
// by piece through the face's intervals, and the old corner's removal.
#include "modeller/blends/fillet/fillet_profile.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "modeller/blends/fillet/fillet_topology.h"
#include "modeller/blends/interval_ops.h"
#include "modeller/boolean/bool_intercepts.h"
#include "modeller/boolean/bool_intervals.h"
#include "modeller/boolean/bool_pools.h"
#include "modeller/brep_euler.h"
#include "modeller/containment/brep_containment.h"
#include "modeller/brep_store.h"
#include "modeller/modeller_geometry.h"
#include "modeller/ufo_euler_by_id.h"

namespace {

const char *const kInterference = "\nError - interference detected\n";
const char *const kCannotComplete = "\nError - cannot complete fillet intersection\n";

// The intervals of the line from p along unit d in face f (normal n); 0
// after a message, 1 with the list (null when the line misses the face).
int line_in_face(SolidDefinition *def, int32_t f, const double p[3], const double d[3], const double n[3],
                 IntervalNode **out) {
    int step = 0;
    if (blend_line_in_face(def, f, p, d, n, out, &step)) return 1;
    return modeller_fail(step == 1 ? "\nError - failed to intersect line with a face\n"
                : step == 2 ? "\nError - failed to form intersection intervals\n"
                            : kMsgFailedToFindAddress);
}

}  // namespace

int fillet_profile_step(SolidDefinition *def, FilletProfileStep *st) {
    st->crossed = st->done = 0;
    st->made_face = 0;
    const IntervalNode *k = st->intervals;
    while (k && blend_negative(k->start_parameter)) k = k->next;
    if (!k || blend_positive(k->start_parameter) || !k->start_vertex || k->start_vertex->id != st->vertex) return 0;
    if (k->along) return modeller_fail(kInterference);
    const double diff = k->end_parameter - st->length;
    const double tw = 10.0 * modeller_tol * (std::fabs(diff) + 1.0);
    int32_t reached = 0;
    if (diff > tw) {
        // The target lies inside the face: one edge into it.
        if (st->last) return modeller_fail(kCannotComplete);
        BrepVertex *nv = nullptr;
        BrepEdge *ne = nullptr;
        if (!fillet_grow(def, st->vertex, st->face, st->target, &nv, &ne))
            return modeller_fail("\nError - failed to make edge vertex\n");
        st->edge = ne->id;
        reached = nv->id;
        st->done = 1;
    } else {
        // The piece runs to the face's boundary.
        st->crossed = 1;
        st->done = diff > -tw;
        const int32_t end_vertex = k->end_vertex ? k->end_vertex->id : 0;
        if (st->last && st->done && end_vertex != st->v2) return modeller_fail(kCannotComplete);
        if (end_vertex && k->next && k->next->start_vertex && k->next->start_vertex->id == end_vertex &&
            end_vertex != st->v2)
            return modeller_fail(kInterference);
        vec_copy3(k->end_point, st->target);
        if (end_vertex) {
            if (!k->edge3 && !k->edge4 && end_vertex != st->v2) return 0;
            reached = end_vertex;
        } else {
            BrepEdge *split = k->edge3 ? k->edge3 : k->edge4;
            BrepEdge *half = nullptr;
            BrepVertex *nv = nullptr;
            if (!split || !brep_semv(def, split, st->target, &half, &nv))
                return modeller_fail("\nError - failed to split edge make vertex\n");
            reached = nv->id;
        }
        const BrepFace *face = brep_find_face(def, st->face);
        if (!face) return modeller_fail(kMsgFailedToFindAddress);
        const int32_t tag = face->tag;
        BrepEdge *ne = nullptr;
        BrepFace *made = nullptr;
        if (!fillet_cut_face(def, st->face, st->vertex, reached, st->normal, 0, &ne, &made)) return 0;
        // The part cut off is the face's too.
        made->tag = tag;
        if (made->first_loop != made->last_loop) return modeller_fail(kInterference);
        st->edge = ne->id;
        st->made_face = made->id;
    }
    st->vertex = reached;
    if (BrepEdge *e = brep_find_edge(def, st->edge)) e->class_word = st->k;
    if (!st->first_edge) {
        st->first_edge = st->edge;
        st->first_vertex = st->vertex;
    }
    return 1;
}

int fillet_next_face(const SolidDefinition *def, int32_t vertex, const int32_t left[2], const double c[3],
                     const double line_point[3], const double line_dir[3], const double profile_dir[3],
                     int32_t *face, double normal[3]) {
    const std::vector<BrepEdge *> at = fillet_edges_at(def, vertex);
    // How far from c a probe is taken into a face: well inside the edges
    // that meet there.
    double shortest = 0;
    std::vector<int32_t> faces;
    for (const BrepEdge *e : at) {
        const double *p = fillet_vertex_point(def, fillet_far_end(e, vertex));
        if (!p) return 0;
        double cp[3];
        vec_sub3(p, c, cp);
        const double l = vec_len3(cp);
        if (l > 0 && (shortest == 0 || l < shortest)) shortest = l;
        for (int32_t loop : {e->nloop, e->ploop}) {
            const int32_t f = fillet_face_of_loop(def, loop);
            if (f != left[0] && f != left[1] && std::find(faces.begin(), faces.end(), f) == faces.end())
                faces.push_back(f);
        }
    }
    if (shortest <= 0) return 0;
    double best = 0;
    int found = 0;
    for (int32_t id : faces) {
        const BrepFace *f = brep_find_face(def, id);
        const double *nf = f ? brep_point(def, f->normal) : nullptr;
        if (!nf || f->tag < 0) continue;
        int single = 0;
        double t = 0;
        if (!LINEVPLA(nf, c, line_point, line_dir, &single, &t) || !single) continue;
        double q[3], v[3];
        for (int i = 0; i < 3; ++i) q[i] = line_point[i] + t * line_dir[i];
        vec_sub3(q, c, v);
        if (!vec_unit3(v, v)) continue;
        const double dot = vec_dot3(v, profile_dir);
        if (!(dot > best)) continue;
        // The direction must lead into the face from c.
        double probe[3];
        for (int i = 0; i < 3; ++i) probe[i] = c[i] + 1e-3 * shortest * v[i];
        int code = 0;
        BrepEdge *on = nullptr;
        BrepVertex *at_vertex = nullptr;
        if (!brep_point_in_face(def, f, nf, probe, &code, &on, &at_vertex) || on) continue;
        best = dot;
        *face = id;
        vec_copy3(nf, normal);
        found = 1;
    }
    return found;
}

int fillet_make_profile(SolidDefinition *def, int32_t v, int32_t f, const double n0[3], int32_t t1, int32_t t2,
                        const std::vector<double> &points, int n, std::vector<int32_t> *ids,
                        const std::vector<double> &generators) {
    ids->assign(size_t(n + 1), 0);
    (*ids)[0] = t1;
    FilletProfileStep st;
    st.v2 = t2;
    st.vertex = t1;
    const double *c = fillet_vertex_point(def, t1);
    if (!c) return modeller_fail(kMsgFailedToFindAddress);
    double at[3];
    vec_copy3(c, at);
    int32_t corner = 0;
    // The profile starts in the end face; a step that went on into the
    // face beyond leaves the next one there.
    st.face = f;
    vec_copy3(n0, st.normal);
    const double *end_point = fillet_vertex_point(def, t2);
    if (!end_point) return modeller_fail(kMsgFailedToFindAddress);
    // Moves the step on into the face beyond the one the last piece left,
    // that step k's generator line leads into on the way to t2 (the
    // profile may turn sharply where the faces meet at an angle).
    auto go_on = [&](int k) {
        const int32_t left[2] = {st.face, st.made_face};
        double nf[3], towards[3];
        int32_t next = 0;
        vec_sub3(end_point, at, towards);
        if (generators.empty() || !vec_unit3(towards, towards) ||
            !fillet_next_face(def, st.vertex, left, at, &points[size_t(3 * k)], &generators[size_t(3 * k)], towards,
                              &next, nf))
            return modeller_fail("\nError - failed to find next face\n");
        st.face = next;
        vec_copy3(nf, st.normal);
        return 1;
    };
    for (int k = 1; k <= n; ++k) {
        st.k = k;
        st.last = k == n;
        // A step that ended on the face's boundary hands the next one on to
        // the face beyond.
        if (k > 1 && st.crossed && !go_on(k)) return 0;
        vec_copy3(&points[size_t(3 * k)], st.target);
        // With the generator lines each step aims where its line meets the
        // face it is in.
        if (!generators.empty()) {
            int single = 0;
            double t = 0;
            if (!LINEVPLA(st.normal, at, &points[size_t(3 * k)], &generators[size_t(3 * k)], &single, &t) || !single)
                return 0;
            for (int i = 0; i < 3; ++i) st.target[i] = points[size_t(3 * k + i)] + t * generators[size_t(3 * k + i)];
        }
        for (int piece = 0; piece < 64; ++piece) {
            double d[3];
            vec_sub3(st.target, at, d);
            st.length = vec_len3(d);
            if (!vec_unit3(d, d)) return modeller_fail("\nError - failed to make the fillet profile\n");
            if (!line_in_face(def, st.face, at, d, st.normal, &st.intervals)) return 0;
            if (!st.intervals) return 0;
            const int32_t in_face = st.face;
            const int made = fillet_profile_step(def, &st);
            interval_list_free(st.intervals);
            st.intervals = nullptr;
            if (!made) return modeller_fail("\nError - failed to make the fillet profile\n");
            // The corner is the end face's part at v.
            if (in_face == f && st.made_face && fillet_face_has_vertex(def, st.made_face, v)) corner = st.made_face;
            vec_copy3(st.target, at);
            if (st.done) break;
            // The piece left the face short of the target: the step goes on
            // in the face beyond, towards where its generator line meets it.
            if (piece == 63 || !go_on(k)) return piece == 63 ? modeller_fail("\nError - failed to find next face\n") : 0;
            int single = 0;
            double t = 0;
            if (!LINEVPLA(st.normal, at, &points[size_t(3 * k)], &generators[size_t(3 * k)], &single, &t) || !single)
                return 0;
            for (int i = 0; i < 3; ++i) st.target[i] = points[size_t(3 * k + i)] + t * generators[size_t(3 * k + i)];
        }
        (*ids)[size_t(k)] = st.vertex;
    }
    if ((*ids)[size_t(n)] != t2) return modeller_fail(kCannotComplete);
    if (!corner) corner = f;
    if (!fillet_kill_redundant(def, v, t1, t2, corner))
        return modeller_fail("\nError - failed to kill the redundant topology\n");
    // The profile's indices are spent once the facets are cut from its
    // vertices.
    for (int k = 1; k <= n; ++k)
        if (BrepEdge *e = fillet_edge_between(def, (*ids)[size_t(k - 1)], (*ids)[size_t(k)])) e->class_word = 0;
    return 1;
}

int fillet_kill_chain(SolidDefinition *def, int32_t edge, int32_t vertex, int sense, int32_t strip, int32_t stop) {
    int32_t at = vertex, x = edge;
    for (int guard = 0; guard < 100000; ++guard) {
        BrepEdge *e = brep_find_edge(def, x);
        if (!e) return modeller_fail(kMsgFailedToFindAddress);
        // The profile's own edges bound the corner: the chain ends there.
        if (e->class_word != 0) return 1;
        // The edge that follows round the chain's vertex, found while the
        // edge is still there.
        auto next_round = [&](int32_t around, int32_t *next) {
            BrepEdge *n = nullptr;
            BrepLoop *ln = nullptr, *lp = nullptr;
            BrepVertex *far = nullptr;
            const double *pfar = nullptr;
            if (!brep_edge_from_edge(def, e, around, sense, &n, &ln, &lp, &far, &pfar))
                return modeller_fail("\nError - failed to get edge from edge\n");
            *next = n->id;
            return 1;
        };
        if (e->nloop != e->ploop) {
            // Between two faces: the one that is not the strip joins it.
            const int32_t fa = fillet_face_of_loop(def, e->nloop), fb = fillet_face_of_loop(def, e->ploop);
            BrepFace *gone = brep_find_face(def, fa == strip ? fb : fa);
            if (!gone) return modeller_fail(kMsgFailedToFindAddress);
            int32_t next = 0;
            if (!next_round(at, &next)) return 0;
            if (!brep_kef(def, e, gone)) return modeller_fail("\nError - failed to kill edge face\n");
            if (next == x) return 1;
            x = next;
            continue;
        }
        // The strip on both sides: the edge goes with its loose end.
        const int32_t far = fillet_far_end(e, at);
        const bool at_loose = fillet_edges_at(def, at).size() == 1;
        if (!at_loose && fillet_edges_at(def, far).size() != 1) return modeller_fail("\nError - failed to kill edge vertex\n");
        const int32_t loose = at_loose ? at : far, kept = at_loose ? far : at;
        int32_t next = 0;
        if (kept != stop && !next_round(kept, &next)) return 0;
        BrepVertex *gone = brep_find_vertex(def, loose);
        if (!gone) return modeller_fail(kMsgFailedToFindAddress);
        if (!brep_kev(def, e, gone)) return modeller_fail("\nError - failed to kill edge vertex\n");
        if (kept == stop) return 1;
        at = kept;
        x = next;
    }
    return modeller_fail("\nError - failed to kill edges\n");
}

int fillet_kill_redundant(SolidDefinition *def, int32_t v, int32_t t1, int32_t t2, int32_t corner_face) {
    // The chain starts with the old edge from v to t1: the corner face goes
    // with it into the strip on its other side.
    const BrepEdge *first = fillet_edge_between(def, v, t1);
    if (!first || !brep_find_face(def, corner_face)) return modeller_fail(kMsgFailedToFindAddress);
    const int32_t fa = fillet_face_of_loop(def, first->nloop), fb = fillet_face_of_loop(def, first->ploop);
    if (fa != corner_face && fb != corner_face) return modeller_fail(kMsgFailedToFindAddress);
    const int32_t strip = fa == corner_face ? fb : fa;
    if (!fillet_kill_chain(def, first->id, v, 1, strip, t2)) return modeller_fail("\nError - failed to kill edges\n");
    return 1;
}

namespace {

bool loop_holds_vertex(const SolidDefinition *def, int32_t loop, int32_t v) {
    bool found = false;
    brep_for_each_live<BrepEdge>(def, [&](const BrepEdge &e) {
        if ((e.nloop == loop || e.ploop == loop) && (e.vstart == v || e.vend == v)) found = true;
    });
    return found;
}

// The corner cut off at vertex v goes into the round's strip, so it must
// carry no loop but its own. Where the end face's loop at v is a hole of
// that face (a boss's edge ending on the plate it stands on, the corner
// lying in the boss's foot), the cut splits the hole and may leave the
// face's outer boundary and its other holes with the corner: they go
// back to the rest of the end face, the outer boundary first, with its
// box.
int keep_other_loops_out_of_corner(SolidDefinition *def, int32_t corner, int32_t rest, int32_t v) {
    BrepFace *cf = brep_find_face(def, corner), *rf = brep_find_face(def, rest);
    if (!cf || !rf) return modeller_fail(kMsgFailedToFindAddress);
    std::vector<int32_t> others;
    bool outer_moves = false;
    for (int32_t id = cf->first_loop; id > 0;) {
        const BrepLoop *l = brep_find_loop(def, id);
        if (!l) return modeller_fail(kMsgFailedToFindAddress);
        if (!loop_holds_vertex(def, id, v)) {
            if (id == cf->first_loop) outer_moves = true;
            others.push_back(id);
        }
        id = l->next;
    }
    for (int32_t id : others) {
        BrepLoop *l = brep_find_loop(def, id);
        const bool outer = outer_moves && id == others.front();
        if (!l || !brep_unlink_loop(def, cf, l) || !(outer ? brep_prepend_loop(def, rf, l) : brep_append_loop(def, rf, l)))
            return modeller_fail("\nError - invalid solid definition\n");
    }
    if (outer_moves) {
        BrepGeometry *rmin = brep_find_geometry(def, rf->box_min), *rmax = brep_find_geometry(def, rf->box_max);
        const double *cmin = brep_point(def, cf->box_min), *cmax = brep_point(def, cf->box_max);
        if (rmin && rmax && cmin && cmax)
            for (int i = 0; i < 3; ++i) {
                rmin->xyz[i] = std::min(rmin->xyz[i], cmin[i]);
                rmax->xyz[i] = std::max(rmax->xyz[i], cmax[i]);
            }
    }
    return 1;
}

}  // namespace

int fillet_grow_profile(SolidDefinition *def, int32_t v, int32_t f, const double n0[3], int32_t t1, int32_t t2,
                        const std::vector<double> &points, int n, std::vector<int32_t> *ids) {
    BrepFace *made = nullptr;
    const BrepFace *face = brep_find_face(def, f);
    if (!face) return modeller_fail(kMsgFailedToFindAddress);
    const int32_t tag = face->tag;
    if (!fillet_lay_profile(def, f, t1, t2, points, n, n0, ids, &made)) return 0;
    made->tag = tag;
    const int32_t corner = fillet_face_has_vertex(def, made->id, v) ? made->id : f;
    if (!keep_other_loops_out_of_corner(def, corner, corner == made->id ? f : made->id, v)) return 0;
    return fillet_kill_redundant(def, v, t1, t2, corner);
}
