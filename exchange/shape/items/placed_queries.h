// Queries on shape-layer items where they are placed: the side of a point
// (POINTINSHAPE), and where arcs, segments and other items meet an item's
// curve or surface. An item's curve or surface is copied and placed by the
// item's placement before it is looked at; a placed curve is trimmed to
// the placed edge. Nearest-point queries keep the candidate nearest to a
// reference point (the first of equals).
#pragma once

#include "exchange/shape/items/shape_placement.h"
#include "model/geometry/placed_measures.h"

// The side of a point: a body or shell 1 inside, -1 outside, 0 on its
// boundary; a surface 0 within 1e-6 of it, else 1 on its normal's side and
// -1 on the other; a curve alike by its normal. *status 0 answered, 1 not
// (an unknown item, another type, no normal). "Incorrect ID for the item"
// for an id no item has.
void sal_classify_point(int item_id, const double point[3], int *side, int *status);
// POINTINSHAPE's classification (the hook's form): 1 ran.
int point_in_shape(int item_id, const double point[3], double *result, int *status);

// The measures of a profile or shape-layer item where its placement puts
// it, its coordinates multiplied by unit: the area of its faces, the
// volume they enclose, the centre of that volume (of the faces when they
// enclose none; in model units), the moments of inertia of that volume
// and its products of inertia (unit density) about the axes through the
// origin, and the length of its
// edges (each once, in model units). 0 for other items or an item whose
// shape is not there.
int placed_item_measures(const struct ItemRecord *item, double unit, PlacedMeasures *measures);

// The queries by shape id and placement; 1 when a point was found (the
// two counting queries: when the items were found, also with no points).
int arc_item_curve_nearest_point(const double p1[3], const double p2[3], const double p3[3], int circle,
                                 int shape_id, const ShapePlacement &placement, const double reference[3],
                                 double nearest[3]);
int item_curves_intersections(int a_id, const ShapePlacement &a, int b_id, const ShapePlacement &b, int *count,
                              double *points, int room);
int item_curves_nearest_extremum(int a_id, const ShapePlacement &a, int b_id, const ShapePlacement &b,
                                 const double reference[3], double nearest[3]);
int item_curve_surface_intersections(int curve_id, const ShapePlacement &curve, int surface_id,
                                     const ShapePlacement &surface, int *count, double *points, int room);
int segment_item_curve_nearest_point(const double p1[3], const double p2[3], int shape_id,
                                     const ShapePlacement &placement, const double reference[3], double nearest[3]);
int segment_item_surface_nearest_point(const double p1[3], const double p2[3], int shape_id,
                                       const ShapePlacement &placement, const double reference[3],
                                       double nearest[3]);
// The first face of the shape (in its own order) the segment meets within
// the face's edges, and the meeting point on it nearest the reference.
int segment_shape_faces_nearest_point(const double p1[3], const double p2[3], int shape_id,
                                      const ShapePlacement &placement, const double reference[3], double nearest[3]);

// The points the callers of the counting queries make room for.
constexpr int kIntersectionRoom = 4096;

// INTERSECTION of two items by id: curve with curve (the points on both
// trimmed curves) or curve with surface (either order); two surfaces give
// no points but a curve item for each edge of their section; 0 for items
// that are not shape-layer curves and surfaces or a failed section.
int shape_intersect_items(int first_id, int second_id, int *count, double *points);

extern "C" {
// The plug-ins' form: "Incorrect ID for first item " or "... second item "
// for an id of no item, numbered message (16, 9) for a pair of other types;
// points has room for kIntersectionRoom points.
int sal_intersect_items(int first_id, int second_id, int *count, double *points);
}

extern "C" {
// The entries of construction: the item (its shape) by id, its placement
// given as the item holds it (translation flag and translation, axes flag
// and the 3 x 3 axes row by row, scale factors); *failed 1 when no point
// was found (or the item is not in the active list).
void SAL_ArcCurveNearestPoint(const double p1[3], const double p2[3], const double p3[3], int circle, int item_id,
                              int translation_present, const double translation[3], int axes_present,
                              const double axes[9], const double scale[3], const double reference[3],
                              double nearest[3], int *failed);
void SAL_GetCurveExtremum(int a_id, int a_translation_present, const double a_translation[3], int a_axes_present,
                          const double a_axes[9], const double a_scale[3], int b_id, int b_translation_present,
                          const double b_translation[3], int b_axes_present, const double b_axes[9],
                          const double b_scale[3], const double reference[3], double nearest[3], int *failed);
void SAL_SegmentCurveNearestPoint(const double p1[3], const double p2[3], int item_id, int translation_present,
                                  const double translation[3], int axes_present, const double axes[9],
                                  const double scale[3], const double reference[3], double nearest[3], int *failed);
void SAL_SegmentSurfaceNearestPoint(const double p1[3], const double p2[3], int item_id, int translation_present,
                                    const double translation[3], int axes_present, const double axes[9],
                                    const double scale[3], const double reference[3], double nearest[3],
                                    int *failed);
// Whether a pick ray from start to end meets a face of the shape (by
// shape id, the first entry of the active list) placed as given: *missed
// 0 and the hit point nearest the reference on the first face met in the
// shape's order, or *missed 1.
void sal_intersect_ray_with_shape(const double start[3], const double end[3], int shape_id, int translation_present,
                                  const double translation[3], int axes_present, const double axes[9],
                                  const double scale[3], const double reference[3], double nearest[3],
                                  int *missed);
}
