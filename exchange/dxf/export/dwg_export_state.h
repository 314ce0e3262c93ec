// The state of one export: the drawing being filled, the item walk (the
// item converted and the next one, its layer and whether the layer is
// mapped), the current colour, linetype name and layer of the writers, the
// block being filled, the default text style, the dimension style last
// made, the extents of what the item walk has written and the export's
// kind and release.
#pragma once

#include <array>
#include <map>
#include <string>

#include "exchange/dxf/kit/kit_database.h"

struct ItemRecord;

constexpr double kExtentsStart = 999999;

struct DwgExportState {
    kit::Database *db = nullptr;
    ItemRecord *next_item = nullptr;
    ItemRecord *item = nullptr;  // the item being converted
    int layer_number = 0;        // stored layer + 1; 0 none
    int layer_mapped = 0;        // the layer is in the layer mapping table
    int colour = 256;
    std::string linetype = "CONTINUOUS";
    kit::ObjectId layer;
    kit::ObjectId target_block;
    int in_block = 0;
    kit::ObjectId default_text_style;
    kit::ObjectId dim_style;
    double min[3] = {kExtentsStart, kExtentsStart, kExtentsStart};
    double max[3] = {-kExtentsStart, -kExtentsStart, -kExtentsStart};
    int kind = 1;       // 0 DWG, 1 DXF
    bool r12 = false;   // the file is written as R12
    int arrow_blocks = 1;      // the number the next arrow block gets
    int dimension_blocks = 1;  // the number of the next "*D" block
    int hatch_blocks = 1;      // the number of the next hatch block
    // The extents of each submodel block's contents (minimum, maximum).
    std::map<std::string, std::array<double, 6>> block_extents;
};

DwgExportState &dwg_export_conversion_state();

// The item walk over the active workspace: starts it (extents back to their
// start), and delivers the next item that is neither a member of
// BACKGROUND or of index 3 nor excluded by the export filter: 1 with its
// absolute type, its layer's drawing name (empty without a layer) and that
// layer's colour; 0 at the end.
void dwg_export_walk_start();
// The extents back to their start (999999 and -999999).
void dwg_export_walk_extents_reset();
int dwg_export_next_item(int *type, std::string *layer_name, int *layer_colour);
void dwg_export_extents_get(double min[3], double max[3]);
// Widens the extents by a point written.
void dwg_export_extents_add(const kit::Point3 &p);
void dwg_export_extents_add(const double p[3]);

// The colour of a pen number: 256 (by layer) when DXF_COLOR_BY_LAYER is on
// and the item's layer is a mapped one, else the pen; stored as the state's
// colour.
int dwg_export_item_colour(int pen);
// Makes the linetype of a dash number current: "CONTINUOUS" for 0, else
// the dash table's name or "LTYP-<d>", made with its pattern when the
// drawing has none of that name.
int dwg_export_set_linetype(int dash);
// Both from a pen word: its colour by the by-layer rule and its dash's
// linetype; the colour.
int dwg_export_pen(int pen_word);

// Converts the current item by its type into the drawing (model space, or
// the block being filled); inside a submodel block a submodel is not
// converted.
void dwg_export_convert_item(int type, bool inside_submodel);
