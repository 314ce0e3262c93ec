// The perspective projection of a collected hidden-line scene: every point
// of the faces' contours and extra segments is mapped once onto the picture
// plane, and the contour, group and scene boxes are recomputed from the
// projected points. Depths stay as they are.
#pragma once

#include "hiddenline/hl_records.h"

// Projects a point with perspective distance h: x and z scaled by h / y
// (both 0 when |y| < hl_state().tol); y kept; the projected mark set. A
// point already marked is left alone.
void hl_project_point(HlPoint *point, double h);

// Projects every object of the list (faces and groups, groups recursively)
// and widens box (umin, vmin, umax, vmax) with each object's projected box:
// a face's box is its first contour's, a group's the union of its children.
void hl_project_scene(HlObject *objects, double h, double box[4]);
