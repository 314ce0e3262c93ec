// Free-form curves from control data: B-spline and Bezier edges made from
// poles, knots, multiplicities and weights, and the curve items of them.
#pragma once

extern "C" {
// A B-spline edge of that degree through the count poles (three doubles
// each), the knot_count distinct knots with their multiplicities; periodic
// only when the switch is exactly 1. Weights that are not all equal make a
// rational curve. The edge goes to the target list. 1 and its id, or 0
// after ">Error. Invalid PARAMETER specification. " when Open CASCADE
// refuses the data (nothing registered).
int bspline_curve_edge_make(int degree, int periodic, int count, const double *poles, int knot_count,
                            const double *knots, const double *weights, const int *multiplicities, int *id);
// A Bezier edge of count poles; rational (weights read) when the switch is
// non-zero. Refused weights print the WEIGHT line and give the
// non-rational curve of the same poles.
int bezier_curve_edge_make(int count, const double *poles, int rational, const double *weights, int *id);
// The same made into curve items; *item_id 0 unless the item was made.
int SAL_MakeBSplineCurve(int degree, int periodic, int count, const double *poles, int knot_count,
                         const double *knots, const double *weights, const int *multiplicities, int *item_id);
int SAL_MakeBezierCurve(int count, const double *poles, int rational, const double *weights, int *item_id);
}
