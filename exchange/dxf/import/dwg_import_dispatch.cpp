// The conversion classes of the entity kinds and the lookup by type name.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "cmdlang/messages/message_lines.h"
#include "exchange/dxf/dwg_blocks.h"
#include "exchange/dxf/import/dwg_import.h"
#include "exchange/dxf/import/import_context.h"
#include "exchange/dxf/import/import_conversions.h"
#include "exchange/dxf/kit/kit_reader.h"
#include "exchange/dxf/ocs.h"
#include "kernel/geometry/constants.h"
#include "model/store/item_chain.h"
#include "model/store/model_memory.h"
#include "model/store/model_stack.h"

namespace {

using kit::GroupValue;
using kit::Point3;

// Turns one drawing entity into model items. conversion_of picks a long-lived conversion object by
// the entity's type name, and its convert reads the group values and hands points, angles and
// texts to the dwg_ builder functions. The conversions keep no state from one entity to the next,
// but colour and pen travel beside the arguments, so they are set before the builder call that
// uses them. A block reference goes furthest: it places a grid of copies, measures what the first
// one costs in memory, and then converts its attributes against the reference's id.
Point3 point_of(const std::vector<GroupValue> &v, int code) {
    // The y and z codes lie 10 and 20 above the x code, so code 11 reads groups 11, 21 and 31. An
    // absent coordinate counts as 0.
    return Point3{kit::group_real(v, code, 0), kit::group_real(v, code + 10, 0), kit::group_real(v, code + 20, 0)};
}

// The items after the tail (the whole chain when the tail is null).
std::vector<ItemRecord *> items_after(ItemRecord *tail) {
    std::vector<ItemRecord *> items;
    // A null tail means the chain was empty when the tail was noted, so everything now in it is
    // newer. The tail itself is not among the results.
    for (ItemRecord *i = tail ? tail->next : active_stack()->head; i; i = i->next) items.push_back(i);
    return items;
}

// An entity without an extrusion gets (0, 0, 1), the world z axis, so flat drawings need no
// special case.
Point3 normal_of(const std::vector<GroupValue> &v) {
    return Point3{kit::group_real(v, 210, 0), kit::group_real(v, 220, 0), kit::group_real(v, 230, 1)};
}

// The end points go to the builder as they stand; there is no turn out of extrusion axes as for
// arcs and solids.
class LineConversion : public EntityConversion {
    int filter_position() const override { return 2; }
    void convert(const kit::Database &, const kit::Entity &e, int) const override {
        dwg_line_add(point_of(e.values, 10), point_of(e.values, 11));
    }
};

class PointConversion : public EntityConversion {
    int filter_position() const override { return 1; }
    void convert(const kit::Database &, const kit::Entity &e, int) const override {
        dwg_point_add(point_of(e.values, 10));
    }
};

// Arcs and circles keep their centre in the axes of their extrusion.
class ArcConversion : public EntityConversion {
public:
    // One class serves both kinds; conversion_of holds an instance for each, and the flag decides
    // the filter position and the builder's arc argument.
    explicit ArcConversion(bool arc) : arc_(arc) {}

private:
    int filter_position() const override { return arc_ ? 5 : 4; }
    void convert(const kit::Database &, const kit::Entity &e, int) const override {
        const Point3 n = normal_of(e.values);
        // The centre has to be turned to world axes before the call, while the normal goes along
        // unchanged to give the plane of the arc. Angles arrive in degrees: 90 becomes about
        // 1.5708.
        const Point3 centre = ocs_of(n).to_world(point_of(e.values, 10));
        dwg_arc_add(centre, arc_ ? 1 : 0, kit::group_real(e.values, 50, 0) * kRadiansPerDegree,
                    kit::group_real(e.values, 51, 0) * kRadiansPerDegree, kit::group_real(e.values, 40, 0), n);
    }
    bool arc_;
};

// The old polyline: 2D and 3D polylines; the meshes make nothing.
class PolylineConversion : public EntityConversion {
    int filter_position() const override { return 3; }
    void convert(const kit::Database &, const kit::Entity &e, int) const override {
        const long flags = kit::group_int(e.values, 70, 0);
        // Bits 16 and 64 mark polygon and polyface meshes. A value of 9 (8 for 3D, 1 for closed)
        // passes this test and makes a closed polyline.
        if (flags & (16 | 64)) return;
        std::vector<Point3> points;
        for (const std::vector<GroupValue> &v : e.vertices) points.push_back(point_of(v, 10));
        // The bulge list needs one entry per point, here zeros, which ask for straight pieces.
        dwg_polyline_pieces(points, std::vector<double>(points.size(), 0), (flags & 1) != 0);
    }
};

// The vertices of this kind are not separate records: codes 10, 20 and 42 repeat in one flat list,
// so the values are walked in their order instead of being looked up by code.
class LwPolylineConversion : public EntityConversion {
    int filter_position() const override { return 3; }
    void convert(const kit::Database &, const kit::Entity &e, int) const override {
        std::vector<Point3> points;
        std::vector<double> bulges;
        for (const GroupValue &g : e.values) {
            // Code 10 opens a vertex and gives it a zero bulge, which keeps both lists equally
            // long. Codes 20 and 42 then fill in the latest vertex, and are passed over when none
            // is open yet. The run 10=0, 20=0, 42=1, 10=5, 20=0 gives the points (0,0) and (5,0)
            // with bulges 1 and 0.
            if (g.code == 10) {
                points.push_back(Point3{g.real, 0, 0});
                bulges.push_back(0);
            } else if (g.code == 20 && !points.empty()) {
                points.back().y = g.real;
            } else if (g.code == 42 && !bulges.empty()) {
                bulges.back() = g.real;
            }
        }
        dwg_polyline_pieces(points, bulges, (kit::group_int(e.values, 70, 0) & 1) != 0);
    }
};

class EllipseConversion : public EntityConversion {
    int filter_position() const override { return 16; }
    void convert(const kit::Database &, const kit::Entity &e, int) const override {
        // Group 11 is the end of the major axis measured from the centre, so its length is the
        // major radius.
        const Point3 axis = point_of(e.values, 11);
        const double major = std::sqrt(axis.x * axis.x + axis.y * axis.y + axis.z * axis.z);
        // An axis without length has no direction to give the ellipse; such an entity makes
        // nothing.
        if (major < 1e-12) return;
        // Group 40 is the ratio of minor to major: the axis (3, 4, 0) with ratio 0.5 gives radii 5
        // and 2.5. The parameters 41 and 42 are already in radians, and without them the ellipse
        // is whole.
        dwg_ellipse_add(point_of(e.values, 10), axis, major, major * kit::group_real(e.values, 40, 1),
                        kit::group_real(e.values, 41, 0), kit::group_real(e.values, 42, kTwoPi));
    }
};

class SplineConversion : public EntityConversion {
    int filter_position() const override { return 17; }
    // dwg_spline_add throws a KitError for data that make no curve; it passes through here to the
    // caller of convert.
    void convert(const kit::Database &, const kit::Entity &e, int) const override { dwg_spline_add(e.values); }
};

class FaceConversion : public EntityConversion {
    int filter_position() const override { return 11; }
    void convert(const kit::Database &, const kit::Entity &e, int) const override {
        Point3 p[4];
        // Corner k has its x in group 10 + k, so the four corners take codes 10 to 13, with y in
        // 20 to 23 and z in 30 to 33.
        for (int k = 0; k < 4; ++k) p[k] = point_of(e.values, 10 + k);
        // A face without a fourth corner repeats the third. dwg_face_add knows a triangle by that
        // edge of no length.
        if (!kit::group_has(e.values, 13)) p[3] = p[2];
        const long invisible = kit::group_int(e.values, 70, 0);
        int visible[4];
        // Bit k of group 70 hides edge k, so the sense is turned round here: 5 hides edges 0 and 2
        // and gives 0, 1, 0, 1.
        for (int k = 0; k < 4; ++k) visible[k] = (invisible & (1 << k)) ? 0 : 1;
        dwg_face_add(p, visible);
    }
};

// A 2D solid keeps its corners crosswise and in the axes of its extrusion.
class SolidConversion : public EntityConversion {
    int filter_position() const override { return 9; }
    void convert(const kit::Database &, const kit::Entity &e, int) const override {
        const Ocs o = ocs_of(normal_of(e.values));
        Point3 corner[4];
        for (int k = 0; k < 4; ++k) corner[k] = point_of(e.values, 10 + k);
        // The repeat is made before the reordering below; since that only swaps the last two
        // corners, they stay equal and dwg_face_add still sees a triangle.
        if (!kit::group_has(e.values, 13)) corner[3] = corner[2];
        // Swapping the last two corners gives a ring. A square stored as (0,0), (1,0), (0,1),
        // (1,1) would otherwise cross itself like a bow tie.
        const Point3 p[4] = {o.to_world(corner[0]), o.to_world(corner[1]), o.to_world(corner[3]),
                             o.to_world(corner[2])};
        const int visible[4] = {1, 1, 1, 1};
        dwg_face_add(p, visible);
    }
};

// A missing or empty style name falls back to STANDARD, so the font lookup in dwg_annotation_add
// has a name to search for.
std::string style_of(const kit::Entity &e) {
    const std::string s = kit::group_text(e.values, 7, "");
    return s.empty() ? "STANDARD" : s.substr(0, 255);
}

// The members are protected rather than private because the two attribute conversions below call
// this convert after their own tests.
class TextConversion : public EntityConversion {
protected:
    int filter_position() const override { return 6; }
    void convert(const kit::Database &, const kit::Entity &e, int) const override {
        const Ocs o = ocs_of(normal_of(e.values));
        const int h = static_cast<int>(kit::group_int(e.values, 72, 0));
        const bool attribute = e.type == "ATTRIB" || e.type == "ATTDEF";
        // Attributes keep their vertical justification in group 74, plain texts in 73; the
        // horizontal one is in 72 for both.
        const int v = static_cast<int>(kit::group_int(e.values, attribute ? 74 : 73, 0));
        const int justification = dwg_justification(h, v);
        // Justification 9 is what dwg_justification gives for left on the baseline (0, 0), and
        // such a text stands at its insertion point, group 10. Other justifications use the
        // alignment point in group 11 when there is one; centred on the baseline, for example,
        // gives 8.
        const bool aligned = justification != 9 && kit::group_has(e.values, 11);
        const Point3 at = o.to_world(point_of(e.values, aligned ? 11 : 10));
        // dwg_annotation_add takes no colour argument but reads it from the import context, so the
        // colour is set first.
        dwg_colour_from_aci(e.colour);
        dwg_annotation_add(at, kit::group_real(e.values, 40, 0), kit::group_real(e.values, 50, 0) * kRadiansPerDegree,
                           kit::group_real(e.values, 41, 1), justification,
                           kit::group_text(e.values, 1, "").substr(0, 132), style_of(e), true);
    }
};

class MTextConversion : public EntityConversion {
    int filter_position() const override { return 6; }
    void convert(const kit::Database &, const kit::Entity &e, int) const override {
        const double height = kit::group_real(e.values, 40, 0);
        // A multiline text with no usable height makes no item.
        if (height < 1e-7) return;
        // The contents: the chunks of group 3, then group 1.
        std::string text;
        // A long text is split over several groups 3, which are joined in the order they come;
        // group 1 holds the last part and has to be added after them.
        for (const GroupValue &g : e.values)
            if (g.code == 3) text += g.text;
        text += kit::group_text(e.values, 1, "");
        // This angle is used in radians as it stands. A direction vector in groups 11 and 21 takes
        // precedence: (0, 1) gives atan2(1, 0), a quarter turn.
        double rotation = kit::group_real(e.values, 50, 0);
        if (kit::group_has(e.values, 11))
            rotation = std::atan2(kit::group_real(e.values, 21, 0), kit::group_real(e.values, 11, 1));
        // Attachment 1..9: top, middle, bottom rows of left, centre, right.
        const int attachment = static_cast<int>(kit::group_int(e.values, 71, 1));
        // The column is a % 3 and the row a / 3. Attachment 5 gives a = 4, so horizontal 1 and
        // vertical 2, which dwg_justification turns into 0. Values outside 1..9 count as 1, top
        // left.
        static const int horizontal[3] = {0, 1, 2}, vertical[3] = {3, 2, 1};
        const int a = attachment >= 1 && attachment <= 9 ? attachment - 1 : 0;
        dwg_colour_from_aci(e.colour);
        // The last argument marks the text as multiline, which spares it the cut to 132
        // characters.
        dwg_annotation_add(point_of(e.values, 10), height, rotation, 1.0,
                           dwg_justification(horizontal[a % 3], vertical[a / 3]), text, style_of(e), false);
    }
};

// A block reference: a submodel item per column and row (one for a plain
// insert), then its attributes as texts joined to it.
class InsertConversion : public EntityConversion {
    int filter_position() const override { return 0; }
    void convert(const kit::Database &db, const kit::Entity &e, int) const override {
        // By block and by layer give pen 0: the block's items keep their own pens.
        const int colour = e.colour == 256 ? 0 : std::abs(e.colour);
        dwg_entity_pen_set(e.layer.substr(0, 255).c_str(), e.linetype.substr(0, 255).c_str(), colour);
        const Point3 n = normal_of(e.values);
        const Ocs o = ocs_of(n);
        const double scale[3] = {kit::group_real(e.values, 41, 1), kit::group_real(e.values, 42, 1),
                                 kit::group_real(e.values, 43, 1)};
        const double rotation = kit::group_real(e.values, 50, 0) * kRadiansPerDegree;
        // Missing, zero and negative counts all act as 1. The wide type keeps columns * rows from
        // overflowing where long has 32 bits.
        const long long columns = std::max(1L, kit::group_int(e.values, 70, 1));
        const long long rows = std::max(1L, kit::group_int(e.values, 71, 1));
        const double dx = kit::group_real(e.values, 44, 0), dy = kit::group_real(e.values, 45, 0);
        const Point3 base = point_of(e.values, 10);
        std::string name = kit::group_text(e.values, 2, "");
        // Unequal scales in the block's plane make its circles ellipses: the
        // copy of the block with its arcs as series is placed instead; so is
        // every block placed within such a copy, which the same scales reach.
        const double sx = std::fabs(scale[0]), sy = std::fabs(scale[1]);
        // The test takes absolute values, so scales of 2 and -2 are equal: a mirrored circle is
        // still a circle. The tolerance is relative to the larger scale.
        if (std::fabs(sx - sy) > 1e-9 * std::max(sx, sy) || dwg_arcs_as_series()) {
            // An empty name means there is no variant, and the block is then placed under its own
            // name.
            const std::string variant = dwg_block_scaled_variant(db, name);
            if (!variant.empty()) name = variant;
            // The pen is set a second time so that the references below get this entity's pen,
            // whatever the making of the variant left behind.
            dwg_entity_pen_set(e.layer.substr(0, 255).c_str(), e.linetype.substr(0, 255).c_str(), colour);
        }
        // Both marks are taken after the variant is made. Earlier ones would count the variant in
        // the cost of a copy and take it in when the references are deleted.
        ItemRecord *tail = active_stack()->tail;
        const size_t before = model_bytes_in_use();
        int id = 0;
        for (long long r = 0; r < rows; ++r)
            for (long long c = 0; c < columns; ++c) {
                // The grid runs along the reference's rotated axes.
                const double u = double(c) * dx, v = double(r) * dy;
                // The offset is turned within the extrusion axes, before to_world. With dx = 10
                // and a rotation of 90 degrees the second column lies at (0, 10) from the base.
                const Point3 at{base.x + u * std::cos(rotation) - v * std::sin(rotation),
                                base.y + u * std::sin(rotation) + v * std::cos(rotation), base.z};
                // The id outlives the loops, because the attributes are joined to the reference
                // through it.
                id = dwg_block_reference_add(name, o.to_world(at), scale, rotation, n);
                if (r || c) continue;
                // The first copy tells what each costs: none made (a block the
                // drawing lacks or an empty one), none of the others is; more
                // than the model can hold, the reference is refused whole.
                const size_t used = model_bytes_in_use();
                // No growth in memory means nothing was made. Setting r to rows ends the outer
                // loop too, as break leaves just the inner one.
                if (used <= before) {
                    r = rows;
                    break;
                }
                // The first copy is already part of used, so just copies - 1 more have to fit.
                // With 200 bytes each, room for 1000 and 10 copies asked for, 1800 exceeds 1000
                // and the reference is refused; the message then names 1000 / 200 + 1 = 6. Doubles
                // keep the product from overflowing.
                const long long copies = columns * rows;
                const double each = double(used - before);
                const double room = double(model_memory_limit()) - double(used);
                if (double(copies - 1) * each > room) {
                    // What follows the noted tail is the first copy, the one thing made so far.
                    // The return below comes before the attributes, so none is left without its
                    // reference.
                    delete_items(active_stack(), items_after(tail), true);
                    const std::string line = "An INSERT of " + kit::group_text(e.values, 2, "").substr(0, 31) + " asks for " +
                                             std::to_string(copies) + " copies; the model holds at most " +
                                             std::to_string(static_cast<long long>(room / each) + 1);
                    cmd_report_line(line.c_str(), kSeverityError, 1, 0, 0, 0);
                    ++import_not_converted();
                    return;
                }
            }
        // For a block reference e.vertices holds the value lists of its attributes, as it holds
        // the points for a polyline. Each becomes an entity of its own, with layer 0, linetype
        // ByLayer and colour 256 where the groups are missing.
        for (const std::vector<GroupValue> &values : e.vertices) {
            kit::Entity a;
            a.type = "ATTRIB";
            a.layer = kit::group_text(values, 8, "0");
            a.linetype = kit::group_text(values, 6, "ByLayer");
            a.colour = static_cast<int>(kit::group_int(values, 62, 256));
            // A colour number outside -256..256 is treated as by layer.
            if (a.colour < -256 || a.colour > 256) a.colour = 256;
            a.values = values;
            dwg_attribute_convert(db, a, id);
        }
    }
};

class DimensionConversion : public EntityConversion {
    int filter_position() const override { return 12; }
    void convert(const kit::Database &db, const kit::Entity &e, int) const override {
        // As for texts, the colour is set before the builder runs.
        dwg_colour_from_aci(e.colour);
        dwg_dimension_add(db, e);
    }
};

// An attribute of a reference: a single-line text; invisible ones make nothing.
class AttributeConversion : public TextConversion {
    int filter_position() const override { return -1; }
    void convert(const kit::Database &db, const kit::Entity &e, int level) const override {
        // Bit 1 of group 70 marks the attribute as invisible.
        if (kit::group_int(e.values, 70, 0) & 1) return;
        TextConversion::convert(db, e, level);
    }
};

// An attribute definition of a block: a constant one shows its value in
// every reference, as a text of the block; the others are the pattern of
// the references' own attributes, which carry their values.
class AttributeDefinitionConversion : public TextConversion {
    void convert(const kit::Database &db, const kit::Entity &e, int level) const override {
        const long flags = kit::group_int(e.values, 70, 0);
        // Bit 1 is invisible and bit 2 constant: a value of 2 makes a text, while 0 and 3 make
        // nothing. The filter position is that of texts, as this class does not override it.
        if ((flags & 1) || !(flags & 2)) return;
        TextConversion::convert(db, e, level);
    }
};

}  // namespace

