// Item lists: 127-entry chunks and 101 hash buckets.
#include "model/store/item_list.h"

#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "model/store/item_record.h"

namespace {

// Keeps each entry twice: in a chunk slot found by dividing its position, and in a hash bucket
// that finds the position from the item. Adding looks in the bucket first, which keeps items
// unique, and entries are only appended.
const int kChunkEntries = 127;
const int kBuckets = 101;

struct HashNode {
    const ItemRecord *item;
    int position;
};

// The bucket of an item: its record's first four bytes, hashed with factor 31.
int bucket_of(const ItemRecord *item) {
    unsigned char bytes[4];
    std::memcpy(bytes, item, 4);
    unsigned h = 0;
    // On a little-endian machine handle 1 gives 31 * 31 * 31 = 29791, bucket 97. A listed record
    // must keep its handle, or lookups search another bucket.
    for (unsigned char b : bytes) h = h * 31u + b;
    return int(h % kBuckets);
}

}  // namespace

struct ItemList {
    std::vector<std::unique_ptr<ItemRecord *[]>> chunks;
    int length = 0;
    std::vector<HashNode> buckets[kBuckets];
};

extern "C" {

ItemList *list_create(void) { return new (std::nothrow) ItemList(); }

int list_position(const ItemList *list, const ItemRecord *item) {
    if (!list || !item) return -1;
    for (const HashNode &node : list->buckets[bucket_of(item)])
        if (node.item == item) return node.position;
    return -1;
}

int list_add_item(ItemList *list, ItemRecord *item) {
    if (!list || !item) return -1;
    int existing = list_position(list, item);
    if (existing >= 0) return existing;
    int position = list->length;
    try {
        // Position 127 with one chunk present gives 1 >= 1, so a second chunk is made.
        if (size_t(position / kChunkEntries) >= list->chunks.size()) {
            std::unique_ptr<ItemRecord *[]> chunk(new ItemRecord *[kChunkEntries]);
            list->chunks.push_back(std::move(chunk));
        }
        list->buckets[bucket_of(item)].push_back(HashNode{item, position});
    } catch (...) {
        return -1;
    }
    list->chunks[size_t(position / kChunkEntries)][position % kChunkEntries] = item;
    // The length grows last: after a failed bucket insertion the list reads as before, and a chunk
    // already added serves the next call.
    list->length = position + 1;
    return position;
}

ItemRecord *list_item_at(const ItemList *list, int position) {
    // Slots past the length are uninitialised, so the bound is the length, not the chunk's end.
    if (!list || position < 0 || position >= list->length) return nullptr;
    return list->chunks[size_t(position / kChunkEntries)][position % kChunkEntries];
}

int list_length(const ItemList *list) { return list ? list->length : 0; }

int list_delete(ItemList *list) {
    if (!list) return 0;
    delete list;
    return 1;
}

int lisadd(ItemList **list, ItemRecord **item, int *position) {
    // Turns -1 into 0 and position 0 into 1.
    int at = list_add_item(*list, *item);
    *position = at < 0 ? 0 : at + 1;
    return *position;
}
}
