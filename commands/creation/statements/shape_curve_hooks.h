// The seam to the shape layer for the curve, ellipse, interpolation,
// profile, projection and convert statements, the profile split and the
// extrusions, revolutions and sweeps of curve and profile items: the layer fills these entries
// when it starts. Each caller goes through the wrappers below, which fail
// with an "(E) " line and the IF-error flag 3 while an entry is empty.
#pragma once

struct ShapeCurveHooks {
    // A Bezier curve body of count poles (three doubles each); weights only
    // when rational. Non-zero on success.
    int (*make_bezier_curve)(int count, const double *poles, int rational, const double *weights,
                             int *status) = nullptr;
    // A B-spline curve body. Non-zero on success.
    int (*make_bspline_curve)(int degree, int periodic, int count, const double *poles, int knot_count,
                              const double *knots, const double *weights, const int *multiplicities,
                              int *status) = nullptr;
    // A curve through count points, added as a shape-layer curve item; the
    // tangents count where given. 1 on success.
    int (*interpolate)(int count, const double *points, int type, int start_given, const double start[3],
                       int end_given, const double end[3], int *id) = nullptr;
    // An elliptic-arc curve body. Non-zero on success.
    int (*make_ellipse_curve)(const double centre[3], const double x_point[3], const double y_point[3],
                              double major, double minor, double start, double end, double angle1, double angle2,
                              int limit_mode, int sense) = nullptr;
    // Converts one model item into a shape-layer body; 0 on failure.
    int (*convert_curve_item)(int id) = nullptr;
    // The start point of a shape-layer curve item in model coordinates; 1 done.
    int (*curve_point)(int id, double point[3]) = nullptr;
    // Projects a curve item onto a surface item (mode 1 along the normals,
    // 2 from point towards target), adding the results as curve items; 1 done.
    int (*project_curve_on_surface)(int curve, int surface, int mode, const double point[3],
                                    const double target[3]) = nullptr;
    // Turns the selected items into profile items on the fragment (-1 the
    // current one); sets the IF-error flag 1 on failure.
    void (*profile_build)(int fragment, int mode) = nullptr;
    // The curves of a profile (or curve) item added as curve items, placed
    // as the item shows them; 1 done.
    int (*split_profile)(int id) = nullptr;
    // A curve item swept along p1-p2 into a surface item, a profile item
    // into a body (solid 1) or shell item; 1 when the item was made.
    int (*extrude_item)(int id, const double p1[3], const double p2[3], int solid) = nullptr;
    // The same revolved about the axis p1-p2 by the angle in degrees.
    int (*revolve_item)(int id, const double p1[3], const double p2[3], double angle, int solid) = nullptr;
    // The same swept along the spine curve item.
    int (*sweep_item)(int id, int spine, int solid) = nullptr;
};

ShapeCurveHooks &shape_curve_hooks();

// The wrappers: the entry's result, or 0 after the line "(E) <what> needs
// the shape layer, which is not available" and the IF-error flag 3.
int shape_make_bezier_curve(int count, const double *poles, int rational, const double *weights);
int shape_make_bspline_curve(int degree, int periodic, int count, const double *poles, int knot_count,
                             const double *knots, const double *weights, const int *multiplicities);
int shape_interpolate(int count, const double *points, int type, int start_given, const double start[3],
                      int end_given, const double end[3]);
int shape_make_ellipse_curve(const double centre[3], const double x_point[3], const double y_point[3], double major,
                             double minor, double start, double end, double angle1, double angle2, int limit_mode,
                             int sense);
int shape_convert_curve_item(int id);
int shape_curve_point(int id, double point[3]);
int shape_project_curve_on_surface(int curve, int surface, int mode, const double point[3], const double target[3]);
int shape_profile_build(int fragment, int mode);
int shape_split_profile(int id);
int shape_extrude_item(int id, const double p1[3], const double p2[3], int solid);
int shape_revolve_item(int id, const double p1[3], const double p2[3], double angle, int solid);
int shape_sweep_item(int id, int spine, int solid);
