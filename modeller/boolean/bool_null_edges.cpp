// Joining the null edges of each intersection loop by edges along the
// intersection (which cuts the faces the loop crosses, leaving a strip of
// zero width between two copies of the loop), and killing the null edges
// again, which separates each operand into pieces along the loop.
#include <utility>

#include "modeller/boolean/bool_classify.h"
#include "modeller/boolean/bool_loops.h"
#include "modeller/boolean/bool_state.h"
#include "modeller/brep_euler.h"
#include "modeller/brep_store.h"
#include "modeller/containment/brep_containment.h"
#include "modeller/euler_support.h"
#include "modeller/modeller_geometry.h"
#include "kernel/geometry/vectors.h"

namespace {

int32_t face_id_of_loop(const SolidDefinition *def, int32_t loop_id) {
    const BrepLoop *l = loop_id > 0 ? brep_find_loop(def, loop_id) : nullptr;
    return l ? l->face : 0;
}

// Whether loop id is the first loop of its face.
bool first_loop(const SolidDefinition *def, int32_t loop_id) {
    const BrepLoop *l = loop_id > 0 ? brep_find_loop(def, loop_id) : nullptr;
    return l && l->prev <= 0;
}

// A face made without geometry may live on into the result: it gets the
// box of its loops, or a later boolean would pair it with every face, and
// a coplanar neighbour merged into it would leave it with that
// neighbour's box alone (so that the next boolean misses the faces that
// cross the rest of it).
int box_made_face(SolidDefinition *def, BrepFace *f) {
    if (!f || (f->box_min > 0 && f->box_max > 0)) return 1;
    for (BrepLoop *l = brep_find_loop(def, f->first_loop); l; l = brep_find_loop(def, l->next)) {
        int grown = 1;
        if (l->ring_edge <= 0) {
            const BrepVertex *v = brep_find_vertex(def, l->ring_vertex);
            const double *p = v ? brep_vertex_point(def, v) : nullptr;
            grown = p && grow_box(def, &f->box_min, &f->box_max, p);
        } else if (!brep_walk_loop_sides(def, l, [&](const double *p, const double *) {
                       grown = grown && grow_box(def, &f->box_min, &f->box_max, p);
                       return grown != 0;
                   })) {
            return 0;
        }
        if (!grown) return modeller_fail(kMsgFailedToFindAddress);
        if (l->next <= 0) break;
    }
    return 1;
}

bool ends_at(const BrepEdge *e, const BrepVertex *v) { return v && (e->vstart == v->id || e->vend == v->id); }

// Side flags for an edge from v1 (at e1) to v2 (at e2) that name one loop
// at both ends: the given pair when it does, else the first other pair
// that does (where the intersection runs along an existing edge the strip
// may lie on either side of it), else the first pair that names two loops
// of one face (joined by MEKR).
void common_sides(const SolidDefinition *def, const BrepEdge *e1, const BrepVertex *v1, const BrepEdge *e2,
                  const BrepVertex *v2, int *s1, int *s2) {
    const int pairs[4][2] = {{*s1, *s2}, {*s1, 1 - *s2}, {1 - *s1, *s2}, {1 - *s1, 1 - *s2}};
    for (const auto &p : pairs)
        if (side_rule_loop(e1, v1->id, p[0]) == side_rule_loop(e2, v2->id, p[1])) {
            *s1 = p[0];
            *s2 = p[1];
            return;
        }
    for (const auto &p : pairs) {
        const int32_t f = face_id_of_loop(def, side_rule_loop(e1, v1->id, p[0]));
        if (f > 0 && f == face_id_of_loop(def, side_rule_loop(e2, v2->id, p[1]))) {
            *s1 = p[0];
            *s2 = p[1];
            return;
        }
    }
}

// The class value of the pairs of one loop: -1 for the first pair at which
// a null edge involved already carries -1, else for the last pair.
NullEdgePair *glue_pair(IntersectionLoop *loop) {
    NullEdgePair *last = nullptr;
    for (NullEdgePair *p = loop->first_pair; p; p = p->next) {
        NullEdgePair *q = p->next ? p->next : loop->first_pair;
        for (const BrepEdge *e : {p->a_null, p->b_null, q->a_null, q->b_null})
            if (e && e->class_word == -1) return p;
        last = p;
    }
    return last;
}

// Whether a face beside edge e of def lies in the plane of a face of
// other that faces the same way (same set) or the opposite way: facing
// away, the two touch there and a union removes both; facing alike, they
// overlap.
bool beside_coplanar_face(const SolidDefinition *def, const BrepEdge *e, const SolidDefinition *other, bool same) {
    const BrepVertex *v = brep_find_vertex(def, e->vstart);
    const double *p = v ? brep_vertex_point(def, v) : nullptr;
    if (!p) return false;
    for (int32_t loop : {e->nloop, e->ploop}) {
        const BrepFace *f = brep_find_face(def, face_id_of_loop(def, loop));
        const double *n = f ? brep_point(def, f->normal) : nullptr;
        if (!n) continue;
        for (BrepShell *sh = brep_find_shell(other, other->first_shell); sh; sh = brep_find_shell(other, sh->next))
            for (BrepFace *g = brep_find_face(other, sh->first_face); g; g = brep_find_face(other, g->next)) {
                const double *m = brep_point(other, g->normal);
                if (!m || !vec_parallel(n, m) || vec_same_dir(n, m) != same) continue;
                const BrepLoop *l = brep_find_loop(other, g->first_loop);
                const BrepEdge *r = l ? brep_find_edge(other, l->ring_edge) : nullptr;
                const BrepVertex *w = r ? brep_find_vertex(other, r->vstart) : nullptr;
                const double *q = w ? brep_vertex_point(other, w) : nullptr;
                if (!q) continue;
                double d[3];
                vec_sub3(p, q, d);
                if (tol_zero(vec_dot3(d, m))) return true;
            }
    }
    return false;
}

// Whether the faces at edge e meet in a concave corner (as where a boss
// stands on a face), false for a convex one (the mouth of a pocket).
bool concave_edge(const SolidDefinition *def, const BrepEdge *e) {
    BrepFace *r, *l;
    double n_r[3], n_l[3], i_r[3], i_l[3];
    if (!bool_edge_neighbourhood(def, e, &r, &l, n_r, n_l, i_r, i_l)) return false;
    return tol_beyond(vec_dot3(i_r, n_l), 0.0);
}

// Before the joins of one loop: a null edge made by MEV at a vertex that
// has other edges (a corner of the intersection on an existing vertex or
// edge, as where a box rests partly against a face plane of the other or
// two intersection curves cross) dangles into one face and has one fixed
// place between the edges there. The copies of the intersection edges
// that end at that vertex must lie outside the strip the null edge
// borders, which the side rule of the joins gives when the vertex is the
// null edge's out-vertex and its free end the in-vertex; otherwise the
// first join twists the new edge and cuts the face the wrong way. Null
// edges of a vertex ring (both ends free) and those between two faces are
// left as they are. Where the intersection arrives at or leaves the corner
// along an existing edge, the join keeps the copy on the far side of that
// edge itself; there the swap is still needed by A except in an
// intersection and by B except in a union, and in those two it makes the
// two joins at the corner claim different faces (a block resting on a
// floor across the wall that rises from it, united with it). In a union
// A keeps it too at a corner of its own (three edges or more besides the
// null edge) that the intersection reaches along exactly one existing
// edge beside a face that B touches from the other side (a block on a
// step's floor across one wall with its side in the plane of the other):
// the swap there turned the strip into the face the union keeps. A null
// edge dangling into a hole of its face (a boss standing on the face,
// whose foot the intersection follows along an existing edge) sees that
// face on the other side of the loop, so there the corner is always the
// in-vertex: otherwise the join hands the hole's other edges, and the boss
// with them, to the piece on the wrong side of the loop. So it is for A
// in a difference or an intersection where the foot lies on the face's
// outline and a face beside the existing edge lies in the plane of a face
// of B facing the same way (the boss's top under the block's).
void orient_dangling_null_edges(int op, IntersectionLoop *loop) {
    const SolidDefinition *overlapping = op == kBoolUnion ? nullptr : uptr_b;
    auto fix = [overlapping, op](bool keep_along_edges, const BrepEdge *n, const BrepEdge *arriving,
                             const BrepEdge *leaving, BrepVertex **in, BrepVertex **out, const SolidDefinition *def,
                             const SolidDefinition *other) {
        const BrepEdge *along = arriving ? arriving : leaving;
        // The mouth of a pocket whose wall lies in the plane of a face of
        // the other solid facing the same way (a box standing flush with
        // the wall of a notch): the hole's other edges border the wall
        // the result keeps, so the corner is the out-vertex and the strip
        // lies on the face's side; as the in-vertex it handed the whole
        // pocket to the piece inside the other solid.
        const SolidDefinition *facing = def == uptr_a ? uptr_b : uptr_a;
        if (along && n->nloop == n->ploop && !first_loop(def, n->nloop) && !concave_edge(def, along) &&
            beside_coplanar_face(def, along, facing, true)) {
            if ((*in)->valence > 1 && (*out)->valence == 1) std::swap(*in, *out);
            return;
        }
        // A boss standing out of A's face whose foot rests on a face of
        // B from outside (a prism's sliver on the top of the prism taken
        // away): the existing edge at the foot bounds the boss's underside,
        // which the difference keeps, so it is the copy on the kept side
        // and the corner is the out-vertex; as the in-vertex the first join
        // took the foot's other edges into the strip, and the next null
        // edge with them ("null edges have no common faces").
        if (along && def == uptr_a && op == kBoolDifference && n->nloop == n->ploop && !first_loop(def, n->nloop) &&
            beside_coplanar_face(def, along, facing, false)) {
            if ((*in)->valence > 1 && (*out)->valence == 1) std::swap(*in, *out);
            return;
        }
        if (along && n->nloop == n->ploop &&
            (!first_loop(def, n->nloop) ||
             (def == uptr_a && overlapping && beside_coplanar_face(def, along, overlapping, true)))) {
            if ((*in)->valence == 1 && (*out)->valence > 1) std::swap(*in, *out);
            return;
        }
        if (keep_along_edges && (arriving || leaving)) return;
        if (n->nloop != n->ploop || (*in)->valence <= 1 || (*out)->valence != 1) return;
        if (other && !arriving != !leaving && (*in)->valence > 3 &&
            beside_coplanar_face(def, arriving ? arriving : leaving, other, false))
            return;
        std::swap(*in, *out);
    };
    NullEdgePair *previous = loop->first_pair;
    while (previous->next) previous = previous->next;
    const SolidDefinition *touching = op == kBoolUnion ? uptr_b : nullptr;
    for (NullEdgePair *x = loop->first_pair; x; previous = x, x = x->next) {
        fix(op == kBoolIntersection, x->a_null, previous->a_existing, x->a_existing, &x->a_in, &x->a_out, uptr_a,
            touching);
        fix(op == kBoolUnion, x->b_null, previous->b_existing, x->b_existing, &x->b_in, &x->b_out, uptr_b, nullptr);
    }
}

// Kills the last null edge of a loop in one operand: the strip left along
// the loop is split into two faces, returned in *kept (the null edge's
// face) and *made. *ring is 1 when the ring was left at the null edge's
// end vertex.
int split_strip(SolidDefinition *def, BrepEdge *null_edge, BrepFace **kept, BrepFace **made, int *ring) {
    const int32_t own_loop = null_edge->nloop;
    BrepEdge *h = need_edge(def, null_edge->pccw);
    if (!h) return 0;
    int32_t far = h->nloop == own_loop ? h->ploop : h->nloop;
    *ring = 1;
    if (!first_loop(def, far)) {
        h = need_edge(def, null_edge->nccw);
        if (!h) return 0;
        far = h->nloop == own_loop ? h->ploop : h->nloop;
        if (!first_loop(def, far)) return modeller_fail("\nError - cannot successfully split solid\n");
        *ring = 0;
    }
    *kept = need_face(def, face_id_of_loop(def, own_loop));
    if (!*kept) return 0;
    if (!brep_kemr(def, null_edge, *ring)) return modeller_fail("\nError - failed to kill edge make ring\n");
    if (!brep_mfkrg(def, *kept, h, made)) return modeller_fail("\nError - failed to make face kill ring genus\n");
    return 1;
}

// The turning vector (Newell's sums) of an intersection loop, through the
// corners of its pairs in loop order.
int loop_turn(const SolidDefinition *def, const IntersectionLoop *loop, double n[3]) {
    n[0] = n[1] = n[2] = 0.0;
    for (const NullEdgePair *p = loop->first_pair; p; p = p->next) {
        const NullEdgePair *q = p->next ? p->next : loop->first_pair;
        const double *a = brep_vertex_point(def, p->a_in), *b = brep_vertex_point(def, q->a_in);
        if (!a || !b) return modeller_fail(kMsgFailedToFindAddress);
        vec_newell_add(n, a, b);
    }
    return 1;
}

// The turning vector of the first loop of face f, walked from its ring edge.
int face_turn(const SolidDefinition *def, const BrepFace *f, double n[3]) {
    n[0] = n[1] = n[2] = 0.0;
    const BrepLoop *l = brep_find_loop(def, f->first_loop);
    const BrepEdge *first = l ? brep_find_edge(def, l->ring_edge) : nullptr;
    if (!first) return modeller_fail(kMsgFailedToFindAddress);
    const int32_t start = first->ploop == l->id ? first->vstart : first->vend;
    const BrepEdge *k = first;
    int32_t at = start;
    for (int sides = 0; sides <= loop_walk_limit(l); ++sides) {
        const bool positive = at == k->vstart;
        const int32_t next = positive ? k->pccw : k->nccw;
        const int32_t to = positive ? k->vend : k->vstart;
        const double *a = brep_vertex_point(def, brep_find_vertex(def, at));
        const double *b = brep_vertex_point(def, brep_find_vertex(def, to));
        if (!a || !b) return modeller_fail(kMsgFailedToFindAddress);
        vec_newell_add(n, a, b);
        at = to;
        if (next > 0 && !(k = brep_find_edge(def, next))) return modeller_fail(kMsgFailedToFindAddress);
        if (k == first && at == start) return 1;
    }
    return modeller_fail(kMsgFailedToFindAddress);
}

}  // namespace

