// The interval list operations of the blends.
#include "modeller/blends/interval_ops.h"

#include "kernel/messages/output.h"
#include "modeller/boolean/bool_intercepts.h"
#include "modeller/boolean/bool_intervals.h"
#include "modeller/boolean/bool_pools.h"
#include "modeller/brep_store.h"
#include "modeller/modeller_geometry.h"

namespace {

// Frees the records from *head up to (not including) k; k becomes the head.
void drop_before(IntervalNode **head, IntervalNode *k) {
    if (*head == k) return;
    // k must be a record of this list: the walk stops only when it meets k and has no test for the
    // end of the chain.
    IntervalNode *last = *head;
    while (last->next != k) last = last->next;
    // The link is cut before freeing, because the free takes a whole chain and would otherwise
    // release k and everything behind it.
    last->next = nullptr;
    interval_list_free(*head);
    *head = k;
}

void drop_after(IntervalNode *k) {
    if (k->next) interval_list_free(k->next);
    k->next = nullptr;
}

void drop_all(IntervalNode **head) {
    if (*head) interval_list_free(*head);
    *head = nullptr;
}

// Shrinks k to the single point at its start. The edges are mirrored across (edge2 to edge3, edge1
// to edge4), the same pairing intervals_contiguous compares, so the new end matches the start it
// came from.
void collapse_to_start(IntervalNode *k) {
    k->end_parameter = k->start_parameter;
    vec_copy3(k->start_point, k->end_point);
    k->end_vertex = k->start_vertex;
    k->edge3 = k->edge2;
    k->edge4 = k->edge1;
    k->point_flag = 1;
}

void collapse_to_end(IntervalNode *k) {
    k->start_parameter = k->end_parameter;
    vec_copy3(k->end_point, k->start_point);
    k->start_vertex = k->end_vertex;
    k->edge1 = k->edge4;
    k->edge2 = k->edge3;
    k->point_flag = 1;
}

// Gives k a new start inside itself. Vertex and edges are cleared because the old ones described
// the former end; interval_par_inside then treats this end as free.
void move_start(IntervalNode *k, double x, const double p[3]) {
    k->start_parameter = x;
    vec_copy3(p, k->start_point);
    k->start_vertex = nullptr;
    k->edge1 = k->edge2 = nullptr;
}

void move_end(IntervalNode *k, double x, const double p[3]) {
    k->end_parameter = x;
    vec_copy3(p, k->end_point);
    k->end_vertex = nullptr;
    k->edge3 = k->edge4 = nullptr;
}

// Whether the boundary edge an interval runs along bounds face (one of its
// loops is the face's first loop) or has its loop on the chosen side in
// the face. -1 after a failed lookup.
int along_in_face(const SolidDefinition *def, const IntervalNode *k, const BrepFace *face, int side) {
    // k must run along an edge: along is dereferenced without a test, so callers check it first.
    const BrepEdge *c = k->along;
    if (c->nloop == face->first_loop || c->ploop == face->first_loop) return 1;
    // The loop follows from side and direction together: side 1 with direction_flag 1 gives nloop,
    // side 1 with another flag gives ploop, and side 0 swaps the two.
    const int32_t chosen = (side == 1) == (k->direction_flag == 1) ? c->nloop : c->ploop;
    const BrepLoop *loop = brep_find_loop(def, chosen);
    if (!loop) return -1;
    return loop->face == face->id ? 1 : 0;
}

// Whether next continues k as one run; -1 after a message.
int run_connected(const SolidDefinition *def, const IntervalNode *k, const IntervalNode *next, const BrepFace *face,
                  const double dir[3], int side) {
    // At a shared vertex the answer depends on what follows it: a run along an edge must belong to
    // the face, and otherwise the edge leaving the vertex must point along dir.
    if (next->start_vertex && next->start_vertex == k->end_vertex) {
        if (k->along) return 1;
        if (next->along) return along_in_face(def, next, face, side);
        const BrepEdge *leave = next->edge1 ? next->edge1 : next->edge2;
        if (!leave) return 1;
        return interval_leaves_along(def, next, leave, dir);
    }
    // Without vertices both boundary edges have to agree, crosswise as in intervals_contiguous.
    // Two free ends, with all four edges null, also count as connected.
    if (!next->start_vertex && !k->end_vertex && next->edge1 == k->edge4 && next->edge2 == k->edge3) return 1;
    return 0;
}

}  // namespace

int interval_leaves_along(const SolidDefinition *def, const IntervalNode *next, const BrepEdge *leave,
                          const double dir[3]) {
    // The far end is whichever vertex of the edge is not next's start, so next must have a start
    // vertex here.
    const int32_t far = leave->vstart == next->start_vertex->id ? leave->vend : leave->vstart;
    const BrepVertex *fv = brep_find_vertex(def, far);
    const double *a = brep_point(def, next->start_vertex->point);
    const double *b = fv ? brep_point(def, fv->point) : nullptr;
    if (!a || !b) {
        vel_printf("%s", kMsgFailedToFindAddress);
        return -1;
    }
    double w[3];
    vec_sub3(b, a, w);
    if (!vec_unit3(w, w)) {
        vel_printf("\nError - solid has a null edge\n");
        return -1;
    }
    // Only the sign of the cosine counts; an edge exactly square to dir gives 0.
    return vec_dot3(w, dir) > 0 ? 1 : 0;
}

