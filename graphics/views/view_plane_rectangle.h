// The rectangle in the view plane whose diagonal runs between two points:
// the box of points given with the B qualifier.
#pragma once

// Corners 1..4 in order, corner 1 p1 and corner 3 p2. With the working
// plane (the user axes) active, the plane axis perpendicular to p2 - p1
// (within 1e-4) leaves the other two to span it. In a standard view the
// coordinate p1 and p2 share fixes the plane (corners 2 and 4 take one
// coordinate from each point); points that differ in all three, and the
// other views, take corners 2 and 4 along the view's horizontal axis.
// status 1 (corners untouched) for equal points, for points that share two
// coordinates in a standard view and for a diagonal along the horizontal
// axis; else 0.
void view_plane_rectangle(const double p1[3], const double p2[3], double corners[4][3], int *status);
