// The module Math: the point geometry of the command language's functions
// on points given as tuples, and its angle unit and decimal places.
#pragma once

#include "scripting/modules/module_registry.h"

const ScriptMethodImpl *math_methods(int *count);
