// Eject: the vertices of the working set's surfaces that lie inside a
// shape are removed, keeping the bridges into holes consistent; a surface
// left with two vertices or fewer is deleted.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "commands/creation/regions/boundary_trace.h"
#include "commands/creation/regions/polygon_punch.h"
#include "commands/creation/regions/punch_internal.h"
#include "commands/creation/commit.h"
#include "graphics/display_state.h"
#include "graphics/redraw.h"
#include "kernel/arrays.h"
#include "kernel/flags.h"
#include "kernel/messages.h"
#include "model/api_modify.h"
#include "model/item_layout.h"
#include "model/item_list.h"
#include "model/name_index.h"
#include "model/partition_actions.h"
#include "model/model_stack.h"
#include "model/public/velko_api.h"
#include "model/region_tests.h"
#include "model/traversal.h"

namespace {

bool same(const PointPen &a, const PointPen &b) { return std::memcmp(a.point, b.point, sizeof a.point) == 0; }

// The vertices outside the shape, moved down; a bridge whose far side was
// dropped goes with it. True when a vertex was dropped.
bool keep_outside(std::vector<PointPen> *vertices) {
    std::vector<PointPen> &v = *vertices;
    const size_t n = v.size();
    size_t k = 0;
    bool dropped = false;
    for (size_t i = 0; i < n; ++i) {
        const PointPen &after = v[(i + 1) % n];
        if (point_in_view_box(v[i].point) == 1) {
            dropped = true;
            if (k > 0 && v[i].word < 0 && v[k - 1].word < 0 && same(after, v[k - 1])) --k;
            continue;
        }
        const bool last_negative = k > 0 && v[k - 1].word < 0;
        const PointPen l = k > 0 ? v[k - 1] : PointPen{};
        if (k != i) v[k] = v[i];
        if (last_negative)
            for (size_t j = i + 1; j < n; ++j)
                if (same(v[j], v[k]) && v[j].word < 0 && same(v[(j + 1) % n], l)) {
                    v[j] = v[k];
                    v[j].word = -1;
                }
        ++k;
    }
    v.resize(k);
    return dropped;
}

// Eject on one surface; true when it changed.
bool eject_surface(int id) {
    const int selector = -id;
    int layer = 0, count = 0, array = 0, hatch = 0, flags = 0, display[2] = {0, 0}, has_attributes = 0, error = 0;
    double normal[3];
    if (!inqsur(&selector, &layer, normal, &count, &array, &hatch, &flags, display, &has_attributes, &error))
        return false;
    std::vector<PointPen> v = point_pen_records(array);
    mafree(&array);
    if (!keep_outside(&v)) return false;
    if (v.size() <= 2) {
        ItemRecord *item = nullptr;
        items_by_id(&id, 1, &item);
        ItemList *list = list_create();
        if (item && list) list_add_item(list, item);
        item_paerbu(kActionDelete, list, "", 0);
        list_delete(list);
        return true;
    }
    const int rewritten = point_pen_array(v);
    int n = int(v.size()), stored_layer = layer + 1;
    if (rewritten) modif_surface_ref(&selector, &stored_layer, &n, &rewritten, normal, &flags, &hatch, display, &error);
    mafree(&rewritten);
    return true;
}

}  // namespace

void eject_run(int kind) {
    const PolygonPunchParams &p = polygon_punch_params();
    const SelectionRegion before = selection_region();
    const int status = punch_shape_region(p.kind, p.a, p.b);
    if (status != 0) {
        const int group = 1, number = 1;
        print_error_with_input(&group, &number);
        set_iferr(3);
        set_ifyes(0);
        return;
    }
    std::vector<ItemRecord *> items;
    traversal_items(active_stack(), kind, 0, 0, "", &items);
    std::vector<int> surfaces;
    for (const ItemRecord *item : items)
        if (std::abs(item->type) == kSurface) surfaces.push_back(item->id);
    int changed = 0;
    for (int id : surfaces) changed += eject_surface(id) ? 1 : 0;
    selection_region() = before;
    if (!display_state().graphics_output_off) {
        const int clear = 1;
        redraw_screen(&clear);
    }
    if (changed == 0) {
        set_ifyes(0);
        return;
    }
    creation_note_change();
    set_ifyes(1);
}
