// The members of an index as an item list and a kernel array of their ids
// (model/index/index_members.h).
#include "model/index/index_members.h"

#include <vector>

#include "kernel/containers/arrays.h"
#include "model/api/api_error_flag.h"
#include "model/index/traversal.h"
#include "model/store/item_list.h"
#include "model/store/model_stack.h"

extern "C" {

// Walks the index with a traversal slot and gathers items and ids side by side, so the array and
// the list have the same order. The outputs are zeroed first, and the list and the number are
// filled in last, so a failure hands nothing out.
int index_items_list(int kind, int count, const char *name, int flag, int *members, int *record,
                     ItemList **list) {
    *members = 0;
    *record = 0;
    *list = nullptr;
    ModelStack *stack = active_stack();
    if (kind < 3 || kind > 7 || !stack) return 0;
    TraversalSlot slot;
    // Only kind 7 goes by a name, so count is passed on as its length there and as 0 otherwise.
    if (!traversal_begin(stack, &slot, kind, 0, kind == 7 ? count : 0, name ? name : "", flag)) return 0;
    std::vector<int> ids;
    ItemList *items = list_create();
    if (!items) return 0;
    for (ItemRecord *item = traversal_advance(stack, &slot); item; item = traversal_advance(stack, &slot)) {
        if (list_add_item(items, item) < 0) {
            list_delete(items);
            return 0;
        }
        ids.push_back(item->id);
    }
    // An index without members still succeeds: the list is empty, and *record stays 0 because no
    // array is allocated.
    if (!ids.empty()) {
        int four = 4, n = int(ids.size()), first = 1, status = 0;
        kernel_array_alloc(four, n, record, &status);
        if (status) {
            list_delete(items);
            *record = 0;
            return 0;
        }
        kernel_array_store(*record, first, n, ids.data());
    }
    *members = int(ids.size());
    *list = items;
    return 1;
}

int index_items_list_ref(const int *kind, const int *count, const char *name, const int *flag, int *members,
                         int *record, ItemList **list, int *error) {
    return flag_result(index_items_list(*kind, *count, name, *flag, members, record, list), error);
}

}  // extern "C"
