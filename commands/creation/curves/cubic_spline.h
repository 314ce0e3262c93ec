// The chord-length cubic spline through n points: the derivatives D_i at
// the points from a band system (open curves, start codes 1 and 2) or a
// dense one (closed curves, start codes 3 and 4, D_n = σ·D_1), and the
// Hermite segments sampled at N inner points each.
#pragma once

#include <vector>

#include "commands/creation/curves/bezier_spline.h"

// The work arrays' capacity: open curves up to 200 points, closed curves
// up to 20.
constexpr int kOpenSplinePointLimit = 200;
constexpr int kClosedSplinePointLimit = 20;

// The derivatives of an open curve through the points first .. first+n-1
// with chord lengths h[0..n-2]; tangents are unit vectors used where their
// code is 2. derivatives receives n vectors. The solver's status (see
// solve_band_gauss); kCurveOverCapacity for more than
// kOpenSplinePointLimit points.
int cspline_open_system(int first, int n, int start_code, int end_code, const double *h,
                        const double start_tangent[3], const double end_tangent[3],
                        std::vector<CurvePoint> *derivatives);

// The derivatives D_1..D_m (m = n - 1) of a closed curve, and sigma (+1
// for start code 3, -1 for 4). The solver's status; kCurveOverCapacity for
// more than kClosedSplinePointLimit points.
int cspline_closed_system(int first, int n, int start_code, const double *h, std::vector<CurvePoint> *derivatives,
                          double *sigma);

// The n + (n-1)·N points of the curve: P_1, then per segment N inner
// points and its end point, all computed. Closed curves (|sigma| > 1e-14)
// take D_n = sigma·D_1 after the m solved derivatives.
void cspline_sample(std::vector<CurvePoint> *out, int first, std::vector<CurvePoint> derivatives, const double *h,
                    int n, int subdivisions, double sigma);
