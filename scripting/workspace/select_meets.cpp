// The module Select's latching of a point onto the model, with the latch
// criteria in force or with criteria of its own for one call, and the meet
// searches along a line, an arc and a circle: every item of the workspace
// the path meets, in order along it, as a list of descriptions.
#include "scripting/workspace/workspace_methods.h"

#include <vector>

#include "cmdlang/messages/message_lines.h"
#include "commands/model/meet/meet_items.h"
#include "commands/model/meet/meet_params.h"
#include "commands/model/selection/cursor_point.h"
#include "commands/settings/run_settings.h"
#include "graphics/picking/pick_state.h"
#include "model/api/item_by_code.h"
#include "scripting/method_conventions.h"
#include "scripting/statement_lines.h"

namespace {

constexpr size_t kLatchTextMax = 31;
// The inquiry code of an item's layer.
constexpr int kLayerCode = 2;

// The latch criteria in force, put back when the object ends.
class LatchKeeper {
public:
    LatchKeeper() : word_(run_settings().latch), mask_(snap_mask()) {}
    ~LatchKeeper() {
        run_settings().latch = word_;
        snap_mask() = mask_;
    }
    LatchKeeper(const LatchKeeper &) = delete;
    LatchKeeper &operator=(const LatchKeeper &) = delete;

private:
    int word_;
    unsigned mask_;
};

PyObject *latch(PyObject *, PyObject *args, PyObject *keywords) {
    static const char *const names[] = {"p", "c", nullptr};
    PyObject *p = nullptr, *c = nullptr;
    if (!PyArg_ParseTupleAndKeywords(args, keywords, "|OO:latch", const_cast<char **>(names), &p, &c)) return nullptr;
    if (!p || p == Py_None) return script::none();
    script::Point point;
    if (!script::point_arg(p, &point)) return nullptr;
    script::Text letters;
    const bool own = c && c != Py_None;
    if (own && !script::join_strings(c, "latch", &letters)) return nullptr;
    // Criteria of the call's own hold for this call only.
    LatchKeeper keeper;
    if (own && !letters.bytes.empty()) {
        if (!script::selection_text_ok(letters, kLatchTextMax, "Select.latch")) return script::none();
        script::run_statement("SET LATCH=" + letters.bytes, "Select.latch");
    }
    // The latch moves no current point.
    script::CurrentPointKeeper current;
    int status = 0;
    point_pick_qualified(0, 0, point.v, &status);
    return script::point_tuple(point.v);
}

// The description of an item met.
PyObject *met_dict(const MeetItem &item) {
    std::vector<double> layer;
    item_value_by_code(item.item_id, kLayerCode, &layer);
    const char kind[2] = {item.kind, '\0'};
    const double *i = item.point, *s = item.start, *e = item.end;
    return Py_BuildValue("{s:i,s:i,s:s,s:(ddd),s:(ddd),s:(ddd)}", "Type", item.type, "Layer",
                         layer.empty() ? 0 : int(layer[0]), "SelectedType", kind, "Intersection", i[0], i[1], i[2],
                         "Start", s[0], s[1], s[2], "End", e[0], e[1], e[2]);
}

// The meet searches: figure 1 the segment start-end, 2 the arc from start
// through mid to end, 3 the whole circle through start, mid and end.
PyObject *meet(PyObject *args, PyObject *keywords, const char *format, const char *const *names, int point_count,
               int figure) {
    PyObject *points[4] = {nullptr, nullptr, nullptr, nullptr};
    int include = 0, lines = -1, highlight = -1, ide = -1;
    bool parsed = false;
    switch (point_count) {
        case 2:
            parsed = PyArg_ParseTupleAndKeywords(args, keywords, format, const_cast<char **>(names), &points[0],
                                                 &points[1], script::int32_arg, &include, script::int32_arg, &lines,
                                                 script::int32_arg, &highlight, script::int32_arg, &ide);
            break;
        case 3:
            parsed = PyArg_ParseTupleAndKeywords(args, keywords, format, const_cast<char **>(names), &points[0],
                                                 &points[1], &points[2], script::int32_arg, &include,
                                                 script::int32_arg, &lines, script::int32_arg, &highlight,
                                                 script::int32_arg, &ide);
            break;
        default:
            parsed = PyArg_ParseTupleAndKeywords(args, keywords, format, const_cast<char **>(names), &points[0],
                                                 &points[1], &points[2], &points[3], script::int32_arg, &include,
                                                 script::int32_arg, &lines, script::int32_arg, &highlight,
                                                 script::int32_arg, &ide);
            break;
    }
    if (!parsed) return nullptr;
    for (int k = 0; k < point_count; ++k)
        if (!points[k] || points[k] == Py_None) return script::none();
    script::Point p[4];
    for (int k = 0; k < point_count; ++k)
        if (!script::point_arg(points[k], &p[k])) return nullptr;

    std::vector<MeetItem> met;
    if (include != 0 && ide == 1) {
        // Adding to the partition and removing what is met exclude each other.
        cmd_report_line("", kSeverityError, 0, 0, 1, 0);
    } else {
        MeetParams &m = meet_params();
        m = MeetParams();
        // A line is the segment from start to end, an arc the piece of the
        // circle through the three points, a circle the whole of it.
        m.figure = figure == 1 ? 1 : 2;
        m.line_mode = figure == 3 ? 1 : 0;
        for (int k = 0; k < (figure == 1 ? 2 : 3); ++k)
            for (int j = 0; j < 3; ++j) m.points[k][j] = p[k].v[j];
        if (!meet_path_items(&met)) met.clear();
    }
    PyObject *list = PyList_New(0);
    for (const MeetItem &item : met) {
        PyObject *d = list ? met_dict(item) : nullptr;
        if (!d || PyList_Append(list, d) != 0) {
            Py_XDECREF(d);
            Py_XDECREF(list);
            return nullptr;
        }
        Py_DECREF(d);
    }
    if (include != 0 && ide == 1) return list;
    const int sign = include > 0 ? 1 : include < 0 ? -1 : 0;
    meet_path_apply(met, sign, ide == 1, lines == 1, highlight == 1);
    return list;
}

PyObject *meet_line(PyObject *, PyObject *args, PyObject *keywords) {
    static const char *const names[] = {"start", "end", "include", "lines", "highl", "ide", nullptr};
    return meet(args, keywords, "|OOO&O&O&O&:meetL", names, 2, 1);
}

PyObject *meet_arc(PyObject *, PyObject *args, PyObject *keywords) {
    static const char *const names[] = {"start", "mid", "end", "include", "lines", "highl", "ide", nullptr};
    return meet(args, keywords, "|OOOO&O&O&O&:meetA", names, 3, 2);
}

PyObject *meet_circle(PyObject *, PyObject *args, PyObject *keywords) {
    static const char *const names[] = {"start", "mid", "end", "cen", "include", "lines", "highl", "ide", nullptr};
    return meet(args, keywords, "|OOOOO&O&O&O&:meetC", names, 4, 3);
}

// The search along a line or arc in local axes has no arguments of its
// own: the method does nothing and answers None.
PyObject *local_meet(PyObject *, PyObject *, PyObject *) { return script::none(); }

const ScriptMethodImpl kMethods[] = {
    {"latch", script_routine(latch), METH_VARARGS | METH_KEYWORDS},
    {"meetL", script_routine(meet_line), METH_VARARGS | METH_KEYWORDS},
    {"meetA", script_routine(meet_arc), METH_VARARGS | METH_KEYWORDS},
    {"meetC", script_routine(meet_circle), METH_VARARGS | METH_KEYWORDS},
    {"localmeet", script_routine(local_meet), METH_VARARGS | METH_KEYWORDS},
};

}  // namespace

const ScriptMethodImpl *select_meet_methods(int *count) {
    *count = int(sizeof kMethods / sizeof kMethods[0]);
    return kMethods;
}
