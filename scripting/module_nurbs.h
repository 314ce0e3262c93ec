// The module Nurbs: the constructions of shape-layer items that are built
// (extrusion, revolution and sweep of curve and profile items).
#pragma once

#include "scripting/module_registry.h"

const ScriptMethodImpl *nurbs_methods(int *count);
