// HYPERPATCH's patch solid: a grid of rows x cols points becomes the
// triangulated top of a closed solid (each quad split by its diagonal from
// point (i + 1, j) to point (i, j + 1)); four side faces run from the grid's
// border down to a flat base through one further point, square to the
// direction from the grid's first point to that point.
#pragma once
#include <cstdint>
#include <vector>

#include "commands/solids/point_data.h"

// The base's corner under grid corner c: the foot of the perpendicular
// from the base point onto the line through c along the unit direction d.
void patch_base_corner(const double corner[3], const double base[3], const double d[3], double out[3]);

// Builds the patch solid of the grid (row after row, cols points a row)
// and writes it to the solid file name. Face tags: 1 the patch, 2 to 5 the
// sides in corner order, 6 the base. 1 with *id left in memory; 0 after
// "ADVOPS : error makepa " with nothing left.
int makepa(const char *name, int32_t *id, const std::vector<Point3> &grid, int cols, int rows,
           const double base[3]);

// HYPERPATCH's front: the grid from the data file (values cols, rows and
// the base point's variable number) or from the point variables (values
// cols, rows, the first grid variable's and the base point's numbers),
// the solid built, checked on request, reported and kept as an item with
// the result-item flag. 1 on success; 0 with the IF-error flag set.
int patch_front(void);

extern "C" {
// HYPERPATCH name, h {, h}: "Syntax error" without four numbers, or three
// and a data file.
void solid_hyperpatch(void);
}
