// Entity.line and the arc and circle methods: each drives an item
// definition of the creation commands (kind 3 or 11) as the statements do.
#include "scripting/entity/entity_methods.h"

#include <vector>

#include "cmdlang/coordinates/coordinate_input.h"
#include "commands/creation/arcs/arc_statements.h"
#include "commands/creation/creation_params.h"
#include "commands/creation/creation_track.h"
#include "commands/creation/kind_hooks.h"
#include "commands/creation/marker_items.h"
#include "scripting/entity/entity_support.h"

namespace entity {

namespace {

using script::Point;

// The arc and circle methods: which points and values each gives.
enum ArcMember { kArc3p, kArc2D, kArc3D, kCircle3p, kCircle2D, kCircle3D };

struct ArcArgs {
    int layer = -1, pen = -1, dash = -1, thick = -1;
    PyObject *s = nullptr, *m = nullptr, *e = nullptr, *c = nullptr, *n = nullptr;
    double a = 0.0, r = 0.0;
};

bool parse_arc(ArcMember member, PyObject *args, PyObject *keywords, ArcArgs *x) {
    static const char *three[] = {"layer", "pen", "dash", "thick", "s", "m", "e", nullptr};
    static const char *arc2d[] = {"layer", "pen", "dash", "thick", "c", "s", "a", nullptr};
    static const char *arc3d[] = {"layer", "pen", "dash", "thick", "c", "s", "a", "n", nullptr};
    static const char *circle2d[] = {"layer", "pen", "dash", "thick", "c", "r", nullptr};
    static const char *circle3d[] = {"layer", "pen", "dash", "thick", "c", "r", "n", nullptr};
    using script::int32_arg;
    switch (member) {
    case kArc3p:
    case kCircle3p:
        return PyArg_ParseTupleAndKeywords(args, keywords, "|O&O&O&O&OOO", const_cast<char **>(three), int32_arg,
                                           &x->layer, int32_arg, &x->pen, int32_arg, &x->dash, int32_arg, &x->thick,
                                           &x->s, &x->m, &x->e);
    case kArc2D:
        return PyArg_ParseTupleAndKeywords(args, keywords, "|O&O&O&O&OOd", const_cast<char **>(arc2d), int32_arg,
                                           &x->layer, int32_arg, &x->pen, int32_arg, &x->dash, int32_arg, &x->thick,
                                           &x->c, &x->s, &x->a);
    case kArc3D:
        return PyArg_ParseTupleAndKeywords(args, keywords, "|O&O&O&O&OOdO", const_cast<char **>(arc3d), int32_arg,
                                           &x->layer, int32_arg, &x->pen, int32_arg, &x->dash, int32_arg, &x->thick,
                                           &x->c, &x->s, &x->a, &x->n);
    case kCircle2D:
        return PyArg_ParseTupleAndKeywords(args, keywords, "|O&O&O&O&Od", const_cast<char **>(circle2d), int32_arg,
                                           &x->layer, int32_arg, &x->pen, int32_arg, &x->dash, int32_arg, &x->thick,
                                           &x->c, &x->r);
    case kCircle3D:
        return PyArg_ParseTupleAndKeywords(args, keywords, "|O&O&O&O&OdO", const_cast<char **>(circle3d), int32_arg,
                                           &x->layer, int32_arg, &x->pen, int32_arg, &x->dash, int32_arg, &x->thick,
                                           &x->c, &x->r, &x->n);
    }
    return false;
}

bool needs_present(ArcMember member, const ArcArgs &x) {
    switch (member) {
    case kArc3p: case kCircle3p: return x.s && x.m && x.e;
    case kArc2D: return x.c && x.s;
    case kArc3D: return x.c && x.s && x.n;
    case kCircle2D: return x.c;
    case kCircle3D: return x.c && x.n;
    }
    return false;
}

// Reads a point argument; false with the parser's TypeError.
bool read(PyObject *object, Point *p) { return script::point_arg(object, p) != 0; }

PyObject *arc_method(ArcMember member, PyObject *args, PyObject *keywords) {
    ArcArgs x;
    if (!parse_arc(member, args, keywords, &x)) return nullptr;
    const int before = last_item_handle();
    script::CurrentPointKeeper keep;
    const bool circle = member == kCircle3p || member == kCircle2D || member == kCircle3D;
    smt_ite_init(kKindArc);
    smt_ite_set_integer(circle ? 1 : 2, 0, circle ? 1 : 2);
    // The arc construction draws with the definition's pen, dash and
    // thickness: the attributes go there (0 and more are applied).
    if (x.layer >= 0) set_creation_attribute_a(x.layer, 0);
    if (x.pen >= 0) set_creation_pen(x.pen, 0);
    if (x.dash >= 0) set_creation_attribute_c(x.dash, 0);
    if (x.thick >= 0) set_creation_attribute_b(x.thick, 0);
    if (!needs_present(member, x)) return script::none();
    Point s, m, e, c, n;
    switch (member) {
    case kArc3p:
    case kCircle3p:
        if (!read(x.s, &s)) return nullptr;
        smt_vec_set_cc(s.v);
        smt_ite_set_point(s.v, 0, 1);
        if (!read(x.m, &m)) return nullptr;
        smt_ite_set_point(m.v, 1, 1);
        if (!read(x.e, &e)) return nullptr;
        smt_ite_set_point(e.v, 2, 1);
        break;
    case kArc2D:
    case kArc3D:
        if (!read(x.s, &s) || !read(x.c, &c)) return nullptr;
        smt_vec_set_cc(s.v);
        smt_ite_set_point(c.v, 3, 1);
        smt_ite_set_point(s.v, 0, 1);
        if (member == kArc3D) {
            if (!read(x.n, &n)) return nullptr;
            smt_ite_set_point(n.v, 4, 1);
            coord_set_first_flag(0);
        }
        smt_ite_set_value(x.a, 1, 1);
        break;
    case kCircle2D:
    case kCircle3D:
        if (!read(x.c, &c)) return nullptr;
        smt_vec_set_cc(c.v);
        smt_ite_set_point(c.v, 3, 1);
        smt_ite_set_value(x.r, 0, 1);
        if (member == kCircle3D) {
            if (!read(x.n, &n)) return nullptr;
            smt_ite_set_point(n.v, 4, 1);
            coord_set_first_flag(0);
        }
        break;
    }
    if (circle) smt_ite_circle_build();
    else smt_ite_arc_build();
    return script::created_item(before);
}

}  // namespace

PyObject *line(PyObject *, PyObject *args, PyObject *keywords) {
    static const char *keyword_list[] = {"layer", "pen", "dash", "thick", "p", nullptr};
    int layer = -1, pen = -1, dash = -1, thick = -1;
    PyObject *p = nullptr;
    if (!PyArg_ParseTupleAndKeywords(args, keywords, "|O&O&O&O&O:line", const_cast<char **>(keyword_list),
                                     script::int32_arg, &layer, script::int32_arg, &pen, script::int32_arg, &dash,
                                     script::int32_arg, &thick, &p))
        return nullptr;
    if (!p) return script::none();
    std::vector<Point> points;
    if (script::point_sequence(p, &points) < 0) return nullptr;
    const int before = last_item_handle();
    script::CurrentPointKeeper keep;
    if (points.empty()) return script::none();
    smt_vec_set_cc(points[0].v);
    smt_ite_init(kKindLine);
    if (layer > 0) set_creation_attribute_a(layer, 0);
    // The vertex buffer takes the layer as it starts.
    smt_ite_start();
    if (pen > 0) set_creation_pen(pen, 0);
    if (dash > 0) set_creation_attribute_c(dash, 0);
    if (thick > 0) set_creation_attribute_b(thick, 0);
    // A full buffer is stored as an item of its own and the series goes on
    // from its last point.
    for (const Point &q : points) smt_ite_add_point(q.v);
    smt_ite_execute();
    return script::created_item(before);
}

PyObject *arc3p(PyObject *, PyObject *args, PyObject *keywords) { return arc_method(kArc3p, args, keywords); }
PyObject *arc2D(PyObject *, PyObject *args, PyObject *keywords) { return arc_method(kArc2D, args, keywords); }
PyObject *arc3D(PyObject *, PyObject *args, PyObject *keywords) { return arc_method(kArc3D, args, keywords); }
PyObject *circle3p(PyObject *, PyObject *args, PyObject *keywords) { return arc_method(kCircle3p, args, keywords); }
PyObject *circle2D(PyObject *, PyObject *args, PyObject *keywords) { return arc_method(kCircle2D, args, keywords); }
PyObject *circle3D(PyObject *, PyObject *args, PyObject *keywords) { return arc_method(kCircle3D, args, keywords); }

}  // namespace entity
