// Steps the Entity methods share: optional point keywords and the
// refusals of texts handed on as data.
#pragma once

#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include "scripting/method_conventions.h"

namespace script {

// A point keyword: false with the parser's TypeError when it is given but
// not a tuple of three numbers; *given tells whether it was given (None
// counts as not given).
bool optional_point(PyObject *object, Point *point, bool *given);

}  // namespace script
