// Filling an export's drawing, and the writers into model space.
#include "exchange/dxf/export/dwg_database_fill.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <ctime>

#include "exchange/dxf/export/dwg_entity_writers.h"
#include "exchange/dxf/export/dwg_export_items.h"
#include "exchange/dxf/export/dwg_export_state.h"
#include "exchange/dxf/dwg_settings.h"
#include "exchange/dxf/mapping_tables.h"
#include "kernel/geometry/constants.h"

using kit::Database;
using kit::Entity;
using kit::GroupValue;
using kit::ObjectId;
using kit::Point3;

namespace {

// Throws when no drawing is set, so callers inside a try turn that into their failure value;
// dwg_block_begin has no try and passes it on.
Database &db_of() {
    DwgExportState &s = dwg_export_conversion_state();
    if (!s.db) throw kit::KitError("No drawing is being written");
    return *s.db;
}

// x goes under the code itself, y under code + 10 and z under code + 20: code 11 fills 11, 21 and
// 31.
void add_point(Entity &e, int code, const Point3 &p) {
    e.values.push_back(GroupValue::r(code, p.x));
    e.values.push_back(GroupValue::r(code + 10, p.y));
    e.values.push_back(GroupValue::r(code + 20, p.z));
}

// Unlike colour and linetype, the layer comes from the caller and not from the state; a null id
// leaves the entity's layer at its default.
Entity entity_of(const char *type, const char *subclass, ObjectId layer, bool with_linetype = true) {
    DwgExportState &s = dwg_export_conversion_state();
    Entity e;
    e.type = type;
    e.subclass = subclass;
    e.colour = s.colour;
    if (with_linetype && !s.linetype.empty()) e.linetype = s.linetype;
    if (!layer.is_null()) e.layer = s.db->layer(layer).name;
    return e;
}

// Model space, or the block being filled when the writer appends there.
int owner(bool into_block) {
    DwgExportState &s = dwg_export_conversion_state();
    // Both the flag and a non-null block are needed, otherwise the entity goes to model space.
    if (into_block && s.in_block && !s.target_block.is_null()) return s.target_block.index;
    return s.db->model_space();
}

kit::Dash plain_dash(double length) {
    kit::Dash d;
    d.length = length;
    return d;
}

std::string upper(std::string t) {
    for (char &c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return t;
}

}  // namespace

// 86400 seconds make a day, and 2440587.5 is the Julian date of 1 January 1970, 00:00 universal
// time. Julian days begin at noon, so 43200 seconds gives 2440588.0.
double julian_date(double unix_seconds) { return unix_seconds / 86400.0 + 2440587.5; }

// Names are compared exactly, case included. A layer already there is returned as it stands: the
// colour and linetype passed in matter only for a new one. A refusal gives the null id.
ObjectId dwg_layer_get(Database &db, const std::string &name, int colour, const std::string &linetype) {
    try {
        for (int i = 0; i < static_cast<int>(db.layers().size()); ++i)
            if (db.layers()[i].name == name) return ObjectId{kit::Table::kLayer, i};
        return db.add_layer(name, colour, db.find_linetype(linetype));
    } catch (const kit::KitError &) {
        return ObjectId();
    }
}

ObjectId dwg_text_style_add(Database &db, const std::string &name, double size, double x_scale, double prior_size,
                            double obliquing, const std::string &file_name, bool shape_file,
                            const std::string &typeface, bool bold, bool italic, int charset,
                            int pitch_and_family) {
    // A refused name throws out of this function, so a caller adding names that may clash has to
    // catch, as the font loop of dwg_database_fill does.
    const ObjectId id = db.add_text_style(name, shape_file);
    kit::TextStyle &t = db.text_style(id);
    t.text_size = size;
    t.x_scale = x_scale;
    // A shape file ignores the caller's prior_size.
    t.prior_size = shape_file ? 22.45 : prior_size;
    t.obliquing = obliquing;
    t.file_name = file_name;
    // Without a typeface the bold, italic, charset and pitch arguments are ignored and the style
    // keeps its defaults.
    if (!typeface.empty()) {
        t.typeface = typeface;
        t.bold = bold;
        t.italic = italic;
        t.charset = charset;
        t.pitch_and_family = pitch_and_family;
    }
    return id;
}

ObjectId dwg_linetype_add(Database &db, const std::string &name, const std::string &comments) {
    return db.add_linetype(name, comments);
}

int dwg_linetype_make_current(const std::string &name, int count, double length, const double *dashes) {
    DwgExportState &s = dwg_export_conversion_state();
    // Set before the early returns and before anything can throw, so later entities carry this
    // name whichever way the function ends. The state keeps at most 131 characters.
    s.linetype = name.substr(0, 131);
    if (name == "CONTINUOUS") return 1;
    try {
        Database &db = db_of();
        if (!db.find_linetype(name).is_null()) return 1;
        kit::Linetype &l = db.linetype(db.add_linetype(name, ""));
        l.pattern_length = length;
        // Dashes past the twelfth are dropped, while the pattern length stays as the caller gave
        // it and is not summed from the dashes.
        for (int i = 0; i < count && i < 12; ++i) {
            kit::Dash d;
            d.length = dashes[i];
            l.dashes.push_back(d);
        }
        return 1;
    } catch (const kit::KitError &) {
        return 0;
    }
}

// Both styles must already be in the drawing, as the dashes refer to them by id. Positive lengths
// are strokes and negative ones gaps, and each pattern length is the sum of the absolute lengths:
// 0.125 + 0.0625 = 0.1875 for Hidden. Change a dash and its pattern length has to follow.
void dwg_fixed_linetypes_add(Database &db, ObjectId shape_style, ObjectId text_style) {
    dwg_linetype_add(db, "Continuous2", "Solid Line");
    kit::Linetype &hidden = db.linetype(dwg_linetype_add(db, "Hidden", "- - - - - - - - - - - - - - - - - - - - -"));
    hidden.pattern_length = 0.1875;
    for (double d : {0.125, -0.0625}) hidden.dashes.push_back(plain_dash(d));
    kit::Linetype &hw = db.linetype(dwg_linetype_add(db, "HW_ODA", "__ HW __ OD __ HW __ OD __"));
    hw.pattern_length = 1.8;
    for (double d : {0.5, -0.2, -0.2, 0.5, -0.2, -0.2}) hw.dashes.push_back(plain_dash(d));
    // Dashes 1 and 4 are the first gap of each pair; the letters sit there, between the 0.5
    // strokes.
    for (int at : {1, 4}) {
        kit::Dash &d = hw.dashes[at];
        d.kind = kit::Dash::kText;
        d.text = at == 1 ? "HW" : "OD";
        d.style = text_style;
        d.offset_x = -0.1;
        d.offset_y = -0.05;
        d.scale = 0.5;
    }
    kit::Linetype &zz = db.linetype(dwg_linetype_add(db, "ZigZag", "/\\/\\/\\/\\/\\/\\/\\/\\"));
    zz.pattern_length = 0.8001;
    for (double d : {0.0001, -0.2, -0.4, -0.2}) zz.dashes.push_back(plain_dash(d));
    for (int at : {1, 2}) {
        kit::Dash &d = zz.dashes[at];
        d.kind = kit::Dash::kShape;
        d.shape_number = 131;
        d.style = shape_style;
        d.scale = 0.2;
        // The two shapes are shifted in opposite directions, and the second is also turned by
        // kDrawingHalfTurn.
        d.offset_x = at == 1 ? -0.2 : 0.2;
        d.offset_y = 0;
        d.rotation = at == 2 ? kDrawingHalfTurn : 0;
    }
}

// Has to run after the items are written, since the view is fitted to the extents they leave
// behind.
void dwg_layout_add(Database &db) {
    const ObjectId id = db.add_layout("ODA Layout");
    db.set_current_layout(id);
    kit::Layout &l = db.layout(id);
    // Refers into the list that v joins at the end, so it is read only before that push_back.
    const kit::Viewport &overall = l.viewports.front();
    const double w = overall.width / 1.058 - 0.5;
    // Half the usable height. With an overall height of 10.58, h is (10 - 0.5) * 0.5 = 4.75;
    // raising the centre by h / 2 puts the new viewport's lower edge on the overall centre line.
    const double h = (overall.height / 1.058 - 0.5) * 0.5;
    kit::Viewport v;
    v.handle = db.new_handle();
    v.id = 2;
    v.width = w;
    v.height = h;
    v.centre = Point3{overall.centre.x, overall.centre.y + h / 2, overall.centre.z};
    v.view_centre = overall.view_centre;
    // Zoomed to the extents of what was written, when anything was.
    double min[3], max[3];
    dwg_export_extents_get(min, max);
    if (max[0] >= min[0] && max[1] >= min[1]) {
        const double ew = max[0] - min[0], eh = max[1] - min[1];
        v.view_centre = Point3{(min[0] + max[0]) / 2, (min[1] + max[1]) / 2, 0};
        // The larger of the height needed by the extents and the height at which their width fits.
        // For a 9.5 by 4.75 viewport and extents of 100 by 20, the width needs 100 * 4.75 / 9.5 =
        // 50, so 50 wins over 20.
        v.view_height = std::max(eh, w > 0 ? ew * h / w : eh);
        // Extents of a single point have no size, and a view needs a positive height.
        if (v.view_height <= 0) v.view_height = 1;
    } else {
        v.view_height = overall.view_height;
    }
    l.viewports.push_back(v);
}

void dwg_database_fill(Database &db) {
    DwgExportState &s = dwg_export_conversion_state();
    // The writers and db_of reach the drawing through the state, so this comes before any item is
    // converted. The pointer is borrowed and db must outlive its use there.
    s.db = &db;
    // Every drawing is dated 1 January 2006, 12:00 local time, when made.
    std::tm created = {};
    // tm_year counts from 1900 and tm_mon from 0; tm_isdst of -1 lets mktime decide on summer
    // time.
    created.tm_year = 106;
    created.tm_mon = 0;
    created.tm_mday = 1;
    created.tm_hour = 12;
    created.tm_isdst = -1;
    db.header.created = julian_date(static_cast<double>(std::mktime(&created)));
    db.header.updated = julian_date(static_cast<double>(std::time(nullptr)));
    db.add_reg_app("ODA");
    db.add_reg_app("AVE_FINISH");
    const ObjectId shx =
        dwg_text_style_add(db, "OdaShxStyle", 0.0, 1.0, 0.2, 0.0, "txt", false, "", false, false, 0, 0);
    const ObjectId ttf =
        dwg_text_style_add(db, "OdaTtfStyle", 0.0, 1.0, 0.2, 0.0, "VERDANA.TTF", false, "Verdana", false, false, 0, 34);
    // Also the header's style, which the text writers fall back on when a wanted style is not
    // found.
    s.default_text_style = ttf;
    db.header.text_style = ttf;
    for (const FontMapRecord &f : font_map_table().records) {
        const std::string name = upper(f.name);
        // Compared after uppercasing, so the name is skipped in whatever case the table has it.
        if (name == "STANDARD") continue;
        try {
            dwg_text_style_add(db, name, 0.0, 1.0, 0.2, 0.0, name + ".TTF", false, name, false, false, 0, 34);
        } catch (const kit::KitError &) {
            // A second style of the same name: the next font follows.
        }
    }
    const ObjectId shape = dwg_text_style_add(db, "", 0.0, 1.0, 0.2, 0.0, "ltypeshp.shx", true, "", false, false, 0, 0);
    dwg_fixed_linetypes_add(db, shape, shx);
    s.layer = ObjectId();
    dwg_export_walk_start();
    int type = 0, colour = 7;
    std::string layer_name;
    while (dwg_export_next_item(&type, &layer_name, &colour)) {
        // Set before the conversion because the converters read the layer from the state; an item
        // without a layer name must clear the previous item's layer.
        s.layer = layer_name.empty() ? ObjectId() : dwg_layer_get(db, layer_name, colour, "CONTINUOUS");
        dwg_export_convert_item(type, false);
    }
    dwg_layout_add(db);
    double min[3], max[3];
    dwg_export_extents_get(min, max);
    kit::ActiveViewport &v = db.active_viewport;
    v.centre = Point3{(min[0] + max[0]) / 2, (min[1] + max[1]) / 2, 0};
    v.height = std::fabs(max[1] - min[1]);
    const double width = std::fabs(max[0] - min[0]);
    // Extents 200 wide and 100 high give 2; a flat drawing gets 1 instead of a division by zero.
    v.aspect = v.height > 0 ? width / v.height : 1;
    v.circle_sides = 20000;
}

// Only a newly added block is opened for filling; one already there is returned with the state
// untouched. After a new one the caller must call dwg_block_end, or later entities keep going into
// it.
ObjectId dwg_block_get(const std::string &name) {
    DwgExportState &s = dwg_export_conversion_state();
    try {
        Database &db = db_of();
        const ObjectId found = db.find_block(name);
        if (!found.is_null()) return found;
        s.target_block = db.add_block(name, Point3());
        s.in_block = 1;
        return s.target_block;
    } catch (const kit::KitError &) {
        return ObjectId();
    }
}

void dwg_block_begin(const std::string &name, int colour) {
    DwgExportState &s = dwg_export_conversion_state();
    // Added before the state changes, so a refusal, which is thrown to the caller, leaves no block
    // half open.
    s.target_block = db_of().add_block(name, Point3());
    s.in_block = 1;
    s.colour = colour;
}

// Writers go back to model space from here. The colour set by dwg_block_begin stays in the state.
void dwg_block_end() {
    DwgExportState &s = dwg_export_conversion_state();
    s.target_block = ObjectId();
    s.in_block = 0;
}

int dwg_model_write_line(int count, const Point3 *points, ObjectId layer) {
    try {
        Database &db = db_of();
        // Each neighbouring pair becomes its own LINE, so four points give three. Fewer than two
        // points write nothing and still return 1; a refusal part way leaves the earlier lines in
        // place.
        for (int i = 0; i + 1 < count; ++i) {
            Entity e = entity_of("LINE", "AcDbLine", layer);
            add_point(e, 10, points[i]);
            add_point(e, 11, points[i + 1]);
            db.append(owner(true), e);
        }
        return 1;
    } catch (const kit::KitError &) {
        return 0;
    }
}

int dwg_model_write_segments(const Point3 *points, int count, int colour, int hint) {
    (void)hint;  // lines and the many-line writer are one here
    DwgExportState &s = dwg_export_conversion_state();
    // Stays in the state after the call, since both writers below take their colour from there.
    s.colour = colour;
    if (count == 2 && !export_lines_as_polylines()) return dwg_model_write_line(count, points, s.layer);
    if (count < 2) return 0;
    return dwg_write_3dpolyline(count, points);
}
