// Stopping a running script: SIGINT and the window's break key handed to
// Python while scripts run, and os._exit made a SystemExit for this process.
#include "scripting/script_stops.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>

#include "gwin/input/input_state.h"
#include "platform/event_loop.h"
#include "scripting/script_memory.h"

namespace {

int g_depth = 0;
struct sigaction g_outer_action;
pid_t g_program = 0;

void on_interrupt(int) { PyErr_SetInterruptEx(SIGINT); }

// The window's events while a script runs: a ticker thread asks the
// interpreter every 100 ms to run the pump in the script's own thread, the
// one that owns the window, between two steps of the Python code.
constexpr auto kPumpPeriod = std::chrono::milliseconds(100);
std::atomic<bool> g_pumping{false};
// Never destroyed: a program ending inside a script (Velko.end) leaves it
// running.
std::thread *g_ticker = new std::thread;
pid_t g_ticker_process = 0;
std::mutex g_ticker_mutex;
std::condition_variable g_ticker_wake;
bool g_ticker_stop = false;

int pump_window_events(void *) {
    // A call still queued when its script ended does nothing.
    if (g_pumping.load()) event_loop_pump_once();
    return 0;
}

void tick() {
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(g_ticker_mutex);
            if (g_ticker_wake.wait_for(lock, kPumpPeriod, [] { return g_ticker_stop; })) return;
        }
        // The call is queued holding the interpreter's lock: the script's
        // thread looks at its queued calls when it takes the lock back (a
        // call queued from another thread without it would wait for the
        // next signal).
        const PyGILState_STATE state = PyGILState_Ensure();
        Py_AddPendingCall(pump_window_events, nullptr);
        PyGILState_Release(state);
    }
}

void start_ticker() {
    // Without a toolkit (the text-only mode) there is nothing to pump.
    if (!event_loop_has_pump()) return;
    g_ticker_stop = false;
    g_pumping = true;
    g_ticker_process = getpid();
    *g_ticker = std::thread(tick);
}

void stop_ticker() {
    if (!g_ticker->joinable()) return;
    // A child that a script forked has no ticker of its own to wait for.
    if (getpid() != g_ticker_process) {
        g_ticker = new std::thread;
        return;
    }
    g_pumping = false;
    {
        const std::lock_guard<std::mutex> lock(g_ticker_mutex);
        g_ticker_stop = true;
    }
    g_ticker_wake.notify_one();
    // The ticker may wait for the interpreter's lock, which this thread
    // holds.
    Py_BEGIN_ALLOW_THREADS
    g_ticker->join();
    Py_END_ALLOW_THREADS
}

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

int script_interrupt(void) {
    // An input that waits takes the key as its answer.
    if (g_depth == 0 || graphics_input_state().input_active) return 0;
    PyErr_SetInterruptEx(SIGINT);
    return 1;
}

ScriptRun::ScriptRun(bool pump_window) {
    if (g_depth++ > 0) return;
    struct sigaction action = {};
    action.sa_handler = on_interrupt;
    sigemptyset(&action.sa_mask);
    // No restart: a script waiting in a call (a sleep, a read) is woken.
    action.sa_flags = 0;
    sigaction(SIGINT, &action, &g_outer_action);
    if (pump_window) start_ticker();
}

ScriptRun::~ScriptRun() {
    if (--g_depth > 0) return;
    stop_ticker();
    script_memory_script_ended();
    // An interrupt that came after the script's last step is not carried
    // into the next one.
    PyObject *type, *value, *traceback;
    PyErr_Fetch(&type, &value, &traceback);
    if (PyErr_CheckSignals() != 0) PyErr_Clear();
    PyErr_Restore(type, value, traceback);
    sigaction(SIGINT, &g_outer_action, nullptr);
}
