// Filling the drawing of an export: the dates, registered applications,
// text styles (the fixed two and one per font of the font table), the
// shape-file style and the fixed linetypes, the items of the walk, the
// layout "ODA Layout" with its viewport and the active viewport fitted to
// what was written; beside it the layer, text style, linetype and block
// operations and the model-space writers the item converters use.
#pragma once

#include <string>

#include "exchange/dxf/kit/kit_database.h"

// Julian date of a time in seconds since 1970 (universal time).
double julian_date(double unix_seconds);

void dwg_database_fill(kit::Database &db);

kit::ObjectId dwg_layer_get(kit::Database &db, const std::string &name, int colour, const std::string &linetype);
kit::ObjectId dwg_text_style_add(kit::Database &db, const std::string &name, double size, double x_scale,
                                 double prior_size, double obliquing, const std::string &file_name, bool shape_file,
                                 const std::string &typeface, bool bold, bool italic, int charset,
                                 int pitch_and_family);
kit::ObjectId dwg_linetype_add(kit::Database &db, const std::string &name, const std::string &comments);
// Makes the linetype current by name, created with its dashes when the
// drawing has none of that name ("CONTINUOUS" is always there); 0 when the
// drawing refused it, else 1.
int dwg_linetype_make_current(const std::string &name, int count, double length, const double *dashes);
void dwg_fixed_linetypes_add(kit::Database &db, kit::ObjectId shape_style, kit::ObjectId text_style);
void dwg_layout_add(kit::Database &db);

kit::ObjectId dwg_block_get(const std::string &name);
void dwg_block_begin(const std::string &name, int colour);
void dwg_block_end();

// Model-space writers: the state's colour and linetype, the layer given
// (null: "0"). Lines and runs append into the block being filled when one
// is open; a run of two points is a line unless DXF_EXPORT_LINE_AS_POLYLINE
// is on, longer runs are 3D polylines.
int dwg_model_write_line(int count, const kit::Point3 *points, kit::ObjectId layer);
int dwg_model_write_segments(const kit::Point3 *points, int count, int colour, int hint);
