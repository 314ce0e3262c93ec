// Reading, compiling and running script files.
#include "scripting/script_files.h"
#include "platform/shipped_files.h"

#include <cerrno>
#include <cstdio>
#include <string>

#include "kernel/file_layer/file_locations.h"
#include "platform/path_resolver.h"
#include "scripting/capture_cycle.h"
#include "scripting/method_conventions.h"

namespace {

// The source of the file; false with an OSError (naming the file as given)
// set.
bool read_source(const std::string &name, std::string *source) {
    std::string path = velko::resolve_path(name, velko::kernel_path_rules());
    // A script of the shipped menus is named relative to the program's
    // share/velko folder; a file of that name in the working folder comes first.
    if (!name.empty() && name[0] != '/' && !velko::path_exists(path)) {
        // This lookup is for relative names whose resolved path does not exist. An empty answer
        // leaves path as it was, so the open below fails and reports the name in the usual way.
        const std::string shipped = velko::shipped_file(name);
        if (!shipped.empty()) path = shipped;
    }
    // An empty name never reaches fopen. It counts as a file that does not exist (ENOENT),
    // whatever the path rules made of it.
    std::FILE *f = name.empty() ? nullptr : std::fopen(path.c_str(), "rb");
    if (!f) {
        // The error number is kept before the name is decoded, since that call may change errno,
        // and is put back because PyErr_SetFromErrnoWithFilenameObject reads it from there.
        const int error = name.empty() ? ENOENT : errno;
        PyObject *shown = PyUnicode_DecodeFSDefaultAndSize(name.data(), Py_ssize_t(name.size()));
        errno = error;
        PyErr_SetFromErrnoWithFilenameObject(PyExc_OSError, shown);
        Py_XDECREF(shown);
        return false;
    }
    char block[8192];
    size_t n;
    while ((n = std::fread(block, 1, sizeof block, f)) > 0) source->append(block, n);
    // fread gives 0 both at the end of the file and on an error, and only ferror tells them apart.
    // It must be asked before fclose, after which f is no longer valid.
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) {
        PyErr_SetFromErrno(PyExc_OSError);
        return false;
    }
    return true;
}

// The code object of the file; null with the exception set.
PyObject *compile_file(const std::string &name) {
    std::string source;
    if (!read_source(name, &source)) return nullptr;
    // The compiler takes a C string and would stop at the first null byte: a file holding "a = 1",
    // a null and "b = 2" would run its first statement and silently lose the second.
    if (source.find('\0') != std::string::npos) {
        PyErr_SetString(PyExc_ValueError, "source code string cannot contain null bytes");
        return nullptr;
    }
    // The code object carries the name as the caller gave it, not the resolved path, and
    // tracebacks show that name. The -1 keeps the interpreter's own optimization level.
    return Py_CompileStringExFlags(source.c_str(), name.c_str(), Py_file_input, nullptr, -1);
}

// Gives a new reference, or null with the exception set, whether reading, compiling or running
// failed. The caller either passes the exception on or reports it.
PyObject *run_in(const std::string &name, PyObject *globals, PyObject *locals) {
    PyObject *code = compile_file(name);
    if (!code) return nullptr;
    PyObject *result = PyEval_EvalCode(code, globals, locals);
    Py_DECREF(code);
    return result;
}

PyObject *execfile(PyObject *, PyObject *args) {
    script::Text name;
    PyObject *globals = nullptr, *locals = nullptr;
    // The two objects are borrowed from the argument tuple, so no path below releases them.
    if (!PyArg_ParseTuple(args, "O&|OO:execfile", script::text_arg, &name, &globals, &locals)) return nullptr;
    if (globals == Py_None) globals = nullptr;
    if (locals == Py_None) locals = nullptr;
    if (globals && !PyDict_Check(globals)) {
        PyErr_SetString(PyExc_TypeError, "execfile() globals must be a dict");
        return nullptr;
    }
    if (locals && !PyMapping_Check(locals)) {
        PyErr_SetString(PyExc_TypeError, "execfile() locals must be a mapping");
        return nullptr;
    }
    // These are the globals of the calling Python code. They are null when no Python frame is
    // running, and then the namespace of __main__ serves. Both are borrowed.
    if (!globals) globals = PyEval_GetGlobals();
    if (!globals) globals = PyModule_GetDict(PyImport_AddModule("__main__"));
    // Without locals the globals serve as both, so names the file assigns become globals even when
    // execfile is called inside a function.
    PyObject *result = run_in(name.bytes, globals, locals ? locals : globals);
    if (!result) return nullptr;
    Py_DECREF(result);
    return script::none();
}

// Must stay static: the function object made from it keeps a pointer to this record.
PyMethodDef g_execfile = {"execfile", execfile, METH_VARARGS,
                          "execfile(filename[, globals[, locals]])\n\nRead and run the Python statements of a file."};

}  // namespace

void script_run_file_in(const char *name, const char *argument_name, int number, PyObject *globals) {
    PyObject *own = nullptr;
    if (argument_name && *argument_name) {
        own = PyDict_New();
        PyObject *value = PyLong_FromLong(number);
        if (own && value) PyDict_SetItemString(own, argument_name, value);
        Py_XDECREF(value);
        if (!own) {
            capture_report_error();
            return;
        }
        globals = own;
    }
    PyObject *result = run_in(name, globals, globals);
    // There is no Python caller to pass the exception to, so it is reported here and no exception
    // stays pending.
    if (result) Py_DECREF(result);
    else capture_report_error();
    Py_XDECREF(own);
}

void script_install_execfile() {
    PyObject *function = PyCFunction_New(&g_execfile, nullptr);
    PyObject *builtins = PyEval_GetBuiltins();  // borrowed
    // A failure is dropped: the interpreter then goes on without execfile. The dictionary takes
    // its own reference, so the one held here is released in either case.
    if (!function || !builtins || PyDict_SetItemString(builtins, "execfile", function) != 0) PyErr_Clear();
    Py_XDECREF(function);
}
