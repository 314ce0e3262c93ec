// Byte and word services over packed buffers (PackedBytes): single bytes at
// 1-based positions, copies of bytes, 32-bit words and doubles, comparison,
// packing of character codes held one per int word, searches and byte-order
// reversal. Buffers are plain memory of any alignment; words and doubles
// are moved with memcpy. Every argument passes by pointer (the kernel's
// by-reference style).
//
// Copies with a negative count run backwards: the positions (or addresses)
// given are those of the LAST item of each range, and the items are copied
// from there towards the front, so that a range can be shifted towards the
// end of its own buffer.
#pragma once

extern "C" {
// The byte at a 1-based position: 0..255.
int get_byte(const void *buffer, const int *position);
// Stores the low byte of value at a 1-based position.
void set_byte(void *buffer, const int *position, const int *value);

// Copies count bytes from a 1-based position of one buffer to a 1-based
// position of another (see above for a negative count). A range that would
// begin before position 1 copies nothing.
void copy_bytes(void *to, const int *to_position, const void *from, const int *from_position, const int *count);
// Copies count 4-byte words, or count doubles (see above for a negative
// count: to and from then address the last item).
void copy_words(void *to, const void *from, const int *count);
void copy_doubles(void *to, const void *from, const int *count);

// 1 when the first n bytes (or 4-byte words) of the two buffers are equal,
// else 0; 1 for n <= 0.
int bytes_equal(const void *a, const void *b, const int *n);
int words_equal(const void *a, const void *b, const int *n);
// The number of 4-byte words that hold n bytes: (n + 3) / 4.
int words_for_bytes(const int *n);

// pack: stores the low bytes of count int words at a 1-based position of a
// byte buffer; unpack: reads count bytes from a 1-based position into int
// words, one byte (0..255) each.
void pack(void *bytes, int first, const int *codes, int count);
void unpack(const void *bytes, int first, int *codes, int count);

// 1-based position of value among the first n ints, or of the low byte of
// code among the first n bytes; 0 when absent.
int index_of_int(const int *value, const int *array, const int *n);
int index_of_byte(const int *code, const void *buffer, const int *n);

// Reverses in place the byte order of each of count consecutive items of
// width bytes (4 for words, 8 for doubles).
void swap_bytes_array(void *buffer, int width, int count);
}
