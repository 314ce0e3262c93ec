// The module Modify, its transformations and drags: each method fills the
// transform block (or the drag block) of the model statements from a reset,
// in the order the statement fills it, and runs the statements' transform
// worker, so the partition's items move, and the refusals read, as SHIFT,
// ENLARGE, FLIP, XROTATE ... would have them.
#include "scripting/editing/modify_methods.h"

#include <cstring>

#include "cmdlang/coordinates/coordinate_input.h"
#include "cmdlang/messages/message_lines.h"
#include "commands/creation/regions/punch_actions.h"
#include "commands/model/selection/item_filter.h"
#include "commands/model/selection/region_params.h"
#include "commands/model/transforms/pull_params.h"
#include "commands/model/transforms/transforms.h"
#include "kernel/messages/output.h"
#include "scripting/editing/module_attributes.h"
#include "scripting/method_conventions.h"
#include "scripting/statement_lines.h"

using script::int32_arg;
using script::Point;
using script::point_arg;

namespace {

// The transform codes of the worker.
enum TransformCode {
    kStretch = 1,
    kShift = 2,
    kOrigin = 3,
    kZRotation = 4,
    kXRotation = 5,
    kYRotation = 6,
    kMirror = 7,
    kScale = 8,
    kRoll = 9,
};

// A statement's start: empty blocks and the current point recorded.
TransformParams &transform_reset() {
    smt_sel_partition_clean();
    TransformParams &t = transform_params();
    t = TransformParams();
    region_params() = RegionParams();
    smt_vec_get_cc(t.saved_current);
    return t;
}

void set_point(TransformParams &t, const Point &p) {
    std::memcpy(t.point, p.v, sizeof t.point);
    t.point_given = 1;
}

void set_value(TransformParams &t, double value) {
    t.factor = value;
    t.factor_given = 1;
}

PyObject *shift(PyObject *, PyObject *args) {
    Point from, to;
    if (!PyArg_ParseTuple(args, "O&O&:shift", point_arg, &from, point_arg, &to)) return nullptr;
    // The vector runs from the first point, which stays the current point.
    smt_vec_set_cc(from.v);
    TransformParams &t = transform_reset();
    set_point(t, to);
    transform_items(kShift);
    return script::none();
}

PyObject *origin(PyObject *, PyObject *args) {
    Point p;
    if (!PyArg_ParseTuple(args, "O&:origin", point_arg, &p)) return nullptr;
    TransformParams &t = transform_reset();
    set_point(t, p);
    transform_items(kOrigin);
    return script::none();
}

// A centre and a value: the scale of enlarge, the angle of the rotations
// (taken as the rotation statements take it).
PyObject *about_point(PyObject *args, const char *format, int code) {
    Point p;
    double value = 0;
    if (!PyArg_ParseTuple(args, format, point_arg, &p, &value)) return nullptr;
    TransformParams &t = transform_reset();
    set_value(t, value);
    set_point(t, p);
    transform_items(code);
    return script::none();
}

PyObject *enlarge(PyObject *, PyObject *args) { return about_point(args, "O&d:enlarge", kScale); }
PyObject *xrotate(PyObject *, PyObject *args) { return about_point(args, "O&d:xrotate", kXRotation); }
PyObject *yrotate(PyObject *, PyObject *args) { return about_point(args, "O&d:yrotate", kYRotation); }
PyObject *zrotate(PyObject *, PyObject *args) { return about_point(args, "O&d:zrotate", kZRotation); }

PyObject *roll(PyObject *, PyObject *args) {
    Point p, q;
    double angle = 0;
    if (!PyArg_ParseTuple(args, "O&O&d:roll", point_arg, &p, point_arg, &q, &angle)) return nullptr;
    TransformParams &t = transform_reset();
    set_value(t, angle);
    set_point(t, p);
    std::memcpy(t.second, q.v, sizeof t.second);
    transform_items(kRoll);
    return script::none();
}

PyObject *flip(PyObject *, PyObject *args) {
    Point p;
    script::Text axis;
    if (!PyArg_ParseTuple(args, "O&O&:flip", point_arg, &p, script::text_arg, &axis)) return nullptr;
    TransformParams &t = transform_reset();
    // Only the first character counts, in capitals.
    const char c = axis.bytes.empty() ? '\0' : axis.bytes[0];
    if (c == 'X') t.axis_x = 1;
    else if (c == 'Y') t.axis_y = 1;
    else if (c == 'Z') t.axis_z = 1;
    else {
        vel_printf("Error> Invalid Axis specification!\n");
        return script::none();
    }
    set_point(t, p);
    transform_items(kMirror);
    return script::none();
}

PyObject *stretch(PyObject *, PyObject *args) {
    Point p;
    double f[3] = {1, 1, 1};
    if (!PyArg_ParseTuple(args, "O&ddd:stretch", point_arg, &p, &f[0], &f[1], &f[2])) return nullptr;
    double saved[3];
    smt_vec_get_cc(saved);
    TransformParams &t = transform_reset();
    t.axis_x = t.axis_y = t.axis_z = 1;
    std::memcpy(t.second, f, sizeof t.second);
    set_point(t, p);
    transform_items(kStretch);
    smt_vec_set_cc(saved);
    return script::none();
}

PyObject *set_items(PyObject *, PyObject *args) {
    script::Text name;
    if (!PyArg_ParseTuple(args, "O&:setItems", script::text_arg, &name)) return nullptr;
    constexpr size_t kIndexNameMax = 17;
    if (name.bytes.size() > kIndexNameMax) {
        cmd_report_line("index name is too long", kSeverityError, 0, 0, 1, 0);
        return script::none();
    }
    if (script::index_name_ok(name, kIndexNameMax, "Modify.setItems"))
        script::run_statement("PARTITION X=" + name.bytes, "Modify.setItems");
    return script::none();
}

// PUNCH and EJECT of one shape: mode 1 the rectangle of the two points,
// any other mode the circle about a through b.
void punch_shape(int mode, const Point &a, const Point &b) {
    if (mode == 1) punch_set_shape(1, 2, a.v, b.v);
    else punch_set_shape(2, 3, a.v, b.v);
}

PyObject *punch(PyObject *, PyObject *args) {
    int mode = 0;
    Point a, b;
    if (!PyArg_ParseTuple(args, "O&O&O&:punch", int32_arg, &mode, point_arg, &a, point_arg, &b)) return nullptr;
    // As PUNCH with a shape: the definition started, the shape cut at once.
    punch_definition_start();
    punch_shape(mode, a, b);
    punch_reset();
    return script::none();
}

PyObject *eject(PyObject *, PyObject *args) {
    int mode = 0;
    Point a, b;
    if (!PyArg_ParseTuple(args, "O&O&O&:eject", int32_arg, &mode, point_arg, &a, point_arg, &b)) return nullptr;
    punch_reset();
    punch_shape(mode, a, b);
    punch_eject();
    return script::none();
}

// --- the drags ---

// A point keyword of a pull form, read as "ddd"; false with the parse
// failure set when it is no three numbers.
bool pull_point(PyObject *object, const char *keyword, double out[3]) {
    if (!PyArg_ParseTuple(object, "ddd", &out[0], &out[1], &out[2])) {
        PyErr_Format(PyExc_TypeError, "%s must be a tuple of three numbers", keyword);
        return false;
    }
    return true;
}

// Runs the drag with the start point current, the options l and p set
// only when their keyword is 1, and the current point put back afterwards.
void run_pull(const double start[3], int l, int p, void (*mode)(const void *), const void *data) {
    double saved[3];
    smt_vec_get_cc(saved);
    smt_vec_set_cc(start);
    pull_reset();
    mode(data);
    if (l == 1) pull_set_l_option();
    if (p == 1) pull_set_p_option();
    pull_run();
    smt_vec_set_cc(saved);
}

PyObject *pull(PyObject *, PyObject *, PyObject *) {
    pull_reset();
    pull_run();
    return script::none();
}

PyObject *pull_translate(PyObject *, PyObject *args, PyObject *keywords) {
    static const char *kKeywords[] = {"l", "p", "s", nullptr};
    int l = -1, p = -1;
    PyObject *s = nullptr;
    if (!PyArg_ParseTupleAndKeywords(args, keywords, "|O&O&O:pullTranslate", const_cast<char **>(kKeywords),
                                     int32_arg, &l, int32_arg, &p, &s))
        return nullptr;
    if (!s) return script::none();
    double start[3];
    if (!pull_point(s, "s", start)) return nullptr;
    run_pull(start, l, p, [](const void *) { pull_set_translate(); }, nullptr);
    return script::none();
}

PyObject *pull_rotate(PyObject *, PyObject *args, PyObject *keywords) {
    static const char *kKeywords[] = {"l", "p", "c", "s", nullptr};
    int l = -1, p = -1;
    PyObject *c = nullptr, *s = nullptr;
    if (!PyArg_ParseTupleAndKeywords(args, keywords, "|O&O&OO:pullRotate", const_cast<char **>(kKeywords),
                                     int32_arg, &l, int32_arg, &p, &c, &s))
        return nullptr;
    if (!c || !s) return script::none();
    double start[3], centre[3];
    if (!pull_point(c, "c", start) || !pull_point(s, "s", centre)) return nullptr;
    run_pull(start, l, p,
             [](const void *data) {
                 pull_set_rotate();
                 pull_set_rotate_centre(static_cast<const double *>(data));
             },
             centre);
    return script::none();
}

PyObject *pull_direction(PyObject *, PyObject *args, PyObject *keywords) {
    static const char *kKeywords[] = {"l", "p", "s", "p1", "p2", nullptr};
    int l = -1, p = -1;
    PyObject *s = nullptr, *p1 = nullptr, *p2 = nullptr;
    if (!PyArg_ParseTupleAndKeywords(args, keywords, "|O&O&OOO:pullDirection", const_cast<char **>(kKeywords),
                                     int32_arg, &l, int32_arg, &p, &s, &p1, &p2))
        return nullptr;
    if (!s || !p1 || !p2) return script::none();
    double start[3], along[2][3];
    if (!pull_point(s, "s", start) || !pull_point(p1, "p1", along[0]) || !pull_point(p2, "p2", along[1]))
        return nullptr;
    run_pull(start, l, p,
             [](const void *data) {
                 const auto *points = static_cast<const double(*)[3]>(data);
                 pull_set_direction(points[0], points[1]);
             },
             along);
    return script::none();
}

}  // namespace

