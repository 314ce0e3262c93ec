// The operations of the 2D polygon clipping engine: linking regions into
// strands, finding and joining the crossings of two regions (or of one with
// itself), tracing the joined strands into the results of a union,
// difference or intersection, untangling, hole attachment, classification
// and measuring. Records and tolerances: clip_records.h.
//
// Every operation returns 1 when done and 0 when it failed. A status
// out-parameter tells a failure's kind: 1 = a record could not be taken
// (hard: callers give up the whole request), 0 = the geometry is not
// resolvable (soft: callers abandon this one operation and go on).
#pragma once

#include "hiddenline/polygon/clip_records.h"

// Operation codes.
enum ClipOperation { kClipUnion = 0, kClipDifference = 1, kClipIntersection = 2 };

// --- strands and crossings
// Sets every vertex's side bit (1 = Q) and gives it two new links: the
// inner links of a contour form one ring, the outer links another, both in
// contour order. 0 when a link cannot be taken.
int clip_make_links(ClipRegion *region, int side);
// Undoes an operation's changes to an input region: both links of every
// vertex released, trace marks cleared, vertices that are not base vertices
// unlinked and released.
int clip_strip_region(ClipRegion *region);
// Finds every crossing and touching of Q's boundary with P's, inserts a
// vertex on each edge at each one, pairs the coincident vertices and joins
// the strands of both regions at each crossing for the operation.
int clip_intersect_regions(ClipRegion *q, ClipRegion *p, int operation, int *status);
// The same for a region against itself; *none_found 1 when it has no crossing.
int clip_self_intersect(ClipRegion *region, int *none_found, int *status);

// --- tracing and results
// Traces the result of the operation on two regions linked (Q side 1, P
// side 0) and crossed: new regions, outer contours and holes in separate
// lists (pushed on their fronts). *p_used 1 when any part of P enters the
// result. hidden_line 1: edges from P are not drawn and points are not
// simplified; 0 (polygon operations): side bits and source ids are carried
// and collinear points merged.
int clip_boolean(int operation, int hidden_line, ClipRegion *q, ClipRegion *p, ClipRegion **outer,
                 ClipRegion **holes, int *p_used, int *status);
// clip_boolean followed by the attachment of the holes: 1 and the outer
// regions with their holes (null when nothing is left); 0 with the status
// of the failure (a hole that cannot be placed is soft).
int clip_boolean_attached(int operation, int hidden_line, ClipRegion *q, ClipRegion *p, ClipRegion **result,
                          int *p_used, int *status);
// Traces the faces of a self-joined region into simple contours.
int clip_untangle_trace(ClipRegion *region, ClipRegion **outer, ClipRegion **holes, int *status);
// Moves every hole of *holes into the outer region that contains it; 0 with
// message (16, 77) or (16, 70) when a hole cannot be placed.
int clip_attach_holes(ClipRegion *outer, ClipRegion **holes);

// --- classification and measuring
// 1 when decided: *result -1 inside, 1 outside. 0 when the point lies on the
// boundary or no test direction was usable.
int clip_point_in_contour(const ClipContour *contour, double x, double z, int *result);
// As above for a region (inside the outer contour and inside none of its holes).
int clip_point_in_region(const ClipRegion *region, double x, double z, int *result);
// *result -1 when the contour lies inside the region, 1 otherwise; 0 with
// message (16, 77) when no vertex of the contour could be decided.
int clip_region_in_region(const ClipRegion *region, const ClipContour *contour, int *result);
// 1 when the contour runs clockwise, else 0.
int clip_contour_is_hole(const ClipContour *contour);
// The region's area (outer contour minus holes) and, in *perimeter, the
// length of all its edges.
double clip_region_area(const ClipRegion *region, double *perimeter);
// Copies a contour into a new one-contour region: the vertices share the
// source points, are base vertices and keep the edge kind; with attributes
// they take the edge pens too; without sources 0 they also take the side
// bit and the source ids. 0 when a record cannot be taken.
int clip_copy_contour(const ClipContour *contour, int with_attributes, int without_sources, ClipRegion **region);
// Reverses the contour's direction (every vertex keeps the pen of the edge
// that starts at it).
int clip_reverse_contour(ClipContour *contour);

// --- polygons of hidden-line removal
// Turns the regions of the list into ClipPolygon records appended to *list,
// dropping slivers (area / perimeter below eps); widens box_min / box_max
// (x, depth, z) and range (by the pieces' minimum depths). 0 only when no
// polygon record can be taken.
int clip_regions_to_polygons(ClipRegion *regions, void *owner, void *source, ClipPolygon **list,
                             double box_min[3], double box_max[3], double range[2]);
// The parts of Q inside P and outside P as new polygons put in front of the
// two lists, with their boxes and depth ranges widened. 0 only on a hard
// failure; unresolvable geometry adds nothing and returns 1.
int clip_split_by_polygon(ClipPolygon *p, ClipPolygon *q, ClipPolygon **inside, ClipPolygon **outside,
                          double inside_box[6], double outside_box[6], double inside_range[2],
                          double outside_range[2]);
// Replaces a self-crossing polygon by simple polygons (*changed 1, the
// polygon released); a polygon without crossings comes back alone; one that
// cannot be untangled is dropped (empty list, result 1).
int clip_untangle_polygon(ClipPolygon *polygon, ClipPolygon **list, int *changed);

// The perspective eye distance that depths of result polygons are computed
// with (0: parallel view). Hidden-line removal sets it per request.
void clip_set_eye_distance(double h);
