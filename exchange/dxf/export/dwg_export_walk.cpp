// The export's item walk over the active workspace, the colour and
// linetype rules, the extents of what was written and the dispatch of each
// item to the converter of its type.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "exchange/dxf/export/dwg_export_items.h"
#include "exchange/dxf/export/dwg_export_state.h"
#include "exchange/dxf/export/dwg_database_fill.h"
#include "exchange/dxf/dwg_settings.h"
#include "exchange/dxf/mapping_tables.h"
#include "kernel/messages/output.h"
#include "kernel/state/pen_word.h"
#include "model/store/item_layout.h"
#include "model/store/item_record.h"
#include "model/store/model_stack.h"

// Steps through the active workspace and passes items on by type, around one state that lives as
// long as the program and that the walk, the converters and the writers share. A walk is started
// first; each following step sets the current item and its layer, and the conversion then picks
// the converter. The layer lookup has to come before a colour is asked for, because the by-layer
// rule reads what the lookup recorded. Converters hand back the points they write, which widen the
// extents.
DwgExportState &dwg_export_conversion_state() {
    static DwgExportState s;
    return s;
}

// The start box is inside out (minimum above maximum), so the first point added becomes both ends:
// x = 5 gives 5 and 5. A box still inside out means nothing was written, which the submodel export
// tests before it places a block's box.
void dwg_export_walk_extents_reset() {
    DwgExportState &s = dwg_export_conversion_state();
    for (int i = 0; i < 3; ++i) {
        s.min[i] = kExtentsStart;
        s.max[i] = -kExtentsStart;
    }
}

// Without an active stack the first step of the walk already returns 0. The running numbers for
// blocks and the kept block extents are not reset here.
void dwg_export_walk_start() {
    DwgExportState &s = dwg_export_conversion_state();
    ModelStack *stack = active_stack();
    s.next_item = stack ? stack->head : nullptr;
    s.item = nullptr;
    dwg_export_walk_extents_reset();
}

bool dwg_type_supported(int type) { return (type >= 1 && type <= 17 && type != 12) || (type >= kShapeBody && type <= kShapeSurface); }

// The first record with the number wins. Without one, layer 12 becomes "FRAG-12" in colour 7 and
// stays unmapped, so its items keep their pen colours. For layer number 0 the colour is left as
// the caller passed it.
void dwg_export_layer_of(int layer_number, std::string *name, int *colour) {
    DwgExportState &s = dwg_export_conversion_state();
    s.layer_number = layer_number;
    s.layer_mapped = 0;
    name->clear();
    if (layer_number == 0) return;
    for (const LayerMapRecord &r : layer_map_table().records) {
        if (r.number != layer_number) continue;
        *name = r.name;
        *colour = r.colour;
        s.layer_mapped = 1;
        return;
    }
    *name = "FRAG-" + std::to_string(layer_number);
    *colour = 7;
}

int dwg_export_next_item(int *type, std::string *layer_name, int *layer_colour) {
    DwgExportState &s = dwg_export_conversion_state();
    layer_name->clear();
    for (;;) {
        ItemRecord *item = s.next_item;
        if (!item) return 0;
        const int32_t member = item_membership(item);
        const int code = std::abs(item->type);
        // A skipped item leaves the current item and the recorded layer as they were.
        if ((member & kMemberBackground) || (member & kMemberBuffer) || export_filter_excludes(code)) {
            s.next_item = item->next;
            continue;
        }
        // Stored layers count from 0 and layer numbers from 1: a stored 4 is layer 5, and a stored
        // -1 gives 0, no layer.
        dwg_export_layer_of(item->layer + 1, layer_name, layer_colour);
        s.item = item;
        *type = code;
        // Only a message: the item is still delivered, and the dispatch then does nothing for it.
        if (!dwg_type_supported(code)) vel_printf("NOT SUPPORTED : entity %d not converted !\n", code);
        s.next_item = item->next;
        return 1;
    }
}

void dwg_export_extents_get(double min[3], double max[3]) {
    const DwgExportState &s = dwg_export_conversion_state();
    for (int i = 0; i < 3; ++i) {
        min[i] = s.min[i];
        max[i] = s.max[i];
    }
}

void dwg_export_extents_add(const double p[3]) {
    DwgExportState &s = dwg_export_conversion_state();
    for (int i = 0; i < 3; ++i) {
        s.min[i] = std::min(s.min[i], p[i]);
        s.max[i] = std::max(s.max[i], p[i]);
    }
}

void dwg_export_extents_add(const kit::Point3 &p) {
    const double v[3] = {p.x, p.y, p.z};
    dwg_export_extents_add(v);
}

// With the setting on, pen 3 gives 256 on a mapped layer but stays 3 on a "FRAG-n" layer.
int dwg_export_item_colour(int pen) {
    DwgExportState &s = dwg_export_conversion_state();
    const bool by_layer = dwg_export_state().colour_by_layer && s.layer_number != 0 && s.layer_mapped;
    s.colour = by_layer ? 256 : pen;
    return s.colour;
}

int dwg_export_set_linetype(int dash) {
    std::string name = "CONTINUOUS";
    if (dash != 0) {
        name = "LTYP-" + std::to_string(dash);
        // The table replaces the name only; the pattern below still comes from the dash number.
        for (const DashMapRecord &r : dash_map_table().records)
            if (r.number == dash) {
                name = r.name;
                break;
            }
    }
    // The defaults serve dash 0, for which no pattern is looked up.
    int count = 2;
    double length = 1;
    double dashes[12] = {1, 0};
    if (dash != 0) dash_pattern_get(dash, &count, &length, dashes);
    return dwg_linetype_make_current(name, count, length, dashes);
}

int dwg_export_pen(int pen_word) {
    int pen = 0, dash = 0, thickness = 0;
    unpack_pen_word(pen_word, &pen, &dash, &thickness);
    dwg_export_set_linetype(dash);
    return dwg_export_item_colour(pen);
}

// Expects the absolute type, as the walk delivers it. The converters' results are dropped, so an
// item that wrote nothing does not stop the export.
void dwg_export_convert_item(int type, bool inside_submodel) {
    switch (type) {
        case kSurface:
        case kSolid:
        case kIrregular:
            dwg_export_faces();
            break;
        case kVectorSeries:
            dwg_export_vector_series();
            break;
        case 4:
        case 5:
        case 6:
        case kPipeLast:
        case kBend:
        case kInstance:
            dwg_export_body();
            break;
        case kSubmodel:
            if (inside_submodel) vel_printf("WARNING : entity %d not converted if inside a submodel!\n", type);
            else dwg_export_submodel();
            break;
        case kArc:
            dwg_export_arc_item();
            break;
        case kAnnotation:
            dwg_export_annotation();
            break;
        case kDimension:
            dwg_export_dimension();
            break;
        case kPoint:
            dwg_export_point_item();
            break;
        case kShapeBody:
        case kShapeShell:
        case kShapeSurface:
            dwg_export_shape_faces();
            break;
        default:
            break;  // tee junctions and the types without a converter
    }
}
