// CURVE: a general NURBS curve from control points, knots, multiplicities
// and weights held in variables (or added one by one by the scripting
// layer), made by the shape layer.
#pragma once

#include <string>
#include <vector>

// A variable source: a name and the index of its first element (0 when
// the name is a plain variable; then the numbered variables are used).
struct CurveSource {
    std::string name;
    int start = 0;
    bool given = false;
};

struct NurbsCurveParams {
    int error = 0;
    int kind = 0;  // 1 B-spline, 2 Bezier
    int count = 0, knot_count = 0, degree = 0, periodic = 0, rational = 0;
    CurveSource points, knots, multiplicities, weights;
    double min = 0, max = 0;
    // The scripting road.
    std::vector<double> added_points, added_knots, added_weights;
    std::vector<int> added_multiplicities;
};
NurbsCurveParams &nurbs_curve_params();

extern "C" {
void curve_reset(void);
// The counts and switches: a value out of range gives "parameter out of
// range" and sets the error flag. 1 when stored.
int curve_set_count(int n);        // > 1
int curve_set_knot_count(int n);   // > 1
int curve_set_degree(int n);       // > 0
int curve_set_periodic(int n);     // 0 or 1
int curve_set_rational(int n);     // 0 or 1
void curve_set_kind(int k);
void curve_set_limits(int which, double x);  // 0 min=, 1 max=
// The variable sources: name and element index (0 for a plain variable).
void curve_set_points_source(const char *name, int index);
void curve_set_knots_source(const char *name, int index);
void curve_set_multiplicity_source(const char *name, int index);
void curve_set_weights_source(const char *name, int index);
// The curve of the CURVE statement; nothing while the error flag is set.
void curve_execute(void);

// The scripting road.
void curve_add_control_point(const double p[3]);
void curve_add_knot(double x);
void curve_add_multiplicity(int n);
void curve_add_weight(double x);
int curve_make(void);
}
