// Chaining the listed intersection edges into closed loops, with a null
// edge made in both operands at every corner (MVR, MEV or SVME): one end
// where the previous intersection edge arrives, the other where the next
// one leaves.
#include <cmath>

#include "kernel/messages/output.h"
#include "modeller/boolean/bool_intersect.h"
#include "modeller/boolean/bool_lists.h"
#include "modeller/boolean/bool_loops.h"
#include "modeller/boolean/bool_pools.h"
#include "modeller/boolean/bool_state.h"
#include "modeller/brep_euler.h"
#include "modeller/brep_store.h"
#include "modeller/euler_support.h"
#include "modeller/modeller_geometry.h"

namespace {

IntersectionEdge *none(const char *message) {
    vel_printf("%s", message);
    return nullptr;
}

bool is_bridge(const BrepEdge *e) { return e->nloop == e->ploop; }

// The face of loop id in def, or null.
BrepFace *face_of_loop(const SolidDefinition *def, int32_t loop_id) {
    const BrepLoop *l = loop_id > 0 ? brep_find_loop(def, loop_id) : nullptr;
    return l ? brep_find_face(def, l->face) : nullptr;
}

// Around v, the face between e and its counter-clockwise neighbour (the
// loop that arrives at v along e) and the face between e and its
// clockwise neighbour (the loop that leaves v along e).
BrepFace *face_arriving(const SolidDefinition *def, const BrepEdge *e, int32_t v) {
    return face_of_loop(def, v == e->vend ? e->ploop : e->nloop);
}
BrepFace *face_leaving(const SolidDefinition *def, const BrepEdge *e, int32_t v) {
    return face_of_loop(def, v == e->vstart ? e->ploop : e->nloop);
}

// The last edge leaving an entry (the largest angle).
IntersectionEdge *last_edge(IntersectionVertex *x) {
    IntersectionEdge *e = x->first_edge;
    while (e && e->next) e = e->next;
    return e;
}

// Angles equal within the tolerance, also across the wrap at 2pi.
bool same_angle(double a, double b) {
    double d = std::fabs(a - b);
    if (d > M_PI) d = 2.0 * M_PI - d;
    return tol_zero(d);
}

// The side flag of e at v that selects the loop of face f.
int side_in_face(const SolidDefinition *def, const BrepEdge *e, int32_t v, const BrepFace *f) {
    return face_of_loop(def, side_rule_loop(e, v, 1)) == f ? 1 : 0;
}

// Makes one null edge at the far end of c in def (steps shared by both
// operands): v is the far vertex (made as a ring vertex at p in face1 when
// the far end lies inside the face); the null edge runs from v to the new
// vertex *w. take_over and turn are those of the attempt that found the
// next edge.
int make_null_edge(SolidDefinition *def, IntersectionEdge *c, BrepEdge *found, BrepFace *face1, BrepFace *face2,
                   int crossed, int take_over, int turn, const double p[3], BrepVertex **v, BrepEdge **null_edge,
                   BrepVertex **w) {
    if (c->end_label <= 0) {
        if (!brep_mvr(def, face1, p, v)) return modeller_fail("\nError - failed to make vertex ring\n");
        found = nullptr;
    } else {
        *v = c->end_vertex;
        // Two intersection loops that pass through one vertex (solids
        // meeting at a point on an edge of the other operand): the first
        // loop's null edge split the vertex, and the edge this loop comes
        // in along may now end at the other end of that null edge. The
        // null edge made here must touch it, or the join finds the loop's
        // edge along the operand's edge ending nowhere on its corner.
        BrepEdge *along = c->existing;
        if (along && along->vstart != (*v)->id && along->vend != (*v)->id) {
            for (int32_t end : {along->vstart, along->vend}) {
                BrepVertex *u = brep_find_vertex(def, end);
                const double *q = u ? brep_vertex_point(def, u) : nullptr;
                const double *r = brep_vertex_point(def, *v);
                if (q && r && pt_coincident(q, r, 0) && found && (found->vstart == end || found->vend == end)) *v = u;
            }
        }
    }
    bool split = face1 != face2;
    if (!split && crossed && c->end_label > 0 && found) {
        BrepEdge *next = need_edge(def, turn ? ccw_wing_at(found, (*v)->id) : cw_wing_at(found, (*v)->id));
        if (!next) return 0;
        split = is_bridge(next);
    }
    if (split) {
        if (!brep_svme(def, *v, face2->id, face1->id, 0, p, null_edge, w))
            return modeller_fail("\nError - failed to split vertex make edge\n");
        return 1;
    }
    const int side = found ? side_in_face(def, found, (*v)->id, face1) : 0;
    if (!brep_mev(def, *v, side, found, 0, take_over, p, w, null_edge))
        return modeller_fail("\nError - failed to make edge vertex\n");
    return 1;
}

// Turns around the far vertex from edge e0 of face f (in the turning
// direction, skipping bridge edges) through the faces that meet there: the
// first face other than f with an entry for label gives its first edge
// (turn 1) or last edge (turn 0). With want set, only the face holding
// that edge counts, and want itself is the result. Sets the crossed flag
// and the two faces of the null edge.
IntersectionEdge *turn_around_vertex(const SolidDefinition *def, IntersectionFace *list, BrepFace *f,
                                     BrepVertex *far, BrepEdge *e0, int32_t label, int turn,
                                     IntersectionEdge *want, BrepFace **face1, BrepFace **face2, int *crossed) {
    *crossed = 1;
    BrepEdge *k = e0;
    for (int step = 0; step <= far->valence + 1; ++step) {
        BrepEdge *next = need_edge(const_cast<SolidDefinition *>(def),
                                   turn ? ccw_wing_at(k, far->id) : cw_wing_at(k, far->id));
        if (!next) return none("\nError - failed to get edge from an edge\n");
        BrepFace *face = turn ? face_arriving(def, k, far->id) : face_leaving(def, next, far->id);
        if (face && face != f && !is_bridge(turn ? k : next) && (!want || want->owner->owner->face == face)) {
            IntersectionVertex *y = bool_find_face_vertex_entry(list, face, label);
            if (y && y->first_edge) {
                *face1 = turn ? face : f;
                *face2 = turn ? f : face;
                return want ? want : turn ? y->first_edge : last_edge(y);
            }
        }
        k = next;
        if (k == e0) break;
    }
    return nullptr;
}

// Whether the intersection turns left (seen from outside face f) where c
// arrives at x and edge e leaves it within f. The loops run with A's
// boundary outside B on their left, so a left turn keeps that side a
// wedge of f.
bool turns_left(const SolidDefinition *def, BrepFace *f, const IntersectionEdge *c, IntersectionVertex *x,
                const IntersectionEdge *e) {
    const double *n;
    double p[3];
    if (!bool_face_plane(def, f, &n, p)) return true;
    double d[3], w[3], t[3];
    vec_sub3(x->point, c->owner->point, d);
    for (int i = 0; i < 3; ++i) w[i] = std::cos(e->angle) * x->reference[i] + std::sin(e->angle) * x->perpendicular[i];
    vec_cross(d, w, t);
    return vec_dot3(t, n) > 0.0;
}

}  // namespace

