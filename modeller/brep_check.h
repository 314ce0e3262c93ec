// A checker of the invariants of a solid definition: owner lists, winged
// edges (wings reciprocal at both ends, the loop of each side continued by
// the next edge), vertex valences and fans, loop walks matching their edge
// counts, and the Euler-Poincare relation V - E + F = 2(S - H) + R.
#pragma once
#include <string>

#include "modeller/brep_records.h"

struct BrepCounts {
    int shells = 0, faces = 0, loops = 0, edges = 0, vertices = 0;
    int rings = 0;  // loops beyond the first of each face
    int genus = 0;  // H solved from the Euler-Poincare relation
};

// 1 when every invariant holds; otherwise 0 with one line per problem in
// *report (when given). The counts are filled either way.
int brep_check(const SolidDefinition *def, BrepCounts *counts, std::string *report);
