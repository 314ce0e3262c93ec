// TARGA files (".tga") of the uncompressed and run-length types, read into
// 24-bit pixel buffers; and Windows BMP files written from pixel buffers.
#pragma once

#include "images/image_record.h"

extern "C" {
// 0 when the name ends in ".tga" (exactly), else 1.
int is_not_tga_name(const char *name);
// Reads the file into a new buffer of width x height x 3 bytes (red, green,
// blue, rows from the top), bits 24. A positive *count reduces it by median
// cut, a negative one through a colour cube of at most |count| colours:
// then one byte a pixel, bits 8, a new 1536-byte table and *count colours.
// Damage is reported on standard error and read through; null when the
// file cannot be read, its colour map is too large or memory is short.
unsigned char *tga_read(const char *name, unsigned *width, unsigned *height, int *bits, int *count,
                        unsigned short **table);
// The true-colour record of a file whose name ends in ".tga" (null
// otherwise or on failure); verbose prints the size line.
ImageRecord *tga_probe(const char *name, const char *title, int verbose);
// The same whatever the name.
ImageRecord *tga_load(const char *name, const char *title, int verbose);

// Writes a BMP file: bits 1 (rows of (width + 7) / 8 bytes), above 8 as 24
// (rows of blue, green, red as given), else 8 bits when the count exceeds
// 16, else 4 (rows of one byte a pixel). The table holds 256 red, 256 green
// and 256 blue values whose low bytes are the 0..255 components; with the
// bottom-up flag the last row is written first. 1 done, 0 failed after its
// line (the old file then stays).
int bmp_write(const char *name, const unsigned char *pixels, int bottom_up, unsigned width, unsigned height,
              int bits, int count, const unsigned short *table);
// Writes an image record as a BMP file through bmp_write: 1 or 0.
int bmp_write_image(const char *name, const ImageRecord *image);
}
