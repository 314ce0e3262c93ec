// Stopping a running script: SIGINT handed to Python while scripts run, and
// os._exit made a SystemExit for this process.
#include "scripting/script_stops.h"

#include <unistd.h>

#include <csignal>

namespace {

int g_depth = 0;
struct sigaction g_outer_action;
pid_t g_program = 0;

void on_interrupt(int) { PyErr_SetInterruptEx(SIGINT); }

// os._exit for scripts: the script ends as with sys.exit; in a child that a
// script forked the process ends at once, as it must.
PyObject *script_os_exit(PyObject *, PyObject *args) {
    int status = 0;
    if (!PyArg_ParseTuple(args, "i:_exit", &status)) return nullptr;
    if (getpid() != g_program) _exit(status);
    PyObject *code = PyLong_FromLong(status);
    if (!code) return nullptr;
    PyErr_SetObject(PyExc_SystemExit, code);
    Py_DECREF(code);
    return nullptr;
}

PyMethodDef g_os_exit = {"_exit", script_os_exit, METH_VARARGS,
                         "_exit(status)\n\nEnds the script (in this program) with the exit status."};

}  // namespace

void script_stops_install() {
    g_program = getpid();
    struct sigaction before;
    sigaction(SIGINT, nullptr, &before);
    // Python raises KeyboardInterrupt for SIGINT only when its signal module
    // names a handler for it; the process's own handler goes back at once.
    PyObject *signal = PyImport_ImportModule("signal");
    PyObject *handler = signal ? PyObject_GetAttrString(signal, "default_int_handler") : nullptr;
    PyObject *done = handler ? PyObject_CallMethod(signal, "signal", "iO", SIGINT, handler) : nullptr;
    if (!done) PyErr_Clear();
    Py_XDECREF(done);
    Py_XDECREF(handler);
    Py_XDECREF(signal);
    sigaction(SIGINT, &before, nullptr);
    PyObject *os = PyImport_ImportModule("os");
    PyObject *exit = os ? PyCFunction_New(&g_os_exit, nullptr) : nullptr;
    if (!exit || PyObject_SetAttrString(os, "_exit", exit) != 0) PyErr_Clear();
    Py_XDECREF(exit);
    Py_XDECREF(os);
}

ScriptRun::ScriptRun() {
    if (g_depth++ > 0) return;
    struct sigaction action = {};
    action.sa_handler = on_interrupt;
    sigemptyset(&action.sa_mask);
    // No restart: a script waiting in a call (a sleep, a read) is woken.
    action.sa_flags = 0;
    sigaction(SIGINT, &action, &g_outer_action);
}

ScriptRun::~ScriptRun() {
    if (--g_depth > 0) return;
    // An interrupt that came after the script's last step is not carried
    // into the next one.
    PyObject *type, *value, *traceback;
    PyErr_Fetch(&type, &value, &traceback);
    if (PyErr_CheckSignals() != 0) PyErr_Clear();
    PyErr_Restore(type, value, traceback);
    sigaction(SIGINT, &g_outer_action, nullptr);
}
