// The ends of an open chain blend. At each end vertex each side's walk
// round the vertex finds how that side can end (blend_end_walk.h) and the
// first pair of conditions that fits both sides decides the end
// (blend_end_pairs.h). The blend then stops in the plane of a face of the
// solid at the vertex (the end face): where both tracks meet edges round
// the vertex, a face whose outline both reach (the face square to the
// chain first); where one side's face runs on past the vertex, the face
// the other side meets at the vertex's edge. Both tracks are cut there;
// the end section lies in the end face and cuts its corner off.
//
// Where one track crosses the end face's plane past the end vertex,
// inside the face of its own side that runs on beyond the vertex (a
// convex chain ending at an inside corner, or a concave one whose fill
// stands out past the vertex), the round runs on to that plane: its end
// section lies in the plane beside the end face, and the corner between
// the section and the end vertex becomes part of the end face.
//
// Where an earlier round takes off the corner at the end vertex, the
// round joins it (blend_join_end.h).
#pragma once

#include "modeller/blends/loop/blend_join_end.h"
#include "modeller/blends/loop/blend_state.h"
#include "modeller/blends/loop/blend_tangent_stop.h"

// End-condition words: both sides stop in the plane square to the chain;
// both tracks meet the edges of a slanted end face.
constexpr int kBlendEndPerpendicular = 0x200;
constexpr int kBlendEndAtFace = 0x1;
// The round runs on past the end vertex on side 1 (its side-1 edge goes
// on in the side-1 face to the end plane) or on side 2.
constexpr int kBlendEndRunOn1 = 0x40;
constexpr int kBlendEndRunOn2 = 0x10;
// The end meets an earlier round that takes off the corner at the vertex.
constexpr int kBlendEndJoin = 0x8;

// One end of an open chain blend as the faces are made: the end face, the
// word and the end vertex; the round's radius and facet count, and where
// it joins an earlier round, that end's profile and corner.
struct BlendEnd {
    BrepFace *face = nullptr;
    // The end face's plane normal, kept as the end was found: the face
    // itself may lie beside the chain too and go into the blend's face.
    double plane[3] = {0, 0, 0};
    int word = 0;
    // The conditions each side's walk round the vertex found fitting:
    // their word, the pair (intersection 0, extension 1, projection 2 on
    // side 1 and side 2) and the two sides' attach normals.
    int conditions = 0;
    int pair[2] = {0, 0};
    double attach_normal1[3] = {0, 0, 0}, attach_normal2[3] = {0, 0, 0};
    int32_t vertex = 0;
    double radius = 0;
    int count = 0;
    BlendJoinEnd join;
    BlendTangentStop stop;  // an end stopping square at an earlier round's far tangent line
};

// Both tracks reach the end face's outline on the edges at the vertex,
// but the corner between the end section and the vertex lies inside the
// solid (a round of an edge standing on the end face, as a boss's edge
// ends on the plate it stands on): the corner joins the end face.
constexpr int kBlendEndCornerJoinsFace = 0x2;

inline bool blend_end_runs_on(int word) {
    return (word & (kBlendEndRunOn1 | kBlendEndRunOn2 | kBlendEndCornerJoinsFace)) != 0;
}

// The end at end_vertex (at_start 1 for the chain's start vertex, whose
// edge is end_edge): finds the end face, cuts both tracks at its plane
// (pieces before a start lost, or moved behind the tail of a closed track;
// pieces beyond an end released) and sets end's face and word (and its
// join, at an earlier round; end->radius and end->count are read). 0
// after a message.
int VERTNEIGH(SolidDefinition *def, BrepEdge *end_edge, BrepVertex *end_vertex, const double end_point[3],
              TgNode **side2_track, TgNode **side1_track, int side2_closed, int side1_closed, int at_start,
              BlendEnd *end);
