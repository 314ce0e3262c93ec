// The module Command.
#include "scripting/modules/module_command.h"

#include <string>

#include "cmdlang/input/input_levels.h"
#include "cmdlang/statements/settings_statements.h"
#include "commands/creation/regions/flood.h"
#include "commands/creation/regions/polygon_punch.h"
#include "kernel/messages/output.h"
#include "model/api/api_settings.h"
#include "scripting/method_conventions.h"

namespace {

// "WHERE " and the text must fit the 134 characters of a command line.
constexpr size_t kWhereTextMax = 128;

PyObject *flood(PyObject *, PyObject *args, PyObject *keywords) {
    static const char *keyword_list[] = {"layer", "pen", "hatch", "col", "app", "tol", "p", nullptr};
    int layer = -1, pen = -1, hatch = -1, colour = -1, app = -1;
    double tolerance = -1.0;
    PyObject *p = nullptr;
    // Options left out keep their -1, and the setters below run for positive values only, so 0 has
    // the same effect as leaving the option out.
    if (!PyArg_ParseTupleAndKeywords(args, keywords, "|O&O&O&O&O&dO:flood", const_cast<char **>(keyword_list),
                                     script::int32_arg, &layer, script::int32_arg, &pen, script::int32_arg,
                                     &hatch, script::int32_arg, &colour, script::int32_arg, &app, &tolerance, &p))
        return nullptr;
    // A missing seed gives a message and None, a malformed one a TypeError. Both leave before
    // flood_reset, so a refused call does not touch the flood settings.
    if (!p) {
        vel_printf("(E) Command.flood: the seed point p is not given\n");
        return script::none();
    }
    script::Point seed;
    if (!script::point_arg(p, &seed)) return nullptr;
    // The reset has to come before the setters: they are conditional, and an option this call
    // leaves out would otherwise not be set to anything here.
    flood_reset();
    if (layer > 0) flood_set_fragment(layer);
    // Any positive pen packs the current pen, dash and thickness.
    if (pen > 0) flood_set_mark();
    if (hatch > 0) flood_set_hatch(hatch);
    if (colour > 0) flood_set_colour(colour);
    if (app > 0) flood_set_approximation(app);
    if (tolerance > 0.0) flood_set_tolerance(tolerance);
    flood_set_seed(seed.v);
    flood_execute();
    return script::none();
}

PyObject *polygon(PyObject *, PyObject *args) {
    int first = 0, second = 0;
    script::Text operation;
    // The arguments are positional, with the operator between the two ids, as in polygon(12, "-",
    // 15).
    if (!PyArg_ParseTuple(args, "O&O&O&:polygon", script::int32_arg, &first, script::text_arg, &operation,
                          script::int32_arg, &second))
        return nullptr;
    // Only the first byte is looked at, so "-x" works like "-". An empty text gives 0, which
    // matches no operator and ends in the error branch.
    const char c = operation.bytes.empty() ? 0 : operation.bytes[0];
    const int code = c == '|' ? 1 : c == '-' ? 2 : c == '&' ? 3 : 0;
    if (code == 0) {
        vel_printf("Error> Incorrect operation specification!\n");
        return script::none();
    }
    // The operator has been checked by now, so a wrong one never reaches the reset. The ids are
    // handed over one after the other through the same call, in the order the script wrote them.
    smt_pol_reset();
    smt_pol_set_id(first);
    smt_pol_set_id(second);
    smt_pol_set_operation(code);
    smt_pol_punch();
    return script::none();
}

// The drawing switches: kind 0 dashes, 1 hatching, 2 solid fills, 3 text;
// by the device (the program's own drawing off) or by the program.
PyObject *drawing_by(int kind, int program) {
    // Kinds count from 0 and switch codes from 1: firmwareFill comes in as kind 2 with program 0
    // and sets switch 3 to 0, while softwareFill sets the same switch to 1.
    const int code = kind + 1;
    set_display_switch(code, program);
    return script::none();
}

PyObject *firmware_dash(PyObject *, PyObject *) { return drawing_by(0, 0); }
PyObject *firmware_hatch(PyObject *, PyObject *) { return drawing_by(1, 0); }
PyObject *firmware_fill(PyObject *, PyObject *) { return drawing_by(2, 0); }
PyObject *firmware_text(PyObject *, PyObject *) { return drawing_by(3, 0); }
PyObject *software_dash(PyObject *, PyObject *) { return drawing_by(0, 1); }
PyObject *software_hatch(PyObject *, PyObject *) { return drawing_by(1, 1); }
PyObject *software_fill(PyObject *, PyObject *) { return drawing_by(2, 1); }
PyObject *software_text(PyObject *, PyObject *) { return drawing_by(3, 1); }

PyObject *where(PyObject *, PyObject *args) {
    script::Text text;
    if (!PyArg_ParseTuple(args, "O&:where", script::text_arg, &text)) return nullptr;
    // The text is an operand of one statement line: it can neither end that
    // line nor be cut into it.
    if (!script::operand_is_single(text, "Command.where") || !script::text_fits(text, kWhereTextMax, "Command.where"))
        return script::none();
    // Both checks above have passed, and they run in that order with a stop at the first refusal,
    // so a bad text gets one message. The longest accepted text, 128 bytes, makes 134 with the six
    // of "WHERE ".
    prs_eparser_batline(("WHERE " + text.bytes).c_str());
    return script::none();
}

PyObject *reset(PyObject *, PyObject *) {
    stmt_reset("");
    return script::none();
}

// Only flood takes keywords. The drawing switches and reset are METH_VARARGS routines that do not
// read their tuple, so extra positional arguments are ignored, while a keyword argument raises a
// TypeError.
const ScriptMethodImpl kMethods[] = {
    {"flood", script_routine(flood), METH_VARARGS | METH_KEYWORDS},
    {"polygon", polygon, METH_VARARGS},
    {"firmwareDash", firmware_dash, METH_VARARGS},
    {"firmwareHatch", firmware_hatch, METH_VARARGS},
    {"firmwareFill", firmware_fill, METH_VARARGS},
    {"firmwareText", firmware_text, METH_VARARGS},
    {"softwareDash", software_dash, METH_VARARGS},
    {"softwareHatch", software_hatch, METH_VARARGS},
    {"softwareFill", software_fill, METH_VARARGS},
    {"softwareText", software_text, METH_VARARGS},
    {"where", where, METH_VARARGS},
    {"reset", reset, METH_VARARGS},
};

}  // namespace

const ScriptMethodImpl *command_methods(int *count) {
    *count = int(sizeof kMethods / sizeof kMethods[0]);
    return kMethods;
}
