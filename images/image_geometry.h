// Resampling and quarter turns of an image record: new records of the same
// kind, the source left as it is; null when the kind is not handled or
// memory is short.
#pragma once

#include "images/image_record.h"

extern "C" {
// Samples the rectangle (x, y, width, height), which must lie inside the
// image, by the two factors (a negative factor -k stands for 1/k; 0 keeps
// the size). Factors are taken to 1/100000.
ImageRecord *image_zoom(const ImageRecord *image, double x_factor, double y_factor, unsigned x, unsigned y,
                        unsigned width, unsigned height);
// Turns a bitmap or a colour-mapped image by a multiple of 90 degrees
// (counter-clockwise as drawn, y up); any other angle gives null.
ImageRecord *image_quarter_turn(const ImageRecord *image, int degrees);
}

extern "C" {
// The background of turned and resampled pictures: pen 0's colour (through
// image_hooks; black while that is empty) as 16-bit intensities (percent x
// 65535 / 100).
void image_background_rgb(unsigned *red, unsigned *green, unsigned *blue);
// Moves the placement point (the world position of the image's reference
// corner, y upward) for a turn by angle degrees about the centre, with
// scale world units a pixel; gives the new width in pixels.
int rotate_reference_point(double point[3], const double centre[3], double angle, double scale, unsigned width,
                           unsigned height);
// Turns the image in place by angle degrees (counter-clockwise as drawn),
// grows it to the turned picture's bounding size and fills the uncovered
// pixels with the background; the placement point is moved first (callers
// pass a copy and keep it on success). 1 done, 0 memory short or a kind
// not handled (the image as it was).
int image_rotate(ImageRecord *image, double angle, double point[3], double scale, const double centre[3],
                 int verbose);
}