IntersectionVertex *bool_find_vertex_entry(IntersectionVertex *entry, int32_t label) {
    while (entry && entry->label < label) entry = entry->next;
    while (entry && entry->label > label) entry = entry->prev;
    return entry && entry->label == label ? entry : nullptr;
}

IntersectionVertex *bool_find_face_vertex_entry(IntersectionFace *list, const BrepFace *face, int32_t label) {
    for (; list; list = list->next)
        if (list->face == face) return bool_find_vertex_entry(list->first_vertex, label);
    return nullptr;
}

IntersectionEdge *bool_next_intersection_edge(const SolidDefinition *def, IntersectionFace *list,
                                              IntersectionEdge *c, int turn, BrepEdge **found, BrepFace **face1,
                                              BrepFace **face2, int *crossed, bool tight_turn_rule) {
    BrepFace *f = c->owner->owner->face;
    *face1 = *face2 = f;
    *crossed = 0;
    *found = nullptr;
    const int32_t label = c->end_label;
    IntersectionVertex *x = bool_find_vertex_entry(c->owner, label);
    if (label <= 0) return x && x->first_edge && !x->first_edge->next ? x->first_edge : nullptr;
    BrepVertex *far = c->end_vertex;
    BrepEdge *e0 = far ? brep_edge_at_vertex_in_face(def, far, f) : nullptr;
    if (!e0) return none("\nError - failed to get edge from a vertex\n");
    *found = e0;
    if (x) {
        double d[3], u[3];
        vec_sub3(c->owner->point, x->point, d);
        if (!vec_unit3(d, u)) return none("\nError - null intersection edge\n");
        const double alpha = vec_angle_in_frame(x->perpendicular, x->reference, u);
        IntersectionEdge *best = nullptr;
        for (IntersectionEdge *e = x->first_edge; e; e = e->next) {
            if (same_angle(e->angle, alpha)) return none("\nError - coincident intersecting edges\n");
            if (turn == 1 && e->angle > alpha && !best) best = e;
            if (turn == 0 && e->angle < alpha) best = e;
        }
        // The search goes on round the point past the reference direction.
        if (!best && x->first_edge) best = turn == 1 ? x->first_edge : last_edge(x);
        if (best && tight_turn_rule && !turns_left(def, f, c, x, best)) {
            BrepFace *g1, *g2;
            int across = 0;
            IntersectionEdge *other = turn_around_vertex(def, list, f, far, e0, label, turn, nullptr, &g1, &g2, &across);
            if (other) {
                *face1 = g1;
                *face2 = g2;
                *crossed = across;
                return other;
            }
        }
        if (best) return best;
    }
    return turn_around_vertex(def, list, f, far, e0, label, turn, nullptr, face1, face2, crossed);
}

