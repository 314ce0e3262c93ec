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
