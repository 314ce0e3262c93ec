// How a running script is stopped without stopping the program: Ctrl-C
// (SIGINT) and the window's break key raise KeyboardInterrupt in the Python
// code that runs, and
// os._exit ends the script as sys.exit does (a SystemExit, reported with
// its traceback) instead of the process.
#pragma once

#define PY_SSIZE_T_CLEAN
#include <Python.h>

// After each start of the interpreter: Python's signal module is told that
// SIGINT raises KeyboardInterrupt (the handler of the process itself stays
// as it was), and os._exit is replaced for this process (a child forked by
// a script still ends at once through it).
void script_stops_install();

// The window's break key: while a script runs and no input waits, its
// interrupt is raised (KeyboardInterrupt at its next step) and the answer
// is 1; else 0.
int script_interrupt(void);

// While one lives (they nest), SIGINT goes to the running Python code; the
// process's own SIGINT handler comes back when the outermost one ends, and
// an interrupt that came too late for the code is dropped. In a program
// with windows the window's events are handled every 100 ms meanwhile
// (pure Python code never waits in the message loop), so that the break
// key reaches the script; the scripting timer's empty steps (pump_window
// false) start no such round.
class ScriptRun {
public:
    explicit ScriptRun(bool pump_window = true);
    ~ScriptRun();
    ScriptRun(const ScriptRun &) = delete;
    ScriptRun &operator=(const ScriptRun &) = delete;
};
