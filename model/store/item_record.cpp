// Item records: allocation, freeing and the table of item handles.
#include "model/store/item_record.h"

#include <sys/mman.h>

#include <cstdint>

#include "model/store/model_memory.h"

ItemHandleTable item_handle_table;

namespace {

// The table's address space (model_space_reserve): 16 GB, room for every
// handle a 32-bit word can name, or less on a machine that will not
// reserve that much. It is plain memory that outlives the program's static
// objects, so an end sequence that runs from an exit handler can still free
// the items through it.
constexpr size_t kHugePage = size_t(2) << 20;
bool g_reserve_failed = false;
bool g_huge_pages = false;

bool reserve_table() {
    if (g_reserve_failed) return false;
    size_t bytes = 0;
    unsigned char *at = model_space_reserve(&bytes);
    if (!at) {
        g_reserve_failed = true;
        return false;
    }
    item_handle_table.slots = reinterpret_cast<uint32_t *>(at);
    item_handle_table.room = bytes / sizeof(uint32_t);
    return true;
}

// Enters the record after item_handles_room; false (the record zeroed but
// not entered) when the table has no room.
bool record_enter(ItemRecord *item) {
    if (!item_handles_room()) {
        std::memset(item, 0, sizeof(ItemRecord));
        item->occurrence = kAllOccurrences;
        return false;
    }
    item_record_enter_free(item);
    return true;
}

}  // namespace

bool item_handles_room() {
    if (item_handles_free()) return true;
    if (!item_handle_table.slots && reserve_table() && item_handles_free()) return true;
    model_message(16, 27);
    return false;
}

extern "C" {

ItemRecord *item_record_new(int in_model) {
    void *raw = in_model ? model_malloc(sizeof(ItemRecord)) : model_malloc_item(sizeof(ItemRecord));
    if (!raw) return nullptr;
    ItemRecord *item = static_cast<ItemRecord *>(raw);
    if (record_enter(item)) return item;
    if (in_model)
        model_free(item, sizeof(ItemRecord));
    else
        model_free_item(item, sizeof(ItemRecord));
    return nullptr;
}

void item_record_release(ItemRecord *item, int in_model) {
    if (!item) return;
    ItemHandleTable &table = item_handle_table;
    if (item->handle != 0 && item->handle <= table.last && model_arena_at(table.slots[item->handle]) == item) {
        table.slots[item->handle] = 0;
        --table.alive;
    }
    if (in_model) {
        model_free(item->data, item->size);
        model_free(item, sizeof(ItemRecord));
    } else {
        model_free_item(item->data, item->size);
        model_free_item(item, sizeof(ItemRecord));
    }
}

void item_free(ItemRecord *first, int allocator) {
    while (first) {
        ItemRecord *next = first->next;
        item_record_release(first, allocator);
        first = next;
    }
}

ItemRecord *item_from_handle(uint32_t handle) {
    const ItemHandleTable &table = item_handle_table;
    return handle != 0 && handle <= table.last ? static_cast<ItemRecord *>(model_arena_at(table.slots[handle]))
                                               : nullptr;
}

void item_handles_reserve(size_t count) {
    // A program that makes few items keeps the table on small pages and
    // touches few of them. A load that may bring four huge pages of handles
    // (2 Mi; count bounds the records of a file from its size, and real
    // records are larger than the least one) has the table on huge pages,
    // one fault per 512 Ki handles; a smaller one would not fill the huge
    // page it got, and keeps small pages.
    if (g_huge_pages || count < 4 * (kHugePage / sizeof(uint32_t))) return;
    if (!item_handle_table.slots && !reserve_table()) return;
    madvise(item_handle_table.slots, item_handle_table.room * sizeof(uint32_t), MADV_HUGEPAGE);
    g_huge_pages = true;
}

int32_t item_membership(const ItemRecord *item) { return block_get_int(item->data, item->member_off); }

void item_set_membership(ItemRecord *item, int32_t word) { block_set_int(item->data, item->member_off, word); }

int item_index_name_count(const ItemRecord *item) {
    return int(uint32_t(item_membership(item)) >> 4);
}
}

ItemRecord *item_record_new_in(const ModelPairRun &run, uint32_t size) {
    void *raw = nullptr, *block = nullptr;
    if (!model_malloc_pair_in(run, size, &raw, &block)) return nullptr;
    ItemRecord *item = static_cast<ItemRecord *>(raw);
    if (!record_enter(item)) {
        item->data = static_cast<unsigned char *>(block);
        item->size = size;
        item->handle = 0;
        item_record_release(item, run.in_model);
        return nullptr;
    }
    item->data = static_cast<unsigned char *>(block);
    item->size = size;
    return item;
}
