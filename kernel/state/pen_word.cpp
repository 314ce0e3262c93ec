// Packing and unpacking of pen words.
#include "kernel/state/pen_word.h"

#include <cstdint>

// Packs three bytes into one word by splitting each into nibbles, and unpacks them again; the
// pointer forms only forward to the value forms.
int pack_pen_word(int pen, int dash, int thickness) {
    if (pen < 0) return -1;
    uint32_t p = uint32_t(pen) & 0xFFu, d = uint32_t(dash) & 0xFFu, t = uint32_t(thickness) & 0xFFu;
    // Pen 18, dash 3, thickness 33 give 0x02018132. Bit 15 keeps even three zeros above 0, which
    // unpacking relies on.
    uint32_t w = ((t >> 4) << 24) | ((d >> 4) << 20) | ((p >> 4) << 16) | 0x8000u | ((t & 0xFu) << 8) |
                 ((d & 0xFu) << 4) | (p & 0xFu);
    return int(w);
}

void unpack_pen_word(int word, int *pen, int *dash, int *thickness) {
    // Also catches the -1 of a negative pen.
    if (word <= 0) {
        *pen = *dash = *thickness = 0;
        return;
    }
    uint32_t w = uint32_t(word);
    *pen = int(((w >> 16) & 0xFu) * 16 + (w & 0xFu));
    *dash = int(((w >> 20) & 0xFu) * 16 + ((w >> 4) & 0xFu));
    *thickness = int(((w >> 24) & 0xFu) * 16 + ((w >> 8) & 0xFu));
}

extern "C" {

int *forpen(int *word, const int *pen, const int *dash, const int *thickness) {
    *word = pack_pen_word(*pen, *dash, *thickness);
    return word;
}

void splpen(const int *word, int *pen, int *dash, int *thickness) { unpack_pen_word(*word, pen, dash, thickness); }

}  // extern "C"
