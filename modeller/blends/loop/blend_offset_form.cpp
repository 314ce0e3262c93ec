// Chaining the offset pieces of one side into its track, and the walk over
// the solid that decides whether a piece belongs to the loop edge whose
// face made it.
#include <array>
#include <cmath>
#include <vector>

#include "modeller/blends/loop/blend_offset_loops.h"
#include "modeller/blends/loop/blend_select.h"
#include "modeller/boolean/bool_intercepts.h"
#include "modeller/boolean/bool_intervals.h"
#include "modeller/boolean/bool_pools.h"
#include "modeller/boolean/bool_state.h"
#include "modeller/brep_store.h"
#include "modeller/modeller_geometry.h"
#include "modeller/ufo_euler_by_id.h"

namespace {

const char *const kValidity = "\nError - failed to test for validity\n";

int missing() { return modeller_fail(kMsgFailedToFindAddress); }

// The bound grows with v: near zero it is about modeller_tol itself, for large values it is
// relative to their size. v = 0 is not significant, since 0 is not greater than the tolerance.
bool significant(double v, double scale = 1.0) { return std::fabs(v) > (std::fabs(v) + 1.0) * scale * modeller_tol; }

// The count of live edges bounds the walks over the solid and along the chain, so records that
// link in a ring which misses the expected end still let the loops stop.
int32_t edge_limit(const SolidDefinition *def) {
    int32_t n = 0;
    brep_for_each_live<BrepEdge>(def, [&](const BrepEdge &) { ++n; });
    return n;
}

void midpoint(const IntervalNode *k, double m[3]) {
    for (int i = 0; i < 3; ++i) m[i] = 0.5 * (k->start_point[i] + k->end_point[i]);
}

// Whether unit c lies in the wedge between unit a and unit b (the smaller
// one) of a plane.
bool in_wedge(const double a[3], const double b[3], const double c[3]) {
    // With a = (1,0,0), b = (0,1,0) and c = (0.6,0.8,0) both a x c and c x b point along a x b, so
    // c is inside. For c = (-0.6,0.8,0) the product c x b turns to -0.6 and c is outside.
    double ab[3], ac[3], cb[3];
    vec_cross(a, b, ab);
    vec_cross(a, c, ac);
    vec_cross(c, b, cb);
    // Parallel a and b leave a x b without a direction to compare with, so c only has to point to
    // a's side.
    if (vec_len3(ab) < modeller_tol) return vec_dot3(a, c) > 0;
    return vec_dot3(ab, ac) >= -modeller_tol && vec_dot3(ab, cb) >= -modeller_tol;
}

int face_intervals(SolidDefinition *def, BrepFace *face, const double x[3], const double h[3], IntervalNode **out) {
    return blend_face_line_intervals(def, face, x, h, out);
}

// An end vertex takes precedence over the end edges. An end on neither gives 0. The walk compares
// the result with the two chain classes to learn whether it has run into the chain.
int32_t end_class(const IntervalNode *k) {
    if (k->end_vertex) return k->end_vertex->class_word;
    const BrepEdge *e = k->edge3 ? k->edge3 : k->edge4;
    return e ? e->class_word : 0;
}

// Whether y lies on the way from x to z: unit(y - x) zero, or pointing as
// unit(z - y).
bool on_the_way(const double x[3], const double y[3], const double z[3]) {
    // With x = 0, y = 1 and z = 3 on a line both directions agree and y is on the way; with z =
    // 0.5 they oppose. y equal to x counts as on the way, y equal to z does not.
    double a[3], b[3], ua[3], ub[3];
    vec_sub3(y, x, a);
    if (!vec_unit3(a, ua)) return true;
    vec_sub3(z, y, b);
    if (!vec_unit3(b, ub)) return false;
    return vec_same_dir(ua, ub) != 0;
}

// The walk from the middle of loop edge e over the faces of the other side
// towards the middle of interval k. *reached 1 when it meets the offset
// plane at k first; *invalid 1 when it turns away.
int OFFVALID(SolidDefinition *def, const BrepEdge *e, const TgNode *side_list, const IntervalNode *k,
             const double nf[3], const double ne[3], const double m[3], const double de[3], const double p[3],
             int side, int *invalid, int *reached) {
    *invalid = *reached = 0;
    const BlendState &st = blend_state();
    // kk fixes the offset plane: normal nf, through p. s is the signed distance along nf still to
    // cover, and it is brought up to date after each stretch to check that the walk makes
    // progress.
    const double kk = vec_dot3(p, nf);
    double s = kk - vec_dot3(m, nf);
    BrepFace *u = blend_side_face(def, e, side == 1 ? 2 : 1);
    const double *q = u ? brep_point(def, u->normal) : nullptr;
    if (!q) return missing();
    // Both vectors are square to the edge, one in the plane of each adjoining face. The order of
    // the products swaps with the side because the two faces lie on opposite hands of de.
    double into[3], other_into[3], t[3];
    if (side == 1) {
        vec_cross(de, ne, t);
        vec_unit3(t, into);
        vec_cross(q, de, t);
        vec_unit3(t, other_into);
    } else {
        vec_cross(ne, de, t);
        vec_unit3(t, into);
        vec_cross(de, q, t);
        vec_unit3(t, other_into);
    }
    // The whole walk stays in one plane through m, with normal g, spanned by into and the straight
    // direction f to the middle of k. Its direction h in a face is the line where that plane cuts
    // the face. When a product vanishes there is no such plane or line, and the call succeeds with
    // both flags 0.
    double ep[3], f[3], g[3], h[3];
    midpoint(k, ep);
    vec_sub3(ep, m, t);
    if (!vec_unit3(t, f)) return 1;
    vec_cross(into, f, t);
    if (!vec_unit3(t, g)) return 1;
    vec_cross(g, q, t);
    if (!vec_unit3(t, h)) return 1;
    // g x q fixes the line but not its sense, so h is turned to lead from the edge into the face.
    // When it runs along the edge neither sense does so and the interval stays undecided.
    const double mm = vec_dot3(other_into, h);
    if (mm < -(std::fabs(mm) + 1.0) * 10.0 * modeller_tol) vec_scale3(-1.0, h, h);
    if (std::fabs(mm) <= (std::fabs(mm) + 1.0) * 10.0 * modeller_tol) return 1;
    // A start that leads away from the interval's middle settles the matter at once, before any
    // face is cut.
    if (vec_dot3(h, f) < -(std::fabs(vec_dot3(h, f)) + 1.0) * modeller_tol) {
        *invalid = 1;
        return 1;
    }
    // Where the other pieces of the side cross the walk plane.
    std::vector<std::array<double, 3>> crossings;
    // These points are gathered once, as the walk plane stays the same from face to face. A piece
    // that crosses the way before the target hides it.
    const double gm = vec_dot3(m, g);
    for (const TgNode *o = side_list; o; o = o->next) {
        // A piece without an interval has to be passed over: blend_validate_intervals empties the
        // candidate's own ivp while it tests the intervals, so the candidate does not stand in its
        // own way.
        if (!o->ivp || o->ivp == k) continue;
        int crosses = 0, code = 0;
        double y[3];
        if (!EDGEVPLA(g, gm, o->ivp->start_point, o->ivp->end_point, &crosses, &code, y) || !crosses) continue;
        // Where the plane passes through an end of the piece, that end point is taken as the
        // crossing.
        if (code == kPosFirstEnd) vec_copy3(o->ivp->start_point, y);
        if (code == kPosSecondEnd) vec_copy3(o->ivp->end_point, y);
        crossings.push_back({y[0], y[1], y[2]});
    }
    BrepFace *face = u;
    double x[3];
    vec_copy3(m, x);
    const int32_t limit = edge_limit(def);
    // Each turn handles the stretch through one face, from x along h. Running out of turns is
    // reported as a failure, not as an invalid piece.
    for (int32_t guard = 0; guard <= limit; ++guard) {
        IntervalNode *ivs = nullptr;
        // Parameters are measured from x along h, so intervals that end at or below zero lie
        // behind the walk and are skipped next.
        if (!face_intervals(def, face, x, h, &ivs)) return 0;
        IntervalNode *iv = ivs;
        while (iv && iv->end_parameter < (std::fabs(iv->end_parameter) + 1.0) * modeller_tol) iv = iv->next;
        // With no stretch ahead the walk cannot go on, and the call succeeds with both flags 0.
        if (!iv) {
            give_intervals(ivs);
            return 1;
        }
        // An end at a vertex with one end edge only is passed over.
        while (iv->end_vertex && (!iv->edge3 != !iv->edge4)) {
            iv = iv->next;
            if (!iv) {
                give_intervals(ivs);
                return 0;
            }
        }
        // The end point and its class are read here because several paths below give the intervals
        // back before they return or move on.
        double end[3];
        vec_copy3(iv->end_point, end);
        const int32_t cls = end_class(iv);
        int crosses = 0, code = 0;
        double cp[3];
        // The stretch from x to its end is tested against the offset plane before anything else
        // about its end, since the target may lie inside this face.
        if (EDGEVPLA(nf, kk, x, end, &crosses, &code, cp) && crosses) {
            // The plane is touched just where the stretch meets the chain again. That counts
            // neither as reaching k nor as turning away.
            if (code == kPosSecondEnd && (cls == kBlendEdgeForward || cls == kBlendEdgeBackward)) {
                give_intervals(ivs);
                return 1;
            }
            *reached = 1;
            // Meeting the plane is not enough: the middle of k must lie between x and end. With x
            // at 0 and ep at 2, an end at 3 gives equal directions and k is reached; an end at 1
            // gives opposite ones. If ep coincides with x or end, one direction is missing and k
            // stays reached.
            double a[3], b[3], ua[3], ub[3];
            vec_sub3(ep, x, a);
            vec_sub3(end, ep, b);
            if (vec_unit3(a, ua) && vec_unit3(b, ub) && !vec_same_dir(ua, ub)) {
                *reached = 0;
                *invalid = 1;
            }
            if (*reached) {
                // Another piece of the same side nearer to x than ep means that the walk meets
                // that piece first, so k does not belong to this edge.
                for (const auto &y : crossings)
                    if (on_the_way(x, y.data(), ep)) {
                        *reached = 0;
                        *invalid = 1;
                        break;
                    }
                give_intervals(ivs);
                return 1;
            }
            // When the plane is met right at the end of the stretch, the middle of k may still lie
            // beyond it in the next face. The verdict is then cleared and the walk continues; a
            // crossing earlier in the stretch is final.
            if (code != kPosSecondEnd) {
                give_intervals(ivs);
                return 1;
            }
            *invalid = 0;
        }
        // A stretch that ends on the chain would have to cross it to go further, so the walk stops
        // there undecided.
        if (cls == kBlendEdgeForward || cls == kBlendEdgeBackward) {
            give_intervals(ivs);
            return 1;
        }
        // The same hiding test as above, now for a stretch that goes on past this face and so
        // counts up to its end.
        for (const auto &y : crossings)
            if (on_the_way(x, y.data(), end)) {
                *invalid = 1;
                give_intervals(ivs);
                return 1;
            }
        // The remaining distance must not move the wrong way. With blend_concave set, 5 falling to
        // 3 gives ds = 2 and the walk goes on, while 5 rising to 6 gives -1 and ends it. Without
        // it the signs reverse: -5 to -3 is progress.
        const double s2 = vec_dot3(ep, nf) - vec_dot3(end, nf);
        const double ds = st.blend_concave ? s - s2 : s2 - s;
        if (ds < -(std::fabs(ds) + 1.0) * modeller_tol) {
            *invalid = 1;
            give_intervals(ivs);
            return 1;
        }
        s = s2;
        // The direction to the target is taken afresh from the new position, as the turn tests and
        // the choice of sector below compare with it.
        vec_sub3(ep, end, t);
        if (!vec_unit3(t, f)) {
            give_intervals(ivs);
            return 1;
        }
        vec_copy3(end, x);
        // The vertex and edges are taken out of the interval before the list is given back. They
        // are records of the solid and outlast it.
        BrepVertex *ev = iv->end_vertex;
        BrepEdge *e3 = iv->edge3, *e4 = iv->edge4;
        give_intervals(ivs);
        if (!ev) {
            // Across the edge the interval ends on: of the edge's two faces,
            // the one the walk is not in.
            const BrepEdge *across = e3 ? e3 : e4;
            BrepFace *next = nullptr;
            if (across) {
                const BrepLoop *ln = brep_find_loop(def, across->nloop), *lp = brep_find_loop(def, across->ploop);
                if (ln && lp) next = brep_find_face(def, ln->face == face->id ? lp->face : ln->face);
            }
            const double *q2 = next ? brep_point(def, next->normal) : nullptr;
            if (!q2) return missing();
            // g is kept, so the new direction is again the line of the one walk plane in the next
            // face. A next face parallel to that plane has no such line and is an error.
            vec_cross(g, q2, t);
            if (!vec_unit3(t, h)) return modeller_fail("\nError - plane and next face parallel\n");
            // The walk goes on into the new face: its loop runs along the
            // edge with the face's inside on the left.
            const BrepVertex *vs = brep_find_vertex(def, across->vstart), *ve = brep_find_vertex(def, across->vend);
            const double *ps = vs ? brep_vertex_point(def, vs) : nullptr, *pe = ve ? brep_vertex_point(def, ve) : nullptr;
            const BrepLoop *lp = brep_find_loop(def, across->ploop);
            if (!ps || !pe || !lp) return missing();
            // ed runs from vstart to vend, which suits the face of the edge's ploop. If the next
            // face belongs to nloop instead it is reversed, so that q2 x ed points into that face
            // either way.
            double ed[3], inside[3];
            vec_sub3(pe, ps, ed);
            if (lp->face != next->id) vec_scale3(-1.0, ed, ed);
            vec_cross(q2, ed, inside);
            if (vec_dot3(h, inside) < 0) vec_scale3(-1.0, h, h);
            if (vec_dot3(h, f) < -(std::fabs(vec_dot3(h, f)) + 1.0) * modeller_tol) {
                *invalid = 1;
                return 1;
            }
            face = next;
            continue;
        }
        // About the vertex: the first face whose sector holds the walk.
        const BrepEdge *start = e3 ? e3 : e4;
        const BrepEdge *cur = start;
        BrepFace *entered = nullptr;
        for (int32_t turn = 0; turn <= limit && !entered; ++turn) {
            BrepEdge *next;
            BrepLoop *a, *b;
            BrepVertex *far;
            const double *fp;
            if (!brep_edge_from_edge(def, cur, ev->id, 0, &next, &a, &b, &far, &fp))
                return modeller_fail("\nError - failed to get edge from edge\n");
            // The sector between cur and next belongs to their shared loop.
            const int32_t shared = cur->vstart == ev->id ? cur->ploop : cur->nloop;
            const BrepLoop *sl = brep_find_loop(def, shared);
            BrepFace *sf = sl ? brep_find_face(def, sl->face) : nullptr;
            const double *q2 = sf ? brep_point(def, sf->normal) : nullptr;
            // The sector is bounded by the directions from the vertex to the far ends of cur and
            // next. This is the far end of cur; fp is that of next.
            const BrepVertex *cf = brep_find_vertex(def, cur->vstart == ev->id ? cur->vend : cur->vstart);
            const double *cpnt = cf ? brep_vertex_point(def, cf) : nullptr;
            if (!q2 || !cpnt) return missing();
            double c[3];
            // The walk plane cuts the sector's face along c, which has two senses. The one nearer
            // to the target is taken, so a sector on the far side of the vertex is not entered.
            vec_cross(g, q2, t);
            if (vec_unit3(t, c)) {
                if (vec_dot3(c, f) < 0) vec_scale3(-1.0, c, c);
                double da[3], db[3], ua[3], ub[3];
                vec_sub3(cpnt, x, da);
                vec_sub3(fp, x, db);
                if (vec_unit3(da, ua) && vec_unit3(db, ub) && in_wedge(ua, ub, c)) {
                    entered = sf;
                    vec_copy3(c, h);
                }
            }
            cur = next;
            if (cur == start) break;
        }
        // No sector holds a direction towards the target, so the walk has nowhere to go from this
        // vertex.
        if (!entered) {
            *invalid = 1;
            return 1;
        }
        face = entered;
    }
    return modeller_fail(kValidity);
}

// The join rule: a's end continues into b's start (k times the tolerance
// for the gap on a shared edge). 2 at a shared vertex, 1 on an edge, 0 not.
int joins(const IntervalNode *a, const IntervalNode *b, double k, double *gap) {
    // A vertex joint is decided by the records alone, without a look at the distance. On an edge
    // both ends must name the same edge and lie close together; two ends on no edge compare equal
    // here and are judged by the gap.
    if (a->end_vertex) return a->end_vertex == b->start_vertex ? 2 : 0;
    const BrepEdge *ea = a->edge3 ? a->edge3 : a->edge4;
    const BrepEdge *eb = b->edge1 ? b->edge1 : b->edge2;
    if (ea != eb) return 0;
    double d[3];
    vec_sub3(b->start_point, a->end_point, d);
    *gap = vec_len3(d);
    // With k = 20 the accepted gap is about 20 times modeller_tol. The gap is handed out so that
    // callers can pick the closest of several candidates; at a vertex joint it is left as it was.
    return *gap < (*gap + 1.0) * k * modeller_tol ? 1 : 0;
}

void unlink_piece(TgNode **list, TgNode *p) {
    if (p->prev)
        p->prev->next = p->next;
    else
        *list = p->next;
    if (p->next) p->next->prev = p->prev;
    // The links are cleared last, once the neighbours have been joined through them. Callers set
    // them anew when they put the piece into a loop.
    p->prev = p->next = nullptr;
}

// The piece must be out of its list already: its neighbours are not mended here.
void release_piece(TgNode *p) {
    give_intervals(p->ivp);
    p->ivp = nullptr;
    p->next = nullptr;
    blend_offset_pool_release(p);
}

// Among the candidates from `from` on (while they belong to run when run is
// non-zero), the one whose start best continues c's end.
TgNode *follower(TgNode *list, const TgNode *c, double k, int32_t run, int need_bits, int refuse_bits) {
    // A vertex joint wins at once. Among edge joints the smallest gap wins, and a later piece
    // replaces an earlier one only when it is closer by more than the tolerance, so near ties keep
    // list order.
    TgNode *best = nullptr;
    double best_gap = 0.0;
    for (TgNode *p = list; p; p = p->next) {
        // face_word holds the id of the first edge of the run that made the piece, so this keeps
        // the search within one run; a run of 0 admits pieces of all runs.
        if (p == c || (run && p->face_word != run)) continue;
        if ((p->flags & need_bits) != need_bits || (p->flags & refuse_bits)) continue;
        double gap = 0.0;
        const int j = joins(c->ivp, p->ivp, k, &gap);
        if (j == 2) return p;
        if (j == 1 && (!best || best_gap - gap > (std::fabs(best_gap - gap) + 1.0) * modeller_tol)) {
            best = p;
            best_gap = gap;
        }
    }
    return best;
}

// Both ends receive the same point, so the track has no gap at the joint: 1.0 and 1.2 both become
// 1.1.
void mean_joint(IntervalNode *a, IntervalNode *b) {
    for (int i = 0; i < 3; ++i) a->end_point[i] = b->start_point[i] = 0.5 * (a->end_point[i] + b->start_point[i]);
}

// The first edge of the run after the one whose first edge is run: the
// next change of side face on an edge with no work flag.
int32_t run_after(SolidDefinition *def, int32_t run, int side) {
    // The walk leaves the edge at its end in chain direction, which is vend for a forward edge and
    // vstart otherwise. 0 means that no further run was found.
    BrepEdge *e = brep_find_edge(def, run);
    if (!e) return 0;
    const int32_t l0 = blend_side_loop(e, side);
    BrepVertex *v = brep_find_vertex(def, e->class_word == kBlendEdgeForward ? e->vend : e->vstart);
    int32_t loop = l0;
    const int32_t limit = edge_limit(def);
    for (int32_t guard = 0; v && guard <= limit; ++guard) {
        BrepVertex *far;
        const double *fp;
        if (!blend_next_loop_edge(&e, v->id, &far, &fp) || !e) return 0;
        // The comparison is with the edge just before, not with the run's first edge: loop is
        // updated on flagged edges too, though a run cannot start on one.
        if (!(e->flags & (kOffsetAbsorbed | kOffsetCoplanar)) && blend_side_loop(e, side) != loop) return e->id;
        loop = blend_side_loop(e, side);
        v = far;
    }
    return 0;
}

void record_joint_vertex(SolidDefinition *def, TgNode *c, TgNode *f) {
    // Pieces of one run meet inside that run, so there is no chain vertex to note. Between runs
    // the vertex is noted on both pieces, and only if the end of c's edge is the start of f's.
    if (c->face_word == f->face_word) return;
    const BrepEdge *ce = brep_find_edge(def, c->face_word), *fe = brep_find_edge(def, f->face_word);
    // (missing records leave the joint unrecorded)
    if (!ce || !fe) return;
    const int32_t a = ce->class_word == kBlendEdgeForward ? ce->vend : ce->vstart;
    const int32_t b = fe->class_word == kBlendEdgeForward ? fe->vstart : fe->vend;
    if (a == b) {
        f->ver1 = a;
        c->spare = a;
    }
}

// Appends followers to the loop until none is found or it closes.
int blend_chain_next(SolidDefinition *def, int side, int single_face, TgNode *f, TgNode **list, TgNode **loop,
                     int *closed) {
    TgNode *c = *loop;
    while (c->next) c = c->next;
    // The allowance is well above one piece an edge, since an edge's face may give several: 12
    // edges allow 112 as the limit.
    const int32_t limit = 4 * edge_limit(def) + 64;
    for (int32_t guard = 0; f && guard <= limit; ++guard) {
        mean_joint(c->ivp, f->ivp);
        // f has to leave the candidate list before it is linked to c, because unlinking clears
        // both of its pointers.
        unlink_piece(list, f);
        c->next = f;
        f->prev = c;
        record_joint_vertex(def, c, f);
        const int32_t after = run_after(def, f->face_word, side);
        TgNode *first = *loop;
        // Closing is tried only where the loop may properly end: after every piece on a single
        // face, otherwise when f leaves the last run and the head enters the run that follows.
        // Without this a track could close on a chance meeting in mid-run.
        bool test = single_face != 0;
        if (!test) {
            if (f->face_word != first->face_word)
                test = (f->flags & kPieceLeaving) && (first->flags & kPieceEntering) && first->face_word == after;
            else
                // Within the first run: f goes on into the loop's head (a
                // run of two faces may start the loop at its leaving piece).
                test = !(f->flags & kPieceLeaving) && !(first->flags & kPieceEntering);
        }
        if (test && f != first) {
            double gap = 0.0;
            const int j = joins(f->ivp, first->ivp, 20.0, &gap);
            // Closing is reported through *closed alone; the last piece is not linked to the head,
            // so the list can still be walked to a null. Only an edge joint is evened out, as a
            // vertex joint already shares its vertex.
            if (j) {
                *closed = 1;
                if (j == 1) {
                    mean_joint(f->ivp, first->ivp);
                    record_joint_vertex(def, f, first);
                }
                return 1;
            }
        }
        bool next_run_listed = false;
        for (TgNode *p = *list; p; p = p->next)
            if (p->face_word == after) next_run_listed = true;
        c = f;
        // A leaving piece goes on to an entering piece of the next run when that run still has
        // pieces listed. Otherwise the search stays in the current run and refuses entering
        // pieces, which would start the run over again.
        if (next_run_listed && (f->flags & kPieceLeaving))
            f = follower(*list, c, 20.0, after, kPieceEntering, 0);
        else
            f = follower(*list, c, 20.0, c->face_word, 0, kPieceEntering);
        if (single_face && !f) f = follower(*list, c, 20.0, 0, 0, 0);
    }
    // Running out of followers is no failure here. *closed stays 0 and FORM decides whether an
    // open track is acceptable.
    return 1;
}

// Open chains: puts before the loop's head the pieces of the head's run
// whose ends continue into its start.
void blend_chain_prev(TgNode **list, TgNode **loop) {
    // Each piece found becomes the new head and the search starts again from it, until nothing
    // ends where the head begins. The choice follows the rule of follower, with the joint taken at
    // the candidate's end instead of its start.
    for (TgNode *h = *loop; h;) {
        TgNode *best = nullptr;
        double best_gap = 0.0;
        for (TgNode *p = *list; p; p = p->next) {
            if (p->face_word != h->face_word) continue;
            double gap = 0.0;
            const int j = joins(p->ivp, h->ivp, 20.0, &gap);
            if (j == 2) {
                best = p;
                break;
            }
            if (j == 1 && (!best || best_gap - gap > (std::fabs(best_gap - gap) + 1.0) * modeller_tol)) {
                best = p;
                best_gap = gap;
            }
        }
        if (!best) return;
        mean_joint(best->ivp, h->ivp);
        unlink_piece(list, best);
        best->next = h;
        h->prev = best;
        *loop = best;
        h = best;
    }
}

// Makes the loop start at a change of face.
void rotate_loop(TgNode **loop) {
    TgNode *head = *loop;
    if (!head || !head->next) return;
    TgNode *tail = head;
    while (tail->next) tail = tail->next;
    // Different faces at head and tail mean that the loop already starts at a change, provided the
    // head's face has a tag of 0 or more.
    if (head->fp != tail->fp && head->fp->tag >= 0) return;
    // Back from the tail to the first piece whose successor lies in another
    // face with a tag of 0 or more.
    TgNode *q = tail->prev;
    while (q && !(q->next->fp != q->fp && q->next->fp->tag >= 0)) q = q->prev;
    // No change of face was found, so the order is left as it is.
    if (!q) return;
    TgNode *new_head = q->next;
    // The list is closed into a ring and cut before new_head. With faces A A B B A the search
    // stops at the last B, the last piece becomes the head and the order is A A A B B.
    tail->next = head;
    head->prev = tail;
    q->next = nullptr;
    new_head->prev = nullptr;
    *loop = new_head;
}

}  // namespace

