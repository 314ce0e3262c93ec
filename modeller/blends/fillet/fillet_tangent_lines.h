// The run of a fillet's tangent line inside its face: the line through M
// along D is cut with the face into intervals, and the run of connected
// intervals that covers (or lies nearest to) the middle of the edge is
// kept; at each end it is clipped where the tangent line leaves the face.
#pragma once
#include <cstdint>

#include "modeller/blends/loop/blend_state.h"

// The intervals of the tangent line (M + t D, in-face perpendicular Q
// pointing away from the edge) inside face face_id; loop is the filleted
// edge's loop in that face, side 1 when that is the edge's negative loop,
// 0 for its positive loop. *hit 1 when the line meets that loop. 1 with
// the run in *out; 0 after a message ("the fillet radius is too large" when
// the line misses the face, "cannot fillet the edge with this radius" when
// it has no usable interval).
int fillet_offset_line(SolidDefinition *def, int32_t face_id, int32_t loop, int side, const double n[3],
                       const double m[3], const double d[3], const double q[3], int *hit, IntervalNode **out);

// The tangent line must run from its start point ps to its end point pe
// (both on the line) through the face's inside alone: the run is clipped
// at both and must then be one interval clear of the face's other edges
// and vertices. 1 when it is; 0 after "interference detected" (or the
// message of the intervals' failure). The list is freed.
int fillet_check_tangent_run(SolidDefinition *def, int32_t face_id, int32_t loop, int side, const double n[3],
                             const double ps[3], const double pe[3], const double q[3]);
