// Finding and deleting items of the active chain, the chain mark and the
// auxiliary chains.
#include "model/store/item_chain.h"

#include <cstdlib>
#include <unordered_set>

#include "kernel/containers/arrays.h"
#include "model/store/item_access.h"
#include "model/store/layer_state.h"
#include "model/store/model_memory.h"
#include "model/store/model_stack.h"
#include "model/index/name_index.h"
#include "model/index/traversal.h"

namespace {

const int kPointPenBytes = 28;

ItemRecord **aux_head(int which) {
    ModelStack *stack = active_stack();
    if (which == 1) return &stack->aux_a;
    if (which == 2) return &stack->aux_b;
    return nullptr;
}

// Adds to gone every generic dimension of the chain that refers to an item
// in it, until no more are found.
void add_tied_gdims(ModelStack *stack, std::unordered_set<uint32_t> *gone, std::vector<ItemRecord *> *order) {
    for (bool grew = true; grew;) {
        grew = false;
        for (ItemRecord *item = stack->head; item; item = item->next) {
            if (std::abs(item->type) != kGdim || gone->count(item->handle)) continue;
            for (int k = 0; k < 4; ++k) {
                const ItemRecord *target = gdim_reference(item, k);
                if (target && gone->count(target->handle)) {
                    gone->insert(item->handle);
                    order->push_back(item);
                    grew = true;
                    break;
                }
            }
        }
    }
}

// The items from item to the chain tail.
std::vector<ItemRecord *> from_item_on(ItemRecord *item) {
    std::vector<ItemRecord *> items;
    for (; item; item = item->next) items.push_back(item);
    return items;
}

bool in_active_chain(const ItemRecord *item) {
    return item && item->id != 0 && item_find_by_id(item->id) == item;
}

}  // namespace

void delete_items(ModelStack *stack, const std::vector<ItemRecord *> &items, bool with_tied) {
    std::unordered_set<uint32_t> gone;
    std::vector<ItemRecord *> order;
    for (ItemRecord *item : items)
        if (item && gone.insert(item->handle).second) order.push_back(item);
    if (order.empty()) return;
    if (with_tied) add_tied_gdims(stack, &gone, &order);
    ModelStoreHooks &hooks = model_store_hooks();
    if (hooks.item_deleting)
        for (ItemRecord *item : order) hooks.item_deleting(item);
    index_forget_items(stack, gone);
    for (ItemRecord *item : order) {
        chain_unlink(stack, item);
        item_record_release(item, 1);
    }
    stack->modified = 1;
}

void delete_whole_model(ModelStack *stack) {
    ModelStoreHooks &hooks = model_store_hooks();
    if (hooks.item_deleting)
        for (ItemRecord *item = stack->head; item; item = item->next) hooks.item_deleting(item);
    item_free(stack->head, 1);
    if (stack->index_table && hooks.index_table_free) hooks.index_table_free(stack->index_table);
    stack->index_table = nullptr;
    stack->head = stack->tail = stack->mark = stack->current = nullptr;
    for (TraversalSlot &slot : stack->slots) slot = TraversalSlot();
    stack->next_id = kFirstItemId;
    stack->last_built = 0;
    stack->last_built_id = 0;
    stack->last_built_type = 0;
    stack->modified = 1;
    if (hooks.all_solids_release) hooks.all_solids_release();
}

