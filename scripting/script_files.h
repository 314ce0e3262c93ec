// Script files: read and compiled by the host, so that a file's name only
// ever names a file and never becomes part of Python text.
#pragma once

#define PY_SSIZE_T_CLEAN
#include <Python.h>

// Runs the script file (its name resolved as every file name of the
// program) in the namespace globals, or, with an argument name, in a fresh
// namespace holding only that name bound to number. Errors (a file that
// cannot be read, a syntax error, an exception) are written to the error
// stream with their traceback.
void script_run_file_in(const char *name, const char *argument_name, int number, PyObject *globals);
// Puts execfile(name[, globals[, locals]]) among the builtins: the file
// runs in the caller's namespace (or the ones given); its exceptions pass to
// the caller.
void script_install_execfile();
