// The exported index operations: creating and destroying named indexes,
// adding and removing items, listing index names, and the lists made from
// index members.
#include <cstdlib>
#include <cstring>
#include <unordered_set>
#include <vector>

#include "model/store/item_attributes.h"
#include "model/store/item_chain.h"
#include "model/store/item_list.h"
#include "model/store/model_memory.h"
#include "model/store/model_stack.h"
#include "model/index/name_index.h"

namespace {

const char kVisibleName[] = "%VISIBLE%";

// Blanks inside or in front stay; an all-blank name gives 0, which IndexCreate and
// GenericIndexAddItem refuse.
int trimmed_length(const char *name, int length) {
    while (length > 0 && name[length - 1] == ' ') --length;
    return length;
}

bool is_reserved_name(const char *name, int length) {
    int number = kNotReserved;
    return reserved_index_number(name, trimmed_length(name, length), &number) != 0;
}

// The item and the items joined to it: those with a negative type code that
// follow it in the chain.
std::vector<ItemRecord *> joined_group(ItemRecord *item) {
    std::vector<ItemRecord *> group{item};
    for (ItemRecord *next = item->next; next && next->type < 0; next = next->next) group.push_back(next);
    return group;
}

// The lookup must return this very record; an item whose id reserved_index_park set to 0 is
// refused.
bool in_active_chain(const ItemRecord *item) {
    return item && item->id != 0 && item_find_by_id(item->id) == item;
}

// Moves one member into reserved index to, at its end.
bool move_to_reserved(ModelStack *stack, ItemRecord *item, int to) {
    int from = item_reserved_index(item);
    if (from == to) return true;
    if (from == kNotReserved) {
        // The mark is set before the insertion and taken back when it fails, so item and pages
        // agree.
        item_set_reserved_index(item, to);
        if (index_insert(reserved_index(stack, to, true), -1, {item->handle})) return true;
        item_set_reserved_index(item, from);
        return false;
    }
    IndexHeader *source = reserved_index(stack, from, true);
    return reserved_move(stack, from, index_position_of(source, item), 1, to, -1);
}

// Cursors are detached first, since the header they may stand on is deleted at the end.
void drop_named_index(ModelStack *stack, IndexHeader *index) {
    IndexTable *table = workspace_index_table(stack, false);
    index_detach_cursors(stack, index);
    for (size_t k = 0; k < table->named.size(); ++k) {
        if (table->named[k] != index) continue;
        table->named.erase(table->named.begin() + long(k));
        // Keeps a listing by named_index_next from skipping a name: with the cursor at 3 and entry
        // 1 erased, the next unread name slides to 2 and the cursor follows.
        if (table->name_cursor > k) --table->name_cursor;
        break;
    }
    index_clear(index);
    delete index;
}

// Membership is held twice, as a name on the item and a handle in the pages; a failed insertion
// takes the name off again. An item that already has the name gets no second handle.
bool add_to_named(IndexHeader *index, ItemRecord *item) {
    if (item_name_position(item, index->name) >= 0) return true;
    if (!item_index_name_add(item, index->name, kIndexNameBytes, 1)) return false;
    if (index_insert(index, -1, {item->handle})) return true;
    item_index_name_remove(item, item_index_name_count(item) - 1, 1);
    return false;
}

}  // namespace

