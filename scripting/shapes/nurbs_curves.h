// The curve methods of the module Nurbs: Bezier, cubic and B-spline curves
// through point lists, general curves, ellipses, interpolated curves,
// profiles, projections and the conversion of the partition's items.
#pragma once

#include <vector>

#include "scripting/modules/module_registry.h"

void nurbs_curve_methods(std::vector<ScriptMethodImpl> *rows);
// split, intersection and derivatives (nurbs_queries.cpp).
void nurbs_query_methods(std::vector<ScriptMethodImpl> *rows);
