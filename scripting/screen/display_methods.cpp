// The module Display.
#include <string>

#include "cmdlang/scanner/command_tokens.h"
#include "commands/display/display_actions.h"
#include "commands/display/display_params.h"
#include "commands/files/plot_actions.h"
#include "commands/gui/window_area.h"
#include "commands/settings/set_options.h"
#include "commands/settings/single_statements.h"
#include "kernel/messages/output.h"
#include "scripting/method_conventions.h"
#include "scripting/screen/screen_methods.h"
#include "scripting/statement_lines.h"

using script::Text;

namespace {

// The longest mode word, and the longest plot file name the DRAW block
// keeps.
constexpr size_t kWordMax = 15, kDrawNameMax = 131;

PyObject *show(PyObject *, PyObject *) {
    display_blocks_reset(CMD_SHOW);
    dsp_show();
    return script::none();
}

PyObject *paint(PyObject *, PyObject *) {
    gst_paint();
    return script::none();
}

PyObject *blowup(PyObject *, PyObject *) {
    display_blocks_reset(CMD_BLOWUP);
    dsp_zoom_window(1);
    return script::none();
}

PyObject *highlight(PyObject *, PyObject *) {
    script::run_statement("HIGHLIGHT", "Display.highlight");
    return script::none();
}

PyObject *hide(PyObject *, PyObject *) {
    display_blocks_reset(CMD_HIDE);
    dsp_hide();
    return script::none();
}

PyObject *shade(PyObject *, PyObject *) {
    display_blocks_reset(CMD_SHADE);
    dsp_shade();
    return script::none();
}

bool one_int(PyObject *args, const char *format, int *value) {
    return PyArg_ParseTuple(args, format, script::int32_arg, value) != 0;
}

PyObject *opengl(PyObject *, PyObject *args) {
    int on = 0;
    if (!one_int(args, "O&:opengl", &on)) return nullptr;
    opengl_switch(on ? 1 : 0);
    return script::none();
}

// A mode word upper-cased, or false (with an "(E) " line) when it is
// longer than a mode word can be.
bool mode_word(PyObject *args, const char *format, const char *method, std::string *word) {
    Text text;
    if (!PyArg_ParseTuple(args, format, script::text_arg, &text)) return false;
    *word = script::upper_case(text.bytes.substr(0, text.bytes.find('\0')));
    if (word->size() > kWordMax) {
        vel_printf("(E) %s: the text is longer than %zu characters\n", method, kWordMax);
        word->clear();
    }
    return true;
}

PyObject *set_gl_mode(PyObject *, PyObject *args) {
    std::string word;
    if (!mode_word(args, "O&:setGLMode", "Display.setGLMode", &word)) return nullptr;
    if (word == "WIRE") set_glmode(1);
    else if (word == "HIDE") set_glmode(2);
    else if (word == "EDGES") set_glmode(3);
    // The view shows the mode at once, also when the word was not known.
    display_blocks_reset(CMD_SHOW);
    dsp_show();
    return script::none();
}

PyObject *magnify(PyObject *, PyObject *args) {
    double speed = 0;
    if (!PyArg_ParseTuple(args, "d:magnify", &speed)) return nullptr;
    dsp_magnify_speed(speed);
    return script::none();
}

PyObject *set_arc_approximation(PyObject *, PyObject *args) {
    int factor = 0;
    if (!one_int(args, "O&:setArcApproximation", &factor)) return nullptr;
    statement_approximation(double(factor));
    return script::none();
}

PyObject *border(PyObject *, PyObject *args) {
    int on = 0;
    if (!one_int(args, "O&:border", &on)) return nullptr;
    script::run_statement(on ? "BORDER ON" : "BORDER OFF", "Display.border");
    return script::none();
}

PyObject *clear(PyObject *, PyObject *) {
    gst_clear();
    return script::none();
}

PyObject *centreline(PyObject *, PyObject *args) {
    int on = 0;
    if (!one_int(args, "O&:centreline", &on)) return nullptr;
    script::run_statement(on ? "CENTRELINE ON" : "CENTRELINE OFF", "Display.centreline");
    return script::none();
}

PyObject *draw(PyObject *, PyObject *args) {
    Text name;
    if (!PyArg_ParseTuple(args, "O&:draw", script::text_arg, &name)) return nullptr;
    if (!script::text_fits(name, kDrawNameMax, "Display.draw") || !script::file_name_ok(name, "Display.draw"))
        return script::none();
    draw_begin();
    draw_name(name.bytes.c_str());
    draw_flush();
    return script::none();
}

PyObject *gramode(PyObject *, PyObject *args) {
    std::string word;
    if (!mode_word(args, "O&:gramode", "Display.gramode", &word)) return nullptr;
    if (word.compare(0, 4, "WIRE") == 0) set_gramode(0);
    else if (word.compare(0, 4, "HIDE") == 0) set_gramode(1);
    else if (word.compare(0, 5, "SHADE") == 0) set_gramode(2);
    else if (word.compare(0, 5, "SHIDE") == 0) set_gramode(3);
    return script::none();
}

// FULL gives 1, any other word 0; an empty word changes nothing.
PyObject *full_word(PyObject *args, const char *format, const char *method, int option) {
    Text text;
    if (!PyArg_ParseTuple(args, format, script::text_arg, &text)) return nullptr;
    if (!script::text_fits(text, 255, method)) return script::none();
    const std::string word = script::upper_case(text.bytes.substr(0, text.bytes.find('\0')));
    if (!word.empty()) set_word_option(option, word == "FULL" ? 1 : 0);
    return script::none();
}

PyObject *annotation_angle(PyObject *, PyObject *args) {
    return full_word(args, "O&:annotationAngle", "Display.annotationAngle", kSetAngle);
}

PyObject *pipe_mode(PyObject *, PyObject *args) {
    return full_word(args, "O&:pipeMode", "Display.pipeMode", kSetPipes);
}

PyObject *annotation_spacing(PyObject *, PyObject *args) {
    double factor = 0;
    if (!PyArg_ParseTuple(args, "d:annotationSpacing", &factor)) return nullptr;
    if (factor > 0) set_cs(factor);
    return script::none();
}

PyObject *annotation_offset(PyObject *, PyObject *args) {
    double factor = 0;
    if (!PyArg_ParseTuple(args, "d:annotationOffset", &factor)) return nullptr;
    if (factor > 0) set_dimension_offset(factor);
    return script::none();
}

PyObject *dimension_significance(PyObject *, PyObject *args, PyObject *keywords) {
    static const char *const names[] = {"digit", "trail", nullptr};
    int digit = 0, trail = 0;
    if (!PyArg_ParseTupleAndKeywords(args, keywords, "O&O&:dimensionSignificance", const_cast<char **>(names),
                                     script::int32_arg, &digit, script::int32_arg, &trail))
        return nullptr;
    set_dimension_decimals(digit, trail == 1 ? 1 : 0);
    return script::none();
}

PyObject *pipe_ends(PyObject *, PyObject *args) {
    int value = 0;
    if (!one_int(args, "O&:pipeEnds", &value)) return nullptr;
    if (value == 0 || value == 1) set_word_option(kSetPe, value);
    return script::none();
}

PyObject *box_border(PyObject *, PyObject *args, PyObject *keywords) {
    static const char *const names[] = {"value", "perc", nullptr};
    double value = 0;
    int perc = 0;
    if (!PyArg_ParseTupleAndKeywords(args, keywords, "dO&:boxBorder", const_cast<char **>(names), &value,
                                     script::int32_arg, &perc))
        return nullptr;
    set_boxborder(value, perc == 1 ? 1 : 0);
    return script::none();
}

const ScriptMethodImpl kMethods[] = {
    {"show", show, METH_VARARGS},
    {"paint", paint, METH_VARARGS},
    {"blowup", blowup, METH_VARARGS},
    {"highlight", highlight, METH_VARARGS},
    {"hide", hide, METH_VARARGS},
    {"shade", shade, METH_VARARGS},
    {"opengl", opengl, METH_VARARGS},
    {"setGLMode", set_gl_mode, METH_VARARGS},
    {"magnify", magnify, METH_VARARGS},
    {"setArcApproximation", set_arc_approximation, METH_VARARGS},
    {"border", border, METH_VARARGS},
    {"clear", clear, METH_VARARGS},
    {"centreline", centreline, METH_VARARGS},
    {"draw", draw, METH_VARARGS},
    {"gramode", gramode, METH_VARARGS},
    {"annotationAngle", annotation_angle, METH_VARARGS},
    {"annotationSpacing", annotation_spacing, METH_VARARGS},
    {"annotationOffset", annotation_offset, METH_VARARGS},
    {"dimensionSignificance", script_routine(dimension_significance), METH_VARARGS | METH_KEYWORDS},
    {"pipeMode", pipe_mode, METH_VARARGS},
    {"pipeEnds", pipe_ends, METH_VARARGS},
    {"boxBorder", script_routine(box_border), METH_VARARGS | METH_KEYWORDS},
};

}  // namespace

const ScriptMethodImpl *display_methods(int *count) {
    *count = int(sizeof kMethods / sizeof kMethods[0]);
    return kMethods;
}