extern "C" {

// A nonzero flag makes a workspace without an index table a quiet success; once there is a table,
// reserved and unknown names fail whatever the flag.
int named_index_remove(const char *name, int length, int flag) {
    ModelStack *stack = active_stack();
    if (!name || length <= 0) return 0;
    if (!workspace_index_table(stack, false)) {
        if (flag) return 1;
        model_message(16, 204);
        return 0;
    }
    if (is_reserved_name(name, length)) {
        model_message(16, 205);
        return 0;
    }
    char stored[kIndexNameBytes];
    index_name_store(name, length, stored);
    IndexHeader *index = named_index_find(stack, stored);
    if (!index) {
        model_message(16, 204);
        return 0;
    }
    // The members lose the name; a member whose block cannot shrink keeps
    // it and stays a member, and the index stays.
    std::unordered_set<uint32_t> done;
    bool all = true;
    for (uint32_t handle : index_handles(index)) {
        ItemRecord *item = item_from_handle(handle);
        // A handle without an item, or an item without the name, has nothing to lose and counts as
        // done.
        int position = item ? item_name_position(item, stored) : -1;
        if (position >= 0 && !item_index_name_remove(item, position, 1)) {
            all = false;
            continue;
        }
        done.insert(handle);
    }
    if (!all) {
        // Members that lost the name leave the pages; those that kept it still have their index.
        index_remove_handles(index, done);
        return 0;
    }
    drop_named_index(stack, index);
    stack->modified = 1;
    return 1;
}

// The result and *status run opposite ways: success is 1 with *status 0. *status starts at 1, so
// each early return reports failure.
int IndexCreate(const char *name, int *status) {
    *status = 1;
    int length = name ? int(std::strlen(name)) : 0;
    if (trimmed_length(name, length) == 0) return 0;
    if (is_reserved_name(name, length)) {
        model_message(16, 205);
        return 0;
    }
    if (!index_lookup(name, length, 1)) return 0;
    *status = 0;
    return 1;
}

int IndexDestroy(const char *name, int *status) {
    int done = named_index_remove(name, name ? int(std::strlen(name)) : 0, 0);
    *status = done ? 0 : 1;
    return done;
}

// Mode 5 moves the item to PARTITION and mode 10 adds it to the named index, in both cases with
// the joined items behind it.
int GenericIndexAddItem(int mode, const char *name, ItemRecord *item, int *status) {
    *status = 1;
    if ((mode != 5 && mode != 10) || !in_active_chain(item)) return 0;
    ModelStack *stack = active_stack();
    IndexHeader *index = nullptr;
    if (mode == 10) {
        int length = name ? int(std::strlen(name)) : 0;
        if (trimmed_length(name, length) == 0 || is_reserved_name(name, length)) return 0;
        index = index_lookup(name, length, 1);
        if (!index) return 0;
    }
    for (ItemRecord *member : joined_group(item)) {
        bool ok = mode == 5 ? move_to_reserved(stack, member, kPartitionIndex) : add_to_named(index, member);
        if (!ok) return 0;
    }
    stack->modified = 1;
    *status = 0;
    return 1;
}

// Mode 3 sends PARTITION members to FOREGROUND and leaves those in other indexes alone; mode 8
// takes the name off the members that carry it.
int GenericIndexDeleteItem(int mode, const char *name, ItemRecord *item, int *status) {
    *status = 1;
    if ((mode != 3 && mode != 8) || !in_active_chain(item)) return 0;
    ModelStack *stack = active_stack();
    std::vector<ItemRecord *> group = joined_group(item);
    if (mode == 3) {
        for (ItemRecord *member : group)
            if (item_reserved_index(member) == kPartitionIndex &&
                !move_to_reserved(stack, member, kForegroundIndex))
                return 0;
    } else {
        char stored[kIndexNameBytes];
        index_name_store(name, name ? int(std::strlen(name)) : 0, stored);
        IndexHeader *index = named_index_find(stack, stored);
        if (!index) {
            model_message(16, 204);
            return 0;
        }
        for (ItemRecord *member : group) {
            int position = item_name_position(member, stored);
            if (position < 0) continue;
            // The name goes first: when it cannot be removed, the handle stays too and name and
            // pages still agree.
            if (!item_index_name_remove(member, position, 1)) return 0;
            index_remove_handles(index, {member->handle});
        }
    }
    stack->modified = 1;
    *status = 0;
    return 1;
}

// The place in the listing is kept in the table, so one listing runs at a time. Start with a
// nonzero first, then pass 0 until the result is 0.
int named_index_next(int first, char name[16], int *length) {
    *length = 0;
    IndexTable *table = workspace_index_table(active_stack(), false);
    if (!table) return 0;
    if (first) table->name_cursor = 0;
    char visible[kIndexNameBytes];
    // sizeof counts the closing zero, so 9 of the 10 bytes are passed.
    index_name_store(kVisibleName, int(sizeof kVisibleName - 1), visible);
    while (table->name_cursor < table->named.size()) {
        const IndexHeader *index = table->named[table->name_cursor++];
        if (index_names_match(index->name, visible)) continue;
        std::memcpy(name, index->name, kIndexNameBytes);
        *length = trimmed_length(index->name, kIndexNameBytes);
        return 1;
    }
    return 0;
}

// Lists the item and the members behind it in its reserved index, not the whole index; *flag
// receives that index's number on success only.
int item_index_list(int id, ItemList **list, int *flag) {
    *list = nullptr;
    ItemRecord *item = item_find_by_id(id);
    if (!item) {
        model_message(16, 18);
        return 0;
    }
    int number = item_reserved_index(item);
    IndexHeader *index = reserved_index(active_stack(), number, false);
    int position = index_position_of(index, item);
    if (position < 0) return 0;
    *list = list_create();
    if (!*list) return 0;
    for (int k = position; k < index->count; ++k) {
        ItemRecord *member = index_member_at(index, k);
        if (member && list_add_item(*list, member) < 0) {
            list_delete(*list);
            *list = nullptr;
            return 0;
        }
    }
    *flag = number;
    return 1;
}

int index_group_to_list(ItemRecord *item, IndexHeader *index, ItemList **list) {
    if (!index || index->count == 0) return 0;
    int position = index_position_of(index, item);
    if (position < 0) return 0;
    // Walks back from a joined item to its head: with types 5, -3, -3, 2 and the item at position
    // 2, it stops at 0 and the loop below lists positions 0 to 2.
    for (const ItemRecord *at = item; position > 0 && at && at->type < 0;) at = index_member_at(index, --position);
    // A list brought by the caller is added to, not replaced.
    if (!*list) *list = list_create();
    if (!*list) return 0;
    for (int k = position; k < index->count; ++k) {
        ItemRecord *member = index_member_at(index, k);
        if (!member || (k > position && member->type >= 0)) break;
        if (list_add_item(*list, member) < 0) return 0;
    }
    return 1;
}

// Returns the number of places filled; ids not found leave null. Only FOREGROUND and PARTITION are
// searched, in that order. An id asked for twice fills both places and counts twice, so the walk
// can stop as soon as found reaches count.
int items_by_id(const int *ids, int count, ItemRecord **items) {
    int found = 0;
    for (int k = 0; k < count; ++k) items[k] = nullptr;
    ModelStack *stack = active_stack();
    for (int number : {kForegroundIndex, kPartitionIndex}) {
        for (ItemRecord *item = index_first_item(reserved_index(stack, number, false), 7, 0); item && found < count;
             item = index_next_item(7)) {
            for (int k = 0; k < count; ++k) {
                if (!items[k] && ids[k] == item->id) {
                    items[k] = item;
                    ++found;
                }
            }
        }
    }
    return found;
}
}

// Null and reserved names are refused, so a pen is set only on a named index.
int index_pen_set(const char *name, int length, int pen) {
    int number = kNotReserved;
    if (!name || reserved_index_number(name, trimmed_length(name, length), &number)) return 0;
    IndexHeader *index = index_lookup(name, length, 1);
    if (!index) return 0;
    index->pen = pen;
    return 1;
}

// Indexes with a negative pen are left out; the names come without their trailing blanks.
std::vector<std::pair<std::string, int>> named_index_pens() {
    std::vector<std::pair<std::string, int>> pens;
    const IndexTable *table = workspace_index_table(active_stack(), false);
    if (!table) return pens;
    for (const IndexHeader *index : table->named)
        if (index->pen >= 0) pens.emplace_back(std::string(index->name, size_t(trimmed_length(index->name, kIndexNameBytes))), index->pen);
    return pens;
}
