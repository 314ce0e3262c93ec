// The polygon operations' services to the model's by-reference interface
// and the model's joining of adjacent triangles; see polygon_services.h.
#include "apps/velko-occ/polygon_services.h"

#include "commands/creation/regions/polygon_punch.h"
#include "hiddenline/polygon/poly_operations.h"
#include "model/api/api_hooks.h"
#include "model/store/item_record.h"
#include "model/geometry/service_hooks.h"

namespace {

// polyop's body: the boolean of two surfaces, the items it replaces in
// *replaced and the new surfaces in *made.
int polygon_operation(ItemRecord *first, ItemRecord *second, int operation, ItemList **replaced, ItemList **made) {
    return poly_surface_boolean(first->id, second->id, operation, replaced, made);
}

// punch_lists_ref's body: values are the punch array, its point count, the
// side-value flag and the side value.
int punch_index_items(int kind, int start, int name_length, const char *name, const int values[4],
                      ItemList **replaced, ItemList **made, ItemList **removed) {
    return poly_punch_index(kind, start, name_length, name, values[0], values[1], values[2], values[3], replaced,
                            made, removed);
}

}  // namespace

void attach_polygon_services() {
    api_display_hooks().polygon_operation = polygon_operation;
    api_service_hooks().punch_index_items = punch_index_items;
    model_service_hooks().polygon_punch = polygon_punch_items;
}
