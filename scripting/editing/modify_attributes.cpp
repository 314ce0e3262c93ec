// The module Modify, its attribute, text and dimension changes: each method
// clears MODIFY's attribute-change block, sets the one value it changes
// through the block's range-checked setter and applies the block to the
// partition's items, as MODIFY with that one option would.
#include "scripting/editing/modify_methods.h"

#include <cmath>

#include "cmdlang/coordinates/coordinate_input.h"
#include "commands/model/attributes/attribute_change.h"
#include "commands/model/attributes/modify_commands.h"
#include "commands/settings/single_statements.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "scripting/method_conventions.h"
#include "scripting/statement_lines.h"

using script::int32_arg;

namespace {

constexpr size_t kWordMax = 31;   // justification and occurrence texts
constexpr size_t kTextMax = 255;  // texts and attribute texts

// Clears the block, lets set fill it and applies it when set says so.
template <typename Set>
PyObject *change(Set set) {
    partition_attr_reset();
    if (set()) partition_apply_attribute();
    return script::none();
}

bool one_int(PyObject *args, const char *format, int *v) { return PyArg_ParseTuple(args, format, int32_arg, v) != 0; }

// The methods that set one integer through a range-checked setter.
template <int (*Setter)(int)>
PyObject *int_change(PyObject *args, const char *format) {
    int v = 0;
    if (!one_int(args, format, &v)) return nullptr;
    return change([v] { return Setter(v) != 0; });
}

PyObject *pen(PyObject *, PyObject *args) { return int_change<partition_attr_set_pen>(args, "O&:pen"); }
PyObject *fill(PyObject *, PyObject *args) { return int_change<partition_attr_set_fill>(args, "O&:fill"); }
PyObject *fragment(PyObject *, PyObject *args) {
    return int_change<partition_attr_set_fragment>(args, "O&:fragment");
}
PyObject *dash(PyObject *, PyObject *args) { return int_change<partition_attr_set_dash>(args, "O&:dash"); }
PyObject *thickness(PyObject *, PyObject *args) {
    return int_change<partition_attr_set_thickness>(args, "O&:thickness");
}
PyObject *render(PyObject *, PyObject *args) { return int_change<partition_attr_set_render>(args, "O&:render"); }
PyObject *font(PyObject *, PyObject *args) { return int_change<partition_attr_set_font>(args, "O&:font"); }

// HATCH n on the partition: the statement's own action (range, redraw,
// one undo step).
PyObject *hatch(PyObject *, PyObject *args) {
    int v = 0;
    if (!one_int(args, "O&:hatch", &v)) return nullptr;
    statement_hatch_apply(v);
    return script::none();
}

bool text_ok(const script::Text &text, size_t limit, const char *method) {
    return script::text_fits(text, limit, method) && script::file_name_ok(text, method);
}

PyObject *attribute(PyObject *, PyObject *args) {
    int slot = 0;
    script::Text text;
    if (!PyArg_ParseTuple(args, "O&O&:attribute", int32_arg, &slot, script::text_arg, &text)) return nullptr;
    if (!text_ok(text, kTextMax, "Modify.attribute")) return script::none();
    if (!check_range_message(slot, 1, 10)) return script::none();
    return change([&] {
        partition_attr_set_attribute(slot, text.bytes.c_str());
        return true;
    });
}

PyObject *cement(PyObject *, PyObject *, PyObject *) {
    return change([] {
        partition_attr_set_line_subtype(1);
        return true;
    });
}

bool one_double(PyObject *args, const char *format, double *v) { return PyArg_ParseTuple(args, format, v) != 0; }

PyObject *angle(PyObject *, PyObject *args) {
    double a = 0;
    if (!one_double(args, "d:angle", &a)) return nullptr;
    return change([a] {
        partition_attr_set_angle(a, 0);
        return true;
    });
}

PyObject *character_height(PyObject *, PyObject *args) {
    double h = 0;
    if (!one_double(args, "d:characterHeight", &h)) return nullptr;
    return change([h] {
        if (h < 0.0001) return false;
        partition_attr_set_char_height(h, 0);
        return true;
    });
}

PyObject *aspect_ratio(PyObject *, PyObject *args) {
    double r = 0;
    if (!one_double(args, "d:aspectRatio", &r)) return nullptr;
    return change([r] {
        if (r <= 0) return false;
        partition_attr_set_char_ratio(r);
        return true;
    });
}

PyObject *text_pos(PyObject *, PyObject *args) {
    script::Point p;
    if (!PyArg_ParseTuple(args, "O&:textPos", script::point_arg, &p)) return nullptr;
    return change([&p] {
        coord_set_mode(0);
        partition_attr_set_text_position(p.v);
        return true;
    });
}

// A switch of 0 or 1; anything else is refused by name.
PyObject *switch_change(PyObject *args, const char *format, const char *refusal, void (*setter)(int)) {
    int v = 0;
    if (!one_int(args, format, &v)) return nullptr;
    return change([&] {
        if (v != 0 && v != 1) {
            vel_printf("%s", refusal);
            return false;
        }
        setter(v);
        return true;
    });
}

PyObject *underlined(PyObject *, PyObject *args) {
    return switch_change(args, "O&:underlined", "E> Invalid primer for Underline.\n", partition_attr_set_underline);
}
PyObject *boxed(PyObject *, PyObject *args) {
    return switch_change(args, "O&:boxed", "E> Invalid primer for Boxed.\n", partition_attr_set_boxed);
}
PyObject *transparency(PyObject *, PyObject *args) {
    return switch_change(args, "O&:transparency", "E> Invalid primer for Transparency.\n",
                         partition_attr_set_transparency);
}

// A word handed to MODIFY's own word action (its refusal messages).
PyObject *word_change(PyObject *args, const char *format, const char *method, void (*action)(const char *)) {
    script::Text word;
    if (!PyArg_ParseTuple(args, format, script::text_arg, &word)) return nullptr;
    if (!text_ok(word, kWordMax, method)) return script::none();
    return change([&] {
        const AttributeChange before = attribute_change();
        action(word.bytes.c_str());
        // A word the action refused set nothing: nothing to apply.
        const AttributeChange &after = attribute_change();
        return after.justification_given != before.justification_given ||
               after.occurrence_given != before.occurrence_given;
    });
}

PyObject *justification(PyObject *, PyObject *args) {
    return word_change(args, "O&:justification", "Modify.justification", modify_justification);
}
PyObject *occurrence(PyObject *, PyObject *args) {
    return word_change(args, "O&:occurrence", "Modify.occurrence", modify_occurrence);
}

PyObject *text(PyObject *, PyObject *args) {
    int line = 0;
    script::Text text;
    if (!PyArg_ParseTuple(args, "O&O&:text", int32_arg, &line, script::text_arg, &text)) return nullptr;
    if (!text_ok(text, kTextMax, "Modify.text")) return script::none();
    return change([&] {
        partition_attr_set_text_line(0, line, text.bytes.c_str());
        return true;
    });
}

PyObject *arrows(PyObject *, PyObject *args) {
    int type[2] = {0, 0};
    double size[2] = {0, 0};
    if (!PyArg_ParseTuple(args, "O&dO&d:arrows", int32_arg, &type[0], &size[0], int32_arg, &type[1], &size[1]))
        return nullptr;
    return change([&] {
        bool any = false;
        for (int end = 0; end < 2; ++end) {
            if (type[end] <= 0) continue;
            partition_attr_select_arrow(end + 1);
            partition_attr_set_arrow_type(type[end]);
            partition_attr_set_arrow_size(std::fabs(size[end]), size[end] < 0);
            any = true;
        }
        return any;
    });
}

PyObject *vertical_type(PyObject *, PyObject *args) {
    script::Text words[2];
    if (!PyArg_ParseTuple(args, "O&O&:verticalType", script::text_arg, &words[0], script::text_arg, &words[1]))
        return nullptr;
    for (const script::Text &w : words)
        if (!text_ok(w, kWordMax, "Modify.verticalType")) return script::none();
    return change([&] {
        for (int end = 0; end < 2; ++end) modify_vertical_type(end + 1, words[end].bytes.c_str());
        const AttributeChange &a = attribute_change();
        return a.ar_given[0] || a.ar_given[1];
    });
}

PyObject *wit_lines(PyObject *, PyObject *args) {
    double first = 0, second = 0;
    if (!PyArg_ParseTuple(args, "dd:witLines", &first, &second)) return nullptr;
    return change([&] {
        partition_attr_set_witness_length(first);
        partition_attr_set_witness_length(second);
        return true;
    });
}

PyObject *arrow_fill(PyObject *, PyObject *args) {
    int v = 0;
    if (!one_int(args, "O&:arrowFill", &v)) return nullptr;
    return change([v] {
        partition_attr_set_arrow_fill(v);
        return true;
    });
}

PyObject *dim_offset(PyObject *, PyObject *args) {
    double v = 0;
    if (!one_double(args, "d:dimOffset", &v)) return nullptr;
    return change([v] {
        partition_attr_set_dim_offset(v);
        return true;
    });
}

PyObject *text_internal(PyObject *, PyObject *args) {
    int v = 0;
    if (!one_int(args, "O&:textInternal", &v)) return nullptr;
    return change([v] {
        partition_attr_set_text_internal(v);
        return true;
    });
}

}  // namespace

