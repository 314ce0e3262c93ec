// Attribute slots of the AttributeArea and the named-index names behind the
// MembershipWord, both edited in place through item_data_resize.
#include "model/store/item_attributes.h"

#include <cstring>

#include "model/store/item_resize.h"
#include "model/store/model_memory.h"
#include "model/store/model_stack.h"

namespace {

const int kSlotCount = 15;

// Where a slot lies in the area, or where it would be inserted.
struct SlotPlace {
    bool present = false;
    size_t offset = 0;  // of the tag word (or of the insertion point)
    size_t bytes = 0;   // tag word and values
};

// Walks the area of an item whose attr_off is set. False when the area runs
// past the end of the block (a damaged area is never walked beyond it).
bool find_slot(const ItemRecord *item, int slot, SlotPlace *place) {
    const unsigned char *block = item->data;
    size_t offset = item->attr_off;
    if (size_t(offset) + 4 > item->size) return false;
    uint32_t mask = uint32_t(block_get_int(block, offset));
    offset += 4;
    for (int k = 1; k <= kSlotCount; ++k) {
        if (!(mask & (1u << (k - 1)))) continue;
        if (k > slot) break;
        if (offset + 4 > item->size) return false;
        int32_t tag = block_get_int(block, offset);
        size_t bytes = 4 + size_t(attribute_value_bytes(tag >> 8, tag & 0xFF));
        if (offset + bytes > item->size) return false;
        if (k == slot) {
            place->present = true;
            place->offset = offset;
            place->bytes = bytes;
            return true;
        }
        offset += bytes;
    }
    place->present = false;
    place->offset = offset;
    place->bytes = 0;
    return true;
}

void write_slot(ItemRecord *item, size_t offset, int kind, int count, const void *values) {
    block_set_int(item->data, offset, kind * 256 + count);
    int bytes = attribute_value_bytes(kind, count);
    unsigned char *dest = item->data + offset + 4;
    if (kind == 1) {
        std::memset(dest, 0, size_t(bytes));
        std::memcpy(dest, values, size_t(count));
    } else {
        std::memcpy(dest, values, size_t(bytes));
    }
}

void set_mask_bit(ItemRecord *item, int slot, bool on) {
    uint32_t mask = uint32_t(block_get_int(item->data, item->attr_off));
    mask = on ? (mask | (1u << (slot - 1))) : (mask & ~(1u << (slot - 1)));
    block_set_int(item->data, item->attr_off, int32_t(mask));
}

size_t names_end(const ItemRecord *item) {
    return item->member_off + 4 + size_t(kIndexNameBytes) * size_t(item_index_name_count(item));
}

}  // namespace

extern "C" {

int attribute_value_bytes(int kind, int count) {
    if (count < 0) count = 0;
    if (kind == 1) return (count + 3) / 4 * 4;
    if (kind == 2) return 4 * count;
    return 8 * count;
}

int item_attribute_mask(const ItemRecord *item) {
    if (!item || !item->attr_off) return 0;
    return block_get_int(item->data, item->attr_off);
}

int item_set_attribute(ItemRecord *item, int slot, int kind, int count, const void *values, int in_model) {
    if (!item) item = get_last_item();
    if (count == 0 && item) return item_remove_attribute(item, slot, in_model);
    if (!item || slot < 1 || slot > kSlotCount || kind < 1 || kind > 3 || count < 1 || count > 255 || !values) {
        model_message(16, 21);
        return 0;
    }
    const size_t slot_bytes = 4 + size_t(attribute_value_bytes(kind, count));
    if (!item->attr_off) {
        size_t area = item->size;
        if (!item_data_resize(item, item->data + area, int(4 + slot_bytes), in_model)) return 0;
        item->attr_off = uint32_t(area);
        block_set_int(item->data, area, 0);
        write_slot(item, area + 4, kind, count, values);
    } else {
        SlotPlace place;
        if (!find_slot(item, slot, &place)) {
            model_message(16, 21);
            return 0;
        }
        long delta = long(slot_bytes) - long(place.bytes);
        if (delta > 0) {
            if (!item_data_resize(item, item->data + place.offset + place.bytes, int(delta), in_model)) return 0;
        } else if (delta < 0) {
            if (!item_data_resize(item, item->data + place.offset + slot_bytes, int(delta), in_model)) return 0;
        }
        write_slot(item, place.offset, kind, count, values);
    }
    set_mask_bit(item, slot, true);
    model_mark_modified();
    return 1;
}

int item_remove_attribute(ItemRecord *item, int slot, int in_model) {
    if (!item) item = get_last_item();
    if (!item || slot < 1 || slot > kSlotCount) {
        model_message(16, 20);
        return 0;
    }
    if (!item->attr_off) return 1;
    SlotPlace place;
    if (!find_slot(item, slot, &place)) {
        model_message(16, 20);
        return 0;
    }
    if (!place.present) return 1;
    uint32_t mask = uint32_t(block_get_int(item->data, item->attr_off));
    if ((mask & ~(1u << (slot - 1))) == 0) {
        // The last slot goes: the area goes with it.
        size_t area = item->attr_off;
        if (!item_data_resize(item, item->data + area, -int(4 + place.bytes), in_model)) return 0;
        item->attr_off = 0;
    } else {
        if (!item_data_resize(item, item->data + place.offset, -int(place.bytes), in_model)) return 0;
        set_mask_bit(item, slot, false);
    }
    model_mark_modified();
    return 1;
}

int item_get_attribute(const ItemRecord *item, int slot, int capacity, void *buffer, int *count, int *kind) {
    if (!item || !item->attr_off || slot < 1 || slot > kSlotCount) return 0;
    SlotPlace place;
    if (!find_slot(item, slot, &place) || !place.present) return 0;
    int32_t tag = block_get_int(item->data, place.offset);
    *kind = tag >> 8;
    *count = tag & 0xFF;
    int bytes = *kind == 1 ? *count : attribute_value_bytes(*kind, *count);
    if (capacity < 0 || size_t(bytes) > size_t(capacity) * 4u || !buffer) return 0;
    std::memcpy(buffer, item->data + place.offset + 4, size_t(bytes));
    return 1;
}

int item_index_name_at(const ItemRecord *item, int k, char name[16]) {
    if (!item || k < 0 || k >= item_index_name_count(item)) return 0;
    std::memcpy(name, item->data + item->member_off + 4 + size_t(kIndexNameBytes) * size_t(k), kIndexNameBytes);
    return 1;
}

int item_index_name_add(ItemRecord *item, const char *name, int length, int in_model) {
    if (!item || length < 0) return 0;
    size_t end = names_end(item);
    if (!item_data_resize(item, item->data + end, kIndexNameBytes, in_model)) return 0;
    unsigned char *slot = item->data + end;
    std::memset(slot, ' ', kIndexNameBytes);
    std::memcpy(slot, name, size_t(length < kIndexNameBytes ? length : kIndexNameBytes));
    item_set_membership(item, int32_t(uint32_t(item_membership(item)) + 16u));
    return 1;
}

int item_index_name_remove(ItemRecord *item, int k, int in_model) {
    if (!item || k < 0 || k >= item_index_name_count(item)) return 0;
    size_t at = item->member_off + 4 + size_t(kIndexNameBytes) * size_t(k);
    if (!item_data_resize(item, item->data + at, -kIndexNameBytes, in_model)) return 0;
    item_set_membership(item, int32_t(uint32_t(item_membership(item)) - 16u));
    return 1;
}
}
