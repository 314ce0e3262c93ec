// The attribute modules: the current fragment, pen, dash, thickness and
// font of new items and the tables behind them. Every setter is the
// statement's own action (FRAGMENT, SEE/IGNORE/TREAT/UNTREAT, COLOUR, PEN,
// DASH, THICKNESS, FONT), so the range messages and the state left are the
// statements'.
#include "scripting/editing/module_attributes.h"

#include "cmdlang/coordinates/working_plane.h"
#include "commands/display/display_actions.h"
#include "commands/display/display_params.h"
#include "commands/gui/colour_statement.h"
#include "commands/settings/single_statements.h"
#include "graphics/system_inquiries.h"
#include "graphics/text/stroke_font.h"
#include "kernel/messages/messages.h"
#include "kernel/state/current_attributes.h"
#include "scripting/method_conventions.h"
#include "scripting/statement_lines.h"

using script::int32_arg;

namespace {

bool one_int(PyObject *args, const char *format, int *value) {
    return PyArg_ParseTuple(args, format, int32_arg, value) != 0;
}

bool no_args(PyObject *args, const char *format) { return PyArg_ParseTuple(args, format) != 0; }

// --- Fragment ---

PyObject *fragment_get_current(PyObject *, PyObject *args) {
    if (!no_args(args, ":getCurrent")) return nullptr;
    const int code = 15;
    int count = 0, status = 0;
    double values[14] = {};
    inquire_value(code, &count, values, &status);
    if (count < 1) return script::none();
    return PyLong_FromLong(long(values[0]));
}

PyObject *fragment_set_current(PyObject *, PyObject *args) {
    int fragment = 0;
    if (!one_int(args, "O&:setCurrent", &fragment)) return nullptr;
    // FRAGMENT n: an out-of-range number prints its range and changes nothing.
    if (check_range_message(fragment, 0, 256)) set_current_fragment(&fragment);
    return script::none();
}

PyObject *fragment_get_status(PyObject *, PyObject *args) {
    int fragment = 0;
    if (!one_int(args, "O&:getStatus", &fragment)) return nullptr;
    int visible = 1, treatable = 1, status = 0;
    inquire_bit_status(&fragment, &visible, &treatable, &status);
    if (status != 0) visible = treatable = 1;
    return Py_BuildValue("(ii)", visible ? 1 : 0, treatable ? 1 : 0);
}

// SEE, IGNORE, TREAT or UNTREAT of one fragment, or of all for -1.
PyObject *fragment_switch(PyObject *args, const char *format, int on_action, int off_action) {
    int fragment = 0, on = 0;
    if (!PyArg_ParseTuple(args, format, int32_arg, &fragment, int32_arg, &on)) return nullptr;
    layer_selection() = LayerSelection();
    if (fragment == -1) dsp_layer_select_all();
    else dsp_layer_select_range(fragment, fragment);
    dsp_layers(on ? on_action : off_action, 3);
    return script::none();
}

PyObject *fragment_set_visible(PyObject *, PyObject *args) { return fragment_switch(args, "O&O&:setVisible", 1, 2); }
PyObject *fragment_set_treatable(PyObject *, PyObject *args) {
    return fragment_switch(args, "O&O&:setTreatable", 3, 4);
}

// --- Color ---

PyObject *color_get(PyObject *, PyObject *args) {
    int colour = 0;
    if (!one_int(args, "O&:get", &colour)) return nullptr;
    double rgb[3] = {0, 0, 0};
    int status = 0;
    get_colour_rgb(&colour, rgb, &status);
    if (status != 0) return script::none();
    return Py_BuildValue("(iii)", int(rgb[0]), int(rgb[1]), int(rgb[2]));
}

PyObject *color_set(PyObject *, PyObject *args) {
    int colour = 0, rgb[3] = {0, 0, 0};
    if (!PyArg_ParseTuple(args, "O&(O&O&O&):set", int32_arg, &colour, int32_arg, &rgb[0], int32_arg, &rgb[1],
                          int32_arg, &rgb[2]))
        return nullptr;
    // COLOUR n = r g b, applied only when the entry and all three
    // components were accepted: a refused component leaves the colour as
    // it was rather than half changed.
    gst_colour_reset();
    gst_colour_entry(colour);
    bool accepted = colour_params().refused == 0;
    for (int i = 0; i < 3; ++i) {
        if (rgb[i] < 0 || rgb[i] > 100) accepted = false;
        gst_colour_component(i, rgb[i]);
    }
    if (accepted) gst_colour_apply();
    return script::none();
}

PyObject *color_get_current(PyObject *, PyObject *args) {
    if (!no_args(args, ":getCurrent")) return nullptr;
    int pen = 0;
    get_current_colour(&pen);
    return PyLong_FromLong(pen);
}

PyObject *color_set_current(PyObject *, PyObject *args) {
    int pen = 0;
    if (!one_int(args, "O&:setCurrent", &pen)) return nullptr;
    set_current_pen_checked(pen);
    return script::none();
}

// --- Dash ---

PyObject *dash_get(PyObject *, PyObject *args) {
    int dash = 0;
    if (!one_int(args, "O&:get", &dash)) return nullptr;
    if (!check_range_message(dash, 1, kDashMax)) return script::none();
    const float *p = dash_table().pattern[dash];
    return Py_BuildValue("(dddddd)", double(p[0]), double(p[1]), double(p[2]), double(p[3]), double(p[4]),
                         double(p[5]));
}

PyObject *dash_set(PyObject *, PyObject *args) {
    int dash = 0;
    double v[6] = {};
    if (!PyArg_ParseTuple(args, "O&(dddddd):set", int32_arg, &dash, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]))
        return nullptr;
    statement_dash_define(dash, v, 6, 0);
    return script::none();
}

