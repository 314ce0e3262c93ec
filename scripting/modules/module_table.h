// The method tables of the scripting layer's 30 modules: one row a method,
// the modules' rows one after another in registration order.
#pragma once

struct ScriptMethodRow {
    const char *module;
    const char *name;
    int flags;  // 1 positional arguments, 3 positional and keyword arguments
    const char *doc;
};

// Every row, modules in registration order.
const ScriptMethodRow *script_method_rows(int *count);
// The 30 module names in registration order.
const char *const *script_module_names(int *count);
