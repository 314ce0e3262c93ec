// The partition actions on a list of items (model/index/partition_actions.h).
#include "model/index/partition_actions.h"

#include <string>
#include <unordered_set>
#include <vector>

#include "model/store/item_chain.h"
#include "model/store/item_list.h"
#include "model/store/item_record.h"
#include "model/store/model_stack.h"
#include "model/index/name_index.h"
#include "model/index/partitions.h"
#include "model/public/velko_api.h"

namespace {

// Carries out one action on a list of items: deleting them, or changing their membership in
// PARTITION, BUFFER or a named index. item_paerbu first copies the list into a vector without its
// null entries, then picks the action. Partition and named-index changes go through each_head,
// which hands over group heads only, while the buffer actions move each listed item by itself
// through reserved_move_one. A failure ends the action with 0, and the items handled before it
// stay changed.
std::vector<ItemRecord *> listed(const ItemList *list) {
    std::vector<ItemRecord *> items;
    const int n = list ? list_length(list) : 0;
    for (int k = 0; k < n; ++k)
        if (ItemRecord *item = list_item_at(list, k)) items.push_back(item);
    return items;
}

}  // namespace

bool reserved_move_one(ItemRecord *item, int to) {
    ModelStack *stack = active_stack();
    const int from = item_reserved_index(item);
    if (from == kNotReserved || from == to) return true;
    const IndexHeader *index = reserved_index(stack, from, false);
    if (!index) return false;
    // reserved_move works on positions, so the item is searched for from the front. False after
    // the loop means its word names an index that does not hold it.
    for (int p = 0; p < index->count; ++p)
        if (index_member_at(index, p) == item) return reserved_move(stack, from, p, 1, to, -1);
    return false;
}

namespace {

// Adds (mode 5, 10) or removes (mode 3, 8) every listed head with its
// joined items.
bool each_head(const std::vector<ItemRecord *> &items, int mode, const char *name, bool add) {
    for (ItemRecord *item : items) {
        // A negative type marks an item joined to a head, and the call for the head already takes
        // it along.
        if (item->type < 0) continue;
        int status = 0;
        if (add) GenericIndexAddItem(mode, name, item, &status);
        else GenericIndexDeleteItem(mode, name, item, &status);
        if (status != 0) return false;
    }
    return true;
}

}  // namespace

extern "C" int item_paerbu(int action, ItemList *list, const char *name, int length) {
    const std::vector<ItemRecord *> items = listed(list);
    const std::string index_name(name ? name : "", name && length > 0 ? size_t(length) : 0);
    ModelStack *stack = active_stack();
    switch (action) {
    case kActionDelete:
        if (!items.empty()) delete_items(stack, items, true);
        return 1;
    case kActionPartitionSet: {
        if (!stack->partitions_on && !partition_on()) return 0;
        std::unordered_set<const ItemRecord *> keep(items.begin(), items.end());
        std::vector<ItemRecord *> members;
        // The members are copied out first, since the removals below change the index being read.
        if (const IndexHeader *partition = reserved_index(stack, kPartitionIndex, false))
            for (int p = 0; p < partition->count; ++p) members.push_back(index_member_at(partition, p));
        std::vector<ItemRecord *> leaving;
        for (ItemRecord *member : members)
            if (member && member->type > 0 && !keep.count(member)) leaving.push_back(member);
        // With A, B and C in the partition and B and D listed, A and C leave for FOREGROUND, then
        // D joins; B keeps its place. If a removal fails, nothing is added.
        return each_head(leaving, 3, "PARTITION", false) && each_head(items, 5, "PARTITION", true) ? 1 : 0;
    }
    case kActionPartitionAdd:
        if (!stack->partitions_on && !partition_on()) return 0;
        return each_head(items, 5, "PARTITION", true) ? 1 : 0;
    case kActionPartitionRemove:
        return each_head(items, 3, "PARTITION", false) ? 1 : 0;
    case kActionBuffer:
    case kActionBufferErase:
        // Makes the index table if there is none, so a shortage of memory shows before any item
        // moves.
        if (!reserved_index(stack, kBufferIndex, true)) return 0;
        for (ItemRecord *item : items)
            if (!reserved_move_one(item, kBufferIndex)) return 0;
        // Erasing waits until every item has been moved.
        if (action == kActionBufferErase)
            for (const ItemRecord *item : items) erase_item_by_id(item->id);
        return 1;
    case kActionIndexAdd: {
        int status = 0;
        // An existing index is kept, while a reserved or empty name fails here. The index is made
        // even when the list is empty.
        IndexCreate(index_name.c_str(), &status);
        if (status != 0) return 0;
        return each_head(items, 10, index_name.c_str(), true) ? 1 : 0;
    }
    case kActionIndexRemove:
        return each_head(items, 8, index_name.c_str(), false) ? 1 : 0;
    default:
        return 0;
    }
}
