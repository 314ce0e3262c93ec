// Item tests against the selection region of the partition statements: the
// region record (a view rectangle or circle, a model box or sphere, or a
// polygon), the point test, the segment and line test, the box tests of
// submodels and solid instances, and item_region_test, which decides for
// one item whether it lies inside the region or crosses it.
//
// Corner numbering of every box here: corners 1-4 follow each other along
// one face and corner k + 4 lies opposite corner k. A region box passes its
// eight corners 1 (min x, min y, min z), 2 (max x, min y, min z), 3 (max x,
// max y, min z), 4 (min x, max y, min z) and 5-8 the same at max z; a view
// rectangle its first four in view coordinates (horizontal, vertical) of
// the same order. Arrays of corners hold three doubles a corner.
#pragma once

struct ItemRecord;

struct SelectionRegion {
    int polygon = 0;      // the region is a polygon (tested through the hooks)
    int model_space = 0;  // box or sphere in model coordinates; else view coordinates
    int circular = 0;     // sphere (model) or circle (view)
    // Box minimum and maximum; the centre of a circular region in minimum.
    // In view mode: horizontal, vertical, depth.
    double minimum[3] = {0, 0, 0};
    double maximum[3] = {0, 0, 0};
    double radius = 0.0;
};

// The one region, set up by the region statement before its walk.
SelectionRegion &selection_region();

extern "C" {
// 1 when a model point lies in the selection region: inside the polygon;
// inside the box or sphere; in view mode with its view coordinates inside
// the rectangle (or within the radius of the centre) and its depth between
// the minimum and maximum depth. 0 otherwise, and 0 with message (16, 270)
// when the view or the polygon test is not available.
int point_in_view_box(const double point[3]);

// 1 when the segment from a to b meets the region; with line set, b is a
// unit direction and the whole line through a is tested. The segment tests
// of view regions take no depth into account.
int segment_region_test(const double a[3], const double b[3], int line, const double corners[24]);

// Classifies a box corner (a model point) against a box or rectangle region
// per axis (three axes in model space, the two projected ones in view):
// flags[axis][0] below the minimum, [1] inside, [2] above the maximum are
// ORed in. 1 when the corner is inside on every axis.
int corner_region_outcode(const double point[3], int flags[3][3]);

// 1 when a point lies in the item box of the eight given corners (item box
// numbering: the corners 2, 4 and 5 are the far ends of the three edges
// from corner 1). In view mode the point is a region point in view
// coordinates and the corners are projected.
int point_in_item_box(const double point[3], const double corners[24]);

// 1 when one of the six faces of an item box touches the region (for a
// model box: overlaps it; for a view rectangle or circle: its projection
// holds the region's minimum corner or centre; for a sphere: the sphere
// meets the face's plane within the face). 0 when none does, or when no
// work array can be had.
int item_box_face_touches_region(const double corners[24]);

// 1 when the quadrilateral face (four model points, three doubles each)
// with the unit normal overlaps the region's model box.
int face_box_overlap(const double face[12], const double normal[3]);

// Tests one item against the region. selector: a traversal slot (1..6) or
// minus the item's id; type its type code (the absolute value is used).
// *picked := 1 when the item lies wholly in the region (*crossing 0) or
// meets it (*crossing non-zero), else 0. *whole := 1 when the item is
// picked whole, 0 when only some points of a vector series are: the point
// bits and count are then in selection_point_matches(). An item that
// cannot be read is not picked.
void item_region_test(const int *selector, const int *type, const int *id, const int *crossing,
                      const double corners[24], const double centre[3], int *picked, int *whole);
}
