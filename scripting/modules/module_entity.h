// The module Entity: items made through the creation commands' item
// definition (vector series, arcs and circles, annotations, faces, solids,
// point and line items, pipework), the description of an item, and the
// text attributes of items.
#pragma once

#include "scripting/modules/module_registry.h"

const ScriptMethodImpl *entity_methods(int *count);
