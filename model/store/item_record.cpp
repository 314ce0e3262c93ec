// Item records: allocation, freeing and the table of item handles.
#include "model/store/item_record.h"

#include <algorithm>
#include <vector>

#include "model/store/model_memory.h"

namespace {

// Handles run from 1 and are never reused, so the table is a vector indexed
// by handle: a lookup is one load, and a record costs no node of its own.
// A slot holds the record's arena ref (4 bytes, not a pointer's 8). Slot 0
// stays empty; a released record leaves an empty slot behind.
struct HandleTable {
    uint32_t last = 0;
    size_t alive = 0;
    std::vector<uint32_t> records{0};
};

// The table outlives the program's static objects: an end sequence that
// runs from an exit handler still frees the items through it.
inline __attribute__((always_inline)) HandleTable &handles() {
    static HandleTable *const table = new HandleTable;
    return *table;
}

// Zeroes the record and gives it the next handle; false (the record not
// entered) when the handle table cannot grow.
// Inlined: a reader enters every record it makes through here.
inline __attribute__((always_inline)) bool record_enter(ItemRecord *item) {
    std::memset(item, 0, sizeof(ItemRecord));
    item->occurrence = kAllOccurrences;
    HandleTable &table = handles();
    try {
        table.records.push_back(model_arena_ref(item));
    } catch (...) {
        model_message(16, 27);
        return false;
    }
    item->handle = ++table.last;
    ++table.alive;
    return true;
}

}  // namespace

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

ItemRecord *item_record_new_sized(int in_model, uint32_t size) {
    return item_record_new_in(model_pair_run(in_model, sizeof(ItemRecord)), size);
}

void item_record_release(ItemRecord *item, int in_model) {
    if (!item) return;
    HandleTable &table = handles();
    if (item->handle < table.records.size() && model_arena_at(table.records[item->handle]) == item) {
        table.records[item->handle] = 0;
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
    const HandleTable &table = handles();
    return handle < table.records.size() ? static_cast<ItemRecord *>(model_arena_at(table.records[handle])) : nullptr;
}

size_t item_records_alive(void) { return handles().alive; }

void item_handles_reserve(size_t count) {
    HandleTable &table = handles();
    const size_t wanted = table.records.size() + count;
    if (wanted <= table.records.capacity()) return;
    try {
        // At least doubled, so that many small loads still grow it rarely.
        table.records.reserve(std::max(wanted, 2 * table.records.capacity()));
    } catch (...) {
        // Without the room the table still grows as records come.
    }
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
