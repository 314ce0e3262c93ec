// item_copy: the arrays of each type gathered from the source block into the
// standard layout of the copy.
#include "model/build/item_copy.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "kernel/file_layer/model_cache.h"
#include "model/store/item_access.h"
#include "model/build/item_build.h"
#include "model/edit/item_edit.h"
#include "model/model_files/model_file_format.h"
#include "model/store/model_memory.h"

namespace {

// One array of the copy: the offset word that leads to it (in the fixed
// part), where its bytes are in the source, how many bytes it holds and how
// many the copy reserves for it.
struct ArrayPart {
    size_t word;
    size_t from;
    size_t bytes;
    size_t reserved;
};

// The copy's plan: the bytes of the fixed part taken over, the arrays, and
// offset words set to 0 because the copy has no array for them.
struct CopyPlan {
    size_t fixed = 0;
    std::vector<ArrayPart> arrays;
    std::vector<size_t> cleared;
};

int32_t word_of(const ItemRecord *item, size_t at) { return block_get_int(item->data, at); }

// Adds the array of count elements of width bytes behind the offset word at;
// false when it does not lie inside the source block.
bool add_array(const ItemRecord *source, CopyPlan *plan, size_t at, int64_t count, size_t width) {
    if (count < 0) return false;
    const size_t from = uint32_t(word_of(source, at));
    const uint64_t bytes = uint64_t(count) * width;
    if (bytes > source->size || (bytes && (from > source->size || bytes > source->size - from))) return false;
    plan->arrays.push_back({at, from, size_t(bytes), size_t(bytes)});
    return true;
}

// A text behind the offset word at that holds needed characters: the copy
// takes the bytes up to the source's membership word when the text is the
// last array there, else the characters filled up to a multiple of 4.
bool add_text(const ItemRecord *source, CopyPlan *plan, size_t at, int64_t needed) {
    const size_t from = uint32_t(word_of(source, at));
    size_t bytes = text_space(size_t(needed));
    if (from <= source->member_off && uint64_t(needed) <= source->member_off - from) bytes = source->member_off - from;
    if (from > source->size || bytes > source->size - from) return false;
    plan->arrays.push_back({at, from, bytes, bytes});
    return true;
}

int64_t text_characters(const ItemRecord *source, size_t lengths_at, int64_t lines) {
    const size_t at = uint32_t(word_of(source, lengths_at));
    if (lines < 0 || at > source->size || uint64_t(lines) * 4 > source->size - at) return -1;
    int64_t total = 0;
    for (int64_t k = 0; k < lines; ++k) total += std::llabs(int64_t(block_get_int(source->data, at + 4 * size_t(k))));
    return total;
}

bool plan_copy(const ItemRecord *source, int type, CopyPlan *plan) {
    plan->fixed = item_fixed_size(type);
    switch (type) {
    case kSurface: {
        int64_t n = word_of(source, surface_layout::count);
        return add_array(source, plan, surface_layout::points, n, 24) &&
               add_array(source, plan, surface_layout::words, n, 4);
    }
    case kSolid: {
        int64_t n = word_of(source, solid_layout::count);
        return add_array(source, plan, solid_layout::points, n, 24) &&
               add_array(source, plan, solid_layout::words, n, 4) &&
               (!word_of(source, solid_layout::extra_words) ||
                add_array(source, plan, solid_layout::extra_words, n, 4));
    }
    case kVectorSeries: {
        int64_t n = word_of(source, series_layout::header) & series_layout::max_points;
        return add_array(source, plan, series_layout::points, n, 24) &&
               add_array(source, plan, series_layout::words, n, 4);
    }
    case kSubmodel:
    case kInstance: {
        if (!add_array(source, plan, placement_layout::name, word_of(source, placement_layout::name_length), 1))
            return false;
        plan->arrays.back().reserved = text_space(plan->arrays.back().bytes);
        return true;
    }
    case kIrregular: {
        int64_t n = word_of(source, irregular_layout::count);
        return add_array(source, plan, irregular_layout::points1, n, 24) &&
               add_array(source, plan, irregular_layout::points2, n, 24) &&
               add_array(source, plan, irregular_layout::words1, n, 4) &&
               add_array(source, plan, irregular_layout::words2, n, 4) &&
               (!word_of(source, irregular_layout::extra_words) ||
                add_array(source, plan, irregular_layout::extra_words, n, 4));
    }
    case kAnnotation: {
        int64_t lines = word_of(source, annotation_layout::lines);
        if (lines <= 0 || !word_of(source, annotation_layout::lengths)) {
            plan->cleared = {annotation_layout::lengths, annotation_layout::text};
            return true;
        }
        int64_t chars = text_characters(source, annotation_layout::lengths, lines);
        return chars >= 0 && add_array(source, plan, annotation_layout::lengths, lines, 4) &&
               add_text(source, plan, annotation_layout::text, chars);
    }
    case kDimension: {
        if (!(word_of(source, dimension_layout::flags) & 1)) return true;
        int64_t lines = word_of(source, dimension_layout::lines);
        int64_t chars = text_characters(source, dimension_layout::lengths, lines);
        return chars >= 0 && add_array(source, plan, dimension_layout::lengths, lines, 4) &&
               add_text(source, plan, dimension_layout::text, chars);
    }
    case kGdim: {
        int32_t count = word_of(source, gdim_layout::text_length);
        return !count || add_text(source, plan, gdim_layout::text, std::llabs(int64_t(count)));
    }
    case kCustom: {
        // The user words run on from the last word of the fixed part.
        int64_t n = word_of(source, custom_layout::count);
        uint64_t end = custom_layout::words + 4 * uint64_t(n > 0 ? n : 1);
        if (n < 0 || end > source->size) return false;
        plan->fixed = size_t(end);
        return true;
    }
    default:
        return true;
    }
}

void *allocate(size_t bytes, int allocator) {
    return allocator ? model_malloc(bytes) : model_malloc_item(bytes);
}

size_t names_part(const ItemRecord *item) {
    return 4 + size_t(item_index_name_count(item)) * kIndexNameBytes;
}

}  // namespace

