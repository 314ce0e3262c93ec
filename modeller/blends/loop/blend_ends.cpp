// The ends of an open chain blend.
#include "modeller/blends/loop/blend_ends.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "kernel/messages/output.h"
#include "modeller/blends/loop/blend_end_conditions.h"
#include "modeller/blends/loop/blend_end_pairs.h"
#include "modeller/blends/loop/blend_end_walk.h"
#include "modeller/blends/loop/blend_offset_loops.h"
#include "modeller/brep_store.h"
#include "modeller/containment/brep_containment.h"
#include "modeller/euler_support.h"
#include "modeller/modeller_geometry.h"

namespace {

// What one side's track finds at a candidate end face: where it crosses
// the face's plane on the face's outline (intersection, kind 0;
// at_vertex_edge when on an edge at the end vertex between the face and
// the track's own face), or inside its own chain face past the vertex
// (projection, kind 2: the round runs on). Kind -1: neither.
struct FaceCondition {
    int kind = -1;
    bool at_vertex_edge = false;
    TgNode *piece = nullptr;
    double at[3] = {0, 0, 0};
};

// The condition of the side whose faces hold track at candidate end face
// f (d the chain's direction at the end, chain_faces the end edge's two
// faces). 0 after a message.
int face_end_condition(SolidDefinition *def, int32_t vertex, BrepFace *f, const double d[3], const double end_point[3],
            TgNode *track, const int32_t chain_faces[2], FaceCondition *out);

// The end-condition word of a pair of side conditions at face f: both
// reaching its outline (square or slanted end; run_on 0), or one running
// on while the other meets the face at the vertex's edge (run_on 1, the
// corner checked clear). *word 0: the pair gives no end. 0 after a message.
int face_end_pair(SolidDefinition *def, int32_t vertex, const BrepFace *f, const double d[3], const double end_point[3],
            int at_start, int run_on, const FaceCondition &c1, const FaceCondition &c2, int *word);

const char *const kNoEnd = "\nError - cannot set up end conditions for this blend\n";

int32_t loop_face(const SolidDefinition *def, int32_t loop) {
    const BrepLoop *l = brep_find_loop(def, loop);
    return l ? l->face : 0;
}

// Where piece k crosses the plane (normal d through p) going along d:
// *at the crossing point. false when it does not.
bool crossing(const IntervalNode *k, const double d[3], const double p[3], double at[3]) {
    double a[3], b[3];
    vec_sub3(k->start_point, p, a);
    vec_sub3(k->end_point, p, b);
    const double sa = vec_dot3(a, d), sb = vec_dot3(b, d);
    const double lim = (std::fabs(sb - sa) + 1.0) * 10.0 * modeller_tol;
    if (sb - sa <= lim || sa > lim || sb < -lim) return false;
    double t = -sa / (sb - sa);
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    for (int i = 0; i < 3; ++i) at[i] = k->start_point[i] + t * (k->end_point[i] - k->start_point[i]);
    return true;
}

// Where a track crosses the end plane (normal d, pointing into the chain
// at the start and out of it at the end, through p): the crossing nearest
// p. Null when it does not cross.
TgNode *track_crossing(TgNode *track, const double d[3], const double p[3], double best_at[3]) {
    TgNode *best = nullptr;
    double best_gap = 0.0;
    for (TgNode *q = track; q; q = q->next) {
        double at[3], w[3];
        if (!q->ivp || !crossing(q->ivp, d, p, at)) continue;
        vec_sub3(at, p, w);
        const double gap = vec_len3(w);
        if (!best || gap < best_gap) best = q, best_gap = gap, vec_copy3(at, best_at);
    }
    return best;
}

// The piece of a track in face that holds p, null when none does.
TgNode *piece_holding(TgNode *track, const BrepFace *face, const double p[3]) {
    for (TgNode *q = track; q; q = q->next) {
        int code = 0;
        if (face && q->ivp && q->fp == face && pt_on_segment(q->ivp->start_point, q->ivp->end_point, p, &code))
            return q;
    }
    return nullptr;
}

// How many pieces inwards from the track's end piece q lies; -1 when it
// is not on the track.
int piece_index(TgNode *track, const TgNode *q, int at_start) {
    int i = 0;
    for (TgNode *k = blend_track_end_piece(track, at_start); k; k = blend_track_inwards(k, at_start), ++i)
        if (k == q) return i;
    return -1;
}

// 1 when p lies on an edge of face f.
bool on_outline(SolidDefinition *def, const BrepFace *f, const double p[3]) {
    bool on = false;
    brep_for_each_live<BrepEdge>(def, [&](BrepEdge &e) {
        if (on || (loop_face(def, e.nloop) != f->id && loop_face(def, e.ploop) != f->id)) return;
        const double *a = brep_vertex_point(def, brep_find_vertex(def, e.vstart));
        const double *b = brep_vertex_point(def, brep_find_vertex(def, e.vend));
        int code = 0;
        if (a && b && pt_on_segment(a, b, p, &code)) on = true;
    });
    return on;
}


// 1 when p lies strictly inside an edge at v that borders face f and the
// face other (one of the chain's two faces).
bool on_edge_at(SolidDefinition *def, int32_t v, int32_t f, int32_t other, const double p[3]) {
    for (BrepEdge *e : edges_round_vertex(def, v)) {
        const int32_t a = loop_face(def, e->nloop), b = loop_face(def, e->ploop);
        if (!((a == f && b == other) || (a == other && b == f))) continue;
        const double *x = brep_vertex_point(def, brep_find_vertex(def, e->vstart));
        const double *y = brep_vertex_point(def, brep_find_vertex(def, e->vend));
        int code = 0;
        if (x && y && pt_on_segment(x, y, p, &code) && code == kPosInside) return true;
    }
    return false;
}

// The corner a run-on end turns into end face: the triangle of the end
// vertex v and the two end points, in the end face's plane (outward
// normal n). No edge of the solid other than those at v may reach into
// it, and the material beside it must be where the blend leaves it: the
// solid's inside for a round that takes material off, its outside for a
// fill.
bool run_on_corner_clear(SolidDefinition *def, int32_t v, const double pv[3], const double a[3], const double b[3],
                         const double n[3], int concave) {
    bool clear = true;
    brep_for_each_live<BrepEdge>(def, [&](BrepEdge &e) {
        if (!clear || e.vstart == v || e.vend == v) return;
        const double *x = brep_vertex_point(def, brep_find_vertex(def, e.vstart));
        const double *y = brep_vertex_point(def, brep_find_vertex(def, e.vend));
        if (!x || !y) {
            clear = false;
            return;
        }
        double px[3], py[3];
        vec_sub3(x, pv, px);
        vec_sub3(y, pv, py);
        const double dx = vec_dot3(px, n), dy = vec_dot3(py, n);
        const bool x_on = tol_zero(dx, 10.0), y_on = tol_zero(dy, 10.0);
        if ((x_on && blend_point_in_triangle(pv, a, b, x, 0)) || (y_on && blend_point_in_triangle(pv, a, b, y, 0))) clear = false;
        if (x_on && y_on) {
            // An edge in the plane crossing the run-on stretch of either
            // side from v.
            for (const double *end : {a, b}) {
                int code = 0;
                double w[3], g[3], h[3];
                vec_sub3(end, pv, w);
                vec_sub3(y, x, g);
                vec_cross(w, g, h);
                const double len = vec_len3(h);
                if (len <= 10.0 * modeller_tol * (vec_len3(w) * vec_len3(g) + 1.0)) {
                    if (pt_on_segment(pv, end, x, &code) && code == kPosInside) clear = false;
                    continue;
                }
                double q[3], k[3];
                vec_sub3(x, pv, q);
                vec_cross(q, g, k);
                const double s = vec_dot3(k, h) / (len * len);
                vec_cross(q, w, k);
                const double t = vec_dot3(k, h) / (len * len);
                if (s > 1e-9 && s < 1 - 1e-9 && t > 1e-9 && t < 1 - 1e-9) clear = false;
            }
            return;
        }
        if (x_on || y_on || (dx > 0) == (dy > 0)) return;
        double c[3];
        for (int i = 0; i < 3; ++i) c[i] = x[i] + dx / (dx - dy) * (y[i] - x[i]);
        if (blend_point_in_triangle(pv, a, b, c, 0)) clear = false;
    });
    if (!clear) return false;
    double probe[3], size[3];
    vec_sub3(a, b, size);
    const double step = 0.01 * vec_len3(size);
    for (int i = 0; i < 3; ++i) probe[i] = (pv[i] + a[i] + b[i]) / 3.0 - step * n[i];
    int side = 0;
    if (!brep_point_in_solid(def, probe, &side)) return false;
    return concave ? side > 0 : side < 0;
}

// The chain's edge at vertex v (its class marks it), the one along d.
const BrepEdge *chain_edge_at(SolidDefinition *def, int32_t v, const double d[3]) {
    for (BrepEdge *e : edges_round_vertex(def, v)) {
        if (e->class_word != kBlendEdgeForward && e->class_word != kBlendEdgeBackward) continue;
        const double *a = brep_vertex_point(def, brep_find_vertex(def, e->vstart));
        const double *b = brep_vertex_point(def, brep_find_vertex(def, e->vend));
        double w[3];
        if (!a || !b) continue;
        vec_sub3(b, a, w);
        double c[3];
        vec_cross(w, d, c);
        if (tol_zero(vec_len3(c) / (vec_len3(w) + 1e-300), 10.0)) return e;
    }
    vel_printf("%s", kMsgFailedToFindAddress);
    return nullptr;
}

int face_end_condition(SolidDefinition *def, int32_t vertex, BrepFace *f, const double d[3], const double end_point[3],
            TgNode *track, const int32_t chain_faces[2], FaceCondition *out) {
    *out = FaceCondition();
    const double *n = brep_point(def, f->normal);
    if (!n) return modeller_fail(kMsgFailedToFindAddress);
    double along[3];
    vec_copy3(n, along);
    const double dn = vec_dot3(along, d);
    if (tol_zero(dn, 10.0)) return 1;
    if (dn < 0) vec_scale3(-1.0, along, along);
    out->piece = track_crossing(track, along, end_point, out->at);
    if (!out->piece) return 1;
    const BrepFace *own = out->piece->fp;
    const bool in_chain_face = own && (own->id == chain_faces[0] || own->id == chain_faces[1]);
    if (on_outline(def, f, out->at)) {
        out->kind = 0;
        out->at_vertex_edge = in_chain_face && on_edge_at(def, vertex, f->id, own->id, out->at);
    } else if (in_chain_face && !on_outline(def, own, out->at)) {
        out->kind = 2;
    }
    return 1;
}

int face_end_pair(SolidDefinition *def, int32_t vertex, const BrepFace *f, const double d[3], const double end_point[3],
            int at_start, int run_on, const FaceCondition &c1, const FaceCondition &c2, int *word) {
    *word = 0;
    const double *n = brep_point(def, f->normal);
    if (!n) return modeller_fail(kMsgFailedToFindAddress);
    if (!run_on) {
        // Both tracks reach the end face's outline: the end section lies in
        // it and cuts its corner off.
        if (c1.kind != 0 || c2.kind != 0) return 1;
        // Square when every edge round the vertex but the chain's own runs
        // square to the chain: the end then lies in the plane square to
        // the chain through the vertex.
        int square = 0;
        const BrepEdge *end_edge = chain_edge_at(def, vertex, d);
        int others = 0;
        for (const BrepEdge *e : edges_round_vertex(def, vertex)) others += e != end_edge && e->tag == 0;
        if (!end_edge || !blend_edges_perpendicular(def, end_edge, vertex, end_point, d, at_start, others, &square))
            return 0;
        *word = square ? kBlendEndPerpendicular : kBlendEndAtFace;
        // A round taking material off whose corner lies inside the solid
        // (just beyond the end face it is still solid): the corner is not
        // cut off the end face but added to it.
        if (!blend_state().blend_concave) {
            double probe[3], size[3];
            vec_sub3(c1.at, c2.at, size);
            const double step = 0.01 * vec_len3(size);
            for (int i = 0; i < 3; ++i) probe[i] = (end_point[i] + c1.at[i] + c2.at[i]) / 3.0 + step * n[i];
            int side = 0;
            if (!brep_point_in_solid(def, probe, &side)) return 0;
            if (side < 0) {
                *word = 0;
                if (!c1.at_vertex_edge || !c2.at_vertex_edge) return 1;
                if (!run_on_corner_clear(def, vertex, end_point, c1.at, c2.at, n, 0))
                    return modeller_fail("\nError - interference detected\n");
                *word = kBlendEndCornerJoinsFace;
            }
        }
        return 1;
    }
    // One side runs on past the vertex, the other reaches the end face on
    // the edge at the vertex between it and its own face. The corner faces
    // the way the end face does: towards the chain where the round takes
    // material off (the solid stays behind the corner), away from it where
    // the fill stands out. A facet of an earlier round is the end of a
    // curved face, not a plane to run on to.
    const int concave = blend_state().blend_concave;
    const double into = at_start ? vec_dot3(n, d) : -vec_dot3(n, d);
    if (f->tag < 0 || tol_zero(into, 10.0) || (into > 0) == (concave != 0)) return 1;
    const FaceCondition *runs = nullptr, *meets = nullptr;
    int pair = 0;
    if (c1.kind == 0 && c2.kind == 2)
        runs = &c2, meets = &c1, pair = kBlendEndRunOn2;
    else if (c1.kind == 2 && c2.kind == 0)
        runs = &c1, meets = &c2, pair = kBlendEndRunOn1;
    if (!pair || !meets->at_vertex_edge || runs->piece->fp == meets->piece->fp) return 1;
    if (!run_on_corner_clear(def, vertex, end_point, runs->at, meets->at, n, concave))
        return modeller_fail("\nError - interference detected\n");
    *word = pair;
    return 1;
}


}  // namespace

