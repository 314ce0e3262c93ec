// Building the modules from the method tables.
#include "scripting/modules/module_registry.h"

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "kernel/messages/output.h"
#include "scripting/capture_cycle.h"
#include "scripting/editing/module_attributes.h"
#include "scripting/editing/module_computation.h"
#include "scripting/editing/modify_methods.h"
#include "scripting/exchange/exchange_methods.h"
#include "scripting/gui/gui_methods.h"
#include "scripting/method_conventions.h"
#include "scripting/modules/module_command.h"
#include "scripting/modules/module_entity.h"
#include "scripting/modules/module_nurbs.h"
#include "scripting/modules/module_select.h"
#include "scripting/modules/module_stack.h"
#include "scripting/modules/module_math.h"
#include "scripting/modules/module_table.h"
#include "scripting/modules/module_velko.h"
#include "scripting/screen/screen_methods.h"

namespace {

// One method as the modules hold it: its routine and flags, and the name a
// failed call is reported under.
struct MethodEntry {
    std::string qualified;  // "Module.name"
    std::string name;
    PyCFunction routine = nullptr;
    int flags = 0;
    PyMethodDef def{};  // the trampoline's row, pointing at the texts above
};

struct ModuleTables {
    PyModuleDef definition{};
    PyMethodDef no_methods[1] = {{nullptr, nullptr, 0, nullptr}};
    std::vector<MethodEntry> methods;
};

const ScriptMethodImpl *find_impl(const ScriptMethodImpl *impl, int count, const char *name) {
    for (int i = 0; i < count; ++i)
        if (std::strcmp(impl[i].name, name) == 0) return &impl[i];
    return nullptr;
}

bool starts_with(const std::string &text, const std::string &head) { return text.compare(0, head.size(), head) == 0; }

// An exception of argument checking (a missing or a wrong argument) names
// the method with its module, whichever layer raised it: the argument
// parser says "name() ...", a routine of its own "name: ...", a converter
// nothing.
void name_the_method(const MethodEntry &m) {
    if (!PyErr_ExceptionMatches(PyExc_TypeError) && !PyErr_ExceptionMatches(PyExc_OverflowError)) return;
    PyObject *type = nullptr, *value = nullptr, *trace = nullptr;
    PyErr_Fetch(&type, &value, &trace);
    PyErr_NormalizeException(&type, &value, &trace);
    std::string text;
    if (PyObject *str = value ? PyObject_Str(value) : nullptr) {
        if (const char *utf8 = PyUnicode_AsUTF8(str)) text = utf8;
        Py_DECREF(str);
    }
    PyErr_Clear();
    const std::string call = m.qualified + "()";
    if (starts_with(text, m.qualified)) {
        PyErr_Restore(type, value, trace);
        return;
    }
    // The parser names the routine by its format's name, which a routine
    // shared by two methods names after one of them: the method called is
    // named instead.
    size_t word = 0;
    while (word < text.size() && (std::isalnum(static_cast<unsigned char>(text[word])) || text[word] == '_')) ++word;
    if (word > 0 && text.compare(word, 2, "()") == 0) text = m.qualified + text.substr(word);
    else if (starts_with(text, m.name + ":")) text = call + text.substr(m.name.size());
    else text = call + ": " + text;
    Py_XDECREF(value);
    Py_XDECREF(trace);
    PyErr_SetString(type, text.c_str());
    Py_XDECREF(type);
}

// Every method is called through here, with the entry as its self: a
// keyword given to a method that takes none is refused, a refused argument
// names the method, and the method's message lines are ended.
PyObject *call_method(PyObject *self, PyObject *args, PyObject *keywords) {
    const MethodEntry *m = static_cast<const MethodEntry *>(PyCapsule_GetPointer(self, nullptr));
    if (!m) return nullptr;
    PyObject *result = nullptr;
    if (m->flags & METH_KEYWORDS) {
        result = reinterpret_cast<PyCFunctionWithKeywords>(reinterpret_cast<void (*)(void)>(m->routine))(
            nullptr, args, keywords);
    } else if (keywords && PyDict_GET_SIZE(keywords) > 0) {
        PyErr_Format(PyExc_TypeError, "%s() takes no keyword arguments", m->qualified.c_str());
        return nullptr;
    } else {
        result = m->routine(nullptr, args);
    }
    // A method's message lines end with it, as a statement's end with the
    // statement: the next method's lines start lines of their own.
    message_flush();
    if (!result && PyErr_Occurred()) name_the_method(*m);
    return result;
}

// The tables, built once: the modules keep pointing at them.
std::vector<ModuleTables> &module_tables() {
    // Built in place and never resized: the modules point at the rows.
    static std::vector<ModuleTables> t;
    if (t.empty()) {
        int module_count = 0, row_count = 0;
        const char *const *names = script_module_names(&module_count);
        const ScriptMethodRow *rows = script_method_rows(&row_count);
        t.resize(static_cast<size_t>(module_count));
        for (int m = 0; m < module_count; ++m) {
            ModuleTables &mt = t[size_t(m)];
            int impl_count = 0;
            const ScriptMethodImpl *impl = script_built_methods(names[m], &impl_count);
            for (int r = 0; r < row_count; ++r) {
                if (std::strcmp(rows[r].module, names[m]) != 0) continue;
                // Every row has its routine (a test holds the tables to it).
                const ScriptMethodImpl *i = find_impl(impl, impl_count, rows[r].name);
                if (!i) continue;
                MethodEntry e;
                e.qualified = std::string(names[m]) + "." + rows[r].name;
                e.name = rows[r].name;
                e.routine = i->routine;
                e.flags = i->flags;
                e.def = {rows[r].name, script_routine(call_method), METH_VARARGS | METH_KEYWORDS, rows[r].doc};
                mt.methods.push_back(e);
            }
            mt.definition = {PyModuleDef_HEAD_INIT, names[m], nullptr, -1, mt.no_methods,
                             nullptr, nullptr, nullptr, nullptr};
        }
    }
    return t;
}

// The module's functions, each bound to its entry.
bool add_methods(PyObject *module, ModuleTables &mt) {
    PyObject *module_name = PyUnicode_FromString(mt.definition.m_name);
    if (!module_name) return false;
    bool ok = true;
    for (MethodEntry &e : mt.methods) {
        PyObject *self = PyCapsule_New(&e, nullptr, nullptr);
        PyObject *function = self ? PyCFunction_NewEx(&e.def, self, module_name) : nullptr;
        Py_XDECREF(self);
        if (!function || PyModule_AddObject(module, e.def.ml_name, function) != 0) {
            Py_XDECREF(function);
            ok = false;
            break;
        }
    }
    Py_DECREF(module_name);
    return ok;
}

// The public names of the module bound in the main module.
void import_all(PyObject *module, PyObject *main_dict) {
    PyObject *dict = PyModule_GetDict(module);  // borrowed
    PyObject *key, *value;
    Py_ssize_t pos = 0;
    while (PyDict_Next(dict, &pos, &key, &value)) {
        if (PyUnicode_Check(key) && PyUnicode_GET_LENGTH(key) > 0 && PyUnicode_READ_CHAR(key, 0) != '_') PyDict_SetItem(main_dict, key, value);
    }
}

}  // namespace