// On success the caller owns *out and gives it back; on failure it is null. A line that misses the
// face altogether is a failure too.
int blend_face_line_intervals(SolidDefinition *def, BrepFace *face, const double x[3], const double h[3],
                              IntervalNode **out) {
    *out = nullptr;
    const double *n = brep_point(def, face->normal);
    if (!n) return modeller_fail(kMsgFailedToFindAddress);
    int hit = 0;
    Intercept *list = nullptr;
    if (!LINEVFACE(def, face, 0, 0, 0, x, h, n, &hit, &list)) {
        give_intercepts(list);
        return modeller_fail("\nError - failed to intersect line with face\n");
    }
    if (!list) return modeller_fail("\nError - failed to find any intercepts\n");
    const int formed = bool_form_intervals(def, 2, face->id, list, h, n, out);
    // The intercepts are needed only to form the intervals, so they go back before the outcome is
    // looked at and both paths are served.
    give_intercepts(list);
    if (!formed) {
        give_intervals(*out);
        *out = nullptr;
        return modeller_fail("\nError - failed to form intersection intervals\n");
    }
    return 1;
}

// Keeps in *list the intervals that the walk reaches from one of the tried edges and gives back
// the others. A null *list after success means that none of them belongs to the run, which callers
// must check.
int blend_validate_intervals(int32_t run_vertex, int32_t run_edge, int32_t far_vertex, const double nf[3],
                             const double pf[3], const double d[3], int side, const TgNode *side_list,
                             IntervalNode **list) {
    SolidDefinition *def = uptr_a;
    BrepEdge *e = brep_find_edge(def, run_edge);
    BrepVertex *v = brep_find_vertex(def, run_vertex);
    if (!e || !v) return missing();
    // The edges tried, each with the vertex it is walked from.
    struct Tried {
        BrepEdge *edge;
        int32_t from, to;
    };
    std::vector<Tried> tried;
    const int32_t limit = edge_limit(def);
    {
        // The run's edges to the far vertex, then the flagged edges after it.
        BrepEdge *k = e;
        int32_t from = v->id;
        bool past_run = false;
        for (int32_t guard = 0; guard <= limit; ++guard) {
            // Flagged edges have no run of their own, so those next to the run are tried with it:
            // the ones after the far vertex here and the ones before the run in the second loop.
            const bool flagged = (k->flags & (kOffsetAbsorbed | kOffsetCoplanar)) != 0;
            if (past_run && !flagged) break;
            const int32_t to = k->vstart == from ? k->vend : k->vstart;
            tried.push_back({k, from, to});
            if (to == far_vertex) past_run = true;
            BrepVertex *far;
            const double *fp;
            if (!blend_next_loop_edge(&k, to, &far, &fp)) return 0;
            if (!k || k == e) break;
            from = to;
        }
        // Flagged edges before the run, walked backwards.
        BrepEdge *b = e;
        int32_t at = v->id;
        for (int32_t guard = 0; guard <= limit; ++guard) {
            BrepVertex *far;
            const double *fp;
            if (!blend_next_loop_edge(&b, at, &far, &fp)) return 0;
            if (!b || b == e || !(b->flags & (kOffsetAbsorbed | kOffsetCoplanar))) break;
            // This walk goes backwards, so the far vertex is stored as from. That keeps the edge's
            // direction from the first to the second vertex along the chain, as in the loop above.
            tried.push_back({b, far->id, at});
            at = far->id;
        }
    }
    IntervalNode *kept = nullptr, **kept_tail = &kept;
    for (const Tried &t : tried) {
        if (!*list) break;
        const BrepVertex *a = brep_find_vertex(def, t.from), *b = brep_find_vertex(def, t.to);
        const double *pa = a ? brep_vertex_point(def, a) : nullptr, *pb = b ? brep_vertex_point(def, b) : nullptr;
        if (!pa || !pb) return missing();
        double de[3], w[3], m[3];
        vec_sub3(pb, pa, w);
        // The offset piece must run the same way as the edge that made it. An edge square to d
        // gives a product of 0, an opposite one a negative product, and both are skipped.
        if (!vec_unit3(w, de) || !significant(vec_dot3(de, d)) || vec_dot3(de, d) < 0) continue;
        for (int i = 0; i < 3; ++i) m[i] = 0.5 * (pa[i] + pb[i]);
        // A run edge lies in the run's own face, so nf serves. A flagged edge may have another
        // side face and needs that face's normal for its starting direction, while the offset
        // plane stays that of nf.
        const bool run_edge_of_face = (t.edge->flags & (kOffsetAbsorbed | kOffsetCoplanar)) == 0;
        double ne[3];
        if (run_edge_of_face) {
            vec_copy3(nf, ne);
        } else {
            const BrepFace *sf = blend_side_face(def, t.edge, side);
            const double *n = sf ? brep_point(def, sf->normal) : nullptr;
            if (!n) return missing();
            vec_copy3(n, ne);
        }
        // Chains of contiguous intervals, each tested from its first.
        IntervalNode *rest = nullptr, **rest_tail = &rest;
        IntervalNode *k = *list;
        *list = nullptr;
        while (k) {
            IntervalNode *chain_end = k;
            // Intervals that share a vertex stand or fall together: only the first is walked to,
            // and the whole chain follows its result.
            while (chain_end->next && chain_end->end_vertex && chain_end->end_vertex == chain_end->next->start_vertex)
                chain_end = chain_end->next;
            IntervalNode *after = chain_end->next;
            // The chain is cut off here so that moving it, or giving it back on failure, does not
            // take the untested intervals along.
            chain_end->next = nullptr;
            int invalid = 0, reached = 0;
            if (!OFFVALID(def, t.edge, side_list, k, nf, ne, m, de, pf, side, &invalid, &reached)) {
                // The intervals are spread over four lists at this point and *list is already
                // null, so all four go back and the caller is left with no stale pointer.
                give_intervals(k);
                give_intervals(after);
                give_intervals(rest);
                give_intervals(kept);
                return modeller_fail(kValidity);
            }
            // tail selects which of the two end pointers to advance. The chain is written into the
            // open link and the pointer moved to the chain's last next, so both lists keep their
            // order.
            IntervalNode ***tail = reached ? &kept_tail : &rest_tail;
            **tail = k;
            *tail = &chain_end->next;
            k = after;
        }
        *list = rest;
    }
    // What no tried edge could reach is dropped here.
    give_intervals(*list);
    *list = kept;
    return 1;
}