bool intervals_contiguous(const IntervalNode *a, const IntervalNode *b) {
    if (!a || !b) return false;
    if (a->end_vertex) return a->end_vertex == b->start_vertex;
    return a->edge4 == b->edge1 && a->edge3 == b->edge2;
}

int ININT(IntervalNode **head, double x, const double *point, int keep, int *first, int *second) {
    *first = *second = 0;
    for (IntervalNode *k = *head; k; k = k->next) {
        const double from_start = x - k->start_parameter, to_end = k->end_parameter - x;
        // The list is ordered by parameter, so an interval starting beyond x means that x lies in
        // a gap. With [0, 4] and [6, 9], x = 5 passes the first and stops here at the second.
        if (blend_negative(from_start)) return 0;
        if (blend_zero(from_start)) {
            *first = keep;
            if (keep == 0) {
                *second = 1;
                if (point) drop_before(head, k);
            } else {
                *second = k->point_flag;
                // point_flag has been reported through *second by now; the collapse sets it to 1,
                // so reading it afterwards would lose whether the interval already was a single
                // point.
                if (point) {
                    collapse_to_start(k);
                    drop_after(k);
                }
            }
            return 1;
        }
        // Strictly inside, both reports stay 0, and the cut end gets the caller's point without a
        // vertex or edges.
        if (blend_positive(to_end)) {
            if (point) {
                if (keep == 0) {
                    move_start(k, x, point);
                    drop_before(head, k);
                } else {
                    move_end(k, x, point);
                    drop_after(k);
                }
            }
            return 1;
        }
        if (blend_zero(to_end)) {
            if (keep == 1) {
                *second = 1;
                if (point) drop_after(k);
                return 1;
            }
            // From x on: a contiguous next interval starts here, so x is
            // taken as its start.
            if (k->next && intervals_contiguous(k, k->next)) continue;
            *first = *second = 1;
            if (point) {
                collapse_to_end(k);
                drop_before(head, k);
                drop_after(k);
            }
            return 1;
        }
    }
    return 0;
}

void TRIM(IntervalNode **head, double x, int keep_before, int *hit) {
    *hit = 0;
    for (IntervalNode *k = *head; k; k = k->next) {
        const double from_start = x - k->start_parameter, to_end = k->end_parameter - x;
        // Reached at the first interval that starts at or after x. Keeping what precedes x removes
        // this interval too, even when x is its start and *hit is 1.
        if (!blend_positive(from_start, 10.0)) {
            *hit = blend_zero(from_start, 10.0) ? 1 : 0;
            if (keep_before) {
                if (k == *head) {
                    drop_all(head);
                } else {
                    IntervalNode *last = *head;
                    while (last->next != k) last = last->next;
                    drop_after(last);
                }
            } else {
                drop_before(head, k);
            }
            return;
        }
        if (blend_positive(to_end, 10.0)) {
            *hit = 1;
            // Both distances passed the positive test, so the span cannot be zero. The weights sum
            // to 1 and each belongs to the opposite end: for [2, 10] and x = 4, f = 0.25 weighs
            // the end point and g = 0.75 the start point.
            const double span = k->end_parameter - k->start_parameter;
            const double f = from_start / span, g = to_end / span;
            double cut[3];
            for (int i = 0; i < 3; ++i) cut[i] = k->end_point[i] * f + k->start_point[i] * g;
            if (keep_before) {
                move_end(k, x, cut);
                drop_after(k);
            } else {
                move_start(k, x, cut);
                drop_before(head, k);
            }
            return;
        }
        if (blend_zero(to_end, 10.0) && keep_before) {
            *hit = 1;
            drop_after(k);
            return;
        }
    }
    // Each remaining interval was passed without a cut, so nothing after x is left to keep; with
    // keep_before the list stays whole.
    if (!keep_before) drop_all(head);
}

