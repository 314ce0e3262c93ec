// The index table of a workspace: its reserved and named indexes, the
// memberships that items record in their MembershipWord, entering and
// removing items, moves between the reserved indexes, index lookup and the
// cursors of index walks.
#include "model/index/name_index.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "model/store/item_attributes.h"
#include "model/store/model_memory.h"
#include "model/store/model_stack.h"

namespace {

// Keeps two records of membership in step: the handle lists inside the indexes and the membership
// word that each item carries. index_enter_item reads the word and appends the item's handle to
// the indexes it names, while reserved_move changes both sides; index_forget_items and
// index_cut_back take handles out and leave the words alone. The table hangs on the workspace and
// is made on demand, so a lookup without create may find none. Walks keep their place in the
// workspace's traversal slots, which point straight at index headers and are therefore detached
// before index_cut_back frees one.
const char *const kReservedNames[kReservedIndexCount] = {"PARTITION", "BACKGROUND", "FOREGROUND", "BUFFER"};
const char kVisibleName[] = "%VISIBLE%";

IndexTable *new_table() {
    IndexTable *table = new (std::nothrow) IndexTable();
    if (!table) {
        model_message(16, 27);
        return nullptr;
    }
    // A new IndexHeader starts as kNotReserved, so each reserved one needs its name and number set
    // before the table is handed out.
    for (int k = 0; k < kReservedIndexCount; ++k) {
        index_name_store(kReservedNames[k], int(std::strlen(kReservedNames[k])), table->reserved[k].name);
        table->reserved[k].reserved = k;
    }
    return table;
}

// Does not look for an existing index of the same name, so callers search with named_index_find
// first. The table owns the header; growing the vector moves only pointers, so header addresses
// kept elsewhere stay valid.
IndexHeader *new_named_index(IndexTable *table, const char stored[kIndexNameBytes]) {
    IndexHeader *index = new (std::nothrow) IndexHeader();
    if (!index) {
        model_message(16, 27);
        return nullptr;
    }
    std::memcpy(index->name, stored, kIndexNameBytes);
    try {
        table->named.push_back(index);
    } catch (...) {
        // The table has not taken the header at this point, so nothing else would free it.
        delete index;
        model_message(16, 27);
        return nullptr;
    }
    return index;
}

// "BUFFER  " with length 8 gives 6; a name of blanks alone gives 0.
int trimmed_length(const char *name, int length) {
    while (length > 0 && name[length - 1] == ' ') --length;
    return length;
}

bool is_visible_name(const char stored[kIndexNameBytes]) {
    char visible[kIndexNameBytes];
    index_name_store(kVisibleName, int(sizeof kVisibleName - 1), visible);
    return index_names_match(stored, visible);
}

TraversalSlot *cursor_slot(int cursor) {
    // Cursor numbers start at 1 and index the slot array directly, so entry 0 is not reachable
    // through a cursor.
    if (cursor < 1 || cursor > kTraversalSlotCount) return nullptr;
    return &active_stack()->slots[cursor];
}

}  // namespace

// The result has no terminating zero. A 5-character name is followed by 11 blanks, a 20-character
// one keeps its first 16, and a null name becomes all blanks.
void index_name_store(const char *name, int length, char stored[kIndexNameBytes]) {
    std::memset(stored, ' ', kIndexNameBytes);
    if (name && length > 0) std::memcpy(stored, name, size_t(std::min(length, kIndexNameBytes)));
}

// Two stored names that differ only in their 15th or 16th character count as the same index.
bool index_names_match(const char *a, const char *b) { return std::memcmp(a, b, kIndexNameCompared) == 0; }

IndexTable *workspace_index_table(ModelStack *stack, bool create) {
    if (!stack->index_table && create) stack->index_table = new_table();
    return static_cast<IndexTable *>(stack->index_table);
}

