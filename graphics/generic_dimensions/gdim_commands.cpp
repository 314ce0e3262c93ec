// The small commands around generic dimensions: taking a g-dimension
// together with the items it ties into the partition, replacing its text,
// and the report of its evaluation. The current item is the first item of
// the partition (the current selection).
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "graphics/generic_dimensions/gdims.h"
#include "graphics/redraw/redraw.h"
#include "graphics/submodels/submodels.h"
#include "kernel/messages/output.h"
#include "model/api/api_model_ops.h"
#include "model/build/item_build.h"
#include "model/index/partition_actions.h"
#include "model/index/traversal.h"
#include "model/store/item_access.h"
#include "model/store/item_layout.h"
#include "model/store/item_list.h"
#include "model/store/item_resize.h"
#include "model/store/model_stack.h"

namespace gl = gdim_layout;

namespace {

std::vector<ItemRecord *> partition_items() {
    std::vector<ItemRecord *> items;
    if (active_stack()->partitions_on) traversal_items(active_stack(), 3, 0, 0, nullptr, &items);
    return items;
}

bool is_gdim(const ItemRecord *item) { return item && std::abs(item->type) == kGdim; }

// The list of a partition command widened by the ties of its mode: modes
// 1..6 take the g-dimensions that refer to a listed item, 2 and 5 also the
// items the listed g-dimensions refer to, 3 and 6 then once more the items
// every listed g-dimension refers to.
bool widen(ItemList *list, int mode) {
    const bool references = mode == 2 || mode == 5;
    if (!list_add_gdim_refs(list, 1, references ? 1 : 0, 1)) return false;
    if (mode == 3 || mode == 6) return list_add_gdim_refs(list, 0, 1, 1) != 0;
    return true;
}

void release(ItemList *list) {
    if (list) list_delete(list);
}

}  // namespace

extern "C" {

ItemRecord *gdim_current_item(void) {
    const std::vector<ItemRecord *> items = partition_items();
    return items.empty() ? nullptr : items.front();
}

int gdim_add_to_partition(int mode, int pen, ItemRecord *item) {
    ItemList *list = list_create();
    if (!list) return 0;
    bool ok = true;
    if (mode > 3) {
        for (ItemRecord *member : partition_items())
            if (list_add_item(list, member) < 0) ok = false;
    } else if (list_add_item(list, item) < 0) {
        ok = false;
    }
    ok = ok && widen(list, mode) && item_paerbu(kActionPartitionAdd, list, "", 0);
    if (ok && pen != 0)
        for (int at = 0; at < list_length(list); ++at) draw_item_in_pen(list_item_at(list, at), pen);
    release(list);
    return ok ? 1 : 0;
}

int gdim_partition_command(int mode, int pen, int *status) {
    ItemRecord *item = gdim_current_item();
    if (!item) {
        vel_printf("\nItem not found.");
        *status = -1;
        return 0;
    }
    if (!gdim_add_to_partition(mode, pen, item)) {
        vel_printf("Error in adding gdims to the partition.\n");
        *status = -1;
        return 0;
    }
    *status = 0;
    return 1;
}

int gdim_replace_text(const char *text, int length, int *status) {
    ItemRecord *item = gdim_current_item();
    if (!is_gdim(item) || (length != 0 && !text)) {
        *status = -1;
        return 0;
    }
    const int old_length = item_int(item, gl::text_length);
    const size_t old_chars = size_t(std::abs(old_length)), chars = size_t(std::abs(length));
    const size_t old_space = old_chars ? text_space(old_chars) + 4 : 0;
    const size_t space = chars ? text_space(chars) + 4 : 0;
    if (space != old_space) {
        // The text sits right behind the fixed part; it grows or shrinks at
        // its end so that nothing in front of it moves.
        const int delta = int(space) - int(old_space);
        unsigned char *at = item->data + gl::fixed + (delta > 0 ? old_space : space);
        if (!item_data_resize(item, at, delta, item->id != 0 ? 1 : 0)) {
            *status = -1;
            return 0;
        }
    }
    item_set_int(item, gl::text_length, length);
    item_set_int(item, gl::text, chars ? int32_t(gl::fixed) : 0);
    if (chars) {
        std::memset(item->data + gl::fixed, 0, space);
        std::memcpy(item->data + gl::fixed, text, chars);
    }
    if (item->id != 0) model_mark_modified();
    // The old text goes from the screen with a fresh picture.
    redraw_screen(1);
    *status = 0;
    return 1;
}

int gdim_report_items(int all, int *failures) {
    *failures = 0;
    std::vector<ItemRecord *> items;
    if (all) {
        for (ItemRecord *item = active_stack()->head; item; item = item->next) items.push_back(item);
    } else {
        items = partition_items();
    }
    int reported = 0;
    for (ItemRecord *item : items) {
        if (!is_gdim(item)) continue;
        ++reported;
        const int kind = item_int(item, gl::kind);
        char name[40] = {};
        int name_length = 0;
        gdim_kind_name(kind, name, &name_length);
        std::string kind_name = name_length > 0 ? std::string(name, size_t(name_length)) : "G-dimension";
        int chars = 0;
        const char *text = item_text(item, &chars);
        if (text && chars > 0) kind_name += " '" + std::string(text, size_t(chars)) + "'";
        if (kind != kGdimDistance && kind != kGdimAngle && kind != kGdimRadius && kind != kGdimProjection) {
            vel_printf("G-dimension %d: %s\n", item->id, kind_name.c_str());
            continue;
        }
        GdimGeometry g{};
        double normal[3];
        int error = 0;
        if (!gdim_evaluate_item(item, &g, normal, &error)) {
            ++*failures;
            vel_printf("G-dimension %d: %s", item->id, kind_name.c_str());
            gdim_error_message(error);
            vel_printf("\n");
            continue;
        }
        const double value = kind == kGdimAngle ? gdim_measured_value(kind, g.d1, g.p1, g.d2, g.p2)
                                                : gdim_measured_value(kind, g.d1, g.d2, g.p1, g.p2);
        vel_printf("G-dimension %d: %s %g\n", item->id, kind_name.c_str(), value);
    }
    return reported;
}

}  // extern "C"
