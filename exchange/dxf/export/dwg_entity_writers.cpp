// The export's entity writers.
#include "exchange/dxf/export/dwg_entity_writers.h"

#include <cctype>
#include <cmath>
#include <vector>

#include "exchange/dxf/export/dwg_export_state.h"
#include "exchange/dxf/ocs.h"

using kit::Entity;
using kit::GroupValue;
using kit::ObjectId;
using kit::Point3;

namespace {

// Angles arrive in radians and the drawing holds degrees.
constexpr double kDegrees = 180.0 / M_PI;

void add_point(Entity &e, int code, const Point3 &p) {
    e.values.push_back(GroupValue::r(code, p.x));
    e.values.push_back(GroupValue::r(code + 10, p.y));
    e.values.push_back(GroupValue::r(code + 20, p.z));
}

// An entity with the state's colour, linetype and layer (each when asked).
Entity entity_of(const char *type, const char *subclass, bool colour, bool linetype, bool layer) {
    DwgExportState &s = dwg_export_conversion_state();
    Entity e;
    e.type = type;
    e.subclass = subclass;
    if (colour) e.colour = s.colour;
    if (linetype && !s.linetype.empty()) e.linetype = s.linetype;
    // Entities name their layer, while the state holds an id that means something only within
    // s.db; a non-null s.layer therefore requires s.db to be set.
    if (layer && !s.layer.is_null()) e.layer = s.db->layer(s.layer).name;
    return e;
}

// Appends under the guard every writer has: a refused entity is dropped.
ObjectId append(Entity &e, int owner) {
    DwgExportState &s = dwg_export_conversion_state();
    try {
        // Without a drawing the result is the null id, the same as for a refused entity, so
        // callers test only one value.
        if (!s.db) return ObjectId();
        return s.db->append(owner, e);
    } catch (const kit::KitError &) {
        return ObjectId();
    }
}

std::string upper(std::string t) {
    for (char &c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return t;
}

// An unknown style falls back on the header's text style, whose index is used directly. The
// drawing and its header style must therefore be set before any text is written, as
// dwg_database_fill does.
std::string style_name(const std::string &wanted) {
    DwgExportState &s = dwg_export_conversion_state();
    ObjectId id = dwg_text_style_find(wanted);
    if (id.is_null()) id = s.db->header.text_style;
    return s.db->text_styles()[id.index].name;
}

// The centre in the object coordinate system of the normal, and the
// extrusion written when the normal is not the z axis.
Point3 in_plane(Point3 centre, Point3 normal) {
    // With a plan normal the two coordinate systems agree and the centre passes unchanged. Centre
    // and extrusion belong together: a writer that converts one must also write the other.
    const Ocs o = ocs_of(normal);
    return o.plan ? centre : o.to_ocs(centre);
}

void add_extrusion(Entity &e, Point3 normal) {
    const Ocs o = ocs_of(normal);
    if (o.plan) return;
    e.values.push_back(GroupValue::r(210, o.z.x));
    e.values.push_back(GroupValue::r(220, o.z.y));
    e.values.push_back(GroupValue::r(230, o.z.z));
}

}  // namespace

// The 0 returned without a drawing is never used as an owner by append, which gives up first when
// s.db is null.
int dwg_write_owner() {
    DwgExportState &s = dwg_export_conversion_state();
    if (s.in_block && !s.target_block.is_null()) return s.target_block.index;
    return s.db ? s.db->model_space() : 0;
}

// Case is ignored, nameless styles are passed over, and the first match wins.
ObjectId dwg_text_style_find(const std::string &name) {
    DwgExportState &s = dwg_export_conversion_state();
    if (!s.db) return ObjectId();
    const std::string wanted = upper(name);
    const std::vector<kit::TextStyle> &styles = s.db->text_styles();
    for (int i = 0; i < static_cast<int>(styles.size()); ++i)
        if (!styles[i].name.empty() && upper(styles[i].name) == wanted) return ObjectId{kit::Table::kTextStyle, i};
    return ObjectId();
}

void dwg_write_face(const Point3 points[4], const int visible[4]) {
    Entity e = entity_of("3DFACE", "AcDbFace", true, true, true);
    // Corner i uses codes 10 + i, 20 + i and 30 + i, so the third corner is under 12, 22 and 32.
    for (int i = 0; i < 4; ++i) add_point(e, 10 + i, points[i]);
    int flags = 0;
    // Bit i marks the edge leaving corner i as invisible, the reverse sense of the argument:
    // visible {1, 0, 1, 0} gives 2 + 8 = 10.
    for (int i = 0; i < 4; ++i)
        if (visible[i] == 0) flags |= 1 << i;
    e.values.push_back(GroupValue::i(70, flags));
    append(e, dwg_write_owner());
}

// The centre and radius belong to the circle part of an arc and the angles to the AcDbArc part, so
// the subclass marker must stand between them. The angles are taken in radians.
void dwg_write_arc(Point3 centre, double radius, double start, double end, Point3 normal) {
    Entity e = entity_of("ARC", "AcDbCircle", true, true, true);
    add_point(e, 10, in_plane(centre, normal));
    e.values.push_back(GroupValue::r(40, radius));
    add_extrusion(e, normal);
    e.values.push_back(GroupValue::t(100, "AcDbArc"));
    e.values.push_back(GroupValue::r(50, start * kDegrees));
    e.values.push_back(GroupValue::r(51, end * kDegrees));
    append(e, dwg_write_owner());
}

void dwg_write_circle(Point3 centre, double radius, Point3 normal) {
    Entity e = entity_of("CIRCLE", "AcDbCircle", true, true, true);
    add_point(e, 10, in_plane(centre, normal));
    e.values.push_back(GroupValue::r(40, radius));
    add_extrusion(e, normal);
    append(e, dwg_write_owner());
}

void dwg_write_point(Point3 position, bool with_layer) {
    // Points are written without the state's linetype, and with its layer only when asked.
    Entity e = entity_of("POINT", "AcDbPoint", true, false, with_layer);
    add_point(e, 10, position);
    append(e, dwg_write_owner());
}

// The header's 66 announces vertices and its 70 of 8 marks a 3D polyline; each vertex repeats that
// with 32. The header's own point is only a zero placeholder. A single point is accepted here, so
// a caller that needs a real run must check the count itself, as dwg_model_write_segments does.
int dwg_write_3dpolyline(int count, const Point3 *points) {
    if (count < 1) return 0;
    Entity e = entity_of("POLYLINE", "AcDb3dPolyline", true, true, true);
    e.values.push_back(GroupValue::i(66, 1));
    add_point(e, 10, Point3());
    e.values.push_back(GroupValue::i(70, 8));
    for (int i = 0; i < count; ++i) {
        std::vector<GroupValue> v = {GroupValue::t(100, "AcDbVertex"), GroupValue::t(100, "AcDb3dPolylineVertex"),
                                     GroupValue::r(10, points[i].x), GroupValue::r(20, points[i].y),
                                     GroupValue::r(30, points[i].z), GroupValue::i(70, 32)};
        e.vertices.push_back(v);
    }
    return append(e, dwg_write_owner()).is_null() ? 0 : 1;
}

void dwg_write_text(Point3 position, Point3 alignment, double height, double width_factor, double rotation,
                    const std::string &text, int horizontal, int vertical, const std::string &style) {
    // Justifications outside the ranges 0 to 5 and 0 to 3 fall back to 0, which also decides below
    // whether the text counts as aligned.
    if (horizontal < 0 || horizontal > 5) horizontal = 0;
    if (vertical < 0 || vertical > 3) vertical = 0;
    const bool aligned = horizontal != 0 || vertical != 0;
    Entity e = entity_of("TEXT", "AcDbText", true, true, true);
    // An aligned text is placed by its alignment point; the first point
    // follows it, as a reader recomputes it anyway.
    add_point(e, 10, aligned ? alignment : position);
    e.values.push_back(GroupValue::r(40, height));
    e.values.push_back(GroupValue::t(1, text));
    e.values.push_back(GroupValue::r(50, rotation * kDegrees));
    e.values.push_back(GroupValue::r(41, width_factor));
    e.values.push_back(GroupValue::t(7, style_name(style)));
    e.values.push_back(GroupValue::i(72, horizontal));
    // Written only for aligned texts; with both justifications 0 the first point alone places the
    // text.
    if (aligned) add_point(e, 11, alignment);
    // The vertical justification belongs to a second AcDbText section, so this marker has to come
    // straight before code 73.
    e.values.push_back(GroupValue::t(100, "AcDbText"));
    e.values.push_back(GroupValue::i(73, vertical));
    append(e, dwg_write_owner());
}

void dwg_write_mtext(Point3 location, double height, double width, double rotation, const std::string &text,
                     const std::string &style, int attachment) {
    DwgExportState &s = dwg_export_conversion_state();
    if (s.r12) {
        // One text per line, the lines five thirds of the height apart as a
        // multiline text spaces them, the block of lines on the location
        // as the attachment puts it.
        std::vector<std::string> lines;
        // Splits at each \P: "A\PB" gives "A" and "B", a text without one gives a single line, and
        // a trailing \P gives an empty last line, which still counts in the height of the block.
        for (size_t from = 0;;) {
            const size_t at = text.find("\\P", from);
            lines.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
            if (at == std::string::npos) break;
            from = at + 2;
        }
        if (attachment < 1 || attachment > 9) attachment = 1;
        // Attachments run in rows of three from the top left: 6 gives column 2 and row 1, the
        // right of the middle row. The column is passed on unchanged as the horizontal
        // justification, 0 left, 1 centre, 2 right.
        const int column = (attachment - 1) % 3, row = (attachment - 1) / 3;
        // For height 3 and three lines, step is 5 and total is 3 + 2 * 5 = 13, from the top of the
        // first line to the baseline of the last.
        const double step = height * 5.0 / 3.0, total = height + (lines.size() - 1) * step;
        const double lift = row == 0 ? 0 : row == 1 ? total / 2 : total;
        // The unit vector from one line to the next, square to the writing direction: rotation 0
        // gives (0, -1), straight down the page.
        const Point3 down{std::sin(rotation), -std::cos(rotation), 0};
        for (size_t line = 0; line < lines.size(); ++line) {
            // Distance of the baseline below the location. With height 3 and three lines, a top
            // attachment gives 3, 8 and 13, a middle one -3.5, 1.5 and 6.5, and a bottom one -10,
            // -5 and 0, the last baseline on the location.
            const double d = height + line * step - lift;
            const Point3 p{location.x + d * down.x, location.y + d * down.y, location.z};
            // An empty line writes no entity but keeps its place, since the distance comes from
            // the line's index. The same point serves as position and alignment, so it holds for
            // each column.
            if (!lines[line].empty()) dwg_write_text(p, p, height, 1.0, rotation, lines[line], column, 0, style);
        }
        return;
    }
    Entity e = entity_of("MTEXT", "AcDbMText", true, true, true);
    add_point(e, 10, location);
    e.values.push_back(GroupValue::r(40, height));
    e.values.push_back(GroupValue::r(41, width));
    e.values.push_back(GroupValue::i(71, attachment >= 1 && attachment <= 9 ? attachment : 1));
    e.values.push_back(GroupValue::i(72, 1));  // left to right
    // Contents beyond 250 characters go ahead in pieces.
    size_t from = 0;
    // A text of 600 characters gives two pieces of 250 under code 3 and the last 100 under code 1.
    // Exactly 250 goes whole under code 1, so that code is never left empty by the split.
    while (text.size() - from > 250) {
        e.values.push_back(GroupValue::t(3, text.substr(from, 250)));
        from += 250;
    }
    e.values.push_back(GroupValue::t(1, text.substr(from)));
    e.values.push_back(GroupValue::t(7, style_name(style)));
    e.values.push_back(GroupValue::r(50, rotation * kDegrees));
    append(e, dwg_write_owner());
}

// Places the block at the origin without colour, linetype or layer. The owner comes from the
// caller, not from dwg_write_owner, so an open block does not redirect the reference.
ObjectId dwg_write_block_reference(ObjectId block, int owner) {
    DwgExportState &s = dwg_export_conversion_state();
    if (!s.db || block.is_null() || block.index >= static_cast<int>(s.db->blocks().size())) return ObjectId();
    Entity e = entity_of("INSERT", "AcDbBlockReference", false, false, false);
    e.values.push_back(GroupValue::t(2, s.db->blocks()[block.index].name));
    add_point(e, 10, Point3());
    return append(e, owner);
}

// Builds on the plain reference and then edits the entity already stored in the drawing, so
// nothing is appended a second time.
void dwg_write_block_insert(ObjectId block, Point3 insertion, const double scale[3], double rotation, int owner) {
    const ObjectId id = dwg_write_block_reference(block, owner);
    if (id.is_null()) return;
    DwgExportState &s = dwg_export_conversion_state();
    Entity &e = s.db->entity(id);
    // Relies on dwg_write_block_reference putting the name first; the origin point after it is
    // dropped, or the insertion would appear twice.
    e.values.resize(1);  // the block's name
    add_point(e, 10, insertion);
    e.values.push_back(GroupValue::r(41, scale[0]));
    e.values.push_back(GroupValue::r(42, scale[1]));
    e.values.push_back(GroupValue::r(43, scale[2]));
    e.values.push_back(GroupValue::r(50, rotation * kDegrees));
    // The plain reference left these out, so they are filled in here; the colour stays at its
    // default.
    if (!s.linetype.empty()) e.linetype = s.linetype;
    if (!s.layer.is_null()) e.layer = s.db->layer(s.layer).name;
}

void dwg_write_hatch(const std::vector<std::vector<Point3>> &loops, Point3 normal, const HatchWriteFill &fill) {
    DwgExportState &s = dwg_export_conversion_state();
    if (s.r12 || loops.empty()) return;  // R12 has no hatches
    Entity e = entity_of("HATCH", "AcDbHatch", true, true, true);
    const Ocs o = ocs_of(normal);
    auto ocs = [&](const Point3 &p) { return o.plan ? p : o.to_ocs(p); };
    // Carries only the elevation, taken from the first point of the first loop, which must
    // therefore not be empty. The loops below have just x and y, so all points are taken to lie in
    // that one plane.
    add_point(e, 10, Point3{0, 0, ocs(loops[0][0]).z});
    // Written even for a plan normal, unlike in add_extrusion.
    e.values.push_back(GroupValue::r(210, o.z.x));
    e.values.push_back(GroupValue::r(220, o.z.y));
    e.values.push_back(GroupValue::r(230, o.z.z));
    e.values.push_back(GroupValue::t(2, fill.solid ? std::string("SOLID") : fill.pattern));
    e.values.push_back(GroupValue::i(70, fill.solid ? 1 : 0));
    e.values.push_back(GroupValue::i(71, 0));
    e.values.push_back(GroupValue::i(91, long(loops.size())));
    for (size_t k = 0; k < loops.size(); ++k) {
        // Polyline loops: the first the outline, the others its holes.
        e.values.push_back(GroupValue::i(92, k == 0 ? 2 | 1 : 2));
        e.values.push_back(GroupValue::i(72, 0));
        e.values.push_back(GroupValue::i(73, 1));
        // The count must match the pairs that follow, as a reader uses it to find the end of the
        // loop. The loop is flagged closed by code 73, so the first point need not be repeated.
        e.values.push_back(GroupValue::i(93, long(loops[k].size())));
        for (const Point3 &p : loops[k]) {
            const Point3 q = ocs(p);
            e.values.push_back(GroupValue::r(10, q.x));
            e.values.push_back(GroupValue::r(20, q.y));
        }
        e.values.push_back(GroupValue::i(97, 0));
    }
    e.values.push_back(GroupValue::i(75, 0));
    e.values.push_back(GroupValue::i(76, 1));
    // Pattern data exists only for a fill that is not solid, and each list is preceded by its
    // count: 78 for the lines, 79 for the dashes of one line.
    if (!fill.solid) {
        e.values.push_back(GroupValue::r(52, fill.angle * kDegrees));
        e.values.push_back(GroupValue::r(41, fill.scale));
        e.values.push_back(GroupValue::i(77, 0));
        e.values.push_back(GroupValue::i(78, long(fill.lines.size())));
        for (const HatchWriteLine &l : fill.lines) {
            e.values.push_back(GroupValue::r(53, l.angle * kDegrees));
            // Base, offset and dashes go out as given: fill.scale is not applied to them here,
            // only the angle is converted.
            e.values.push_back(GroupValue::r(43, l.base[0]));
            e.values.push_back(GroupValue::r(44, l.base[1]));
            e.values.push_back(GroupValue::r(45, l.offset[0]));
            e.values.push_back(GroupValue::r(46, l.offset[1]));
            e.values.push_back(GroupValue::i(79, long(l.dashes.size())));
            for (double d : l.dashes) e.values.push_back(GroupValue::r(49, d));
        }
    }
    e.values.push_back(GroupValue::i(98, 0));
    append(e, dwg_write_owner());
}
