// The two offset tracks of a loop blend: on each side of the marked loop
// every face that touches it is moved along its normal by the blend's
// offset, the lines where the moved planes cut the faces of the other side
// are clipped by the bisector planes between neighbouring faces and kept
// where a walk over the solid from the loop edge reaches them, and the
// pieces are chained into one track per side.
//
// Side 1 of a loop edge is the face of its negative loop when its class is
// +6 and of its positive loop when it is -6; side 2 is the other face. The
// track made for side 2 lies in side-1 faces. A piece's run word
// (TgNode::face_word) is the id of the first loop edge of the run of faces
// whose offset made it; ver1 and spare hold the loop vertex at which its
// start and its end join a piece of another run.
#pragma once
#include <cstdint>

#include "modeller/blends/loop/blend_state.h"
#include "modeller/boolean/bool_pools.h"

// Lists given back to their pools; null is nothing to give back (the
// pools' own routines take null as "free every block").
inline void give_intervals(IntervalNode *chain) {
    if (chain) interval_list_free(chain);
}
inline void give_intercepts(Intercept *chain) {
    if (chain) pool_put_intercepts(chain);
}

// Edge work flags of the offset walk: a run whose face gave nothing, and an
// edge on a face coplanar with its run's first face.
constexpr int32_t kOffsetAbsorbed = 4;
constexpr int32_t kOffsetCoplanar = 8;

// Flag bits of a piece: it starts on the previous bisector, it ends on the
// next one.
constexpr int32_t kPieceEntering = 1;
constexpr int32_t kPieceLeaving = 2;

// Both offset loops of the marked loop through start_edge (start_vertex and
// the start edge's other vertex; points given). offset is signed: positive
// for a concave loop, negative for a convex one. *side2_loop lies in side-1
// faces, *side1_loop in side-2 faces. 0 after a message. An open chain's
// tracks are left whole: their ends are cut by the end conditions.
int COMPOFF(int32_t start_edge, int32_t end_edge, int32_t start_vertex, int32_t end_vertex, int32_t other_vertex,
            const double start_point[3], const double end_point[3], const double other_point[3], double offset,
            int open, TgNode **side2_loop, TgNode **side1_loop, int *side2_closed, int *side1_closed);

// The face of e on side (1 or 2), null when a record is missing.
BrepFace *blend_side_face(const SolidDefinition *def, const BrepEdge *e, int side);
// The loop id of e on side.
int32_t blend_side_loop(const BrepEdge *e, int side);

// Chains the pieces of one side into its loop, from the start edge and its
// start vertex. An open chain's loop starts with the start edge's run and
// need not close. 0 after a message.
int FORM(int32_t start_edge, int32_t start_vertex, int side, int single_face, TgNode **list, TgNode **loop,
         int *closed, int open = 0);

// Keeps the intervals of one offset line (direction d) that a walk from a
// loop edge reaches: the run's edges from run_edge (leaving run_vertex) to
// far_vertex are tried, then the absorbed and coplanar edges around it.
// nf and pf: the offset plane. side_list: the other pieces of the side, or
// null. 0 after a message.
int blend_validate_intervals(int32_t run_vertex, int32_t run_edge, int32_t far_vertex, const double nf[3],
                             const double pf[3], const double d[3], int side, const TgNode *side_list,
                             IntervalNode **list);

// The intervals of the line x + t h inside face (h unit). 0 after a
// message.
int blend_face_line_intervals(SolidDefinition *def, BrepFace *face, const double x[3], const double h[3],
                              IntervalNode **out);

// Makes one end of an open chain's track (side 1 or 2; at_start 1 for its
// head) end in the face that holds it at the chain's end edge: pieces past
// that face are released, and an end piece cut short by a bisector plane
// is stretched to the outline of its face (EXTEND). 0 after a message.
int blend_offset_loop_ends(SolidDefinition *def, BrepEdge *end_edge, int side, int at_start, TgNode **loop);
int EXTEND(SolidDefinition *def, TgNode *end_piece, int at_start);
