// Choosing the pair of end conditions of an open chain blend and cutting
// its offset tracks to it.
#include "modeller/blends/loop/blend_end_pairs.h"

#include "kernel/messages/output.h"
#include "modeller/blends/interval_ops.h"
#include "modeller/blends/loop/blend_end_conditions.h"
#include "modeller/blends/loop/blend_offset_walk.h"
#include "modeller/modeller_geometry.h"

namespace {

const char *const kNoEnd = "\nError - cannot set up end conditions for this blend\n";

// One side of the end (a condition index on one side, b on the other)
// ending against the other side's intersection. The earlier fillet test
// runs for an extension whose attach vertex is not the end vertex (own
// loop first); without a single turning step on either side the edges
// round the vertex must run square to the end's plane: the chain
// direction for a projection, the facet normal of the earlier fillet
// (met at the end vertex) for an extension. *fits the answer; 0 when a
// test fails.
int against_intersection(SolidDefinition *def, const BrepLoop *own_loop, const BrepLoop *other_loop,
                         const BrepEdge *end_edge, const BrepVertex *end_vertex, const BrepVertex *attach,
                         const double end_point[3], const double d[3], const double normal[3], int condition,
                         int sense, int other_count, bool single_step, int *fits) {
    const bool at_vertex = attach == end_vertex;
    int v = 1;
    if (condition == kEndExtension && !at_vertex &&
        !fillet_meets_fillet(def, own_loop->id, other_loop->id, end_edge, end_vertex->id, &v))
        return 0;
    if (!single_step) {
        if (v != 1 || (condition == kEndExtension && !at_vertex)) {
            v = 0;
        } else {
            const double *direction = condition == kEndExtension ? normal : d;
            if (!blend_edges_perpendicular(def, end_edge, end_vertex->id, end_point, direction, sense, other_count,
                                           &v))
                return 0;
        }
    }
    *fits = v == 1;
    return 1;
}

// The piece k pieces inwards from a track's end piece (its head at the
// start, its tail at the end); null when the track is shorter.
TgNode *piece_inwards(TgNode *track, int at_start, int k) {
    TgNode *p = blend_track_end_piece(track, at_start);
    for (; p && k > 0; --k) p = blend_track_inwards(p, at_start);
    return p;
}

// Makes piece the track's end piece: at the start the pieces before it
// are moved behind the tail of a closed track or given back, and it
// becomes the head; at the end the pieces after it are given back.
void cut_back(TgNode **track, TgNode *piece, int closed, int at_start) {
    if (!at_start) {
        offset_walk::release_pieces(piece->next);
        piece->next = nullptr;
        return;
    }
    if (piece == *track) return;
    TgNode *cut = *track;
    piece->prev->next = nullptr;
    piece->prev = nullptr;
    *track = piece;
    if (closed) {
        TgNode *tail = piece;
        while (tail->next) tail = tail->next;
        tail->next = cut;
        cut->prev = tail;
    } else {
        offset_walk::release_pieces(cut);
    }
}

// Clips the end piece's interval at the point c of the condition it ends
// at: from c on at the start (then re-based to start at 0), up to c at
// the end. 0 when c's parameter lies outside the interval.
int clip_end_piece(TgNode *piece, const double c[3], int at_start) {
    IntervalNode *k = piece->ivp;
    if (!k) return 0;
    double o[3] = {0, 0, 0}, w[3];
    vec_sub3(k->end_point, k->start_point, w);
    vec_unit3(w, o);
    vec_sub3(c, k->start_point, w);
    const double z = vec_dot3(w, o);
    int first = 0, second = 0;
    if (!ININT(&piece->ivp, z, c, at_start ? 0 : 1, &first, &second)) return 0;
    if (at_start) {
        const double base = piece->ivp->start_parameter;
        for (IntervalNode *q = piece->ivp; q; q = q->next) {
            q->start_parameter -= base;
            q->end_parameter -= base;
        }
    }
    return 1;
}

}  // namespace

