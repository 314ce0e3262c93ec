// How one side of an open chain blend can end at the chain's end vertex,
// found by walking round the vertex on that side: where the other side's
// offset track reaches an edge or vertex met on the walk (intersection),
// where an earlier round's facet meets the chain at the vertex and the
// blend can end in that facet's plane (extension), or where the other
// track crosses the plane through the end vertex square to the chain
// within the faces the walk reaches (projection).
#pragma once

#include "modeller/blends/loop/blend_state.h"
#include "modeller/brep_store.h"

// Condition kinds, indexes into SideConditions' arrays.
constexpr int kEndIntersection = 0;
constexpr int kEndExtension = 1;
constexpr int kEndProjection = 2;

// What ENDCOND finds for one side.
struct SideConditions {
    int flag[3] = {0, 0, 1};   // intersection, extension, projection
    int index[3] = {0, 0, 0};  // the other track's piece, counted from its end piece
    // Intersection: turning steps made round the end vertex; extension
    // and projection: faces CHECKEND2 crossed.
    int count[3] = {0, 0, 0};
    double point[3][3] = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    BrepVertex *attach = nullptr;  // where an extension was met
    int convexity = 0;             // 1 when the last edge met is concave
    int convexity_change = 0;      // an edge's convexity differs from the one before
    double normal[3] = {0, 0, 0};  // the earlier round's facet normal (extension)
};

// The other track's piece at the chain end concerned (its head at the
// start, its tail at the end) and the one next inwards.
TgNode *blend_track_end_piece(TgNode *track, int at_start);
TgNode *blend_track_inwards(TgNode *piece, int at_start);

// The conditions of one side (own_face and own_loop that side's face and
// loop of the end edge; other_piece the other track's end piece; d the
// unit chain direction at the end; sense the turning sense round the
// vertex, opposite its reverse; side 1 or 0). 0 after a message.
int ENDCOND(SolidDefinition *def, BrepFace *own_face, BrepLoop *own_loop, BrepEdge *end_edge, BrepVertex *end_vertex,
            TgNode *other_piece, const double end_point[3], const double d[3], const double own_normal[3],
            const double other_normal[3], int sense, int opposite, int at_start, int side, SideConditions *out);

// Whether the other track crosses the plane (normal plane_normal through
// plane_point) within the faces a walk along that plane from the vertex
// reaches without crossing an untagged edge: *flag 1 with the piece's
// count, the faces crossed and the crossing point. 1 also when nothing is
// found (*flag 0); 0 after a message.
int CHECKEND2(SolidDefinition *def, BrepFace *own_face, BrepLoop *own_loop, BrepEdge *end_edge, BrepVertex *attach,
              BrepVertex *end_vertex, TgNode *other_piece, const double end_point[3], const double d[3],
              const double own_normal[3], const double other_normal[3], const double plane_point[3],
              const double plane_normal[3], int sense, int at_start, int *flag, int *index, int *count,
              double point[3]);

// Both sides' conditions at the chain end at end_vertex (end_edge its
// edge there, d the unit chain direction, at_start 1 at the chain's start
// vertex), each found on the other side's track: the side-2 track lies in
// side-1 faces. *loop1 and *loop2 get the end edge's side loops. 0 after a
// message, also "cannot set up end conditions for this blend" when a side
// has no condition at all.
int blend_side_conditions(SolidDefinition *def, BrepEdge *end_edge, BrepVertex *end_vertex, const double end_point[3],
                          const double d[3], TgNode *side2_track, TgNode *side1_track, int at_start,
                          SideConditions *side1, SideConditions *side2, BrepLoop **loop1, BrepLoop **loop2);
