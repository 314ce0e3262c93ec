// The last picked point of coordinate input, and the ordering of two points
// by their distance from it, with which construction workers take the end
// of an element nearer to where the user picked.
#pragma once

extern "C" {
// Records the point as the last picked one (the current point that the
// nearest-point-variable search started from; the origin before any pick).
void coord_set_last_pick(const double point[3]);
// Orders the two points so that first is the one nearer to the last picked
// point: measured in the view plane when the current view asks for it
// (value_hooks().view_plane_point), otherwise in space. Equal distances
// swap them as well.
void order_by_last_pick(double first[3], double second[3]);
}
