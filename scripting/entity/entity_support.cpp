// The steps the Entity methods share (entity_support.h).
#include "scripting/entity/entity_support.h"

namespace script {

bool optional_point(PyObject *object, Point *point, bool *given) {
    *given = object != nullptr && object != Py_None;
    if (!*given) return true;
    return point_arg(object, point) != 0;
}

}  // namespace script