int keep_interval_run(const SolidDefinition *def, IntervalNode **head, int32_t face_id, const double dir[3], double x,
                      int side) {
    const BrepFace *face = brep_find_face(def, face_id);
    if (!face) {
        vel_printf("%s", kMsgFailedToFindAddress);
        return 0;
    }
    IntervalNode *k = *head;
    // k advances to the last interval of the run that starts at *head. The final run is not
    // compared with x: for [0, 2], [2, 4] connected and then [5, 8], x = 4.5 frees the first two
    // and keeps [5, 8].
    while (k && k->next) {
        const int connected = run_connected(def, k, k->next, face, dir, side);
        if (connected < 0) return 0;
        if (connected) {
            k = k->next;
            continue;
        }
        if (blend_positive(k->end_parameter - x)) {
            drop_after(k);
            return 1;
        }
        // The run ends before x: it goes, and so do the runs along edges
        // that lie outside this face.
        IntervalNode *rest = k->next;
        // Finished runs are already gone, so cutting behind k leaves exactly the current run on
        // *head to be freed.
        k->next = nullptr;
        interval_list_free(*head);
        *head = rest;
        while (*head && (*head)->along) {
            const int in = along_in_face(def, *head, face, side);
            if (in < 0) {
                vel_printf("%s", kMsgFailedToFindAddress);
                return 0;
            }
            if (in) break;
            IntervalNode *drop = *head;
            *head = drop->next;
            drop->next = nullptr;
            interval_list_free(drop);
        }
        // The scan restarts at the new head, which may be null; the loop then ends and the call
        // succeeds with an empty list.
        k = *head;
    }
    return 1;
}

// Where two intervals meet at t, the end of the earlier one decides and the start of the later one
// is not consulted.
int interval_par_inside(const IntervalNode *list, double t, int value) {
    for (const IntervalNode *k = list; k; k = k->next) {
        const double from_start = t - k->start_parameter, to_end = k->end_parameter - t;
        if (blend_negative(from_start)) return 0;
        if (blend_zero(from_start)) return (k->start_vertex || k->edge1 || k->edge2) ? value : 1;
        if (blend_positive(to_end)) return 1;
        if (blend_zero(to_end)) return (k->end_vertex || k->edge3 || k->edge4) ? value : 1;
    }
    return 0;
}

int interval_clip(IntervalNode **head, double t, const double point[3], int keep_after) {
    IntervalNode *k = *head;
    while (k && blend_negative(k->end_parameter - t)) k = k->next;
    if (!k) return 0;
    if (keep_after) {
        // The cut comes before the gap test below, so a return of 0 from there leaves the list
        // already shortened.
        drop_before(head, k);
        if (blend_zero(k->end_parameter - t)) {
            if (!k->next) {
                // t is the very end of the list: the last interval shrinks to a point there,
                // unless it already is one.
                if (!blend_zero(k->start_parameter - t)) {
                    k->start_parameter = t;
                    vec_copy3(point, k->start_point);
                    k->start_vertex = k->end_vertex;
                    k->edge1 = k->edge2 = nullptr;
                    k->point_flag = 1;
                }
                return 1;
            }
            // With a successor, the interval ending at t is dropped and the next one takes its
            // place; if that starts beyond t, the call returns 0.
            IntervalNode *taken = k->next;
            drop_before(head, taken);
            k = taken;
        }
        if (blend_negative(t - k->start_parameter)) return 0;
        if (blend_positive(t - k->start_parameter)) move_start(k, t, point);
        return 1;
    }
    drop_after(k);
    if (blend_positive(k->end_parameter - t)) {
        if (blend_negative(t - k->start_parameter)) return 0;
        const bool at_start = blend_zero(t - k->start_parameter);
        BrepVertex *start_vertex = k->start_vertex;
        move_end(k, t, point);
        // move_end clears the end vertex, so when t is also the start, the start vertex is put
        // back to make both ends of the point agree.
        if (at_start) {
            k->end_vertex = start_vertex;
            k->point_flag = 1;
        }
    }
    return 1;
}

int interval_copy(const IntervalNode *source, IntervalNode *destination) {
    if (!source) return 0;
    // The link is saved around the whole-record assignment, so the destination stays in its own
    // list instead of joining the source's.
    IntervalNode *next = destination->next;
    *destination = *source;
    destination->next = next;
    destination->point_flag = 0;
    return 1;
}

int blend_line_in_face(SolidDefinition *def, int32_t f, const double p[3], const double d[3], const double n[3],
                       IntervalNode **out, int *failed_step) {
    *out = nullptr;
    *failed_step = 0;
    BrepFace *face = brep_find_face(def, f);
    // *failed_step is still 0 here, which tells a missing face from the two later failures.
    if (!face) return 0;
    Intercept *intercepts = nullptr;
    int hit = 0;
    // A null chain given back would free the whole pool.
    if (!LINEVFACE(def, face, 0, 0, 0, p, d, n, &hit, &intercepts)) {
        if (intercepts) pool_put_intercepts(intercepts);
        *failed_step = 1;
        return 0;
    }
    if (!intercepts) return 1;
    const int formed = bool_form_intervals(def, 2, f, intercepts, d, n, out);
    // The intercepts go back before the result is tested, so success and failure both release
    // them.
    pool_put_intercepts(intercepts);
    if (!formed) {
        // A failed forming may leave a partial list; it is freed so that the caller gets null and
        // owns nothing.
        if (*out) interval_list_free(*out);
        *out = nullptr;
        *failed_step = 2;
        return 0;
    }
    return 1;
}
