// Bit arrays, most significant bit of each byte first, and bits of words.
#include "kernel/containers/bits.h"

#include <cstdint>

extern "C" {

int ibtest(const void *bits, const int *n) {
    if (*n < 0) return 0;
    const unsigned char *b = static_cast<const unsigned char *>(bits);
    return (b[*n / 8] >> (7 - *n % 8)) & 1;
}

void mapset(void *bits, const int *n) {
    if (*n < 0) return;
    unsigned char *b = static_cast<unsigned char *>(bits);
    b[*n / 8] = static_cast<unsigned char>(b[*n / 8] | (0x80u >> (*n % 8)));
}

void bitmap_clear(void *bits, const int *n) {
    if (*n < 0) return;
    unsigned char *b = static_cast<unsigned char *>(bits);
    b[*n / 8] = static_cast<unsigned char>(b[*n / 8] & ~(0x80u >> (*n % 8)));
}

int bit_of_word(const int *word, const int *n) {
    if (*n < 1 || *n > 32) return 0;
    return int((uint32_t(*word) >> (*n - 1)) & 1u);
}

}  // extern "C"
