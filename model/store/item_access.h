// Typed reading and writing of item data blocks: fields by offset with a
// bounds check, and the variable parts that the offset words lead to
// (vertex arrays, texts, file names, user words, item references).
#pragma once
#include <array>
#include <cassert>
#include <cstdint>
#include <vector>

#include "model/store/item_layout.h"
#include "model/store/item_record.h"

inline int32_t item_int(const ItemRecord *item, size_t offset) {
    assert(offset + 4 <= item->size);
    return block_get_int(item->data, offset);
}
inline void item_set_int(ItemRecord *item, size_t offset, int32_t value) {
    assert(offset + 4 <= item->size);
    block_set_int(item->data, offset, value);
}
inline double item_real(const ItemRecord *item, size_t offset) {
    assert(offset + 8 <= item->size);
    return block_get_real(item->data, offset);
}
inline void item_set_real(ItemRecord *item, size_t offset, double value) {
    assert(offset + 8 <= item->size);
    block_set_real(item->data, offset, value);
}
inline void item_point(const ItemRecord *item, size_t offset, double point[3]) {
    assert(offset + 24 <= item->size);
    block_get_point(item->data, offset, point);
}
inline void item_set_point(ItemRecord *item, size_t offset, const double point[3]) {
    assert(offset + 24 <= item->size);
    block_set_point(item->data, offset, point);
}

// Which array of a vertex item: the (first) polygon, the second polygon of
// an irregular solid.
enum VertexArray { kFirstPolygon = 0, kSecondPolygon = 1 };
// Which word array: the pens of the (first) polygon, those of the second
// polygon (irregular solid), the further pens (solid, irregular solid).
enum WordArray { kFirstWords = 0, kSecondWords = 1, kFurtherWords = 2 };

// The vertex count of a surface, solid, vector series or irregular solid;
// 0 for other types.
int item_vertex_count(const ItemRecord *item);
// Vertex k (0-based) of a vertex array; false when the item has no such
// array or k is outside it.
bool item_vertex(const ItemRecord *item, VertexArray array, int k, double point[3]);
bool item_set_vertex(ItemRecord *item, VertexArray array, int k, const double point[3]);
// Every point of a vertex array with the word of the edge leaving it;
// false when one of them cannot be read.
bool item_vertices_and_words(const ItemRecord *item, VertexArray array, WordArray words,
                             std::vector<std::array<double, 3>> *points, std::vector<int> *pen_words);
// Word k (0-based) of a word array; false when the item has no such array.
bool item_vertex_word(const ItemRecord *item, WordArray array, int k, int32_t *word);
bool item_set_vertex_word(ItemRecord *item, WordArray array, int k, int32_t word);

// Annotations and dimensions: the number of text lines (0 without text),
// the length of line k as stored (may be negative), and the text of all
// lines with its number of characters. Generic dimensions: one line, its
// signed length. Null text when there is none.
int item_text_line_count(const ItemRecord *item);
int item_text_line_length(const ItemRecord *item, int k);
const char *item_text(const ItemRecord *item, int *chars);

// The file name of a submodel or solid instance (not terminated) and its
// length; null for other types.
const char *item_file_name(const ItemRecord *item, int *length);

extern "C" {
// 1 for the shape types, the items with a placement header of the shape
// layer: profile (20) and body, shell, surface and curve (23..26); the sign
// of the code is ignored.
int item_is_shape_type(int type);
}

// Reference k (0..3) of a generic dimension, null when it names no item
// (or an item no longer there); and setting it.
ItemRecord *gdim_reference(const ItemRecord *item, int k);
void gdim_set_reference(ItemRecord *item, int k, const ItemRecord *target);
