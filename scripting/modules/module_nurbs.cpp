// The module Nurbs: extrusions, revolutions and sweeps of curve items
// (into surface items) and profile items (into body or shell items). The
// new item takes the layer and pen given for the call; the pen is put back
// afterwards. The table also holds the curve methods (shapes/) and the
// exchange files, settings and info (exchange/).
#include "scripting/modules/module_nurbs.h"

#include <cmath>
#include <iterator>
#include <vector>

#include "cmdlang/messages/message_lines.h"
#include "commands/creation/commit.h"
#include "commands/creation/marker_items.h"
#include "commands/creation/statements/shape_curve_hooks.h"
#include "commands/settings/single_statements.h"
#include "kernel/messages/messages.h"
#include "kernel/state/current_attributes.h"
#include "scripting/exchange/exchange_methods.h"
#include "scripting/method_conventions.h"
#include "scripting/shapes/nurbs_curves.h"
#include "scripting/shapes/nurbs_support.h"

using script::NurbsAttributes;
using script::AttributeScope;
using script::made;

namespace {

// The angle of a revolution that was not given.
constexpr double kNoAngle = 999999.0;

// Reports through the message lines and raises no Python exception, so the calling method still
// ends through made.
void syntax_error() { cmd_report_line("Syntax error", kSeverityError, 1, 1, 1, 0); }

// The solid flag: 1 a body, anything else a shell.
int solid_of(int body) { return body == 1 ? 1 : 0; }

PyObject *extrusion(PyObject *, PyObject *args, PyObject *keywords) {
    static const char *names[] = {"layer", "pen", "col", "ren", "e", "body", "p1", "p2", nullptr};
    NurbsAttributes a;
    int e = -1, body = -1;
    PyObject *p1 = nullptr, *p2 = nullptr;
    using script::int32_arg;
    if (!PyArg_ParseTupleAndKeywords(args, keywords, "|O&O&O&O&O&O&OO:extrusion", const_cast<char **>(names),
                                     int32_arg, &a.layer, int32_arg, &a.pen, int32_arg, &a.col, int32_arg, &a.ren,
                                     int32_arg, &e, int32_arg, &body, &p1, &p2))
        return nullptr;
    // -1 is the preset, so an e left out and an e given as -1 look alike: both return None without
    // a message. Other values below 1, such as 0 or -2, get past this line and end in the syntax
    // error.
    if (e == -1 || !p1 || !p2) return script::none();
    script::Point from, to;
    // The points were parsed as plain objects so that a missing one could be told apart. The
    // converter is called directly here, and its failure ends the call before the attribute scope
    // is opened.
    if (!script::point_arg(p1, &from) || !script::point_arg(p2, &to)) return nullptr;
    // Has to be read before the item is created, because made is given this earlier handle to work
    // out the result.
    const int before = last_item_handle();
    // Lives until the function returns, so it covers the creation and the call of made, whose
    // result is computed before the scope is destroyed.
    AttributeScope scope(a);
    if (e <= 0)
        syntax_error();
    else
        shape_extrude_item(e, from.v, to.v, solid_of(body));
    return made(before);
}

PyObject *revolution(PyObject *, PyObject *args, PyObject *keywords) {
    static const char *names[] = {"layer", "pen", "col", "ren", "e", "body", "p1", "p2", "a", nullptr};
    NurbsAttributes a;
    int e = -1, body = -1;
    double angle = kNoAngle;
    PyObject *p1 = nullptr, *p2 = nullptr;
    using script::int32_arg;
    if (!PyArg_ParseTupleAndKeywords(args, keywords, "|O&O&O&O&O&O&OOd:revolution", const_cast<char **>(names),
                                     int32_arg, &a.layer, int32_arg, &a.pen, int32_arg, &a.col, int32_arg, &a.ren,
                                     int32_arg, &e, int32_arg, &body, &p1, &p2, &angle))
        return nullptr;
    // An angle within 0.0001 of 999999 counts as not given. An angle of 0 counts as given and goes
    // on to the syntax error, while a negative one reaches shape_revolve_item.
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
    NurbsAttributes a;
    int s = -1, e = -1, body = -1;
    using script::int32_arg;
    if (!PyArg_ParseTupleAndKeywords(args, keywords, "|O&O&O&O&O&O&O&:sweep", const_cast<char **>(names), int32_arg,
                                     &a.layer, int32_arg, &a.pen, int32_arg, &a.col, int32_arg, &a.ren, int32_arg, &s,
                                     int32_arg, &e, int32_arg, &body))
        return nullptr;
    if (s == -1 || e == -1) return script::none();
    const int before = last_item_handle();
    AttributeScope scope(a);
    // The script gives s before e, but shape_sweep_item takes e first; both are plain ints, so the
    // compiler would not notice a swap. A body left at -1 becomes 0 in solid_of, a shell.
    if (s <= 0 || e <= 0)
        syntax_error();
    else
        shape_sweep_item(e, s, solid_of(body));
    return made(before);
}

const ScriptMethodImpl kMethods[] = {
    {"extrusion", script_routine(extrusion), METH_VARARGS | METH_KEYWORDS},
    {"revolution", script_routine(revolution), METH_VARARGS | METH_KEYWORDS},
    {"sweep", script_routine(sweep), METH_VARARGS | METH_KEYWORDS},
};

}  // namespace

const ScriptMethodImpl *nurbs_methods(int *count) {
    // Built on the first call and then kept, so the pointer returned below stays good as long as
    // nothing alters the vector. The module's own rows go in first, and the three calls are then
    // handed the same vector.
    static const std::vector<ScriptMethodImpl> rows = [] {
        std::vector<ScriptMethodImpl> r(std::begin(kMethods), std::end(kMethods));
        nurbs_curve_methods(&r);
        nurbs_query_methods(&r);
        nurbs_exchange_methods(&r);
        return r;
    }();
    *count = int(rows.size());
    return rows.data();
}