int bool_join_null_edge_pair(SolidDefinition *def, int32_t class_value, BrepEdge *e1, BrepVertex *in1,
                             BrepVertex *out1, BrepEdge *e2, BrepVertex *in2, BrepVertex *out2, BrepEdge *existing,
                             const BrepEdge *e1_other, const BrepEdge *e2_other) {
    const int32_t loops1[2] = {e1->nloop, e1->ploop}, loops2[2] = {e2->nloop, e2->ploop};
    BrepFace *face = nullptr;
    bool same_loop = false;
    for (int i = 0; i < 2 && !face; ++i)
        for (int j = 0; j < 2 && !face; ++j) {
            const int32_t f1 = face_id_of_loop(def, loops1[i]);
            if (f1 > 0 && f1 == face_id_of_loop(def, loops2[j])) {
                face = brep_find_face(def, f1);
                same_loop = loops1[i] == loops2[j];
            }
        }
    if (!face) return modeller_fail("\nError - null edges have no common faces\n");
    const double *normal = brep_point(def, face->normal);
    // Where the intersection goes on along an existing edge beyond a null
    // edge, the copy made here must lie on the other side of the null edge
    // from it, so that the strips of the two intersection edges meet at the
    // null edge.
    auto away = [](const BrepEdge *n, const BrepVertex *v, int s, const BrepEdge *other) {
        if (other && ends_at(other, v) && neighbour_rule(n, v->id, s) == other->id) return 1 - s;
        return s;
    };
    // The sides at both ends of a new edge from v1 (at null edge n1) to v2
    // (at n2), nominally s1 and s2.
    auto sides = [&](const BrepEdge *n1, const BrepVertex *v1, int *s1, const BrepEdge *o1, const BrepEdge *n2,
                     const BrepVertex *v2, int *s2, const BrepEdge *o2) {
        *s1 = away(n1, v1, *s1, o1);
        *s2 = away(n2, v2, *s2, o2);
        if (side_rule_loop(n1, v1->id, *s1) != side_rule_loop(n2, v2->id, *s2))
            common_sides(def, n1, v1, n2, v2, s1, s2);
    };
    BrepEdge *made = nullptr;
    BrepFace *new_face = nullptr;
    int s1, s2;
    if (!existing) {
        s1 = 0;
        s2 = 1;
        sides(e1, in1, &s1, e1_other, e2, in2, &s2, e2_other);
        same_loop = side_rule_loop(e1, in1->id, s1) == side_rule_loop(e2, in2->id, s2);
        if (same_loop) {
            if (!brep_mef(def, in1, s1, e1, in2, s2, e2, 0, normal ? kMefRingTransfer : 0, normal, &made, &new_face))
                return modeller_fail("\nError - failed to make edge face\n");
            new_face->tag = face->tag;
        } else if (!brep_mekr(def, in1, s1, e1, in2, s2, e2, 0, &made)) {
            return modeller_fail("\nError - failed to make edge kill ring\n");
        }
        made->class_word = class_value;
        s1 = 1;
        s2 = 0;
        sides(e1, out1, &s1, e1_other, e2, out2, &s2, e2_other);
        if (!brep_mef(def, out1, s1, e1, out2, s2, e2, 0, kMefNoGeometry, nullptr, &made, &new_face))
            return modeller_fail("\nError - failed to make edge face\n");
        made->class_word = class_value;
        return box_made_face(def, new_face);
    }
    // The existing edge is one copy of the intersection edge; the other
    // joins the two null edges' ends that it does not touch. Each end keeps
    // the side that its role (in or out, first or second) has above.
    existing->class_word = class_value;
    BrepVertex *xp = ends_at(existing, in1) ? in1 : ends_at(existing, out1) ? out1 : nullptr;
    BrepVertex *xq = ends_at(existing, in2) ? in2 : ends_at(existing, out2) ? out2 : nullptr;
    if (!xp || !xq) return modeller_fail("\nError - intersection edge does not correspond\n");
    BrepVertex *u1 = xp == in1 ? out1 : in1, *u2 = xq == in2 ? out2 : in2;
    s1 = u1 == out1 ? 1 : 0;
    s2 = u2 == out2 ? 0 : 1;
    int ok;
    if (u1 == out1) {
        sides(e1, u1, &s1, e1_other, e2, u2, &s2, e2_other);
        ok = brep_mef(def, u1, s1, e1, u2, s2, e2, existing->tag, kMefNoGeometry, normal, &made, &new_face);
    } else {
        sides(e2, u2, &s2, e2_other, e1, u1, &s1, e1_other);
        ok = brep_mef(def, u2, s2, e2, u1, s1, e1, existing->tag, kMefNoGeometry, normal, &made, &new_face);
    }
    if (!ok) return modeller_fail("\nError - failed to make edge face\n");
    made->class_word = class_value;
    // Along an existing edge the face made here can be the piece of the
    // split face that lives on into the result (the plate's top where a
    // block stands in a step's corner): it carries the plane's normal like
    // the face it came from.
    if (normal && new_face->normal <= 0) {
        BrepGeometry *g = brep_new_geometry_at(def, normal);
        if (!g) return modeller_fail(kMsgOutOfMemory);
        new_face->normal = g->id;
    }
    return box_made_face(def, new_face);
}

