// BREP and IGES files read into the shape layer: the file's shapes loaded,
// the kind lists (solids, shells, faces, edges) replaced and the parts of
// every shape registered; then the walk over the kind lists that the
// model import turns into items, with the IGES colour and layer of each
// shape. Loading and registering are separate steps, so that an import
// that replaces the model empties it only once the file was read.
#pragma once

#include <TopTools_HSequenceOfShape.hxx>

// The shapes of a file (one for BREP, the roots' shape for IGES, which also
// fills the IGES entity table); false, after the layer's error box, when
// the file cannot be read.
bool brep_file_load(const char *path, Handle(TopTools_HSequenceOfShape) & shapes);
bool iges_file_load(const char *path, Handle(TopTools_HSequenceOfShape) & shapes);
// New empty kind lists and the parts of every shape registered; false at
// the first failure (what was registered stays).
bool shapes_register(const Handle(TopTools_HSequenceOfShape) & shapes);

// One shape of the walk: item type 23 solid, 24 shell, 25 face, 26 curve,
// 11 arc (three points, full circle flag), 3 vector series (points).
constexpr int kImportMaxPoints = 4096;
struct ImportShape {
    int id = 0;
    int type = 0;
    double points[3 * kImportMaxPoints];
    int count = 0;
    int full_circle = 0;
    int colour = 0;
    int layer = 0;
};

extern "C" {
// Load and register in one (1 done, 0 not). The IGES form reads the layer
// mapping table (TABLAYER) for the levels; the BREP form empties the IGES
// entity table.
int brep_file_read(const char *path);
int iges_file_read(const char *path);
// The walk back to the first solid and the first IGES entity.
void import_enumeration_reset(void);
}
// 1 and the next shape of the walk; 0 when it is over (or Open CASCADE
// failed on the shape).
int sal_import_next(ImportShape *shape);