PyObject *dash_get_current(PyObject *, PyObject *args) {
    if (!no_args(args, ":getCurrent")) return nullptr;
    int dash = 0;
    get_current_dash(&dash);
    return PyLong_FromLong(dash);
}

PyObject *dash_set_current(PyObject *, PyObject *args) {
    int dash = 0;
    if (!one_int(args, "O&:setCurrent", &dash)) return nullptr;
    statement_dash(dash);
    return script::none();
}

// --- Thickness ---

// The width the thickness table holds for the number (THICKNESS n = m
// sets it), so that get answers what set defined.
PyObject *thickness_get(PyObject *, PyObject *args) {
    int thickness = 0;
    if (!one_int(args, "O&:get", &thickness)) return nullptr;
    if (!check_range_message(thickness, 1, kThicknessMax)) return script::none();
    return PyLong_FromLong(long(thickness_table().value[thickness]));
}

PyObject *thickness_set(PyObject *, PyObject *args) {
    int thickness = 0, width = 0;
    if (!PyArg_ParseTuple(args, "O&O&:set", int32_arg, &thickness, int32_arg, &width)) return nullptr;
    // -1 is THICKNESS n without a width; a script's -1 is a width out of range.
    statement_thickness(thickness, width == -1 ? 0 : width);
    return script::none();
}

PyObject *thickness_get_current(PyObject *, PyObject *args) {
    if (!no_args(args, ":getCurrent")) return nullptr;
    int thickness = 0;
    get_current_thickness(&thickness);
    return PyLong_FromLong(thickness + 1);
}

PyObject *thickness_set_current(PyObject *, PyObject *args) {
    int thickness = 0;
    if (!one_int(args, "O&:setCurrent", &thickness)) return nullptr;
    statement_thickness(thickness, -1);
    return script::none();
}

// --- Font ---

PyObject *font_set(PyObject *, PyObject *args) {
    int slot = 0;
    script::Text name;
    if (!PyArg_ParseTuple(args, "O&O&:set", int32_arg, &slot, script::text_arg, &name)) return nullptr;
    if (!script::file_name_ok(name, "Font.set")) return script::none();
    statement_font_load(slot, name.bytes.c_str());
    return script::none();
}

