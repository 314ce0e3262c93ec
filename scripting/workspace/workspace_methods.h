// The method tables of the second halves of the modules Stack and Select:
// their module files join them to their own tables.
#pragma once

#include "scripting/modules/module_registry.h"

// Select: picks, areas, the background, packing, joins and splits, the
// selection tolerance and transparency.
const ScriptMethodImpl *select_pick_methods(int *count);
// Select: latching and the meet searches along a path.
const ScriptMethodImpl *select_meet_methods(int *count);
// Stack: buffer, order, expansion, plot files, replacement, listings,
// attributing, unit and classification.
const ScriptMethodImpl *stack_item_methods(int *count);
// Stack: the defaults new items are made with.
const ScriptMethodImpl *stack_default_methods(int *count);
