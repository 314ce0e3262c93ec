// The palette of the graphics windows: every colour of the drawing code is
// an index into it. Its size follows the display: the display's palette
// size when it has a palette, else its number of colours, and 4096 (an RGB
// table) for a true-colour display, which is what the off-screen windows
// are. Entries 0 to 15 are the base colours (0 black, the background; 1
// white; 2 red ...), the entries from 16 on a colour cube of s x s x s
// colours, s the cube root of (size - 16) (6 levels in steps of 51 for 256
// entries, 15 levels in steps of 18 for 4096); the entries after the cube
// start black until a colour command or an image sets them. The windows
// show every entry exactly, so the nearest colour of an index is its entry.
#pragma once

#include <cstdint>
#include <vector>

constexpr int kPaletteMaxSize = 4096;
// Entries reserved for the base colours at start (images use the rest).
constexpr int kReservedColoursAtStart = 16;

extern "C" {
// Builds the palette (base colours and cube) for the display's colours;
// the reserved count back to 16 and the allocation counter to 256.
void GIF2_make_palette(void);
// Sets one entry (components 0..255); indexes outside the palette are
// refused with "WARNING ! SetPaletteEntries failed.". Entry 0 is the
// background: the box brushes and the XOR pens follow it.
void GIF2_set_palette_entry(int index, int red, int green, int blue);
// The components of an index (-1: the background colour, entry 0).
void GIF2_nearest_rgb(int index, int *red, int *green, int *blue);
int GIF2_palette_size(void);
// The palette index for a colour: the nearest entry when its index is 256
// or less; otherwise an entry from 255 down to 16 (in turn, wrapping) is
// set to the colour and returned, so that images on a large palette reuse
// the low entries instead of the cube.
int GIF2_palette_index_for_rgb(int red, int green, int blue);
// The colour of an index as 0x00BBGGRR.
uint32_t GIF2_rgb_of_index(int index);
// The background colour as red, green, blue 0..255 (entry 0 at start).
void GIF2_get_background_rgb(int *red, int *green, int *blue);
// Sets that background triple from percentages (each x 2.55, truncated).
void GIF2_set_background_rgb(int red, int green, int blue);
// The reserved count (16 to 216; others are refused with
// "parameter out of range") and the free entries (size - reserved count).
void GIF2_set_reserved_colours(int count);
int GIF2_free_palette_colours(void);
}

// The reserved count.
int palette_reserved_count();
// The colour of an index as a 0x00RRGGBB pixel (-1: the background);
// indexes outside the palette give black.
uint32_t palette_pixel(int index);
// The index of the entry nearest to a 0x00RRGGBB colour (least squared
// distance, the lowest index on ties), searched among the first count
// entries (all when count is 0 or more than the size).
int palette_nearest_index(uint32_t pixel, int count);

// The colour layout of an OpenGL pixel format as far as its palette goes.
struct GlPaletteFormat {
    int needs_palette = 0;  // the format carries PFD_NEED_PALETTE
    int colour_bits = 0;
    int red_bits = 0, red_shift = 0;
    int green_bits = 0, green_shift = 0;
    int blue_bits = 0, blue_shift = 0;
};
// The separate logical palette an OpenGL pixel format of few colour bits
// needs (0x00RRGGBB, 2^colour_bits entries): each entry's components taken
// from its index by the shifts and bit counts and spread over 0..255 (1, 2
// and 3 bits; other counts give 0), and for the 8-bit 3-3-2 layout twelve
// entries replaced by the system's static colours. Empty for a format that
// needs no palette (every RGBA format of this build) or has more than 8
// colour bits.
std::vector<uint32_t> opengl_palette_entries(const GlPaletteFormat &format);
