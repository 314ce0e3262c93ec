// The exchange-file methods of Autocad and Nurbs, the NURBS display
// settings and the inquiries Nurbs.info and Ufo.info.
#pragma once

#include <vector>

#include "scripting/modules/module_registry.h"

const ScriptMethodImpl *autocad_methods(int *count);
// Ufo: load, boolean (ufo_methods.cpp) and info.
const ScriptMethodImpl *ufo_methods(int *count);
void ufo_solid_methods(std::vector<ScriptMethodImpl> *rows);
// Nurbs.get, save, the six display settings and info.
void nurbs_exchange_methods(std::vector<ScriptMethodImpl> *rows);
