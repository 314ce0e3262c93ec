// The module Nurbs: extrusions, revolutions and sweeps of curve items
// (into surface items) and profile items (into body or shell items). The
// new item takes the layer and pen given for the call; the pen is put back
// afterwards.
#include "scripting/module_nurbs.h"

#include <cmath>
#include <iterator>
#include <vector>

#include "cmdlang/messages/message_lines.h"
#include "cmdlang/variables/variable_exports.h"
#include "cmdlang/variables/variable_store.h"
#include "commands/creation/statements/interpolation_actions.h"
#include "kernel/messages/output.h"
#include "commands/creation/commit.h"
#include "commands/creation/marker_items.h"
#include "commands/creation/statements/shape_curve_hooks.h"
#include "commands/settings/single_statements.h"
#include "kernel/messages/messages.h"
#include "kernel/state/current_attributes.h"
#include "scripting/exchange/exchange_methods.h"
#include "scripting/method_conventions.h"

namespace {

// The angle of a revolution that was not given.
constexpr double kNoAngle = 999999.0;

// -1 stands for "not given": a converter does not run for a keyword the script leaves out, so the
// initial value survives the parsing.
struct Attributes {
    int layer = -1, pen = -1, col = -1, ren = -1;
};

// The layer and pen of the new item for the length of the call.
class AttributeScope {
public:
    // Both current values are saved before either is changed, so the destructor can put them back
    // whatever the script passed. Layers 1 to 256 are taken; a layer of 300 is passed over here
    // and the current one stays in force.
    explicit AttributeScope(const Attributes &a) {
        get_current_fragment(&layer_);
        int word = 0;
        get_current_pen_word(&word);
        pen_word_ = word;
        if (a.layer > 0 && a.layer <= 256) set_current_fragment(&a.layer);
        if (a.pen > 0) set_current_pen_checked(a.pen);
    }
    // Runs on every return after the scope was built. Restoring the whole pen word, not just a pen
    // number, also undoes a dash or thickness set during the call.
    ~AttributeScope() {
        set_current_fragment(&layer_);
        set_current_pen_word(&pen_word_);
    }
    AttributeScope(const AttributeScope &) = delete;
    AttributeScope &operator=(const AttributeScope &) = delete;

private:
    int layer_ = 0, pen_word_ = 0;
};

void syntax_error() { cmd_report_line("Syntax error", kSeverityError, 1, 1, 1, 0); }

// The new item is drawn into the viewports, as a statement's would be.
PyObject *made(int before) {
    // Reached after a refused call as well: the last handle then still equals before, and
    // created_item turns that into None.
    const int redraw = 1, active_only = 1;
    updstk(&redraw, &active_only);
    return script::created_item(before);
}

// The solid flag: 1 a body, anything else a shell.
int solid_of(int body) { return body == 1 ? 1 : 0; }

PyObject *extrusion(PyObject *, PyObject *args, PyObject *keywords) {
    static const char *names[] = {"layer", "pen", "col", "ren", "e", "body", "p1", "p2", nullptr};
    Attributes a;
    int e = -1, body = -1;
    PyObject *p1 = nullptr, *p2 = nullptr;
    using script::int32_arg;
    // p1 and p2 are taken as plain objects rather than through point_arg, so that a point left out
    // can be told from a bad one: the first gives None, the second a TypeError.
    if (!PyArg_ParseTupleAndKeywords(args, keywords, "|O&O&O&O&O&O&OO:extrusion", const_cast<char **>(names),
                                     int32_arg, &a.layer, int32_arg, &a.pen, int32_arg, &a.col, int32_arg, &a.ren,
                                     int32_arg, &e, int32_arg, &body, &p1, &p2))
        return nullptr;
    // An e of -1 counts as left out and ends quietly, even when the script wrote it; 0 or -5 goes
    // on and is reported as a syntax error below. This test precedes the point conversion, so a
    // bad p1 without an e raises nothing.
    if (e == -1 || !p1 || !p2) return script::none();
    script::Point from, to;
    if (!script::point_arg(p1, &from) || !script::point_arg(p2, &to)) return nullptr;
    // The handle has to be read before anything is created, since made() recognises a new item
    // only by comparing with it.
    const int before = last_item_handle();
    AttributeScope scope(a);
    if (e <= 0)
        syntax_error();
    else
        shape_extrude_item(e, from.v, to.v, solid_of(body));
    return made(before);
}

PyObject *revolution(PyObject *, PyObject *args, PyObject *keywords) {
    static const char *names[] = {"layer", "pen", "col", "ren", "e", "body", "p1", "p2", "a", nullptr};
    Attributes a;
    int e = -1, body = -1;
    double angle = kNoAngle;
    PyObject *p1 = nullptr, *p2 = nullptr;
    using script::int32_arg;
    if (!PyArg_ParseTupleAndKeywords(args, keywords, "|O&O&O&O&O&O&OOd:revolution", const_cast<char **>(names),
                                     int32_arg, &a.layer, int32_arg, &a.pen, int32_arg, &a.col, int32_arg, &a.ren,
                                     int32_arg, &e, int32_arg, &body, &p1, &p2, &angle))
        return nullptr;
    // The angle is a plain number, so its absence shows only as the preset value; the comparison
    // allows a small tolerance around it. An angle of 0 passes this test and is refused below with
    // a message.
    if (e == -1 || std::fabs(angle - kNoAngle) < 0.0001 || !p1 || !p2) return script::none();
    script::Point from, to;
    if (!script::point_arg(p1, &from) || !script::point_arg(p2, &to)) return nullptr;
    const int before = last_item_handle();
    AttributeScope scope(a);
    if (e <= 0 || angle == 0.0)
        syntax_error();
    else
        shape_revolve_item(e, from.v, to.v, angle, solid_of(body));
    return made(before);
}

PyObject *sweep(PyObject *, PyObject *args, PyObject *keywords) {
    static const char *names[] = {"layer", "pen", "col", "ren", "s", "e", "body", nullptr};
    Attributes a;
    int s = -1, e = -1, body = -1;
    using script::int32_arg;
    if (!PyArg_ParseTupleAndKeywords(args, keywords, "|O&O&O&O&O&O&O&:sweep", const_cast<char **>(names), int32_arg,
                                     &a.layer, int32_arg, &a.pen, int32_arg, &a.col, int32_arg, &a.ren, int32_arg, &s,
                                     int32_arg, &e, int32_arg, &body))
        return nullptr;
    if (s == -1 || e == -1) return script::none();
    const int before = last_item_handle();
    AttributeScope scope(a);
    // Both ids must be positive. The creating call takes e first and s second, the reverse of the
    // order of the keywords.
    if (s <= 0 || e <= 0)
        syntax_error();
    else
        shape_sweep_item(e, s, solid_of(body));
    return made(before);
}

// The points of a list as the numbered point variables P1 ... Pn of a
// variable level of their own, which the interpolation reads as the
// statement's P1\Pn range would; the level goes on every road out.
class NumberedPoints {
public:
    // The level is pushed in the initializer, before any point is set, so P1 and its followers
    // land on the new level and not among the variables of the level below. Names count from 1:
    // points[0] becomes P1, and three points end at P3.
    explicit NumberedPoints(const std::vector<script::Point> &points) : level_(var_push_level()) {
        var_mark_level_declared();
        for (size_t k = 0; k < points.size(); ++k) {
            const std::string name = "P" + std::to_string(k + 1);
            int status = 0;
            var_set_pnt_at_level(name.c_str(), int(name.size()), level_, points[k].v, &status);
            hst_set_pnt(name.c_str(), 0, points[k].v);
        }
    }
    ~NumberedPoints() {
        // Levels left on top of this one go too: with level_ 4 and a creation level of 6, the loop
        // pops until the level is below 4. The break ends it when a pop does not lower the level,
        // which would otherwise loop forever.
        while (var_get_creation_level() >= level_) {
            const int before = var_get_creation_level();
            if (var_pop_level() >= before) break;
        }
    }
    NumberedPoints(const NumberedPoints &) = delete;
    NumberedPoints &operator=(const NumberedPoints &) = delete;

private:
    int level_;
};

// The dash and thickness of the new item (the pen word, which holds them,
// is put back by AttributeScope).
void curve_line_attributes(int dash, int thick) {
    // A dash of 0 or below leaves the current dash alone. The range check comes first in the
    // condition's body of work, so 300 sets nothing and the creation goes on with the dash in
    // force.
    if (dash > 0 && check_range_message(dash, 0, 255)) set_current_dash(&dash);
    if (thick > 0) {
        // 255 is the largest thickness taken; 256 is reported and the current thickness stays, but
        // the curve is still made.
        if (thick > 255) cmd_report_line("parameter out of range", kSeverityError, 1, 1, 1, 0);
        else set_current_thickness(&thick);
    }
}

PyObject *interpolate(PyObject *, PyObject *args, PyObject *keywords) {
    static const char *names[] = {"layer", "pen", "dash", "thick", "typ", "tan1", "tan2", "p", nullptr};
    Attributes a;
    int dash = -1, thick = -1, type = -1;
    PyObject *tan1 = nullptr, *tan2 = nullptr, *p = nullptr;
    using script::int32_arg;
    if (!PyArg_ParseTupleAndKeywords(args, keywords, "|O&O&O&O&O&OOO:interpolate", const_cast<char **>(names),
                                     int32_arg, &a.layer, int32_arg, &a.pen, int32_arg, &dash, int32_arg, &thick,
                                     int32_arg, &type, &tan1, &tan2, &p))
        return nullptr;
    if (!p) return script::none();
    script::Point start, end;
    // A tangent that was given must be a valid tuple even when the other one is missing and both
    // will be ignored.
    if ((tan1 && !script::point_arg(tan1, &start)) || (tan2 && !script::point_arg(tan2, &end))) return nullptr;
    std::vector<script::Point> points;
    if (script::point_sequence(p, &points) < 0) return nullptr;
    // The count covers usable points only, as point_sequence has dropped the rest. Refusing here,
    // before the scope and the variable level exist, leaves nothing to undo.
    if (points.size() > size_t(kInterpolationPoints)) {
        vel_printf("(E) Nurbs.interpolate: at most %d points can be interpolated, not %zu\n", kInterpolationPoints,
                   points.size());
        return script::none();
    }
    const int before = last_item_handle();
    // The scope must come before curve_line_attributes, or it would save a pen word that already
    // holds the new dash and thickness. The objects are destroyed in reverse order, so the
    // variable level goes first and the attributes are restored last.
    AttributeScope scope(a);
    curve_line_attributes(dash, thick);
    NumberedPoints numbered(points);
    interpolate_reset();
    if (type >= 0) interpolate_set_type(type);
    // The end tangents count only as a pair.
    if (tan1 && tan2) {
        interpolate_set_start_tangent(start.v);
        interpolate_set_end_tangent(end.v);
    }
    // The range 1 to n has to match the names NumberedPoints gave, and numbered must live until
    // interpolate_execute has run.
    interpolate_add_points("", 1, int(points.size()));
    // A failed interpolation skips the redraw; the destructors still drop the level and restore
    // the attributes.
    if (!interpolate_execute()) return script::none();
    return made(before);
}

const ScriptMethodImpl kMethods[] = {
    {"extrusion", script_routine(extrusion), METH_VARARGS | METH_KEYWORDS},
    {"revolution", script_routine(revolution), METH_VARARGS | METH_KEYWORDS},
    {"sweep", script_routine(sweep), METH_VARARGS | METH_KEYWORDS},
    {"interpolate", script_routine(interpolate), METH_VARARGS | METH_KEYWORDS},
};

}  // namespace

const ScriptMethodImpl *nurbs_methods(int *count) {
    // The rows are put together once, at the first call. The vector is static and not changed
    // afterwards, so the pointer handed out stays valid for later use.
    static const std::vector<ScriptMethodImpl> rows = [] {
        std::vector<ScriptMethodImpl> r(std::begin(kMethods), std::end(kMethods));
        nurbs_exchange_methods(&r);
        return r;
    }();
    *count = int(rows.size());
    return rows.data();
}
