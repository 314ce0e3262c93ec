// The item indexes of a workspace: the four reserved indexes (PARTITION 0,
// BACKGROUND 1, FOREGROUND 2 and BUFFER 3, whose members are the parked
// items) and the named ones. An index is an ordered list of its members,
// kept as 32-bit item handles in 4096-byte pages of 1022 entries taken from
// the model allocator.
//
// An item keeps its own record of its memberships in its MembershipWord:
// bits 0-3 for the reserved indexes (an item of a workspace belongs to
// exactly one of them), the 16-byte names behind the word for the named
// indexes. Index names are stored blank-padded to 16 bytes and compared on
// their first 14 characters; callers upper-case them.
//
// The index table of a workspace is made on first use (the first item
// committed, partition_on, IndexCreate). The traversal cursors 1..7 of the
// index walks are the index and position fields of the workspace's traversal
// slots.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "model/store/item_record.h"

struct ModelStack;
struct ItemList;
struct TraversalSlot;

const int kIndexPageEntries = 1022;
const int kIndexNameCompared = 14;
const int kReservedIndexCount = 4;

enum ReservedIndex : int {
    kPartitionIndex = 0,
    kBackgroundIndex = 1,
    kForegroundIndex = 2,
    kBufferIndex = 3,
    kNotReserved = 4,
};

// One page: a count, a spare word and the handles of up to 1022 members.
struct IndexPage {
    int32_t count;
    int32_t spare;
    uint32_t items[kIndexPageEntries];
};
static_assert(sizeof(IndexPage) == 4096, "an index page is 4096 bytes");

struct IndexHeader {
    char name[kIndexNameBytes];   // blank-padded
    int reserved = kNotReserved;  // 0..3 for a reserved index
    int count = 0;                // members
    int pen = -1;                 // INDEX pen=: the members are drawn over the model in it
    std::vector<IndexPage *> pages;
    // The page where the last position was found and the position of its
    // first entry (index_pages.cpp): a walk in order or a run of appends
    // finds each position from there instead of from the first page. Only
    // trusted while pages[cursor_page] is still cursor_at.
    mutable size_t cursor_page = 0;
    mutable int cursor_base = 0;
    mutable const IndexPage *cursor_at = nullptr;
};

struct IndexTable {
    IndexHeader reserved[kReservedIndexCount];
    std::vector<IndexHeader *> named;  // in the order of creation
    size_t name_cursor = 0;            // named_index_next
};

// ---- Pages of one index (index_pages.cpp) ----

// The member at a 0-based position (its handle; 0 outside the index).
uint32_t index_handle_at(const IndexHeader *index, int position);
ItemRecord *index_member_at(const IndexHeader *index, int position);
// The handles of all members, in order.
std::vector<uint32_t> index_handles(const IndexHeader *index);
// The 0-based position of the item in the index; -1 when absent.
int index_position_of(const IndexHeader *index, const ItemRecord *item);
// Puts another handle in the entry at position (0 <= position < count).
void index_set_handle_at(IndexHeader *index, int position, uint32_t handle);
// Inserts handles in front of the member at position (count: at the end).
// False when a page cannot be had (the allocator has reported it); the
// index is then unchanged.
bool index_insert(IndexHeader *index, int position, const uint32_t *handles, size_t count);
// One member at the end: straight onto the last page when it has room.
inline bool index_append(IndexHeader *index, uint32_t handle) {
    if (!index->pages.empty()) {
        IndexPage *last = index->pages.back();
        if (last->count < kIndexPageEntries) {
            last->items[last->count++] = handle;
            ++index->count;
            return true;
        }
    }
    return index_insert(index, -1, &handle, 1);
}
inline bool index_insert(IndexHeader *index, int position, const std::vector<uint32_t> &handles) {
    return index_insert(index, position, handles.data(), handles.size());
}
// Removes count members from position on.
void index_erase(IndexHeader *index, int position, int count);
// Removes every member whose handle is in the set, in one pass.
void index_remove_handles(IndexHeader *index, const std::unordered_set<uint32_t> &handles);
// Frees every page; the index is then empty.
void index_clear(IndexHeader *index);

// ---- The index table (name_index.cpp) ----

// The 16-byte stored form of a name of length characters (blank-padded, cut
// at 16) and the comparison of two stored forms on 14 characters.
void index_name_store(const char *name, int length, char stored[kIndexNameBytes]);
bool index_names_match(const char *a, const char *b);
// The table of the workspace; made when create is set and there is none
// (null when it cannot be had, or without create when there is none).
IndexTable *workspace_index_table(ModelStack *stack, bool create);
// Reserved index 0..3 of the workspace (null as for the table).
IndexHeader *reserved_index(ModelStack *stack, int number, bool create);
// The named index of that stored name; null when absent.
IndexHeader *named_index_find(ModelStack *stack, const char stored[kIndexNameBytes]);
// The reserved index (0..3) the item is a member of; kNotReserved when none.
int item_reserved_index(const ItemRecord *item);
// Replaces the reserved-index bits of the membership word.
void item_set_reserved_index(ItemRecord *item, int number);
// The position of the stored name among the item's named-index names; -1.
int item_name_position(const ItemRecord *item, const char stored[kIndexNameBytes]);
// The number of named indexes the item is in, not counting %VISIBLE%.
int item_named_index_count(const ItemRecord *item);

