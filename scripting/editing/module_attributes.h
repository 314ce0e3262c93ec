// The attribute modules Fragment, Color, Dash, Thickness, Font, Hatch and
// Render: the current values new items take and the tables behind them.
#pragma once

#include "scripting/modules/module_registry.h"

const ScriptMethodImpl *fragment_methods(int *count);
const ScriptMethodImpl *color_methods(int *count);
const ScriptMethodImpl *dash_methods(int *count);
const ScriptMethodImpl *thickness_methods(int *count);
const ScriptMethodImpl *font_methods(int *count);
// Hatch and Render: set and get, which take anything and do nothing.
const ScriptMethodImpl *pattern_methods(int *count);
// The routine of those methods (and of Modify.replace): any arguments,
// None.
PyCFunction script_accept_anything();
