// The end profile of the edge fillet across a plain end face, laid piece
// by piece through the face's intervals, and the old corner's removal.
#include "modeller/blends/fillet/fillet_profile.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "kernel/messages/output.h"
#include "modeller/blends/fillet/fillet_topology.h"
#include "modeller/boolean/bool_intercepts.h"
#include "modeller/boolean/bool_intervals.h"
#include "modeller/boolean/bool_pools.h"
#include "modeller/brep_euler.h"
#include "modeller/brep_store.h"
#include "modeller/modeller_geometry.h"

namespace {

const char *const kInterference = "\nError - interference detected\n";
const char *const kCannotComplete = "\nError - cannot complete fillet intersection\n";

int fail(const char *message) {
    vel_printf("%s", message);
    return 0;
}

// The intervals of the line from p along unit d in face f (normal n); 0
// after a message, 1 with the list (null when the line misses the face).
int line_in_face(SolidDefinition *def, int32_t f, const double p[3], const double d[3], const double n[3],
                 IntervalNode **out) {
    *out = nullptr;
    BrepFace *face = brep_find_face(def, f);
    if (!face) return fail(kMsgFailedToFindAddress);
    Intercept *intercepts = nullptr;
    int hit = 0;
    // A null chain given back would free the whole pool.
    if (!LINEVFACE(def, face, 0, 0, 0, p, d, n, &hit, &intercepts)) {
        if (intercepts) pool_put_intercepts(intercepts);
        return fail("\nError - failed to intersect line with a face\n");
    }
    if (!intercepts) return 1;
    const int formed = bool_form_intervals(def, 2, f, intercepts, d, n, out);
    pool_put_intercepts(intercepts);
    if (!formed) {
        if (*out) interval_list_free(*out);
        *out = nullptr;
        return fail("\nError - failed to form intersection intervals\n");
    }
    return 1;
}

}  // namespace