// Enters an item that has its membership word into the indexes it names:
// its reserved index (at the end) and the named indexes of its names (made
// when missing). False, with nothing entered, when memory runs out.
bool index_enter_item(ModelStack *stack, ItemRecord *item);
// Removes the items from every index of the workspace that holds them (the
// membership words are left as they are).
void index_forget_items(ModelStack *stack, const std::unordered_set<uint32_t> &handles);
// How far a workspace's indexes reach at one moment, so that entries added
// at their ends since (the items of a model file whose reading then failed)
// can be taken back exactly: index_cut_back leaves every index as long as it
// was, drops the named indexes made since and the table when there was none.
struct IndexExtent {
    bool had_table = false;
    int reserved[kReservedIndexCount] = {0, 0, 0, 0};
    std::vector<int> named;
};
IndexExtent index_extent(ModelStack *stack);
void index_cut_back(ModelStack *stack, const IndexExtent &extent);
// The named indexes that have a pen (INDEX pen=), with their names (trailing
// blanks dropped) and pens, in the order of creation.
std::vector<std::pair<std::string, int>> named_index_pens();

// Moves members of reserved index from (positions first .. first+count-1)
// to reserved index to, at position at (-1: the end), with their
// membership bits. False when memory runs out (nothing moved).
bool reserved_move(ModelStack *stack, int from, int first, int count, int to, int at);
// Clears the traversal slots of the workspace that walk this index.
void index_detach_cursors(ModelStack *stack, const IndexHeader *index);
// The walk of an index on a slot: the next member from the slot's position
// on (members whose item has gone are passed over); null at the end.
ItemRecord *slot_index_next(TraversalSlot *slot);

// The index-layer entries of the item store's hook table (model_stack.h).
int index_enter_committed_item(ModelStack *stack, ItemRecord *item);
void index_table_release(void *table);

extern "C" {
// 1 and *number 0..3 when the name, compared byte for byte over length, is
// PARTITION, BACKGROUND, FOREGROUND or BUFFER (for length 10 FOREGROUND is
// tried first); else 0 and *number 4. Callers upper-case the name.
int reserved_index_number(const char *name, int length, int *number);

// The index of that name in the active workspace: a reserved index for the
// names PARTITION, BACKGROUND, FOREGROUND and BUFFER (trailing blanks
// ignored), otherwise the named index compared on 14 characters, made (with
// the table) when create is set. Null when there is none or it cannot be had.
IndexHeader *index_lookup(const char *name, int length, int create);
// Starts a walk of the index on cursor 1..7 and returns its first item:
// position 0 walks all members, position n > 0 the last n (from the n-th
// last member on). Null for an empty index, a null index or a bad cursor.
//
// Contract chosen where callers were written apart: a positive position
// counts from the end, as the traversal's "last n" argument that reaches
// it; the walks that start at the first member pass 0.
ItemRecord *index_first_item(IndexHeader *index, int cursor, int position);
// The next item of the walk on the cursor; null at its end.
ItemRecord *index_next_item(int cursor);

// Creates an empty named index of the zero-terminated name (cut to 14
// characters compared) in the active workspace; an existing one is kept.
// *status 0 done, 1 failed (a reserved name, an empty name, no memory).
int IndexCreate(const char *name, int *status);
// Removes the named index: its members lose its name. *status 0 done, 1
// failed: message (16, 204) when there is no such index, (16, 205) for a
// reserved name.
int IndexDestroy(const char *name, int *status);
// Adds the item and the items joined to it (the negative type codes that
// follow it in the chain) to an index: mode 5 to PARTITION (they leave the
// reserved index they were in), mode 10 to the named index of the name,
// made when missing. *status 0 done, 1 failed (bad mode, no item, no
// memory). Members already in the index stay where they are.
int GenericIndexAddItem(int mode, const char *name, ItemRecord *item, int *status);
// Removes the item and the items joined to it from an index: mode 3 from
// PARTITION (they go to the end of FOREGROUND), mode 8 from the named index
// of the name. Items not in it are left alone; *status as above (a missing
// named index gives message (16, 204)).
int GenericIndexDeleteItem(int mode, const char *name, ItemRecord *item, int *status);
// Gives the named index of that name (length characters; made when missing)
// the pen its members are drawn over the model in; -1 takes it away. 1
// done, 0 for a reserved name or when the index cannot be made.
int index_pen_set(const char *name, int length, int pen);
// Removes the named index of that name (length characters). Without an
// index table: 1 when flag is set. A missing index or a reserved name: 0
// with the messages of IndexDestroy.
int named_index_remove(const char *name, int length, int flag);
// The names of the named indexes one by one, %VISIBLE% skipped: first 1
// starts over. Writes the 16-byte stored name (not terminated) and its
// length without trailing blanks; 0 when there is no further name.
int named_index_next(int first, char name[16], int *length);
// A new list with the members of the reserved index that holds the item of
// that id, from the item on; *flag the number of that index (0..3). 0 with
// message (16, 18) when no item has the id, 0 when no list can be made.
int item_index_list(int id, ItemList **list, int *flag);
// Appends the item's joined group (from the group's first item, following
// the negative type codes) as the index holds it to *list, made when null.
// 0 when the index is empty, the item is not in it or the list fails.
int index_group_to_list(ItemRecord *item, IndexHeader *index, ItemList **list);
// Finds the items of count ids among the members of FOREGROUND, then of
// PARTITION (cursor 7): items[k] is the item of ids[k] or null. Returns the
// number found; the walk stops when all are found.
int items_by_id(const int *ids, int count, ItemRecord **items);
}
