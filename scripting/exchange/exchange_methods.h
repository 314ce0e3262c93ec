// The exchange-file methods of Autocad and Nurbs, the NURBS display
// settings and the inquiries Nurbs.info and Ufo.info.
#pragma once

#include <vector>

#include "scripting/module_registry.h"

const ScriptMethodImpl *autocad_methods(int *count);
// Ufo.info (load and boolean are not built).
const ScriptMethodImpl *ufo_methods(int *count);
// Nurbs.get, save, the six display settings and info.
void nurbs_exchange_methods(std::vector<ScriptMethodImpl> *rows);
