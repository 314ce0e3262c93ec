// Fixed-part sizes and offset words of the item types.
#include "model/store/item_layout.h"

namespace {

// Answers two questions about a data block from the item's type code: how many bytes its fixed
// part takes, and which of its words are offsets into the block. Both lookups drop the sign first
// and keep no state. A type with offset words needs a case in both switches, since the second asks
// the first only about types that have no table.
const PointerWord kSurfaceWords[] = {{surface_layout::points, kAlways}, {surface_layout::words, kAlways}};
const PointerWord kSolidWords[] = {
    {solid_layout::points, kAlways}, {solid_layout::words, kAlways}, {solid_layout::extra_words, kIfSet}};
const PointerWord kSeriesWords[] = {{series_layout::points, kAlways}, {series_layout::words, kAlways}};
const PointerWord kPlacementWords[] = {{placement_layout::name, kAlways}};
const PointerWord kIrregularWords[] = {
    {irregular_layout::points1, kAlways}, {irregular_layout::points2, kAlways},
    {irregular_layout::words1, kAlways},  {irregular_layout::words2, kAlways},
    {irregular_layout::extra_words, kIfSet}};
const PointerWord kAnnotationWords[] = {{annotation_layout::lengths, kIfSet}, {annotation_layout::text, kIfSet}};
const PointerWord kDimensionWords[] = {{dimension_layout::lengths, kIfSet}, {dimension_layout::text, kIfSet}};
// The reference and link words of this type hold item handles, not block offsets, so they stay out
// of the table.
const PointerWord kGdimWords[] = {{gdim_layout::text, kIfGdimText}};

// N is deduced from the array, so the count follows when a table gains an entry.
template <size_t N>
bool give(const PointerWord (&table)[N], const PointerWord **words, int *count) {
    *words = table;
    *count = int(N);
    return true;
}

}  // namespace

size_t item_fixed_size(int type) {
    if (type < 0) type = -type;
    switch (type) {
    case kSurface: return surface_layout::fixed;
    case kSolid: return solid_layout::fixed;
    case kVectorSeries: return series_layout::fixed;
    case 4: case 5: case 6: case 7: return pipe_layout::fixed;
    case kBend: return bend_layout::fixed;
    case kTee: return tee_layout::fixed;
    case kSubmodel: case kInstance: return placement_layout::fixed;
    case kArc: return arc_layout::fixed;
    case kIrregular: return irregular_layout::fixed;
    case kAnnotation: return annotation_layout::fixed;
    case kDimension: return dimension_layout::fixed;
    case kPoint: return point_layout::fixed;
    case kLine: return line_layout::fixed;
    case kGdim: return gdim_layout::fixed;
    case kProfile: case kShapeCurve: return shape_layout::fixed;
    // Their fixed part is 192 bytes, 8 more than that of the profile and curve.
    case kShapeBody: case kShapeShell: case kShapeSurface: return shape_layout::body_fixed;
    case kCustom: return custom_layout::fixed;
    default: return 0;
    }
}

bool item_pointer_words(int type, const PointerWord **words, int *count) {
    if (type < 0) type = -type;
    *words = nullptr;
    *count = 0;
    switch (type) {
    case kSurface: return give(kSurfaceWords, words, count);
    case kSolid: return give(kSolidWords, words, count);
    case kVectorSeries: return give(kSeriesWords, words, count);
    case kSubmodel: case kInstance: return give(kPlacementWords, words, count);
    case kIrregular: return give(kIrregularWords, words, count);
    case kAnnotation: return give(kAnnotationWords, words, count);
    case kDimension: return give(kDimensionWords, words, count);
    case kGdim: return give(kGdimWords, words, count);
    // The outputs stay null and 0; the result tells a type without offset words (11, size 96,
    // true) from one without a block (12, size 0, false).
    default: return item_fixed_size(type) != 0;
    }
}
