// TIFF files through libtiff: single-sample 1- and 8-bit and three-sample
// 8-bit images read, bitmaps, 8-bit colour-mapped and true-colour records
// written with a compression chosen by option bits. libtiff's errors and
// warnings are printed as "(libtiff) " lines.
#pragma once

#include "images/image_record.h"

// Option bits of tif_write.
enum TiffOption : int {
    kTiffPackBits = 1,     // alone: PackBits; with 2 or 4: fill bits; with 16: RLE word-aligned
    kTiffGroup3 = 2,       // CCITT Group 3, one-dimensional
    kTiffGroup3_2D = 4,    // CCITT Group 3, two-dimensional
    kTiffGroup4 = 8,
    kTiffCcittRle = 16,
    kTiffLzw = 32,
    kTiffOneStrip = 128,
};

extern "C" {
// The next one-bit image read has its bits inverted (the switch is taken
// by every read).
void tif_set_invert(int value);
// While set, one-bit images are read as 8-bit colour-mapped records.
void tif_set_bitmap_to_pixmap(int value);
// Reads the file (its second image when it has more than one): a new pixel
// buffer with bits per sample 1 or 8; single-sample 8-bit images bring a
// 1536-byte table of 256 colours (a grey ramp without a ColorMap).
// Resolutions cut to integers, 0 when absent. Null after its line.
unsigned char *tif_read(const char *name, unsigned *width, unsigned *height, int *bits, int *count,
                        unsigned short **table, int *x_resolution, int *y_resolution, int *resolution_unit);
// The record of a file whose name ends in ".tif" (null otherwise).
ImageRecord *tif_probe(const char *name, const char *title, int verbose, int *x_resolution, int *y_resolution,
                       int *resolution_unit);
// The same whatever the name.
ImageRecord *tif_load(const char *name, const char *title, int verbose, int *x_resolution, int *y_resolution,
                      int *resolution_unit);
// Writes the record: 0, or -1 after its line (the old file then stays).
// Colour maps deeper than a byte are narrowed while they use at most 256
// colours, else written as true colour.
int tif_write(const char *name, const ImageRecord *image, int options, int x_resolution, int y_resolution,
              int resolution_unit);
}
