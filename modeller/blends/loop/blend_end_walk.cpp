// The walk round an open chain's end vertex that finds how each side of
// the blend can end there.
#include "modeller/blends/loop/blend_end_walk.h"

#include <cmath>

#include "modeller/blends/interval_ops.h"
#include "modeller/blends/loop/blend_end_conditions.h"
#include "modeller/blends/loop/blend_offset_loops.h"
#include "modeller/brep_store.h"
#include "modeller/modeller_geometry.h"
#include "modeller/ufo_euler_by_id.h"

namespace {

const char *const kNoTurn = "\nError - failed to get edge from edge\n";
const char *const kNoEnd = "\nError - cannot set up end conditions for this blend\n";

bool significant(double x) { return std::fabs(x) > (std::fabs(x) + 1.0) * modeller_tol; }

BrepFace *loop_face(const SolidDefinition *def, int32_t loop) {
    const BrepLoop *l = brep_find_loop(def, loop);
    return l ? brep_find_face(def, l->face) : nullptr;
}

const double *face_normal(const SolidDefinition *def, const BrepFace *f) {
    return f ? brep_point(def, f->normal) : nullptr;
}

// One more than the number of live edges. Running out of it is an error in turn_untagged, while
// ENDCOND and CHECKEND2 just stop with what they have.
int32_t edge_limit(const SolidDefinition *def) {
    int32_t n = 0;
    brep_for_each_live<BrepEdge>(const_cast<SolidDefinition *>(def), [&](BrepEdge &) { ++n; });
    return n + 1;
}

int32_t far_end(const BrepEdge *e, int32_t v) { return e->vstart == v ? e->vend : e->vstart; }

// One turn about v from e in sense to the first untagged edge. Each
// tagged edge passed makes the face on its other side the current one
// (*face; *changed set). 0 after a message.
int turn_untagged(const SolidDefinition *def, const BrepEdge *e, int32_t v, int sense, BrepFace **face,
                  bool *changed, BrepEdge **out, const double **out_far) {
    const BrepEdge *k = e;
    for (int32_t guard = edge_limit(def); guard >= 0; --guard) {
        BrepEdge *next = nullptr;
        BrepLoop *a = nullptr, *b = nullptr;
        BrepVertex *far = nullptr;
        const double *fp = nullptr;
        if (!brep_edge_from_edge(def, k, v, sense, &next, &a, &b, &far, &fp) || !next || !fp) return modeller_fail(kNoTurn);
        // Coming back to e ends the turn even when e is tagged, so a vertex with no untagged edge
        // gives e itself.
        if (next->tag == 0 || next == e) {
            *out = next;
            *out_far = fp;
            return 1;
        }
        BrepFace *fa = loop_face(def, next->nloop), *fb = loop_face(def, next->ploop);
        if (!fa || !fb) return modeller_fail(kMsgFailedToFindAddress);
        // The face is carried along edge by edge: each tagged edge passed has to border the
        // current face, and the other of its two faces takes over. *changed is set here but never
        // cleared, so the caller starts it at false.
        BrepFace *across = fa == *face ? fb : fa;
        if (across != *face) *changed = true;
        *face = across;
        k = next;
    }
    return modeller_fail(kNoTurn);
}

// The direction into the current face square to the chain: d x n on
// side 1, n x d on side 2.
int in_direction(const double d[3], const double n[3], int side, double out[3]) {
    // With d (1,0,0) and n (0,0,1), side 1 gives (0,-1,0) and any other value of side gives
    // (0,1,0); blend_side_conditions passes 0 for side 2. It fails when d runs along n.
    double c[3];
    if (side == 1)
        vec_cross(d, n, c);
    else
        vec_cross(n, d, c);
    return vec_unit3(c, out);
}

// The class of a piece's interval at the chain end concerned: its start
// vertex, else its first start edge (the second when there is no first),
// at the start; its end ones at the end.
bool piece_meets(const TgNode *q, int at_start, int32_t vertex, const BrepEdge *edge) {
    const IntervalNode *k = q->ivp;
    if (!k) return false;
    const BrepVertex *v = at_start ? k->start_vertex : k->end_vertex;
    const BrepEdge *e1 = at_start ? k->edge1 : k->edge3, *e2 = at_start ? k->edge2 : k->edge4;
    // An end at a vertex is judged by the vertex alone; the edges are compared only when the
    // interval has no vertex there.
    if (v) return v->id == vertex;
    return (e1 ? e1 : e2) == edge;
}

// 1 when d lies in the angle swept from a to b turning counter-clockwise
// about axis, its two sides included.
bool in_sector(const double axis[3], const double a[3], const double b[3], const double d[3]) {
    auto angle = [&](const double v[3]) {
        double c[3];
        vec_cross(a, v, c);
        double t = std::atan2(vec_dot3(c, axis), vec_dot3(a, v));
        if (t < 0) t += 2.0 * M_PI;
        return t;
    };
    // Angles are measured from a in the range 0 to 2 pi, which needs axis to be a unit vector.
    // With axis z, a along x and b along y the limit is pi/2: a direction at 45 degrees is inside,
    // one along -y (3 pi/2) outside. A direction a hair clockwise of a comes out just under 2 pi,
    // which the second test lets in.
    const double limit = angle(b), t = angle(d);
    const double tol = 10.0 * modeller_tol;
    return t < tol || t > 2.0 * M_PI - tol || t < limit + tol;
}

// L = unit(N x n), reversed unless it runs clearly away from the other
// face for a round (clearly towards it for a fill). false when the plane
// and face are parallel.
bool plane_line(const double plane_normal[3], const double n[3], const double other_normal[3], double out[3]) {
    double c[3];
    vec_cross(plane_normal, n, c);
    if (!vec_unit3(c, out)) return false;
    // s is the part of the line along the other face's normal. For a round, s = 0.3 gets the line
    // reversed and s = -0.3 keeps it. An s within tolerance of zero gets it reversed for rounds
    // and fills alike.
    const double s = vec_dot3(out, other_normal);
    const bool concave = blend_state().blend_concave != 0;
    if (!(significant(s) && (s > 0) == concave)) vec_scale3(-1.0, out, out);
    return true;
}

}  // namespace