IndexHeader *reserved_index(ModelStack *stack, int number, bool create) {
    if (number < 0 || number >= kReservedIndexCount) return nullptr;
    IndexTable *table = workspace_index_table(stack, create);
    return table ? &table->reserved[number] : nullptr;
}

IndexHeader *named_index_find(ModelStack *stack, const char stored[kIndexNameBytes]) {
    IndexTable *table = workspace_index_table(stack, false);
    if (!table) return nullptr;
    for (IndexHeader *index : table->named)
        if (index_names_match(index->name, stored)) return index;
    return nullptr;
}

int item_reserved_index(const ItemRecord *item) {
    // The lowest of the four bits counts, should a damaged word hold more.
    const uint32_t bits = uint32_t(item_membership(item)) & 0xFu;
    // Bits 0110 give 1, BACKGROUND; a single bit 0100 gives 2, FOREGROUND.
    return bits ? __builtin_ctz(bits) : kNotReserved;
}

// Changes the word only; the index pages are the caller's concern, as in reserved_move. A number
// outside 0..3, such as kNotReserved, leaves all four bits clear. Word 0x14 set to index 0 becomes
// 0x11: the bits above the low four survive.
void item_set_reserved_index(ItemRecord *item, int number) {
    int32_t word = item_membership(item) & ~0xF;
    if (number >= 0 && number < kReservedIndexCount) word |= 1 << number;
    item_set_membership(item, word);
}

int item_name_position(const ItemRecord *item, const char stored[kIndexNameBytes]) {
    char name[kIndexNameBytes];
    for (int k = 0; item_index_name_at(item, k, name); ++k)
        if (index_names_match(name, stored)) return k;
    return -1;
}

int item_named_index_count(const ItemRecord *item) {
    int count = item_index_name_count(item);
    char name[kIndexNameBytes];
    // The first match settles it: of three names with %VISIBLE% among them, 2 are counted.
    for (int k = 0; item_index_name_at(item, k, name); ++k)
        if (is_visible_name(name)) return count - 1;
    return count;
}

bool index_enter_item(ModelStack *stack, ItemRecord *item) {
    IndexTable *table = workspace_index_table(stack, true);
    if (!table) return false;
    // Called for every item a model file brings: nothing here takes heap
    // memory unless a page fills or the entry fails.
    const uint32_t handle = item->handle;
    const uint32_t word = uint32_t(block_get_int(item->data, item->member_off));
    const int reserved = word & 0xFu ? __builtin_ctz(word & 0xFu) : kNotReserved;
    // Most items name no index: one append to their reserved index.
    if ((word >> 4) == 0)
        return reserved == kNotReserved || index_append(&table->reserved[reserved], handle);
    bool ok = true;
    IndexHeader *reserved_entered = nullptr;
    if (reserved != kNotReserved) {
        // Position -1 appends. reserved_entered is set only once the insert has succeeded, so the
        // undo below touches this index only if the handle went in.
        ok = index_insert(&table->reserved[reserved], -1, &handle, 1);
        if (ok) reserved_entered = &table->reserved[reserved];
    }
    char name[kIndexNameBytes];
    int named_entered = 0;
    for (int k = 0; ok && item_index_name_at(item, k, name); ++k) {
        IndexHeader *index = named_index_find(stack, name);
        if (!index) index = new_named_index(table, name);
        ok = index && index_insert(index, -1, &handle, 1);
        if (ok) ++named_entered;
    }
    if (!ok) {
        std::unordered_set<uint32_t> gone{handle};
        if (reserved_entered) index_remove_handles(reserved_entered, gone);
        // Names are entered in order, so named_entered marks how far to go back: when the third
        // name fails, only the first two are visited again.
        for (int k = 0; k < named_entered && item_index_name_at(item, k, name); ++k)
            if (IndexHeader *index = named_index_find(stack, name)) index_remove_handles(index, gone);
    }
    return ok;
}

