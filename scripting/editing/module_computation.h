// The module Computation: area, volume, mass, length, zone and the point
// tests, through the measurement statements' workers.
#pragma once

#include "scripting/modules/module_registry.h"

const ScriptMethodImpl *computation_methods(int *count);
