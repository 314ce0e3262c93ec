// Operations on the colours of an image record: compressing the map to the
// colours in use, median-cut reduction, the gamma-corrected colour cube,
// brightening, finding and adding colours, dithering to a bitmap, masking
// by a value, and the reductions of raw pixel buffers that the file
// readers offer. Colour tables of buffers hold 256 reds, then 256 greens,
// then 256 blues, 16-bit (1536 bytes).
#pragma once

#include "images/image_record.h"

extern "C" {

// Maps every pixel to the first entry of its colour (duplicates and unused
// entries removed); a value beyond the used colours counts as out of range
// and becomes 0. Nothing for a record that is not colour-mapped or is
// compressed already.
void image_compress_colourmap(ImageRecord *image, int verbose);
// Median cut to at most n colours (n above 32768 is 32768): a colour-mapped
// record with no more than n colours, or a record of another kind than 1
// or 2, is left alone. On a reduction the caller's record is freed and
// replaced by a new colour-mapped one. 1 done or nothing to do, 0 failed
// (the image unchanged).
int image_reduce(ImageRecord **image, int n, int verbose);
// A new 8-bit record of a true-colour image through a cube of levels per
// channel (n = cube root of count), gamma-corrected by the mean of
// GAMMA_DISPLAY_RED, _GREEN and _BLUE; null for a count below 8.
ImageRecord *image_colour_cube(const ImageRecord *image, int count);
// Multiplies the used map entries (colour-mapped) or every byte (true
// colour) by percentage / 100, limited to the largest value.
void image_brighten(ImageRecord *image, unsigned percentage, int verbose);
// 0 and the index of an identical entry, else the smallest distance (sum of
// the three differences) and the nearest entry's index; 655350000 and no
// index for an empty map.
long image_find_colour(const ImageRecord *image, unsigned red, unsigned green, unsigned blue,
                       unsigned char *index);
// Adds a colour as the next entry of an 8-bit map (grown to 256 entries):
// 1 and its index, 0 when not colour-mapped or 256 colours are in use.
int image_add_colour(ImageRecord *image, unsigned red, unsigned green, unsigned blue, unsigned char *index);
// A new bitmap by error diffusion of the tone-curved luminance; null for a
// bitmap or when memory is short.
ImageRecord *image_dither(const ImageRecord *image);
// A new bitmap set wherever a one-byte colour-mapped pixel differs from the
// value; null for other records.
ImageRecord *image_mask_by_value(const ImageRecord *image, unsigned value);

// Reduces a buffer of 8 bits (the table holds its 256 colours) or 24 bits
// to at most *count colours: the buffer is replaced by one byte a pixel
// (the old one freed), the table holds the new colours and *count their
// number; 1. 0 for other bits or on failure (nothing changed).
int reduce_buffer_mediancut(unsigned char **buffer, unsigned short *table, int *count, unsigned width,
                            unsigned height, int bits);
// The same through the colour cube of at most min(*count, 256) colours;
// bits must be 24.
int reduce_buffer_cube(unsigned char **buffer, unsigned short *table, int *count, unsigned width, unsigned height,
                       int bits);
}
