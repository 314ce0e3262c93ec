// The face polygons of the polygon method of hidden-line removal: a face of
// the scene becomes a polygon of the clipping engine (its contours copied
// node by node, sharing the scene's points and keeping the edge pens), and
// lists of polygons are kept in ascending order of their minimum depth.
#pragma once

#include "hiddenline/polygon/clip_records.h"

// The face object a polygon was made from, and its face.
HlObject *hl_polygon_source(const ClipPolygon *polygon);
HlFace *hl_polygon_face(const ClipPolygon *polygon);

// The polygon of face object `face` with the given owner (the group that
// holds the face, or null); null when a record could not be taken.
ClipPolygon *hl_face_to_polygon(HlObject *face, void *owner);

// Sorts a list chained through next by minimum depth, keeping the order of
// equal depths; returns the new head.
ClipPolygon *hl_polygons_sorted(ClipPolygon *list);

// Puts the chain `chain` in front of *list.
void hl_polygons_prepend(ClipPolygon *chain, ClipPolygon **list);

// Releases every polygon of the chain.
void hl_polygons_release(ClipPolygon *list);

// The box (xmin, zmin, xmax, zmax) of the polygon's outer contour.
const double *hl_polygon_box(const ClipPolygon *polygon);

// Whether two boxes overlap: apart only when one's maximum lies below the
// other's minimum by at least tol in x or in z.
bool hl_polygon_boxes_overlap(const double a[4], const double b[4], double tol);
