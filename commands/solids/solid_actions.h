// The final actions of the solids statements built so far: UFO and BODY
// (load a solid file as an instance item), BOOLEAN (boolean_construction.h)
// and EXTRUSION.
#pragma once

#include "commands/solids/boolean_construction.h"

extern "C" {
// mode 1 (UFO): the solid file named in SolidParams becomes a
// solid-instance item; mode 2 (BODY): the obsolete-command notice only.
void solid_load_ufo(int mode);
// EXTRUSION: its item form, or the points and data-file forms (two point
// ranges and a flag text; or two data files and a count).
void shape_extrusion(void);
// REVOLUTION: the points form (a point range, its flag text, an axis pair
// and the angle) or the data-file form (a data file, an axis pair, the
// angle and the point count).
void shape_revolution(void);
// SWEEP: the points form (path, profile and axis point ranges with the
// profile's and the path's flag texts) or the data-file form (path and
// profile data files, the axis point range and the two point counts).
void shape_sweep(void);
}