void modify_transform_methods(std::vector<ScriptMethodImpl> *rows) {
    const ScriptMethodImpl kRows[] = {
        {"shift", shift, METH_VARARGS},
        {"origin", origin, METH_VARARGS},
        {"enlarge", enlarge, METH_VARARGS},
        {"xrotate", xrotate, METH_VARARGS},
        {"yrotate", yrotate, METH_VARARGS},
        {"zrotate", zrotate, METH_VARARGS},
        {"roll", roll, METH_VARARGS},
        {"flip", flip, METH_VARARGS},
        {"stretch", stretch, METH_VARARGS},
        {"setItems", set_items, METH_VARARGS},
        {"pull", script_routine(pull), METH_VARARGS | METH_KEYWORDS},
        {"pullTranslate", script_routine(pull_translate), METH_VARARGS | METH_KEYWORDS},
        {"pullRotate", script_routine(pull_rotate), METH_VARARGS | METH_KEYWORDS},
        {"pullDirection", script_routine(pull_direction), METH_VARARGS | METH_KEYWORDS},
        {"replace", script_accept_anything(), METH_VARARGS | METH_KEYWORDS},
        {"punch", punch, METH_VARARGS},
        {"eject", eject, METH_VARARGS},
    };
    rows->insert(rows->end(), std::begin(kRows), std::end(kRows));
}
