// Ufo.load and Ufo.boolean: the records of UFO and BOOLEAN filled from a
// reset as the statements fill them, and their final actions run. The
// solid file's name is handed over as data; one that would end the
// statement is refused.
#include "scripting/exchange/exchange_methods.h"

#include "commands/creation/marker_items.h"
#include "commands/solids/boolean_construction.h"
#include "commands/solids/solid_actions.h"
#include "commands/solids/solid_params.h"
#include "kernel/messages/output.h"
#include "scripting/method_conventions.h"
#include "scripting/shapes/nurbs_support.h"
#include "scripting/statement_lines.h"

using script::int32_arg;

namespace {

// A given, non-empty solid file name a statement could also have read.
bool solid_name(PyObject *given, script::Text *name, const char *method, bool *ok) {
    *ok = false;
    if (given && !script::text_arg(given, name)) return false;
    *ok = given && !name->bytes.empty() && script::file_name_ok(*name, method) &&
          script::operand_is_single(*name, method);
    return true;
}

PyObject *load(PyObject *, PyObject *args, PyObject *keywords) {
    static const char *names[] = {"layer", "pen", "col", "ren", "name", nullptr};
    script::NurbsAttributes a;
    PyObject *given = nullptr;
    if (!PyArg_ParseTupleAndKeywords(args, keywords, "|O&O&O&O&O:load", const_cast<char **>(names), int32_arg,
                                     &a.layer, int32_arg, &a.pen, int32_arg, &a.col, int32_arg, &a.ren, &given))
        return nullptr;
    script::Text name;
    bool ok = false;
    if (!solid_name(given, &name, "Ufo.load", &ok)) return nullptr;
    if (!ok) return script::none();
    const int before = last_item_handle();
    script::AttributeScope scope(a);
    solid_params_reset();
    solid_params_set_ufo_file(name.bytes.c_str());
    if (a.col > 0) solid_params_set_colour(a.col);
    solid_load_ufo(1);
    return script::made(before);
}

PyObject *boolean(PyObject *, PyObject *args, PyObject *keywords) {
    static const char *names[] = {"name", "f1", "op", "f2", nullptr};
    PyObject *given = nullptr, *op = nullptr;
    int f1 = -1, f2 = -1;
    if (!PyArg_ParseTupleAndKeywords(args, keywords, "|OO&OO&:boolean", const_cast<char **>(names), &given,
                                     int32_arg, &f1, &op, int32_arg, &f2))
        return nullptr;
    script::Text name, symbol;
    bool ok = false;
    if (!solid_name(given, &name, "Ufo.boolean", &ok)) return nullptr;
    if (op && !script::text_arg(op, &symbol)) return nullptr;
    if (!ok) return script::none();
    // The operator codes of BOOLEAN's expression, by the first character.
    int code = 0;
    if (!symbol.bytes.empty()) {
        switch (symbol.bytes[0]) {
            case '|': code = -3; break;
            case '-': code = -4; break;
            case '&': code = -5; break;
            case '%': code = -7; break;
            default:
                vel_printf("Error> Incorrect operation specification!\n");
                return script::none();
        }
    }
    // The operands are fragments: a negative number is one of the
    // expression's own codes (brackets, operators), which an operand must
    // not become.
    if (f1 < 0 || (code != 0 && f2 < 0)) {
        vel_printf("(E) Ufo.boolean: f1 and f2 are fragment numbers, 0 or more\n");
        return script::none();
    }
    solid_params_reset();
    solid_params_set_ufo_file(name.bytes.c_str());
    solid_params_add_token(f1);
    if (code != 0) {
        solid_params_add_token(code);
        solid_params_add_token(f2);
    }
    solid_boolean();
    return script::none();
}

}  // namespace

void ufo_solid_methods(std::vector<ScriptMethodImpl> *rows) {
    const ScriptMethodImpl kRows[] = {
        {"load", script_routine(load), METH_VARARGS | METH_KEYWORDS},
        {"boolean", script_routine(boolean), METH_VARARGS | METH_KEYWORDS},
    };
    rows->insert(rows->end(), std::begin(kRows), std::end(kRows));
}
