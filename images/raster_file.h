// The program's own raster files (".ras", mark "XRAS", big-endian): read in
// versions 1.00, 1.01 and 1.02, written as 1.02 with up to 256 colours as
// percentages in the header; 8-bit files whose colours are not in the
// header take them from the colour file beside them (".col") or the
// built-in table of 236 colours.
#pragma once

#include "images/image_record.h"

// Header bytes of a version 1.02 file.
constexpr int kRasHeader102 = 4164;

extern "C" {
// 0 when the name ends in ".ras" (exactly), else 1.
int is_not_ras_name(const char *name);
// Reads the file: a new pixel buffer (the caller frees it) with width,
// height and bits (1, 8 or 24); for 8-bit files the colour table (1536
// bytes, the caller frees it) and *count its colours. A non-zero *count on
// entry reduces an 8- or 24-bit image to at most that many colours (then 8
// bits and a table). Null on failure, after a "(libras) " line.
unsigned char *ras_read(const char *name, unsigned *width, unsigned *height, int *bits, int *count,
                        unsigned short **table);
// The record of a file whose name ends in ".ras" (null otherwise or when
// the read fails); verbose prints the size line.
ImageRecord *ras_probe(const char *name, const char *title, int verbose);
// The record of a raster file, whatever its name.
ImageRecord *ras_load(const char *name, const char *title, int verbose);
// Writes the image as a version 1.02 file: 0, or -1 after a "(libras) "
// line. A colour-mapped image of more than one byte a pixel is written with
// 8 bits when it uses at most 256 colours, else as 24 bits.
int ras_write(const char *name, const ImageRecord *image);
// Fills the 1536-byte table from the colour file of the raster file's name
// (or the built-in colours): the number of colours; the pixel offset out.
int col_read(const char *name, unsigned short *table, int *pixel_offset);
}