const ScriptMethodImpl *script_built_methods(const char *module, int *count) {
    *count = 0;
    if (std::strcmp(module, "Velko") == 0) return velko_methods(count);
    if (std::strcmp(module, "Math") == 0) return math_methods(count);
    if (std::strcmp(module, "Command") == 0) return command_methods(count);
    if (std::strcmp(module, "Entity") == 0) return entity_methods(count);
    if (std::strcmp(module, "Stack") == 0) return stack_methods(count);
    if (std::strcmp(module, "Select") == 0) return select_methods(count);
    if (std::strcmp(module, "Nurbs") == 0) return nurbs_methods(count);
    if (std::strcmp(module, "Panel") == 0) return panel_methods(count);
    if (std::strcmp(module, "DialogBox") == 0) return dialogbox_methods(count);
    if (std::strcmp(module, "Grid") == 0) return grid_methods(count);
    if (std::strcmp(module, "List") == 0) return list_methods(count);
    if (std::strcmp(module, "Menu") == 0) return menu_methods(count);
    if (std::strcmp(module, "Ribbon") == 0) return ribbon_methods(count);
    if (std::strcmp(module, "Look") == 0) return look_methods(count);
    if (std::strcmp(module, "Sound") == 0) return sound_methods(count);
    if (std::strcmp(module, "System") == 0) return system_methods(count);
    if (std::strcmp(module, "Display") == 0) return display_methods(count);
    if (std::strcmp(module, "Viewing") == 0) return viewing_methods(count);
    if (std::strcmp(module, "Gwindow") == 0) return gwindow_methods(count);
    if (std::strcmp(module, "Autocad") == 0) return autocad_methods(count);
    if (std::strcmp(module, "Ufo") == 0) return ufo_methods(count);
    if (std::strcmp(module, "Modify") == 0) return modify_methods(count);
    if (std::strcmp(module, "Computation") == 0) return computation_methods(count);
    if (std::strcmp(module, "Fragment") == 0) return fragment_methods(count);
    if (std::strcmp(module, "Color") == 0) return color_methods(count);
    if (std::strcmp(module, "Dash") == 0) return dash_methods(count);
    if (std::strcmp(module, "Thickness") == 0) return thickness_methods(count);
    if (std::strcmp(module, "Font") == 0) return font_methods(count);
    if (std::strcmp(module, "Hatch") == 0 || std::strcmp(module, "Render") == 0) return pattern_methods(count);
    return nullptr;
}

void script_register_modules(PyObject *main_dict) {
    PyObject *modules = PyImport_GetModuleDict();  // borrowed
    for (ModuleTables &mt : module_tables()) {
        PyObject *module = PyModule_Create(&mt.definition);
        const bool ok = module && add_methods(module, mt) &&
                        PyDict_SetItemString(modules, mt.definition.m_name, module) == 0 &&
                        PyDict_SetItemString(main_dict, mt.definition.m_name, module) == 0;
        if (!ok) capture_report_error();
        if (ok && std::strcmp(mt.definition.m_name, "Velko") == 0) import_all(module, main_dict);
        Py_XDECREF(module);
    }
}
