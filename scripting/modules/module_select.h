// The module Select: named indexes and the reserved ones, the partition
// system and the description of the partition's first item.
#pragma once

#include "scripting/modules/module_registry.h"

const ScriptMethodImpl *select_methods(int *count);
