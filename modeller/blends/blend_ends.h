// The ends of an open chain blend. At each end vertex the blend stops in
// the plane of a face of the solid at the vertex (the end face) that both
// offset tracks reach on its outline: the face square to the chain when
// there is one, else a slanted face that the tracks meet at its edges.
// Both tracks are cut at that plane; the blend's end section lies in the
// end face and cuts its corner off.
#pragma once

#include "modeller/blends/blend_state.h"

// End-condition words: both sides stop in the plane square to the chain;
// both tracks meet the edges of a slanted end face.
constexpr int kBlendEndPerpendicular = 0x200;
constexpr int kBlendEndAtFace = 0x1;

// The end at end_vertex (at_start 1 for the chain's start vertex, whose
// edge is end_edge): finds the end face, cuts both tracks at its plane
// (pieces before a start lost, or moved behind the tail of a closed track;
// pieces beyond an end released) and sets *word. 0 after a message.
int VERTNEIGH(SolidDefinition *def, BrepEdge *end_edge, BrepVertex *end_vertex, const double end_point[3],
              TgNode **side2_track, TgNode **side1_track, int side2_closed, int side1_closed, int at_start,
              BrepFace **end_face, int *word);
