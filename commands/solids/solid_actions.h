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
}
