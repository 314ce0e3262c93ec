// Entity.annotate: an annotation through the item definition of kind 15,
// its text settings in the definition's slots, its lines added as the
// statement adds them.
#include "scripting/entity/entity_methods.h"

#include <string>
#include <vector>

#include "cmdlang/coordinates/coordinate_input.h"
#include "commands/creation/annotations/annotation_statements.h"
#include "commands/creation/annotations/dimension_construct.h"
#include "commands/creation/creation_params.h"
#include "commands/creation/kind_hooks.h"
#include "commands/creation/regions/gdim_construct.h"
#include "commands/creation/marker_items.h"
#include "kernel/messages/output.h"
#include "scripting/entity/entity_support.h"

namespace entity {

namespace {

// The code words (justification, occurrence) hold at most this many
// characters; a text line of the definition at most 132, the text 255.
constexpr size_t kCodeWordMax = 15;
constexpr size_t kTextMax = 255;
constexpr size_t kLineMax = kCreationTextBytes - 1;

}  // namespace

PyObject *annotate(PyObject *, PyObject *args, PyObject *keywords) {
    static const char *keyword_list[] = {"layer", "pen", "dash", "thick", "box", "und", "a", "h",
                                         "r", "p", "occ", "just", "t", "mt", nullptr};
    int layer = -1, pen = -1, dash = -1, thick = -1, box = -1, und = -1;
    double a = -1000.0, h = 0.0, r = -1.0;
    PyObject *p = nullptr, *mt = nullptr;
    script::Text occ, just, t;
    const bool parsed = PyArg_ParseTupleAndKeywords(
        args, keywords, "|O&O&O&O&O&O&dddOO&O&O&O:annotate", const_cast<char **>(keyword_list), script::int32_arg,
        &layer, script::int32_arg, &pen, script::int32_arg, &dash, script::int32_arg, &thick, script::int32_arg,
        &box, script::int32_arg, &und, &a, &h, &r, &p, script::text_arg, &occ, script::text_arg, &just,
        script::text_arg, &t, &mt);
    if (!parsed) return nullptr;
    if ((t.bytes.empty() && !mt) || !p) return script::none();
    script::Point position;
    if (!script::point_arg(p, &position)) return nullptr;
    if (!script::text_fits(occ, kCodeWordMax, "Entity.annotate") ||
        !script::text_fits(just, kCodeWordMax, "Entity.annotate") || !script::text_fits(t, kTextMax, "Entity.annotate"))
        return script::none();
    // The lines: the strings of mt in list order, else t.
    std::vector<std::string> lines;
    if (mt) {
        if (PyList_Check(mt)) {
            for (Py_ssize_t k = 0; k < PyList_GET_SIZE(mt); ++k) {
                // A text (str or bytes) adds a line; any other element none.
                script::Text line;
                if (script::text_arg(PyList_GET_ITEM(mt, k), &line)) lines.push_back(line.bytes);
                else PyErr_Clear();
            }
        }
    } else {
        lines.push_back(t.bytes);
    }
    for (const std::string &line : lines) {
        if (line.size() > kLineMax || line.find('\0') != std::string::npos) {
            vel_printf("(E) Entity.annotate: a text line must be at most %d characters, without NUL\n", int(kLineMax));
            return script::none();
        }
    }
    const int before = last_item_handle();
    script::CurrentPointKeeper keep;
    smt_ite_init(kKindAnnotation);
    if (layer >= 0) set_creation_attribute_a(layer, 0);
    // The annotation is drawn with the pen of its text settings (integer
    // slot 0): a pen given and accepted replaces it.
    if (pen >= 0 && set_creation_pen(pen, 0)) smt_ite_set_integer(pen, 0, 1);
    if (dash >= 0) set_creation_attribute_c(dash, 0);
    if (thick >= 0) set_creation_attribute_b(thick, 0);
    if (box == 1) smt_ite_set_integer(1, 2, 1);
    if (und == 1) smt_ite_set_integer(1, 3, 1);
    int code = 0;
    if (!occ.bytes.empty() && parse_occurrence_option(occ.bytes.c_str(), &code)) smt_ite_set_integer(code, 6, 1);
    if (!just.bytes.empty() && parse_justification_option(just.bytes.c_str(), &code)) smt_ite_set_integer(code, 5, 1);
    if (a > -1000.0) smt_ite_set_value(a, 0, 1);
    if (h != 0.0) smt_ite_set_value(h, 1, 1);
    if (r > -1.0) smt_ite_set_value(r, 2, 1);
    smt_vec_set_cc(position.v);
    for (const std::string &line : lines) smt_ite_add_text(line.c_str());
    smt_ite_execute();
    return script::created_item(before);
}

PyObject *dimension(PyObject *, PyObject *args, PyObject *keywords) {
    static const char *keyword_list[] = {"layer", "pen",  "dash", "thick", "typ1", "siz1", "typ2", "siz2",
                                         "ar1",   "ar2",  "fill", "intern", "box", "und",  "a",    "h",
                                         "r",     "w1",   "w2",   "s",     "e",    "p",    "occ",  "just",
                                         "t",     "ang",  "m",    "rad",   nullptr};
    int layer = -1, pen = -1, dash = -1, thick = -1, typ1 = -1, typ2 = -1, fill = -1, intern = -1, box = -1,
        und = -1, ang = -1, rad = -1;
    double siz1 = 0.0, siz2 = 0.0, a = -1000.0, h = 0.0, r = -1.0, w1 = 0.0, w2 = 0.0;
    PyObject *s = nullptr, *e = nullptr, *p = nullptr, *m = nullptr;
    script::Text ar1, ar2, occ, just, t;
    using script::int32_arg;
    using script::text_arg;
    const bool parsed = PyArg_ParseTupleAndKeywords(
        args, keywords, "|O&O&O&O&O&dO&dO&O&O&O&O&O&dddddOOOO&O&O&O&OO&:dimension",
        const_cast<char **>(keyword_list), int32_arg, &layer, int32_arg, &pen, int32_arg, &dash, int32_arg, &thick,
        int32_arg, &typ1, &siz1, int32_arg, &typ2, &siz2, text_arg, &ar1, text_arg, &ar2, int32_arg, &fill, int32_arg,
        &intern, int32_arg, &box, int32_arg, &und, &a, &h, &r, &w1, &w2, &s, &e, &p, text_arg, &occ, text_arg, &just,
        text_arg, &t, int32_arg, &ang, &m, int32_arg, &rad);
    if (!parsed) return nullptr;
    (void)rad;  // accepted, not used
    if (t.bytes.empty() || !s || !e) return script::none();
    script::Point start, end, text_at, angle_point;
    if (!script::point_arg(s, &start) || !script::point_arg(e, &end)) return nullptr;
    bool text_given = false;
    if (!script::optional_point(p, &text_at, &text_given)) return nullptr;
    if (!text_given)
        for (int k = 0; k < 3; ++k) text_at.v[k] = (start.v[k] + end.v[k]) / 2;
    if (ang == 1) {
        if (!m) return script::none();
        if (!script::point_arg(m, &angle_point)) return nullptr;
    }
    const char *name = "Entity.dimension";
    if (!script::text_fits(ar1, kCodeWordMax, name) || !script::text_fits(ar2, kCodeWordMax, name) ||
        !script::text_fits(occ, kCodeWordMax, name) || !script::text_fits(just, kCodeWordMax, name) ||
        !script::text_fits(t, kLineMax, name))
        return script::none();
    const int before = last_item_handle();
    script::CurrentPointKeeper keep;
    smt_ite_init(kKindDimension);
    if (layer > 0) set_creation_attribute_a(layer, 0);
    if (dash > 0) set_creation_attribute_c(dash, 0);
    if (thick > 0) set_creation_attribute_b(thick, 0);
    // The dimension's text settings stand in the slots from 20 on (angle,
    // height, ratio; pen, boxed, underlined, justification, occurrence),
    // which the construction reads.
    int code = 0;
    if (!occ.bytes.empty() && parse_occurrence_option(occ.bytes.c_str(), &code)) smt_ite_set_integer(code, 26, 1);
    if (!just.bytes.empty() && parse_justification_option(just.bytes.c_str(), &code))
        smt_ite_set_integer(code, 25, 1);
    if (box == 1) smt_ite_set_integer(1, 22, 1);
    if (und == 1) smt_ite_set_integer(1, 23, 1);
    if (a > -1000.0) smt_ite_set_value(a, 20, 1);
    if (h != 0.0) smt_ite_set_value(h, 21, 1);
    if (r > 0.0) smt_ite_set_value(r, 22, 1);
    if (w1 != 0.0) smt_ite_set_value(w1, 27, 1);
    if (w2 != 0.0) smt_ite_set_value(w2, 28, 1);
    if (typ1 >= 0) smt_ite_set_value(double(typ1), 23, 1);
    if (siz1 != 0.0) smt_ite_set_value(siz1, 24, 1);
    if (typ2 >= 0) smt_ite_set_value(double(typ2), 25, 1);
    if (siz2 != 0.0) smt_ite_set_value(siz2, 26, 1);
    if (!ar1.bytes.empty() && parse_ar_value(ar1.bytes.c_str(), &code)) dimension_set_arrow1(code);
    if (!ar2.bytes.empty() && parse_ar_value(ar2.bytes.c_str(), &code)) dimension_set_arrow2(code);
    if (fill >= 0) dimension_set_fill(fill);
    if (intern >= 0) dimension_set_intern(intern);
    smt_vec_set_cc(start.v);
    if (ang == 1) {
        smt_ite_set_integer(1, 29, 1);
        double cursor[3];
        smt_vec_get_cc(cursor);
        smt_ite_set_point(cursor, 8, 1);
        smt_ite_set_point(start.v, 0, 1);
        smt_ite_set_point(end.v, 1, 1);
        smt_ite_set_point(angle_point.v, 2, 1);
        smt_ite_set_integer(1, 27, 1);
    } else {
        smt_ite_set_point(start.v, 20, 1);
        smt_ite_set_point(end.v, 21, 1);
        smt_ite_set_point(text_at.v, 22, 1);
    }
    smt_ite_add_text(t.bytes.c_str());
    // The lines take the pen of the text settings: a pen given and accepted
    // replaces it.
    if (pen > 0 && set_creation_pen(pen, 0)) smt_ite_set_integer(pen, 20, 1);
    smt_ite_execute();
    return script::created_item(before);
}

PyObject *gdimension(PyObject *, PyObject *args, PyObject *keywords) {
    static const char *keyword_list[] = {"layer", "pen", "dash", "thick", "type", "r1", "i1", "r2",
                                         "i2",    "r3",  "i3",   "r4",    "i4",   "box", "und", "h",
                                         "r",     "w1",  "w2",   "p",     "occ",  "just", "t", nullptr};
    int layer = -1, pen = -1, dash = -1, thick = -1, type = -1, box = -1, und = -1;
    int refs[4] = {-1, -1, -1, -1}, indices[4] = {-1, -1, -1, -1};
    double h = 0.0, r = 0.0, w1 = 0.0, w2 = 0.0;
    PyObject *p = nullptr;
    script::Text occ, just, t;
    using script::int32_arg;
    using script::text_arg;
    const bool parsed = PyArg_ParseTupleAndKeywords(
        args, keywords, "|O&O&O&O&O&O&O&O&O&O&O&O&O&O&O&ddddOO&O&O&:gdimension", const_cast<char **>(keyword_list),
        int32_arg, &layer, int32_arg, &pen, int32_arg, &dash, int32_arg, &thick, int32_arg, &type, int32_arg, &refs[0],
        int32_arg, &indices[0], int32_arg, &refs[1], int32_arg, &indices[1], int32_arg, &refs[2], int32_arg,
        &indices[2], int32_arg, &refs[3], int32_arg, &indices[3], int32_arg, &box, int32_arg, &und, &h, &r, &w1, &w2,
        &p, text_arg, &occ, text_arg, &just, text_arg, &t);
    if (!parsed) return nullptr;
    (void)dash;  // accepted, not used
    (void)thick;
    if (type < 0 || !p) return script::none();
    script::Point at;
    if (!script::point_arg(p, &at)) return nullptr;
    const char *name = "Entity.gdimension";
    if (!script::text_fits(occ, kCodeWordMax, name) || !script::text_fits(just, kCodeWordMax, name) ||
        !script::text_fits(t, kLineMax - 1, name))
        return script::none();
    const int before = last_item_handle();
    script::CurrentPointKeeper keep;
    gdim_reset();
    if (layer > 0) gdim_set_field(3, layer);
    if (pen > 0) gdim_set_field(2, pen);
    gdim_set_field(0, type);
    // The pairs of an item reference and the index of one of its points.
    static const int kPairFields[4] = {7, 9, 26, 28};
    for (int k = 0; k < 4; ++k) {
        if (indices[k] < 0 || refs[k] <= 0) continue;
        gdim_set_field(kPairFields[k], refs[k]);
        gdim_set_field(kPairFields[k] + 1, indices[k]);
    }
    int code = 0;
    if (!occ.bytes.empty() && parse_occurrence_option(occ.bytes.c_str(), &code)) gdim_set_field(12, code);
    if (!just.bytes.empty() && parse_justification_option(just.bytes.c_str(), &code)) gdim_set_field(11, code);
    if (box == 1) gdim_set_field(13, 1);
    if (und == 1) gdim_set_field(14, 1);
    if (h > 0) gdim_set_value(0, h);
    if (r > 0) gdim_set_value(2, r);
    if (w1 > 0) gdim_set_value(5, w1);
    if (w2 > 0) gdim_set_value(6, w2);
    gdim_set_point(at.v);
    if (!t.bytes.empty()) gdim_set_text(0, t.bytes.c_str());
    gdim_execute();
    return script::created_item(before);
}

}  // namespace entity
