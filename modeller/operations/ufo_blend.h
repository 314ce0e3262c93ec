// The blend and fillet fronts through which the modeller's interface asks
// the blend engine to round edges of a solid. Radii are world units; a
// placement scaled unequally along its axes is taken off the definition
// while the engine runs and put back afterwards, on every path. The
// definition changes in place (every instance sharing it changes too).
#pragma once
#include <cstdint>

// Rounds the selected loop of edges of the instance with one radius.
// check 1 tests the result for self-intersection ("blending will cause
// self-intersection": the blend stays). 1 done, 0 failed after a message.
int ufo_blend_edges(int32_t id, int32_t blend_type, int32_t arc_count, int32_t check, double radius);

// Fillets one edge (starting at vertex, 0 for either end) with two radii;
// check as for ufo_blend_edges.
int ufo_fillet_edge(int32_t id, int32_t edge, int32_t vertex, int32_t arc_count, int32_t check, double radius1,
                    double radius2);

// The blend selection of the instance: mode -1 undoes the last segment, 0
// clears the selection and the edge and vertex marks, anything else adds
// the segment first..second (pick is the 4x4 pick transform, composed with
// the placement). Returns the engine's result; 0 with *err 1 when the
// instance is missing or the engine refused the segment.
int ufo_blend_pick(int32_t id, int32_t first, int32_t second, int32_t mode, int32_t engine, const double pick[16],
                   int32_t selection, int32_t *result, int32_t *err);
