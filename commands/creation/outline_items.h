// The builders of faces and solids from the point buffer: the bottom face
// and side faces, the top face, the solid or irregular solid, cancelling an
// outline, and compute_normal for a closed outline.
#pragma once

extern "C" {
// Bottom face and, with a second outline, the side faces.
void face_sides(void);
// The top face when asked; the commit; the buffer released.
void face_finish(void);
// kind 2 a closed solid, 3 an open one (HOLLOW).
void solid_execute(int kind);
// With erase_items the items created since the chain mark are deleted;
// the buffer and the arrays are released, the first point becomes the
// cursor point.
void outline_cancel(int erase_items);

// The unit normal of the planar outline of count 28-byte records of the
// kernel array (points out of the plane by more than 1e-4 are reported and
// projected onto it, or refused under strict planarity), oriented by the
// outline's winding. status 0 done, 1 fewer than three points or all
// collinear (or strict planarity refused a point).
void compute_normal(int array, int count, double normal[3], int *status);
}

// The message of a degenerate outline, printed as it stands.
extern const char kIncorrectGeometry[];
