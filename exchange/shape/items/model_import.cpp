// Importing BREP and IGES files into the model.
#include "exchange/shape/items/model_import.h"

#include <cstdlib>
#include <cstring>
#include <memory>

#include "exchange/dxf/mapping_tables.h"
#include "exchange/shape/items/items_from_shapes.h"
#include "exchange/shape/shape_file_read.h"
#include "exchange/shape/shape_lists.h"
#include "exchange/shape/shape_registry.h"
#include "exchange/shape/shape_state.h"
#include "kernel/file_layer/file_names.h"
#include "kernel/state/pen_word.h"
#include "kernel/state/settings.h"
#include "model/edit/item_edit.h"
#include "model/store/item_access.h"
#include "model/store/item_chain.h"
#include "model/store/item_layout.h"
#include "model/store/item_record.h"
#include "model/store/model_stack.h"

namespace {

// On only for exactly "YES" or "yes".
int switch_exactly_yes(const char *key) {
    // The whole string must match: "Yes" or "YES1" count as off, and so does a missing setting,
    // for which free gets a null pointer and does nothing.
    char *value = vel_getenv(key);
    const int on = value && (!std::strcmp(value, "YES") || !std::strcmp(value, "yes"));
    std::free(value);
    return on;
}

// Layers arrive counted from 1 and are stored from 0, so 3 is stored as 2. Zero or less means no
// layer was given, and the item keeps the one it was built with.
void give_layer(ItemRecord *item, int layer) {
    if (item && layer > 0) item->layer = layer - 1;
}

// A body, shell or surface takes the entity's colour as its fill and as
// the pen of its pen word.
void give_colour(ItemRecord *item, int colour) {
    // The item may be null when its builder failed; a colour of 0 or less means none was given.
    if (!item || colour <= 0) return;
    const int fill[2] = {colour, 0};
    edit_fill(item, fill, 1);
    int word = pack_pen_word(colour, 0, 0);
    item_set_int(item, shape_layout::body_pen, word);
}

// The items of the walk; the IGES attributes only for IGES files.
void make_items(bool iges) {
    std::unique_ptr<ImportShape> s(new ImportShape);
    // Each pass makes at most one item. When a builder fails, made stays null, the layer and
    // colour steps skip it, and the walk goes on with the next shape.
    while (sal_import_next(s.get())) {
        int id = 0;
        ItemRecord *made = nullptr;
        switch (s->type) {
            case 3:
                // This builder and the arc builder return no id, so the item is fetched as the
                // last one, before anything else can be added.
                if (sal_add_vector_series(s->points, s->count)) made = get_last_item();
                break;
            case 11:
                if (sal_add_arc_item(s->points, s->points + 3, s->points + 6, s->full_circle)) made = get_last_item();
                break;
            case 23:
            case 24:
            case 25: {
                // 23 makes a body, 24 a shell and 25 a surface, each found again by the id its
                // builder returned.
                const int ok = s->type == 23 ? SAL_AddBody(s->id, &id)
                               : s->type == 24 ? SAL_AddShell(s->id, &id)
                                               : SAL_AddSurface(s->id, &id);
                if (ok) made = item_find_by_id(id);
                if (iges) give_colour(made, s->colour);
                break;
            }
            // Each type not listed above becomes a curve item that refers to the registered shape.
            default:
                if (SAL_AddCurve(s->id, &id)) made = item_find_by_id(id);
                break;
        }
        if (iges) give_layer(made, s->layer);
    }
}

// The order matters: the switches are set before the file is loaded, the file is loaded before the
// old model is cleared, and the shapes are registered before the walk that makes items from them.
int import_file(const char *name, int add, bool iges) {
    shape_layer_start();
    const std::string path = velko::layer_search_path(name ? name : "");
    if (iges) {
        iges_colors_flag_set(switch_exactly_yes("IGES_COLORS"));
        iges_levels_flag_set(switch_exactly_yes("IGES_LEVELS"));
    }
    Handle(TopTools_HSequenceOfShape) shapes;
    // A file that cannot be loaded ends the import here, ahead of the deletion, so the model is
    // still whole.
    if (!(iges ? iges_file_load(path.c_str(), shapes) : brep_file_load(path.c_str(), shapes))) return 0;
    if (!add) {
        // Replacing the model clears both the active shape list and the items, with the loading
        // flag at 0 meanwhile; it goes to 1 for the registration that follows.
        active_list_reset();
        sal_set_loading_flag(0);
        items_delete_by_mode(9, 0, 0, nullptr);
    }
    sal_set_loading_flag(1);
    if (iges) tablayer_read();
    if (!shapes_register(shapes)) return 0;
    // The walk in make_items starts again from the beginning, now over the newly registered
    // shapes.
    import_enumeration_reset();
    make_items(iges);
    // The result tells that the file was read and its shapes registered, not that each of them
    // became an item.
    return 1;
}

}  // namespace

extern "C" {

int sal_import_brep(const char *name, int add) { return import_file(name, add, false); }
int sal_import_iges(const char *name, int add) { return import_file(name, add, true); }
int brep_import_file(const char *name, int add) { return sal_import_brep(name, add) ? 0 : 1; }
int iges_import_file(const char *name, int add) { return sal_import_iges(name, add) ? 0 : 1; }
}
