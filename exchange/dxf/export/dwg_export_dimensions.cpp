// Export of dimensions: an aligned or a three-point angular dimension with
// a dimension style of its own (named after its justification, font,
// arrows and text side), arrow blocks for the program's arrow kinds, and
// the dimension's block ("*D" n) computed here: its lines or arc, its
// extension lines, its two arrow references and its text, so that a reader
// drawing the block shows the dimension.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "commands/settings/run_settings.h"
#include "exchange/dxf/export/dwg_database_fill.h"
#include "exchange/dxf/export/dwg_entity_writers.h"
#include "exchange/dxf/export/dwg_export_items.h"
#include "exchange/dxf/export/dwg_export_state.h"
#include "exchange/dxf/dwg_settings.h"
#include "exchange/dxf/mapping_tables.h"
#include "graphics/annotation_drawing/dimensions.h"
#include "graphics/projection/view_angles.h"
#include "kernel/geometry/constants.h"
#include "kernel/state/pen_word.h"
#include "model/edit/item_edit.h"
#include "model/store/item_access.h"

using kit::Entity;
using kit::GroupValue;
using kit::ObjectId;
using kit::Point3;

namespace {

// Turns the current dimension item of the shared export state into a dimension style, a drawn
// block and a DIMENSION entity. dwg_export_dimension reads the item and settles geometry, sizes,
// text and arrow names in one DimensionValues; write_dimension then creates the style, the block
// and the entity in that order, since the entity names the other two. While the block is filled,
// the shared state is redirected to it and afterwards put back. Two counters, one for block names
// and one for style names, and a remembered decimals count carry over from one dimension to the
// next.
struct V {
    double x = 0, y = 0, z = 0;
};
V v_of(const double p[3]) { return V{p[0], p[1], p[2]}; }
V operator+(V a, V b) { return V{a.x + b.x, a.y + b.y, a.z + b.z}; }
V operator-(V a, V b) { return V{a.x - b.x, a.y - b.y, a.z - b.z}; }
V operator*(double k, V a) { return V{k * a.x, k * a.y, k * a.z}; }
double dot(V a, V b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double len(V a) { return std::sqrt(dot(a, a)); }
// A zero vector yields the x axis instead of a division by zero, so two coinciding points still
// give a usable direction and a measured length of 0.
V unit(V a) {
    const double l = len(a);
    return l > 0 ? (1.0 / l) * a : V{1, 0, 0};
}
Point3 p3(V a) { return Point3{a.x, a.y, a.z}; }

// What the dimension's style, entity and block are made of.
struct DimensionValues {
    bool angular = false;
    // x1 and x2 are the origins of the extension lines, not the ends of the dimension line.
    // line_point serves the aligned kind; centre and arc_point serve the angular kind.
    V x1, x2, line_point, centre, arc_point, text_position;
    // An empty text means the measured value and a single blank means no text at all;
    // dimension_block keeps to both meanings. block1 and block2 are the arrow block names.
    std::string text, style, text_style, block1, block2;
    double text_height = 0.18, arrow_size = 0, text_gap = 0, width = 1;
    // A nonzero se1 or se2 suppresses that extension line. tad 1 puts the text above the line and
    // 0 centres it on the line. In both colours 256 is by layer and becomes 0, by block, inside
    // the dimension's block.
    int tad = 1, decimals = 0, fit = 1, se1 = 1, se2 = 1, tix = 1, text_colour = 0, colour = 0;
};

// Holds the last positive decimals setting met by dwg_export_dimension. A dimension exported while
// that setting is zero or negative takes this value over.
int &previous_decimals() {
    static int d = 0;
    return d;
}

// Pads a one-digit arrow kind for the style name: 3 gives "03", 12 stays "12".
std::string two_digits(int kind) {
    char b[16];
    std::snprintf(b, sizeof b, kind < 10 ? "0%d" : "%d", kind);
    return b;
}

// The centre of the circle through three points in the view plane: the
// meeting of the perpendicular bisectors of p1-p2 and p2-p3.
bool circle_centre(V p1, V p2, V p3, V *c) {
    // Solves m1 + t*d1 = m2 + s*d2 for t by Cramer's rule, in x and y only. For (1,0), (0,1),
    // (-1,0) the midpoints are (0.5,0.5) and (-0.5,0.5), det is -1, t is about 0.707 and the
    // centre comes out at (0,0).
    double a1 = 0, a2 = 0;
    const double q1[3] = {p1.x, p1.y, p1.z}, q2[3] = {p2.x, p2.y, p2.z}, q3[3] = {p3.x, p3.y, p3.z};
    segment_view_angle(q1, q2, &a1);
    segment_view_angle(q2, q3, &a2);
    const V m1 = 0.5 * (p1 + p2), m2 = 0.5 * (p2 + p3);
    const V d1{std::cos(a1 + kPi / 2), std::sin(a1 + kPi / 2), 0}, d2{std::cos(a2 + kPi / 2), std::sin(a2 + kPi / 2), 0};
    const double det = d1.x * (-d2.y) - d1.y * (-d2.x);
    // Points on one line have parallel bisectors and so no centre; *c is left untouched and the
    // caller gives up the dimension.
    if (std::fabs(det) < 1e-12) return false;
    const V r = m2 - m1;
    const double t = (r.x * (-d2.y) - r.y * (-d2.x)) / det;
    *c = m1 + t * d1;
    // The z of the sum is not part of the solution, so the centre is put at the height of the
    // first point.
    c->z = p1.z;
    return true;
}

// The measured value in the style's decimals, as a reader would show it.
std::string measured(const DimensionValues &d) {
    char b[64];
    if (d.angular) {
        // The angle runs counter-clockwise from x1 to x2, so their order decides between an angle
        // and its complement to 360 degrees. With x1 at 0 and x2 at 90 degrees and no decimals the
        // result is "90%%d", where %%d is the drawing code for the degree sign.
        const V a = d.x1 - d.centre, c = d.x2 - d.centre;
        double angle = std::atan2(c.y, c.x) - std::atan2(a.y, a.x);
        while (angle < 0) angle += 2 * kPi;
        std::snprintf(b, sizeof b, "%.*f%%%%d", d.decimals, angle * 180 / kPi);
    } else {
        std::snprintf(b, sizeof b, "%.*f", d.decimals, std::fabs(dot(d.x2 - d.x1, unit(d.x2 - d.x1))));
    }
    return b;
}

void block_line(V a, V b) {
    const Point3 p[2] = {p3(a), p3(b)};
    dwg_model_write_line(2, p, kit::ObjectId());
}

void block_arrow(const std::string &name, V at, V x_axis, double size) {
    DwgExportState &s = dwg_export_conversion_state();
    // No arrow is drawn for a zero size, for the name "_NONE", or for a block the database doesn't
    // hold; the rest of the dimension is still written.
    if (name == "_NONE" || size <= 0) return;
    const ObjectId block = s.db->find_block(name);
    if (block.is_null()) return;
    const double scale[3] = {size, size, size};
    // The insert is written without a linetype of its own. The old value must come back, because
    // write_dimension later copies s.linetype into the entity.
    const std::string linetype = s.linetype;
    s.linetype = "";
    dwg_write_block_insert(block, p3(at), scale, std::atan2(x_axis.y, x_axis.x), dwg_write_owner());
    s.linetype = linetype;
}

// The dimension's own block: what a reader draws for it.
std::string dimension_block(const DimensionValues &d) {
    DwgExportState &s = dwg_export_conversion_state();
    // The counter moves on even when the block can't be added, so a number is not handed out twice
    // by this function.
    const std::string name = "*D" + std::to_string(s.dimension_blocks++);
    // These five values are saved because the writers called below take their target, layer and
    // colour from the shared state.
    const ObjectId target = s.target_block;
    const int in_block = s.in_block, colour = s.colour;
    const ObjectId layer = s.layer;
    try {
        s.target_block = s.db->add_block(name, Point3());
        // Flag 1 marks the block as anonymous, as the "*D" name requires.
        s.db->block(s.target_block).flags = 1;
    } catch (const kit::KitError &) {
        return "";
    }
    s.in_block = 1;
    // The block's strokes in the dimension's colour (by block when that is
    // by layer), on the block's own layer.
    const int stroke_colour = d.colour == 256 ? 0 : d.colour;
    s.layer = ObjectId();
    s.colour = stroke_colour;
    double text_angle = 0;
    if (!d.angular) {
        const V u = unit(d.x2 - d.x1);
        // Drops x1 and x2 square onto the line through line_point. With x1 (0,0), x2 (4,0) and
        // line_point (1,2), the direction is (1,0) and the feet are (0,2) and (4,2).
        const V d1 = d.line_point + dot(d.x1 - d.line_point, u) * u;
        const V d2 = d.line_point + dot(d.x2 - d.line_point, u) * u;
        block_line(d1, d2);
        // An extension line is left out when suppressed, or when its origin already lies on the
        // dimension line and the stroke would have no length.
        if (!d.se1 && len(d1 - d.x1) > 1e-9) block_line(d.x1, d1);
        if (!d.se2 && len(d2 - d.x2) > 1e-9) block_line(d.x2, d2);
        // Both arrows get an x axis pointing away from the other end, so they face outwards.
        block_arrow(d.block1, d1, d1 - d2, d.arrow_size);
        block_arrow(d.block2, d2, d2 - d1, d.arrow_size);
        text_angle = std::atan2(u.y, u.x);
        // Turns text by half a circle when it would read upside down. A line at 180 degrees gives
        // text at 360, and one at -90 gives 90; a line at exactly 90 degrees stays as it is.
        if (text_angle > kPi / 2 + 1e-7 || text_angle <= -kPi / 2 + 1e-7) text_angle += kPi;
    } else {
        const double r = len(d.arc_point - d.centre);
        const V e1 = d.x1 - d.centre, e2 = d.x2 - d.centre, ap = d.arc_point - d.centre;
        double a1 = std::atan2(e1.y, e1.x), a2 = std::atan2(e2.y, e2.x);
        const double ap_angle = std::atan2(ap.y, ap.x);
        // Counter-clockwise turn from one angle to another, brought into 0 up to but not including
        // a full circle, so that angles either side of the atan2 jump compare correctly.
        auto ccw = [](double from, double to) {
            double a = to - from;
            while (a < 0) a += 2 * kPi;
            while (a >= 2 * kPi) a -= 2 * kPi;
            return a;
        };
        // The arc runs the way that passes the arc point.
        if (ccw(a1, ap_angle) > ccw(a1, a2)) std::swap(a1, a2);
        // The ends are already in drawing order here. With ends at 0 and 90 degrees and the arc
        // point at 45 they stay; with the arc point at 200 they change places, and the arc runs
        // from 90 degrees on through 200 to 0.
        dwg_write_arc(p3(d.centre), r, a1, a2);
        const V s1 = d.centre + r * V{std::cos(a1), std::sin(a1), 0};
        const V s2 = d.centre + r * V{std::cos(a2), std::sin(a2), 0};
        // After a swap s1 may belong to x2, so the origins are matched to the arc ends by
        // distance. On a tie the <= here and the < below pick different origins.
        const V near1 = len(s1 - d.x1) <= len(s1 - d.x2) ? d.x1 : d.x2;
        const V near2 = len(s2 - d.x1) < len(s2 - d.x2) ? d.x1 : d.x2;
        if (len(s1 - near1) > 1e-9) block_line(near1, s1);
        if (len(s2 - near2) > 1e-9) block_line(near2, s2);
        // The axes are tangents leading away from the arc: clockwise at its start,
        // counter-clockwise at its end. A start at 0 degrees gives (0,-1).
        block_arrow(d.block1, s1, V{std::sin(a1), -std::cos(a1), 0}, d.arrow_size);
        block_arrow(d.block2, s2, V{-std::sin(a2), std::cos(a2), 0}, d.arrow_size);
    }
    const std::string shown = d.text.empty() ? measured(d) : d.text;
    if (shown != " ") {
        s.colour = d.text_colour == 256 ? 0 : d.text_colour;
        // R12 has no MTEXT, so the text goes out as a single line with its "\P" paragraph breaks
        // turned into blanks, and the width factor is passed as an argument.
        if (s.r12) {
            std::string plain = shown;
            for (size_t at; (at = plain.find("\\P")) != std::string::npos;) plain.replace(at, 2, " ");
            const Point3 at = p3(d.text_position);
            dwg_write_text(at, at, d.text_height, d.width, text_angle, plain, 1, d.tad ? 1 : 2, d.text_style);
        } else {
            // Attachment 8 is bottom centre, for text above the line, and 5 is middle centre, for
            // text on it. The width factor is not passed here; where wanted, it is already in the
            // string as a "\W" code.
            dwg_write_mtext(p3(d.text_position), d.text_height, 0.0, text_angle, shown, d.text_style, d.tad ? 8 : 5);
        }
    }
    // Must happen before write_dimension builds the entity, which takes its layer from s.layer and
    // belongs to the surrounding owner, not to this block.
    s.target_block = target;
    s.in_block = in_block;
    s.colour = colour;
    s.layer = layer;
    return name;
}

ObjectId dimension_style(const DimensionValues &d) {
    DwgExportState &s = dwg_export_conversion_state();
    ObjectId id;
    try {
        // When the style can't be added, the null id returned makes write_dimension drop the whole
        // dimension.
        id = s.db->add_dim_style(d.style);
    } catch (const kit::KitError &) {
        return ObjectId();
    }
    kit::DimStyle &r = s.db->dim_style(id);
    ObjectId style = dwg_text_style_find(d.text_style);
    if (style.is_null()) style = s.db->find_text_style("Standard");
    r.text_style = style;
    r.block1 = d.block1;
    r.block2 = d.block2;
    // The keys are DXF group codes of a dimension style. 173 set to 1 allows two different arrow
    // blocks, 73 and 74 at 0 keep the text along the line, and 42 at 0 starts extension lines
    // right at their origins, as dimension_block draws them.
    r.values = {GroupValue::r(140, d.text_height), GroupValue::i(173, 1),        GroupValue::r(40, 1.0),
                GroupValue::r(41, d.arrow_size),   GroupValue::r(147, d.text_gap), GroupValue::i(77, d.tad),
                GroupValue::i(285, 1),             GroupValue::i(79, 3),         GroupValue::i(271, d.decimals),
                GroupValue::i(289, d.fit),         GroupValue::i(75, d.se1),     GroupValue::i(76, d.se2),
                GroupValue::i(174, d.tix),         GroupValue::i(73, 0),         GroupValue::i(74, 0),
                GroupValue::i(279, 0),             GroupValue::i(78, 8),         GroupValue::r(42, 0.0),
                GroupValue::i(178, d.text_colour)};
    s.dim_style = id;
    return id;
}

// DXF spreads a point over three codes ten apart: code 13 gives x as 13, y as 23 and z as 33.
void add_v(Entity &e, int code, V p) {
    e.values.push_back(GroupValue::r(code, p.x));
    e.values.push_back(GroupValue::r(code + 10, p.y));
    e.values.push_back(GroupValue::r(code + 20, p.z));
}

void write_dimension(const DimensionValues &d) {
    DwgExportState &s = dwg_export_conversion_state();
    // Without a style or a block there is no entity. Nothing is reported back, so the caller goes
    // on to the extents either way.
    if (dimension_style(d).is_null()) return;
    const std::string block = dimension_block(d);
    if (block.empty()) return;
    Entity e;
    e.type = "DIMENSION";
    e.subclass = "AcDbDimension";
    e.colour = d.colour;
    e.linetype = s.linetype;
    if (!s.layer.is_null()) e.layer = s.db->layer(s.layer).name;
    e.values.push_back(GroupValue::t(2, block));
    add_v(e, 10, d.angular ? d.arc_point : d.line_point);
    add_v(e, 11, d.text_position);
    // The type is 5 for three-point angular and 1 for aligned; 32 says the block belongs to this
    // dimension alone and 128 that the text was placed by hand. The sums are 165 and 161.
    e.values.push_back(GroupValue::i(70, (d.angular ? 5 : 1) | 32 | 128));
    e.values.push_back(GroupValue::t(1, d.text));
    e.values.push_back(GroupValue::t(3, d.style));
    if (d.angular) {
        e.values.push_back(GroupValue::t(100, "AcDb3PointAngularDimension"));
        add_v(e, 13, d.x1);
        add_v(e, 14, d.x2);
        add_v(e, 15, d.centre);
    } else {
        e.values.push_back(GroupValue::t(100, "AcDbAlignedDimension"));
        add_v(e, 13, d.x1);
        add_v(e, 14, d.x2);
    }
    try {
        s.db->append(dwg_write_owner(), e);
    } catch (const kit::KitError &) {
    }
}

// The text lines of the item, each as stored (a negative length counts 0).
std::vector<std::string> text_lines(const ItemRecord *item, int *first_length) {
    std::vector<std::string> lines;
    int chars = 0;
    // The lines lie back to back in one buffer without separators, so their lengths alone tell
    // where each starts. first_length keeps its sign for the caller, to whom a negative value
    // means a measured text.
    const char *text = item_text(item, &chars);
    const int n = item_text_line_count(item);
    *first_length = n > 0 ? item_text_line_length(item, 0) : 0;
    int at = 0;
    for (int k = 0; k < n && text; ++k) {
        int length = std::max(0, item_text_line_length(item, k));
        // Cuts a line that would run past the buffer: with 10 characters and lengths 6 and 7, the
        // second line gets 4.
        if (at + length > chars) length = std::max(0, chars - at);
        lines.push_back(std::string(text + at, static_cast<size_t>(length)));
        at += length;
    }
    return lines;
}

}  // namespace

// Gives the N part of the style name, which keeps two dimensions with otherwise equal properties
// from sharing a style name.
int &dwg_dimension_style_counter() {
    static int n = 0;
    return n;
}

// Returns 0 when there is no item, no database or a different item type, and also when the three
// points of an angular dimension lie on one line; otherwise 1.
int dwg_export_dimension() {
    DwgExportState &s = dwg_export_conversion_state();
    const ItemRecord *item = s.item;
    if (!item || std::abs(item->type) != kDimension || !s.db) return 0;
    using namespace dimension_layout;
    // Bits used below: 1 has a text, 4 angular, 8 has extension lines, 32 an arc showing its
    // radius.
    const int flags = item_int(item, dimension_layout::flags);
    double q[3];
    // Numbered from 1: p[1] to p[3] are the defining points, p[4]-p[5] and p[6]-p[7] the two
    // extension lines, p[8] the text position. The step of 24 bytes is three doubles.
    V p[9];
    for (int k = 0; k < 3; ++k) {
        item_point(item, points3 + 24 * static_cast<size_t>(k), q);
        p[k + 1] = v_of(q);
    }
    for (int k = 0; k < 4; ++k) {
        item_point(item, points4 + 24 * static_cast<size_t>(k), q);
        p[k + 4] = v_of(q);
    }
    item_point(item, text_pos, q);
    p[8] = v_of(q);
    const double placement = item_real(item, value2);
    // The range test comes before the cast, because converting a double that doesn't fit an int is
    // undefined; such values, and a NaN, become 0.
    int code = std::fabs(placement) < 1e9 ? static_cast<int>(placement) : 0;
    if (!((code >= 0 && code <= 2) || (code >= 256 && code <= 258) || (code >= 512 && code <= 514))) code = 0;
    // The low bits hold the mode and the bits from 256 up the side: 257 is mode 1, side 1, and 514
    // is mode 2, side 2.
    const int mode = code & 3, side = code >> 8;
    const bool has_text = (flags & 1) != 0;

    DimensionValues d;
    d.angular = (flags & 4) != 0;
    d.width = item_real(item, text_width);
    int first_length = 0;
    const std::vector<std::string> lines = has_text ? text_lines(item, &first_length) : std::vector<std::string>();
    const RunSettings &rs = run_settings();
    const int ds = rs.ds >= 0 ? rs.ds % 16 : -1;

    // The raw text.
    // An arc dimension that shows its radius (q=r): the entity still
    // measures an angle, so the radius goes as its text.
    const bool radius_shown = d.angular && (flags & 32) != 0;
    std::string t;
    if (has_text && d.angular) {
        // "#" stands in for an absent or empty first line; a negative length replaces it below
        // with the formatted value.
        const bool hash = lines.empty() || first_length < 1;
        std::string t0 = hash ? "#" : lines[0];
        if (first_length < 0 && radius_shown) {
            double a1[3], a2[3], a3[3], text_before[3];
            t0 = dimension_measured_arc(item, a1, a2, a3, text_before) ? format_dimension_value(a1, a2, a3, 2)
                                                                       : "0";
        } else if (first_length < 0) {
            const double a1[3] = {p[1].x, p[1].y, p[1].z}, a2[3] = {p[2].x, p[2].y, p[2].z},
                         a3[3] = {p[3].x, p[3].y, p[3].z};
            t0 = format_dimension_value(a1, a2, a3, 1);
        }
        const int keep = ds >= 0 ? ds : rs.ndp;
        const size_t dot_at = t0.rfind('.');
        if (dot_at != std::string::npos) {
            // Decimals are cut off, not rounded: "12.3456" with 2 to keep becomes "12.34". With a
            // ds of 0 a measured "45.7" becomes "45." and then loses its point too.
            t0 = t0.substr(0, dot_at + 1 + static_cast<size_t>(keep));
            if (hash && ds == 0) t0.erase(dot_at, 1);
        }
        t = t0.substr(0, 63);
    } else if (has_text) {
        if (first_length < 0) {
            const double a1[3] = {p[1].x, p[1].y, p[1].z}, a2[3] = {p[2].x, p[2].y, p[2].z},
                         a3[3] = {p[3].x, p[3].y, p[3].z};
            t = format_dimension_value(a1, a2, a3, 0);
        } else {
            // Lines are joined with the MTEXT paragraph code, so "A" and "B" become "A\PB".
            for (size_t k = 0; k < lines.size(); ++k) t += (k ? "\\P" : "") + lines[k];
        }
        t = t.substr(0, 131);
    }

    // Geometry.
    bool swap_arrows = false;
    if (!d.angular) {
        if (!(flags & 8)) {
            d.x1 = p[1];
            d.x2 = p[2];
            d.se1 = d.se2 = 1;
        } else {
            // One origin is read from an extension line, as its end farther from the dimension
            // line, and the other is set off from it parallel to the line. With p[1] (0,5), p[2]
            // (4,5) and an extension line down to (0,0), the origins are (0,0) and (4,0), so the
            // measured length equals the line's.
            const double length = len(p[2] - p[1]);
            V a, b;
            // A first extension line without length gives no origin, so the second one is used and
            // the first origin is worked back from it.
            if (len(p[5] - p[4]) <= 1e-7) {
                b = len(p[7] - p[2]) <= len(p[6] - p[2]) ? p[6] : p[7];
                a = b + length * unit(p[1] - p[2]);
            } else {
                a = len(p[5] - p[1]) <= len(p[4] - p[1]) ? p[4] : p[5];
                b = a + length * unit(p[2] - p[1]);
            }
            d.x1 = a;
            d.x2 = b;
            d.se1 = len(p[5] - p[4]) < 1e-7;
            d.se2 = len(p[7] - p[6]) < 1e-7;
            // When the first origin lies nearer p[7] than p[4], the suppress flags change places,
            // and the arrow names follow further down.
            if (len(a - p[4]) > len(a - p[7])) std::swap(d.se1, d.se2);
            swap_arrows = len(a - p[4]) > len(a - p[7]);
        }
        d.line_point = p[1];
    } else {
        if (!circle_centre(p[1], p[2], p[3], &d.centre)) return 0;
        const double r = len(p[1] - d.centre);
        // The arc point is put on the circle in the direction of the text, which makes the drawn
        // arc pass the text.
        d.arc_point = d.centre + r * unit(p[8] - d.centre);
        // The extension lines in the order a reader measures them from.
        const V n = unit(V{(p[8] - p[1]).y * (p[3] - p[1]).z - (p[8] - p[1]).z * (p[3] - p[1]).y,
                           (p[8] - p[1]).z * (p[3] - p[1]).x - (p[8] - p[1]).x * (p[3] - p[1]).z,
                           (p[8] - p[1]).x * (p[3] - p[1]).y - (p[8] - p[1]).y * (p[3] - p[1]).x});
        // A normal of +z means the way from p[1] past the text to p[3] is counter-clockwise, the
        // sense in which measured() counts. With p[1] (1,0), p[3] (0,1) and the text at (1,1) it
        // is +z, and the angle is 90 degrees.
        if (len(n - V{0, 0, 1}) >= 1e-7) {
            d.x1 = p[3];
            d.x2 = p[1];
        } else {
            d.x1 = p[1];
            d.x2 = p[3];
        }
        swap_arrows = len(p[1] - p[4]) > len(p[1] - p[7]);
    }
    d.text_position = has_text ? p[8] : 0.5 * (p[1] + p[2]);
    if (side != 0 && has_text && !d.angular) {
        // Beside the line beyond the end of that side, a text width out.
        const V u = unit(p[2] - p[1]);
        const double h0 = std::fabs(dwg_export_relative_size(item_real(item, text_height)));
        // A width estimate of one text height, times the width factor, per character plus one:
        // "12.5" at height 0.2 and factor 1 moves the position 1.0 beyond the end.
        const double reach = (static_cast<double>(t.size()) + 1) * h0 * d.width;
        d.text_position = side == 1 ? p[1] - reach * u : p[2] + reach * u;
    }
    d.tix = side != 0 ? 0 : 1;

    // Sizes.
    double h = dwg_export_relative_size(item_real(item, text_height));
    h = std::fabs(h);
    d.text_height = h <= 1e-7 ? 0.18 : h;
    int kind1 = 0, variant1 = 0, kind2 = 0, variant2 = 0;
    code_split(item_int(item, arrow_type1), &kind1, &variant1);
    code_split(item_int(item, arrow_type2), &kind2, &variant2);
    // One size serves both arrows, taken from the second only when the first has no kind.
    double size = kind1 >= 1 ? item_real(item, arrow1) : item_real(item, arrow2);
    size = std::fabs(dwg_export_relative_size(size));
    d.text_gap = size * 0.5;
    const bool shown1 = std::fabs(item_real(item, arrow1)) >= 1e-7 && kind1 != 0;
    const bool shown2 = std::fabs(item_real(item, arrow2)) >= 1e-7 && kind2 != 0;
    d.arrow_size = shown1 || shown2 ? size : 0;

    // Fit: the text inside when its foot lies on the line and the line is
    // longer than two arrows.
    const double l12 = len(p[2] - p[1]);
    // A line of no length gets -1, which counts as a foot off the line and avoids measuring along
    // a made-up direction.
    const double foot = l12 > 0 ? dot(p[8] - p[1], unit(p[2] - p[1])) : -1;
    const bool foot_on = foot >= -1e-7 && foot <= l12 + 1e-7;
    d.fit = foot_on && l12 > 2 * size ? 0 : 1;
    const bool outside = !foot_on || l12 <= 2 * size || (shown1 != shown2);
    // A second line that isn't blank sets the text centred on the dimension line; otherwise it
    // stands above.
    d.tad = lines.size() >= 2 && lines[1].find_first_not_of(' ') != std::string::npos ? 0 : 1;
    if (ds > 0) previous_decimals() = ds;
    d.decimals = previous_decimals();

    // Colour and linetype: the dimension is always drawn continuous.
    int pen = 0, dash = 0, thickness = 0, word = item_int(item, dimension_layout::pen);
    unpack_pen_word(word, &pen, &dash, &thickness);
    // Has to be read before the text pen is unpacked, which overwrites pen, dash and thickness.
    d.colour = dwg_export_item_colour(pen);
    dwg_export_set_linetype(dash);
    dwg_export_set_linetype(0);
    word = item_int(item, dimension_layout::text_pen);
    unpack_pen_word(word, &pen, &dash, &thickness);
    d.text_colour = pen;

    const int font_index = item_int(item, dimension_layout::font) >> 8;
    const MapTable<FontMapRecord> &fonts = font_map_table();
    d.text_style = fonts.present && font_index >= 0 && font_index < static_cast<int>(fonts.records.size())
                       ? fonts.records[static_cast<size_t>(font_index)].name
                       : "STANDARD";
    char style[256];
    // Anchor 2, font index 0, counter 0, kinds 3 and 0, variants 1 and 0 and side 0 give
    // "VEL_DIM_J-2_F-1_N-0_A-03-00_S-1-0_T-0".
    std::snprintf(style, sizeof style, "VEL_DIM_J-%d_F-%d_N-%d_A-%s-%s_S-%d-%d_T-%d", item_int(item, anchor),
                  font_index + 1, dwg_dimension_style_counter()++, two_digits(kind1).c_str(),
                  two_digits(kind2).c_str(), variant1, variant2, side);
    d.style = style;

    // The text the entity carries.
    const DwgExportSettings &settings = dwg_export_state();
    std::string k;
    // The order of these cases matters: a blank to suppress the text comes first, then an empty
    // string to have it measured, and only then the text itself.
    if (!has_text) {
        k = " ";
    } else if (!settings.dimension_with_block && !(settings.patch3858 && outside) && first_length == 0) {
        k = " ";
    } else if ((!settings.dimension_text_override && first_length == -1 && !radius_shown) || t.empty()) {
        k = "";
    } else {
        k = t;
        // Takes off one trailing blank and then one trailing paragraph break, which would add an
        // empty line.
        if (!k.empty() && k.back() == ' ') k.pop_back();
        if (k.size() >= 2 && k.compare(k.size() - 2, 2, "\\P") == 0) k.resize(k.size() - 2);
        if (std::fabs(d.width - 1) > 1e-7 && settings.dimension_text_override) {
            char b[300];
            // "\W" is the MTEXT width code: factor 0.8 and "12.5" give "\W0.800000;12.5".
            std::snprintf(b, sizeof b, "\\W%f;%s", d.width, k.c_str());
            k = b;
        }
    }
    // Tests t and not k, so a measured dimension, whose formatted value is in t, keeps its real
    // height and gap.
    if (t.empty()) d.text_height = d.text_gap = 0.1;
    d.text = k.substr(0, 255);

    // Arrows.
    std::string name1 = dwg_export_arrow_name(variant1, kind1, mode, d.colour);
    std::string name2 = dwg_export_arrow_name(variant2, kind2, mode, d.colour);
    if ((d.angular || (flags & 8)) && swap_arrows) std::swap(name1, name2);
    // The shortened name goes both into the style and into the block search of block_arrow, so the
    // two agree.
    d.block1 = name1.substr(0, 31);
    d.block2 = name2.substr(0, 31);

    write_dimension(d);
    // The extents take the defining points and the text position, not the size of the text or the
    // arrows.
    dwg_export_extents_add(p3(d.x1));
    dwg_export_extents_add(p3(d.x2));
    dwg_export_extents_add(p3(d.angular ? d.arc_point : d.line_point));
    dwg_export_extents_add(p3(d.text_position));
    return 1;
}
