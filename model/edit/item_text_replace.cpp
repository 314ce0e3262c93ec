// item_replace_text: a new text tail for an annotation or a dimension.
#include "model/edit/item_text_replace.h"

#include <cstdlib>
#include <cstring>

#include "model/build/item_build.h"
#include "model/store/item_layout.h"
#include "model/store/item_record.h"
#include "model/store/item_resize.h"
#include "model/store/model_stack.h"

namespace {

// Where one text-carrying type keeps its line count, offsets and tail.
struct TextTail {
    // Byte offsets from the start of the block. The tail begins at fixed; the other three are the
    // places of the words that hold the line count, the offset of the lengths and the offset of
    // the text.
    size_t fixed, lines, lengths, text;
};

bool text_tail_of(int type, TextTail *t) {
    switch (type) {
    case kAnnotation:
        *t = {annotation_layout::fixed, annotation_layout::lines, annotation_layout::lengths,
              annotation_layout::text};
        return true;
    case kDimension:
        *t = {dimension_layout::fixed, dimension_layout::lines, dimension_layout::lengths,
              dimension_layout::text};
        return true;
    default: return false;
    }
}

}  // namespace

extern "C" int item_replace_text(ItemRecord *item, int lines, const int *lengths, const char *text, int in_model) {
    TextTail t;
    if (!item || !item->data || lines < 0 || !text_tail_of(std::abs(item->type), &t)) return 0;
    if (lines > 0 && !lengths) return 0;
    size_t chars = 0;
    // The sum is taken in long long so that even the lowest int has an absolute value.
    for (int k = 0; k < lines; ++k) chars += size_t(std::llabs((long long)lengths[k]));
    if (chars > kMaxBlockBytes || (chars && !text)) return 0;
    // The tail is everything between the fixed part and the membership
    // word, as the builders lay it out.
    if (item->member_off < t.fixed) return 0;
    // The test above keeps this unsigned difference from wrapping round.
    const size_t old_tail = item->member_off - t.fixed;
    const size_t new_tail = lines > 0 ? 4 * size_t(lines) + text_space(chars) : 0;
    const long delta = long(new_tail) - long(old_tail);
    // The size changes at the end of the tail, before the membership word. Going from 40 to 24
    // bytes, the shrinking call below names fixed + 24 and -16. Each refusal comes before the
    // first write, so a failed call leaves the text as it was.
    if (delta > 0 && !item_data_resize(item, item->data + item->member_off, int(delta), in_model)) return 0;
    if (delta < 0 && !item_data_resize(item, item->data + t.fixed + new_tail, int(delta), in_model)) return 0;

    // Fetched only after the resize, so that the writes go to the block the item has now.
    unsigned char *b = item->data;
    // Also clears what text_space reserves beyond the characters themselves.
    std::memset(b + t.fixed, 0, new_tail);
    block_set_int(b, t.lines, lines);
    if (lines > 0) {
        // The lengths are stored with their signs; only the sum used absolute values.
        std::memcpy(b + t.fixed, lengths, 4 * size_t(lines));
        if (chars) std::memcpy(b + t.fixed + 4 * size_t(lines), text, chars);
        block_set_int(b, t.lengths, int32_t(t.fixed));
        // The text follows the lengths directly: with 3 lines it starts at fixed + 12.
        block_set_int(b, t.text, int32_t(t.fixed + 4 * size_t(lines)));
    } else {
        block_set_int(b, t.lengths, 0);
        block_set_int(b, t.text, 0);
    }
    if (std::abs(item->type) == kDimension) {
        const int32_t flags = block_get_int(b, dimension_layout::flags);
        // Only bit 0 follows the line count; the other flags stay.
        block_set_int(b, dimension_layout::flags, lines > 0 ? (flags | 1) : (flags & ~1));
    }
    if (in_model && item->id != 0) model_mark_modified();
    return 1;
}
