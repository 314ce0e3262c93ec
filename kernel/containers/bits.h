// Bit arrays (BitArray) and single bits of a word.
//
// A bit array is a plain byte buffer: bit n (0-based) is bit 7 - (n mod 8)
// of byte n / 8, so bit 0 is the most significant bit of the first byte.
// Layer, occurrence and fragment bitmaps are laid out this way in item
// blocks and files. Every argument passes by pointer (the kernel's
// by-reference style).
//
// Contract chosen where callers were written apart: mapset only sets a bit
// and bitmap_clear clears it, both with 0-based bit numbers (what most
// callers pass); there is no set-or-clear value argument.
#pragma once

extern "C" {
// Bit n of the bit array: 0 or 1. A negative n gives 0.
int ibtest(const void *bits, int n);
// Sets bit n of the bit array; a negative n does nothing.
void mapset(void *bits, int n);
// Clears bit n of the bit array; a negative n does nothing.
void bitmap_clear(void *bits, int n);
// Bit n of a word, n from 1 (least significant) to 32: 0 or 1; 0 for an n
// outside 1..32.
int bit_of_word(const int *word, const int *n);
}

// The view mask of annotations, dimensions and generic dimensions: a word
// whose bytes are a bit array with bit n for view kind n (1..6 the standard
// views, 7..10 the isometric views, 11 a view along a direction, 12 a 3D
// view). Writers and the drawing test go through these so that both read
// the word the same way.
constexpr int kLastViewKind = 12;
bool view_mask_has(int mask, int kind);
int view_mask_with(int mask, int kind);
int view_mask_without(int mask, int kind);
// Every view kind 1..kLastViewKind.
int view_mask_all();
