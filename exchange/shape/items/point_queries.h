// Points and directions on the edge of a curve item and the face of a
// surface item, in model coordinates: each query finds its shape by id in
// the active list, places a copy of the stored curve or surface by the
// item's placement and never changes the registered shape. 1 with the outs
// written, 0 (outs untouched) for an unknown id or a failed evaluation.
#pragma once

#include "exchange/shape/items/shape_placement.h"

struct ItemRecord;

// The projection of the point onto the untrimmed curve: the edge's
// parameter range, the parameter there, the tangent and the normal
// ((0, 0, 0) where the curve is straight); foot takes the projected point.
int curve_frame_at_point(int edge_id, const ShapePlacement &p, const double point[3], double *first, double *last,
                         double *u, double tangent[3], double normal[3], double foot[3]);
int curve_nearest_point(int edge_id, const ShapePlacement &p, const double point[3], double nearest[3]);
// The point at half the edge's arc length.
int curve_mid_point(int edge_id, const ShapePlacement &p, double out[3]);
// The point at that arc length from the edge's start; 0 beyond its end.
int curve_point_at_length(int edge_id, const ShapePlacement &p, double distance, double out[3]);
// The projection onto the face's surface: (u, v) there, both tangents and
// the unit normal; foot takes the projected point.
int surface_frame_at_point(int face_id, const ShapePlacement &p, const double point[3], double *u, double *v,
                           double tangent_u[3], double tangent_v[3], double normal[3], double foot[3]);
// The surface point at (u, v), evaluated on the underlying surface (no
// range check).
int surface_point_at_uv(int face_id, const ShapePlacement &p, double u, double v, double out[3]);

extern "C" {
// The derivatives of a curve or surface item at the point: kind 2 and the
// foot point, tangent and normal of a curve; kind 3 and the foot point,
// tangents in u and v and the normal of a surface. The count out gives the
// points written (at most capacity). "Incorrect ID for the item " for no
// item; 0 for other types.
int sal_item_derivatives(const ItemRecord *item, const double point[3], int *kind, double (*points)[3],
                         int capacity, int *count);
// The queries of the first member of PARTITION: the point at a distance
// along a curve item, the point at (u, v) of a surface item and the
// derivatives at a point.
int partition_curve_point(double distance, double point[3]);
int partition_surface_point(double u, double v, double point[3]);
int partition_derivatives(const double at[3], double (*points)[3], int capacity, int *count);

// The entries plug-ins call, placement as five arguments (translation
// flag and vector, axes flag and 3 x 3 matrix row by row, scale factors).
int SAL_GetCurveFrame(int edge_id, int tf, const double t[3], int af, const double axes[9], const double s[3],
                      const double point[3], double *first, double *last, double *u, double tangent[3],
                      double normal[3]);
int SAL_GetCurveMidPoint(int edge_id, int tf, const double t[3], int af, const double axes[9], const double s[3],
                         double out[3]);
int SAL_GetCurveNearestPoint(int edge_id, int tf, const double t[3], int af, const double axes[9],
                             const double s[3], const double point[3], double out[3]);
int SAL_GetCurvePointAtLength(int edge_id, int tf, const double t[3], int af, const double axes[9],
                              const double s[3], double distance, double out[3]);
int SAL_GetSurfaceFrame(int face_id, int tf, const double t[3], int af, const double axes[9], const double s[3],
                        const double point[3], double params[6], double tangent_u[3], double tangent_v[3],
                        double normal[3]);
int SAL_GetSurfacePointAtUV(int face_id, int tf, const double t[3], int af, const double axes[9],
                            const double s[3], double u, double v, double out[3]);
}
