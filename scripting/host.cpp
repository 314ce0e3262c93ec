// The interpreter host: the state word, the KOLVAR sub-commands, the
// console road and the capture cycle, timer 501.
#include "scripting/host.h"

#include <pybind11/embed.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "cmdlang/input/input_levels.h"
#include "kernel/messages/output.h"
#include "kernel/state/settings.h"
#include "platform/event_loop.h"
#include "scripting/capture_cycle.h"
#include "scripting/method_conventions.h"
#include "scripting/modules/module_registry.h"
#include "scripting/modules/module_velko.h"
#include "scripting/script_files.h"
#include "scripting/script_memory.h"
#include "scripting/script_stops.h"

namespace {

int g_state = 0;
// A stop asked for while Python code runs (a script handing "kolvar off"
// to the command language) waits until the outermost cycle has ended: the
// interpreter cannot end under its own running frames.
bool g_stop_pending = false;

PyObject *main_dict() { return PyModule_GetDict(PyImport_AddModule("__main__")); }

void start_sequence() {
    g_state = 1;
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer build: the interpreter lives until the process ends, and
    // its own allocator keeps objects in mapped arenas the leak checker does
    // not read, so everything they refer to would show as lost. From malloc
    // the references are seen.
    setenv("PYTHONMALLOC", "malloc", 0);
#endif
    if (!Py_IsInitialized()) pybind11::initialize_interpreter(false, 0, nullptr, false);
    // Fresh module objects every start: after a stop and a start nothing of
    // the earlier interpreter is left in them.
    script_register_modules(main_dict());
    script_install_execfile();
    script_stops_install();
script_memory_install();
    if (char *lib = vel_getenv("PYVELKO_LIB")) {
        std::string folder(lib);
        std::free(lib);
        if (folder.size() > 131) folder.resize(131);
        if (!folder.empty()) {
            PyObject *path = PySys_GetObject("path");  // borrowed
            PyObject *entry = PyUnicode_DecodeFSDefaultAndSize(folder.data(), Py_ssize_t(folder.size()));
            if (path && entry) PyList_Append(path, entry);
            Py_XDECREF(entry);
            PyErr_Clear();
        }
    }
    python_start_timer();
}

void test_sequence() {
    PyObject *value = PyLong_FromLong(892892);
    PyDict_SetItemString(main_dict(), "x", value);
    Py_XDECREF(value);
    CaptureCycle cycle;
    capture_run_text("for i in range(10):    print('*** You are a nice man!')", main_dict());
}

void stop_sequence() {
    // An empty command line closes what the scripts left for the command
    // language.
    velko_parse_text(";;");
    // Not pybind11::finalize_interpreter: it makes pybind11's internal
    // types in the stopping interpreter (this layer uses none of them), and
    // those outlive it, keeping the base types' dictionaries for good.
    Py_FinalizeEx();
    g_state = 0;
    python_stop_timer();
}

void timer_callback(int) { python_timer_tick(); }

// The end of a console statement or script: a message line it left
// unfinished (a TELL) is written out, as at the end of every command; a
// stop asked for meanwhile is made now.
void after_statement() {
    if (capture_depth() > 0) return;
    message_flush();
    if (g_stop_pending) {
        g_stop_pending = false;
        stop_sequence();
    }
}

}  // namespace

extern "C" {

void python_control(const char *text) {
    const char *t = text ? text : "";
    if (std::strncmp(t, "on", 2) == 0) {
        start_sequence();
    } else if (std::strncmp(t, "te", 2) == 0) {
        if (g_state == 1) test_sequence();
    } else if (std::strncmp(t, "pau", 3) == 0) {
        if (g_state == 1) {
            g_state = 2;
            python_stop_timer();
        }
    } else if (std::strncmp(t, "sta", 3) == 0) {
        if (g_state == 2) {
            g_state = 1;
            python_start_timer();
        }
    } else if (std::strncmp(t, "off", 3) == 0) {
        if (g_state == 0) return;
        if (capture_depth() > 0) g_stop_pending = true;
        else stop_sequence();
    } else {
        vel_printf("(E) Syntax error.\n");
    }
}

int python_run_line(const char *line) {
    if (g_state != 1) return 0;
    const char *l = line ? line : "";
    if (*l == ';') return 1;
    while (*l == ' ' || *l == '\t') ++l;
    {
        // The scripting timer's steps are empty lines, a hundred a second.
        const ScriptRun run(*l != '\0');
        CaptureCycle cycle;
        capture_run_text(l, main_dict());
    }
    after_statement();
    return 1;
}

int python_run_file(const char *name, const char *argument_name, int number) {
    if (g_state != 1) return 0;
    {
        const ScriptRun run;
        CaptureCycle cycle;
        script_run_file_in(name ? name : "", argument_name, number, main_dict());
    }
    after_statement();
    return 1;
}

int python_statement(const char *name) {
    // A script started from inside a running script (its command text
    // holding PYTHON) leaves the interpreter running for the outer one.
    const bool nested = capture_depth() > 0 && g_state == 1;
    python_control(g_state == 0 ? "on" : "start");
    cmd_batch_enter();
    // Command text the script's methods hand over runs at once, not after
    // this statement.
    cmd_suspend_loop();
    python_run_file(name, nullptr, 0);
    if (!nested) python_control("pause");
    cmd_resume_loop();
    cmd_batch_leave();
    return 1;
}

int get_python_state(void) { return g_state; }

void python_timer_tick(void) {
    // A tick inside a running statement (a method pumping events) would
    // nest a second cycle into it: it waits for the next one.
    if (g_state != 1 || capture_depth() > 0) return;
    python_run_line("");
}

void python_start_timer(void) { event_loop_set_timer(kPythonTimerId, 10, timer_callback); }
void python_stop_timer(void) { event_loop_kill_timer(kPythonTimerId); }

}  // extern "C"
