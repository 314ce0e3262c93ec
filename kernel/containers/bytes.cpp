// Bytes, words and doubles in packed buffers.
#include "kernel/containers/bytes.h"

#include <algorithm>
#include <cstring>

namespace {

// Copies count items of size bytes from from to to (the addresses of the
// first items); a negative count copies backwards, the addresses then being
// those of the last items.
void copy_items(unsigned char *to, const unsigned char *from, int count, size_t size) {
    if (count >= 0) {
        std::memmove(to, from, size_t(count) * size);
        return;
    }
    for (long k = 0; k < -long(count); ++k) std::memmove(to - k * long(size), from - k * long(size), size);
}

}  // namespace

extern "C" {

int get_byte(const void *buffer, const int *position) {
    return static_cast<const unsigned char *>(buffer)[*position - 1];
}

void set_byte(void *buffer, const int *position, const int *value) {
    static_cast<unsigned char *>(buffer)[*position - 1] = static_cast<unsigned char>(*value & 0xFF);
}

void copy_bytes(void *to, const int *to_position, const void *from, const int *from_position, const int *count) {
    // A range that would begin before position 1 lies outside the buffers.
    long first_to = *count >= 0 ? *to_position : long(*to_position) + *count + 1;
    long first_from = *count >= 0 ? *from_position : long(*from_position) + *count + 1;
    if (first_to < 1 || first_from < 1) return;
    copy_items(static_cast<unsigned char *>(to) + (*to_position - 1),
               static_cast<const unsigned char *>(from) + (*from_position - 1), *count, 1);
}

void copy_words(void *to, const void *from, const int *count) {
    copy_items(static_cast<unsigned char *>(to), static_cast<const unsigned char *>(from), *count, 4);
}

void copy_doubles(void *to, const void *from, const int *count) {
    copy_items(static_cast<unsigned char *>(to), static_cast<const unsigned char *>(from), *count, sizeof(double));
}

int bytes_equal(const void *a, const void *b, const int *n) {
    return *n <= 0 || std::memcmp(a, b, size_t(*n)) == 0;
}

int words_equal(const void *a, const void *b, const int *n) {
    return *n <= 0 || std::memcmp(a, b, size_t(*n) * 4) == 0;
}

int words_for_bytes(const int *n) { return (*n + 3) / 4; }

void pack(void *bytes, int first, const int *codes, int count) {
    unsigned char *b = static_cast<unsigned char *>(bytes) + (first - 1);
    for (int k = 0; k < count; ++k) b[k] = static_cast<unsigned char>(codes[k] & 0xFF);
}

void unpack(const void *bytes, int first, int *codes, int count) {
    const unsigned char *b = static_cast<const unsigned char *>(bytes) + (first - 1);
    for (int k = 0; k < count; ++k) codes[k] = b[k];
}

int index_of_int(const int *value, const int *array, const int *n) {
    for (int k = 0; k < *n; ++k)
        if (array[k] == *value) return k + 1;
    return 0;
}

int index_of_byte(const int *code, const void *buffer, const int *n) {
    const unsigned char *b = static_cast<const unsigned char *>(buffer);
    const unsigned char c = static_cast<unsigned char>(*code & 0xFF);
    for (int k = 0; k < *n; ++k)
        if (b[k] == c) return k + 1;
    return 0;
}

void swap_bytes_array(void *buffer, int width, int count) {
    if (width < 2) return;
    unsigned char *b = static_cast<unsigned char *>(buffer);
    for (int k = 0; k < count; ++k) std::reverse(b + size_t(k) * size_t(width), b + size_t(k + 1) * size_t(width));
}

}  // extern "C"
