// The capture cycle: while a statement of Python runs, its standard output
// and error streams are collected in memory; when it has run, every
// standard-output line goes to the message window through the printout of
// the module Velko, then every error line through its printerr (with
// "(E) "), whatever order they were written in. Cycles nest (a script
// running a script); each gives back the streams it found.
#pragma once

#define PY_SSIZE_T_CLEAN
#include <Python.h>

class CaptureCycle {
public:
    CaptureCycle();
    ~CaptureCycle();
    CaptureCycle(const CaptureCycle &) = delete;
    CaptureCycle &operator=(const CaptureCycle &) = delete;

private:
    PyObject *outer_out_ = nullptr, *outer_err_ = nullptr;
    PyObject *out_ = nullptr, *err_ = nullptr;
};

// How many cycles run now.
int capture_depth();
// Compiles the text (as the statements of a file, named "<string>") and
// runs it in the namespace; an error in it is written to the error stream
// with its traceback.
void capture_run_text(const char *text, PyObject *globals);
// Writes the pending exception with its traceback to the error stream (the
// program never ends on a script's SystemExit).
void capture_report_error();