TgNode *blend_track_end_piece(TgNode *track, int at_start) {
    if (!track || at_start) return track;
    while (track->next) track = track->next;
    return track;
}

TgNode *blend_track_inwards(TgNode *piece, int at_start) { return at_start ? piece->next : piece->prev; }

// Walks from the end vertex edge by edge through the faces on one side of the chain, looking for
// the edge where the other track ends (the intersection). An earlier round's edge met on the way
// sets up an extension plane. Only after the walk are the extension and the projection tried, each
// as a plane that CHECKEND2 follows to the other track. Several flags can be set at once, and
// blend_end_pick chooses between them. Ending with no flag set still returns 1;
// blend_side_conditions turns that into an error.
int ENDCOND(SolidDefinition *def, BrepFace *own_face, BrepLoop *own_loop, BrepEdge *end_edge, BrepVertex *end_vertex,
            TgNode *other_piece, const double end_point[3], const double d[3], const double own_normal[3],
            const double other_normal[3], int sense, int opposite, int at_start, int side, SideConditions *out) {
    *out = SideConditions();
    BrepFace *face = own_face;
    const BrepEdge *edge = end_edge;
    int32_t x = end_vertex->id;
    const double *p = end_point;
    double n[3], dd[3], in[3];
    vec_copy3(own_normal, n);
    vec_copy3(d, dd);
    if (!in_direction(dd, n, side, in)) return modeller_fail("\nError - solid has a null edge\n");
    bool extension = false;
    double plane_point[3];
    int previous = -1;
    for (int32_t guard = edge_limit(def); guard >= 0; --guard) {
        // Counts turning steps, and keeps the number even when no intersection is found; COMBEND
        // treats a count of 1 specially.
        const int step = ++out->count[kEndIntersection];
        bool changed = false;
        BrepEdge *g = nullptr;
        const double *gp = nullptr;
        if (!turn_untagged(def, edge, x, sense, &face, &changed, &g, &gp)) return 0;
        double w[3], k[3];
        vec_sub3(gp, p, w);
        if (!vec_unit3(w, k)) return modeller_fail("\nError - solid has a null edge\n");
        const double *nf = face_normal(def, face);
        if (!nf) return modeller_fail(kMsgFailedToFindAddress);
        // Past a tagged edge the face is another facet, so the chain direction is projected into
        // it and the direction into the face taken again. A facet whose normal runs along d leaves
        // nothing to project, and the walk gives up with 0 and no message.
        if (changed) {
            vec_copy3(nf, n);
            double proj[3];
            for (int i = 0; i < 3; ++i) proj[i] = d[i] - vec_dot3(d, n) * n[i];
            if (!vec_unit3(proj, dd) || !in_direction(dd, n, side, in)) return 0;
        }
        // The convexity of G seen from the current face.
        BrepFace *fa = loop_face(def, g->nloop), *fb = loop_face(def, g->ploop);
        BrepFace *beyond = fa == face ? fb : fa;
        const double *m = face_normal(def, beyond);
        if (!fa || !fb || !m) return modeller_fail(kMsgFailedToFindAddress);
        const bool ends_at_x = g->vend == x, negative_face = fa == face;
        double c[3];
        // c lies in the current face, square to G. Reversing the edge and seeing it from its other
        // loop each turn the cross product round, so the two cancel when both hold.
        if (ends_at_x != negative_face)
            vec_cross(k, n, c);
        else
            vec_cross(n, k, c);
        const double dot = vec_dot3(c, m);
        // A dot of -1 gives 0; a dot of 0 (both faces in one plane) gives 1. COMBEND and
        // blend_end_pick compare the value with blend_concave: 0 for a round, 1 for a fill.
        const int convexity = dot >= -(std::fabs(dot) + 1.0) * modeller_tol ? 1 : 0;
        if (step >= 2 && convexity != previous) out->convexity_change = 1;
        previous = out->convexity = convexity;
        // 1 when G runs square to the chain into the face, 0 when it runs along the chain. Zero
        // and below end the walk, but only a clearly negative value can start an extension.
        const double along = vec_dot3(k, in);
        if (along < (std::fabs(along) + 1.0) * modeller_tol) {
            // G does not run into the face: an earlier round's edge met
            // at the start of the walk gives the extension.
            if (along < -(std::fabs(along) + 1.0) * modeller_tol && (g->flags & 1) && beyond->tag < 0 &&
                (step == 1 || (step == 2 && face == own_face))) {
                extension = true;
                out->flag[kEndExtension] = 1;
                // x is the end vertex at step 1 and the far end of the first edge at step 2;
                // CHECKEND2 repeats that one turn to reach it.
                out->attach = brep_find_vertex(def, x);
                BrepEdge *h = nullptr;
                BrepLoop *la = nullptr, *lb = nullptr;
                BrepVertex *hv = nullptr;
                const double *hp = nullptr;
                if (!brep_edge_from_edge(def, edge, x, opposite, &h, &la, &lb, &hv, &hp) || !h)
                    return modeller_fail(kNoTurn);
                // h shares one of its loops with edge, so the face on its other loop is the one
                // that gives the extension plane its normal.
                const int32_t away = h->nloop == edge->nloop || h->nloop == edge->ploop ? h->ploop : h->nloop;
                const double *nn = face_normal(def, loop_face(def, away));
                if (!nn) return modeller_fail(kMsgFailedToFindAddress);
                vec_copy3(nn, out->normal);
                // The extension plane then passes through the end vertex square to d, which is the
                // projection plane itself, so only one of the two is kept.
                if (step == 1 && vec_parallel(out->normal, d)) out->flag[kEndProjection] = 0;
                vec_copy3(p, plane_point);
            }
            break;
        }
        // G runs into the face: does the other track reach it?
        int count = 0;
        bool found = false;
        // count goes up for skipped pieces too, because blend_end_trim steps the same number of
        // pieces inwards to find this one again.
        for (TgNode *q = other_piece; q; q = blend_track_inwards(q, at_start), ++count) {
            if (!q->fp || q->fp->tag != own_face->tag || !piece_meets(q, at_start, far_end(g, x), g)) continue;
            out->flag[kEndIntersection] = 1;
            out->index[kEndIntersection] = count;
            vec_copy3(at_start ? q->ivp->start_point : q->ivp->end_point, out->point[kEndIntersection]);
            found = true;
            break;
        }
        if (found) break;
        x = far_end(g, x);
        p = gp;
        edge = g;
        if (x == end_edge->vstart || x == end_edge->vend) break;
    }
    if (extension) {
        // The flag set in the walk only proposes the extension: CHECKEND2 clears it unless the
        // plane reaches the other track, and a point too far along the chain clears it as well.
        if (!CHECKEND2(def, own_face, own_loop, end_edge, out->attach, end_vertex, other_piece, end_point, d,
                       own_normal, other_normal, plane_point, out->normal, sense, at_start, &out->flag[kEndExtension],
                       &out->index[kEndExtension], &out->count[kEndExtension], out->point[kEndExtension]))
            return 0;
        if (out->flag[kEndExtension] &&
            !blend_extension_near_end(def, end_edge, end_vertex, out->point[kEndExtension], &out->flag[kEndExtension]))
            return 0;
    }
    // The walk can clear this flag but never sets it, so the test depends on the value given by
    // the reset at the top.
    if (out->flag[kEndProjection] &&
        !CHECKEND2(def, own_face, own_loop, end_edge, end_vertex, end_vertex, other_piece, end_point, d, own_normal,
                   other_normal, end_point, d, sense, at_start, &out->flag[kEndProjection],
                   &out->index[kEndProjection], &out->count[kEndProjection], out->point[kEndProjection]))
        return 0;
    return 1;
}

