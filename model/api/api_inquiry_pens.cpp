// The pens of any item by reference: its pen words, its per-edge pens as
// kernel arrays, its hatch number and display values (see model/public/velko_api.h).
#include <cstdlib>
#include <vector>

#include "kernel/containers/arrays.h"
#include "model/api/api_inquiry.h"
#include "model/store/item_access.h"
#include "model/store/item_layout.h"

namespace {

// A new kernel array of the n words behind the offset stored at offset_at.
int words_array(const ItemRecord *item, size_t offset_at, int n) {
    // An offset of 0 means that no words are stored; the array then still has n elements, all 0.
    // The cast keeps a large offset from turning negative.
    const size_t at = uint32_t(item_int(item, offset_at));
    std::vector<int> words(size_t(n > 0 ? n : 0));
    for (int k = 0; k < n && at; ++k) words[size_t(k)] = item_int(item, at + 4 * size_t(k));
    // An empty array is created for a count of 0 too, so callers can take a 0 handle to mean that
    // memory ran out.
    return inquiry_new_array(4, n > 0 ? n : 0, words.data());
}

// The single pen word of the types that have one; 0 for the others.
int single_pen(const ItemRecord *item, int type) {
    // The cases are positive codes, so callers must pass the absolute type.
    switch (type) {
    case 4: case 5: case 6: case 7: return item_int(item, pipe_layout::pen);
    case kBend: return item_int(item, bend_layout::pen);
    case kTee: return item_int(item, tee_layout::pen);
    case kSubmodel: case kInstance: return item_int(item, placement_layout::pen);
    case kArc: return item_int(item, arc_layout::pen);
    case kAnnotation: return item_int(item, annotation_layout::pen);
    case kPoint: return item_int(item, point_layout::pen);
    case kLine: return item_int(item, line_layout::pen);
    case kProfile: case kShapeCurve: return item_int(item, shape_layout::pen);
    // These three keep their pen at a different offset from the profile and the curve above,
    // although they share the same layout namespace.
    case kShapeBody: case kShapeShell: case kShapeSurface: return item_int(item, shape_layout::body_pen);
    case kCustom: return item_int(item, custom_layout::pen);
    default: return 0;
    }
}

}  // namespace

int item_drawn_pen(const ItemRecord *item) {
    const int type = std::abs(item->type);
    // The switch either returns a pen directly or notes where the count and the edge words lie for
    // the scan below.
    size_t count_at = 0, words_at = 0;
    switch (type) {
    case kDimension: return item_int(item, dimension_layout::pen);
    case kGdim: return item_int(item, gdim_layout::pen);
    case kSurface: count_at = surface_layout::count, words_at = surface_layout::words; break;
    case kSolid: count_at = solid_layout::count, words_at = solid_layout::words; break;
    case kIrregular: count_at = irregular_layout::count, words_at = irregular_layout::words1; break;
    case kVectorSeries: words_at = series_layout::words; break;
    default: return single_pen(item, type);
    }
    // A vector series has no count word of its own: its count is the low 12 bits of the header
    // word, so 8197 gives 5.
    const int n = type == kVectorSeries ? item_int(item, series_layout::header) % 4096 : item_int(item, count_at);
    const size_t at = uint32_t(item_int(item, words_at));
    // Words of 0 or below are edges that are not drawn and are passed over: -3, 0, 7 gives 7. A
    // words offset of 0 ends the scan at once.
    for (int k = 0; k < n && at; ++k) {
        const int word = item_int(item, at + 4 * size_t(k));
        if (word > 0) return word;
    }
    return 0;
}