int fillet_profile_step(SolidDefinition *def, FilletProfileStep *st) {
    st->crossed = st->done = 0;
    st->made_face = 0;
    const IntervalNode *k = st->intervals;
    while (k && blend_negative(k->start_parameter)) k = k->next;
    if (!k || blend_positive(k->start_parameter) || !k->start_vertex || k->start_vertex->id != st->vertex) return 0;
    if (k->along) return fail(kInterference);
    const double diff = k->end_parameter - st->length;
    const double tw = 10.0 * modeller_tol * (std::fabs(diff) + 1.0);
    int32_t reached = 0;
    if (diff > tw) {
        // The target lies inside the face: one edge into it.
        if (st->last) return fail(kCannotComplete);
        BrepVertex *nv = nullptr;
        BrepEdge *ne = nullptr;
        if (!fillet_grow(def, st->vertex, st->face, st->target, &nv, &ne))
            return fail("\nError - failed to make edge vertex\n");
        st->edge = ne->id;
        reached = nv->id;
        st->done = 1;
    } else {
        // The piece runs to the face's boundary.
        st->crossed = 1;
        st->done = diff > -tw;
        const int32_t end_vertex = k->end_vertex ? k->end_vertex->id : 0;
        if (st->last && st->done && end_vertex != st->v2) return fail(kCannotComplete);
        if (end_vertex && k->next && k->next->start_vertex && k->next->start_vertex->id == end_vertex &&
            end_vertex != st->v2)
            return fail(kInterference);
        vec_copy3(k->end_point, st->target);
        if (end_vertex) {
            if (!k->edge3 && !k->edge4 && end_vertex != st->v2) return 0;
            reached = end_vertex;
        } else {
            BrepEdge *split = k->edge3 ? k->edge3 : k->edge4;
            BrepEdge *half = nullptr;
            BrepVertex *nv = nullptr;
            if (!split || !brep_semv(def, split, st->target, &half, &nv))
                return fail("\nError - failed to split edge make vertex\n");
            reached = nv->id;
        }
        const BrepFace *face = brep_find_face(def, st->face);
        if (!face) return fail(kMsgFailedToFindAddress);
        const int32_t tag = face->tag;
        BrepEdge *ne = nullptr;
        BrepFace *made = nullptr;
        if (!fillet_cut_face(def, st->face, st->vertex, reached, st->normal, 0, &ne, &made)) return 0;
        // The part cut off is the face's too.
        made->tag = tag;
        if (made->first_loop != made->last_loop) return fail(kInterference);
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

int fillet_make_profile(SolidDefinition *def, int32_t v, int32_t f, const double n0[3], int32_t t1, int32_t t2,
                        const std::vector<double> &points, int n, std::vector<int32_t> *ids) {
    ids->assign(size_t(n + 1), 0);
    (*ids)[0] = t1;
    FilletProfileStep st;
    st.v2 = t2;
    st.face = f;
    st.vertex = t1;
    vec_copy3(n0, st.normal);
    const double *c = fillet_vertex_point(def, t1);
    if (!c) return fail(kMsgFailedToFindAddress);
    double at[3];
    vec_copy3(c, at);
    for (int k = 1; k <= n; ++k) {
        st.k = k;
        st.last = k == n;
        vec_copy3(&points[size_t(3 * k)], st.target);
        double d[3];
        vec_sub3(st.target, at, d);
        st.length = vec_len3(d);
        if (!vec_unit3(d, d)) return fail("\nError - failed to make the fillet profile\n");
        if (!line_in_face(def, f, at, d, n0, &st.intervals)) return 0;
        if (!st.intervals) return 0;
        const int made = fillet_profile_step(def, &st);
        interval_list_free(st.intervals);
        st.intervals = nullptr;
        if (!made) return fail("\nError - failed to make the fillet profile\n");
        // A profile here stays in its one end face: a piece that leaves it
        // short of the target has no face to go on in.
        if (!st.done) return fail("\nError - failed to find next face\n");
        vec_copy3(st.target, at);
        (*ids)[size_t(k)] = st.vertex;
    }
    if ((*ids)[size_t(n)] != t2) return fail(kCannotComplete);
    const int32_t corner = fillet_face_has_vertex(def, st.made_face, v) ? st.made_face : f;
    if (!fillet_kill_redundant(def, v, t1, t2, corner))
        return fail("\nError - failed to kill the redundant topology\n");
    // The profile's indices are spent once the facets are cut from its
    // vertices.
    for (int k = 1; k <= n; ++k)
        if (BrepEdge *e = fillet_edge_between(def, (*ids)[size_t(k - 1)], (*ids)[size_t(k)])) e->class_word = 0;
    return 1;
}

int fillet_kill_redundant(SolidDefinition *def, int32_t v, int32_t t1, int32_t t2, int32_t corner_face) {
    // The corner's two old edges: the first goes with the corner face, the
    // second (now inside the strip face on both sides) with the vertex.
    BrepEdge *first = fillet_edge_between(def, v, t1);
    BrepEdge *second = fillet_edge_between(def, v, t2);
    BrepFace *corner = brep_find_face(def, corner_face);
    BrepVertex *vertex = brep_find_vertex(def, v);
    if (!first || !second || !corner || !vertex) return fail(kMsgFailedToFindAddress);
    if (!brep_kef(def, first, corner)) return fail("\nError - failed to kill edge face\n");
    if (!brep_kev(def, second, vertex)) return fail("\nError - failed to kill edge vertex\n");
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
    if (!cf || !rf) return fail(kMsgFailedToFindAddress);
    std::vector<int32_t> others;
    bool outer_moves = false;
    for (int32_t id = cf->first_loop; id > 0;) {
        const BrepLoop *l = brep_find_loop(def, id);
        if (!l) return fail(kMsgFailedToFindAddress);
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
            return fail("\nError - invalid solid definition\n");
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
    ids->assign(size_t(n + 1), 0);
    (*ids)[0] = t1;
    (*ids)[size_t(n)] = t2;
    int32_t at = t1;
    for (int k = 1; k < n; ++k) {
        BrepVertex *nv = nullptr;
        BrepEdge *ne = nullptr;
        if (!fillet_grow(def, at, f, &points[size_t(3 * k)], &nv, &ne))
            return fail("\nError - failed to make edge vertex\n");
        at = (*ids)[size_t(k)] = nv->id;
    }
    BrepEdge *closing = nullptr;
    BrepFace *made = nullptr;
    const BrepFace *face = brep_find_face(def, f);
    if (!face) return fail(kMsgFailedToFindAddress);
    const int32_t tag = face->tag;
    if (!fillet_cut_face(def, f, at, t2, n0, 0, &closing, &made)) return 0;
    made->tag = tag;
    const int32_t corner = fillet_face_has_vertex(def, made->id, v) ? made->id : f;
    if (!keep_other_loops_out_of_corner(def, corner, corner == made->id ? f : made->id, v)) return 0;
    return fillet_kill_redundant(def, v, t1, t2, corner);
}
