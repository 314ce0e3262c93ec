// Uniting the triangles of an imported drawing (DWG_UNITE_3DFACES): a
// drawing's meshes come as 3D faces of three corners, two to each
// quadrilateral with the diagonal between them hidden.
#pragma once

#include <vector>

struct ItemRecord;

// Joins pairs of three-sided surfaces among the items (a four-point surface
// whose fourth point repeats its first counts as three-sided) into one
// four-sided surface each: both in one plane on the same layer with the
// same style and shown in the same occurrences, sharing an edge that is
// hidden in both, lying on either side of it. Each triangle joins once, in
// chain order. The number of joins.
int dwg_unite_triangle_surfaces(const std::vector<ItemRecord *> &items);
