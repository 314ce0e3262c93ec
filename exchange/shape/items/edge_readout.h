// Points read from registered edges for the conversion of curve items
// into ordinary items, and the start point of a curve item. The numbers
// are those of the stored edge; callers place them.
#pragma once

constexpr int kEdgePointRoom = 4096;

extern "C" {
// Item kinds: 11 arc (three points: start, middle, end; closed 1 for a
// full circle, whose third point is then at parameter first + 0.5), 3
// vector series (the edge's vertices), 26 curve (a sampled B-spline: the
// sample count + 1 points, at most 4096), 0 anything else. 1 when the edge
// is in the active list and has a 3D curve.
int edge_polyline_points(int edge_id, int *kind, double *points, int *count, int *closed);
// The first point of the current edge of the edge walk; 1 done.
int edge_walk_first_point(double point[3]);
// The start point of a curve item, placed by its placement; 1 done.
int SAL_GetCurveStartPoint(int item_id, double point[3]);
}
