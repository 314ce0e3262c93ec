// The ends of an open chain blend.
#include "modeller/blends/blend_ends.h"

#include <cmath>

#include "kernel/messages/output.h"
#include "modeller/blends/blend_offset_loops.h"
#include "modeller/brep_store.h"
#include "modeller/euler_support.h"
#include "modeller/modeller_geometry.h"

namespace {

// Shared by three refusals in VERTNEIGH: no face square to the chain, a track that does not cross
// the end plane, and a cut point off the end face's outline.
const char *const kNoEnd = "\nError - cannot set up end conditions for this blend\n";

// Returns 0 so that a caller can print and give up in one statement. The message goes through
// "%s", so a percent sign in it is not read as a format.
int fail(const char *message) {
    vel_printf("%s", message);
    return 0;
}

int32_t loop_face(const SolidDefinition *def, int32_t loop) {
    const BrepLoop *l = brep_find_loop(def, loop);
    return l ? l->face : 0;
}

// The straight distance between the piece's end points, whatever its parameters say. cut_track
// uses it to renumber a piece whose end has moved.
double len(const IntervalNode *k) {
    double d[3];
    vec_sub3(k->end_point, k->start_point, d);
    return vec_len3(d);
}

// Where piece k crosses the plane (normal d through p) going along d:
// *at the crossing point. false when it does not.
bool crossing(const IntervalNode *k, const double d[3], const double p[3], double at[3]) {
    // sa and sb are the signed distances of the piece's ends from the plane. With sa = -2 and sb =
    // 3 the crossing lies at t = 2 / 5 = 0.4.
    double a[3], b[3];
    vec_sub3(k->start_point, p, a);
    vec_sub3(k->end_point, p, b);
    const double sa = vec_dot3(a, d), sb = vec_dot3(b, d);
    const double lim = (std::fabs(sb - sa) + 1.0) * 10.0 * modeller_tol;
    // Turns down a piece that runs against d or along the plane. An end that misses the plane by
    // no more than lim still counts, so a piece that just touches it is not lost. This can put t
    // slightly outside 0..1, hence the clamp below.
    if (sb - sa <= lim || sa > lim || sb < -lim) return false;
    double t = -sa / (sb - sa);
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    for (int i = 0; i < 3; ++i) at[i] = k->start_point[i] + t * (k->end_point[i] - k->start_point[i]);
    return true;
}

void release(TgNode *chain) {
    for (TgNode *q = chain; q; q = q->next) {
        give_intervals(q->ivp);
        q->ivp = nullptr;
    }
    blend_offset_pool_release(chain);
}

// Cuts one track at the end plane. 0 when it does not cross the plane.
int cut_track(TgNode **track, int closed, const double d[3], const double p[3], int at_start) {
    // A track can cross the plane more than once. The crossing nearest to p, the end vertex, is
    // taken, and the first one found wins a tie.
    TgNode *best = nullptr;
    double best_at[3] = {0, 0, 0}, best_gap = 0.0;
    for (TgNode *q = *track; q; q = q->next) {
        double at[3], w[3];
        if (!q->ivp || !crossing(q->ivp, d, p, at)) continue;
        vec_sub3(at, p, w);
        const double gap = vec_len3(w);
        if (!best || gap < best_gap) best = q, best_gap = gap, vec_copy3(at, best_at);
    }
    if (!best) return 0;
    IntervalNode *k = best->ivp;
    if (at_start) {
        if (best != *track) {
            TgNode *cut = *track;
            // The lists are parted before anything is released, because release follows next to
            // the end and would otherwise take the kept pieces too.
            best->prev->next = nullptr;
            best->prev = nullptr;
            *track = best;
            // On a closed track the pieces before the cut are still reachable past the old tail,
            // so they are moved there: A B C D cut in C becomes C D A B.
            if (closed) {
                TgNode *tail = best;
                while (tail->next) tail = tail->next;
                tail->next = cut;
                cut->prev = tail;
            } else {
                release(cut);
            }
        }
        // A cut away from the old start leaves the vertex and edges recorded there without
        // meaning, so they are cleared. A cut at the old start keeps them.
        if (!pt_coincident(best_at, k->start_point, 1)) {
            vec_copy3(best_at, k->start_point);
            k->start_vertex = nullptr;
            k->edge1 = k->edge2 = nullptr;
        }
    } else {
        if (best->next) {
            release(best->next);
            best->next = nullptr;
        }
        if (!pt_coincident(best_at, k->end_point, 1)) {
            vec_copy3(best_at, k->end_point);
            k->end_vertex = nullptr;
            k->edge3 = k->edge4 = nullptr;
        }
    }
    // Parameters restart at 0 and run to the new length: a piece of length 10 cut 4 from its start
    // gets 0 to 6.
    k->start_parameter = 0.0;
    k->end_parameter = len(k);
    return 1;
}

// 1 when p lies on an edge of face f.
bool on_outline(SolidDefinition *def, const BrepFace *f, const double p[3]) {
    bool on = false;
    brep_for_each_live<BrepEdge>(def, [&](BrepEdge &e) {
        // The walk over the edges is not broken off, so once a hit is found the remaining edges
        // are just skipped.
        if (on || (loop_face(def, e.nloop) != f->id && loop_face(def, e.ploop) != f->id)) return;
        const double *a = brep_vertex_point(def, brep_find_vertex(def, e.vstart));
        const double *b = brep_vertex_point(def, brep_find_vertex(def, e.vend));
        int code = 0;
        if (a && b && pt_on_segment(a, b, p, &code)) on = true;
    });
    return on;
}

}  // namespace

