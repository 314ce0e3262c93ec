// The state of one export: the drawing being filled, the current colour,
// linetype name and layer of the writers, the block being filled, the
// default text style, the dimension style last made, the extents of what
// the item walk has written and the export's kind.
#pragma once

#include <string>

#include "exchange/dwg/kit/kit_database.h"

constexpr double kExtentsStart = 999999;

struct DwgExportState {
    kit::Database *db = nullptr;
    int colour = 256;
    std::string linetype = "CONTINUOUS";
    kit::ObjectId layer;
    kit::ObjectId target_block;
    int in_block = 0;
    kit::ObjectId default_text_style;
    kit::ObjectId dim_style;
    double min[3] = {kExtentsStart, kExtentsStart, kExtentsStart};
    double max[3] = {-kExtentsStart, -kExtentsStart, -kExtentsStart};
    int kind = 1;
};

DwgExportState &dwg_export_conversion_state();

// The item walk: starts it (extents back to their start), delivers the
// items of the active workspace one by one to the writers (false at the
// end), and gives the extents of what was written.
void dwg_export_walk_start();
bool dwg_export_next_item();
void dwg_export_extents_get(double min[3], double max[3]);
// Widens the extents by a point written.
void dwg_export_extents_add(const kit::Point3 &p);
