// The import command worker and the walk of model space.
#include "exchange/dxf/import/dwg_import.h"
#include "exchange/dxf/hatches/hatch_pattern_file.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cmdlang/messages/message_lines.h"
#include "commands/creation/commit.h"
#include "exchange/dxf/dwg_blocks.h"
#include "exchange/dxf/export/dwg_export.h"
#include "exchange/dxf/dwg_scan.h"
#include "exchange/dxf/dwg_settings.h"
#include "exchange/dxf/dwg_unite_faces.h"
#include "exchange/dxf/import/import_context.h"
#include "exchange/dxf/import/import_conversions.h"
#include "exchange/dxf/kit/kit_reader.h"
#include "exchange/dxf/mapping_tables.h"
#include "graphics/redraw/redraw.h"
#include "kernel/file_layer/file_names.h"
#include "kernel/messages/output.h"
#include "kernel/state/current_attributes.h"
#include "model/store/item_chain.h"
#include "model/store/item_record.h"
#include "model/store/layer_state.h"
#include "model/store/model_stack.h"

namespace {

const char kNoDwgRead[] = "DWG files cannot be read: no DWG library exists on this platform";

// Lives in a function-local static, so it starts at 1 and then carries over from one import to the
// next until a style or a dimension sets it.
int &dimension_scale() {
    static int scale = 1;
    return scale;
}

// Puts the text in two places, the report and DWG_ERROR. The 245 characters kept for DWG_ERROR
// include the seven of the "0001 - " prefix, so at most 238 of the description remain.
void report_failure(const std::string &description) {
    dwg_report_error(description);
    dwg_error_set(("0001 - " + description).substr(0, 245).c_str());
}

std::string cut(const std::string &s) { return s.substr(0, 255); }

// Reals beyond the model's coordinate limit (or not numbers at all) leave
// the entity out: nothing is built from them.
bool reals_in_range(const std::vector<kit::GroupValue> &values) {
    // The test is written as "not below 1e20" because a comparison with NaN is false: NaN and the
    // infinities are caught by the same line.
    for (const kit::GroupValue &g : values)
        if (g.kind == kit::GroupValue::kReal && !(std::fabs(g.real) < 1e20)) return false;
    return true;
}

// One bad real in a single vertex rejects the whole entity, so a polyline is never built with a
// gap in it.
bool entity_in_range(const kit::Entity &e) {
    if (!reals_in_range(e.values)) return false;
    for (const std::vector<kit::GroupValue> &v : e.vertices)
        if (!reals_in_range(v)) return false;
    return true;
}

// The per-entity rule: invisible entities and those on frozen layers are
// left out, the colour follows the layer where the entity asks for it, and
// a failure leaves out this entity alone.
}  // namespace

// Only an out-of-range value or a thrown std::exception adds to import_not_converted. Invisible,
// frozen and filtered entities return silently, because leaving them out is intended and must not
// raise the warning at the end of the import.
void dwg_entity_convert(const kit::Database &db, const kit::Entity &e) {
    try {
        if (kit::group_int(e.values, 60, 0) == 1) return;
        if (!entity_in_range(e)) {
            ++import_not_converted();
            return;
        }
        int layer_colour = 1;
        bool frozen = false;
        // A layer name missing from the table is no error: the entity goes on with layer colour 1
        // and counts as not frozen.
        const kit::ObjectId id = db.find_layer(e.layer);
        if (!id.is_null()) {
            const kit::Layer &l = db.layers()[size_t(id.index)];
            // A layer that is off keeps its colour negated; the pen is the colour.
            layer_colour = std::abs(l.colour);
            frozen = l.frozen;
        }
        if (frozen && !dwg_import_state().import_frozen_layers) return;
        // Colour 0 (by block) becomes 1 and 256 (by layer) takes the layer's colour, but only
        // below 16. A layer stored as -7 gives 7, while a layer of colour 30 gives 1. An entity's
        // own colour 30 is passed on unchanged, and -5 becomes 5.
        int colour = e.colour;
        if (colour == 0) colour = 1;
        else if (colour == 256) colour = layer_colour < 16 ? layer_colour : 1;
        else if (colour < 0) colour = -colour;
        // The conversions read layer, pen and colour from the import context instead of taking
        // them as arguments, so this has to come before convert.
        dwg_entity_pen_set(cut(e.layer).c_str(), cut(e.linetype).c_str(), colour);
        const EntityConversion &c = conversion_of(e);
        // A negative position marks a kind that the filter cannot exclude.
        if (c.filter_position() >= 0 && import_filter_excludes(c.filter_position())) return;
        c.convert(db, e, 1);
    } catch (const std::exception &) {
        ++import_not_converted();
    }
}

// Compares the chain's tail before and after the conversion to learn whether an item was made. If
// the attribute was left out, the tail is unchanged and the item before it must keep its type.
void dwg_attribute_convert(const kit::Database &db, const kit::Entity &a, int reference_id) {
    ItemRecord *tail = active_stack()->tail;
    dwg_entity_convert(db, a);
    ItemRecord *made = active_stack()->tail;
    // A negative type marks the item as joined to the reference; going through abs keeps it
    // negative whatever sign the conversion gave.
    if (reference_id > 0 && made && made != tail) made->type = -std::abs(made->type);
}