int FORM(int32_t start_edge_id, int32_t start_vertex_id, int side, int single_face, TgNode **list, TgNode **loop,
         int *closed, int open) {
    SolidDefinition *def = uptr_a;
    *closed = 0;
    *loop = nullptr;
    BrepEdge *start_edge = brep_find_edge(def, start_edge_id);
    BrepVertex *start_vertex = brep_find_vertex(def, start_vertex_id);
    if (!start_edge || !start_vertex) return missing();
    const int32_t limit = edge_limit(def);
    TgNode *s = nullptr;
    if (single_face) {
        // The walk must leave the start edge at the end away from the start vertex, so that it
        // follows the chain forwards.
        BrepEdge *e = start_edge;
        BrepVertex *v = brep_find_vertex(def, e->vstart == start_vertex->id ? e->vend : e->vstart);
        if (!v) return missing();
        for (int32_t guard = 0; (e->flags & (kOffsetAbsorbed | kOffsetCoplanar)) && guard <= limit; ++guard) {
            BrepVertex *far;
            const double *fp;
            if (!blend_next_loop_edge(&e, v->id, &far, &fp)) return 0;
            if (!e) return modeller_fail("\nError - failed to find start of offset loop\n");
            v = far;
        }
        // a and b are put in chain order, so t points along the chain whichever way the edge
        // record itself runs.
        const BrepVertex *va = brep_find_vertex(def, e->class_word == kBlendEdgeForward ? e->vstart : e->vend);
        const BrepVertex *vb = brep_find_vertex(def, e->class_word == kBlendEdgeForward ? e->vend : e->vstart);
        const double *a = va ? brep_vertex_point(def, va) : nullptr, *b = vb ? brep_vertex_point(def, vb) : nullptr;
        const BrepFace *sf = blend_side_face(def, e, side);
        const double *n = sf ? brep_point(def, sf->normal) : nullptr;
        if (!a || !b || !n) return missing();
        double t[3], w[3], m[3];
        vec_sub3(b, a, w);
        if (!vec_unit3(w, t)) return modeller_fail("\nError - invalid solid definition\n");
        for (int i = 0; i < 3; ++i) m[i] = 0.5 * (a[i] + b[i]);
        // The first piece that runs along t and is reached from the middle of e starts the loop.
        // No other pieces are passed to the walk, so none can hide it. All lie in one offset plane
        // here, hence the first piece's start serves as the plane's point.
        for (TgNode *p = *list; p && !s; p = p->next) {
            double dp[3], up[3];
            vec_sub3(p->ivp->end_point, p->ivp->start_point, dp);
            if (!vec_unit3(dp, up) || !significant(vec_dot3(up, t)) || vec_dot3(up, t) < 0) continue;
            int invalid = 0, reached = 0;
            if (!OFFVALID(def, e, nullptr, p->ivp, n, n, m, t, (*list)->ivp->start_point, side, &invalid, &reached))
                return modeller_fail(kValidity);
            if (reached) s = p;
        }
        if (!s) return modeller_fail("\nError - failed to find start of offset loop\n");
        unlink_piece(list, s);
        *loop = s;
        // The first joint is held to 10 times the tolerance, tighter than the 20 used along the
        // rest of the track.
        TgNode *f = follower(*list, s, 10.0, 0, 0, 0);
        if (!f) return open ? 1 : modeller_fail("\nError - failed to close offset loop\n");
        if (!blend_chain_next(def, side, 1, f, list, loop, closed)) return 0;
    } else {
        // The start run and the next run: the first two changes of side
        // face on edges without work flags.
        BrepEdge *e = start_edge;
        BrepVertex *v = brep_find_vertex(def, e->vstart == start_vertex->id ? e->vend : e->vstart);
        if (!v) return missing();
        int32_t loop_id = blend_side_loop(e, side);
        BrepEdge *runs[2] = {nullptr, nullptr};
        BrepVertex *run_vertices[2] = {nullptr, nullptr};
        BrepVertex *start_run_far = nullptr;
        BrepVertex *prev_v = start_vertex;
        // An open chain starts with its start edge's own run.
        if (open && !(e->flags & (kOffsetAbsorbed | kOffsetCoplanar))) {
            // The loop below notes a run only where the side loop changes, and nothing precedes
            // the start of an open chain to change from.
            runs[0] = e;
            run_vertices[0] = start_vertex;
        }
        for (int32_t guard = 0; guard <= limit && !runs[1]; ++guard) {
            BrepVertex *far;
            const double *fp;
            BrepEdge *k = e;
            if (!blend_next_loop_edge(&k, v->id, &far, &fp)) return 0;
            if (!k) break;
            const bool change = !(k->flags & (kOffsetAbsorbed | kOffsetCoplanar)) && blend_side_loop(k, side) != loop_id;
            if (change) {
                const int r = runs[0] ? 1 : 0;
                runs[r] = k;
                run_vertices[r] = v;
                // The second change is also where the start run ends; the validation needs this
                // vertex to know how far that run's edges go.
                if (r == 1) start_run_far = v;
            }
            loop_id = blend_side_loop(k, side);
            prev_v = v;
            e = k;
            v = far;
            // Back at the start edge with no change found, another round would find none. With one
            // found the walk goes on, as the second change may lie at or past the start edge.
            if (k == start_edge && !runs[1]) {
                if (!runs[0]) break;
            }
        }
        (void)prev_v;
        if (!runs[0] || !runs[1]) return 0;
        TgNode *first_of_start = nullptr, *first_of_next = nullptr;
        for (TgNode *p = *list; p; p = p->next) {
            if (!first_of_start && p->face_word == runs[0]->id) first_of_start = p;
            if (!first_of_next && p->face_word == runs[1]->id) first_of_next = p;
        }
        if (!first_of_start || !first_of_next) return modeller_fail("\nError - failed to find offset intersections\n");
        const BrepFace *sf = blend_side_face(def, runs[0], side);
        const double *n = sf ? brep_point(def, sf->normal) : nullptr;
        if (!n) return missing();
        double pf[3];
        // The point is copied because validation may give this piece's intervals back, and even
        // the piece itself, while later candidates still need the plane.
        vec_copy3(first_of_start->ivp->start_point, pf);
        TgNode *f = nullptr;
        TgNode *cand = first_of_start;
        // This relies on the pieces of a run standing together in the list: the first piece of
        // another run ends the search.
        while (cand && cand->face_word == runs[0]->id) {
            // The start piece should lead out of its run, so a piece that does not leave gives way
            // to a later one of the same run that does.
            if (!(cand->flags & kPieceLeaving)) {
                TgNode *later = cand->next;
                while (later && later->face_word == runs[0]->id && !(later->flags & kPieceLeaving)) later = later->next;
                if (later && later->face_word == runs[0]->id) {
                    cand = later;
                    continue;
                }
            }
            double dp[3], up[3];
            vec_sub3(cand->ivp->end_point, cand->ivp->start_point, dp);
            // A piece without length gets a zero direction. No edge then passes the direction test
            // in the validation, so its intervals are all dropped and the piece is removed below.
            if (!vec_unit3(dp, up)) up[0] = up[1] = up[2] = 0;
            if (!blend_validate_intervals(run_vertices[0]->id, runs[0]->id, start_run_far->id, n, pf, up, side, *list,
                                          &cand->ivp))
                return 0;
            if (!cand->ivp) {
                TgNode *gone = cand;
                // The next candidate must be read before the piece is unlinked, which clears its
                // pointers.
                cand = cand->next;
                unlink_piece(list, gone);
                release_piece(gone);
                continue;
            }
            // The candidate is accepted only if an entering piece of the next run continues it;
            // otherwise the next piece of the start run is tried.
            f = follower(first_of_next, cand, 10.0, runs[1]->id, kPieceEntering, 0);
            if (f) break;
            cand = cand->next;
        }
        s = (cand && cand->face_word == runs[0]->id) ? cand : nullptr;
        if (!s) {
            // No candidate leads into the next run, so the first piece left of the start run
            // becomes the head. f is null in this case, which is an error unless the chain is
            // open.
            for (TgNode *p = *list; p && !s; p = p->next)
                if (p->face_word == runs[0]->id) s = p;
            if (!s) return 0;
        }
        unlink_piece(list, s);
        *loop = s;
        if (!f) return open ? 1 : modeller_fail("\nError - failed to close offset loop\n");
        if (!blend_chain_next(def, side, 0, f, list, loop, closed)) return 0;
        if (open && !*closed) {
            // The start piece was chosen for leading into the next run, so pieces of its own run
            // may still belong in front of it. A closed loop needs no such step, as it comes round
            // to them.
            blend_chain_prev(list, loop);
            return 1;
        }
    }
    if (open) return 1;
    // Only a closed track has a free choice of where to start; the head of an open one is fixed by
    // the chain's start.
    rotate_loop(loop);
    if (!*closed) return modeller_fail("\nError - failed to close offset loop\n");
    return 1;
}
