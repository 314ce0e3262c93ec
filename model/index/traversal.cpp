// The traversal of items by kind and filter, on the slots of a workspace or
// on a caller's own slot record, and the selection modes.
#include "model/index/traversal.h"

#include <cstdlib>

#include "model/store/item_chain.h"
#include "model/store/item_layout.h"
#include "model/store/layer_state.h"
#include "model/store/model_stack.h"
#include "model/index/name_index.h"

namespace {

bool in_buffer(const ItemRecord *item) { return item_membership(item) & kMemberBuffer; }

bool chain_kind(int kind) { return kind == 1 || kind == 2 || kind == 9 || kind == 10 || kind == 12 || kind == 13; }

// The first item at or after item that is not parked in the BUFFER index.
ItemRecord *skip_parked(ItemRecord *item) {
    while (item && in_buffer(item)) item = item->next;
    return item;
}

bool shown(const ItemRecord *item) {
    if (std::abs(item->type) == kSubmodel && !layer_state().submodel_visibility) return true;
    return item_in_occurrence(item, layer_state().current_occurrence);
}

// Some member of the item's joined group (its head and the items with
// negative type codes that follow the head) is shown.
bool group_shown(const ItemRecord *item) {
    const ItemRecord *head = item;
    while (head->type < 0 && head->prev) head = head->prev;
    for (const ItemRecord *member = head; member; member = member->next) {
        if (member != head && member->type >= 0) break;
        if (shown(member)) return true;
    }
    return false;
}

// The index that a kind walks; null for the chain kinds and kinds without
// items. *missing is set for a named index that does not exist.
IndexHeader *kind_index(ModelStack *stack, int kind, int count, const char *name, bool *missing) {
    *missing = false;
    switch (kind) {
    case 3: return reserved_index(stack, kPartitionIndex, false);
    case 4: return reserved_index(stack, kBackgroundIndex, false);
    case 5:
    case 6: return reserved_index(stack, kForegroundIndex, false);
    case 7: {
        if (!name || count <= 0) {
            *missing = true;
            return nullptr;
        }
        char stored[kIndexNameBytes];
        index_name_store(name, count, stored);
        IndexHeader *index = named_index_find(stack, stored);
        *missing = !index;
        return index;
    }
    default: return nullptr;
    }
}

ItemRecord *find_id(ItemRecord *first, int id) {
    for (ItemRecord *item = first; item; item = item->next)
        if (item->id == id) return item;
    return nullptr;
}

// The first item of a chain kind (before the filter).
ItemRecord *chain_start(ModelStack *stack, int kind, int count) {
    switch (kind) {
    case 1: {
        if (count <= 0) return nullptr;
        ItemRecord *item = stack->tail;
        for (int k = 1; item && k < count && item->prev; ++k) item = item->prev;
        return skip_parked(item);
    }
    case 2: return skip_parked(stack->mark ? stack->mark->next : stack->head);
    case 9: return skip_parked(stack->head);
    case 10: return skip_parked(stack->current);
    case 12: return stack->aux_a;
    case 13: return stack->aux_b;
    default: return nullptr;
    }
}

// The raw successor of the ready item, before the filter.
ItemRecord *raw_next(TraversalSlot *slot, ItemRecord *item) {
    if (slot->kind == 14) return nullptr;
    if (chain_kind(slot->kind)) return slot->kind >= 12 ? item->next : skip_parked(item->next);
    return slot_index_next(slot);
}

ItemRecord *first_passing(TraversalSlot *slot, ItemRecord *item) {
    while (item && !item_passes_filter(item, slot->filter)) item = raw_next(slot, item);
    return item;
}

// Opens the index walk of the slot at its first (or n-th last) member.
ItemRecord *index_start(TraversalSlot *slot, IndexHeader *index, int last_n) {
    slot->index = index;
    slot->position = 0;
    if (!index) return nullptr;
    if (last_n > 0 && last_n < index->count) slot->position = index->count - last_n;
    return first_passing(slot, slot_index_next(slot));
}

TraversalSlot *user_slot(int slot) {
    if (slot < 1 || slot > 6) return nullptr;
    return &active_stack()->slots[slot];
}

}  // namespace

bool item_passes_filter(const ItemRecord *item, int filter) {
    if (filter == 0 || shown(item)) return true;
    if (filter == 2 || std::abs(item->type) == 7) return group_shown(item);
    return false;
}

