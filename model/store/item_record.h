// ItemRecord, the node of one item in a workspace's item chain, and its data
// block. The block is the very byte image that a model file of the newest
// layout stores for the item: the type's fixed part, its arrays, the
// MembershipWord with the 16-byte named-index names behind it and the
// optional AttributeArea at the end. Words that refer to places inside the
// block hold block-relative 32-bit offsets (0 for none), and words that name
// another item hold its 32-bit handle, which is never given out again while
// the program runs. Doubles are read and written through the memcpy accessors
// below, 28-byte point records through those of kernel/geometry/point_records.h.
//
// This file owns the handle table (handle -> record) and the allocation and
// freeing of records with their blocks.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "model/store/model_memory.h"

struct ItemRecord;

// A link of the item chain: the 32-bit arena ref of the record it names
// (model/store/model_memory.h); two of them take 8 bytes less than two
// pointers. It reads and is set as a pointer; only a record taken
// through item_record_new(_sized) can be linked (a record elsewhere stops
// the program when linked, as it would have no ref).
class ItemLink {
public:
    ItemLink() = default;
    ItemLink(std::nullptr_t) : ref_(0) {}
    explicit ItemLink(ItemRecord *item) : ref_(model_arena_ref(item)) {}
    ItemLink &operator=(ItemRecord *item) {
        ref_ = model_arena_ref(item);
        return *this;
    }
    ItemLink &operator=(std::nullptr_t) {
        ref_ = 0;
        return *this;
    }
    operator ItemRecord *() const { return static_cast<ItemRecord *>(model_arena_at(ref_)); }
    ItemRecord *operator->() const { return *this; }
    uint32_t ref() const { return ref_; }

private:
    uint32_t ref_;
};

// 48 bytes: a reader places records and their blocks back to back with no
// gap (a line item's record and 60-byte block take 108 bytes).
struct ItemRecord {
    uint32_t handle;       // first word: item lists hash it; never reissued
    int32_t id;            // 101, 102 ... in a workspace; 0 while detached
    int32_t type;          // ItemTypeCode; negative: joined to the previous item
    int32_t layer;         // layer - 1 (negative: no layer)
    ItemLink next;         // item chain links
    ItemLink prev;
    int32_t occurrence;    // OccurrenceMask: bit n-1 set when shown in occurrence n
    uint32_t size;         // bytes of the data block
    uint32_t member_off;   // offset of the MembershipWord in the block
    uint32_t attr_off;     // offset of the AttributeArea, 0 when there is none
    unsigned char *data;   // the data block
};
static_assert(sizeof(ItemRecord) == 48, "an item record is 48 bytes");

// Memberships of the reserved indexes in bits 0-3 of the MembershipWord;
// bits 4 and up count the 16-byte named-index names that follow it.
enum : int32_t {
    kMemberPartition = 1,
    kMemberBackground = 2,
    kMemberForeground = 4,
    kMemberBuffer = 8,
};
const int kIndexNameBytes = 16;
const int32_t kAllOccurrences = 1023;

// Byte accessors over a data block (any alignment). Offsets are the caller's
// to keep inside the block.
inline int32_t block_get_int(const unsigned char *block, size_t offset) {
    int32_t v;
    std::memcpy(&v, block + offset, 4);
    return v;
}
inline void block_set_int(unsigned char *block, size_t offset, int32_t value) {
    std::memcpy(block + offset, &value, 4);
}
inline double block_get_real(const unsigned char *block, size_t offset) {
    double v;
    std::memcpy(&v, block + offset, 8);
    return v;
}
inline void block_set_real(unsigned char *block, size_t offset, double value) {
    std::memcpy(block + offset, &value, 8);
}
inline void block_get_point(const unsigned char *block, size_t offset, double point[3]) {
    std::memcpy(point, block + offset, 24);
}
inline void block_set_point(unsigned char *block, size_t offset, const double point[3]) {
    std::memcpy(block + offset, point, 24);
}

extern "C" {
// A new, zeroed record with a handle of its own, booked on the model counter
// (in_model non-zero) or on the detached-item counter. Null when memory runs
// out (the allocator has reported it).
ItemRecord *item_record_new(int in_model);
// Frees one record and its block through the counter chosen by in_model and
// withdraws its handle. Null does nothing.
void item_record_release(ItemRecord *item, int in_model);
// Frees every record of the chain that begins at first (following the next
// links) with its data block. allocator: non-zero for model memory.
void item_free(ItemRecord *first, int allocator);

// The record a handle names, null when no record has (or has still) that
// handle. Handle 0 names nothing.
ItemRecord *item_from_handle(uint32_t handle);
// Tells the handle table that count more records may come at once, as a
// loader does that can tell how many a file may hold: when they may fill a
// huge page of handles, the table is asked to be backed by huge pages.
void item_handles_reserve(size_t count);

// The MembershipWord of the item and the number of named-index names behind it.
int32_t item_membership(const ItemRecord *item);
void item_set_membership(ItemRecord *item, int32_t word);
int item_index_name_count(const ItemRecord *item);
}

// A record with a data block of size bytes (its bytes as they come, to be
// written over at once), both taken in one step on a run a reader looked up
// once for all its records (model_pair_run with sizeof(ItemRecord)).
ItemRecord *item_record_new_in(const ModelPairRun &run, uint32_t size);

// The handle table, visible here so that a reader can enter its records
// inline (item_record_new_quick). Handles run from 1 and are never reused,
// so the table is indexed by handle: slot h holds the arena ref of the
// record with handle h (0 once it is released), and slot 0 stays empty.
// Its slots lie in address space reserved once, which never moves; only
// the pages records reach are ever touched.
struct ItemHandleTable {
    uint32_t *slots = nullptr;
    size_t room = 0;    // slots reserved
    uint32_t last = 0;  // the last handle given out
    size_t alive = 0;   // records with a handle in the table
};
extern ItemHandleTable item_handle_table;
// Reserves the table's address space when it has none; false, with
// message (16, 27), when it cannot be had or all its slots are given out.
bool item_handles_room();

// True while the table has a slot for one more handle.
inline bool item_handles_free() { return size_t(item_handle_table.last) + 1 < item_handle_table.room; }

// Zeroes the record (all occurrences shown) and gives it the next handle,
// which the table has room for.
inline __attribute__((always_inline)) void item_record_enter_free(ItemRecord *item) {
    std::memset(item, 0, sizeof(ItemRecord));
    item->occurrence = kAllOccurrences;
    ItemHandleTable &table = item_handle_table;
    const uint32_t handle = table.last + 1;
    item->handle = handle;
    table.last = handle;
    table.slots[handle] = model_arena_ref(item);
    ++table.alive;
}

// item_record_new_in for the common case a reader meets, inline, on a
// run of records of sizeof(ItemRecord) bytes that is model_pair_ready: the
// pair from model_pair_from_cursor,
// entered. Null, with nothing taken, when that pair does not apply or the
// table has no room; item_record_new_in then decides. Where this gives a
// record, item_record_new_in would have given the same one.
inline __attribute__((always_inline)) ItemRecord *item_record_new_quick(const ModelPairRun &run, uint32_t size) {
    void *raw, *block;
    if (!item_handles_free() || !model_pair_from_cursor(run, sizeof(ItemRecord), size, &raw, &block)) return nullptr;
    ItemRecord *item = static_cast<ItemRecord *>(raw);
    item_record_enter_free(item);
    item->data = static_cast<unsigned char *>(block);
    item->size = size;
    return item;
}
