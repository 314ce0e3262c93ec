// The display attributes of items for the selection criteria
// (model/item_display_pens.h).
#include "model/item_display_pens.h"

#include <cstdlib>

#include "model/item_access.h"
#include "model/item_attributes.h"
#include "model/item_layout.h"
#include "model/items_set.h"

namespace {

// The offsets of a type's pen words (up to three) and of its font word.
struct PenPlaces {
    size_t pens[3];
    int count;
    size_t font;  // 0: none
};

// Maps an absolute item type to where its data block keeps pens and font. The values are byte
// offsets, not pens; the caller reads them from the item.
PenPlaces pen_places(int type) {
    switch (type) {
    case kPipeFirst: case 5: case 6: case kPipeLast: return {{pipe_layout::pen}, 1, 0};
    case kBend: return {{bend_layout::pen}, 1, 0};
    case kTee: return {{tee_layout::pen}, 1, 0};
    case kSubmodel: case kInstance: return {{placement_layout::pen}, 1, 0};
    case kArc: return {{arc_layout::pen}, 1, 0};
    case kAnnotation: return {{annotation_layout::pen}, 1, annotation_layout::font};
    case kDimension:
        return {{dimension_layout::pen, dimension_layout::pen2, dimension_layout::text_pen}, 3, dimension_layout::font};
    case kPoint: return {{point_layout::pen}, 1, 0};
    case kLine: return {{line_layout::pen}, 1, 0};
    case kGdim: return {{gdim_layout::pen, gdim_layout::pen2, gdim_layout::text_pen}, 3, gdim_layout::font};
    case kProfile: case kShapeCurve: return {{shape_layout::pen}, 1, 0};
    case kShapeBody: case kShapeShell: case kShapeSurface: return {{shape_layout::body_pen}, 1, 0};
    case kCustom: return {{custom_layout::pen}, 1, 0};
    // A count of 0 makes the caller read no pen word at all, so the 0 offset here is never used.
    default: return {{0}, 0, 0};
    }
}

// The word arrays of the vertex types, in the order they are tested.
void vertex_pens(const ItemRecord *item, ItemDisplayPens *out) {
    out->count = item_vertex_count(item);
    const WordArray order[3] = {kFirstWords, kSecondWords, kFurtherWords};
    for (WordArray which : order) {
        int32_t word = 0;
        // Element 0 serves as a probe: an array the item lacks takes no place in out. The filled
        // arrays are therefore packed, and arrays[0] may hold the second words when the first are
        // absent.
        if (out->count == 0 || !item_vertex_word(item, which, 0, &word)) continue;
        std::vector<int32_t> &array = out->arrays[out->array_count++];
        array.resize(size_t(out->count));
        for (int k = 0; k < out->count; ++k) item_vertex_word(item, which, k, &array[size_t(k)]);
    }
}

}  // namespace

extern "C" {

void item_slot3_values(const ItemRecord *item, int *first, int *second, int *third) {
    *first = *second = *third = 0;
    // The absolute value lets an item with a negative type report the same values as its positive
    // one.
    switch (std::abs(item->type)) {
    case kSurface: case kSolid: case kPipeFirst: case 5: case 6: case kPipeLast: case kBend: case kTee:
    case kIrregular: case kInstance: {
        int values[2] = {0, 0}, count = 0, kind = 0;
        // Only exactly two integers count; otherwise the three zeros stand. A first integer of 773
        // gives first 5 and third 3.
        if (item_get_attribute(item, 3, 2, values, &count, &kind) && count == 2) {
            *first = values[0] & 255;
            *second = values[1];
            *third = values[0] / 256;
        }
        break;
    }
    case kSubmodel: {
        // The lowest bit belongs to neither value: w = 1035 gives first 5 (517 & 255) and third 2.
        const int w = item_int(item, placement_layout::flags1);
        *first = (w / 2) & 255;
        *third = w / 512;
        break;
    }
    case kShapeBody: case kShapeShell: case kShapeSurface: {
        // The whole word is split at bit 8, without the skipped bit of a submodel: 773 gives 5 and
        // 3.
        const int w = item_int(item, shape_layout::body_flags);
        *first = w & 255;
        *third = w / 256;
        break;
    }
    default: break;
    }
}
}

bool item_display_pens(const ItemRecord *item, ItemDisplayPens *out) {
    *out = ItemDisplayPens();
    const int type = std::abs(item->type);
    // The output has already been reset, so a caller that gets false holds defaults and not the
    // values of a previous item.
    if (item_fixed_size(type) == 0) return false;
    vertex_pens(item, out);
    const PenPlaces places = pen_places(type);
    for (int k = 0; k < places.count; ++k) out->pens[k] = item_int(item, places.pens[k]);
    // The font number lies above the low eight bits: 0x0702 gives 7. Pen words, in contrast, are
    // handed on whole.
    if (places.font) out->font = item_int(item, places.font) >> 8;
    // An offset of 0 means the type has no hatch word and leaves hatch at 0. The number lies above
    // the low three bits, so 42 gives 5.
    if (const size_t word = hatch_word(type)) out->hatch = item_int(item, word) >> 3;
    item_slot3_values(item, &out->slot3[0], &out->slot3[1], &out->slot3[2]);
    return true;
}
