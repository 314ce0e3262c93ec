// BREP and IGES files imported into the active model: the file read into
// the shape layer, then every solid, shell, face and free edge made an
// item (body, shell, surface; arc, vector series or curve by the edge's
// curve). An IGES import can carry each root entity's colour (IGES_COLORS)
// and its level, mapped to a layer through the layer table (IGES_LEVELS).
#pragma once

extern "C" {
// 1 read, 0 not. With add 0 the model is replaced, but only by a file that
// was read: a file that cannot be read leaves the model as it was.
int sal_import_brep(const char *name, int add);
int sal_import_iges(const char *name, int add);
// The file commands' forms: 0 done, 1 not.
int brep_import_file(const char *name, int add);
int iges_import_file(const char *name, int add);
}