int bool_add_null_edge_a(int op, IntersectionFace *list_a, IntersectionEdge *c, IntersectionEdge **next,
                         BrepEdge **null_edge, BrepVertex **in, BrepVertex **out) {
    if (c->end_label >= 0 && !c->end_vertex) return modeller_fail("\nError - cannot find next intersection edge\n");
    if (c->end_label == c->owner->label) return modeller_fail("\nError - intersection edge inconsistency\n");
    const int turn = op == kBoolIntersection ? 0 : 1;
    BrepEdge *found;
    BrepFace *face1, *face2;
    int crossed;
    *next = bool_next_intersection_edge(uptr_a, list_a, c, turn, &found, &face1, &face2, &crossed,
                                        op == kBoolDifference);
    if (!*next) return modeller_fail("\nError - failed to find next intersection\n");
    BrepVertex *v, *w;
    if (!make_null_edge(uptr_a, c, found, face1, face2, crossed, crossed, turn, (*next)->owner->point, &v, null_edge,
                        &w))
        return 0;
    *in = op == kBoolIntersection ? w : v;
    *out = op == kBoolIntersection ? v : w;
    return 1;
}

int bool_add_null_edge_b(IntersectionFace *list_b, IntersectionEdge *c, IntersectionEdge *expected,
                         BrepEdge **null_edge, BrepVertex **in, BrepVertex **out) {
    if (c->end_label != expected->owner->label) return modeller_fail("\nError - intersection edges are inconsistent\n");
    BrepEdge *found;
    BrepFace *face1, *face2;
    int crossed;
    int attempt = 0;
    IntersectionEdge *n = bool_next_intersection_edge(uptr_b, list_b, c, 0, &found, &face1, &face2, &crossed);
    if (n != expected && c->end_label > 0) {
        attempt = 1;
        n = bool_next_intersection_edge(uptr_b, list_b, c, 1, &found, &face1, &face2, &crossed);
    }
    // Where two intersection curves cross at a vertex, the face the
    // current edge lies in may hold the other curve's edge there; the
    // expected one is then reached by turning round the vertex into its
    // own face, in either direction.
    for (int turn = 0; n != expected && turn < 2 && c->end_label > 0 && c->end_vertex; ++turn) {
        BrepEdge *e0 = brep_edge_at_vertex_in_face(uptr_b, c->end_vertex, c->owner->owner->face);
        if (!e0) break;
        attempt = turn;
        found = e0;
        n = turn_around_vertex(uptr_b, list_b, c->owner->owner->face, c->end_vertex, e0, c->end_label, turn ? 1 : 0,
                               expected, &face1, &face2, &crossed);
    }
    if (n != expected) return modeller_fail("\nError - failed to find next intersection\n");
    BrepVertex *v, *w;
    if (!make_null_edge(uptr_b, c, found, face1, face2, crossed, attempt, attempt ? 0 : 1, expected->owner->point, &v,
                        null_edge, &w))
        return 0;
    *in = attempt ? w : v;
    *out = attempt ? v : w;
    return 1;
}

int bool_form_intersection_loops(int op, IntersectionFace **list_a, IntersectionFace **list_b,
                                 IntersectionLoop **loops) {
    for (IntersectionFace *fe = *list_a; fe; fe = fe->next)
        for (IntersectionVertex *iv = fe->first_vertex; iv; iv = iv->next)
            for (IntersectionEdge *s = iv->first_edge; s; s = s->next) {
                if (s->loop) continue;
                IntersectionLoop *loop = pool_get_isect_loop();
                if (!loop) return 0;
                s->loop = s->twin->loop = loop;
                NullEdgePair *last = nullptr;
                for (IntersectionEdge *c = s;;) {
                    IntersectionEdge *n;
                    NullEdgePair pair{};
                    if (!bool_add_null_edge_a(op, *list_a, c, &n, &pair.a_null, &pair.a_in, &pair.a_out))
                        return modeller_fail("\nError - failed to add a null edge in A\n");
                    if (n->loop && n->loop != loop) return modeller_fail("\nError - intersection loop incomplete\n");
                    if (!bool_add_null_edge_b(*list_b, c->twin, n->twin, &pair.b_null, &pair.b_in, &pair.b_out))
                        return modeller_fail("\nError - failed to add a null edge in B\n");
                    pair.a_existing = n->existing;
                    pair.b_existing = n->twin->existing;
                    NullEdgePair *p = pool_get_null_edge_pair();
                    if (!p) return 0;
                    *p = pair;
                    if (last)
                        last->next = p;
                    else
                        loop->first_pair = p;
                    last = p;
                    if (n->loop == loop) break;
                    n->loop = n->twin->loop = loop;
                    c = n;
                }
                loop->next = *loops;
                *loops = loop;
            }
    return 1;
}