bool traversal_begin(ModelStack *stack, TraversalSlot *slot, int kind, int last_n, int count, const char *name,
                     int filter) {
    *slot = TraversalSlot();
    slot->kind = kind;
    slot->filter = filter;
    if (chain_kind(kind)) {
        slot->next = first_passing(slot, chain_start(stack, kind, count));
        return true;
    }
    if (kind == 14) {
        ItemRecord *item = find_id(stack->head, count);
        slot->next = item && item_passes_filter(item, filter) ? item : nullptr;
        return true;
    }
    bool missing = false;
    IndexHeader *index = kind_index(stack, kind, count, name, &missing);
    if (missing) {
        *slot = TraversalSlot();
        return false;
    }
    slot->next = index_start(slot, index, last_n);
    if (!slot->next && kind == 5) {
        slot->kind = 3;
        slot->next = index_start(slot, reserved_index(stack, kPartitionIndex, false), last_n);
    }
    return true;
}

ItemRecord *traversal_advance(ModelStack *stack, TraversalSlot *slot) {
    ItemRecord *item = slot->next;
    slot->current = item;
    if (!item) return nullptr;
    slot->next = first_passing(slot, raw_next(slot, item));
    stack->current = item;
    return item;
}

bool traversal_items(ModelStack *stack, int kind, int last_n, int count, const char *name,
                     std::vector<ItemRecord *> *items) {
    TraversalSlot walk;
    if (!traversal_begin(stack, &walk, kind, last_n, count, name, 0)) return false;
    // The walk of the caller leaves the model's current item as it was.
    ItemRecord *current = stack->current;
    while (ItemRecord *item = traversal_advance(stack, &walk)) items->push_back(item);
    stack->current = current;
    return true;
}

std::vector<ItemRecord *> selection_items(int mode, int n, const char *name, bool any_layer) {
    ModelStack *stack = active_stack();
    std::vector<ItemRecord *> items;
    if (mode == 8) {
        if (n >= 1 && n <= 6 && stack->slots[n].current) items.push_back(stack->slots[n].current);
    } else if (mode == 14) {
        if (ItemRecord *item = find_id(stack->head, n)) items.push_back(item);
        return items;
    } else if ((mode >= 1 && mode <= 7) || mode == 9 || mode == 10) {
        traversal_items(stack, mode, 0, n, name, &items);
    }
    if (any_layer) return items;
    std::vector<ItemRecord *> shown_items;
    for (ItemRecord *item : items)
        if (layer_is_visible(item->layer)) shown_items.push_back(item);
    return shown_items;
}

std::vector<ItemRecord *> written_items(int mode, int n, const char *name) {
    if (mode != 5) return selection_items(mode, n, name, true);
    // The whole model: the chain walk of kind 9 (every item not parked in
    // the BUFFER index, no filter) in one pass, keeping the items of the
    // FOREGROUND and PARTITION indexes.
    std::vector<ItemRecord *> kept;
    for (ItemRecord *item = active_stack()->head; item; item = item->next)
        if (whole_model_writes(item)) kept.push_back(item);
    return kept;
}

int traversal_start_slot(int slot, int kind, int last_n, int count, const char *name, int filter, int *more,
                         int *error) {
    *error = 0;
    *more = 0;
    TraversalSlot *record = user_slot(slot);
    if (!record || !traversal_begin(active_stack(), record, kind, last_n, count, name, filter)) {
        *error = 1;
        return 0;
    }
    *more = record->next ? 1 : 0;
    return 1;
}

int traversal_next_in_slot(int slot, int *id, ItemRecord **item, int *type, int *layer, int *joined, int *continues,
                           int *named_count, int *more, int *error) {
    *error = 0;
    *more = 0;
    TraversalSlot *record = user_slot(slot);
    ItemRecord *ready = record ? traversal_advance(active_stack(), record) : nullptr;
    if (!ready) {
        *error = 1;
        return 0;
    }
    *id = ready->id;
    *item = ready;
    *type = std::abs(ready->type);
    *layer = ready->layer;
    *joined = ready->type < 0 ? 1 : 0;
    *continues = std::abs(ready->type) == 7 && ready->next && ready->next->type == -7 ? 1 : 0;
    *named_count = item_named_index_count(ready);
    *more = record->next ? 1 : 0;
    return 1;
}

extern "C" {

int travin(const int *slot, const int *kind, const int *last_n, const int *count, const char *name,
           const int *filter, int *more, int *error) {
    return traversal_start_slot(*slot, *kind, *last_n, *count, name, *filter, more, error);
}

int travnx(const int *slot, int *id, ItemRecord **item, int *type, int *layer, int *joined, int *continues,
           int *named_count, int *more, int *error) {
    return traversal_next_in_slot(*slot, id, item, type, layer, joined, continues, named_count, more, error);
}
}
