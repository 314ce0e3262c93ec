// The further forms of the pen word around forpen and splpen
// (kernel/state/pen_word.h): the component flags in bits 12-14 that the
// attribute-override word of submodels carries, the inquiry form without the
// packed-form mark, the byte form (pen + 256 * dash + 65536 * thickness), the
// 12-bit form of older model files (pen, dash and thickness as plain nibbles)
// and the word a line item is drawn with.
#pragma once
#include "kernel/state/pen_word.h"

struct ItemRecord;

extern "C" {
// forpen, then the three component flags (0 or 1) in bits 12, 13 and 14.
void pen_word_pack_flags(int *word, int pen, int dash, int thickness, int pen_flag,
                         int dash_flag, int thickness_flag);
// The word without bits 12-15 and 28-31, its three values and its three flags.
void pen_word_split_flags(const int *word, int *cleaned, int *pen, int *dash, int *thickness, int *pen_flag,
                          int *dash_flag, int *thickness_flag);
// Clears the packed-form mark (bit 15) when it is set.
void pen_word_clear_mark(int *word);
// Replaces a packed word by its byte form: pen + 256 * dash + 65536 * thickness.
void pen_word_to_bytes(int *word);
// The values of a byte-form word (0, 0, 0 for a word of 0 or less).
void pen_bytes_split(int word, int *pen, int *dash, int *thickness);
// The values of an old 12-bit word (0, 0, 0 for a word of 0 or less).
void pen_nibbles_split(const int *word, int *pen, int *dash, int *thickness);
// 1 when the word is -1 or has bit 15 set.
int pen_word_is_packed(int word);
// A pen word read from a file in its packed form: packed words stay, old
// 12-bit words are packed again.
int pen_word_normalise(int word);
// The word a line item (type 18) is drawn with: its colour word 1..255 as a
// pen with dash 0 and thickness 0, otherwise its stored pen word.
void line_draw_pen_word(const ItemRecord *line, int *word);
}
