// The module Stack's creation defaults: each value passes the method's own
// test, then goes to the DEFAULT statement's item (which keeps it in the
// defaults block, with its range messages) and becomes the value that new
// items take (the current text settings, fragment and pipe sizes).
#include "kernel/geometry/constants.h"
#include "scripting/workspace/workspace_methods.h"

#include <string>

#include "cmdlang/grammar/expression_services.h"
#include "commands/creation/pipes/pipe_route.h"
#include "commands/settings/default_items.h"
#include "commands/settings/set_options.h"
#include "kernel/messages/messages.h"
#include "kernel/state/current_attributes.h"
#include "scripting/method_conventions.h"
#include "scripting/statement_lines.h"

namespace {

// Turns each Python call into one or two settings calls: a helper or the method parses the
// argument tuple, the method filters the value, and a default_ function receives it. Angle, frame,
// underline, character height, ratio and fragment also go to a set_current_ function, and the pipe
// sizes to the pipe program's defaults; attributes, arrows, justification and occurrence stop at
// the default_ call. A failed parse returns nullptr with the Python exception set. Every other
// path answers None, so a script cannot tell a refused value from an accepted one by the result.
constexpr size_t kTextMax = 255;
// Slots count from 1, so 1 to 10 are accepted and 0 and 11 are refused.
constexpr int kAttributeSlots = 10;

bool parse_double(PyObject *args, const char *format, double *value) {
    return PyArg_ParseTuple(args, format, value) != 0;
}

bool parse_int(PyObject *args, const char *format, int *value) {
    return PyArg_ParseTuple(args, format, script::int32_arg, value) != 0;
}

// A text handed on as a terminated string: at most 255 characters, no NUL.
int parse_text(PyObject *args, const char *format, const char *method, script::Text *text) {
    // Three results keep two failures apart: -1 means an exception is pending and the caller must
    // return nullptr, 0 means the text was refused and the caller answers None, 1 means it may be
    // used.
    if (!PyArg_ParseTuple(args, format, script::text_arg, text)) return -1;
    return script::file_name_ok(*text, method) ? 1 : 0;
}

PyObject *def_attribute(PyObject *, PyObject *args) {
    int slot = 0;
    script::Text text;
    if (!PyArg_ParseTuple(args, "O&O&:defAttribute", script::int32_arg, &slot, script::text_arg, &text)) return nullptr;
    // The text is tested before the slot, so an empty text ends the call without the range message
    // even when the slot is 0 or 11.
    if (!script::file_name_ok(text, "Stack.defAttribute") || text.bytes.empty()) return script::none();
    if (slot < 1 || slot > kAttributeSlots) {
        settings_out_of_range();
        return script::none();
    }
    default_attribute(slot, text.bytes.c_str());
    return script::none();
}

PyObject *def_angle(PyObject *, PyObject *args) {
    double angle = 0;
    if (!parse_double(args, "d:defAngle", &angle)) return nullptr;
    double radians = angle_to_radians(angle);
    // The two stores take different units: the default item gets degrees, the current text angle
    // radians. With radians at kPi / 2, default_angle receives 90.
    default_angle(radians * 180.0 / kPi);
    set_current_text_angle(&radians);
    return script::none();
}

PyObject *def_framed(PyObject *, PyObject *args) {
    int on = 0;
    if (!parse_int(args, "O&:defFramed", &on)) return nullptr;
    // Only 0 and 1 count as a switch; a value such as 2 changes nothing and gives no message.
    if (on != 0 && on != 1) return script::none();
    default_ab(on);
    set_current_boxed(&on);
    return script::none();
}

PyObject *def_underlined(PyObject *, PyObject *args) {
    int on = 0;
    if (!parse_int(args, "O&:defUnderlined", &on)) return nullptr;
    if (on != 0 && on != 1) return script::none();
    default_underline(on);
    // The current setting holds underlining as 0 or 2, while the default item takes the plain 0 or
    // 1.
    const int stored = on ? 2 : 0;
    set_current_underlined(stored);
    return script::none();
}

PyObject *def_pipe_diameter(PyObject *, PyObject *args) {
    double d = 0;
    if (!parse_double(args, "d:defPipeDiameter", &d)) return nullptr;
    // Zero and negative diameters leave both stores as they were, without a message, so the two
    // change together or not at all.
    if (d > 0) {
        default_pd(d);
        pipe_program_defaults().diameter = d;
    }
    return script::none();
}

PyObject *def_bend_radius(PyObject *, PyObject *args) {
    double factor = 0;
    if (!parse_double(args, "d:defBendRadius", &factor)) return nullptr;
    // The same rule as for the diameter: only a factor above zero reaches either store.
    if (factor > 0) {
        default_br(factor);
        pipe_program_defaults().bend_factor = factor;
    }
    return script::none();
}

PyObject *def_char_height(PyObject *, PyObject *args) {
    double h = 0;
    if (!parse_double(args, "d:defCharHeight", &h)) return nullptr;
    default_char_size(h);
    set_current_char_size(&h);
    return script::none();
}

PyObject *def_char_ratio(PyObject *, PyObject *args) {
    double r = 0;
    if (!parse_double(args, "d:defCharRatio", &r)) return nullptr;
    default_ratio(r);
    set_current_text_ratio(&r);
    return script::none();
}

PyObject *def_arrow_size(PyObject *, PyObject *args) {
    double size = 0;
    if (!parse_double(args, "d:defArrowSize", &size)) return nullptr;
    default_arrow_size(size);
    return script::none();
}

PyObject *def_arrow_type(PyObject *, PyObject *args) {
    int unused = 0, type = 0;
    // Both integers are required and must convert, but only the second has an effect: (5, 3)
    // passes type 3 on.
    if (!PyArg_ParseTuple(args, "O&O&:defArrowType", script::int32_arg, &unused, script::int32_arg, &type))
        return nullptr;
    default_arrow_type(type, 1);
    return script::none();
}

PyObject *def_fragment(PyObject *, PyObject *args) {
    int fragment = 0;
    if (!parse_int(args, "O&:defFragment", &fragment)) return nullptr;
    // Negative numbers leave here silently, before the range check that can report a message; -1
    // therefore changes nothing.
    if (fragment < 0) return script::none();
    // Both stores sit behind this one check, so a refused fragment alters neither.
    if (check_range_message(fragment, 0, 256)) {
        default_fragment(fragment);
        set_current_fragment(&fragment);
    }
    return script::none();
}

PyObject *def_justification(PyObject *, PyObject *args) {
    script::Text text;
    const int read = parse_text(args, "O&:defJustification", "Stack.defJustification", &text);
    if (read <= 0) return read < 0 ? nullptr : script::none();
    // An empty text keeps the present justification. The text check has already ruled out an
    // embedded NUL, so c_str() hands on the whole text.
    if (!text.bytes.empty()) default_justification(text.bytes.c_str());
    return script::none();
}

PyObject *def_occurrence(PyObject *, PyObject *args) {
    script::Text text;
    const int read = parse_text(args, "O&:defOccurrence", "Stack.defOccurrence", &text);
    if (read <= 0) return read < 0 ? nullptr : script::none();
    if (!text.bytes.empty()) default_occurrence(text.bytes.c_str());
    return script::none();
}

// Every entry takes positional arguments only. The table has no closing null row, so a reader must
// go by the count.
const ScriptMethodImpl kMethods[] = {
    {"defAttribute", def_attribute, METH_VARARGS},
    {"defAngle", def_angle, METH_VARARGS},
    {"defFramed", def_framed, METH_VARARGS},
    {"defUnderlined", def_underlined, METH_VARARGS},
    {"defPipeDiameter", def_pipe_diameter, METH_VARARGS},
    {"defBendRadius", def_bend_radius, METH_VARARGS},
    {"defCharHeight", def_char_height, METH_VARARGS},
    {"defCharRatio", def_char_ratio, METH_VARARGS},
    {"defArrowSize", def_arrow_size, METH_VARARGS},
    {"defArrowType", def_arrow_type, METH_VARARGS},
    {"defFragment", def_fragment, METH_VARARGS},
    {"defJustification", def_justification, METH_VARARGS},
    {"defOccurrence", def_occurrence, METH_VARARGS},
};

}  // namespace

// The count is worked out from the table's size, so a new row needs no other change here. The
// table is static, and the returned pointer stays valid for the whole run.
const ScriptMethodImpl *stack_default_methods(int *count) {
    *count = int(sizeof kMethods / sizeof kMethods[0]);
    return kMethods;
}
