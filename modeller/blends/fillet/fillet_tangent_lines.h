// The run of a fillet's tangent line inside its face: the line through M
// along D is cut with the face into intervals, and the run of connected
// intervals that covers (or lies nearest to) the middle of the edge is
// kept; at each end it is clipped where the tangent line leaves the face.
#pragma once
#include <cstdint>
#include <vector>

#include "modeller/blends/fillet/fillet_geometry.h"
#include "modeller/blends/loop/blend_state.h"

// One side of the fillet: the face, the filleted edge's loop in it, the
// face's normal, the in-face direction u square to the edge (into the
// face), the tangent line M + t D with its in-face perpendicular Q, whether
// the line meets the edge's own loop, and its run of intervals.
struct FilletSide {
    int32_t face = 0, loop = 0;
    double n[3], u[3], m[3], d[3], q[3];
    int hit = 0;
    IntervalNode *intervals = nullptr;
};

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

// Lays the tangent line of face f from vertex a to vertex b (through the
// tips of split faces' edges between) as edges carrying the tangent-line
// mark; the strip between it and the filleted edge (the part of f on the
// edge's negative loop when negative, else on its positive loop) is the
// face returned in *strip. 0 after a message.
int fillet_make_tangent_line(SolidDefinition *def, int32_t f, int32_t a, int32_t b, int32_t edge, bool negative,
                             const std::vector<int32_t> &tips, int32_t *strip);

// Both sides of the round of edge e (the face of its negative loop first):
// their tangent lines through the arcs' first and last points and the run
// of each inside its face. 0 after a message, no list kept.
int fillet_offset_lines(SolidDefinition *def, const BrepEdge *e, const double n1[3], const double n2[3],
                        const FilletArcs &arcs, FilletSide sides[2]);
