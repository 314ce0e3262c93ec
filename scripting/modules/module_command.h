// The module Command: FLOOD, the polygon boolean of two faces, the device
// and program drawing switches, WHERE and RESET.
#pragma once

#include "scripting/modules/module_registry.h"

const ScriptMethodImpl *command_methods(int *count);
