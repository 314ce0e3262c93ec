// The module Computation: the measurements of AREA, VOLUME, MASS, LENGTH,
// ZONE, POINTINBODY and POINTINSHAPE run through the statements' own
// parameter blocks and workers, their results read back from the exchange
// variables. A computation that measured nothing (the worker refused, or
// it failed and raised the IF-error flag) answers None rather than what an
// earlier computation left in the variable.
#include "scripting/editing/module_computation.h"

#include "cmdlang/variables/variable_exports.h"
#include "commands/model/measure/measure_params.h"
#include "commands/model/measure/point_tests.h"
#include "kernel/messages/output.h"
#include "kernel/state/flags.h"
#include "model/measure/measure.h"
#include "scripting/method_conventions.h"

using script::int32_arg;

namespace {

const char kResultVariable[] = "PY___V1___";
const char kCentreVariable[] = "PY___P1___";

// The unit index of the four measuring methods: -1 (not given) the
// metre, 0 the statement's default, 1..11 the units of "units=" by
// position.
bool unit_index(PyObject *args, PyObject *keywords, const char *format, int *unit) {
    static const char *kKeywords[] = {"u", nullptr};
    *unit = -1;
    if (!PyArg_ParseTupleAndKeywords(args, keywords, format, const_cast<char **>(kKeywords), int32_arg, unit))
        return false;
    if (*unit == -1) *unit = 4;
    return true;
}

bool unit_in_range(int unit, const char *method) {
    if (unit >= 0 && unit <= 11) return true;
    vel_printf("(E) Computation.%s: the unit index runs from 0 to 11\n", method);
    return false;
}

// Messages off for the length of a measurement, as they were afterwards.
class QuietMeasurement {
public:
    QuietMeasurement() : saved_(messages_are_suppressed()) { set_messages_suppressed(1); }
    ~QuietMeasurement() { set_messages_suppressed(saved_); }
    QuietMeasurement(const QuietMeasurement &) = delete;
    QuietMeasurement &operator=(const QuietMeasurement &) = delete;

private:
    int saved_;
};

// The block of a measurement statement with its unit.
MeasureParams &fresh_block(int unit) {
    MeasureParams &m = measure_params();
    m = MeasureParams();
    m.unit = unit;
    return m;
}

// Runs the worker; true when it measured (ran and did not fail).
bool measured(int code) {
    set_iferr(0);
    const int ran = model_measure(code);
    return ran != 0 && get_iferr() != 3;
}

PyObject *result_variable(bool ok) {
    double value = 0;
    if (!ok || hst_get_num(kResultVariable, 0, &value) != 0) return script::none();
    return PyFloat_FromDouble(value);
}

PyObject *measure(PyObject *args, PyObject *keywords, const char *format, const char *method, int code) {
    int unit = 0;
    if (!unit_index(args, keywords, format, &unit)) return nullptr;
    if (!unit_in_range(unit, method)) return script::none();
    bool ok = false;
    {
        QuietMeasurement quiet;
        measure_ref_set(fresh_block(unit).number_target, kResultVariable, 0, 0);
        ok = measured(code);
    }
    return result_variable(ok);
}

PyObject *area(PyObject *, PyObject *args, PyObject *keywords) {
    return measure(args, keywords, "|O&:area", "area", 3);
}
PyObject *volume(PyObject *, PyObject *args, PyObject *keywords) {
    return measure(args, keywords, "|O&:volume", "volume", 4);
}
PyObject *length(PyObject *, PyObject *args, PyObject *keywords) {
    return measure(args, keywords, "|O&:length", "length", 2);
}

PyObject *mass(PyObject *, PyObject *args, PyObject *keywords) {
    int unit = 0;
    if (!unit_index(args, keywords, "|O&:mass", &unit)) return nullptr;
    if (!unit_in_range(unit, "mass")) return script::none();
    bool ok = false;
    {
        QuietMeasurement quiet;
        measure_ref_set(fresh_block(unit).point_target, kCentreVariable, 0, 0);
        ok = measured(7);
    }
    if (!ok) return script::none();
    const MassProperties &p = last_mass_properties();
    return Py_BuildValue("{s:d,s:(ddd),s:(ddd),s:(ddd)}", "Mass", p.mass, "Center of gravity", p.centre[0],
                         p.centre[1], p.centre[2], "Moment of inertia", p.moments[0], p.moments[1], p.moments[2],
                         "Product of inertia", p.products[0], p.products[1], p.products[2]);
}

PyObject *zone(PyObject *, PyObject *args) {
    script::Point point;
    if (!PyArg_ParseTuple(args, "O&:zone", script::point_arg, &point)) return nullptr;
    MeasureParams &m = fresh_block(0);
    for (int i = 0; i < 3; ++i) m.zone_point[i] = point.v[i];
    measure_ref_set(m.number_target, kResultVariable, 0, 0);
    return result_variable(measured(5));
}

PyObject *point_test(PyObject *args, const char *format, int kind) {
    int id = 0;
    double p[3] = {0, 0, 0};
    if (!PyArg_ParseTuple(args, format, int32_arg, &id, &p[0], &p[1], &p[2])) return nullptr;
    PointTestParams &t = point_test_params();
    t = PointTestParams();
    t.id = id;
    t.point_given = 1;
    for (int i = 0; i < 3; ++i) t.point[i] = p[i];
    t.result_name = kResultVariable;
    t.result_index = 0;
    return result_variable(point_test_run(kind) != 0);
}

PyObject *point_in_body(PyObject *, PyObject *args) { return point_test(args, "O&ddd:pointInBody", 1); }
PyObject *point_in_shape(PyObject *, PyObject *args) { return point_test(args, "O&ddd:pointInShape", 2); }

const ScriptMethodImpl kMethods[] = {
    {"area", script_routine(area), METH_VARARGS | METH_KEYWORDS},
    {"volume", script_routine(volume), METH_VARARGS | METH_KEYWORDS},
    {"mass", script_routine(mass), METH_VARARGS | METH_KEYWORDS},
    {"length", script_routine(length), METH_VARARGS | METH_KEYWORDS},
    {"zone", zone, METH_VARARGS},
    {"pointInBody", point_in_body, METH_VARARGS},
    {"pointInShape", point_in_shape, METH_VARARGS},
};

}  // namespace

const ScriptMethodImpl *computation_methods(int *count) {
    *count = int(sizeof kMethods / sizeof kMethods[0]);
    return kMethods;
}