namespace {

// A null edge made later at the same vertex by another loop (two loops
// through one point) may have taken an end of an earlier null edge with
// it: the ends recorded for the earlier one are then read again from the
// edge itself.
void refresh_null_edge_ends(const SolidDefinition *def, const BrepEdge *n, BrepVertex **in, BrepVertex **out) {
    const bool in_ok = ends_at(n, *in), out_ok = ends_at(n, *out);
    if (in_ok == out_ok) return;
    BrepVertex *&stale = in_ok ? *out : *in;
    const BrepVertex *kept = in_ok ? *in : *out;
    BrepVertex *other = brep_find_vertex(def, n->vstart == kept->id ? n->vend : n->vstart);
    if (other) stale = other;
}

}  // namespace

int bool_join_null_edges(int op, IntersectionLoop *loops) {
    for (IntersectionLoop *loop = loops; loop; loop = loop->next)
        for (NullEdgePair *p = loop->first_pair; p; p = p->next) {
            refresh_null_edge_ends(uptr_a, p->a_null, &p->a_in, &p->a_out);
            refresh_null_edge_ends(uptr_b, p->b_null, &p->b_in, &p->b_out);
        }
    for (IntersectionLoop *loop = loops; loop; loop = loop->next) {
        if (bool_break_requested()) return 1;
        orient_dangling_null_edges(op, loop);
        NullEdgePair *marked = glue_pair(loop);
        NullEdgePair *previous = loop->first_pair;
        while (previous->next) previous = previous->next;
        for (NullEdgePair *p = loop->first_pair; p; previous = p, p = p->next) {
            NullEdgePair *q = p->next ? p->next : loop->first_pair;
            const int32_t value = p == marked ? -1 : 0;
            if (!bool_join_null_edge_pair(uptr_a, value, p->a_null, p->a_in, p->a_out, q->a_null, q->a_in, q->a_out,
                                          p->a_existing, previous->a_existing, q->a_existing) ||
                !bool_join_null_edge_pair(uptr_b, value, q->b_null, q->b_in, q->b_out, p->b_null, p->b_in, p->b_out,
                                          p->b_existing, q->b_existing, previous->b_existing))
                return modeller_fail("\nError - failed to join two null edges\n");
        }
    }
    return 1;
}

