// The 30 modules as the host registers them at every start: each built
// from its method table, put into sys.modules and bound in the main module
// ("import Name"), and the names of Velko bound there too ("from Velko
// import *").
#pragma once

#define PY_SSIZE_T_CLEAN
#include <Python.h>

// The routine of a method that is built, with its flags (METH_VARARGS, or
// METH_VARARGS | METH_KEYWORDS).
struct ScriptMethodImpl {
    const char *name;
    PyCFunction routine;
    int flags;
};

// A routine with keywords, as the method tables hold it.
template <typename F>
PyCFunction script_routine(F *f) {
    return reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)(void)>(f));
}

// The built methods of a module (null and 0 for a module not built yet).
const ScriptMethodImpl *script_built_methods(const char *module, int *count);

// Registers the modules into this interpreter; an error is reported on the
// error stream and the other modules are still registered.
void script_register_modules(PyObject *main_dict);
