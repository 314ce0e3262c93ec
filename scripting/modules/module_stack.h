// The module Stack: the model workspaces (stacks 1 to 16) and the model
// files and ASCII item lists that fill and empty them, the undo bookmarks
// of the active stack, removal of items and their counts.
#pragma once

#include "scripting/modules/module_registry.h"

const ScriptMethodImpl *stack_methods(int *count);
