// The entity writers of the export: each makes one entity of the drawing
// with the state's colour, linetype name and layer (DwgExportState) and
// appends it to the block being filled, or to model space when none is.
// A writer that the drawing refuses writes nothing and lets the walk go on.
// Angles are radians; arcs and circles lie in the plane of their normal,
// written in its own object coordinate system.
#pragma once

#include <string>
#include <vector>

#include "exchange/dxf/kit/kit_database.h"

struct DimensionStyleValues;

// The fill of a hatch: solid, or a named pattern at an angle (radians)
// and scale with its line sets (angle in radians, base point in the
// hatch's plane, offset from line to line, dashes; none: the reader takes
// the pattern by its name).
struct HatchWriteLine {
    double angle = 0, base[2] = {0, 0}, offset[2] = {0, 0};
    std::vector<double> dashes;
};
struct HatchWriteFill {
    bool solid = false;
    std::string pattern;
    double angle = 0, scale = 1;
    std::vector<HatchWriteLine> lines;
};
// A hatch over polyline loops (the first the outline, the others holes) in
// the plane of the normal. R12 drawings have no hatches: nothing is written.
void dwg_write_hatch(const std::vector<std::vector<kit::Point3>> &loops, kit::Point3 normal,
                     const HatchWriteFill &fill);
void dwg_write_face(const kit::Point3 points[4], const int visible[4]);
void dwg_write_arc(kit::Point3 centre, double radius, double start, double end,
                   kit::Point3 normal = kit::Point3{0, 0, 1});
void dwg_write_circle(kit::Point3 centre, double radius, kit::Point3 normal = kit::Point3{0, 0, 1});
// A point takes the state's layer only when with_layer is set.
void dwg_write_point(kit::Point3 position, bool with_layer);
// Nonzero when written.
int dwg_write_3dpolyline(int count, const kit::Point3 *points);
// Horizontal modes 0..5 (left, center, right, aligned, middle, fit) and
// vertical modes 0..3 (base, bottom, middle, top); others give 0. The
// alignment point places the text unless both modes are 0. The style is
// matched by its upper-cased name; no match keeps the default style.
void dwg_write_text(kit::Point3 position, kit::Point3 alignment, double height, double width_factor, double rotation,
                    const std::string &text, int horizontal, int vertical, const std::string &style);
// Lines separated by "\P", anchored at the attachment (1 top left, 2 top
// centre ... 9 bottom right); width 0 wraps nothing. An R12 file has no
// multiline texts: there each line becomes a text of its own.
void dwg_write_mtext(kit::Point3 location, double height, double width, double rotation, const std::string &text,
                     const std::string &style, int attachment = 1);
// A reference to a block (scale 1, 1, 1 at the origin); null on failure.
kit::ObjectId dwg_write_block_reference(kit::ObjectId block, int owner);
// A reference placed by its insertion point, three scale factors and a
// rotation, with the state's linetype and layer and no colour of its own.
void dwg_write_block_insert(kit::ObjectId block, kit::Point3 insertion, const double scale[3], double rotation,
                            int owner);
// The text style whose upper-cased name equals the upper-cased name given;
// null when none.
kit::ObjectId dwg_text_style_find(const std::string &name);
// The block being filled when one is open, else model space.
int dwg_write_owner();
