// The curve methods of the module Nurbs. Each fills the record of its
// statement (BEZIER, CSPLINE, BSPLINE, CURVE, ELLIPSE, INTERPOLATE,
// PROFILE, PROJECTION, CONVERT) through the statement's own setters and
// runs its execute; point lists reach the spline statements as the
// numbered point variables P1 ... Pn of a variable level of their own.
#include "scripting/shapes/nurbs_curves.h"

#include <cmath>
#include <string>

#include "commands/creation/statements/ellipse_convert.h"
#include "commands/creation/statements/interpolation_actions.h"
#include "commands/creation/statements/nurbs_curve.h"
#include "commands/creation/statements/spline_statements.h"
#include "commands/creation/marker_items.h"
#include "kernel/messages/output.h"
#include "scripting/shapes/nurbs_support.h"

using script::int32_arg;
using script::NurbsAttributes;
using script::Point;

namespace {

// The point list of a method, refused whole past the curve's limit.
// -1: the parse failure of a list that is not iterable is set.
int point_list(PyObject *object, std::vector<Point> *points, const char *method) {
    // The answer has three values: -1 with an exception set, 0 for a list over the limit and 1 for
    // a usable one. Callers turn -1 into a null return and 0 into None, so a list that is too long
    // does not raise in the script.
    if (script::point_sequence(object, points) < 0) return -1;
    return script::list_fits(points->size(), "points", method) ? 1 : 0;
}

// The numbers of an iterable ("d" each); false with the exception set.
bool numbers(PyObject *object, std::vector<double> *out) {
    PyObject *iterator = PyObject_GetIter(object);
    if (!iterator) return false;
    while (PyObject *element = PyIter_Next(iterator)) {
        const double v = PyFloat_AsDouble(element);
        Py_DECREF(element);
        // -1.0 is both a legal number and the error mark of PyFloat_AsDouble, so the pending
        // exception decides: [2, -1, 3] is read whole, while [2, "x"] stops at the second element.
        if (v == -1.0 && PyErr_Occurred()) break;
        out->push_back(v);
    }
    Py_DECREF(iterator);
    // PyIter_Next gives null at the end and also when the iterator raises, and the break above
    // leaves an exception too. This one test covers all three ways out of the loop. After a
    // failure, out still holds the elements read before it.
    return !PyErr_Occurred();
}

// Works as numbers does, with int32_arg called directly as the converter: a 0 from it means the
// element was refused, and the loop ends there.
bool integers(PyObject *object, std::vector<int> *out) {
    PyObject *iterator = PyObject_GetIter(object);
    if (!iterator) return false;
    while (PyObject *element = PyIter_Next(iterator)) {
        int v = 0;
        const int ok = int32_arg(element, &v);
        Py_DECREF(element);
        if (!ok) break;
        out->push_back(v);
    }
    Py_DECREF(iterator);
    return !PyErr_Occurred();
}

// BEZIER and CSPLINE (kind 2 and 1) or BSPLINE (3) over P1 ... Pn.
PyObject *spline(PyObject *args, PyObject *keywords, int kind) {
    // The order of the names is the order of positional arguments and must match the format
    // strings below unit for unit: nine for a spline, six for a B-spline. An O& unit takes two C
    // arguments, the converter and the address, a plain O just the address.
    static const char *kSpline[] = {"layer", "pen", "dash", "thick", "sc", "tan1", "ec", "tan2", "p", nullptr};
    static const char *kBspline[] = {"layer", "pen", "dash", "thick", "ord", "p", nullptr};
    const char *method = kind == 2 ? "Nurbs.bezier" : kind == 1 ? "Nurbs.cspline" : "Nurbs.bspline";
    NurbsAttributes a;
    // An order of -1 means not given. The end modes start at 1 instead, and are handed to the
    // record even when the script leaves them out.
    int sc = 1, ec = 1, order = -1;
    PyObject *tan1 = nullptr, *tan2 = nullptr, *p = nullptr;
    const bool parsed =
        kind == 3 ? PyArg_ParseTupleAndKeywords(args, keywords, "|O&O&O&O&O&O:bspline", const_cast<char **>(kBspline),
                                                int32_arg, &a.layer, int32_arg, &a.pen, int32_arg, &a.dash,
                                                int32_arg, &a.thick, int32_arg, &order, &p)
                  : PyArg_ParseTupleAndKeywords(args, keywords, kind == 2 ? "|O&O&O&O&O&OO&OO:bezier"
                                                                          : "|O&O&O&O&O&OO&OO:cspline",
                                                const_cast<char **>(kSpline), int32_arg, &a.layer, int32_arg, &a.pen,
                                                int32_arg, &a.dash, int32_arg, &a.thick, int32_arg, &sc, &tan1,
                                                int32_arg, &ec, &tan2, &p);
    if (!parsed) return nullptr;
    // The parser treats every argument as optional, so the needed ones are tested here. Without
    // points, or without an order for a B-spline, the method returns None and raises nothing.
    if (!p || (kind == 3 && order < 0)) return script::none();
    Point start, end;
    // Tangents and points are converted before the attributes, the point variables or the record
    // are touched, so a malformed one raises with nothing to undo.
    if ((tan1 && !script::point_arg(tan1, &start)) || (tan2 && !script::point_arg(tan2, &end))) return nullptr;
    std::vector<Point> points;
    const int listed = point_list(p, &points, method);
    if (listed <= 0) return listed < 0 ? nullptr : script::none();
    // The last item handle has to be read before the statement runs, since made() is given it
    // afterwards as the state before the call.
    const int before = last_item_handle();
    // Both scope objects must live until the statement has run, because it reads the points
    // through the numbered variables. They end in reverse order on return, the variables first and
    // the attributes after.
    script::AttributeScope scope(a);
    script::NumberedPoints numbered(points);
    // The record belongs to the statement, not to this call, so it is reset before the setters
    // fill it.
    if (kind == 3) spline_reset_bspline();
    else spline_reset_interp();
    smt_ite_set_first_point("", 1);
    // The range is inclusive and starts at 1: five points give 1 to 5, which are the variables P1
    // to P5.
    smt_ite_set_last_point("", int(points.size()));
    if (kind == 3) {
        smt_ite_set_order(order);
        bspline_execute();
    } else {
        spline_set_start_mode(sc);
        // A tangent is passed on only when the script gave one. The mode is set in any case, and
        // the two are not compared here.
        if (tan1) spline_set_start_tangent(start.v);
        spline_set_end_mode(ec);
        if (tan2) spline_set_end_tangent(end.v);
        if (kind == 2) bezier_execute();
        else cspline_execute();
    }
    return script::made(before);
}

// The kind picks the keyword list, the reset and the execute. Kinds 2 and 1 share the same
// arguments and setters and part only at the final execute, while 3 has an order in place of end
// modes and tangents.
PyObject *bezier(PyObject *, PyObject *args, PyObject *keywords) { return spline(args, keywords, 2); }
PyObject *cspline(PyObject *, PyObject *args, PyObject *keywords) { return spline(args, keywords, 1); }
PyObject *bspline(PyObject *, PyObject *args, PyObject *keywords) { return spline(args, keywords, 3); }

// CURVE with its poles, knots, multiplicities and weights given whole: the
// shape layer reads one weight per pole and one multiplicity per knot, so
// lists that do not match are refused rather than read past.
PyObject *curve(PyObject *, PyObject *args, PyObject *keywords) {
    static const char *names[] = {"layer", "pen", "dash", "thick", "typ", "rat", "deg", "per",
                                  "pt", "knot", "mult", "w", nullptr};
    NurbsAttributes a;
    // -1 means not given. For rational and periodic 0 is a real answer and is passed on, whereas a
    // degree has to be positive to reach the record.
    int type = -1, rational = -1, degree = -1, periodic = -1;
    PyObject *pt = nullptr, *knot = nullptr, *mult = nullptr, *w = nullptr;
    if (!PyArg_ParseTupleAndKeywords(args, keywords, "|O&O&O&O&O&O&O&O&OOOO:curve", const_cast<char **>(names),
                                     int32_arg, &a.layer, int32_arg, &a.pen, int32_arg, &a.dash, int32_arg, &a.thick,
                                     int32_arg, &type, int32_arg, &rational, int32_arg, &degree, int32_arg,
                                     &periodic, &pt, &knot, &mult, &w))
        return nullptr;
    if (!pt) return script::none();
    std::vector<Point> poles;
    std::vector<double> knots, weights;
    std::vector<int> multiplicities;
    // The lists are read completely before the record is reset. A list that was not given stays an
    // empty vector, and the first one that fails ends the chain with its exception set.
    if (script::point_sequence(pt, &poles) < 0 || (knot && !numbers(knot, &knots)) ||
        (mult && !integers(mult, &multiplicities)) || (w && !numbers(w, &weights)))
        return nullptr;
    const char *method = "Nurbs.curve";
    if (!script::list_fits(poles.size(), "control points", method) || !script::list_fits(knots.size(), "knots", method))
        return script::none();
    // Only a list that is too short is refused. With 4 knots, 3 multiplicities print the message
    // and return None, while 6 pass and the first 4 are used. Without knots the test cannot fail,
    // and no multiplicity is appended.
    if (mult && multiplicities.size() < knots.size()) {
        vel_printf("(E) %s: one multiplicity is needed for each of the %zu knots\n", method, knots.size());
        return script::none();
    }
    // Weights follow the same rule against the poles: 5 poles need at least 5 weights, and further
    // ones are ignored.
    if (w && weights.size() < poles.size()) {
        vel_printf("(E) %s: one weight is needed for each of the %zu control points\n", method, poles.size());
        return script::none();
    }
    const int before = last_item_handle();
    script::AttributeScope scope(a);
    curve_reset();
    if (rational >= 0) curve_set_rational(rational);
    if (degree > 0) curve_set_degree(degree);
    if (periodic >= 0) curve_set_periodic(periodic);
    // The counts open the lists, then hold what was appended (fewer than
    // two refused by the setters, which mark the record in error).
    curve_set_count(int(script::kCurveListMax));
    for (const Point &pole : poles) curve_add_control_point(pole.v);
    // For 6 poles the count goes from kCurveListMax, set before the loop, down to 6. Set only
    // before the loop it would stay at the limit, so this second call has to follow the last
    // append.
    curve_set_count(int(poles.size()));
    // A Bezier curve needs no knots: without a knot list none are counted.
    if (knot) {
        // A knot list that was given but is empty still comes through here and ends with a count
        // of 0, unlike one left out.
        curve_set_knot_count(int(script::kCurveListMax));
        for (double k : knots) curve_add_knot(k);
        curve_set_knot_count(int(knots.size()));
    }
    if (mult)
        for (size_t k = 0; k < knots.size(); ++k) curve_add_multiplicity(multiplicities[k]);
    if (w)
        for (size_t k = 0; k < poles.size(); ++k) curve_add_weight(weights[k]);
    // Just the value 1 selects kind 1. Everything else, a missing typ included, becomes 2.
    curve_set_kind(type == 1 ? 1 : 2);
    curve_make();
    return script::made(before);
}

PyObject *ellipse(PyObject *, PyObject *args, PyObject *keywords) {
    static const char *names[] = {"layer", "pen", "dash", "thick", "sense", "c", "x", "y",
                                  "minr", "maxr", "s", "e", "a1", "a2", nullptr};
    // Marks a parameter or angle that the script left out. It lies far below ordinary values
    // because 0 and negative numbers are legal here, and a value counts as given only when it is
    // greater than this.
    constexpr double kNotGiven = -999999.0;
    NurbsAttributes a;
    int sense = -1;
    PyObject *c = nullptr, *x = nullptr, *y = nullptr;
    double minor = -1, major = -1, s = kNotGiven, e = kNotGiven, a1 = kNotGiven, a2 = kNotGiven;
    if (!PyArg_ParseTupleAndKeywords(args, keywords, "|O&O&O&O&O&OOOdddddd:ellipse", const_cast<char **>(names),
                                     int32_arg, &a.layer, int32_arg, &a.pen, int32_arg, &a.dash, int32_arg, &a.thick,
                                     int32_arg, &sense, &c, &x, &y, &minor, &major, &s, &e, &a1, &a2))
        return nullptr;
    // Both axis points and two positive radii are required, and the -1 defaults of the radii fail
    // this test when they are left out. The centre may be missing; the record then gets the Point
    // as it was constructed.
    if (!x || !y || minor <= 0 || major <= 0) return script::none();
    const bool by_parameters = s > kNotGiven || e > kNotGiven, by_angles = a1 > kNotGiven || a2 > kNotGiven;
    // The arc is bounded by parameters or by angles, not by a mixture: s=0 with a2=90 returns
    // None. With neither, the angles 0 and 360 give the full ellipse.
    if (by_parameters && by_angles) return script::none();
    if (!by_parameters && !by_angles) {
        a1 = 0.0;
        a2 = 360.0;
    }
    Point centre, xp, yp;
    // The centre needs its null test, but x and y do not: a missing one has already returned
    // above.
    if ((c && !script::point_arg(c, &centre)) || !script::point_arg(x, &xp) || !script::point_arg(y, &yp))
        return nullptr;
    const int before = last_item_handle();
    ellipse_reset();
    script::AttributeScope scope(a);
    // The record takes the axes as directions, as ELLIPSE gives them.
    ellipse_set_centre(centre.v);
    ellipse_set_x_point(xp.v);
    ellipse_set_y_point(yp.v);
    ellipse_set_major(major);
    ellipse_set_minor(minor);
    // Only the pair that was chosen is written, so the other keeps what the reset left. The full
    // ellipse comes through the angle branch.
    if (!by_parameters) {
        ellipse_set_angle1(a1);
        ellipse_set_angle2(a2);
    } else {
        ellipse_set_start(s);
        ellipse_set_end(e);
    }
    if (sense >= 0) ellipse_set_sense(sense);
    ellipse_execute();
    return script::made(before);
}

PyObject *interpolate(PyObject *, PyObject *args, PyObject *keywords) {
    static const char *names[] = {"layer", "pen", "dash", "thick", "typ", "tan1", "tan2", "p", nullptr};
    NurbsAttributes a;
    int type = -1;
    PyObject *tan1 = nullptr, *tan2 = nullptr, *p = nullptr;
    if (!PyArg_ParseTupleAndKeywords(args, keywords, "|O&O&O&O&O&OOO:interpolate", const_cast<char **>(names),
                                     int32_arg, &a.layer, int32_arg, &a.pen, int32_arg, &a.dash, int32_arg, &a.thick,
                                     int32_arg, &type, &tan1, &tan2, &p))
        return nullptr;
    if (!p) return script::none();
    Point start, end;
    // A single tangent is still converted, so a malformed one raises even though it would not be
    // used without the other.
    if ((tan1 && !script::point_arg(tan1, &start)) || (tan2 && !script::point_arg(tan2, &end))) return nullptr;
    std::vector<Point> points;
    const int listed = point_list(p, &points, "Nurbs.interpolate");
    if (listed <= 0) return listed < 0 ? nullptr : script::none();
    const int before = last_item_handle();
    script::AttributeScope scope(a);
    script::NumberedPoints numbered(points);
    interpolate_reset();
    if (type >= 0) interpolate_set_type(type);
    // The end tangents count only as a pair.
    if (tan1 && tan2) {
        interpolate_set_start_tangent(start.v);
        interpolate_set_end_tangent(end.v);
    }
    interpolate_add_points("", 1, int(points.size()));
    // This statement reports whether it succeeded. On failure the method returns None without
    // asking made() for a result.
    if (!interpolate_execute()) return script::none();
    return script::made(before);
}

PyObject *profile(PyObject *, PyObject *args, PyObject *keywords) {
    static const char *names[] = {"layer", "pen", "dash", "thick", "e", nullptr};
    NurbsAttributes a;
    int mode = -1;
    if (!PyArg_ParseTupleAndKeywords(args, keywords, "|O&O&O&O&O&:profile", const_cast<char **>(names), int32_arg,
                                     &a.layer, int32_arg, &a.pen, int32_arg, &a.dash, int32_arg, &a.thick, int32_arg,
                                     &mode))
        return nullptr;
    const int before = last_item_handle();
    const int layer = a.layer;
    // The value is kept in layer first, and the -1 hides it from the attribute scope, so that it
    // is not applied there as well. Pen, dash and thickness still go through the scope.
    a.layer = -1;  // the profile's own layer setting takes it
    script::AttributeScope scope(a);
    smt_ite_profile_clean();
    // Only a positive layer is passed on: 5 reaches the profile, while 0 goes neither here nor to
    // the scope.
    if (layer > 0) profile_set_fragment(layer);
    if (mode >= 0) smt_ite_profile_mode(mode);
    profile_execute();
    return script::made(before);
}

PyObject *projection(PyObject *, PyObject *args, PyObject *keywords) {
    static const char *names[] = {"layer", "pen", "dash", "thick", "id", "dir", nullptr};
    NurbsAttributes a;
    int id = -1;
    PyObject *dir = nullptr;
    if (!PyArg_ParseTupleAndKeywords(args, keywords, "|O&O&O&O&O&O:projection", const_cast<char **>(names),
                                     int32_arg, &a.layer, int32_arg, &a.pen, int32_arg, &a.dash, int32_arg, &a.thick,
                                     int32_arg, &id, &dir))
        return nullptr;
    Point direction;
    // The direction is converted before the scope opens and the record is reset, so a bad one
    // leaves both alone.
    if (dir && !script::point_arg(dir, &direction)) return nullptr;
    const int before = last_item_handle();
    script::AttributeScope scope(a);
    projection_reset();
    projection_set_curve(id);
    // Without dir the setter is not called, and the direction stays as the reset left it.
    if (dir) projection_set_direction(direction.v);
    projection_execute();
    script::made(before);
    return script::none();
}

// The arguments are neither parsed nor checked, so whatever a script passes is accepted and
// ignored. The answer is None.
PyObject *convert(PyObject *, PyObject *, PyObject *) {
    convert_partition_items();
    return script::none();
}

}  // namespace

