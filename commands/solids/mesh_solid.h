// MESH: a solid from a triangulated surface in a data file. Each line of
// the file is an entry: "#" first skips it (it still counts), any other is
// a facet: its number, the three vertices (x y z each) and, per side (1-2,
// 2-3, 3-1), the number of the facet across it (0 for a free side). Facets
// are turned to face upwards; the mesh-to-solid builder closes an open
// surface with walls down to the base height "z=".
#pragma once

extern "C" {
// MESH out=name, fil=file, num=entries, z=base [, self=on] [, repl=on]:
// "Syntax error" without the solid file, the data file, exactly one
// number or with a count of 0.
void solid_mesh(void);
}
