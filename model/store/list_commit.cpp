// Detached items from item lists into the active workspace: appended as new
// items, or put in the places of items of the model.
#include "model/store/list_commit.h"

#include <cstdlib>
#include <vector>

#include "model/store/item_access.h"
#include "model/store/item_attributes.h"
#include "model/build/item_build.h"
#include "model/store/item_list.h"
#include "model/store/model_memory.h"
#include "model/store/model_stack.h"
#include "model/index/name_index.h"

namespace {

size_t booked_bytes(const ItemRecord *item) { return sizeof(ItemRecord) + item->size; }

size_t booked_bytes(const std::vector<ItemRecord *> &items) {
    size_t total = 0;
    for (const ItemRecord *item : items) total += booked_bytes(item);
    return total;
}

bool in_active_chain(const ItemRecord *item) {
    for (const ItemRecord *at = active_stack()->head; at; at = at->next)
        if (at == item) return true;
    return false;
}

// The items of a list; false with message (16, 16) when an entry is empty.
bool list_items(ItemList *list, std::vector<ItemRecord *> *items) {
    for (int k = 0; k < list_length(list); ++k) {
        ItemRecord *item = list_item_at(list, k);
        if (!item) {
            model_message(16, 16);
            return false;
        }
        items->push_back(item);
    }
    return true;
}

// Gives item the named-index names of source (its own are dropped).
bool copy_names(ItemRecord *item, const ItemRecord *source) {
    while (item_index_name_count(item) > 0)
        if (!item_index_name_remove(item, 0, 0)) return false;
    char name[kIndexNameBytes];
    for (int k = 0; item_index_name_at(source, k, name); ++k)
        if (!item_index_name_add(item, name, kIndexNameBytes, 0)) return false;
    return true;
}

// Every place of the workspace that names old names fresh instead.
void take_place(ModelStack *stack, ItemRecord *old_item, ItemRecord *fresh) {
    fresh->prev = old_item->prev;
    fresh->next = old_item->next;
    if (fresh->prev)
        fresh->prev->next = fresh;
    else
        stack->head = fresh;
    if (fresh->next)
        fresh->next->prev = fresh;
    else
        stack->tail = fresh;
    old_item->prev = old_item->next = nullptr;
    if (stack->mark == old_item) stack->mark = fresh;
    if (stack->current == old_item) stack->current = fresh;
    for (TraversalSlot &slot : stack->slots) {
        if (slot.current == old_item) slot.current = fresh;
        if (slot.next == old_item) slot.next = fresh;
    }
    if (stack->last_built == old_item->handle) stack->last_built = fresh->handle;

    item_set_reserved_index(fresh, item_reserved_index(old_item));
    IndexTable *table = workspace_index_table(stack, false);
    if (table) {
        int r = item_reserved_index(old_item);
        if (r != kNotReserved) {
            IndexHeader *index = &table->reserved[r];
            index_set_handle_at(index, index_position_of(index, old_item), fresh->handle);
        }
        char name[kIndexNameBytes];
        for (int k = 0; item_index_name_at(old_item, k, name); ++k) {
            IndexHeader *index = named_index_find(stack, name);
            if (index) index_set_handle_at(index, index_position_of(index, old_item), fresh->handle);
        }
    }
    for (ItemRecord *item = stack->head; item; item = item->next)
        for (int k = 0; k < 4; ++k)
            if (gdim_reference(item, k) == old_item) gdim_set_reference(item, k, fresh);
    fresh->id = old_item->id;
    old_item->id = 0;
}

int exchange(ItemList *list1, ItemList *list2, bool free_old) {
    if (list_length(list1) != list_length(list2)) return 0;
    std::vector<ItemRecord *> olds, freshes;
    if (!list_items(list1, &olds) || !list_items(list2, &freshes)) return 0;
    for (ItemRecord *item : olds) {
        if (!in_active_chain(item)) {
            model_message(16, 16);
            return 0;
        }
    }
    for (size_t k = 0; k < olds.size(); ++k)
        if (!copy_names(freshes[k], olds[k])) return 0;
    const size_t old_bytes = booked_bytes(olds);
    if (!free_old && !model_memory_rebook(old_bytes, 0)) return 0;
    if (!model_memory_rebook(booked_bytes(freshes), 1)) {
        if (!free_old) model_memory_rebook(old_bytes, 1);
        return 0;
    }
    ModelStack *stack = active_stack();
    for (size_t k = 0; k < olds.size(); ++k) take_place(stack, olds[k], freshes[k]);
    if (free_old)
        for (ItemRecord *item : olds) item_record_release(item, 1);
    stack->modified = 1;
    return 1;
}

}  // namespace

extern "C" {

int items_append_from_list(ItemList *list) {
    std::vector<ItemRecord *> items;
    if (!list_items(list, &items)) return 0;
    if (!model_memory_rebook(booked_bytes(items), 1)) return 0;
    ModelStack *stack = active_stack();
    const int membership = new_item_membership();
    for (size_t k = 0; k < items.size(); ++k) {
        ItemRecord *item = items[k];
        item_set_membership(item, (item_membership(item) & ~0xF) | membership);
        chain_append(stack, item);
        if (!index_enter_item(stack, item)) {
            // The items still to come stay detached, on their own counter.
            chain_unlink(stack, item);
            std::vector<ItemRecord *> rest(items.begin() + long(k), items.end());
            model_memory_rebook(booked_bytes(rest), 0);
            return 0;
        }
        item->id = stack->next_id++;
    }
    stack->modified = 1;
    return 1;
}

int parlst(ItemList **list, int *error) {
    *error = 0;
    int done = items_append_from_list(*list);
    if (!done) *error = 1;
    return done;
}

int items_exchange(ItemList *list1, ItemList *list2) { return exchange(list1, list2, false); }

int replace_items_ref(ItemList **list_a, ItemList **list_b, int *status) {
    int done = exchange(*list_a, *list_b, true);
    *status = done ? 0 : 1;
    return done;
}
}