int COMBEND(SolidDefinition *def, BrepLoop *side1_loop, BrepLoop *side2_loop, BrepEdge *end_edge,
            BrepVertex *end_vertex, BrepVertex *attach1, BrepVertex *attach2, const double end_point[3],
            const double d[3], const double normal1[3], const double normal2[3], int convexity1, int convexity2,
            int at_start, int a, int b, int count1, int count2, int *word) {
    const bool s1 = count1 == 1, s2 = count2 == 1;
    const bool a1 = attach1 == end_vertex, a2 = attach2 == end_vertex;
    if (a == kEndIntersection && b == kEndIntersection) {
        const int own = blend_state().blend_concave ? 1 : 0;
        if (convexity1 == own && convexity2 == own)
            *word |= kFilletEndPlain;
        else if (s1)
            *word |= kFilletEndShortSide1;
        else if (s2)
            *word |= kFilletEndLongSide1;
        return 1;
    }
    if (a == kEndIntersection || b == kEndIntersection) {
        // Side 2 ends against side 1's intersection (turning at_start
        // round the vertex, side 1's count of steps), or the mirror image.
        const bool side2_ends = a == kEndIntersection;
        int fits = 0;
        const int ok = side2_ends ? against_intersection(def, side2_loop, side1_loop, end_edge, end_vertex, attach2,
                                                         end_point, d, normal2, b, at_start, count1, s1 || s2, &fits)
                                  : against_intersection(def, side1_loop, side2_loop, end_edge, end_vertex, attach1,
                                                         end_point, d, normal1, a, at_start ? 0 : 1, count2, s1 || s2,
                                                         &fits);
        if (!ok) return 0;
        if (fits) {
            if (side2_ends)
                *word |= b == kEndProjection ? kFilletEndSquare2 : kFilletEndFillet2;
            else
                *word |= a == kEndProjection ? kFilletEndSquare1 : kFilletEndFillet1;
        }
        return 1;
    }
    if (a == kEndProjection && b == kEndProjection) {
        *word |= kFilletEndSquareBoth;
    } else if (a == kEndProjection && b == kEndExtension) {
        if (a2 && (s1 || s2) && vec_parallel(d, normal2)) *word |= kFilletEndSquare1Fillet2;
    } else if (a == kEndExtension && b == kEndProjection) {
        if (a1 && (s1 || s2 || vec_parallel(d, normal1))) *word |= kFilletEndFillet1Square2;
    }
    return 1;
}

int blend_end_pick(SolidDefinition *def, BrepLoop *side1_loop, BrepLoop *side2_loop, BrepEdge *end_edge,
                   BrepVertex *end_vertex, const double end_point[3], const double d[3], int at_start,
                   SideConditions *side1, SideConditions *side2, int *word, int pair[2], BrepVertex **attach1,
                   BrepVertex **attach2, double attach_normal1[3], double attach_normal2[3]) {
    *word = 0;
    // Where the edges met round the vertex changed convexity on the way, an
    // intersection is only trusted on a side whose walk kept it.
    const int own = blend_state().blend_concave ? 1 : 0;
    if ((side1->convexity_change || side2->convexity_change) && side1->flag[kEndIntersection] &&
        side2->flag[kEndIntersection] && side1->convexity == own && side2->convexity == own) {
        if (side1->convexity_change) side1->flag[kEndIntersection] = 0;
        if (side2->convexity_change) side2->flag[kEndIntersection] = 0;
    }
    static const int kOrder[9][2] = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {2, 0}, {1, 1}, {1, 2}, {2, 1}, {2, 2}};
    for (const auto &p : kOrder) {
        const int i = p[0], j = p[1];
        if (!side1->flag[i] || !side2->flag[j]) continue;
        if (!COMBEND(def, side1_loop, side2_loop, end_edge, end_vertex, side1->attach, side2->attach, end_point, d,
                     side1->normal, side2->normal, side1->convexity, side2->convexity, at_start, i, j,
                     side1->count[i], side2->count[j], word))
            return 0;
        if (!*word) continue;
        pair[0] = i;
        pair[1] = j;
        struct Out {
            const SideConditions *side;
            int condition;
            BrepVertex **attach;
            double *normal;
        };
        const Out outs[2] = {{side1, i, attach1, attach_normal1}, {side2, j, attach2, attach_normal2}};
        for (const Out &o : outs) {
            if (o.condition == kEndIntersection) {
                *o.attach = nullptr;
            } else if (o.condition == kEndProjection) {
                *o.attach = end_vertex;
                vec_copy3(d, o.normal);
            } else {
                *o.attach = o.side->attach;
                vec_copy3(o.side->normal, o.normal);
            }
        }
        return 1;
    }
    vel_printf("%s", kNoEnd);
    return 0;
}

int blend_end_trim(TgNode **side2_track, TgNode **side1_track, int side2_closed, int side1_closed, int at_start,
                   const SideConditions &side1, const SideConditions &side2, const int pair[2]) {
    // Side 1's conditions were found on the side-2 track and side 2's on
    // the side-1 track; each track ends at the other side's point.
    struct Track {
        TgNode **head;
        int closed;
        int index;
        const double *point;
    };
    const Track tracks[2] = {{side2_track, side2_closed, side1.index[pair[0]], side1.point[pair[0]]},
                             {side1_track, side1_closed, side2.index[pair[1]], side2.point[pair[1]]}};
    TgNode *ends[2] = {nullptr, nullptr};
    for (int t = 0; t < 2; ++t) {
        ends[t] = piece_inwards(*tracks[t].head, at_start, tracks[t].index);
        if (!ends[t]) {
            vel_printf("%s", kMsgFailedToFindAddress);
            return 0;
        }
    }
    for (int t = 0; t < 2; ++t)
        if (!blend_track_cut(tracks[t].head, ends[t], tracks[t].closed, at_start, tracks[t].point)) return 0;
    return 1;
}

int blend_track_cut(TgNode **track, TgNode *piece, int closed, int at_start, const double point[3]) {
    cut_back(track, piece, closed, at_start);
    return clip_end_piece(piece, point, at_start);
}
