// Surfaces and polygons for the hidden-line pass and the export: shared
// edges of two surfaces, the merging of adjacent triangles into larger
// surfaces, and the planarity of a point list. Points match within 1e-7.
#pragma once

struct ItemRecord;

extern "C" {
// 1 when an edge of surface 1 (vertex i to i + 1, cyclic) has both end
// points equal to those of an edge of surface 2, in either order; the walk
// over surface 1 stops at its first edge of zero length.
int surfaces_share_edge(const ItemRecord *surface1, const ItemRecord *surface2);
// Joins pairs of triangular surfaces of the chain (3 vertices, or 4 whose
// first and last coincide) that share an edge, with the polygon punch of
// the item construction (operation 1), starting again from the newest item
// after each join, until no pair is left or a punch fails or sets the model
// layer's error code. A pair that a punch has joined is not offered again.
// Returns the number of joins; without the punch an "(E) " line and 0.
int adjacent_triangles_merge(void);
// 1 when the n points (three doubles each) lie in one plane: always for n
// of 2 or less and when all are collinear; otherwise every point after the
// first three that are not collinear (plane_normal3) must lie in their
// plane within 1e-7.
int polygon_is_planar(int n, const double *points);
}