// Lays the plane's line face by face, from the end vertex or the attach vertex, and looks for the
// other track crossing the plane on it. The line goes on from one face to the next only by way of
// tagged edges, so it keeps to the facets of a curved surface. A plane that does not reach the
// track is no failure: that returns 1 with *flag 0, while 0 stands for a lookup, turn or
// intersection that failed.
int CHECKEND2(SolidDefinition *def, BrepFace *own_face, BrepLoop *, BrepEdge *end_edge, BrepVertex *attach,
              BrepVertex *end_vertex, TgNode *other_piece, const double end_point[3], const double d[3],
              const double *, const double other_normal[3], const double plane_point[3],
              const double plane_normal[3], int sense, int at_start, int *flag, int *index, int *count,
              double point[3]) {
    *flag = *index = *count = 0;
    const double c = vec_dot3(plane_normal, plane_point);
    double u[3], w[3];
    // u runs along the end edge from the end vertex into the chain: d at the start, -d at the end.
    // It is one side of the sector searched at the vertex.
    vec_copy3(d, u);
    if (!at_start) vec_scale3(-1.0, u, u);
    vec_copy3(end_point, w);
    BrepFace *face = own_face;
    const BrepEdge *edge = end_edge;
    int32_t vertex = end_vertex->id;
    if (attach && attach != end_vertex) {
        bool changed = false;
        BrepEdge *g = nullptr;
        const double *gp = nullptr;
        if (!turn_untagged(def, end_edge, end_vertex->id, sense, &face, &changed, &g, &gp)) return 0;
        // The attach vertex has to be one turning step away, as ENDCOND found it. From there u
        // points back along the edge just walked.
        if (far_end(g, end_vertex->id) != attach->id) return 1;
        const double *ap = brep_vertex_point(def, attach);
        if (!ap) return modeller_fail(kMsgFailedToFindAddress);
        vec_copy3(ap, w);
        vec_sub3(end_point, w, u);
        vec_unit3(u, u);
        vertex = attach->id;
        edge = g;
    }
    bool at_vertex = true;
    for (int32_t guard = edge_limit(def); guard >= 0; --guard) {
        double line[3];
        const double *n = nullptr;
        if (at_vertex) {
            // The face at the vertex whose sector holds the plane's line.
            const BrepEdge *k = edge;
            bool accepted = false;
            for (int32_t turns = edge_limit(def); turns >= 0 && !accepted; --turns) {
                BrepEdge *next = nullptr;
                BrepLoop *la = nullptr, *lb = nullptr;
                BrepVertex *far = nullptr;
                const double *fp = nullptr;
                if (!brep_edge_from_edge(def, k, vertex, sense, &next, &la, &lb, &far, &fp) || !next || !fp)
                    return modeller_fail(kNoTurn);
                if (next == edge && k != edge) return 1;
                n = face_normal(def, face);
                if (!n) return modeller_fail(kMsgFailedToFindAddress);
                // Passing a tagged edge adds the next facet to the sector: u stays, while the face
                // and its normal move on.
                if (next->tag != 0) {
                    BrepFace *fa = loop_face(def, next->nloop), *fb = loop_face(def, next->ploop);
                    if (!fa || !fb) return modeller_fail(kMsgFailedToFindAddress);
                    face = fa == face ? fb : fa;
                    k = next;
                    continue;
                }
                const double *vp = brep_vertex_point(def, brep_find_vertex(def, vertex));
                double e[3];
                if (!vp) return modeller_fail(kMsgFailedToFindAddress);
                vec_sub3(fp, vp, e);
                if (!vec_unit3(e, e)) return modeller_fail("\nError - solid has a null edge\n");
                if (!plane_line(plane_normal, n, other_normal, line)) return 1;
                // in_sector sweeps one way only, so its two sides change places with sense. The
                // first untagged edge decides: a line outside the sector it closes ends the
                // search.
                accepted = sense == 0 ? in_sector(n, u, e, line) : in_sector(n, e, u, line);
                if (!accepted) return 1;
            }
            if (!accepted) return 1;
        } else {
            // Across a tagged edge into the face beyond.
            BrepFace *fa = loop_face(def, edge->nloop), *fb = loop_face(def, edge->ploop);
            if (!fa || !fb) return modeller_fail(kMsgFailedToFindAddress);
            face = fa == face ? fb : fa;
            n = face_normal(def, face);
            if (!n) return modeller_fail(kMsgFailedToFindAddress);
            double cr[3];
            vec_cross(plane_normal, n, cr);
            if (!vec_unit3(cr, line)) return 1;
            const double *far = brep_vertex_point(def, brep_find_vertex(def, edge->vend));
            double to[3], side_dir[3];
            if (!far) return modeller_fail(kMsgFailedToFindAddress);
            vec_sub3(far, w, to);
            vec_unit3(to, to);
            vec_cross(to, n, side_dir);
            vec_unit3(side_dir, side_dir);
            if (vec_dot3(line, side_dir) < 0) vec_scale3(-1.0, line, line);
            // Unlike in plane_line, a line with the wrong sign is not turned round, as the edge
            // just crossed has settled its direction; the walk ends instead.
            const double s = vec_dot3(line, other_normal);
            const bool concave = blend_state().blend_concave != 0;
            if (!significant(s) || (s > 0) != concave) return 1;
        }
        ++*count;
        IntervalNode *list = nullptr;
        int failed = 0;
        if (!blend_line_in_face(def, face->id, w, line, n, &list, &failed)) {
            return modeller_fail(failed == 1   ? "\nError - failed to intersect line with face\n"
                        : failed == 2 ? "\nError - failed to form intersection intervals\n"
                                      : kMsgFailedToFindAddress);
        }
        // Parameters are distances from w along the line, so an interval ending at or below zero
        // lies behind. Freeing goes through list, since first may point into its middle.
        IntervalNode *first = list;
        while (first && first->end_parameter < (std::fabs(first->end_parameter) + 1.0) * modeller_tol)
            first = first->next;
        if (!first) {
            if (list) interval_list_free(list);
            return 1;
        }
        // Does the other track cross the plane within the interval?
        int pieces = 0;
        for (TgNode *q = other_piece; q; q = blend_track_inwards(q, at_start), ++pieces) {
            if (!q->fp || !q->ivp || q->fp->tag != own_face->tag) continue;
            int crosses = 0, code = 0;
            double y[3];
            if (!EDGEVPLA(plane_normal, c, q->ivp->start_point, q->ivp->end_point, &crosses, &code, y) || !crosses)
                continue;
            // blend_end_trim keeps the piece from the cut on at the start and up to the cut at the
            // end. A crossing at the wrong end would leave nothing of the piece, so it is passed
            // over. At the right end the stored point replaces the computed one.
            if (code == kPosFirstEnd) {
                if (!at_start) continue;
                vec_copy3(q->ivp->start_point, y);
            } else if (code == kPosSecondEnd) {
                if (at_start) continue;
                vec_copy3(q->ivp->end_point, y);
            }
            double yw[3];
            vec_sub3(y, w, yw);
            // z is the crossing's distance along the line. With z = 3, an interval from 0 to 5 has
            // lead -3 and past 2 and takes it; one from 0 to 2 has past -1, and the search goes on
            // to the next interval only over a vertex with no onward edge. The check that yw runs
            // along the line is left out at an interval's start, where yw may have no length.
            const double z = vec_dot3(yw, line);
            for (IntervalNode *iv = first; iv; iv = iv->next) {
                const double lead = iv->start_parameter - z;
                const bool candidate =
                    (significant(lead) && lead < 0 && vec_parallel(yw, line)) || !significant(lead);
                if (!candidate) break;
                // An interval lying along an untagged edge ends the whole test, not just this
                // piece.
                if (iv->along && iv->along->tag == 0) {
                    interval_list_free(list);
                    return 1;
                }
                const double past = iv->end_parameter - z;
                if (past > -(std::fabs(past) + 1.0) * modeller_tol) {
                    *flag = 1;
                    *index = pieces;
                    vec_copy3(y, point);
                    interval_list_free(list);
                    return 1;
                }
                const BrepEdge *ends = sense == 1 ? iv->edge4 : iv->edge3;
                if (!(iv->end_vertex && !ends)) break;
            }
        }
        // On to the end of the walked interval, across a tagged edge or
        // vertex only.
        IntervalNode *walked = first;
        while (walked && walked->end_vertex && !(sense == 1 ? walked->edge4 : walked->edge3)) walked = walked->next;
        if (!walked) {
            interval_list_free(list);
            return 1;
        }
        // At a vertex the next turn starts from this edge, so sense picks it; elsewhere edge3 is
        // taken, or edge4 when there is none.
        const BrepEdge *onward = walked->end_vertex ? (sense == 1 ? walked->edge4 : walked->edge3)
                                                    : (walked->edge3 ? walked->edge3 : walked->edge4);
        if (!onward || onward->tag == 0) {
            interval_list_free(list);
            return 1;
        }
        vec_copy3(walked->end_point, w);
        if (walked->end_vertex) {
            vertex = walked->end_vertex->id;
            const double *a = brep_vertex_point(def, walked->end_vertex);
            const double *b = brep_vertex_point(def, brep_find_vertex(def, far_end(onward, vertex)));
            if (!a || !b) {
                interval_list_free(list);
                return modeller_fail(kMsgFailedToFindAddress);
            }
            vec_sub3(b, a, u);
            vec_unit3(u, u);
            at_vertex = true;
        } else {
            at_vertex = false;
        }
        edge = onward;
        // By now w, u, vertex and edge hold what the next round needs, so the list can go.
        interval_list_free(list);
    }
    return 1;
}

