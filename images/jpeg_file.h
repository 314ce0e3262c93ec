// JPEG files through the IJG API of libjpeg: read as true colour (grey files
// too), written from bitmaps, one-byte colour-mapped and true-colour
// records. libjpeg's faults come back to the caller: its message is printed
// as a "(libjpeg) " line and the read or write fails. The environment
// variable JPEGMEM limits libjpeg's working memory as libjpeg defines it.
#pragma once

#include "images/image_record.h"

extern "C" {
// A new buffer of width x height x 3 bytes (red, green, blue), bits 24;
// null after its "(libjpeg) " line.
unsigned char *jpg_read(const char *name, unsigned *width, unsigned *height, int *bits);
// The true-colour record of a file whose name ends in ".jpg" (null
// otherwise or on failure).
ImageRecord *jpg_probe(const char *name, const char *title, int verbose);
// The same whatever the name.
ImageRecord *jpg_load(const char *name, const char *title, int verbose);
// Writes the pixels (depth 1 a bitmap written grey, 24 true colour, other
// depths map values of (depth + 7) / 8 bytes through the colour tables of
// count entries) at the quality: 1 done, 0 when the file cannot be opened,
// -1 when libjpeg fails (the old file then stays).
int jpg_write(const char *name, const unsigned char *data, unsigned width, unsigned height, int quality, int depth,
              int count, const unsigned short *red, const unsigned short *green, const unsigned short *blue);
// Writes the record at quality 100 - percentage (100 for a percentage
// above 100, taken unsigned): as jpg_write.
int jpg_write_image(const char *name, const ImageRecord *image, int percentage);
}
