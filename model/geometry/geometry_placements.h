// Geometry of placed items for hidden lines, picking and export: the
// exploration of an instance's solid, the points of shape-layer surfaces
// and curves, and the box and corners of placement items (types 20 and
// 23..26), transformed by the item's placement (origin, scale factors,
// axis matrix: p goes to A (s p) + O).
#pragma once

struct ItemRecord;

// At most this many points from shape_surface_points and shape_curve_points
// (the origin included).
const int kShapePointMax = 255;

extern "C" {
// Starts the modeller's face and edge exploration of a solid instance's
// solid under its placement (scale factors when its scale flag is set,
// axes when its axes flag is set). 1 done; "\nError in exinit\n" and 0
// when that fails or there is no modeller.
int instance_explore_start(const ItemRecord *instance);
// For a shape-layer surface (type 25) whose shape exists: the control
// points of its net, placed, then the item's origin; *count at most 255
// (points holds 3 * 255 doubles). 0 for other items, a missing shape or
// no shape layer.
int shape_surface_points(const int *selector, int *count, double *points);
// For a shape-layer curve (type 26): its points, placed, then the origin.
int shape_curve_points(const int *selector, int *count, double *points);
// For types 20 and 23..26: 1 when the origin is not 0, the axis matrix is
// not the identity or a scale factor differs from 1 by more than 1e-7.
int placement_is_transform(const ItemRecord *item);
// For types 20 and 23..26: the stored box (its second corner is the
// minimum, its first the maximum); for a placement that transforms, with
// the shape there, the box of the placed points of the shape's edges.
// 1 done, 0 for other types.
int placement_item_box(const ItemRecord *item, double min[3], double max[3]);
// The eight corners of that box P (minimum), Q (maximum): P, (P.x, Q.y,
// P.z), (P.x, Q.y, Q.z), (P.x, P.y, Q.z), (Q.x, P.y, P.z), (Q.x, Q.y, P.z),
// Q, (Q.x, P.y, Q.z).
int placement_item_corners(const ItemRecord *item, double corners[24]);
// For types 20 and 23..27: the shape id the item names (0 for a custom
// item, which names none).
int placement_shape_id(const ItemRecord *item);
// For types 20 and 23..27: a point of the shape placed by the item's
// placement (A (s p) + O).
void placement_place_point(const ItemRecord *item, const double in[3], double out[3]);
}
