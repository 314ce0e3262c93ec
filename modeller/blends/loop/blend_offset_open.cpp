// The offset walk over one side of an open chain: the faces at the
// chain's end that give nothing are absorbed first, then the faces are
// offset run by run from the chain's start to its end, a face that gives
// nothing between its bounding planes being passed over and its
// neighbours offset against each other.
#include <vector>

#include "modeller/blends/loop/blend_offset_walk.h"
#include "modeller/blends/loop/blend_select.h"
#include "modeller/boolean/bool_state.h"
#include "modeller/brep_store.h"
#include "modeller/modeller_geometry.h"

namespace offset_walk {

namespace {

const char *const kNoBlend = "\nError - cannot blend this loop with this offset\n";
const char *const kNoBoundary = "\nError - cannot compute boundary of blend\n";
const char *const kNoOffset = "\nError - failed to offset face\n";

int missing() { return modeller_fail(kMsgFailedToFindAddress); }

BrepVertex *other_end(SolidDefinition *def, const BrepEdge *e, const BrepVertex *v) {
    return brep_find_vertex(def, e->vstart == v->id ? e->vend : e->vstart);
}

// Marks the edges of f's run absorbed, from its first edge through
// last_edge.
int absorb_run(SolidDefinition *def, const RunFace &f, BrepEdge *last_edge) {
    BrepEdge *k = f.edge;
    BrepVertex *kv = other_end(def, k, f.joint);
    if (!kv) return missing();
    int32_t limit = 0;
    brep_for_each_live<BrepEdge>(def, [&](BrepEdge &) { ++limit; });
    for (int32_t guard = 0; guard <= limit; ++guard) {
        k->flags |= kOffsetAbsorbed;
        if (k == last_edge) return 1;
        BrepVertex *far;
        const double *fp;
        if (!blend_next_loop_edge(&k, kv->id, &far, &fp)) return 0;
        if (!k) return 1;
        kv = far;
    }
    return 1;
}

// The previous face's run as BOUND takes it: its joint with f and its
// last edge, the loop edge before f's first edge about that joint.
int run_before(const RunFace &prev, const RunFace &f, RunFace *out) {
    *out = prev;
    out->joint = f.joint;
    vec_copy3(f.joint_point, out->joint_point);
    BrepEdge *k = f.edge;
    BrepVertex *far;
    const double *fp;
    if (!blend_next_loop_edge(&k, f.joint->id, &far, &fp)) return 0;
    out->edge = k;
    return 1;
}

// The face of the run that ends at edge (walked from its vertex away from
// the chain's end) and the face before it: *cur gets the run's first edge
// and joint, *back the walk (back->found 0 at the chain's start).
int face_and_before(SolidDefinition *def, BrepEdge *edge, BrepVertex *vertex, int side, double x, RunFace *cur,
                    RunWalk *back) {
    cur->face = blend_side_face(def, edge, side);
    const double *n = cur->face ? brep_point(def, cur->face->normal) : nullptr;
    const double *vp = brep_vertex_point(def, vertex);
    if (!n || !vp) return missing();
    vec_copy3(n, cur->n);
    BrepEdge *e = edge;
    BrepVertex *v = vertex;
    double pt[3];
    vec_copy3(vp, pt);
    if (!blend_face_run(def, &e, &v, pt, cur->n, x, side, back)) return 0;
    cur->edge = e;
    cur->joint = back->last_vertex;
    const double *jp = brep_vertex_point(def, cur->joint);
    if (!jp) return modeller_fail("\nError - failed to find adderess\n");
    vec_copy3(jp, cur->joint_point);
    for (int i = 0; i < 3; ++i) cur->offset_point[i] = cur->joint_point[i] + x * cur->n[i];
    return 1;
}

// Whether the face before f (its run ending on edge at f's joint) gives a
// piece that reaches its bisector with f, bounded at its other end by its
// own previous bisector or, at the chain's start, by a plane parallel to
// the bisector with f.
int reaches_next(SolidDefinition *def, BrepEdge *edge, const RunFace &f, double x, int side, bool *reaches) {
    *reaches = false;
    BrepVertex *from = other_end(def, edge, f.joint);
    if (!from) return missing();
    RunFace p;
    RunWalk back;
    if (!face_and_before(def, edge, from, side, x, &p, &back)) return 0;
    Bisector pb, nb;
    if (!bisector(p.n, f.joint_point, f.n, f.joint_point, &nb)) return 0;
    RunFace before, after = f;
    const bool has_prev = back.found;
    if (has_prev) {
        if (!bisector(back.next.n, back.next.joint_point, p.n, p.joint_point, &pb)) return 0;
        if (!run_before(back.next, p, &before)) return 0;
    } else {
        vec_copy3(nb.n, pb.n);
        vec_copy3(p.joint_point, pb.p);
        before.joint = p.joint;
        vec_copy3(p.joint_point, before.joint_point);
    }
    if (!BOUND(def, before, p.edge, after, has_prev, true, &pb, &nb)) return modeller_fail(kNoBoundary);
    TgNode *scratch = nullptr;
    bool contributed, entered, left;
    const int offset =
        OFFFACE(def, p, p.joint, f.joint, pb, nb, has_prev, true, side, &scratch, &contributed, &entered, &left);
    release_pieces(scratch);
    if (!offset) return modeller_fail(kNoOffset);
    *reaches = contributed && left;
    return 1;
}

// The plane that bounds a face at an end of the chain: parallel to the
// face's bisector with its neighbour, through the chain's end point. Where
// the chain's end edge runs parallel to that plane (its run turns within
// the face, so the end edge is not the one beside the neighbour), the
// plane holds the edge and cuts the pieces beside it away: the plane
// square to the end edge, through the end point, bounds the face instead.
void end_plane(SolidDefinition *def, const Bisector &towards, const BrepEdge *end_edge, const double end_point[3],
               Bisector *out) {
    vec_copy3(towards.n, out->n);
    vec_copy3(end_point, out->p);
    const double *a = brep_vertex_point(def, brep_find_vertex(def, end_edge->vstart));
    const double *b = brep_vertex_point(def, brep_find_vertex(def, end_edge->vend));
    double w[3], u[3];
    if (!a || !b) return;
    vec_sub3(b, a, w);
    if (!vec_unit3(w, u) || !tol_zero(vec_dot3(u, towards.n))) return;
    vec_copy3(u, out->n);
}

// Clears the coplanar work flag along the chain from its end edge back to
// its start.
void clear_coplanar(SolidDefinition *def, BrepEdge *end_edge, BrepVertex *end_vertex) {
    BrepEdge *e = end_edge;
    BrepVertex *v = other_end(def, end_edge, end_vertex);
    int32_t limit = 0;
    brep_for_each_live<BrepEdge>(def, [&](BrepEdge &) { ++limit; });
    for (int32_t guard = 0; e && v && guard <= limit; ++guard) {
        e->flags &= ~kOffsetCoplanar;
        BrepVertex *far;
        const double *fp;
        if (!blend_next_loop_edge(&e, v->id, &far, &fp) || !e || e == end_edge) return;
        v = far;
    }
}

}  // namespace

// Works back from the chain's end: while the last face's offset gives no
// piece that starts on its bisector with the face before it (the chain's
// end bounding it by a plane parallel to that bisector), its run is
// absorbed and the face before it becomes the last face.
int blend_last_face(SolidDefinition *def, BrepEdge *end_edge, BrepVertex *end_vertex, const double end_point[3],
                    double x, int side) {
    BrepVertex *from = other_end(def, end_edge, end_vertex);
    if (!from) return missing();
    BrepEdge *last_edge = end_edge;
    int32_t faces = 0;
    brep_for_each_live<BrepFace>(def, [&](BrepFace &) { ++faces; });
    for (int32_t round = 0; round <= faces; ++round) {
        // The backward walk starts on the run's last edge through its
        // vertex away from the chain's end.
        RunFace cur;
        RunWalk back;
        if (!face_and_before(def, last_edge, from, side, x, &cur, &back)) return 0;
        if (!back.found) return 1;
        // The face before, as its run meets cur's.
        RunFace prev = back.next;
        Bisector pb, nb;
        if (!bisector(prev.n, prev.joint_point, cur.n, cur.joint_point, &pb)) return 0;
        RunFace before, after;
        if (!run_before(prev, cur, &before)) return 0;
        end_plane(def, pb, end_edge, end_point, &nb);
        after.joint = end_vertex;
        after.edge = end_edge;
        vec_copy3(end_point, after.joint_point);
        if (!BOUND(def, before, cur.edge, after, true, false, &pb, &nb)) return modeller_fail(kNoBoundary);
        TgNode *scratch = nullptr;
        bool contributed, entered, left;
        const int offset =
            OFFFACE(def, cur, cur.joint, end_vertex, pb, nb, true, false, side, &scratch, &contributed, &entered, &left);
        release_pieces(scratch);
        if (!offset) return modeller_fail(kNoOffset);
        if (bool_break_requested()) return 1;
        if (contributed && entered) return 1;
        if (contributed) {
            // Pieces that start short of the bisector: when the face before
            // does not reach it either, that face is the one that gives
            // nothing (the walk from the chain's start passes over it), and
            // this one stays.
            bool reaches = false;
            if (!reaches_next(def, before.edge, cur, x, side, &reaches)) return 0;
            if (!reaches) return 1;
        }
        if (!absorb_run(def, cur, end_edge)) return 0;
        // The face before becomes the last face: its run ends at the
        // joint, on the edge before cur's first edge.
        last_edge = before.edge;
        from = other_end(def, last_edge, cur.joint);
        if (!from) return modeller_fail("\nError - failed to find adderess\n");
    }
    return modeller_fail("\nError - inconsistency detected in forming the blend boundary\n");
}

// The first face is bounded at the chain's start by a plane parallel to
// its next bisector, the last face at the chain's end by one parallel to
// its previous bisector; a side whose edges all lie on one plane takes no
// bisector at all (*single_face 1). A face that gives nothing is absorbed:
// at the chain's start the next face takes its place, further on its
// neighbours are offset against each other.
int SIDE_open(SolidDefinition *def, BrepEdge *start_edge, BrepVertex *start_vertex, BrepEdge *end_edge,
              BrepVertex *end_vertex, const double start_point[3], const double end_point[3], double x, int side,
              TgNode **list, int *single_face) {
    *single_face = 0;
    const int last = blend_last_face(def, end_edge, end_vertex, end_point, x, side);
    // Only the absorbed runs are its result: the coplanar marks its
    // backward walks left would hide the chain's first run from the walk
    // forwards.
    clear_coplanar(def, end_edge, end_vertex);
    if (!last) return modeller_fail("\nError - failed to compute last face\n");
    if (bool_break_requested()) return 1;
    RunFace cur;
    cur.face = blend_side_face(def, start_edge, side);
    const double *n = cur.face ? brep_point(def, cur.face->normal) : nullptr;
    if (!n) return missing();
    vec_copy3(n, cur.n);
    cur.edge = start_edge;
    cur.joint = start_vertex;
    vec_copy3(start_point, cur.joint_point);
    for (int i = 0; i < 3; ++i) cur.offset_point[i] = cur.joint_point[i] + x * cur.n[i];
    std::vector<RunFace> done;  // the faces kept so far, in chain order
    int32_t faces = 0;
    brep_for_each_live<BrepFace>(def, [&](BrepFace &) { ++faces; });
    for (int32_t round = 0; round <= 4 * faces + 8; ++round) {
        const bool has_prev = !done.empty();
        RunWalk fwd;
        if (!walk_on(def, cur, x, side, &fwd)) return 0;
        const bool has_next = fwd.found;
        bool contributed, entered, left;
        if (!has_prev && !has_next) {
            Bisector none;
            if (!OFFFACE(def, cur, cur.joint, fwd.last_vertex, none, none, false, false, side, list, &contributed,
                         &entered, &left))
                return modeller_fail(kNoOffset);
            *single_face = 1;
            return 1;
        }
        Bisector pb, nb;
        if (has_prev && !bisector(done.back().n, done.back().joint_point, cur.n, cur.joint_point, &pb)) return 0;
        if (has_next && !bisector(cur.n, cur.joint_point, fwd.next.n, fwd.next.joint_point, &nb)) return 0;
        RunFace before, after = fwd.next;
        if (has_prev) {
            if (!run_before(done.back(), cur, &before)) return 0;
        } else {
            // The chain's start bounds the first face.
            end_plane(def, nb, start_edge, start_point, &pb);
            before.joint = cur.joint;
            vec_copy3(cur.joint_point, before.joint_point);
        }
        if (!has_next) {
            // The chain's end bounds the last face.
            end_plane(def, pb, end_edge, end_point, &nb);
            after = RunFace();
            after.joint = fwd.last_vertex;
            after.edge = fwd.last_edge;
            vec_copy3(end_point, after.joint_point);
        }
        if (!BOUND(def, before, cur.edge, after, has_prev, has_next, &pb, &nb)) return modeller_fail(kNoBoundary);
        if (!OFFFACE(def, cur, cur.joint, fwd.last_vertex, pb, nb, has_prev, has_next, side, list, &contributed,
                     &entered, &left))
            return modeller_fail(kNoOffset);
        if (bool_break_requested()) return 1;
        if (contributed && (!has_prev || entered) && (!has_next || left)) {
            if (!has_next) return 1;
            done.push_back(cur);
            cur = fwd.next;
            continue;
        }
        // A face that gives nothing between its bounding planes: its pieces
        // go and its run is absorbed by its neighbours.
        if (contributed && !drop_run_pieces(list, cur.edge->id)) return 0;
        if (!absorb_run(def, cur, fwd.last_edge)) return 0;
        if (!has_prev) {
            // At the chain's start the next face takes its place.
            if (!has_next) return 1;
            cur = fwd.next;
            continue;
        }
        if (has_next) {
            int parallel = 0;
            const RunFace &p = done.back();
            if (!planes_coincide(p.n, p.joint_point, fwd.next.n, fwd.next.joint_point, &parallel) && parallel)
                return modeller_fail(kNoBlend);
        }
        // The previous face is offset again against its new neighbour (a
        // next face coplanar with it joins its run).
        if (!drop_run_pieces(list, done.back().edge->id)) return 0;
        cur = done.back();
        done.pop_back();
    }
    return modeller_fail("\nError - inconsistency detected in forming the blend boundary\n");
}

}  // namespace offset_walk
