// What the exchange class (exchange/public/import_export.h, the header
// plug-ins include) keeps for the program's own use: the IGES entity table
// the model import reads, the dialogs' start folder, the statistics log's
// name and the palette colour of an IGES colour.
#pragma once

#include <string>
#include <vector>

#include "exchange/public/import_export.h"

// One row of the IGES entity table.
struct IgesEntityRow {
    int colour = 0;  // palette index; 0 none (or red)
    int shape_id = 0;
    int level = 0;
};
std::vector<IgesEntityRow> &iges_entity_table();

// The start folder of a dialog: CASROOT (shorter than 80 characters, else
// none) followed by "/../data/" and the kind's folder.
std::string exchange_start_folder(const char *kind);
// The statistics log of an IGES file: the name cut before the first dot of
// its last component (a dot in first place does not count), then ".log".
std::string iges_log_path(const std::string &file);
// The palette index (0..254) nearest in the sum of absolute differences to
// a colour of components 0..1; ties keep the lower index.
int nearest_palette_colour(double red, double green, double blue);