extern "C" int item_copy(const ItemRecord *templ, const ItemRecord *source, ItemRecord *dest, int names_flag,
                         int allocator, int override_word, int pen_override, unsigned char **out_block) {
    *out_block = nullptr;
    const int type = std::abs(source->type);
    if (!model_type_in_layout11(type)) {
        model_message(16, 8);
        return 0;
    }
    dest->type = source->type;
    dest->layer = templ ? templ->layer : source->layer;
    dest->member_off = dest->attr_off = 0;

    CopyPlan plan;
    const size_t source_names = names_part(source);
    const bool template_names = names_flag && templ;
    const ItemRecord *names_from = template_names ? templ : source;
    const size_t names = template_names ? names_part(templ) : source_names;
    const size_t attributes = source->attr_off ? source->size - source->attr_off : 0;
    if (!plan_copy(source, type, &plan) || plan.fixed > source->size ||
        size_t(source->member_off) + source_names > source->size ||
        (source->attr_off && source->attr_off > source->size))
        return 0;
    size_t body = plan.fixed;
    for (const ArrayPart &part : plan.arrays) body += part.reserved;
    const size_t size = body + names + attributes;
    if (size > kMaxBlockBytes) {
        model_message(16, 26);
        return 0;
    }
    unsigned char *block = static_cast<unsigned char *>(allocate(size, allocator));
    if (!block) return 0;
    std::memset(block, 0, size);
    std::memcpy(block, source->data, plan.fixed);
    size_t at = plan.fixed;
    for (const ArrayPart &part : plan.arrays) {
        std::memcpy(block + at, source->data + part.from, part.bytes);
        block_set_int(block, part.word, part.bytes || part.from ? int32_t(at) : 0);
        at += part.reserved;
    }
    for (size_t word : plan.cleared) block_set_int(block, word, 0);
    std::memcpy(block + body, names_from->data + names_from->member_off, names);
    // Laid out afresh, the attribute area always starts with the source's
    // mask where the copy's attribute offset points, so the compatibility
    // shift of a misplaced area never applies here.
    if (attributes) std::memcpy(block + body + names, source->data + source->attr_off, attributes);
    dest->data = block;
    dest->size = uint32_t(size);
    dest->member_off = uint32_t(body);
    dest->attr_off = attributes ? uint32_t(body + names) : 0;

    if ((type == kSubmodel || type == kInstance) && modcache_is_on()) {
        int length = 0;
        const char *name = item_file_name(dest, &length);
        if (name && length > 0 && length < 1024) modcache_addref(std::string(name, size_t(length)).c_str());
    }
    const int fill = override_word % 256, render = override_word / 256;
    if (fill) {
        const int values[2] = {fill, -1};
        if (!edit_fill(dest, values, allocator)) return 0;
    }
    if (render && get_render_material_limit() > 0 && !edit_rend(dest, render, allocator)) return 0;
    if (pen_override) item_set_pens(dest, pen_override, 1);
    *out_block = dest->data;
    return 1;
}
