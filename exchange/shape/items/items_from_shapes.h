// Model items made from registered shapes: curve, surface, body, shell and
// profile items that refer to a shape by id (with the box of its edges),
// and ordinary arc and vector-series items from points the layer computed.
#pragma once

extern "C" {
// 1 and the new item's id when the shape is in the active list and the
// item was made; 0 and no item otherwise (an unknown id, a failed builder).
int SAL_AddCurve(int shape_id, int *item_id);
int SAL_AddSurface(int shape_id, int *item_id);
int SAL_AddBody(int shape_id, int *item_id);
int SAL_AddShell(int shape_id, int *item_id);
// A profile item (20) for a shape of the active list, with the profile
// flag and the current pen; 1 made, 0 otherwise.
int sal_add_profile(int shape_id, int flag, int *item_id);
// An arc item through three points (the full circle with the flag); 0 when
// the points make no circle.
int sal_add_arc_item(const double p1[3], const double p2[3], const double p3[3], int full_circle);
// A vector series: the first point a move, the others drawn with the
// current pen; 0 for fewer than 2 points or no memory.
int sal_add_vector_series(const double *points, int count);
}