PyObject *font_get_current(PyObject *, PyObject *args) {
    if (!no_args(args, ":getCurrent")) return nullptr;
    int font = 0;
    get_current_font(&font);
    return PyLong_FromLong(font + 1);
}

PyObject *font_set_current(PyObject *, PyObject *args) {
    int font = 0;
    if (!one_int(args, "O&:setCurrent", &font)) return nullptr;
    statement_font(font);
    return script::none();
}

PyObject *font_get_all(PyObject *, PyObject *args) {
    if (!no_args(args, ":getAll")) return nullptr;
    PyObject *dict = PyDict_New();
    if (!dict) return nullptr;
    const FontTable &t = font_table();
    for (int slot = 1; slot <= kStrokeFontSlots; ++slot) {
        if (t.names[slot].empty()) continue;
        PyObject *value = script::text_result(t.names[slot]);
        const int stored = value ? PyDict_SetItemString(dict, std::to_string(slot).c_str(), value) : -1;
        Py_XDECREF(value);
        if (stored != 0) {
            Py_DECREF(dict);
            return nullptr;
        }
    }
    return dict;
}

// Hatch.set, Hatch.get, Render.set and Render.get take anything and do
// nothing: the hatch and render patterns have no table a script reaches.
PyObject *accept_anything(PyObject *, PyObject *, PyObject *) { return script::none(); }



const ScriptMethodImpl kFragment[] = {
    {"getCurrent", fragment_get_current, METH_VARARGS}, {"setCurrent", fragment_set_current, METH_VARARGS},
    {"getStatus", fragment_get_status, METH_VARARGS},   {"setVisible", fragment_set_visible, METH_VARARGS},
    {"setTreatable", fragment_set_treatable, METH_VARARGS},
};
const ScriptMethodImpl kColor[] = {
    {"get", color_get, METH_VARARGS},
    {"set", color_set, METH_VARARGS},
    {"getCurrent", color_get_current, METH_VARARGS},
    {"setCurrent", color_set_current, METH_VARARGS},
};
const ScriptMethodImpl kDash[] = {
    {"get", dash_get, METH_VARARGS},
    {"set", dash_set, METH_VARARGS},
    {"getCurrent", dash_get_current, METH_VARARGS},
    {"setCurrent", dash_set_current, METH_VARARGS},
};
const ScriptMethodImpl kThickness[] = {
    {"get", thickness_get, METH_VARARGS},
    {"set", thickness_set, METH_VARARGS},
    {"getCurrent", thickness_get_current, METH_VARARGS},
    {"setCurrent", thickness_set_current, METH_VARARGS},
};
const ScriptMethodImpl kFont[] = {
    {"set", font_set, METH_VARARGS},
    {"getCurrent", font_get_current, METH_VARARGS},
    {"setCurrent", font_set_current, METH_VARARGS},
    {"getAll", font_get_all, METH_VARARGS},
};
const ScriptMethodImpl kPatterns[] = {
    {"set", script_routine(accept_anything), METH_VARARGS | METH_KEYWORDS},
    {"get", script_routine(accept_anything), METH_VARARGS | METH_KEYWORDS},
};

template <size_t N>
const ScriptMethodImpl *table(const ScriptMethodImpl (&rows)[N], int *count) {
    *count = int(N);
    return rows;
}

}  // namespace

PyCFunction script_accept_anything() { return script_routine(accept_anything); }

const ScriptMethodImpl *fragment_methods(int *count) { return table(kFragment, count); }
const ScriptMethodImpl *color_methods(int *count) { return table(kColor, count); }
const ScriptMethodImpl *dash_methods(int *count) { return table(kDash, count); }
const ScriptMethodImpl *thickness_methods(int *count) { return table(kThickness, count); }
const ScriptMethodImpl *font_methods(int *count) { return table(kFont, count); }
const ScriptMethodImpl *pattern_methods(int *count) { return table(kPatterns, count); }
