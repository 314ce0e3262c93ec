// Methods that hand a statement line to the command language: the checks
// an operand from a script passes before it becomes part of a line, the
// run of the line, and the counts read back from a variable of their own.
#pragma once

#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include <string>

#include "scripting/method_conventions.h"

namespace script {

// The longest statement line the command language reads.
constexpr size_t kStatementLineMax = 131;

// The text in capitals (ASCII letters only).
std::string upper_case(const std::string &text);

// An index name the method may put into a statement: at most limit
// characters, a letter first, then letters, digits or underscores.
// Otherwise an "(E) " line naming the method and false.
bool index_name_ok(const Text &name, size_t limit, const char *method);

// A selection text (the primers of a statement): at most limit characters
// and nothing that ends the line or starts another statement.
bool selection_text_ok(const Text &text, size_t limit, const char *method);

// The strings of a list joined in list order, without separator (the
// latch letters of setLatch and latch). False with a TypeError when the
// object is no list or holds something that is no text.
bool join_strings(PyObject *list, const char *method, Text *joined);

// A file name a method hands to the file actions, which take it as a
// terminated text: at most 255 characters and no NUL.
bool file_name_ok(const Text &name, const char *method);

// Runs the line at once, nested, with every level it opens. A line longer
// than the command language reads is refused with an "(E) " line naming
// the method and nothing runs (false).
bool run_statement(const std::string &line, const char *method);

// Opens a variable level, declares the number variable V1 there, runs the
// line (which is to store a count in V1), reads V1 and closes the level on
// every road. The count as an int, or None when V1 could not be read.
PyObject *count_in_own_level(const std::string &line, const char *method);

}  // namespace script
