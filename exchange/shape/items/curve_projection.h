// Curves projected onto faces: along the face's normals or along a
// direction, the result edges kept in the projection result list and
// handed out one by one, and the front end that makes curve items of them.
#pragma once

#include "exchange/shape/items/shape_placement.h"

// Projects the placed edge onto the placed face: mode 1 along the
// surface's normals (one result edge), any other mode along the direction
// from start to end (one edge per piece the swept curve cuts from the
// face). The result edges go to the active list and the projection result
// list (which a call that finds both ids renews); *count their number.
// 1 when at least one edge was made.
int project_curve_on_face(int curve_id, const ShapePlacement &curve, int face_id, const ShapePlacement &face,
                          int mode, const double start[3], const double end[3], int *count);

extern "C" {
// The next edge of the projection result list; 0 when all were handed out.
int projection_result_next(int *id);
// The projection of a curve item onto a surface item, each result edge a
// curve item. "(E) " lines for a zero direction; 1 when items were made.
int sal_project_curve(int curve_item, int surface_item, int mode, const double start[3], const double end[3]);
}
