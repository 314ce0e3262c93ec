// The ends of an open chain blend. At each end vertex the blend stops in
// the plane through the vertex perpendicular to the chain's direction
// there; this end is built where that plane is a face of the solid at the
// vertex (the blend's end section then lies in that face and cuts its
// corner off). Both offset tracks are cut at the plane.
#pragma once

#include "modeller/blends/blend_state.h"

// End-condition word of an end whose two sides both stop in the plane
// perpendicular to the chain.
constexpr int kBlendEndPerpendicular = 0x200;

// The end at end_vertex (at_start 1 for the chain's start vertex, whose
// edge is end_edge): finds the end face, cuts both tracks at its plane
// (pieces before a start lost, or moved behind the tail of a closed track;
// pieces beyond an end released) and sets *word. 0 after a message.
int VERTNEIGH(SolidDefinition *def, BrepEdge *end_edge, BrepVertex *end_vertex, const double end_point[3],
              TgNode **side2_track, TgNode **side1_track, int side2_closed, int side1_closed, int at_start,
              BrepFace **end_face, int *word);