namespace {

// Returns 1 once the drawing is read, even if some entities were left out; those only lead to the
// warning. The read fills a separate database first, so a failure returns before the model, its
// layers or the registry are touched.
int import_read(const std::string &name, int keep) {
    const std::string path = velko::layer_search_path(name);
    kit::Database db(0);
    kit::ReadInfo info;
    try {
        kit::read_dxf(path, db, info);
    } catch (const std::exception &e) {
        report_failure(e.what());
        return 0;
    }
    dwg_version_report(info.version);
    // The drawing was read: only now does the model make room for it.
    if (!keep) dwg_model_clear();
    // Every layer shown again: a drawing's layers are not those the model
    // hid before.
    unsigned char every_layer[32];
    // 32 bytes of 0xFF set all 256 layer bits.
    std::memset(every_layer, 0xFF, sizeof every_layer);
    set_layer_mask(every_layer);
    dwg_dimstyle_scan(db);
    // Zeroed before the block walk, so that the final count covers blocks and model space
    // together.
    import_not_converted() = 0;
    dwg_block_registry_reset();
    dwg_drawing_name_set(name);
    dwg_block_walk(db);
    chain_mark();
    // Null when the model is empty; the collection below then starts at the head. Otherwise it
    // starts behind this item, so items kept from before are not united with the new triangles.
    ItemRecord *tail = active_stack()->tail;
    dwg_model_space_walk(db);
    if (dwg_import_state().unite_3dfaces) {
        std::vector<ItemRecord *> made;
        for (ItemRecord *i = tail ? tail->next : active_stack()->head; i; i = i->next) made.push_back(i);
        dwg_unite_triangle_surfaces(made);
    }
    int redraw = 1, active_only = 1;
    commit_new_items(redraw, active_only);
    if (import_not_converted() > 0) {
        const std::string line = std::to_string(import_not_converted()) + " entities of the drawing were not converted";
        cmd_report_line(line.c_str(), kSeverityWarning, 1, 0, 0, 0);
    }
    return 1;
}

}  // namespace

int import_dimension_scale() { return dimension_scale(); }
void import_dimension_scale_set(int scale) { dimension_scale() = scale; }

// Informs only: an unknown code is printed as such and the import goes on.
void dwg_version_report(const std::string &version) {
    static const struct {
        const char *code, *name;
    } versions[] = {{"AC1002", "R2.5"},          {"AC1003", "R2.6"},           {"AC1004", "R9"},
                    {"AC1006", "R10"},           {"AC1009", "R11 or R12"},     {"AC1012", "R13"},
                    {"AC1014", "R14"},           {"AC1015", "R15 (2000)"},     {"AC1018", "R18 (2004)"},
                    {"AC1021", "R21 (2007)"},    {"AC1024", "R24 (2010)"},     {"AC1027", "R27 (2013)"},
                    {"AC1032", "R32 (2018)"}};
    for (const auto &v : versions)
        if (version == v.code) {
            vel_printf("The file version is %s\n", v.name);
            return;
        }
    vel_printf("The file version is unknown\n");
}

// Later styles overwrite earlier ones, and styles without group 40 are passed over. The fraction
// is dropped, so 2.8 is kept as 2. The 1e9 limit keeps the cast within int and also skips NaN.
void dwg_dimstyle_scan(const kit::Database &db) {
    for (const kit::DimStyle &s : db.dim_styles())
        if (kit::group_has(s.values, 40)) {
            const double scale = kit::group_real(s.values, 40, 1);
            if (std::fabs(scale) < 1e9) dimension_scale() = static_cast<int>(scale);
        }
}

void dwg_model_space_walk(const kit::Database &db) {
    const double origin[3] = {0, 0, 0};
    // Model space stands at the origin, so an offset set for a block must not carry over into it.
    dwg_block_offset_set(origin);
    for (int index : db.blocks()[size_t(db.model_space())].entities) dwg_entity_convert(db, db.entities()[size_t(index)]);
}

extern "C" {

// A null name is taken as empty. Kind 0 is refused before the scan mode is looked at, and every
// other kind goes to the DXF reader.
int dwg_import_run(const char *file_name, int kind, int keep) {
    const std::string name = file_name ? file_name : "";
    mapping_tables_reload();
    if (kind == 0) {
        report_failure(std::string(kNoDwgRead) + ": " + name);
        return 0;
    }
    // A scan lists the drawing's tables and leaves the model as it was.
    if (dwg_import_state().scan_mode) return dwg_scan_run(velko::layer_search_path(name).c_str());
    return import_read(name, keep);
}

int dwg_import_settings(const char *file_name, int kind, int keep) {
    // Set first, so that a later failure can replace it with its "0001 - " text; an import that
    // reports nothing leaves this one standing.
    dwg_error_set("0000 -");
    tabhatch_read();
    hatch_file_load();
    int approximation = 16;
    get_current_approximation(&approximation);
    dwg_import_settings_read(approximation);
    const DwgImportSettings &s = dwg_import_state();
    // The options are copied after the settings are read and before dwg_import_run reloads the
    // mapping tables.
    MappingOptions &o = mapping_options();
    o.message_level = s.message_level;
    o.tabdash_new_format = s.tabdash_new_format;
    o.set_velko_dash = s.set_velko_dash;
    // Turns the worker's 1 for success into the command's 0, and any other result into -1.
    return dwg_import_run(file_name, kind, keep) == 1 ? 0 : -1;
}
}
