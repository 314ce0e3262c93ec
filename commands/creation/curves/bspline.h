// The clamped uniform B-spline of the BSPLINE curve: its request, the
// knot vector and the Cox-de Boor evaluation.
#pragma once

#include <vector>

#include "commands/creation/curves/bezier_spline.h"

// The most output points a B-spline may ask for: its buffers are sized by
// the request.
constexpr int kBsplineOutputLimit = 100000;

struct BsplineRequest {
    int first = 0;      // first control point number in the source
    int count = 0;      // control points n
    int pen_word = 0;
    int order = 2;
    int output_count = 0;
    int output_target = -12345;
    int layer = 0;
};

// Turns spline_range_params() into a B-spline request (the point source
// set as for the other curves). 0 done; 1 refused with the IF-error flag 3
// (message (5,9) for an unset control point; silently for a point number
// beyond the table, a last point before the first, an order outside 2..n
// or a negative output count; message (1,42) for an output count above
// kBsplineOutputLimit).
int bspline_fetch_params(BsplineRequest *request);

// The clamped uniform knots of order k over n control points: n + k
// values, k zeros, then 1, 2, ..., n - k + 1, the last one repeated.
std::vector<double> bspline_knots(int n, int k);

// m = e·s + 1 curve points of the control points first .. first + n - 1
// (order k, knots from bspline_knots, s samples per span, e the last knot
// value); the last point is the last control point.
void bspline_evaluate(int first, int n, int m, std::vector<CurvePoint> *out, int k, const std::vector<double> &knots,
                      int s, double e);

extern "C" {
// BSPLINE's construction: the request, the knots, the points, the vector
// series and the commit.
void bspline_construct(void);
}
