// Entity.face, Entity.solid, Entity.irregularSolid, Entity.gnode and
// Entity.guide: outlines collected in the item definition's vertex buffer
// as the FACES and SOLID statements collect them, and the point and line
// items of GNODE and GUIDE.
#include "scripting/entity/entity_methods.h"

#include <vector>

#include "cmdlang/coordinates/coordinate_input.h"
#include "commands/creation/creation_params.h"
#include "commands/creation/creation_track.h"
#include "commands/creation/kind_hooks.h"
#include "commands/creation/marker_items.h"
#include "scripting/entity/entity_support.h"

namespace entity {

namespace {

using script::Point;

struct OutlineAttributes {
    int layer = -1, pen = -1, dash = -1, thick = -1, hat = -1, col = -1, ren = -1;
};

void apply(const OutlineAttributes &a) {
    if (a.layer > 0) set_creation_attribute_a(a.layer, 0);
    if (a.pen > 0) set_creation_pen(a.pen, 0);
    if (a.dash > 0) set_creation_attribute_c(a.dash, 0);
    if (a.thick > 0) set_creation_attribute_b(a.thick, 0);
    if (a.hat > 0) set_creation_hatch(a.hat, 0);
    if (a.col > 0) set_creation_colour(a.col, 0);
    if (a.ren > 0) set_creation_attribute_e(a.ren, 0);
}

// The solid kinds: the base outline of p, closed; then the extrusion point
// (relative mode) or the top outline.
PyObject *solid_method(bool irregular, PyObject *args, PyObject *keywords) {
    static const char *solid_keywords[] = {"layer", "pen", "dash", "thick", "hat", "col", "ren", "p", "ext", nullptr};
    static const char *irregular_keywords[] = {"layer", "pen", "dash", "thick", "hat", "col", "ren", "p", "pext",
                                               nullptr};
    OutlineAttributes a;
    PyObject *p = nullptr, *top = nullptr;
    using script::int32_arg;
    if (!PyArg_ParseTupleAndKeywords(args, keywords, "|O&O&O&O&O&O&O&OO",
                                     const_cast<char **>(irregular ? irregular_keywords : solid_keywords), int32_arg,
                                     &a.layer, int32_arg, &a.pen, int32_arg, &a.dash, int32_arg, &a.thick, int32_arg,
                                     &a.hat, int32_arg, &a.col, int32_arg, &a.ren, &p, &top))
        return nullptr;
    if (!p || !top) return script::none();
    Point ext;
    std::vector<Point> base, tops;
    if (!irregular && !script::point_arg(top, &ext)) return nullptr;
    if (script::point_sequence(p, &base) < 0) return nullptr;
    if (irregular && script::point_sequence(top, &tops) < 0) return nullptr;
    const int before = last_item_handle();
    script::CurrentPointKeeper keep;
    if (base.empty()) return script::none();
    smt_vec_set_cc(base[0].v);
    smt_ite_init(kKindSolid);
    apply(a);
    smt_ite_start();
    // The first point is the outline's start; the later ones are added and
    // the base is tested for closing after each: it ends where it closes.
    bool closed = false;
    for (size_t k = 1; k < base.size() && !closed; ++k) {
        smt_ite_add_point(base[k].v);
        closed = smt_ite_solid_closed_test() != 0;
    }
    if (!closed) {
        smt_ite_add_point(base[0].v);
        smt_ite_solid_closed_test();
    }
    // The extrusion is the one relative point; the points of later calls and
    // typed lines are read in the mode they were read in before.
    const int mode_before = coord_get_mode();
    if (!irregular) {
        coord_set_mode(1);
        smt_ite_add_point(ext.v);
    } else {
        for (const Point &q : tops) {
            smt_ite_add_point(q.v);
            smt_ite_solid_closed_test();
        }
    }
    smt_ite_execute();
    coord_set_mode(mode_before);
    return script::created_item(before);
}

}  // namespace

PyObject *face(PyObject *, PyObject *args, PyObject *keywords) {
    static const char *keyword_list[] = {"layer", "pen", "dash", "thick", "hat", "col", "ren", "p", nullptr};
    OutlineAttributes a;
    PyObject *p = nullptr;
    using script::int32_arg;
    if (!PyArg_ParseTupleAndKeywords(args, keywords, "|O&O&O&O&O&O&O&O:face", const_cast<char **>(keyword_list),
                                     int32_arg, &a.layer, int32_arg, &a.pen, int32_arg, &a.dash, int32_arg, &a.thick,
                                     int32_arg, &a.hat, int32_arg, &a.col, int32_arg, &a.ren, &p))
        return nullptr;
    if (!p) return script::none();
    std::vector<Point> points;
    if (script::point_sequence(p, &points) < 0) return nullptr;
    const int before = last_item_handle();
    script::CurrentPointKeeper keep;
    if (points.empty()) return script::none();
    smt_vec_set_cc(points[0].v);
    smt_ite_init(kKindFace);
    apply(a);
    smt_ite_start();
    // The outline ends where it closes; without coming back to its first
    // point it is closed by adding that point.
    bool closed = false;
    for (size_t k = 0; k < points.size() && !closed; ++k) {
        smt_ite_add_point(points[k].v);
        closed = smt_ite_face_closed_test() != 0;
    }
    if (!closed) {
        smt_ite_add_point(points[0].v);
        smt_ite_face_closed_test();
    }
    smt_ite_execute();
    return script::created_item(before);
}

PyObject *solid(PyObject *, PyObject *args, PyObject *keywords) { return solid_method(false, args, keywords); }
PyObject *irregular_solid(PyObject *, PyObject *args, PyObject *keywords) {
    return solid_method(true, args, keywords);
}

PyObject *gnode(PyObject *, PyObject *args, PyObject *keywords) {
    static const char *keyword_list[] = {"p", "layer", "pen", "c", nullptr};
    PyObject *p = nullptr;
    int layer = -1, pen = -1;
    script::Text c;
    c.bytes = "*";
    if (!PyArg_ParseTupleAndKeywords(args, keywords, "O|O&O&O&:gnode", const_cast<char **>(keyword_list), &p,
                                     script::int32_arg, &layer, script::int32_arg, &pen, script::text_arg, &c))
        return nullptr;
    Point at;
    if (!script::point_arg(p, &at)) return nullptr;
    const int before = last_item_handle();
    script::CurrentPointKeeper keep;
    // The start saves the current point, which the construction puts back.
    smt_ite_init(kKindNode);
    if (layer > 0) set_creation_attribute_a(layer, 0);
    if (pen > 0) set_creation_pen(pen, 0);
    smt_ite_set_point(at.v, 0, 1);
    // The marker is the first character (an empty text gives "*").
    smt_ite_add_text(c.bytes.substr(0, 1).c_str());
    smt_ite_execute();
    return script::created_item(before);
}

PyObject *guide(PyObject *, PyObject *args, PyObject *keywords) {
    static const char *keyword_list[] = {"layer", "pen", "dash", "thick", "p", "dir", nullptr};
    int layer = -1, pen = -1, dash = -1, thick = -1;
    PyObject *p = nullptr, *dir = nullptr;
    using script::int32_arg;
    if (!PyArg_ParseTupleAndKeywords(args, keywords, "|O&O&O&O&OO:guide", const_cast<char **>(keyword_list),
                                     int32_arg, &layer, int32_arg, &pen, int32_arg, &dash, int32_arg, &thick, &p, &dir))
        return nullptr;
    if (!p || !dir) return script::none();
    Point at, towards;
    if (!script::point_arg(p, &at) || !script::point_arg(dir, &towards)) return nullptr;
    const int before = last_item_handle();
    script::CurrentPointKeeper keep;
    smt_ite_init(kKindGuide);
    if (layer > 0) set_creation_attribute_a(layer, 0);
    if (pen > 0) set_creation_pen(pen, 0);
    if (dash > 0) set_creation_attribute_c(dash, 0);
    if (thick > 0) set_creation_attribute_b(thick, 0);
    smt_ite_set_point(at.v, 0, 1);
    smt_ite_set_point(towards.v, 1, 1);
    smt_ite_execute();
    return script::created_item(before);
}

}  // namespace entity
