// The ends of an open chain's offset tracks: each track is made to end in
// the face that holds it at the chain's end edge, trimmed back when it ran
// on past that face and stretched across it when a bisector plane stopped
// it short of the face's outline.
#include <cmath>

#include "kernel/messages/output.h"
#include "modeller/blends/loop/blend_offset_loops.h"
#include "modeller/blends/loop/blend_offset_walk.h"
#include "modeller/blends/interval_ops.h"
#include "modeller/brep_store.h"
#include "modeller/modeller_geometry.h"

namespace {

// Whether the open end of k (its start at the chain's start, its end
// otherwise) lies on no vertex and no edge: it was made by a cut.
bool open_end_free(const IntervalNode *k, int at_start) {
    return at_start ? !k->start_vertex && !k->edge1 && !k->edge2 : !k->end_vertex && !k->edge3 && !k->edge4;
}

// Turns an interval round: its start becomes its end.
void reverse_interval(IntervalNode *k) {
    double p[3];
    vec_copy3(k->start_point, p);
    vec_copy3(k->end_point, k->start_point);
    vec_copy3(p, k->end_point);
    BrepVertex *v = k->start_vertex;
    k->start_vertex = k->end_vertex;
    k->end_vertex = v;
    BrepEdge *a = k->edge1, *b = k->edge2;
    k->edge1 = k->edge3;
    k->edge2 = k->edge4;
    k->edge3 = a;
    k->edge4 = b;
    k->direction_flag = !k->direction_flag;
}

// Stretches the end piece t across its own face: the line from its known
// end through its open end is cut by the face and the stretch from the
// known end to the face's outline replaces the piece's interval.
int stretch_across_face(SolidDefinition *def, TgNode *t, int at_start) {
    IntervalNode *k = t->ivp;
    const double *from = at_start ? k->end_point : k->start_point;
    const double *to = at_start ? k->start_point : k->end_point;
    double w[3], h[3];
    vec_sub3(to, from, w);
    if (!vec_unit3(w, h)) return 1;
    IntervalNode *ivs = nullptr;
    if (!blend_face_line_intervals(def, t->fp, from, h, &ivs)) return 0;
    if (!ivs) return modeller_fail("\nError - failed to find any intervals\n");
    if (!interval_par_inside(ivs, 0.0, 1)) {
        give_intervals(ivs);
        vel_printf("\nError - inconsistency detected\n");
        return modeller_fail("      - point at parameter 0.0 not in intervals 1\n");
    }
    int hit = 0;
    TRIM(&ivs, 0.0, 0, &hit);
    if (!ivs) return modeller_fail("\nError - failed to find any intervals\n");
    IntervalNode *first = ivs;
    give_intervals(first->next);
    first->next = nullptr;
    // Never shorter than the piece was: the cut end stays where the face
    // ends, past the old open end.
    double span[3];
    vec_sub3(first->end_point, first->start_point, span);
    if (vec_len3(span) < vec_len3(w) * (1.0 - 10.0 * modeller_tol)) {
        give_intervals(first);
        return 1;
    }
    if (at_start) reverse_interval(first);
    first->start_parameter = 0.0;
    first->end_parameter = vec_len3(span);
    give_intervals(k);
    t->ivp = first;
    return 1;
}

}  // namespace

int EXTEND(SolidDefinition *def, TgNode *end_piece, int at_start) {
    if (!end_piece->fp || !end_piece->ivp) return modeller_fail(kMsgFailedToFindAddress);
    if (open_end_free(end_piece->ivp, at_start) && !stretch_across_face(def, end_piece, at_start)) return 0;
    return 1;
}

int blend_offset_loop_ends(SolidDefinition *def, BrepEdge *end_edge, int side, int at_start, TgNode **loop) {
    // The track of this side lies in the faces of the other side.
    const BrepFace *far = blend_side_face(def, end_edge, 3 - side);
    if (!far) return modeller_fail(kMsgFailedToFindAddress);
    if (!*loop) return modeller_fail("\nError - cannot set up end conditions for this offset\n");
    TgNode *end = *loop;
    if (!at_start)
        while (end->next) end = end->next;
    TgNode *q = end;
    while (q && (!q->fp || q->fp->tag != far->tag)) q = at_start ? q->next : q->prev;
    if (!q) return modeller_fail("\nError - cannot set up end conditions for this offset\n");
    if (q != end) {
        // The track ran on past the end face: cut back to the last piece
        // in it.
        if (at_start) {
            q->prev->next = nullptr;
            q->prev = nullptr;
            offset_walk::release_pieces(*loop);
            *loop = q;
        } else {
            offset_walk::release_pieces(q->next);
            q->next = nullptr;
        }
        return 1;
    }
    // The edge that produced the end piece must be an edge of the chain.
    const BrepEdge *producer = brep_find_edge(def, q->face_word);
    const bool found =
        producer && (producer->class_word == kBlendEdgeForward || producer->class_word == kBlendEdgeBackward);
    if (!found) return modeller_fail("\nError - there has been a data corruption\n");
    return EXTEND(def, q, at_start);
}
