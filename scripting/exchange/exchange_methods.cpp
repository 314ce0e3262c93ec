// The exchange-file methods of the modules Autocad and Nurbs (get and save
// run IMPORT and EXPORT, which choose the format by the name's ending, so
// both modules read and write every format those statements know), the
// NURBS display settings (SET cpar=, dtol=, ctol=, linu=, linv=,
// purgetriang=) and the inquiries Nurbs.info and Ufo.info.
#include "scripting/exchange/exchange_methods.h"

#include "commands/files/exchange_actions.h"
#include "commands/files/stack_undo_actions.h"
#include "commands/settings/set_options.h"
#include "scripting/item_dictionaries.h"
#include "scripting/method_conventions.h"
#include "scripting/statement_lines.h"

using script::int32_arg;

namespace {

// The name of an exchange file: a file name that is also a single operand
// (no ";" or line end), handed to the file actions as data.
bool exchange_name_ok(const script::Text &name, const char *method) {
    return script::file_name_ok(name, method) && script::operand_is_single(name, method);
}

PyObject *get(PyObject *args, PyObject *keywords, const char *format, const char *method) {
    static const char *kKeywords[] = {"s", "name", "app", nullptr};
    int stack = -1, append = -1;
    PyObject *given = nullptr;
    if (!PyArg_ParseTupleAndKeywords(args, keywords, format, const_cast<char **>(kKeywords), int32_arg, &stack,
                                     &given, int32_arg, &append))
        return nullptr;
    script::Text name;
    if (given && !script::text_arg(given, &name)) return nullptr;
    if (!given || !exchange_name_ok(name, method)) return script::none();
    import_begin();
    if (append != 0) import_append();
    if (stack > 0) stack_select(stack);
    import_name(name.bytes.c_str());
    import_run();
    return script::none();
}

PyObject *save(PyObject *args, PyObject *keywords, const char *format, const char *method) {
    static const char *kKeywords[] = {"s", "name", nullptr};
    int stack = -1;
    PyObject *given = nullptr;
    if (!PyArg_ParseTupleAndKeywords(args, keywords, format, const_cast<char **>(kKeywords), int32_arg, &stack,
                                     &given))
        return nullptr;
    script::Text name;
    if (given && !script::text_arg(given, &name)) return nullptr;
    if (!given || !exchange_name_ok(name, method)) return script::none();
    if (stack > 0) stack_select(stack);
    export_run(name.bytes.c_str());
    return script::none();
}

PyObject *autocad_get(PyObject *, PyObject *args, PyObject *keywords) {
    return get(args, keywords, "|O&OO&:get", "Autocad.get");
}
PyObject *autocad_save(PyObject *, PyObject *args, PyObject *keywords) {
    return save(args, keywords, "|O&O:save", "Autocad.save");
}
PyObject *nurbs_get(PyObject *, PyObject *args, PyObject *keywords) {
    return get(args, keywords, "|O&OO&:get", "Nurbs.get");
}
PyObject *nurbs_save(PyObject *, PyObject *args, PyObject *keywords) {
    return save(args, keywords, "|O&O:save", "Nurbs.save");
}

// A switch of 0 or 1 handed to its SET option; other values are ignored.
PyObject *switch_setting(PyObject *args, const char *format, void (*setter)(int)) {
    int v = 0;
    if (!PyArg_ParseTuple(args, format, int32_arg, &v)) return nullptr;
    if (v == 0 || v == 1) setter(v);
    return script::none();
}

PyObject *count_setting(PyObject *args, const char *format, void (*setter)(int)) {
    int v = 0;
    if (!PyArg_ParseTuple(args, format, int32_arg, &v)) return nullptr;
    if (v >= 0) setter(v);
    return script::none();
}

PyObject *set_purge_triang(PyObject *, PyObject *args) {
    return switch_setting(args, "O&:setPurgeTriang", set_purgetriang);
}
PyObject *set_dtol_method(PyObject *, PyObject *args) { return switch_setting(args, "O&:setDtol", set_dtol); }
PyObject *set_cpar_method(PyObject *, PyObject *args) { return switch_setting(args, "O&:setCpar", set_cpar); }
PyObject *set_linu_method(PyObject *, PyObject *args) { return count_setting(args, "O&:setLinU", set_linu); }
PyObject *set_linv_method(PyObject *, PyObject *args) { return count_setting(args, "O&:setLinV", set_linv); }

PyObject *set_ctol_method(PyObject *, PyObject *args) {
    double v = 0;
    if (!PyArg_ParseTuple(args, "d:setCtol", &v)) return nullptr;
    if (v > 0.0) set_ctol(v);
    return script::none();
}

PyObject *nurbs_info(PyObject *, PyObject *args) {
    int id = 0;
    if (!PyArg_ParseTuple(args, "O&:info", int32_arg, &id)) return nullptr;
    return build_nurbs_dict(id);
}

PyObject *ufo_info(PyObject *, PyObject *args) {
    int id = 0;
    if (!PyArg_ParseTuple(args, "O&:info", int32_arg, &id)) return nullptr;
    return build_ufo_dict(id);
}

const ScriptMethodImpl kAutocad[] = {
    {"get", script_routine(autocad_get), METH_VARARGS | METH_KEYWORDS},
    {"save", script_routine(autocad_save), METH_VARARGS | METH_KEYWORDS},
};


}  // namespace

const ScriptMethodImpl *autocad_methods(int *count) {
    *count = int(sizeof kAutocad / sizeof kAutocad[0]);
    return kAutocad;
}

const ScriptMethodImpl *ufo_methods(int *count) {
    static const std::vector<ScriptMethodImpl> rows = [] {
        std::vector<ScriptMethodImpl> r;
        ufo_solid_methods(&r);
        r.push_back({"info", ufo_info, METH_VARARGS});
        return r;
    }();
    *count = int(rows.size());
    return rows.data();
}

void nurbs_exchange_methods(std::vector<ScriptMethodImpl> *rows) {
    const ScriptMethodImpl kRows[] = {
        {"get", script_routine(nurbs_get), METH_VARARGS | METH_KEYWORDS},
        {"save", script_routine(nurbs_save), METH_VARARGS | METH_KEYWORDS},
        {"setPurgeTriang", set_purge_triang, METH_VARARGS},
        {"setDtol", set_dtol_method, METH_VARARGS},
        {"setCtol", set_ctol_method, METH_VARARGS},
        {"setCpar", set_cpar_method, METH_VARARGS},
        {"setLinU", set_linu_method, METH_VARARGS},
        {"setLinV", set_linv_method, METH_VARARGS},
        {"info", nurbs_info, METH_VARARGS},
    };
    rows->insert(rows->end(), std::begin(kRows), std::end(kRows));
}
