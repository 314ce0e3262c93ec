// The pen word (PenWord): pen (colour) number, dash number and thickness,
// each 0..255, packed into one signed 32-bit word. Bits 0-3, 4-7 and 8-11
// hold the low nibbles of pen, dash and thickness, bit 15 marks the packed
// form, bits 16-19, 20-23 and 24-27 hold the high nibbles; bits 12-14 are
// component flags (0 in a word built by forpen) and 28-31 are 0. A negative
// pen packs to -1; a word of 0 or below unpacks to three zeros. The
// program's own code calls the value forms; forpen and splpen pass every
// argument by pointer for plug-ins and are thin wrappers over them.
#pragma once

// The pen word of the low bytes of pen, dash and thickness (-1 for a
// negative pen).
int pack_pen_word(int pen, int dash, int thickness);
// Unpacks a word: pen = bits 16-19 * 16 + bits 0-3, dash and thickness
// likewise; all three 0 for a word of 0 or below. Flags, the mark and bits
// 28-31 never reach the values.
void unpack_pen_word(int word, int *pen, int *dash, int *thickness);

extern "C" {
// *word := pack_pen_word(pen, dash, thickness); returns word.
int *forpen(int *word, const int *pen, const int *dash, const int *thickness);
// unpack_pen_word of *word.
void splpen(const int *word, int *pen, int *dash, int *thickness);
}
