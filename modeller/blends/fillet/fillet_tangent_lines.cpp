// Tangent-line intervals of the edge fillet.
#include "modeller/blends/fillet/fillet_tangent_lines.h"

#include <cmath>

#include "kernel/messages/output.h"
#include "modeller/blends/interval_ops.h"
#include "modeller/blends/fillet/coplanar/fillet_coplanar.h"
#include "modeller/blends/fillet/fillet_topology.h"
#include "modeller/boolean/bool_intercepts.h"
#include "modeller/boolean/bool_intervals.h"
#include "modeller/boolean/bool_pools.h"
#include "modeller/brep_store.h"
#include "modeller/modeller_geometry.h"

namespace {

const char *const kRadius = "\nError - cannot fillet the edge with this radius\n";

// Whether the loop of k's boundary edge on the tangent line's side lies in
// face f; -1 after a failed lookup.
int side_loop_in_face(const SolidDefinition *def, const IntervalNode *k, int32_t f, bool loop_is_nloop) {
    const BrepEdge *c = k->along;
    const int32_t side = (k->direction_flag == 1) == loop_is_nloop ? c->ploop : c->nloop;
    const BrepLoop *l = brep_find_loop(def, side);
    if (!l) return -1;
    return l->face == f ? 1 : 0;
}

// Whether next carries on k's run; -1 after a message.
int continues(const SolidDefinition *def, const IntervalNode *k, const IntervalNode *next, int32_t f,
              bool loop_is_nloop, const double q[3]) {
    if (!next->start_vertex || next->start_vertex != k->end_vertex) return 0;
    if (k->along) return 1;
    if (next->along) return side_loop_in_face(def, next, f, loop_is_nloop);
    const BrepEdge *leave = next->edge1 ? next->edge1 : next->edge2;
    if (!leave) return 0;
    return interval_leaves_along(def, next, leave, q);
}

// Whether k runs along an edge whose side loop lies in another face.
int foreign_along(const SolidDefinition *def, const IntervalNode *k, int32_t f, bool loop_is_nloop) {
    if (!k->along) return 0;
    const int in = side_loop_in_face(def, k, f, loop_is_nloop);
    return in < 0 ? -1 : !in;
}

}  // namespace

int fillet_offset_line(SolidDefinition *def, int32_t face_id, int32_t loop, int side, const double n[3],
                       const double m[3], const double d[3], const double q[3], int *hit, IntervalNode **out) {
    *out = nullptr;
    BrepFace *face = brep_find_face(def, face_id);
    if (!face || !brep_find_loop(def, loop)) {
        vel_printf("%s", kMsgFailedToFindAddress);
        return 0;
    }
    Intercept *intercepts = nullptr;
    // A null chain given back to a pool frees the whole pool, lists that
    // are still in use with it: only a chain that exists goes back.
    if (!LINEVFACE(def, face, loop, 0, 0, m, d, n, hit, &intercepts)) {
        if (intercepts) pool_put_intercepts(intercepts);
        vel_printf("\nError - failed to intersect fillet with a face\n");
        return 0;
    }
    if (!intercepts) {
        vel_printf("\nError - the fillet radius is too large\n");
        return 0;
    }
    IntervalNode *list = nullptr;
    const int formed = bool_form_intervals(def, 6, face_id, intercepts, d, n, &list);
    pool_put_intercepts(intercepts);
    if (!formed) {
        if (list) interval_list_free(list);
        vel_printf("\nError - failed to offset the filleted edge\n");
        return 0;
    }
    const bool loop_is_nloop = side == 1;
    // Leading runs along edges of other faces cannot hold the line.
    for (;;) {
        if (!list) {
            vel_printf("%s", kRadius);
            return 0;
        }
        const int foreign = foreign_along(def, list, face_id, loop_is_nloop);
        if (foreign < 0) {
            interval_list_free(list);
            return 0;
        }
        if (!foreign) break;
        IntervalNode *drop = list;
        list = drop->next;
        drop->next = nullptr;
        interval_list_free(drop);
    }
    // Walk the runs: the one reaching the middle (parameter 0) stays, or
    // the nearer of the two beside a gap the middle falls into.
    IntervalNode *run = list, *k = list;
    while (k->next) {
        const int c = continues(def, k, k->next, face_id, loop_is_nloop, q);
        if (c < 0) {
            interval_list_free(list);
            return 0;
        }
        if (c) {
            k = k->next;
            continue;
        }
        IntervalNode *next = k->next;
        // Runs along edges of another face are passed over, and go with the
        // run when it is dropped.
        while (next) {
            const int foreign = foreign_along(def, next, face_id, loop_is_nloop);
            if (foreign < 0) {
                interval_list_free(list);
                return 0;
            }
            if (!foreign) break;
            next = next->next;
        }
        const bool keep = !blend_negative(k->end_parameter) || !next ||
                          (blend_positive(next->start_parameter) &&
                           !blend_positive(std::fabs(k->end_parameter) - next->start_parameter));
        if (keep) {
            interval_list_free(k->next);
            k->next = nullptr;
            break;
        }
        // Drop everything from the list head to just before next.
        IntervalNode *last = list;
        while (last->next != next) last = last->next;
        last->next = nullptr;
        interval_list_free(list);
        list = run = k = next;
    }
    *out = run;
    return 1;
}

