// The request of a curve through points: SplineRangeParams, the one record
// that BEZIER, CSPLINE and BSPLINE fill (range ends, output target, end
// conditions, tangents, sampling), the point source the curve routines read
// their input points from, and curve_fetch_params, which turns the record
// into a checked request for the Bezier and cubic-spline constructions.
#pragma once

#include <array>

#include "kernel/geometry/constants.h"

constexpr int kCurveNameBytes = 32;     // a point name: 31 characters and a zero
constexpr int kNoOutputTarget = -12345;
constexpr int kCurveOutputLimit = 4096;  // output points of one curve
constexpr int kCallerPointCount = 32;

// A point reference: a name, its length and a number. The number is 0
// (not given), -n (numbered point P<n>) or n > 0 (element n of the
// point-array variable of the name).
struct CurvePointRef {
    char name[kCurveNameBytes] = "";
    int length = 0;
    int index = 0;
};

struct SplineRangeParams {
    int fragment = -1;    // -1: the current fragment
    int dashed = 0;       // 1: the current dash, else dash 0
    CurvePointRef first;
    CurvePointRef last;
    CurvePointRef through;  // "point=": where the computed points are also stored
    int order = 0;
    int approximation = 0;  // subdivisions (Bezier, C-spline), output count (B-spline)
    int start_mode = 0;     // start code: 1 free, 2 tangent, 3 closed, 4 closed reversed
    int end_mode = 0;       // end code: 1 free, 2 tangent
    double start_tangent[3] = {0, 0, 0};
    double end_tangent[3] = {0, 0, 0};
    int start_tangent_given = 0;
    int end_tangent_given = 0;
    double statement_point[3] = {0, 0, 0};  // the cursor point when the statement began
};

SplineRangeParams &spline_range_params();

// Where the input points of the curve routines come from, and the name of
// the point-array variable that receives the computed points.
struct CurvePointSource {
    int source = 0;  // 0 the numbered points, -1 the caller's list, n > 0 the variable (n characters)
    char name[kCurveNameBytes] = "";
    double caller[kCallerPointCount][3] = {};
    char output_name[kCurveNameBytes] = "";
    int output_length = 0;
};

CurvePointSource &curve_point_source();

// The highest numbered point P<n> that may exist: the highest number the
// POINTS declarations gave (0 while none).
int curve_point_table_size(void);

// Point k of the source into p, cleared to (0, 0, 0) first. 1 when read;
// 0 when the point is missing or unset (its x is kUndefinedPointValue).
int curve_fetch_point(int k, double p[3]);

// The layer (the record's fragment, or the current one for -1) and the
// pen word (current pen and thickness; the current dash only when the
// dash flag is 1) of the item a curve becomes.
void curve_item_attributes(int *layer, int *pen_word);

// The first point number of the record's range: 1 when not given, n for
// P<n> (0 when beyond the table), or the element number, which makes the
// first point's variable the point source.
int curve_first_point(void);

// The record's output point as a target: -12345 none; an element number
// (the variable becomes the output name); a numbered point's number, 0
// when beyond the table.
int curve_output_target(void);

// A 3D point of the curve routines.
using CurvePoint = std::array<double, 3>;

// Point k of the source as curve_fetch_point reads it ((0, 0, 0) when not set).
CurvePoint curve_point_at(int k);

// Message (5,9) with the point number: an input point that is not set.
void curve_report_unset_point(int k);

// The checked request of a Bezier or cubic-spline curve.
struct CurveRequest {
    int first = 0;          // first point number in the source
    int count = 0;          // input points n
    int start_code = 0;     // 0 after a failure
    int end_code = 0;
    double start_tangent[3] = {0, 0, 0};
    double end_tangent[3] = {0, 0, 0};
    int pen_word = 0;
    int subdivisions = 1;   // N: sample points inside each segment
    int layer = 0;          // 1..256 (0 = fragment 0)
    int total = 0;          // n + (n-1)·N output points
    int output_target = kNoOutputTarget;  // -12345 none; else the first point number to store into
    double chords[300] = {};  // cubic spline: h_1..h_(n-1) in chords[0..n-2]
};

enum CurveKind { kCurveCubicSpline = 1, kCurveBezier = 2 };

// Turns spline_range_params() into a request for a curve of the kind. On
// failure the start code is 0 and the IF-error flag 3 (with the messages
// of the failing check); nothing is created. Sets curve_point_source().
// The start and end codes defaulted here are stored back into the record.
void curve_fetch_params(CurveRequest *request, int kind);

// The chord lengths between the points first .. first + count (count
// chords) into lengths; status 0, or -1 when a chord is shorter than 1e-5.
void chord_lengths(double *lengths, int first, int count, int *status);
