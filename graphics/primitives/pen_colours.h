// Pen colours and colour ramps: palette colours set and read in percent,
// and the ramps of darker shades that shading draws with.
#pragma once

extern "C" {
// Sets palette colour pen to (r, g, b) percent (each x 2.55, truncated);
// pens outside the palette are ignored. A cached selection of that colour is
// dropped, and the cursor and rubber-band pens are made again when they use
// it.
void set_pen_rgb_percent(int pen, int red, int green, int blue);
// The colour of a pen (-1: the background) in percent, each the nearest
// integer to value / 2.55; zeros when there is no palette.
void get_pen_rgb_percent(int pen, int *red, int *green, int *blue);
// Ramp of colour c (0..255; others ignored): n palette entries from start,
// entry k (1..n) the colour (percent) times 1 - 0.6 k / n, each component
// rounded to a whole percent, so the darkest shade is 40 percent.
void define_colour_ramp(int colour, int red, int green, int blue, int start,
                        int length);
// Before a ramp [start, start + n - 1] is defined for colour c: the ramps of
// other colours that overlap it are shortened or moved (a ramp whose start
// is covered moves behind the new range, one that holds the new range
// strictly inside keeps only its part before it, one whose end is covered
// keeps its part before the new range, one covered entirely is emptied).
void make_room_for_ramp(int colour, int start, int length);
// The first (a) and second (b) XOR colour of the window layer from red,
// green and blue percent (each x 2.55, truncated); the window layer makes
// its two XOR brushes again. Nothing without a window layer.
void set_xor_colour_a(const int *red, const int *green, const int *blue);
void set_xor_colour_b(const int *red, const int *green, const int *blue);
}