int VERTNEIGH(SolidDefinition *def, BrepEdge *end_edge, BrepVertex *end_vertex, const double end_point[3],
              TgNode **side2_track, TgNode **side1_track, int side2_closed, int side1_closed, int at_start,
              BlendEnd *end) {
    BrepFace **end_face = &end->face;
    int *word = &end->word;
    *word = 0;
    *end_face = nullptr;
    const BrepVertex *other = brep_find_vertex(def, end_edge->vstart == end_vertex->id ? end_edge->vend
                                                                                        : end_edge->vstart);
    const double *op = other ? brep_vertex_point(def, other) : nullptr;
    if (!op) return modeller_fail(kMsgFailedToFindAddress);
    double w[3], d[3];
    if (at_start)
        vec_sub3(op, end_point, w);
    else
        vec_sub3(end_point, op, w);
    if (!vec_unit3(w, d)) return modeller_fail("\nError - solid has a null edge\n");
    // How each side can end round the vertex, and the first pair of
    // conditions that fits both.
    SideConditions s1, s2;
    BrepLoop *loop1 = nullptr, *loop2 = nullptr;
    if (!blend_side_conditions(def, end_edge, end_vertex, end_point, d, *side2_track, *side1_track, at_start, &s1,
                               &s2, &loop1, &loop2))
        return 0;
    int pair[2] = {0, 0};
    BrepVertex *attach1 = nullptr, *attach2 = nullptr;
    if (!blend_end_pick(def, loop1, loop2, end_edge, end_vertex, end_point, d, at_start, &s1, &s2, &end->conditions,
                        pair, &attach1, &attach2, end->attach_normal1, end->attach_normal2))
        return 0;
    end->pair[0] = pair[0];
    end->pair[1] = pair[1];
    // A corner an earlier round takes off: both tracks cut where the
    // round's end profile leaves the chain's two faces. An earlier round
    // met on the walk (extension on either side) must be joined here.
    int joined = blend_join_end_setup(def, end_edge, end_vertex->id, end->radius, end->count, &end->join);
    if (joined < 0) return 0;
    std::vector<double> s;
    if (joined == 1) {
        // The join belongs to this end only where both its points lie near
        // it, not past the chain's middle edge (there the other end's
        // neighbourhood begins).
        s = blend_join_end_section(end->join);
        for (const double *x : {s.data(), s.data() + 3 * end->join.n}) {
            int near_end = 0;
            if (!blend_extension_near_end(def, end_edge, end_vertex, x, &near_end)) return 0;
            if (!near_end) joined = 0;
        }
        if (!joined) end->join = BlendJoinEnd();
    }
    if (joined != 1 && (pair[0] == kEndExtension || pair[1] == kEndExtension)) return modeller_fail(kNoEnd);
    if (joined == 1) {
        const double *p1 = s.data(), *p2 = s.data() + 3 * end->join.n;
        double at1[3], at2[3];
        // The side-2 track lies in side-1 faces; each is cut in the piece
        // of its own face (not one running on over the earlier round) that
        // holds the profile's end.
        TgNode *c2 = piece_holding(*side2_track, blend_side_face(def, end_edge, 1), p1);
        TgNode *c1 = piece_holding(*side1_track, blend_side_face(def, end_edge, 2), p2);
        if (!c1 || !c2) return modeller_fail(kNoEnd);
        vec_copy3(p1, at2);
        vec_copy3(p2, at1);
        if (!blend_track_cut(side1_track, c1, side1_closed, at_start, at1) ||
            !blend_track_cut(side2_track, c2, side2_closed, at_start, at2))
            return 0;
        // The end face: a face of the earlier round at the vertex.
        for (BrepEdge *e : edges_round_vertex(def, end_vertex->id))
            for (int32_t loop : {e->nloop, e->ploop}) {
                BrepFace *f = brep_find_face(def, loop_face(def, loop));
                if (!*end_face && f && f->tag < 0) *end_face = f;
            }
        if (!*end_face) return modeller_fail(kMsgFailedToFindAddress);
        *word = kBlendEndJoin;
        return 1;
    }
    // The end of a chain that ran over an earlier round's end arc to its
    // far tangent line stops square there (blend_tangent_stop.h).
    const int stop = blend_tangent_stop_setup(def, end_edge, end_vertex->id, d, end_point, at_start, *side2_track,
                                              *side1_track, &end->stop);
    if (stop < 0) return 0;
    if (stop == 1) {
        if (!blend_track_cut(side2_track, end->stop.piece1, side2_closed, at_start, end->stop.at1) ||
            !blend_track_cut(side1_track, end->stop.piece2, side1_closed, at_start, end->stop.at2))
            return 0;
        *end_face = brep_find_face(def, end->stop.face);
        *word = kBlendEndTangentStop | (end->stop.plain_side == 1 ? kBlendEndRunOn1 : kBlendEndRunOn2);
        return *end_face ? 1 : modeller_fail(kMsgFailedToFindAddress);
    }
    // The end face: a face at the vertex, other than the chain's two. Both
    // sides meeting edges round the vertex, or both ending square to the
    // chain: a face whose plane both tracks cross on its outline (one
    // square to the chain first). One side running on: a face the other
    // side meets at the vertex's edge, the running side carried on in its
    // own face to that face's plane.
    const bool run_on = (pair[0] == kEndProjection) != (pair[1] == kEndProjection);
    const int runs_word = pair[0] == kEndProjection ? kBlendEndRunOn1 : kBlendEndRunOn2;
    const int32_t f1 = loop_face(def, end_edge->nloop), f2 = loop_face(def, end_edge->ploop);
    std::vector<BrepFace *> candidates;
    for (BrepEdge *e : edges_round_vertex(def, end_vertex->id))
        for (int32_t loop : {e->nloop, e->ploop}) {
            const int32_t id = loop_face(def, loop);
            BrepFace *f = brep_find_face(def, id);
            if (!f || id == f1 || id == f2 || std::find(candidates.begin(), candidates.end(), f) != candidates.end())
                continue;
            candidates.push_back(f);
        }
    std::stable_sort(candidates.begin(), candidates.end(), [&](BrepFace *a, BrepFace *b) {
        const double *na = brep_point(def, a->normal), *nb = brep_point(def, b->normal);
        return na && nb && std::fabs(vec_dot3(na, d)) > std::fabs(vec_dot3(nb, d));
    });
    const int32_t chain_faces[2] = {f1, f2};
    for (BrepFace *f : candidates) {
        // The side-2 track lies in side-1 faces: side 1's condition is
        // found on it.
        FaceCondition c1, c2;
        if (!face_end_condition(def, end_vertex->id, f, d, end_point, *side2_track, chain_faces, &c1) ||
            !face_end_condition(def, end_vertex->id, f, d, end_point, *side1_track, chain_faces, &c2))
            return 0;
        int pair_word = 0;
        if (!face_end_pair(def, end_vertex->id, f, d, end_point, at_start, run_on, c1, c2, &pair_word)) return 0;
        if (!pair_word || (run_on && !(pair_word & runs_word))) continue;
        // The tracks are cut where the walk met them at an edge; a side
        // ending square to the chain is cut where the end face's plane
        // crosses its track (the same point where that face is square to
        // the chain; a running-on side is carried on to the slanted end
        // face's plane, in which its section must lie).
        SideConditions cut1 = s1, cut2 = s2;
        struct Cut {
            SideConditions *side;
            int condition;
            const FaceCondition *at;
            TgNode *track;
        };
        for (const Cut &k : {Cut{&cut1, pair[0], &c1, *side2_track}, Cut{&cut2, pair[1], &c2, *side1_track}}) {
            if (k.condition == kEndIntersection) continue;
            vec_copy3(k.at->at, k.side->point[k.condition]);
            k.side->index[k.condition] = piece_index(k.track, k.at->piece, at_start);
            if (k.side->index[k.condition] < 0) return modeller_fail(kMsgFailedToFindAddress);
        }
        if (!blend_end_trim(side2_track, side1_track, side2_closed, side1_closed, at_start, cut1, cut2, pair)) return 0;
        *end_face = f;
        *word = pair_word;
        const double *plane = brep_point(def, f->normal);
        if (!plane) return modeller_fail(kMsgFailedToFindAddress);
        vec_copy3(plane, end->plane);
        return 1;
    }
    return modeller_fail(kNoEnd);
}
