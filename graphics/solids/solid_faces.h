// Solids and irregular solids whose face-mode word asks for triangulated
// faces, drawn into the item's OpenGL object: the bottom outline cut into
// triangles by triangIt, the same triangles on the top outline, and two
// triangles for every side edge, each with its plane normal.
#pragma once

#include <array>
#include <vector>

struct ItemRecord;

// The face-mode word that selects triangulated faces.
const int kTriangulatedFaces = -222222;

// The face-mode word of a solid or irregular solid (0 for other types).
int solid_face_mode(const ItemRecord *item);

// The triangles of a planar outline (points of three doubles, one pen word
// each: the pen of the edge that leaves the point, -1 a pen-up move into
// or out of a hole) as triples of 0-based indices into the outline; false
// when triangIt refused it (with its message).
bool triangulate_outline(const std::vector<std::array<double, 3>> &points, const std::vector<int> &words,
                         std::vector<std::array<int, 3>> *triangles);

// The OpenGL drawing of such an item in the surface modes: returns what
// draw_item returns, sets *drawn when something was produced.
int draw_triangulated_solid(const ItemRecord *item, int *drawn);
