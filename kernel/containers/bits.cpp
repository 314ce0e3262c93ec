// Bit arrays, most significant bit of each byte first, and bits of words.
#include "kernel/containers/bits.h"

#include <cstdint>

extern "C" {

int ibtest(const void *bits, int n) {
    if (n < 0) return 0;
    const unsigned char *b = static_cast<const unsigned char *>(bits);
    return (b[n / 8] >> (7 - n % 8)) & 1;
}

void mapset(void *bits, int n) {
    if (n < 0) return;
    unsigned char *b = static_cast<unsigned char *>(bits);
    b[n / 8] = static_cast<unsigned char>(b[n / 8] | (0x80u >> (n % 8)));
}

void bitmap_clear(void *bits, int n) {
    if (n < 0) return;
    unsigned char *b = static_cast<unsigned char *>(bits);
    b[n / 8] = static_cast<unsigned char>(b[n / 8] & ~(0x80u >> (n % 8)));
}

int bit_of_word(const int *word, const int *n) {
    if (*n < 1 || *n > 32) return 0;
    return int((uint32_t(*word) >> (*n - 1)) & 1u);
}

}  // extern "C"

bool view_mask_has(int mask, int kind) { return kind >= 1 && kind <= kLastViewKind && ibtest(&mask, kind); }

int view_mask_with(int mask, int kind) {
    if (kind >= 1 && kind <= kLastViewKind) mapset(&mask, kind);
    return mask;
}

int view_mask_without(int mask, int kind) {
    if (kind >= 1 && kind <= kLastViewKind) bitmap_clear(&mask, kind);
    return mask;
}

int view_mask_all() {
    int mask = 0;
    for (int kind = 1; kind <= kLastViewKind; ++kind) mask = view_mask_with(mask, kind);
    return mask;
}
