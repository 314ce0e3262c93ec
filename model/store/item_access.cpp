// The variable parts of item data blocks, reached through their offset words.
#include "model/store/item_access.h"

#include <cstdlib>

namespace {

int abs_type(const ItemRecord *item) { return std::abs(item->type); }

// The offset word of a vertex array (0 when the type has none).
size_t vertex_array_word(int type, VertexArray array) {
    switch (type) {
    case kSurface: return array == kFirstPolygon ? surface_layout::points : 0;
    case kSolid: return array == kFirstPolygon ? solid_layout::points : 0;
    case kVectorSeries: return array == kFirstPolygon ? series_layout::points : 0;
    case kIrregular: return array == kFirstPolygon ? irregular_layout::points1 : irregular_layout::points2;
    default: return 0;
    }
}

size_t word_array_word(int type, WordArray array) {
    switch (type) {
    case kSurface: return array == kFirstWords ? surface_layout::words : 0;
    case kSolid:
        return array == kFirstWords ? solid_layout::words : array == kFurtherWords ? solid_layout::extra_words : 0;
    case kVectorSeries: return array == kFirstWords ? series_layout::words : 0;
    case kIrregular:
        return array == kFirstWords    ? irregular_layout::words1
               : array == kSecondWords ? irregular_layout::words2
                                       : irregular_layout::extra_words;
    default: return 0;
    }
}

// The block offset of element k of an array of element_bytes that the
// offset word at word leads to; 0 when there is no such element.
size_t element_at(const ItemRecord *item, size_t word, int k, size_t element_bytes) {
    if (!word || k < 0 || k >= item_vertex_count(item)) return 0;
    size_t base = uint32_t(item_int(item, word));
    if (!base) return 0;
    size_t at = base + size_t(k) * element_bytes;
    return at + element_bytes <= item->size ? at : 0;
}

size_t text_words(int type, size_t *lengths) {
    if (type == kAnnotation) {
        *lengths = annotation_layout::lengths;
        return annotation_layout::text;
    }
    if (type == kDimension) {
        *lengths = dimension_layout::lengths;
        return dimension_layout::text;
    }
    return 0;
}

}  // namespace

int item_vertex_count(const ItemRecord *item) {
    switch (abs_type(item)) {
    case kSurface: return item_int(item, surface_layout::count);
    case kSolid: return item_int(item, solid_layout::count);
    case kVectorSeries: return item_int(item, series_layout::header) & series_layout::max_points;
    case kIrregular: return item_int(item, irregular_layout::count);
    default: return 0;
    }
}

bool item_vertex(const ItemRecord *item, VertexArray array, int k, double point[3]) {
    size_t at = element_at(item, vertex_array_word(abs_type(item), array), k, 24);
    if (!at) return false;
    block_get_point(item->data, at, point);
    return true;
}

bool item_vertices_and_words(const ItemRecord *item, VertexArray array, WordArray words,
                             std::vector<std::array<double, 3>> *points, std::vector<int> *pen_words) {
    const int n = item_vertex_count(item);
    points->assign(size_t(n > 0 ? n : 0), {0, 0, 0});
    pen_words->assign(points->size(), 0);
    for (int i = 0; i < n; ++i) {
        int32_t w = 0;
        if (!item_vertex(item, array, i, (*points)[size_t(i)].data()) || !item_vertex_word(item, words, i, &w))
            return false;
        (*pen_words)[size_t(i)] = w;
    }
    return true;
}

bool item_set_vertex(ItemRecord *item, VertexArray array, int k, const double point[3]) {
    size_t at = element_at(item, vertex_array_word(abs_type(item), array), k, 24);
    if (!at) return false;
    block_set_point(item->data, at, point);
    return true;
}

bool item_vertex_word(const ItemRecord *item, WordArray array, int k, int32_t *word) {
    size_t at = element_at(item, word_array_word(abs_type(item), array), k, 4);
    if (!at) return false;
    *word = block_get_int(item->data, at);
    return true;
}

bool item_set_vertex_word(ItemRecord *item, WordArray array, int k, int32_t word) {
    size_t at = element_at(item, word_array_word(abs_type(item), array), k, 4);
    if (!at) return false;
    block_set_int(item->data, at, word);
    return true;
}

int item_text_line_count(const ItemRecord *item) {
    switch (abs_type(item)) {
    case kAnnotation:
        return item_int(item, annotation_layout::lengths) ? item_int(item, annotation_layout::lines) : 0;
    case kDimension:
        return item_int(item, dimension_layout::lengths) ? item_int(item, dimension_layout::lines) : 0;
    case kGdim: return item_int(item, gdim_layout::text_length) ? 1 : 0;
    default: return 0;
    }
}

int item_text_line_length(const ItemRecord *item, int k) {
    if (k < 0 || k >= item_text_line_count(item)) return 0;
    if (abs_type(item) == kGdim) return item_int(item, gdim_layout::text_length);
    size_t lengths = 0;
    text_words(abs_type(item), &lengths);
    return item_int(item, size_t(uint32_t(item_int(item, lengths))) + 4 * size_t(k));
}

const char *item_text(const ItemRecord *item, int *chars) {
    *chars = 0;
    int lines = item_text_line_count(item);
    if (lines <= 0) return nullptr;
    size_t text_word = abs_type(item) == kGdim ? gdim_layout::text : 0;
    if (!text_word) {
        size_t lengths = 0;
        text_word = text_words(abs_type(item), &lengths);
    }
    long total = 0;
    for (int k = 0; k < lines; ++k) total += std::labs(long(item_text_line_length(item, k)));
    size_t at = uint32_t(item_int(item, text_word));
    if (!at || at + size_t(total) > item->size) return nullptr;
    *chars = int(total);
    return reinterpret_cast<const char *>(item->data + at);
}

int item_is_shape_type(int type) {
    const int t = std::abs(type);
    return t == kProfile || (t >= kShapeBody && t <= kShapeCurve) ? 1 : 0;
}

const char *item_file_name(const ItemRecord *item, int *length) {
    *length = 0;
    int type = abs_type(item);
    if (type != kSubmodel && type != kInstance) return nullptr;
    int n = item_int(item, placement_layout::name_length);
    size_t at = uint32_t(item_int(item, placement_layout::name));
    if (n < 0 || !at || at + size_t(n) > item->size) return nullptr;
    *length = n;
    return reinterpret_cast<const char *>(item->data + at);
}

static const size_t kGdimRefs[4] = {gdim_layout::ref1, gdim_layout::ref2, gdim_layout::ref3, gdim_layout::ref4};

ItemRecord *gdim_reference(const ItemRecord *item, int k) {
    if (abs_type(item) != kGdim || k < 0 || k > 3) return nullptr;
    return item_from_handle(uint32_t(item_int(item, kGdimRefs[k])));
}

void gdim_set_reference(ItemRecord *item, int k, const ItemRecord *target) {
    if (abs_type(item) != kGdim || k < 0 || k > 3) return;
    item_set_int(item, kGdimRefs[k], target ? int32_t(target->handle) : 0);
}
