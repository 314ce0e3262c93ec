// The module Select's picks (select, identify, nearest, include, exclude)
// on the pick statements' own block and worker, the selection of an area
// (clump) through the model's region test, and the statements BACKGROUND,
// PACK, JOIN and SPLIT with the selection tolerance and transparency.
#include "scripting/workspace/workspace_methods.h"

#include <string>
#include <vector>

#include "cmdlang/messages/message_lines.h"
#include "commands/model/selection/cursor_point.h"
#include "commands/model/selection/pick_items.h"
#include "commands/model/selection/region_params.h"
#include "commands/model/selection/region_select.h"
#include "commands/settings/set_options.h"
#include "graphics/redraw/redraw.h"
#include "kernel/geometry/polygon_region.h"
#include "kernel/messages/output.h"
#include "scripting/entity/entity_support.h"
#include "scripting/item_dictionaries.h"
#include "scripting/method_conventions.h"
#include "scripting/statement_lines.h"

namespace {

constexpr size_t kModeMax = 255;
constexpr size_t kPackModeMax = 131;
constexpr size_t kRubberMax = 15;
constexpr size_t kAreaPointsMax = 99;
constexpr int kLastItemType = 26;

// The pick kinds as the pick worker numbers its modes.
enum PickKind { kSelect, kNearest, kIdentify, kInclude, kExclude };

// The item types a pick may take from "items": an int or an iterable of
// ints; codes of 0 or less are skipped, codes beyond 27 refused with the
// statement's own line. False with a TypeError for anything else.
bool pick_types(PyObject *items, SelectionParams *p) {
    auto take = [p](long code) {
        if (code <= 0) return;
        if (code > 27) {
            cmd_report_line("bad item number", kSeverityError, 1, 1, 1, 0);
            return;
        }
        p->types[code] = 1;
    };
    p->types_given = 1;
    if (!items || items == Py_None) {
        for (int k = 1; k <= kLastItemType; ++k) p->types[k] = 1;
        return true;
    }
    if (PyLong_Check(items)) {
        take(PyLong_AsLong(items));
        return !PyErr_Occurred();
    }
    PyObject *iterator = PyObject_GetIter(items);
    if (!iterator) return false;
    bool ok = true;
    while (PyObject *element = PyIter_Next(iterator)) {
        if (ok && !PyLong_Check(element)) {
            PyErr_SetString(PyExc_TypeError, "items must hold item type numbers");
            ok = false;
        }
        if (ok) take(PyLong_AsLong(element));
        Py_DECREF(element);
        if (PyErr_Occurred()) ok = false;
    }
    Py_DECREF(iterator);
    return ok && !PyErr_Occurred();
}

// The shared steps of the five picks: the block filled as the pick
// statements fill it, the pick made (at p, or at a point the user
// indicates), its result step run. The description of the item picked, or
// None when nothing was picked (nothing within reach, or the indication
// cancelled).
PyObject *pick(PyObject *args, PyObject *keywords, const char *format, PickKind kind) {
    static const char *const names[] = {"highl", "buffer", "items", "p", nullptr};
    int highlight = 0, buffer = 0;
    PyObject *items = nullptr, *at = nullptr;
    if (!PyArg_ParseTupleAndKeywords(args, keywords, format, const_cast<char **>(names), script::int32_arg, &highlight,
                                     script::int32_arg, &buffer, &items, &at))
        return nullptr;
    script::Point point;
    bool given = false;
    if (!script::optional_point(at, &point, &given)) return nullptr;
    selection_params_clear();
    SelectionParams &p = selection_params();
    if (given) {
        p.point_given = 1;
        for (int k = 0; k < 3; ++k) p.point[k] = point.v[k];
    }
    if (highlight == 1) p.highlight = 1;
    if (buffer == 1) p.result_mode = 1;
    if (!pick_types(items, &p)) return nullptr;
    bool any = false;
    for (int k = 1; k < kPickSlots; ++k) any = any || p.types[k];
    // With no type allowed the pick takes submodels, as SELECT does.
    if (!any) p.types[10] = 1;

    static const int kModes[] = {1, 1, 4, 2, 3};
    const int mode = kModes[kind];
    int status = 0;
    const bool picked = pick_items(kind == kNearest, mode, !p.point_given, &status) != 0;
    const bool stored = picked && select_store_result(mode) != 0;
    if (stored && p.highlight && mode != 4) {
        int highlight_word = 0;
        redraw_highlighted(1, 3, 0, 0, 0, "", &highlight_word);
    }
    const int flush = p.highlight ? 2 : 1;
    display_flush(flush);
    if (!picked) return script::none();
    return build_item_dict(last_pick_result().id);
}

PyObject *select_item(PyObject *, PyObject *a, PyObject *k) { return pick(a, k, "|O&O&OO:select", kSelect); }
PyObject *nearest(PyObject *, PyObject *a, PyObject *k) { return pick(a, k, "|O&O&OO:nearest", kNearest); }
PyObject *identify(PyObject *, PyObject *a, PyObject *k) { return pick(a, k, "|O&O&OO:identify", kIdentify); }
PyObject *include(PyObject *, PyObject *a, PyObject *k) { return pick(a, k, "|O&O&OO:include", kInclude); }
PyObject *exclude(PyObject *, PyObject *a, PyObject *k) { return pick(a, k, "|O&O&OO:exclude", kExclude); }

// A mode text in capitals: -1 when the arguments do not parse (an
// exception is set), 0 when it is refused for its length, 1 read.
int parse_mode(PyObject *args, const char *format, size_t limit, const char *method, std::string *mode) {
    script::Text text;
    if (!PyArg_ParseTuple(args, format, script::text_arg, &text)) return -1;
    if (!script::text_fits(text, limit, method)) return 0;
    *mode = script::upper_case(text.bytes);
    return 1;
}

// The mode words of a statement, compared whole after upper-casing.
struct ModeWord {
    const char *mode;
    const char *line;
};

PyObject *run_mode(PyObject *args, const char *format, size_t limit, const char *method, const ModeWord *words,
                   size_t count, const char *refusal) {
    std::string mode;
    const int read = parse_mode(args, format, limit, method, &mode);
    if (read <= 0) return read < 0 ? nullptr : script::none();
    for (size_t k = 0; k < count; ++k)
        if (mode == words[k].mode) {
            script::run_statement(words[k].line, method);
            return script::none();
        }
    vel_printf("%s", refusal);
    return script::none();
}

PyObject *background(PyObject *, PyObject *args) {
    static const ModeWord kWords[] = {
        {"ON", "BACKGROUND on"}, {"OFF", "BACKGROUND off"}, {"P", "BACKGROUND partition"}, {"R", "BACKGROUND reverse"}};
    return run_mode(args, "O&:background", kModeMax, "Select.background", kWords, 4,
                    "Error> Invalid Background mode!\n");
}

PyObject *pack(PyObject *, PyObject *args) {
    static const ModeWord kWords[] = {{"OFF", "PACK off"}, {"ON", "PACK on"}, {"P", "PACK partition"}, {"", "PACK"}};
    return run_mode(args, "O&:pack", kPackModeMax, "Select.pack", kWords, 4, "Error> Invalid Pack mode!\n");
}

PyObject *join(PyObject *, PyObject *) {
    script::run_statement("JOIN", "Select.join");
    return script::none();
}

PyObject *split(PyObject *, PyObject *) {
    // SPLIT without "erase" keeps the items it splits.
    script::run_statement("SPLIT", "Select.split");
    return script::none();
}

PyObject *set_tolerance(PyObject *, PyObject *args) {
    double t = 0;
    int percent = 0;
    if (!PyArg_ParseTuple(args, "dO&:setTolerance", &t, script::int32_arg, &percent)) return nullptr;
    set_selection_tolerance(t, percent);
    return script::none();
}

PyObject *set_transparency(PyObject *, PyObject *args) {
    std::string mode;
    const int read = parse_mode(args, "O&:setTransparency", kModeMax, "Select.setTransparency", &mode);
    if (read <= 0) return read < 0 ? nullptr : script::none();
    if (mode == "OFF") set_transparency(kTransparencyOff);
    else if (mode == "PARTIAL") set_transparency(kTransparencyPartial);
    else if (mode == "TOTAL") set_transparency(kTransparencyTotal);
    else if (mode == "ON") set_transparency(kTransparencyOn);
    return script::none();
}

// The points of an area keyword, at most max; false after the refusal
// line when there are more, or with the TypeError of a sequence that is
// not iterable.
bool area_points(PyObject *object, size_t max, std::vector<script::Point> *points, bool *too_many) {
    *too_many = false;
    if (script::point_sequence(object, points) != 0) return false;
    if (points->size() > max) {
        vel_printf("(E) too many points \n");
        *too_many = true;
    }
    return true;
}

PyObject *clump(PyObject *, PyObject *args, PyObject *keywords) {
    static const char *const names[] = {"include", "rubber", "highl", "view", "box",    "part",
                                        "text",    "partial", "area", "circle", "vol", "pref", nullptr};
    int include = 0, highlight = 0, view = 0, box = 0, part = 0, text = 0, partial = 0;
    PyObject *rubber = nullptr, *area = nullptr, *circle = nullptr, *vol = nullptr, *pref = nullptr;
    if (!PyArg_ParseTupleAndKeywords(args, keywords, "|O&OO&O&O&O&O&O&OOOO:clump", const_cast<char **>(names),
                                     script::int32_arg, &include, &rubber, script::int32_arg, &highlight,
                                     script::int32_arg, &view, script::int32_arg, &box, script::int32_arg, &part,
                                     script::int32_arg, &text, script::int32_arg, &partial, &area, &circle, &vol, &pref))
        return nullptr;
    // The area kind: 1 rectangle, 2 circle, 3 polygon, 0 none (asked for).
    int m = 0;
    bool drawn = false;
    if (rubber && rubber != Py_None) {
        script::Text word;
        if (!script::text_arg(rubber, &word)) return nullptr;
        if (!script::text_fits(word, kRubberMax, "Select.clump")) return script::none();
        if (!word.bytes.empty()) {
            drawn = true;
            const char first = script::upper_case(word.bytes.substr(0, 1))[0];
            m = first == 'R' ? 1 : first == 'C' ? 2 : 0;
        }
    }
    std::vector<script::Point> corners;
    bool too_many = false;
    if (area && area != Py_None) {
        if (!area_points(area, kAreaPointsMax, &corners, &too_many)) return nullptr;
        if (too_many) return script::none();
        m = 1;
    }
    if (circle && circle != Py_None) {
        std::vector<script::Point> points;
        if (script::point_sequence(circle, &points) != 0) return nullptr;
        if (points.size() > 2) {
            vel_printf("(E) Invalid NPts x CIRCLE \n");
            m = 0;
        } else {
            corners = points;
            m = 2;
        }
    }
    std::vector<script::Point> polygon;
    script::Point reference;
    if (vol && vol != Py_None && pref && pref != Py_None) {
        if (!area_points(vol, kAreaPointsMax, &polygon, &too_many)) return nullptr;
        if (too_many) return script::none();
        if (polygon.size() < 3) {
            vel_printf("(E) Polygonal clump require at least 3 points for the polygon \n");
            m = 0;
        } else {
            m = script::point_arg(pref, &reference) ? 3 : 0;
            PyErr_Clear();
        }
    }
    RegionParams r;
    // The box of the active window.
    if (box == 1) r.viewport = 1;
    r.kind = m == 2 ? 3 : 1;
    r.form = 1;
    if (m == 3) {
        // The polygon takes precedence over every other area.
        std::vector<double> corners3;
        for (const script::Point &p : polygon) corners3.insert(corners3.end(), p.v, p.v + 3);
        if (!set_polygon_region(corners3.data(), int(polygon.size()), reference.v)) {
            vel_printf("(E) Select.clump: the polygon's corners lie on one line\n");
            return script::none();
        }
        r = RegionParams();
        r.kind = kRegionPolygon;
        r.form = 1;
    } else if (view == 1) {
        // The whole window of the current view.
        r = RegionParams();
        r.kind = kRegionWholeView;
        r.form = 1;
    } else if (box != 1 && (drawn || m == 0)) {
        // The user indicates the area: two corners, or the centre and a
        // point on the circle. An indication not given selects nothing.
        if (!point_digitise_selecting(r.first) || !point_digitise_selecting(r.second)) return script::none();
    } else if (box != 1) {
        if (corners.size() < 2) {
            vel_printf("(E) Select.clump: the area needs two points\n");
            return script::none();
        }
        for (int k = 0; k < 3; ++k) r.first[k] = corners[0].v[k], r.second[k] = corners[1].v[k];
    }
    const int sign = include > 0 ? 1 : include < 0 ? -1 : 0;
    // "part" is not honoured together with "text" or "highl".
    const int only_partition = part == 1 && text != 1 && highlight != 1;
    region_select_partition(r, partial != 0 ? 1 : 0, sign, only_partition, text == 1, highlight == 1);
    return script::none();
}

const ScriptMethodImpl kMethods[] = {
    {"join", join, METH_VARARGS},
    {"split", split, METH_VARARGS},
    {"pack", pack, METH_VARARGS},
    {"background", background, METH_VARARGS},
    {"clump", script_routine(clump), METH_VARARGS | METH_KEYWORDS},
    {"select", script_routine(select_item), METH_VARARGS | METH_KEYWORDS},
    {"identify", script_routine(identify), METH_VARARGS | METH_KEYWORDS},
    {"nearest", script_routine(nearest), METH_VARARGS | METH_KEYWORDS},
    {"include", script_routine(include), METH_VARARGS | METH_KEYWORDS},
    {"exclude", script_routine(exclude), METH_VARARGS | METH_KEYWORDS},
    {"setTolerance", set_tolerance, METH_VARARGS},
    {"setTransparency", set_transparency, METH_VARARGS},
};

}  // namespace

const ScriptMethodImpl *select_pick_methods(int *count) {
    *count = int(sizeof kMethods / sizeof kMethods[0]);
    return kMethods;
}
