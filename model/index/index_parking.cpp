// Parking the members of a reserved index in index 3 and bringing them
// back, and the page check of an index (see model/index/index_parking.h).
#include "model/index/index_parking.h"

#include <unordered_set>
#include <vector>

#include "kernel/messages/messages.h"
#include "model/api/api_error_flag.h"
#include "model/store/item_attributes.h"
#include "model/build/item_build.h"
#include "model/build/item_copy.h"
#include "model/store/item_record.h"
#include "model/store/model_stack.h"
#include "model/index/name_index.h"

namespace {

int no_room() {
    print_message_by_value(16, 26);
    return 0;
}

// The parked items in their order.
std::vector<ItemRecord *> parked_items(ModelStack *stack) {
    // A separate vector is needed because parked_items_restore takes items out of the index while
    // it goes through them.
    std::vector<ItemRecord *> items;
    IndexHeader *parked = reserved_index(stack, kBufferIndex, false);
    for (int k = 0; parked && k < parked->count; ++k)
        if (ItemRecord *item = index_member_at(parked, k)) items.push_back(item);
    return items;
}

// A parked item keeps its index names but stands in no named index: its
// entries leave the pages of the indexes it names, and come back with it.
bool named_pages(ModelStack *stack, ItemRecord *item, bool enter) {
    char name[kIndexNameBytes];
    // Only the pages change, not the names on the item, so counting k up reaches each name once.
    for (int k = 0; item_index_name_at(item, k, name); ++k) {
        IndexHeader *index = named_index_find(stack, name);
        if (!enter) {
            if (index) index_remove_handles(index, {item->handle});
            continue;
        }
        // The named index may have been destroyed while the item was parked, so a missing one is
        // asked for again before the handle goes in.
        if (!index) index = index_lookup(name, kIndexNameBytes, 1);
        if (!index) return false;
        if (index_position_of(index, item) < 0 && !index_insert(index, -1, {item->handle})) return false;
    }
    return true;
}

// Layer and occurrence are carried over here, after item_copy. When the copy fails, the new record
// is released before null is returned.
ItemRecord *copy_of(const ItemRecord *source, int keep_names) {
    ItemRecord *copy = item_record_new(1);
    if (!copy) return nullptr;
    unsigned char *block = nullptr;
    if (!item_copy(keep_names ? source : nullptr, source, copy, keep_names ? 1 : 0, 1, 0, 0, &block)) {
        item_record_release(copy, 1);
        return nullptr;
    }
    copy->layer = source->layer;
    copy->occurrence = source->occurrence;
    return copy;
}

// Takes the entries out of the index whose item is gone or no longer in it.
void check_pages(ModelStack *stack, IndexHeader *index) {
    if (!index) return;
    std::unordered_set<uint32_t> stale;
    for (uint32_t handle : index_handles(index)) {
        const ItemRecord *item = item_from_handle(handle);
        // The item decides and the pages follow: a reserved index is tested against the number
        // kept for the item, a named one against the names the item carries.
        const bool member = item && (index->reserved != kNotReserved ? item_reserved_index(item) == index->reserved
                                                                     : item_name_position(item, index->name) >= 0);
        if (!member) stale.insert(handle);
    }
    // Cursors are detached only when entries have to go, so a check that finds nothing leaves
    // walks undisturbed.
    if (stale.empty()) return;
    index_remove_handles(index, stale);
    index_detach_cursors(stack, index);
}

}  // namespace

extern "C" {

// Exchanges the chosen index with index 3: what stood parked comes back with fresh ids, and the
// former members take its place with id 0. A second call with the same kind brings those back,
// again under new ids.
int reserved_index_park(int kind, int) {
    if (kind < 3 || kind > 6) return 0;
    const int number = kind == 3 ? kPartitionIndex : kind == 4 ? kBackgroundIndex : kForegroundIndex;
    ModelStack *stack = active_stack();
    ModelStoreHooks &hooks = model_store_hooks();
    // Kinds 5 and 6 both take FOREGROUND; only 5 runs the refresh hook, and it does so before the
    // members are counted.
    if (kind == 5 && hooks.partitions_refresh) hooks.partitions_refresh();
    IndexHeader *chosen = reserved_index(stack, number, true);
    IndexHeader *parked = reserved_index(stack, kBufferIndex, true);
    if (!chosen || !parked) return no_room();
    const int before = parked->count, leaving = chosen->count;
    std::vector<ItemRecord *> going;
    // Gathered before the moves, after which chosen holds other items.
    for (int k = 0; k < leaving; ++k)
        if (ItemRecord *item = index_member_at(chosen, k)) going.push_back(item);
    // With 2 parked and 3 chosen, the first move makes index 3 hold 5 entries, the old ones in
    // front; the second takes positions 0 and 1 out and leaves the 3 new ones. The counts must
    // therefore be read before either move.
    if (!reserved_move(stack, number, 0, leaving, kBufferIndex, -1)) return no_room();
    if (!reserved_move(stack, kBufferIndex, 0, before, number, -1)) return no_room();
    index_detach_cursors(stack, chosen);
    index_detach_cursors(stack, parked);
    for (ItemRecord *item : going) {
        // The hook runs while the item still has its id.
        if (hooks.item_deleting) hooks.item_deleting(item);
        item->id = 0;
        named_pages(stack, item, false);
    }
    for (int k = 0; k < chosen->count; ++k) {
        ItemRecord *item = index_member_at(chosen, k);
        if (!item) continue;
        item->id = stack->next_id++;
        if (!named_pages(stack, item, true)) return no_room();
    }
    model_mark_modified();
    return 1;
}

int reserved_index_park_ref(const int *kind, const int *flag, int *error) {
    return flag_result(reserved_index_park(*kind, *flag), error);
}

// With move, the parked items themselves return to the model; without it, copies are entered and
// the parked items stay for another call.
int parked_items_restore(int move, int keep_names) {
    ModelStack *stack = active_stack();
    for (ItemRecord *item : parked_items(stack)) {
        ItemRecord *back = item;
        if (move) {
            index_forget_items(stack, {item->handle});
            chain_unlink(stack, item);
            if (!keep_names)
                while (item_index_name_count(item) > 0) item_index_name_remove(item, 0, 1);
        } else {
            back = copy_of(item, keep_names);
            if (!back) return no_room();
        }
        if (!item_enter_new(back)) {
            item_record_release(back, 1);
            return no_room();
        }
    }
    return 1;
}

int parked_items_restore_ref(const int *move, const int *keep_names, int *error) {
    return flag_result(parked_items_restore(*move, *keep_names), error);
}

// An index that does not exist still gives 1; 0 is only for an unknown kind. Kind 5 checks
// PARTITION and then FOREGROUND.
int index_pages_check(int kind, int length, const char *name) {
    ModelStack *stack = active_stack();
    switch (kind) {
    case 3: check_pages(stack, reserved_index(stack, kPartitionIndex, false)); return 1;
    case 4: check_pages(stack, reserved_index(stack, kBackgroundIndex, false)); return 1;
    case 5: check_pages(stack, reserved_index(stack, kPartitionIndex, false)); [[fallthrough]];
    case 6: check_pages(stack, reserved_index(stack, kForegroundIndex, false)); return 1;
    case 7: check_pages(stack, index_lookup(name, length, 0)); return 1;
    default: return 0;
    }
}

int index_pages_check_ref(const int *kind, const int *length, const char *name, int *error) {
    return flag_result(index_pages_check(*kind, *length, name), error);
}

}  // extern "C"
