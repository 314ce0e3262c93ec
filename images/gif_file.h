// GIF files (GIF87a, GIF89a) through giflib: the first image of the file as
// a colour-mapped record.
#pragma once

#include "images/image_record.h"

extern "C" {
// The first image of the file (its local colour map, else the global one):
// null after "(libgif) Error opening <name>" when the file cannot be read,
// is no GIF or has no image, and after a "(libgif) " line naming the fault
// when its data holds a code the decoder cannot take. Data that ends early
// prints "<name>: Short read within image data" and gives the record with
// the rest of its pixels cleared. The title is not used.
ImageRecord *gif_probe(const char *name, const char *title, int verbose);
}
