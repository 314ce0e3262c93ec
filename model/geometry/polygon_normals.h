// Normals and planarity of polygons held in numbered kernel arrays of
// points (24-byte x, y, z elements, or 28-byte point-and-pen records whose
// first 24 bytes are the point). A polygon is n consecutive elements from
// a 1-based first index, closed implicitly.
#pragma once

// The unit normal of the polygon of n points (x, y, z each, consecutive) by
// Newell's sums over each vertex and its successor (a counter-clockwise
// square in the xy-plane gives -z). 0 done; -1 when n is below 3 or the sum
// is not longer than 1e-05 (normal then left as summed).
int polygon_newell_normal(const double *points, int n, double normal[3]);

extern "C" {
// polygon_newell_normal of the polygon held in the kernel array; *status -1 also
// when the array does not hold the points.
void facnor(const int *handle, const int *n, const int *first, double normal[3], int *status);

// Tests that the polygon lies in one plane: d is the mean of normal . P
// over all points; every point after the first whose distance e = d -
// normal . P exceeds 1e-06 in magnitude is reported (with report, unless
// the quiet switch is on: message (1, 14) and the point) and, with
// project, moved by e along the normal and stored back. With compute the
// normal is first taken from facnor (and written out). unused is not
// read. *status 0 planar; -1 not planar, n below 3 or no normal; -2 not
// planar and projected.
void polygon_planarity_check(int handle, int n, int first, double normal[3],
                             int unused, int report, int compute, int project,
                             int *status);
}
