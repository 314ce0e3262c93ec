// Bytes, words and doubles in packed buffers.
#include "kernel/bytes.h"

#include <algorithm>
#include <cstring>

namespace {

// Copies count items of size bytes between two buffers whose first items
// are at the given 0-based item indexes; a negative count copies backwards
// from the items at those indexes.
void copy_items(unsigned char *to, long to_index, const unsigned char *from, long from_index, int count, size_t size) {
    // A forward copy is one memmove, so overlapping ranges arrive intact. A negative index copies
    // nothing and reports nothing.
    if (count >= 0) {
        if (to_index < 0 || from_index < 0) return;
        std::memmove(to + to_index * size, from + from_index * size, size_t(count) * size);
        return;
    }
    // Widened before negating, because the lowest int has no positive int counterpart; this relies
    // on long being wider than int.
    long n = -long(count);
    // Checks the lowest item reached: from index 4 a count of -3 touches 4, 3 and 2, while from
    // index 1 it would reach -1 and is refused.
    if (to_index - n + 1 < 0 || from_index - n + 1 < 0) return;
    // Goes item by item from the top, so with overlap a later step can read what an earlier one
    // wrote: copying two items from index 3 to index 2 of one buffer puts item 3 in both places.
    for (long k = 0; k < n; ++k)
        std::memmove(to + (to_index - k) * size, from + (from_index - k) * size, size);
}

}  // namespace

extern "C" {

// Positions count from 1, and the result is 0 to 255, not negative. The position is not checked
// against the buffer.
int get_byte(const void *buffer, const int *position) {
    return static_cast<const unsigned char *>(buffer)[*position - 1];
}

// Only the low 8 bits are kept: 300 stores 44 and -1 stores 255.
void set_byte(void *buffer, const int *position, const int *value) {
    static_cast<unsigned char *>(buffer)[*position - 1] = static_cast<unsigned char>(*value & 0xFF);
}

void copy_bytes(void *to, const int *to_position, const void *from, const int *from_position, const int *count) {
    copy_items(static_cast<unsigned char *>(to), long(*to_position) - 1, static_cast<const unsigned char *>(from),
               long(*from_position) - 1, *count, 1);
}

// Both sides start at item 0, so a count of -1 still copies the first word, and anything lower is
// refused.
void copy_words(void *to, const void *from, const int *count) {
    copy_items(static_cast<unsigned char *>(to), 0, static_cast<const unsigned char *>(from), 0, *count, 4);
}

void copy_doubles(void *to, const void *from, const int *count) {
    copy_items(static_cast<unsigned char *>(to), 0, static_cast<const unsigned char *>(from), 0, *count,
               sizeof(double));
}

// Zero or fewer bytes count as equal, and the buffers are then not read.
int bytes_equal(const void *a, const void *b, const int *n) {
    return *n <= 0 || std::memcmp(a, b, size_t(*n)) == 0;
}

int words_equal(const void *a, const void *b, const int *n) {
    return *n <= 0 || std::memcmp(a, b, size_t(*n) * 4) == 0;
}

// Rounds up: 5 bytes need (5 + 3) / 4 = 2 words, and 0 need none.
int words_for_bytes(const int *n) { return (*n + 3) / 4; }

void pack(void *bytes, const int *first, const int *codes, const int *count) {
    unsigned char *b = static_cast<unsigned char *>(bytes) + (*first - 1);
    for (int k = 0; k < *count; ++k) b[k] = static_cast<unsigned char>(codes[k] & 0xFF);
}

void unpack(const void *bytes, const int *first, int *codes, const int *count) {
    const unsigned char *b = static_cast<const unsigned char *>(bytes) + (*first - 1);
    for (int k = 0; k < *count; ++k) codes[k] = b[k];
}

// Gives the 1-based place of the first match, which leaves 0 free to mean not found.
int index_of_int(const int *value, const int *array, const int *n) {
    for (int k = 0; k < *n; ++k)
        if (array[k] == *value) return k + 1;
    return 0;
}

// The code is cut to 8 bits like the stored bytes, so -1 finds 255 and 321 finds 65.
int index_of_byte(const int *code, const void *buffer, const int *n) {
    const unsigned char *b = static_cast<const unsigned char *>(buffer);
    const unsigned char c = static_cast<unsigned char>(*code & 0xFF);
    for (int k = 0; k < *n; ++k)
        if (b[k] == c) return k + 1;
    return 0;
}

// Reverses each item in place: with width 4, 01 02 03 04 becomes 04 03 02 01. A second call
// restores the buffer, and widths below 2 have nothing to swap.
void swap_bytes_array(void *buffer, const int *width, const int *count) {
    if (*width < 2) return;
    unsigned char *b = static_cast<unsigned char *>(buffer);
    for (int k = 0; k < *count; ++k) std::reverse(b + size_t(k) * size_t(*width), b + size_t(k + 1) * size_t(*width));
}

}  // extern "C"
