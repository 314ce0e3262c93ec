// The defining numbers of a registered edge's curve (kind, degree, poles,
// knots, weights, radii), the characteristic points of the edge walk's
// current edge, and the curve descriptions the item inquiries hand out.
// None of them applies an item placement.
#pragma once

#include <vector>

// Curve kinds: 1 B-spline, 2 Bezier, 3 ellipse, 4 circle, 99 line or other.
struct EdgeCurveData {
    int periodic = 0, degree = 0, poles = 0, rational = 0, kind = 0;
    std::vector<double> knots;
    std::vector<int> multiplicities;
    std::vector<double> weights;
    double first = 0, last = 0, radius1 = 0, radius2 = 0;
};

// 1 when the edge is in the active list and has a 3D curve.
int edge_curve_data(int edge_id, EdgeCurveData *data);
// The same, with an ellipse's parameters as polar angles in degrees and a
// circle's end angle (degrees) as its second radius.
int curve_data_in_degrees(int edge_id, EdgeCurveData *data);

extern "C" {
// curve_data_in_degrees as plain values: the placement (translation flag
// and translation, axes flag and axes, scale factors) is taken and not
// used; knots, multiplicities and weights get as many values as the curve
// has (a null array none). 1 done; 0 for an unknown edge or one without a
// 3D curve, with nothing written.
int SAL_GetCurveData(int edge_id, int translation_present, const double translation[3], int axes_present,
                     const double axes[9], const double scale[3], int *periodic, int *degree, int *poles,
                     int *rational, int *knot_count, double *knots, int *multiplicities, double *weights,
                     double *first, double *last, double *radius1, double *radius2, int *kind);
// Points of the current edge of the edge walk: a B-spline's poles (mode 2:
// only their count, and the walk stays), a circle's start, middle and end,
// an ellipse's centre, major and minor unit directions, start and end, a
// line's vertices, any other curve's two ends. The walk then moves on.
// points: room for the count of triples (at most 4096 but for poles).
int edge_conic_points(int mode, int *count, double *points);
int SAL_GetCurveConicData(int mode, int *count, double *points);
// The description of a curve item's shape by value code: 38 periodic,
// rational, degree and four numbers of its kind; 39 knots, 40 their
// multiplicities, 41 the weights (at most 14 each). 1 done, 0 for a shape
// that is no curve.
int curve_description_values(int shape_id, int code, double values[14], int *count);
// The Open CASCADE class name of the shape's geometry: a face's surface
// (the first face), else the curve of its first edge ("Geom_Circle" ...);
// not terminated, at most 1024 characters. 1 done.
int shape_description_text(int shape_id, char *text, int *length);
}
// The points edge_conic_points gives for the first edge of the shape.
int shape_curve_points(int shape_id, std::vector<double> *points);