void modify_attribute_methods(std::vector<ScriptMethodImpl> *rows) {
    const ScriptMethodImpl kRows[] = {
        {"pen", pen, METH_VARARGS},
        {"fill", fill, METH_VARARGS},
        {"fragment", fragment, METH_VARARGS},
        {"hatch", hatch, METH_VARARGS},
        {"dash", dash, METH_VARARGS},
        {"thickness", thickness, METH_VARARGS},
        {"render", render, METH_VARARGS},
        {"font", font, METH_VARARGS},
        {"attribute", attribute, METH_VARARGS},
        {"cement", script_routine(cement), METH_VARARGS | METH_KEYWORDS},
        {"angle", angle, METH_VARARGS},
        {"characterHeight", character_height, METH_VARARGS},
        {"aspectRatio", aspect_ratio, METH_VARARGS},
        {"textPos", text_pos, METH_VARARGS},
        {"underlined", underlined, METH_VARARGS},
        {"boxed", boxed, METH_VARARGS},
        {"justification", justification, METH_VARARGS},
        {"occurrence", occurrence, METH_VARARGS},
        {"text", text, METH_VARARGS},
        {"arrows", arrows, METH_VARARGS},
        {"verticalType", vertical_type, METH_VARARGS},
        {"witLines", wit_lines, METH_VARARGS},
        {"arrowFill", arrow_fill, METH_VARARGS},
        {"dimOffset", dim_offset, METH_VARARGS},
        {"textInternal", text_internal, METH_VARARGS},
        {"transparency", transparency, METH_VARARGS},
    };
    rows->insert(rows->end(), std::begin(kRows), std::end(kRows));
}

const ScriptMethodImpl *modify_methods(int *count) {
    static const std::vector<ScriptMethodImpl> rows = [] {
        std::vector<ScriptMethodImpl> r;
        modify_transform_methods(&r);
        modify_attribute_methods(&r);
        return r;
    }();
    *count = int(rows.size());
    return rows.data();
}
