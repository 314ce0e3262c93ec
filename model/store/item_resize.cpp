// item_data_resize: insertion and removal of bytes inside a data block with
// every internal offset kept valid.
#include "model/store/item_resize.h"

#include <cstring>

#include "model/store/item_layout.h"
#include "model/store/model_memory.h"

namespace {

// The offset after the change: an insertion moves offsets at or behind the
// position, a removal those strictly behind it.
uint32_t adjusted(uint32_t value, size_t offset, long delta) {
    if (delta > 0 ? value >= offset : value > offset) return uint32_t(long(value) + delta);
    return value;
}

bool word_is_rewritten(const unsigned char *block, const PointerWord &word) {
    switch (word.rule) {
    case kAlways: return true;
    case kIfSet: return block_get_int(block, word.offset) != 0;
    case kIfGdimText: return block_get_int(block, gdim_layout::text_length) != 0;
    }
    return false;
}

}  // namespace

extern "C" {

unsigned char *item_data_resize(ItemRecord *item, unsigned char *position, int delta, int in_model) {
    if (!item || delta == 0 || !item->data) return nullptr;
    const PointerWord *words = nullptr;
    int word_count = 0;
    if (!item_pointer_words(item->type, &words, &word_count)) return nullptr;

    const size_t size = item->size;
    if (position < item->data || size_t(position - item->data) > size) return nullptr;
    const size_t offset = size_t(position - item->data);
    const size_t removed = delta < 0 ? size_t(-long(delta)) : 0;
    // A removal stays inside the block and never empties it (the membership
    // word always remains).
    if (removed && (removed > size - offset || removed >= size)) return nullptr;
    const size_t new_size = size_t(long(size) + delta);

    unsigned char *block = nullptr;
    if (delta > 0) {
        block = static_cast<unsigned char *>(in_model ? model_realloc(item->data, size, new_size)
                                                      : model_realloc_item(item->data, size, new_size));
        if (!block) return nullptr;
        std::memmove(block + offset + size_t(delta), block + offset, size - offset);
        std::memset(block + offset, 0, size_t(delta));
    } else {
        // A fresh block for the kept bytes, so that a failed allocation
        // leaves the old block whole.
        block = static_cast<unsigned char *>(in_model ? model_malloc(new_size) : model_malloc_item(new_size));
        if (!block) return nullptr;
        std::memcpy(block, item->data, offset);
        std::memcpy(block + offset, item->data + offset + removed, size - offset - removed);
        if (in_model)
            model_free(item->data, size);
        else
            model_free_item(item->data, size);
    }

    // The offset words lie in the fixed part, in front of the position, so
    // they hold their old values in the new block.
    for (int i = 0; i < word_count; ++i) {
        if (!word_is_rewritten(block, words[i])) continue;
        uint32_t value = uint32_t(block_get_int(block, words[i].offset));
        block_set_int(block, words[i].offset, int32_t(adjusted(value, offset, delta)));
    }
    item->member_off = adjusted(item->member_off, offset, delta);
    if (item->attr_off) item->attr_off = adjusted(item->attr_off, offset, delta);
    item->data = block;
    item->size = uint32_t(new_size);
    return block + offset;
}
}
