// Solids and irregular solids drawn as closed bodies into the item's
// OpenGL object in the surface modes: the caps cut into triangles by
// triangIt when the face-mode word asks for it (the same triangles on the
// top outline), else through the tessellator with one contour per loop,
// and two triangles for every side edge, each with its plane normal.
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

// The OpenGL drawing of a solid or irregular solid in the surface modes:
// returns what draw_item returns, sets *drawn when something was produced
// (a face triangIt refuses draws nothing, with its message).
int draw_solid_item(const ItemRecord *item, int *drawn);
