// The shape layer's curve entries and the wrappers that report a missing
// layer.
#include "commands/creation/statements/shape_curve_hooks.h"

#include <string>

#include "cmdlang/messages/message_lines.h"
#include "kernel/state/flags.h"

namespace {

// Keeps one static table of function pointers and guards each call through it. A wrapper fetches
// the table, reports through the shared failure path and returns 0 if its entry is null, and
// otherwise forwards its arguments unchanged. The table is looked up on every call, so an entry
// takes effect as soon as it is filled. Callers see 0 both for an empty entry and for an entry
// that returned 0 itself; the error line and flag set here mark the first case.
int missing(const char *what) {
    // The named string keeps the text alive during the call below. "An ellipse" gives "(E) An
    // ellipse needs the shape layer, which is not available".
    const std::string text = std::string("(E) ") + what + " needs the shape layer, which is not available";
    cmd_report_line(text.c_str(), kSeverityError, 0, 0, 0, 0);
    set_iferr(3);
    return 0;
}

}  // namespace

// Returned by reference so that entries assigned through it are the ones the wrappers test.
ShapeCurveHooks &shape_curve_hooks() {
    static ShapeCurveHooks hooks;
    return hooks;
}

int shape_make_bezier_curve(int count, const double *poles, int rational, const double *weights) {
    ShapeCurveHooks &h = shape_curve_hooks();
    if (!h.make_bezier_curve) return missing("A Bezier curve");
    // The entry needs somewhere to write its status, but only its return value goes back to the
    // caller.
    int status = 0;
    return h.make_bezier_curve(count, poles, rational, weights, &status);
}

int shape_make_bspline_curve(int degree, int periodic, int count, const double *poles, int knot_count,
                             const double *knots, const double *weights, const int *multiplicities) {
    ShapeCurveHooks &h = shape_curve_hooks();
    if (!h.make_bspline_curve) return missing("A B-spline curve");
    int status = 0;
    return h.make_bspline_curve(degree, periodic, count, poles, knot_count, knots, weights, multiplicities, &status);
}

int shape_interpolate(int count, const double *points, int type, int start_given, const double start[3],
                      int end_given, const double end[3]) {
    ShapeCurveHooks &h = shape_curve_hooks();
    if (!h.interpolate) return missing("A curve through points");
    // The id the entry writes is dropped here; callers learn only whether the interpolation
    // succeeded.
    int id = 0;
    return h.interpolate(count, points, type, start_given, start, end_given, end, &id);
}

int shape_make_ellipse_curve(const double centre[3], const double x_point[3], const double y_point[3], double major,
                             double minor, double start, double end, double angle1, double angle2, int limit_mode,
                             int sense) {
    ShapeCurveHooks &h = shape_curve_hooks();
    if (!h.make_ellipse_curve) return missing("An ellipse");
    return h.make_ellipse_curve(centre, x_point, y_point, major, minor, start, end, angle1, angle2, limit_mode, sense);
}

int shape_convert_curve_item(int id) {
    ShapeCurveHooks &h = shape_curve_hooks();
    if (!h.convert_curve_item) return missing("Converting items");
    return h.convert_curve_item(id);
}

// projection_execute calls this before it looks at any surface, so with an empty table it stops
// after one error line.
int shape_curve_point(int id, double point[3]) {
    ShapeCurveHooks &h = shape_curve_hooks();
    if (!h.curve_point) return missing("A projection");
    return h.curve_point(id, point);
}

int shape_project_curve_on_surface(int curve, int surface, int mode, const double point[3], const double target[3]) {
    ShapeCurveHooks &h = shape_curve_hooks();
    // Tested on each call, so a caller looping over surfaces would get one error line per surface
    // if just this entry were empty.
    if (!h.project_curve_on_surface) return missing("A projection");
    return h.project_curve_on_surface(curve, surface, mode, point, target);
}

int shape_profile_build(int fragment, int mode) {
    ShapeCurveHooks &h = shape_curve_hooks();
    if (!h.profile_build) return missing("A profile");
    // The entry returns nothing, so 1 means only that it was called. Its own failures show in the
    // IF-error flag.
    h.profile_build(fragment, mode);
    return 1;
}

int shape_split_profile(int id) {
    ShapeCurveHooks &h = shape_curve_hooks();
    if (!h.split_profile) return missing("Splitting a profile");
    return h.split_profile(id);
}

// The solid switch matters for profile items, where it chooses between a body and a shell.
int shape_extrude_item(int id, const double p1[3], const double p2[3], int solid) {
    ShapeCurveHooks &h = shape_curve_hooks();
    if (!h.extrude_item) return missing("The extrusion of a profile or curve item");
    return h.extrude_item(id, p1, p2, solid);
}

// The angle is passed on in degrees, with no conversion here.
int shape_revolve_item(int id, const double p1[3], const double p2[3], double angle, int solid) {
    ShapeCurveHooks &h = shape_curve_hooks();
    if (!h.revolve_item) return missing("The revolution of a profile or curve item");
    return h.revolve_item(id, p1, p2, angle, solid);
}

// Both id and spine are item ids; the entry has to look them up itself.
int shape_sweep_item(int id, int spine, int solid) {
    ShapeCurveHooks &h = shape_curve_hooks();
    if (!h.sweep_item) return missing("The sweep of a profile or curve item");
    return h.sweep_item(id, spine, solid);
}