int blend_side_conditions(SolidDefinition *def, BrepEdge *end_edge, BrepVertex *end_vertex, const double end_point[3],
                          const double d[3], TgNode *side2_track, TgNode *side1_track, int at_start,
                          SideConditions *side1, SideConditions *side2, BrepLoop **loop1, BrepLoop **loop2) {
    BrepFace *face1 = blend_side_face(def, end_edge, 1), *face2 = blend_side_face(def, end_edge, 2);
    *loop1 = brep_find_loop(def, blend_side_loop(end_edge, 1));
    *loop2 = brep_find_loop(def, blend_side_loop(end_edge, 2));
    const double *n1 = face_normal(def, face1), *n2 = face_normal(def, face2);
    if (!*loop1 || !*loop2 || !n1 || !n2) return modeller_fail(kMsgFailedToFindAddress);
    // Side 1 turns counter-clockwise at the start, side 2 clockwise; the
    // reverse at the end.
    const int sense1 = at_start ? 1 : 0, sense2 = at_start ? 0 : 1;
    auto any = [](const SideConditions &s) { return s.flag[0] || s.flag[1] || s.flag[2]; };
    if (!ENDCOND(def, face1, *loop1, end_edge, end_vertex, blend_track_end_piece(side2_track, at_start), end_point, d,
                 n1, n2, sense1, sense2, at_start, 1, side1))
        return 0;
    if (!any(*side1)) return modeller_fail(kNoEnd);
    // The mirror of the call for side 1: normals, senses and tracks change places. It runs only
    // once side 1 has a condition, so side2 stays unfilled when side 1 has none.
    if (!ENDCOND(def, face2, *loop2, end_edge, end_vertex, blend_track_end_piece(side1_track, at_start), end_point, d,
                 n2, n1, sense2, sense1, at_start, 0, side2))
        return 0;
    if (!any(*side2)) return modeller_fail(kNoEnd);
    return 1;
}
