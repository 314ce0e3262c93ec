// The method tables of the modules that drive the graphical user interface
// (Panel, DialogBox, Grid, List, Menu, Ribbon, Look, Sound), and what their
// methods share: texts refused whole when they are too long, the string
// exchange variables a statement answers through, and the pause of the
// scripting timer around a modal dialog.
#pragma once

#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include <string>

#include "scripting/method_conventions.h"
#include "scripting/modules/module_registry.h"

const ScriptMethodImpl *panel_methods(int *count);
const ScriptMethodImpl *dialogbox_methods(int *count);
const ScriptMethodImpl *grid_methods(int *count);
const ScriptMethodImpl *list_methods(int *count);
const ScriptMethodImpl *menu_methods(int *count);
const ScriptMethodImpl *ribbon_methods(int *count);
const ScriptMethodImpl *look_methods(int *count);
const ScriptMethodImpl *sound_methods(int *count);

namespace script {

// A text handed to a statement as data: refused with an "(E) " line naming
// the method when it is longer than limit or holds a NUL (which would cut
// it); never shortened.
bool gui_text_ok(const Text &text, size_t limit, const char *method);

// The string exchange variables the dialogs and fetches answer through.
constexpr const char *kFetchVariable = "Py___FETCH___";
constexpr const char *kPathVariable = "Py___PNAME___";
// Sets the variable (element 0) to the empty text, so that an answer never
// comes from an earlier statement.
void clear_exchange_text(const char *name);
// The variable's text as a new str, or None when it cannot be read as a
// string variable.
PyObject *exchange_text(const char *name);

// Stops the scripting timer for the life of the object (a modal dialog
// runs its own message loop, and no script line may run inside it), and
// starts it again at the end, on every path, while the interpreter runs.
class ScriptTimerPause {
public:
    ScriptTimerPause();
    ~ScriptTimerPause();
    ScriptTimerPause(const ScriptTimerPause &) = delete;
    ScriptTimerPause &operator=(const ScriptTimerPause &) = delete;
};

}  // namespace script