// Appends to the caller's list and leaves the rows already in it alone. The local array may end
// with this function because insert copies its elements, and the names are string literals, which
// last.
void nurbs_curve_methods(std::vector<ScriptMethodImpl> *rows) {
    const ScriptMethodImpl kRows[] = {
        {"bezier", script_routine(bezier), METH_VARARGS | METH_KEYWORDS},
        {"cspline", script_routine(cspline), METH_VARARGS | METH_KEYWORDS},
        {"bspline", script_routine(bspline), METH_VARARGS | METH_KEYWORDS},
        {"curve", script_routine(curve), METH_VARARGS | METH_KEYWORDS},
        {"ellipse", script_routine(ellipse), METH_VARARGS | METH_KEYWORDS},
        {"interpolate", script_routine(interpolate), METH_VARARGS | METH_KEYWORDS},
        {"profile", script_routine(profile), METH_VARARGS | METH_KEYWORDS},
        {"projection", script_routine(projection), METH_VARARGS | METH_KEYWORDS},
        {"convert", script_routine(convert), METH_VARARGS | METH_KEYWORDS},
    };
    // Each routine takes three arguments, so its row needs METH_KEYWORDS beside METH_VARARGS:
    // without that flag Python would call it with two and its keywords pointer would be undefined.
    rows->insert(rows->end(), std::begin(kRows), std::end(kRows));
}
