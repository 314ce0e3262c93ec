// The isolines of a face: lines of constant U and V parameter, cut to the
// face's boundary with a hatcher and discretised into polylines.
#pragma once

#include <Adaptor3d_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <gp_Pnt.hxx>

#include <vector>

using Polyline = std::vector<gp_Pnt>;

// Appends the isolines of the face (a surface adaptor restricted to the
// face) to out: n_u U lines and n_v V lines (each when its flag is set),
// parameters limited to +-limit, the boundary discretised at the deflection
// times the deviation coefficient, each piece at the deflection and the
// angular deflection (radians).
void face_isolines(const Handle(BRepAdaptor_Surface) & face, int draw_u, int draw_v, double deflection, int n_u,
                   int n_v, double limit, double deviation, double angular, std::vector<Polyline> *out);
// The points of a curve between first and last: three for a line, else a
// tangential deflection of each C1 interval.
void isoline_points(const Adaptor3d_Curve &curve, double deflection, double angular, double first, double last,
                    Polyline *out);
// Limits [first, last] to the curve's range and, for an infinite end,
// widens a finite range until its ends lie at least limit apart.
void curve_limits_find(const Adaptor3d_Curve &curve, double limit, double *first, double *last);
