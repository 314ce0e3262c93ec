// The chain of edges a loop blend rounds, picked segment by segment: a
// picked edge grows along the solid into a segment of edges that can be
// blended alike (all convex or all concave, between the same two surfaces
// when no face is given), and each further segment must join the chain at
// one of its ends. The chain lives in the blend state's selection and in
// the class words of its edges (+6 with the blend direction, -6 against
// it) and vertices (6). The segment added last can be undone once; the
// whole selection can be cleared.
#pragma once
#include <cstdint>

#include "modeller/blends/loop/blend_state.h"

// Adds the segment grown from edge (face: the input surface, 0 none);
// first is 1 for the first segment of a selection. *closed 1 when the
// chain is now a closed loop; *empty 1 when no selection exists
// afterwards; *hard 1 when the failure was internal, 0 when the segment
// was refused and the selection is as before. 1 when the segment was added.
int CLASSIFY(int32_t edge, int32_t face, int first, int *closed, int *empty, int *hard);

// clear 1 drops the selection (the caller has cleared the marks); clear 0
// undoes the segment added last. *empty 1 when no selection remains.
int blend_unselect(int clear, int *empty);

// From a chain edge and one of its vertices, turns counter-clockwise about
// the vertex to the next edge marked +6 or -6: *edge becomes it, *far its
// other vertex and *far_point that vertex's point. Coming back round to
// the starting edge (the end of an open chain) gives null for both and
// still 1. 0 after "failed to get edge from edge".
int blend_next_loop_edge(BrepEdge **edge, int32_t vertex, BrepVertex **far, const double **far_point);

// Fills the blend engine's selection slots.
void blend_select_attach();
