// Rectangles of an image record: cut out, filled and copied; and the 3x3
// mean smoothing. Coordinates are pixels, x rightward from the left
// column, y downward from the top row.
#pragma once

#include "images/image_record.h"

extern "C" {
// A new image of the same kind holding the rectangle (negative x or y
// shrink it; it is cut to the image); null with a "(IMAGE_clip) " line for
// a negative size or a corner beyond the image.
ImageRecord *IMAGE_clip(const ImageRecord *image, int x, int y, int width, int height);
// Sets (value non-zero) or clears the bits of a bitmap's rectangle, or
// stores the value's low byte in a one-byte colour-mapped image's (a
// true-colour image stays as it is); 1 when the rectangle meets the image.
int image_fill_rectangle(ImageRecord *image, int x, int y, int width, int height, int value);
// Copies a rectangle of the source into the destination (same kinds, else
// "(libimage) Image type mismatch"; a bitmap ORs the set bits in); 0 for
// a position outside its image.
int image_copy_rectangle(ImageRecord *destination, const ImageRecord *source, int dx, int dy, int width,
                         int height, int sx, int sy);
// ORs count bits from the source bit position into the destination's.
void bitmap_copy_bits(unsigned char *destination, const unsigned char *source, int destination_bit,
                      int source_bit, int count);
// The square filters of a bitmap inside the rectangle: every window whose
// n x n border is all set (close) or all clear (open) gets its square set
// or cleared, which fills or opens small areas. Nothing unless the image
// is a bitmap, 3 <= n <= 255 and n is below the rectangle's width and
// height (the rectangle cut to the image).
void bitmap_close_squares(ImageRecord *image, int n, int x, int y, int width, int height);
void bitmap_open_squares(ImageRecord *image, int n, int x, int y, int width, int height);
// Passes of the 3x3 mean (edges repeat) as a new true-colour image; null
// for 0 passes or when memory is short.
ImageRecord *image_smooth_truecolour(const ImageRecord *image, int iterations);
// Passes of the 3x3 mean (edges repeat), reduced to 255 colours: a new
// colour-mapped image, or null (also for 0 passes); the image is kept.
ImageRecord *image_smooth(const ImageRecord *image, int iterations, int verbose);
}
