// Measurements and queries on registered shapes (in their own
// coordinates): edge and shape lengths, mass properties, the side of a
// point with respect to a curve, the Open CASCADE type name of an item's
// geometry, the next edge of the edge walk as B-spline data or points, and
// the UV box of the current face. Each search by id leaves the shape found
// as the registry's current shape.
#pragma once

#include <Geom_Curve.hxx>
#include <ShapeAnalysis_Surface.hxx>

// The UV box of the current face (u min, u max, v min, v max) and the
// surface analysis it projects with.
struct FaceUvBox {
    double box[4] = {0, 1, 0, 1};
    Handle(ShapeAnalysis_Surface) analysis;
};
FaceUvBox &face_uv_box();

// 0 on the curve (within the tolerance), 1 on the side its normal points
// to, -1 on the other side or when there is no answer.
int curve_side_of_point(const Handle(Geom_Curve) & curve, const double point[3], double tolerance);
// 1 when an orthogonal projection of the point onto the curve is closer
// than the tolerance.
int curve_contains_point(const Handle(Geom_Curve) & curve, const double point[3], double tolerance);

extern "C" {
// Lengths of an edge's curve over its range, and the sum over a shape's
// edges (each edge once); 1 done, 0 when the id is not in the active list (the length 0).
int sal_edge_length(int shape_id, double *length);
int sal_shape_length(int shape_id, double *length);
// Area and centre of the faces, volume (of what the faces enclose, also
// when they are not closed), the moments (m11, m22, m33) and products
// (m12, m13, m23) of the volume's matrix of inertia; 1 done, 0 not found.
int shape_mass_properties(int shape_id, double *area, double *volume, double centre[3], double moments[3],
                        double products[3]);
// For item type 25 the class name of the face's surface, else that of the
// curve of the edge walk's current edge ("Geom_BSplineCurve" ...); 1 done,
// 0 not found.
int sal_geometry_type_name(int shape_id, int item_type, char *text);
// The edge walk's current edge: a non-rational B-spline as poles, knots
// (repeated by multiplicity, at most 400) and degree with the flag 1;
// mode 2 gives only a B-spline's pole count and keeps the walk; a line's
// vertices, any other curve n + 1 points (n the sample count) with the
// flag 0. A B-spline of more than 4096 poles or 400 knot values is skipped
// whole ("Skipping: too many control points ... ", count 0). 1 delivered,
// 0 when the walk is over.
int sal_next_edge_bspline(int mode, int *bspline, double *knots, int *knot_count, int *degree, int *count,
                          double *points);
// The UV box of the current shape's face from its edges' points (with UV
// recalculation off: 0..1 in both).
void face_uv_box_from_edges(void);
void face_uv_box_extend(const double point[3]);
}
