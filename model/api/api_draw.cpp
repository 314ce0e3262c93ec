// Drawing items of a list, of a traversal slot or of an auxiliary chain,
// and dropping the cached display lists of items that changed, through the
// display layer's hooks (model/api/api_hooks.h). Walks over PARTITION use
// traversal slot 6, the model's own walking slot.
#include "model/api/api_draw.h"

#include "kernel/messages/messages.h"
#include "model/api/api_hooks.h"
#include "model/store/item_chain.h"
#include "model/store/item_list.h"
#include "model/store/layer_state.h"
#include "model/index/partitions.h"
#include "model/index/traversal.h"

namespace {

// Drawing and dropping both run through display hooks that may be empty: draw reports a missing
// hook and fails, while forget just skips it. The exported functions choose the items, by index,
// from a list or from PARTITION, whose ids partition_ids gathers first. Display lists are known by
// item id, and this factor leaves room for an item's sub-objects.
const int kObjectIdFactor = 100000;

void *draw(ItemRecord *item, int *first, int *second) {
    ApiDisplayHooks &hooks = api_display_hooks();
    if (!hooks.draw_item) {
        print_message_by_value(16, 241);
        return nullptr;
    }
    // The hook wants a third word that no caller here supplies; it starts at 0 and what comes back
    // is dropped.
    int third = 0;
    return hooks.draw_item(item, first, second, &third);
}

void forget(int id) {
    ApiDisplayHooks &hooks = api_display_hooks();
    if (hooks.display_object_drop) hooks.display_object_drop(id);
    if (hooks.text_object_forget) hooks.text_object_forget(id);
}

// The ids of the members of PARTITION, walked on slot 6; false when the
// walk cannot start.
bool partition_ids(std::vector<int> *ids) {
    // All ids are collected before any hook is called, so the walk is over by then. It takes over
    // slot 6, and a walk already under way there loses its place.
    int slot = 6, kind = 3, zero = 0, more = 0, error = 0;
    travin(&slot, &kind, &zero, &zero, nullptr, &zero, &more, &error);
    if (error) return false;
    while (more) {
        int id, type, layer, joined, continues, named;
        ItemRecord *item;
        travnx(&slot, &id, &item, &type, &layer, &joined, &continues, &named, &more, &error);
        // An error partway ends the walk but keeps the ids found so far, and the result is still
        // true.
        if (error) break;
        ids->push_back(id);
    }
    return true;
}

}  // namespace

extern "C" {

int object_id_factor(void) { return kObjectIdFactor; }

int item_draw_ref(const int *index, ItemRecord **item_pointer, const int *occurrence, const int *only_if_shown,
                  int *first, int *second, int *error) {
    *error = 0;
    ItemRecord *item = nullptr;
    // An index above 6 matches no branch, so item stays null and the call ends with error 1.
    if (*index < 0)
        item = item_pointer && *item_pointer ? *item_pointer : aux_chain_first(2);
    else if (*index == 0)
        item = aux_chain_first(2);
    else if (*index <= 6)
        item = item_by_selector(*index);
    if (!item) {
        *error = 1;
        return 0;
    }
    // This return comes before the marking, so the occurrence bit stays as it was.
    if (*only_if_shown && !item_in_occurrence(item, *occurrence)) return 1;
    void *drawn = draw(item, first, second);
    ApiDisplayHooks &hooks = api_display_hooks();
    // An empty hook counts as no switch pending, so the bit is then updated.
    if (!(hooks.window_switch_pending && hooks.window_switch_pending()))
        item_mark_occurrence(item, *occurrence, drawn ? 1 : 0);
    if (!drawn) {
        *error = 1;
        return 0;
    }
    return 1;
}

int list_draw(ItemList *list) {
    int n = list_length(list), done = 1;
    for (int k = 0; k < n; ++k) {
        int first = 0, second = 0;
        // A failure does not stop the loop: if the second of three items fails, the third is still
        // drawn and the result is 0.
        if (!draw(list_item_at(list, k), &first, &second)) done = 0;
    }
    return done;
}

int list_invalidate_display(ItemList *list) {
    int n = list_length(list);
    for (int k = 0; k < n; ++k) forget(list_item_at(list, k)->id);
    return 1;
}

int partition_invalidate_display(void) {
    std::vector<int> ids;
    if (!partition_ids(&ids)) return 0;
    for (int id : ids) forget(id);
    return 1;
}

int display_object_forget(int id) {
    forget(id);
    return 1;
}

int display_object_in_partition(int object_id) {
    std::vector<int> ids;
    if (!partition_ids(&ids)) return 0;
    // For member 12 the object ids 12, 1200000 and 1200005 match, the last because 1200005 /
    // 100000 is 12.
    for (int id : ids)
        if (object_id == id || object_id == id * kObjectIdFactor || object_id / kObjectIdFactor == id) return 1;
    return 0;
}

ItemRecord *partition_first_item(void) {
    int id = partition_first_item_id();
    return id ? item_find_by_id(id) : nullptr;
}

int inq_itemHandle(int *status) {
    *status = 0;
    // Failure shows only as the returned 0, never in status.
    return partition_first_item_id();
}

}  // extern "C"