// Call this while the items can still be reached through their handles and still carry their
// words, because the words decide which indexes are searched. A handle whose item has gone selects
// no index.
void index_forget_items(ModelStack *stack, const std::unordered_set<uint32_t> &handles) {
    IndexTable *table = workspace_index_table(stack, false);
    if (!table || handles.empty()) return;
    // Only the indexes that one of the items names need a pass.
    bool reserved[kReservedIndexCount] = {false, false, false, false};
    std::vector<IndexHeader *> named;
    for (uint32_t handle : handles) {
        const ItemRecord *item = item_from_handle(handle);
        if (!item) continue;
        int r = item_reserved_index(item);
        if (r != kNotReserved) reserved[r] = true;
        char name[kIndexNameBytes];
        for (int k = 0; item_index_name_at(item, k, name); ++k) {
            IndexHeader *index = named_index_find(stack, name);
            // An index shared by several of the items is collected once, so it gets a single pass
            // over its pages.
            if (index && std::find(named.begin(), named.end(), index) == named.end()) named.push_back(index);
        }
    }
    for (int k = 0; k < kReservedIndexCount; ++k)
        if (reserved[k]) index_remove_handles(&table->reserved[k], handles);
    for (IndexHeader *index : named) index_remove_handles(index, handles);
}

IndexExtent index_extent(ModelStack *stack) {
    IndexExtent extent;
    const IndexTable *table = workspace_index_table(stack, false);
    extent.had_table = table != nullptr;
    if (!table) return extent;
    for (int k = 0; k < kReservedIndexCount; ++k) extent.reserved[k] = table->reserved[k].count;
    extent.named.reserve(table->named.size());
    for (const IndexHeader *index : table->named) extent.named.push_back(index->count);
    return extent;
}

// Works by length alone, so it relies on entries having been added at the ends and on no earlier
// named index having been removed: named indexes are matched to the extent by their place in the
// vector. An index that had 12 members and now has 15 loses the three from position 12 on.
void index_cut_back(ModelStack *stack, const IndexExtent &extent) {
    IndexTable *table = workspace_index_table(stack, false);
    if (!table) return;
    if (!extent.had_table) {
        // Every header belongs to the table about to be released, so slots still walking one are
        // cleared first.
        for (TraversalSlot &slot : stack->slots)
            if (slot.index) index_detach_cursors(stack, static_cast<const IndexHeader *>(slot.index));
        index_table_release(table);
        stack->index_table = nullptr;
        return;
    }
    for (int k = 0; k < kReservedIndexCount; ++k) {
        IndexHeader &index = table->reserved[k];
        index_erase(&index, extent.reserved[k], index.count - extent.reserved[k]);
    }
    // New named indexes are pushed at the back, so popping from there drops exactly those made
    // since the extent was taken.
    while (table->named.size() > extent.named.size()) {
        IndexHeader *index = table->named.back();
        index_detach_cursors(stack, index);
        table->named.pop_back();
        index_clear(index);
        delete index;
    }
    // The enumeration cursor may stand beyond the shortened vector; it is pulled back to its end.
    if (table->name_cursor > table->named.size()) table->name_cursor = table->named.size();
    for (size_t k = 0; k < table->named.size(); ++k) {
        IndexHeader *index = table->named[k];
        index_erase(index, extent.named[k], index->count - extent.named[k]);
    }
}

// The range is cut to the source: with 10 members, first 8 and count 5 move two. An empty range,
// or a first position outside the source, counts as success with nothing moved.
bool reserved_move(ModelStack *stack, int from, int first, int count, int to, int at) {
    IndexHeader *source = reserved_index(stack, from, true);
    IndexHeader *target = reserved_index(stack, to, true);
    if (!source || !target) return false;
    if (count <= 0 || first < 0 || first >= source->count) return true;
    count = std::min(count, source->count - first);
    std::vector<uint32_t> all = index_handles(source);
    std::vector<uint32_t> moving(all.begin() + first, all.begin() + first + count);
    if (from == to) return true;
    // The insert is the step that can fail, so it comes before the erase; on failure the source
    // and the words are still untouched.
    if (!index_insert(target, at, moving)) return false;
    index_erase(source, first, count);
    // A handle whose item has gone moves along with the others but has no word to update.
    for (uint32_t handle : moving)
        if (ItemRecord *item = item_from_handle(handle)) item_set_reserved_index(item, to);
    return true;
}

