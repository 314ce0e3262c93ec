// The pipework methods: each defines one pipe run through the pipe route
// of the creation commands (kind 4) as the PIPES statement does, and ends
// it, which makes the pipes, reducers, bends and tee junctions.
#include "scripting/entity/entity_methods.h"

#include <cmath>
#include <vector>

#include "cmdlang/coordinates/coordinate_input.h"
#include "commands/creation/creation_params.h"
#include "commands/creation/creation_track.h"
#include "commands/creation/kind_hooks.h"
#include "commands/creation/marker_items.h"
#include "commands/creation/pipes/pipe_route.h"
#include "scripting/entity/entity_support.h"

namespace entity {

namespace {

using script::Point;

struct PipeAttributes {
    int layer = -1, pen = -1, col = -1, ren = -1;
};

// The run's start: the definition begun at start with the attributes given
// (more than 0) applied.
void begin_run(const PipeAttributes &a, const Point &start) {
    smt_vec_set_cc(start.v);
    smt_ite_init(kKindPipe);
    if (a.layer > 0) set_creation_attribute_a(a.layer, 0);
    // The pieces are drawn with the definition's pen.
    if (a.pen > 0) set_creation_pen(a.pen, 0);
    if (a.col > 0) set_creation_colour(a.col, 0);
    if (a.ren > 0) set_creation_attribute_e(a.ren, 0);
}

// The run's route points go through the definition's point tracking, so
// the route sees each step as the statement's points.
void route_to(const Point &p) { smt_ite_add_point(p.v); }

using script::int32_arg;

// A piece given by its two points and one diameter (the keywords layer,
// pen, col, ren, s, e and d; format names the method for Python's
// messages): the run begun at s with the diameter, route lays the piece.
// No piece without a positive diameter.
PyObject *two_point_piece(PyObject *args, PyObject *keywords, const char *format,
                          void (*route)(const Point &start, const Point &end)) {
    static const char *keyword_list[] = {"layer", "pen", "col", "ren", "s", "e", "d", nullptr};
    PipeAttributes a;
    PyObject *s = nullptr, *e = nullptr;
    double d = -1.0;
    if (!PyArg_ParseTupleAndKeywords(args, keywords, format, const_cast<char **>(keyword_list), int32_arg, &a.layer,
                                     int32_arg, &a.pen, int32_arg, &a.col, int32_arg, &a.ren, &s, &e, &d))
        return nullptr;
    Point start, end;
    if (!script::point_arg(s, &start) || !script::point_arg(e, &end)) return nullptr;
    if (!(d > 0)) return script::none();
    const int before = last_item_handle();
    script::CurrentPointKeeper keep;
    begin_run(a, start);
    pipe_set_diameter(d, 1);
    route(start, end);
    smt_ite_execute();
    return script::created_item(before);
}

}  // namespace

PyObject *cylinder(PyObject *, PyObject *args, PyObject *keywords) {
    return two_point_piece(args, keywords, "|O&O&O&O&OOd:cylinder", [](const Point &start, const Point &end) {
        route_to(start);
        route_to(end);
    });
}

PyObject *reducer(PyObject *, PyObject *args, PyObject *keywords) {
    static const char *keyword_list[] = {"layer", "pen", "col", "ren", "s", "e", "ds", "de", nullptr};
    PipeAttributes a;
    PyObject *s = nullptr, *e = nullptr;
    double ds = -1.0, de = -1.0;
    if (!PyArg_ParseTupleAndKeywords(args, keywords, "|O&O&O&O&OOdd:reducer", const_cast<char **>(keyword_list),
                                     int32_arg, &a.layer, int32_arg, &a.pen, int32_arg, &a.col, int32_arg, &a.ren, &s,
                                     &e, &ds, &de))
        return nullptr;
    Point start, end;
    if (!script::point_arg(s, &start) || !script::point_arg(e, &end)) return nullptr;
    if (ds < 0 || de < 0) return script::none();
    const int before = last_item_handle();
    script::CurrentPointKeeper keep;
    begin_run(a, start);
    pipe_set_diameter(ds, 1);
    route_to(start);
    pipe_reducer_to(de, end.v);
    smt_ite_execute();
    return script::created_item(before);
}

PyObject *eccentric_reducer(PyObject *, PyObject *args, PyObject *keywords) {
    static const char *keyword_list[] = {"layer", "pen", "col", "ren", "s", "e", "dir", "ds", "de", nullptr};
    PipeAttributes a;
    PyObject *s = nullptr, *e = nullptr, *dir = nullptr;
    double ds = -1.0, de = -1.0;
    if (!PyArg_ParseTupleAndKeywords(args, keywords, "|O&O&O&O&OOOdd:eccentricReducer",
                                     const_cast<char **>(keyword_list), int32_arg, &a.layer, int32_arg, &a.pen,
                                     int32_arg, &a.col, int32_arg, &a.ren, &s, &e, &dir, &ds, &de))
        return nullptr;
    Point start, end, towards;
    if (!script::point_arg(s, &start) || !script::point_arg(e, &end) || !script::point_arg(dir, &towards))
        return nullptr;
    if (ds < 0 || de < 0) return script::none();
    const int before = last_item_handle();
    script::CurrentPointKeeper keep;
    begin_run(a, start);
    pipe_route_set_size(100.0, 150.0);
    pipe_set_diameter(ds, 1);
    smt_vec_set_cc(start.v);
    pipe_eccentric_to(de, towards.v, end.v);
    smt_ite_execute();
    return script::created_item(before);
}

PyObject *dished_end(PyObject *, PyObject *args, PyObject *keywords) {
    // The route's end cap (PIPES' "cd"): a dished end from s to e.
    return two_point_piece(args, keywords, "|O&O&O&O&OOd:dishedEnd",
                           [](const Point &, const Point &end) { pipe_stub_to(end.v); });
}

PyObject *sphere(PyObject *, PyObject *args, PyObject *keywords) {
    static const char *keyword_list[] = {"layer", "pen", "col", "ren", "c", "r", nullptr};
    PipeAttributes a;
    PyObject *c = nullptr;
    double r = -1.0;
    if (!PyArg_ParseTupleAndKeywords(args, keywords, "|O&O&O&O&Od:sphere", const_cast<char **>(keyword_list),
                                     int32_arg, &a.layer, int32_arg, &a.pen, int32_arg, &a.col, int32_arg, &a.ren, &c,
                                     &r))
        return nullptr;
    Point centre;
    if (!script::point_arg(c, &centre)) return nullptr;
    if (!(r > 0)) return script::none();
    const int before = last_item_handle();
    script::CurrentPointKeeper keep;
    begin_run(a, centre);
    pipe_set_diameter(2 * r, 1);
    // The route's pair of end caps back to back about the centre (PIPES'
    // "cs r"): a sphere of radius r.
    pipe_stub_pair(r, 1);
    smt_ite_execute();
    return script::created_item(before);
}

PyObject *bend(PyObject *, PyObject *args, PyObject *keywords) {
    static const char *keyword_list[] = {"layer", "pen", "col", "ren", "s", "m", "e", "d", "br", nullptr};
    PipeAttributes a;
    PyObject *s = nullptr, *m = nullptr, *e = nullptr;
    double d = -1.0, br = -1.0;
    if (!PyArg_ParseTupleAndKeywords(args, keywords, "|O&O&O&O&OOOdd:bend", const_cast<char **>(keyword_list),
                                     int32_arg, &a.layer, int32_arg, &a.pen, int32_arg, &a.col, int32_arg, &a.ren, &s,
                                     &m, &e, &d, &br))
        return nullptr;
    Point start, corner, end;
    if (!script::point_arg(s, &start) || !script::point_arg(m, &corner) || !script::point_arg(e, &end))
        return nullptr;
    if (!(d > 0)) return script::none();
    const int before = last_item_handle();
    script::CurrentPointKeeper keep;
    begin_run(a, start);
    pipe_set_diameter(d, 1);
    pipe_set_bend_radius(br < 0 ? d * 1.5 : br, 1);
    route_to(start);
    route_to(corner);
    route_to(end);
    smt_ite_execute();
    PyObject *made = script::created_item(before);
    if (made == Py_None) return made;
    // The run makes the pipe up to the bend, the bend and the pipe after
    // it: the answer is the first item the run made.
    Py_DECREF(made);
    return PyLong_FromLong(pipe_route().first_new_id);
}

PyObject *tee(PyObject *, PyObject *args, PyObject *keywords) {
    static const char *keyword_list[] = {"layer", "pen", "col", "ren", "s", "e", "m", "ext", "d1", "d2", nullptr};
    PipeAttributes a;
    PyObject *s = nullptr, *e = nullptr, *m = nullptr, *ext = nullptr;
    double d1 = -1.0, d2 = -1.0;
    if (!PyArg_ParseTupleAndKeywords(args, keywords, "|O&O&O&O&OOOOdd:tee", const_cast<char **>(keyword_list),
                                     int32_arg, &a.layer, int32_arg, &a.pen, int32_arg, &a.col, int32_arg, &a.ren, &s,
                                     &e, &m, &ext, &d1, &d2))
        return nullptr;
    Point start, end, branch, branch_end;
    if (!script::point_arg(s, &start) || !script::point_arg(e, &end) || !script::point_arg(m, &branch) ||
        !script::point_arg(ext, &branch_end))
        return nullptr;
    if (d1 < 0) return script::none();
    if (d2 < 0) d2 = d1;
    const int before = last_item_handle();
    script::CurrentPointKeeper keep;
    begin_run(a, start);
    pipe_set_diameter(d1, 1);
    pipe_set_bend_radius(d1 * 1.5, 1);
    route_to(end);
    // A move to the branch point, then the branch.
    coord_set_changed();
    route_to(branch);
    pipe_set_diameter(d2, 1);
    pipe_set_bend_radius(d2 * 1.5, 1);
    route_to(branch_end);
    smt_ite_execute();
    return script::created_item(before);
}

PyObject *pipe(PyObject *, PyObject *args) {
    int layer = 0, pen = 0, unused1 = 0, unused2 = 0, col = 0, ren = 0;
    PyObject *segments = nullptr;
    if (!PyArg_ParseTuple(args, "O&O&O&O&O&O&O:pipe", int32_arg, &layer, int32_arg, &pen, int32_arg, &unused1,
                          int32_arg, &unused2, int32_arg, &col, int32_arg, &ren, &segments))
        return nullptr;
    PyObject *iterator = PyObject_GetIter(segments);
    if (!iterator) return nullptr;
    struct Segment {
        double d1, d2;
        Point p;
    };
    std::vector<Segment> run;
    while (PyObject *element = PyIter_Next(iterator)) {
        Segment g;
        if (PyTuple_Check(element) &&
            PyArg_ParseTuple(element, "ddddd", &g.d1, &g.d2, &g.p.v[0], &g.p.v[1], &g.p.v[2]))
            run.push_back(g);
        else
            PyErr_Clear();
        Py_DECREF(element);
    }
    Py_DECREF(iterator);
    if (PyErr_Occurred()) return nullptr;
    const int before = last_item_handle();
    script::CurrentPointKeeper keep;
    // A run without a segment is not begun, and so not ended.
    if (run.empty()) return script::none();
    for (size_t k = 0; k < run.size(); ++k) {
        const Segment &g = run[k];
        if (k == 0) {
            smt_vec_set_cc(g.p.v);
            smt_ite_init(kKindPipe);
            // The run's attributes are given whatever their values.
            set_creation_attribute_a(layer, 0);
            set_creation_colour(col, 0);
            set_creation_attribute_e(ren, 0);
            pipe_route_set_size(100.0, 150.0);
            pipe_set_diameter(g.d1, 1);
            pipe_set_bend_radius(g.d1 * 1.5, 1);
            route_to(g.p);
            continue;
        }
        pipe_set_diameter(g.d1, 1);
        pipe_set_bend_radius(g.d1 * 1.5, 1);
        if (std::fabs(g.d1 - g.d2) > 1e-7) pipe_reducer_to(g.d2, g.p.v);
        else route_to(g.p);
    }
    // The pen is checked as the run ends; a refused pen leaves the pieces
    // the current pen the definition started with.
    set_creation_pen(pen, 0);
    smt_ite_execute();
    return script::created_item(before);
}

}  // namespace entity
