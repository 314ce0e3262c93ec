// The module Math.
#include "scripting/modules/module_math.h"

#include "cmdlang/grammar/expression_services.h"
#include "kernel/geometry/geometry.h"
#include "kernel/geometry/point_functions.h"
#include "kernel/geometry/vectors.h"
#include "kernel/messages/output.h"
#include "scripting/method_conventions.h"

using script::Point;

namespace {

// Parses n points ("(ddd)" each) out of the arguments.
bool points(PyObject *args, const char *format, Point *p, int n) {
    // The format and n must agree: each O& takes one converter and one address from the variable
    // arguments, so two points need exactly two pairs. The name after the colon is the one the
    // parser puts in its errors, where the registry turns "dist() ..." into "Math.dist() ...".
    switch (n) {
        case 2: return PyArg_ParseTuple(args, format, script::point_arg, &p[0], script::point_arg, &p[1]) != 0;
        case 3:
            return PyArg_ParseTuple(args, format, script::point_arg, &p[0], script::point_arg, &p[1],
                                    script::point_arg, &p[2]) != 0;
        default: return false;
    }
}

PyObject *dist(PyObject *, PyObject *args) {
    Point p[2];
    if (!points(args, "O&O&:dist", p, 2)) return nullptr;
    return PyFloat_FromDouble(dist3d(p[0].v, p[1].v));
}

PyObject *ang(PyObject *, PyObject *args) {
    Point p[2];
    if (!points(args, "O&O&:ang", p, 2)) return nullptr;
    // fang hands its result back through the pointer; starting at 0 keeps the value defined even
    // if nothing is written.
    double angle = 0;
    fang(p[0].v, p[1].v, &angle);
    return PyFloat_FromDouble(angle);
}

PyObject *ang3(PyObject *, PyObject *args) {
    Point p[3];
    if (!points(args, "O&O&O&:ang3", p, 3)) return nullptr;
    double angle = 0;
    fang3(p[0].v, p[1].v, p[2].v, &angle);
    return PyFloat_FromDouble(angle);
}

PyObject *dirc(PyObject *, PyObject *args) {
    Point p[2];
    if (!points(args, "O&O&:dirc", p, 2)) return nullptr;
    double d[3];
    direction_or_x_axis(p[0].v, p[1].v, d);
    return script::point_tuple(d);
}

PyObject *dot(PyObject *, PyObject *args) {
    Point p[2];
    if (!points(args, "O&O&:dot", p, 2)) return nullptr;
    return PyFloat_FromDouble(vec_dot(p[0].v, p[1].v));
}

PyObject *cros(PyObject *, PyObject *args) {
    Point p[2];
    if (!points(args, "O&O&:cros", p, 2)) return nullptr;
    double c[3];
    vecpro(p[0].v, p[1].v, c);
    return script::point_tuple(c);
}

PyObject *norm(PyObject *, PyObject *args) {
    Point p[3];
    if (!points(args, "O&O&O&:norm", p, 3)) return nullptr;
    double v[4] = {0, 0, 1, 0};
    int status = 0;
    // Collinear points give (0, 0, 1, 0) with a status that is not looked at.
    plane_normal_dist(p[0].v, p[1].v, p[2].v, v, &status);
    return Py_BuildValue("(dddd)", v[0], v[1], v[2], v[3]);
}

PyObject *onit(PyObject *, PyObject *args) {
    Point p[3];
    if (!points(args, "O&O&O&:onit", p, 3)) return nullptr;
    double values[2] = {0, 0};
    point_on_segment(p[0].v, p[1].v, p[2].v, values);
    // Only values[0] decides the answer, nonzero giving the integer 1 and zero giving 0. The
    // second element is not passed on to the script.
    return PyLong_FromLong(values[0] != 0 ? 1 : 0);
}

// Changes a setting held outside this file and converts nothing, so the result is None. Positional
// arguments are not looked at. radians and gradians work the same way.
PyObject *degrees(PyObject *, PyObject *) {
    set_angle_degrees();
    return script::none();
}

PyObject *radians(PyObject *, PyObject *) {
    set_angle_radians();
    return script::none();
}

PyObject *gradians(PyObject *, PyObject *) {
    set_angle_gradians();
    return script::none();
}

PyObject *significance(PyObject *, PyObject *args) {
    int n = 0;
    if (!PyArg_ParseTuple(args, "O&:significance", script::int32_arg, &n)) return nullptr;
    // Both ends are allowed: 0 and 12 are passed on, while -1 and 13 only print the message.
    // Neither case raises, so the script gets None either way; only an argument that fails to
    // parse raises.
    if (n < 0 || n > 12) vel_printf("(E) parameter out of range\n");
    else significance_statement(n);
    return script::none();
}

PyObject *midpoint(PyObject *, PyObject *args) {
    Point p[2];
    if (!points(args, "O&O&:midpoint", p, 2)) return nullptr;
    double m[3];
    point_midpoint(p[0].v, p[1].v, m);
    return script::point_tuple(m);
}

PyObject *move(PyObject *, PyObject *args) {
    Point p, dir;
    double distance = 0;
    if (!PyArg_ParseTuple(args, "O&O&d:move", script::point_arg, &p, script::point_arg, &dir, &distance))
        return nullptr;
    double out[3];
    // The output array is the second argument of movdc, between the start point and the direction,
    // not the last one as in point_midpoint.
    movdc(p.v, out, dir.v, distance);
    return script::point_tuple(out);
}

// perp(p, a, b): the foot of the perpendicular from p onto the line through
// a and b (b itself when a and b coincide), the point first as in onit.
PyObject *perp(PyObject *, PyObject *args) {
    Point p[3];
    if (!points(args, "O&O&O&:perp", p, 3)) return nullptr;
    double foot[3];
    const int unmarked = 0;
    // The script gives the point first, but fperp takes the two points of the line first, so the
    // indexes are rotated: p[1] and p[2] are a and b, and p[0] is the point.
    fperp(p[1].v, p[2].v, p[0].v, foot, unmarked);
    return script::point_tuple(foot);
}

// The rows carry METH_VARARGS alone, so call_method answers a non-empty keyword dictionary with a
// TypeError before the routine runs.
const ScriptMethodImpl kMethods[] = {
    {"dist", dist, METH_VARARGS},         {"ang", ang, METH_VARARGS},
    {"ang3", ang3, METH_VARARGS},         {"dirc", dirc, METH_VARARGS},
    {"dot", dot, METH_VARARGS},           {"cros", cros, METH_VARARGS},
    {"norm", norm, METH_VARARGS},         {"onit", onit, METH_VARARGS},
    {"degrees", degrees, METH_VARARGS},   {"radians", radians, METH_VARARGS},
    {"gradians", gradians, METH_VARARGS}, {"significance", significance, METH_VARARGS},
    {"midpoint", midpoint, METH_VARARGS}, {"move", move, METH_VARARGS},
    {"perp", perp, METH_VARARGS},
};

}  // namespace

// The table has static storage, so the pointer stays good after the return and the caller has
// nothing to free.
const ScriptMethodImpl *math_methods(int *count) {
    *count = int(sizeof kMethods / sizeof kMethods[0]);
    return kMethods;
}
