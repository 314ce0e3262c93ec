// The piecewise cubic Bezier curve through n points: every segment runs
// over t = 0..1, first and second derivatives agree at the inner points,
// and the ends follow their codes (1 free, 2 a given tangent; 3 and 4 add
// the closing corner entry to the first row).
#pragma once

#include <vector>

#include "commands/creation/curves/curve_request.h"

// The most points the Bezier system holds (98 equations).
constexpr int kBezierPointLimit = 50;
// The status of a curve whose points do not fit the work arrays.
constexpr int kCurveOverCapacity = -2;

// The inner control points A_1, B_1, ..., A_(n-1), B_(n-1) of the curve
// through the points first .. first + n - 1 of the curve point source.
// Tangents count only where their code is 2. Status 0 done; -1 a zero pivot
// (message (5,81)); kCurveOverCapacity for more than kBezierPointLimit
// points (nothing read).
int bezier_control_points(int first, int n, const double start_tangent[3], const double end_tangent[3],
                          int start_code, int end_code, std::vector<CurvePoint> *control);

// Segment i's point at t from its end points and inner control points.
CurvePoint bezier_point(const CurvePoint &p0, const CurvePoint &a, const CurvePoint &b, const CurvePoint &p1,
                        double t);

// The n + (n-1)·N sample points: P_1, then per segment the N points at
// t = k/(N+1) followed by the segment's end point as it stands in the
// source. Status as bezier_control_points; out is filled only on 0.
int bezier_spline_points(std::vector<CurvePoint> *out, int first, int n, const double start_tangent[3],
                         const double end_tangent[3], int start_code, int end_code, int subdivisions);
