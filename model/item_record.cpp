// Item records: allocation, freeing and the table of item handles.
#include "model/item_record.h"

#include <unordered_map>

#include "model/model_memory.h"

namespace {

// Creates item records, frees them, and finds them again by number. A new record is zeroed,
// entered in one process-wide table and only then given its handle; releasing it takes the entry
// out before the memory goes. The allocator flag given at release must be the one used at
// creation, for the record and its data block alike.
struct HandleTable {
    uint32_t last = 0;  // handles run from 1 and are never reused
    std::unordered_map<uint32_t, ItemRecord *> records;
};

HandleTable &handles() {
    static HandleTable table;
    return table;
}

}  // namespace

extern "C" {

ItemRecord *item_record_new(int in_model) {
    void *raw = in_model ? model_malloc(sizeof(ItemRecord)) : model_malloc_item(sizeof(ItemRecord));
    if (!raw) return nullptr;
    ItemRecord *item = static_cast<ItemRecord *>(raw);
    std::memset(item, 0, sizeof(ItemRecord));
    item->occurrence = kAllOccurrences;
    HandleTable &table = handles();
    try {
        // Entered under last + 1 while last itself is unchanged, so a throw here uses up no
        // handle.
        table.records.emplace(table.last + 1, item);
    } catch (...) {
        if (in_model)
            model_free(item, sizeof(ItemRecord));
        else
            model_free_item(item, sizeof(ItemRecord));
        model_message(16, 27);
        return nullptr;
    }
    item->handle = ++table.last;
    return item;
}

void item_record_release(ItemRecord *item, int in_model) {
    if (!item) return;
    // Must precede the frees, since it reads the handle from the record.
    handles().records.erase(item->handle);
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
        // Read before the release, which frees the record holding the link.
        ItemRecord *next = first->next;
        item_record_release(first, allocator);
        first = next;
    }
}

ItemRecord *item_from_handle(uint32_t handle) {
    if (handle == 0) return nullptr;
    // As handles are not reused, one kept from a released item finds nothing rather than a newer
    // item.
    auto found = handles().records.find(handle);
    return found == handles().records.end() ? nullptr : found->second;
}

size_t item_records_alive(void) { return handles().records.size(); }

int32_t item_membership(const ItemRecord *item) { return block_get_int(item->data, item->member_off); }

void item_set_membership(ItemRecord *item, int32_t word) { block_set_int(item->data, item->member_off, word); }

int item_index_name_count(const ItemRecord *item) {
    // The count sits above the low four bits: 0x25 gives 2. The unsigned cast keeps a set top bit
    // from making it negative.
    return int(uint32_t(item_membership(item)) >> 4);
}
}
