// The scan of a drawing before its mapping tables are written: its layers
// with their states and its linetypes with their dashes, each listed in a
// text file. Nothing of the drawing enters the model.
#pragma once

#include <string>

#include "exchange/dxf/kit/kit_database.h"

// The layer list of a read drawing: "n name\n", with states "n name ON
// THAWED VPTHAWED UNLOCKED\n" (OFF, FROZEN, VPFROZEN, LOCKED as they apply).
std::string dwg_layer_list(const kit::Database &db, bool with_states);
// The linetype list, ByBlock and ByLayer left out: "n name\n", in the new
// dash-table format "n name %f %f ...\n" (absolute dash lengths) and the
// fixed line of Continuous.
std::string dwg_linetype_list(const kit::Database &db, bool new_format);

extern "C" {
// The drawing's lists written to the files that SCANLAYER and SCANLINETYPE
// name (either may be unset). 1 when the drawing was read and every file
// named was written; 0 after the error line and DWG_ERROR.
int dwg_scan_run(const char *drawing_path);
}
