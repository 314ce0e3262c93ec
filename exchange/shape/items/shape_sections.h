// Sections of shapes: the cut of two placed surface items (the edges go to
// the result list and the active list) and the cut of a shape by a plane
// (the edges go to the section list, walked by section_polyline_next).
// Only section edges that lie on faces of the cut shapes are kept.
#pragma once

#include "exchange/shape/items/shape_placement.h"

// 1 when both shapes were found and cut: the edges appended to the result
// list, *count their number; 0 for an unknown id or a failed cut.
int item_surfaces_section(int a_id, const ShapePlacement &a, int b_id, const ShapePlacement &b, int *count);

extern "C" {
// The section list renewed with the cut of the shape by the plane through
// the point with that normal (any length), its cursor at 0; 0 for an
// unknown shape, a zero normal or a failed cut.
int shape_plane_section(int shape_id, const double normal[3], const double point[3]);
int sal_section_by_plane(int shape_id, const double point[3], const double normal[3]);
}
