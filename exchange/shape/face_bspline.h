// Face surfaces as B-spline data: the header numbers of a face's surface
// (degrees, pole and knot counts, rational and periodic flags, bounds), and
// its knot vectors and grid of poles for drawing it as a patch. Surfaces of
// other kinds are converted first (planes and cylinders over the face's own
// bounds). The caller's arrays have fixed room: at most 19000 poles and
// 400 knot values per direction are ever written, a larger surface is
// refused before anything is written.
#pragma once

#include <vector>

#include <Geom_BSplineSurface.hxx>
#include <TopoDS_Face.hxx>

#include "exchange/shape/items/shape_placement.h"

constexpr int kFacePoleRoom = 19000;
constexpr int kFaceKnotRoom = 400;

// The face's surface as a B-spline: a B-spline surface itself (unplaced),
// any other placed by the placement and converted; null when it cannot be.
Handle(Geom_BSplineSurface) face_bspline_surface(const TopoDS_Face &face, const ShapePlacement &placement);

struct FaceBsplineHeader {
    int u_periodic = 0, v_periodic = 0, u_rational = 0, v_rational = 0;
    int u_poles = 0, v_poles = 0, u_knots = 0, v_knots = 0, u_degree = 0, v_degree = 0;
    double u_first = 0, u_last = 0, v_first = 0, v_last = 0;
};
// 1 with the header of the face of that id (bounds those of the surface
// before conversion), 0 when it is not found or cannot be converted.
int face_bspline_header(int face_id, const ShapePlacement &placement, FaceBsplineHeader *header);

extern "C" {
// The description values of a surface shape for value code 38: its
// header in the order U/V periodic, U/V rational, U/V poles, U/V knots,
// U/V degree, U first, U last, V first, V last (14 values).
int surface_description_values(int shape_id, int code, double values[14], int *count);
// Makes the face current; with UV recalculation on, also its UV box from
// the boundary and a surface analysis. 1 when the id is in the active list.
int face_surface_prepare(int face_id);
// Makes a B-spline face current with the surface's own bounds as UV box;
// 0 for a face of another surface kind.
int face_bspline_prepare(int face_id);
// The current face as B-spline data (mode 2: the pole counts only): the
// knot vectors with every knot repeated by its multiplicity (room 400
// each), the degrees and the poles U-major (room 19000 points). Poles
// outside the face's UV box are pulled back onto it while UV recalculation
// is on. "Skipping: too many control points ... " or ">> Skipping: too
// many knots .... " and 0 when the data do not fit.
int face_bspline_data(int mode, double *u_knots, double *v_knots, int *u_knot_count, int *v_knot_count,
                      int *u_degree, int *v_degree, int *u_pole_count, int *v_pole_count, double *poles);
// The control net of the first face of a shape: u * v poles row by row
// (U-major), for drawing the surface as a patch; 0 (and the skipping line)
// for a net of more than 19000 poles.
int face_control_net(int shape_id, int *u, int *v, std::vector<double> *points);

int SAL_PrepareFaceSurface(int face_id);
int SAL_PrepareBSplineFace(int face_id);
int SAL_GetBSplineSurface(int mode, double *u_knots, double *v_knots, int *u_knot_count, int *v_knot_count,
                          int *u_degree, int *v_degree, int *u_pole_count, int *v_pole_count, double *poles);
// The header of the face of that id with the placement as five arguments;
// ints: U/V periodic, U/V rational, U/V poles, U/V knots, U/V degree
// (ten), doubles: U first, U last, V first, V last.
int SAL_GetBSplineSurfaceHeader(int face_id, int tf, const double t[3], int af, const double axes[9],
                                const double s[3], int ints[10], double bounds[4]);
}
