// The module Nurbs: the curves, surfaces, exchange files and display
// settings of shape-layer items.
#pragma once

#include "scripting/modules/module_registry.h"

const ScriptMethodImpl *nurbs_methods(int *count);
