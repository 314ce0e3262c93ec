// Arrow names and arrow blocks of exported dimensions. The program's own
// arrow kinds are drawn as lines (and one circle) into a block made for
// each arrow: tip at the origin, the dimension line along x, the head's
// body toward -x, length 1 and half-width 0.25.
#include <cmath>
#include <cstdio>
#include <string>

#include "exchange/dxf/export/dwg_database_fill.h"
#include "exchange/dxf/export/dwg_entity_writers.h"
#include "exchange/dxf/export/dwg_export_items.h"
#include "exchange/dxf/export/dwg_export_state.h"

using kit::ObjectId;
using kit::Point3;

namespace {

bool cross_tick(int kind) {
    return !((kind >= 0 && kind <= 4) || (kind >= 13 && kind <= 20) || kind == 27 || kind == 29 || kind == 31 ||
             kind == 32);
}

bool closed(int kind) {
    switch (kind) {
        case 17: case 18: case 19: case 22: case 23: case 24: case 29: case 30: case 32: case 33: return true;
        default: return false;
    }
}

bool one_of(int kind, std::initializer_list<int> kinds) {
    for (int k : kinds)
        if (k == kind) return true;
    return false;
}

void line(double x1, double y1, double x2, double y2, int colour) {
    const Point3 p[2] = {Point3{x1, y1, 0}, Point3{x2, y2, 0}};
    dwg_model_write_segments(p, 2, colour, 0);
}

// The block state around making a block: the block being filled before
// (a submodel's) is filled on afterwards.
struct SavedTarget {
    DwgExportState &s = dwg_export_conversion_state();
    ObjectId target = s.target_block;
    int in_block = s.in_block, colour = s.colour;
    std::string linetype = s.linetype;
    ~SavedTarget() {
        s.target_block = target;
        s.in_block = in_block;
        s.colour = colour;
        s.linetype = linetype;
    }
};

std::string arrow_block(int variant, int colour, int kind) {
    DwgExportState &s = dwg_export_conversion_state();
    char name[64];
    std::snprintf(name, sizeof name, "VELKO-ARROWTYPE-%d-%d-%d", kind, variant, s.arrow_blocks++);
    SavedTarget saved;
    try {
        dwg_block_begin(name, colour);
    } catch (const kit::KitError &) {
        return name;
    }
    if (cross_tick(kind)) line(0, -1, 0, 1, colour);
    // The heads that have their axis line here do not get it again below.
    const bool axis = one_of(kind, {1, 2, 6, 7, 13, 14, 15, 17, 18, 22, 23, 27, 28, 29, 30});
    if (axis) {
        line(-1, 0, 0, 0, colour);
        line(-1, 0.25, 0, 0, colour);
        line(-1, -0.25, 0, 0, colour);
        if (closed(kind)) line(-1, 0.25, -1, -0.25, colour);
    }
    if (one_of(kind, {2, 7, 18, 23})) {
        line(-3, 0.25, -2, 0, colour);
        line(-3, -0.25, -2, 0, colour);
        if (kind == 18 || kind == 23) line(-3, -0.25, -3, 0.25, colour);
    }
    if (one_of(kind, {3, 8, 19, 24, 25, 31, 32, 33})) {
        line(1, 0, 0, 0, colour);
        line(1, 0.25, 0, 0, colour);
        line(1, -0.25, 0, 0, colour);
        if (closed(kind)) line(1, 0.25, 1, -0.25, colour);
    }
    if (one_of(kind, {4, 9, 20})) {
        line(-0.7071, -0.7071, 0.7071, 0.7071, colour);
        line(-0.7071, 0.7071, 0.7071, -0.7071, colour);
    }
    if (kind == 10 || kind == 26) line(-0.7071, -0.7071, 0.7071, 0.7071, colour);
    if (kind == 11) line(-0.7071, 0.7071, 0.7071, -0.7071, colour);
    if (kind == 12) {
        // The arrow's colour and the current linetype.
        s.colour = colour;
        dwg_write_circle(Point3{0, 0, 0}, 0.25);
    }
    switch (variant) {
        case 1: case 4: line(-0.25, 0, -0.25, 1, colour); break;
        case 2: case 6: line(0.25, 0, 0.25, 1, colour); break;
        case 5: line(-0.25, 0, -0.25, -1, colour); break;
        case 8: line(0.25, 0, 0.25, -1, colour); break;
        case 3: line(-0.25, 0.5, -0.25, -0.5, colour); break;
        case 7: line(0.25, 0.5, 0.25, -0.5, colour); break;
        default: break;
    }
    if (!axis && !one_of(kind, {3, 8, 16, 19, 24})) line(0, 0, -1, 0, colour);
    dwg_block_end();
    return name;
}

// The built-in heads drawn into blocks of their names, in the colour of
// the reference, so that the dimension's own block can show them.
void builtin_block(const std::string &name) {
    DwgExportState &s = dwg_export_conversion_state();
    if (!s.db || !s.db->find_block(name).is_null()) return;
    SavedTarget saved;
    try {
        dwg_block_begin(name, 0);
    } catch (const kit::KitError &) {
        return;
    }
    s.linetype = "CONTINUOUS";
    const double w = 1.0 / 6;
    if (name == "_CLOSEDFILLED") {
        kit::Entity e;
        e.type = "SOLID";
        e.subclass = "AcDbTrace";
        e.colour = 0;
        const double pts[4][2] = {{0, 0}, {-1, w}, {-1, -w}, {-1, -w}};
        for (int i = 0; i < 4; ++i) {
            e.values.push_back(kit::GroupValue::r(10 + i, pts[i][0]));
            e.values.push_back(kit::GroupValue::r(20 + i, pts[i][1]));
            e.values.push_back(kit::GroupValue::r(30 + i, 0));
        }
        try {
            s.db->append(s.target_block.index, e);
        } catch (const kit::KitError &) {
        }
    } else if (name == "_CLOSEDBLANK" || name == "_CLOSED") {
        line(0, 0, -1, w, 0);
        line(-1, w, -1, -w, 0);
        line(-1, -w, 0, 0, 0);
        if (name == "_CLOSED") line(-1, 0, 0, 0, 0);
    }
    dwg_block_end();
}

}  // namespace

std::string dwg_export_arrow_name(int variant, int kind, int mode, int colour) {
    std::string name;
    if (kind == 0 || kind == 16) name = "_NONE";
    else if (mode <= 0) return arrow_block(variant, colour, kind);
    else if (mode == 1) name = "_CLOSEDFILLED";
    else if (mode == 2) name = "_CLOSEDBLANK";
    else name = "_CLOSED";
    builtin_block(name);
    return name;
}