int VERTNEIGH(SolidDefinition *def, BrepEdge *end_edge, BrepVertex *end_vertex, const double end_point[3],
              TgNode **side2_track, TgNode **side1_track, int side2_closed, int side1_closed, int at_start,
              BrepFace **end_face, int *word) {
    *word = 0;
    *end_face = nullptr;
    // end_vertex must be an end of end_edge. If it is not vstart, vstart is taken as the far end
    // without a check.
    const BrepVertex *other = brep_find_vertex(def, end_edge->vstart == end_vertex->id ? end_edge->vend
                                                                                        : end_edge->vstart);
    const double *op = other ? brep_vertex_point(def, other) : nullptr;
    if (!op) return fail(kMsgFailedToFindAddress);
    // d points the way the chain runs at both ends: away from the vertex at the start, towards it
    // at the end. crossing depends on this, as it accepts only pieces that advance along d.
    double w[3], d[3];
    if (at_start)
        vec_sub3(op, end_point, w);
    else
        vec_sub3(end_point, op, w);
    if (!vec_unit3(w, d)) return fail("\nError - solid has a null edge\n");
    // The face at the vertex in the plane perpendicular to the chain.
    const int32_t f1 = loop_face(def, end_edge->nloop), f2 = loop_face(def, end_edge->ploop);
    // The first face found is kept. The cross product vanishes for a normal along d or against it,
    // so the face may look either way.
    for (BrepEdge *e : edges_round_vertex(def, end_vertex->id))
        for (int32_t loop : {e->nloop, e->ploop}) {
            const int32_t id = loop_face(def, loop);
            BrepFace *f = brep_find_face(def, id);
            const double *n = f ? brep_point(def, f->normal) : nullptr;
            if (*end_face || !n || id == f1 || id == f2) continue;
            double c[3];
            vec_cross(n, d, c);
            if (tol_zero(vec_len3(c), 10.0)) *end_face = f;
        }
    if (!*end_face) return fail(kNoEnd);
    // Side 2 is cut first, so a 0 from here on can leave one or both tracks already cut.
    if (!cut_track(side2_track, side2_closed, d, end_point, at_start) ||
        !cut_track(side1_track, side1_closed, d, end_point, at_start))
        return fail(kNoEnd);
    // Both ends of the end section must meet the end face's outline.
    const TgNode *t1 = *side1_track, *t2 = *side2_track;
    // The tracks' heads are read after the cuts, which may have replaced them. At an end the cut
    // piece is the last one, as cut_track dropped all beyond it.
    if (!at_start) {
        while (t1->next) t1 = t1->next;
        while (t2->next) t2 = t2->next;
    }
    // The plane has no bounds but the face does, so a point cut in the plane may still miss the
    // face.
    if (!on_outline(def, *end_face, at_start ? t1->ivp->start_point : t1->ivp->end_point) ||
        !on_outline(def, *end_face, at_start ? t2->ivp->start_point : t2->ivp->end_point))
        return fail(kNoEnd);
    *word = kBlendEndPerpendicular;
    return 1;
}