extern "C" {

ItemRecord *chain_mark(void) {
    ModelStack *stack = active_stack();
    stack->mark = stack->tail;
    return stack->mark;
}

ItemRecord *item_find_by_id(int id) {
    for (ItemRecord *item = active_stack()->head; item; item = item->next)
        if (item->id == id) return item;
    return nullptr;
}

int item_type_by_id(int id) {
    const ItemRecord *item = item_find_by_id(id);
    return item ? item->type : 0;
}

ItemRecord *item_by_selector(int selector) {
    if (selector < 0) return item_find_by_id(-selector);
    if (selector >= 1 && selector <= 6) return active_stack()->slots[selector].current;
    return nullptr;
}

int item_delete(ItemRecord *item, int flag) {
    if (!in_active_chain(item)) return 0;
    delete_items(active_stack(), {item}, flag != 0);
    return 1;
}

int free_item_by_number(int id) {
    ModelStack *stack = active_stack();
    if (id < stack->next_id) {
        if (ItemRecord *item = item_find_by_id(id)) {
            delete_items(stack, {item}, false);
            return 1;
        }
    } else {
        for (ItemRecord *item = stack->aux_a; item; item = item->next) {
            if (item->id != id) continue;
            if (item->prev)
                item->prev->next = item->next;
            else
                stack->aux_a = item->next;
            if (item->next) item->next->prev = item->prev;
            item_record_release(item, 0);
            return 1;
        }
    }
    model_message(16, 18);
    return 0;
}

int chain_take_last(int type, int count, int point_count, int array, double point[3]) {
    ModelStack *stack = active_stack();
    if (count < 1 || !stack->tail) return 0;
    ItemRecord *first = stack->tail;
    for (int k = 1; k < count; ++k) {
        if (!first->prev) return 0;
        first = first->prev;
    }
    for (const ItemRecord *item = first; item; item = item->next)
        if (std::abs(item->type) != type) return 0;
    if (type == kVectorSeries && item_vertex_count(first) == point_count) {
        if (point_count < 0 || kernel_array_count(array) < point_count ||
            kernel_array_element_size(array) != kPointPenBytes)
            return 0;
        for (int k = 0; k < point_count; ++k) {
            unsigned char record[kPointPenBytes];
            double xyz[3];
            int32_t word = 0;
            item_vertex(first, kFirstPolygon, k, xyz);
            item_vertex_word(first, kFirstWords, k, &word);
            std::memcpy(record, &word, 4);
            std::memcpy(record + 4, xyz, 24);
            int at = k + 1;
            kernel_array_store(array, at, 1, record);
        }
    }
    if (type == kSurface && point) item_point(first, surface_layout::normal, point);
    const int id = first->id;
    delete_items(stack, from_item_on(first), false);
    stack->next_id = id;
    return 1;
}

int chain_truncate(int id, int *lower_bound, int *tail_id) {
    ModelStack *stack = active_stack();
    ItemRecord *item = item_find_by_id(id);
    if (!item || id < *lower_bound) return 0;
    delete_items(stack, from_item_on(item), false);
    stack->next_id = id;
    if (*lower_bound == id) *lower_bound = 0;
    *tail_id = stack->tail ? stack->tail->id : 0;
    return 1;
}

int items_delete_by_mode(int mode, int /*ignored*/, int n, const char *name) {
    ModelStack *stack = active_stack();
    std::vector<ItemRecord *> items;
    switch (mode) {
    case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 10:
        if (!traversal_items(stack, mode, 0, n, name, &items)) return 0;
        break;
    case 8:
        if (n < 1 || n > 6) return 0;
        if (stack->slots[n].current) items.push_back(stack->slots[n].current);
        break;
    case 9:
        delete_whole_model(stack);
        return 1;
    case 11:
    case 15:
        for (ItemRecord *item = stack->head; item; item = item->next) {
            if (item_membership(item) & kMemberBuffer) continue;
            if (mode == 15 && layer_is_excluded(item->layer)) continue;
            items.push_back(item);
        }
        break;
    case 12:
    case 13:
        aux_chain_clear(mode - 11);
        return 1;
    default: return 0;
    }
    delete_items(stack, items, true);
    if (mode == 11 && model_store_hooks().all_solids_release) model_store_hooks().all_solids_release();
    return 1;
}

ItemRecord *aux_chain_first(int which) {
    ItemRecord **head = aux_head(which);
    return head ? *head : nullptr;
}

void aux_chain_append(int which, ItemRecord *item) {
    ItemRecord **head = aux_head(which);
    if (!head || !item) return;
    item->next = nullptr;
    item->prev = nullptr;
    if (!*head) {
        *head = item;
        return;
    }
    ItemRecord *last = *head;
    while (last->next) last = last->next;
    last->next = item;
    item->prev = last;
}

void aux_chain_clear(int which) {
    ItemRecord **head = aux_head(which);
    if (!head) return;
    item_free(*head, 0);
    *head = nullptr;
}
}