// Several cursors may walk the same index, so all slots are searched. A cleared slot makes
// slot_index_next return null instead of reading a header that may be gone.
void index_detach_cursors(ModelStack *stack, const IndexHeader *index) {
    for (TraversalSlot &slot : stack->slots) {
        if (slot.index != index) continue;
        slot.index = nullptr;
        slot.position = 0;
        slot.next = nullptr;
    }
}

ItemRecord *slot_index_next(TraversalSlot *slot) {
    if (!slot->index) return nullptr;
    const IndexHeader *index = static_cast<const IndexHeader *>(slot->index);
    // The position moves on before the member is tested, so a vanished item is passed once and the
    // next call resumes behind the returned one.
    while (slot->position < index->count)
        if (ItemRecord *item = index_member_at(index, slot->position++)) return item;
    return nullptr;
}

int index_enter_committed_item(ModelStack *stack, ItemRecord *item) { return index_enter_item(stack, item) ? 1 : 0; }

void index_table_release(void *raw) {
    IndexTable *table = static_cast<IndexTable *>(raw);
    if (!table) return;
    // The reserved headers are part of the table object and lose only their pages here; the named
    // ones were allocated singly and are deleted too.
    for (IndexHeader &index : table->reserved) index_clear(&index);
    for (IndexHeader *index : table->named) {
        index_clear(index);
        delete index;
    }
    delete table;
}

extern "C" {

int reserved_index_number(const char *name, int length, int *number) {
    static const int kTryOrder[kReservedIndexCount] = {kPartitionIndex, kForegroundIndex, kBackgroundIndex,
                                                       kBufferIndex};
    *number = kNotReserved;
    if (!name) return 0;
    for (int k : kTryOrder) {
        const char *reserved = kReservedNames[k];
        // The length is tested first, so memcmp stays within the reserved name. "PARTITION " with
        // length 10 does not match, which is why index_lookup trims the blanks beforehand.
        if (int(std::strlen(reserved)) == length && std::memcmp(name, reserved, size_t(length)) == 0) {
            *number = k;
            return 1;
        }
    }
    return 0;
}

IndexHeader *index_lookup(const char *name, int length, int create) {
    if (!name || length <= 0) return nullptr;
    ModelStack *stack = active_stack();
    int number = kNotReserved;
    // Reserved names are settled before the named indexes, so this path never makes a named index
    // called, say, BUFFER.
    if (reserved_index_number(name, trimmed_length(name, length), &number))
        return reserved_index(stack, number, create != 0);
    char stored[kIndexNameBytes];
    index_name_store(name, length, stored);
    if (IndexHeader *index = named_index_find(stack, stored)) return index;
    if (!create) return nullptr;
    IndexTable *table = workspace_index_table(stack, true);
    return table ? new_named_index(table, stored) : nullptr;
}

ItemRecord *index_first_item(IndexHeader *index, int cursor, int position) {
    TraversalSlot *slot = cursor_slot(cursor);
    if (!slot) return nullptr;
    // Set even for a null index, which ends any earlier walk on this cursor.
    slot->index = index;
    slot->position = 0;
    if (!index) return nullptr;
    // With 10 members, position 3 starts at 7 and walks 7, 8 and 9. A position equal to or above
    // the count leaves the start at 0, so all members are walked.
    if (position > 0 && position < index->count) slot->position = index->count - position;
    return index_next_item(cursor);
}

ItemRecord *index_next_item(int cursor) {
    TraversalSlot *slot = cursor_slot(cursor);
    return slot ? slot_index_next(slot) : nullptr;
}
}
