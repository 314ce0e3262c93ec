// The polyline walks: the edges of the selected shape (optionally face by
// face, with their UV pairs), the curves of the section list, the shapes of
// the result list, and the isolines of one face or of a shape's faces. Each
// call delivers one polyline into the caller's buffer of kPolylineMax
// points.
#pragma once

extern "C" {
int SAL_GetEdgeCurveData(int *delivered, int *count, double (*points)[3]);
void sal_pick_remember(void);
int edge_uv_polyline_next(int *delivered, int *count, double (*points)[3], double (*uv)[2]);
int section_polyline_next(int *delivered, int *count, double (*points)[3]);
int sal_result_shape_id(int index, int *id);
int isoline_next(int *delivered, int *count, double (*points)[3]);
int shape_isoline_next(int *delivered, int *count, double (*points)[3]);
}
