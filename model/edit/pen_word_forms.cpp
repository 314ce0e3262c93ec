// The pen-word forms other than the packed word itself.
#include "model/edit/pen_word_forms.h"

#include <cstdint>

#include "model/store/item_layout.h"
#include "model/store/item_record.h"

extern "C" {

void pen_word_pack_flags(int *word, int pen, int dash, int thickness, int pen_flag,
                         int dash_flag, int thickness_flag) {
    *word = pack_pen_word(pen, dash, thickness);
    *word += (pen_flag + 2 * dash_flag + 4 * thickness_flag) * 4096;
}

void pen_word_split_flags(const int *word, int *cleaned, int *pen, int *dash, int *thickness, int *pen_flag,
                          int *dash_flag, int *thickness_flag) {
    uint32_t w = uint32_t(*word);
    *cleaned = int(w & ~0xF000F000u);
    unpack_pen_word(*cleaned, pen, dash, thickness);
    *pen_flag = int((w >> 12) & 1u);
    *dash_flag = int((w >> 13) & 1u);
    *thickness_flag = int((w >> 14) & 1u);
}

void pen_word_clear_mark(int *word) {
    if (uint32_t(*word) & 0x8000u) *word -= 32768;
}

void pen_word_to_bytes(int *word) {
    int pen, dash, thickness;
    unpack_pen_word(*word, &pen, &dash, &thickness);
    *word = pen + dash * 256 + thickness * 65536;
}

void pen_bytes_split(int word, int *pen, int *dash, int *thickness) {
    if (word <= 0) {
        *pen = *dash = *thickness = 0;
        return;
    }
    *pen = word & 0xFF;
    *dash = (word >> 8) & 0xFF;
    *thickness = (word >> 16) & 0xFF;
}

void pen_nibbles_split(const int *word, int *pen, int *dash, int *thickness) {
    if (*word <= 0) {
        *pen = *dash = *thickness = 0;
        return;
    }
    *pen = *word & 15;
    *dash = (*word >> 4) & 15;
    *thickness = (*word >> 8) & 15;
}

int pen_word_is_packed(int word) { return word == -1 || (uint32_t(word) & 0x8000u) ? 1 : 0; }

int pen_word_normalise(int word) {
    if (pen_word_is_packed(word)) return word;
    int pen, dash, thickness;
    pen_nibbles_split(&word, &pen, &dash, &thickness);
    return pack_pen_word(pen, dash, thickness);
}

void line_draw_pen_word(const ItemRecord *line, int *word) {
    int colour = block_get_int(line->data, line_layout::colour);
    if (colour >= 1 && colour <= 255) {
        *word = pack_pen_word(colour, 0, 0);
    } else {
        *word = block_get_int(line->data, line_layout::pen);
    }
}
}