int fillet_check_tangent_run(SolidDefinition *def, int32_t face_id, int32_t loop, int side, const double n[3],
                             const double ps[3], const double pe[3], const double q[3]) {
    double d[3], m[3];
    vec_sub3(pe, ps, d);
    const double length = vec_len3(d);
    if (!vec_unit3(d, d)) {
        vel_printf("%s", kRadius);
        return 0;
    }
    for (int i = 0; i < 3; ++i) m[i] = 0.5 * (ps[i] + pe[i]);
    int hit = 0;
    IntervalNode *run = nullptr;
    if (!fillet_offset_line(def, face_id, loop, side, n, m, d, q, &hit, &run)) return 0;
    const double ts = -0.5 * length, te = 0.5 * length;
    // Both ends must lie in the run, and it is cut down to them.
    const bool inside = interval_par_inside(run, ts, 1) && interval_par_inside(run, te, 1) &&
                        interval_clip(&run, ts, ps, 1) && interval_clip(&run, te, pe, 0);
    const bool clear = inside && run && !run->next && !run->along && !run->point_flag &&
                       blend_same_parameter(run->start_parameter, ts) && blend_same_parameter(run->end_parameter, te);
    interval_list_free(run);
    // The ends lie on the face's boundary by construction: a line that
    // leaves the face between them crosses some other part of it.
    if (!clear) {
        vel_printf("\nError - interference detected\n");
        return 0;
    }
    return 1;
}

int fillet_make_tangent_line(SolidDefinition *def, int32_t f, int32_t a, int32_t b, int32_t edge, bool negative,
                             const std::vector<int32_t> &tips, int32_t *strip) {
    const BrepFace *face = brep_find_face(def, f);
    const double *n = face ? brep_point(def, face->normal) : nullptr;
    if (!n) return modeller_fail(kMsgFailedToFindAddress);
    const double normal[3] = {n[0], n[1], n[2]};
    const int32_t tag = face->tag;
    if (!tips.empty()) {
        if (!fillet_coplanar_cut_line(def, a, tips, b, normal, tag)) return 0;
    } else {
        BrepEdge *line = nullptr;
        BrepFace *made = nullptr;
        if (!fillet_cut_face(def, f, a, b, normal, 0, &line, &made)) return 0;
        line->flags |= 1;
        made->tag = tag;
    }
    const BrepEdge *e = brep_find_edge(def, edge);
    if (!e) return modeller_fail(kMsgFailedToFindAddress);
    *strip = fillet_face_of_loop(def, negative ? e->nloop : e->ploop);
    return 1;
}

int fillet_offset_lines(SolidDefinition *def, const BrepEdge *e, const double n1[3], const double n2[3],
                        const FilletArcs &arcs, FilletSide sides[2]) {
    const int n = arcs.n;
    for (int s = 0; s < 2; ++s) {
        FilletSide &x = sides[s];
        x.loop = s == 0 ? e->nloop : e->ploop;
        x.face = fillet_face_of_loop(def, x.loop);
        vec_copy3(s == 0 ? n1 : n2, x.n);
        vec_copy3(s == 0 ? arcs.u1 : arcs.u2, x.u);
        const double *a = arcs.start_point(s * n), *b = arcs.end_point(s * n);
        for (int i = 0; i < 3; ++i) x.m[i] = 0.5 * (a[i] + b[i]);
        vec_sub3(b, a, x.d);
        if (!vec_unit3(x.d, x.d)) return modeller_fail(kRadius);
        if (s == 0)
            vec_cross(x.d, x.n, x.q);
        else
            vec_cross(x.n, x.d, x.q);
        vec_unit3(x.q, x.q);
        if (!fillet_offset_line(def, x.face, x.loop, s == 0 ? 1 : 0, x.n, x.m, x.d, x.q, &x.hit, &x.intervals)) {
            if (s == 1 && sides[0].intervals) interval_list_free(sides[0].intervals);
            return 0;
        }
    }
    return 1;
}
