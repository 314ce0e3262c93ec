// The palette of the graphics windows: every colour of the drawing code is
// an index into it. Entries 0 to 15 are the base colours (0 black, the
// background; 1 white; 2 red ...), entries 16 to 231 a 6 x 6 x 6 colour
// cube in steps of 51; the rest start black until a colour command sets
// them. The off-screen windows show every entry exactly, so the nearest
// colour of an index is its entry.
#pragma once

#include <cstdint>

constexpr int kPaletteSize = 256;

extern "C" {
// Builds the palette (base colours and cube).
void GIF2_make_palette(void);
// Sets one entry (components 0..255); indexes outside the palette are
// refused with "WARNING ! SetPaletteEntries failed.".
void GIF2_set_palette_entry(int index, int red, int green, int blue);
// The components of an index (-1: the background colour, entry 0).
void GIF2_nearest_rgb(int index, int *red, int *green, int *blue);
int GIF2_palette_size(void);
}

// The colour of an index as a 0x00RRGGBB pixel (-1: the background);
// indexes outside the palette give black.
uint32_t palette_pixel(int index);