// The base class is usable as it is: conversion_of returns a plain instance for unknown type
// names, and its convert then makes nothing.
void EntityConversion::convert(const kit::Database &, const kit::Entity &, int) const {}

// Returns the counter itself, so callers can add to it or reset it. It lives as long as the
// program and keeps its value until someone writes to it.
int &import_not_converted() {
    static int count = 0;
    return count;
}

namespace {

class HatchConversion : public EntityConversion {
    int filter_position() const override { return 15; }
    void convert(const kit::Database &, const kit::Entity &e, int) const override { dwg_hatch_add(e); }
};

}  // namespace

// The objects are created on the first call and stay until the program ends, so the reference
// returned remains valid and may be kept.
const EntityConversion &conversion_of(const kit::Entity &e) {
    static const EntityConversion none;
    static const LineConversion line;
    static const PointConversion point;
    static const ArcConversion arc(true), circle(false);
    static const PolylineConversion polyline;
    static const LwPolylineConversion lwpolyline;
    static const EllipseConversion ellipse;
    static const SplineConversion spline;
    static const FaceConversion face;
    static const SolidConversion solid;
    static const TextConversion text;
    static const MTextConversion mtext;
    static const InsertConversion insert;
    static const AttributeConversion attribute;
    static const AttributeDefinitionConversion attribute_definition;
    static const DimensionConversion dimension;
    static const HatchConversion hatch;
    // The table stores addresses of the objects above. Names are compared exactly, so they must
    // arrive in capitals; a new entity kind needs both an object and an entry here.
    static const std::map<std::string, const EntityConversion *> table = {
        {"LINE", &line},         {"POINT", &point},       {"ARC", &arc},       {"CIRCLE", &circle},
        {"POLYLINE", &polyline}, {"LWPOLYLINE", &lwpolyline}, {"ELLIPSE", &ellipse}, {"SPLINE", &spline},
        {"3DFACE", &face},       {"SOLID", &solid},       {"TEXT", &text},     {"MTEXT", &mtext},
        {"INSERT", &insert},     {"ATTRIB", &attribute}, {"DIMENSION", &dimension}, {"HATCH", &hatch},
        {"ATTDEF", &attribute_definition}};
    const auto it = table.find(e.type);
    // An unknown name gives the empty conversion, so callers need no null test.
    return it == table.end() ? none : *it->second;
}
