// BMP files as window bitmaps: the reader behind image-file display and the
// pattern bitmaps of polygon fills. Uncompressed files of 1, 4, 8, 24 and
// 32 bits a pixel (32 also with the standard bit-field masks), either row
// order; the numbers are read little-endian byte by byte. A file that can't
// be opened, is cut short or holds anything else gives no bitmap.
#pragma once

#include "gwin/target_surfaces.h"

// The bitmap of a BMP file (the name goes through the file layer's host
// path); empty when it can't be read.
Surface read_bmp_file(const char *name);
// The pattern bitmaps of polygon fills: a handle for a BMP file, or -1;
// and the release of a handle.
int load_pattern_bitmap(const char *name);
void delete_pattern_bitmap(int handle);