int bool_kill_null_edges(IntersectionLoop *loops, int *count) {
    int k = 0;
    *count = 0;
    for (IntersectionLoop *loop = loops; loop; loop = loop->next) {
        if (bool_break_requested()) return 1;
        for (NullEdgePair *p = loop->first_pair; p; p = p->next) {
            if (p->next) {
                BrepFace *fa = need_face(uptr_a, face_id_of_loop(uptr_a, p->a_null->nloop));
                BrepFace *fb = need_face(uptr_b, face_id_of_loop(uptr_b, p->b_null->ploop));
                if (!fa || !fb) return 0;
                if (!brep_kef(uptr_a, p->a_null, fa) || !brep_kef(uptr_b, p->b_null, fb))
                    return modeller_fail("\nError - failed to kill edge face\n");
                continue;
            }
            BrepFace *a_kept, *a_made, *b_kept, *b_made;
            int a_ring, b_ring;
            if (!split_strip(uptr_a, p->a_null, &a_kept, &a_made, &a_ring) ||
                !split_strip(uptr_b, p->b_null, &b_kept, &b_made, &b_ring))
                return 0;
            ++k;
            // The listed edges run with the part of A's boundary that lies
            // outside B on their left, and the part of B's boundary inside A
            // on theirs: the cap turning with the loop closes A's inside
            // piece and B's outside piece.
            double turn[3], cap[3];
            if (!loop_turn(uptr_a, loop, turn) || !face_turn(uptr_a, a_kept, cap)) return 0;
            const bool a_kept_inside = vec_dot3(turn, cap) > 0.0;
            a_kept->class_word = a_kept_inside ? -k : k;
            a_made->class_word = a_kept_inside ? k : -k;
            if (!face_turn(uptr_b, b_kept, cap)) return 0;
            const bool b_kept_outside = vec_dot3(turn, cap) > 0.0;
            b_kept->class_word = b_kept_outside ? k : -k;
            b_made->class_word = b_kept_outside ? -k : k;
        }
    }
    *count = k;
    return 1;
}