extern "C" {

// All outputs are cleared and the error flag raised before the item is looked up, so a failed
// selector gives defined values. On success the nonzero handles in arrays belong to the caller,
// who frees them with mafree.
int inquire_item_pens(int selector, int pens[3], int *font, int arrays[3], int *hatch, int display[2], int *error) {
    pens[0] = pens[1] = pens[2] = 0;
    arrays[0] = arrays[1] = arrays[2] = 0;
    *font = *hatch = 0;
    display[0] = display[1] = 0;
    *error = 1;
    ItemRecord *item = inquiry_item(selector, -1000000, 1000000);
    if (!item) return 0;
    const int type = std::abs(item->type);
    // This gives 0 for polygon items and dimensions; their pens are filled in by the switch or by
    // the first edge word at the end.
    pens[0] = single_pen(item, type);
    int n = 0;
    size_t first_words = 0;  // where the per-edge pens lie, for the first pen
    bool ok = true;
    switch (type) {
    case kSurface:
        n = item_int(item, surface_layout::count);
        first_words = surface_layout::words;
        // The edge words are copied as stored, marks included, unlike the cleared pens of
        // pen_array in the solids inquiries.
        ok = (arrays[0] = words_array(item, surface_layout::words, n)) != 0;
        *hatch = item_int(item, surface_layout::style) / 8;
        break;
    case kSolid: {
        n = item_int(item, solid_layout::count);
        const int flags = item_int(item, solid_layout::flags);
        first_words = solid_layout::words;
        ok = (arrays[0] = words_array(item, solid_layout::words, n)) != 0;
        // Bit 1 of the flags tells that further pens exist. Without it arrays[1] stays 0 and the
        // inquiry still succeeds. Flags of 43 have the bit set and give hatch 5.
        if (ok && (flags & 2)) ok = (arrays[1] = words_array(item, solid_layout::extra_words, n)) != 0;
        *hatch = flags / 8;
        break;
    }
    case kVectorSeries:
        n = item_int(item, series_layout::header) % 4096;
        first_words = series_layout::words;
        ok = (arrays[0] = words_array(item, series_layout::words, n)) != 0;
        break;
    case kIrregular: {
        n = item_int(item, irregular_layout::count);
        const int flags = item_int(item, irregular_layout::flags);
        first_words = irregular_layout::words1;
        // The second array is tried only when the first was made. It takes arrays[1], which is why
        // the further pens of an irregular solid go to arrays[2] and not to arrays[1] as for a
        // solid.
        ok = (arrays[0] = words_array(item, irregular_layout::words1, n)) != 0 &&
             (arrays[1] = words_array(item, irregular_layout::words2, n)) != 0;
        if (ok && (flags & 2)) ok = (arrays[2] = words_array(item, irregular_layout::extra_words, n)) != 0;
        *hatch = flags / 8;
        break;
    }
    case kInstance: *hatch = item_int(item, placement_layout::flags3) / 8; break;
    case kShapeBody: case kShapeShell: case kShapeSurface: *hatch = item_int(item, shape_layout::body_style); break;
    // Font numbers start at 1 here, so that 0 can stand for no font: a stored word of 768 gives 4.
    case kAnnotation: *font = item_int(item, annotation_layout::font) / 256 + 1; break;
    case kDimension: {
        pens[0] = item_int(item, dimension_layout::pen);
        pens[1] = item_int(item, dimension_layout::pen2);
        pens[2] = item_int(item, dimension_layout::text_pen);
        // The font is reported only when bit 0 of the flags is set; otherwise it stays 0.
        if (item_int(item, dimension_layout::flags) & 1) *font = item_int(item, dimension_layout::font) / 256 + 1;
        break;
    }
    case kGdim:
        // The second pen and the text pen are given for every kind of generic dimension, while
        // inquire_gdim gives them for measuring kinds only.
        pens[0] = item_int(item, gdim_layout::pen);
        pens[1] = item_int(item, gdim_layout::pen2);
        pens[2] = item_int(item, gdim_layout::text_pen);
        *font = item_int(item, gdim_layout::font) / 256 + 1;
        break;
    default: break;
    }
    // Arrays made before the failing one are released here. The error flag is still 1 from the
    // start, but the hatch number may already have been written.
    if (!ok) {
        for (int k = 0; k < 3; ++k)
            if (arrays[k]) mafree(&arrays[k]);
        // Cleared handles keep the caller from freeing or reading arrays that are already gone.
        arrays[0] = arrays[1] = arrays[2] = 0;
        return 0;
    }
    // The first edge's word is taken whatever its sign, so it can differ from item_drawn_pen: edge
    // words -3, 0, 7 give -3 here and 7 there.
    if (first_words && n > 0) pens[0] = item_int(item, uint32_t(item_int(item, first_words)));
    inquiry_display_values(item, display);
    *error = 0;
    return 1;
}

int inq_item_pens_ref(const int *selector, int pens[3], int *font, int arrays[3], int *hatch, int display[2],
                      int *error) {
    return inquire_item_pens(*selector, pens, font, arrays, hatch, display, error);
}

}  // extern "C"
