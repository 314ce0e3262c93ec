// The elementary shapes the layer builds from points: straight, circular
// and polyline edges, discs, cone and cylinder faces, planar faces bounded
// by the wire edges, the cut of one cylinder by another, curves through
// points, and the wire edge list with its walk.
//
// Each builder registers what it makes (the target list: the export list
// while export collection is on, else the active list of the current slot)
// and writes the ShapeId of the last shape made. A distance or radius of
// 1e-7 or less never makes a degenerate shape: the builder returns 0 and
// registers nothing. Open CASCADE failures give 0 as well.
#pragma once

#include <TopoDS_Shape.hxx>

#include "exchange/shape/point_checks.h"

// Appends the shape to the target list; its id.
int register_target_shape(const TopoDS_Shape &shape);

extern "C" {
// An edge from P to Q, into the wire edge list only.
int segment_edge_make(const double p[3], const double q[3], int *id);
// The arc P1-P2-P3 (reversed: P3-P2-P1), or the full circle through them:
// into the wire edge list and the target list.
int arc_edge_make(const double p1[3], const double p2[3], const double p3[3], int reverse, int *id, int circle);
// One segment edge per consecutive pair (reversed from the last point),
// each into the wire edge list and the target list; 0 at the first pair
// that cannot form a segment (edges made before stay).
int polyline_edges_make(const double *points, int count, int reverse, int *id);
// The planar disc bounded by the circle through three points.
int disc_face_make(const double p1[3], const double p2[3], const double p3[3], int *id);
// The conical face from radius r1 at P1 to r2 at P2 (equal radii: 0).
int cone_face_make(const double p1[3], const double p2[3], double r1, double r2, int *id);
// The cylindrical face of axis P1-P2 through P3.
int cylinder_face_make(const double p1[3], const double p2[3], const double p3[3], int *id);
// Cylinder (b1, a1, r1, h1) minus cylinder (b2, a2, r2, h2).
int cylinder_cut_make(const double b1[3], const double a1[3], double r1, double h1, const double b2[3],
                      const double a2[3], double r2, double h2, int *id);
// The wire edge list: emptied in place; a wire of all its edges into the
// target list; a walk that hands its edges to the target list one by one.
void wire_edge_list_reset(void);
int wire_from_edge_list(int *id, int *edge_count);
// A planar face whose outer boundary is the wire of the wire edge list's
// first edges (from first to last, 0-based) and whose later groups are
// holes: bounds[0..groups] are group starts, bounds[groups] the end.
int planar_face_from_edge_groups(const int *bounds, int groups, int *id);
void wire_edge_list_walk_begin(void);
int wire_edge_list_walk_next(int *id);
// A B-spline edge through n points (tangents only when both flags are set),
// always into the active list.
int interpolate_curve(int count, const double *points, int unused, int start_given, const double start[3],
                      int end_given, const double end[3], int *id);
}
