// Pixels between image files, image records and the graphics window: the
// readers by number, the transfer of an image part (clipped or zoomed to
// screen size) with a raster operation, the colours of one-bit images, the
// palette rule of true-colour images and window grabs.
#pragma once

#include "images/image_record.h"

// The display state: the pen of set pixels of one-bit images, the
// transfer code (1..15, 11 copy), the colour tolerance 0..255 and the
// palette entries images have taken.
struct RasterDisplayState {
    int pen = 1;
    int transfer = 11;
    int tolerance = 15;
    int palette_taken = 0;
};
RasterDisplayState &raster_display_state();

// Reader 1 raster file, 2 TIFF, 3 GIF, 4 TARGA, 5 JPEG (the host path of
// the file, which must end in the reader's extension: ".ras", ".tif",
// ".tga", ".jpg"; a GIF file is known by its signature): the record, or
// null (after the reader's line when the file could not be read). A true-colour
// image is reduced to the palette's free colours when VOZI_DIBTRUE is
// "OFF" (any case); a colour-mapped one gets its map compressed. A TIFF
// file's x and y resolution and unit go to tiff (when given; zeros for
// other files).
ImageRecord *raster_load_for_display(int reader, const char *host_path, int tiff[3] = nullptr);

void raster_set_pen(int pen);
// Cloth mode 1..10 to the transfer code: 2 -> 13, 3 -> 14, 4 -> 10, 5 -> 3,
// 6 -> 12, 7 -> 6, 8 -> 4, 9 -> 9, 10 -> 5, anything else 11.
void raster_set_mode(int mode);
int raster_transfer_of_mode(int mode);
// The tolerance from a percent: trunc(percent x 2.55 + 0.5).
void raster_set_colour_tolerance(double percent);

// The nearest integer, halves away from zero, limited to the int range.
int nearest_int(double x);

// Shows the image with its top-left pixel at (left, top) of the page
// (y upward), magnified by m screen pixels an image pixel, clipped to the
// page rectangle (x0, x1, y0, y1), with the current transfer code, in the
// window and its back buffer. False when nothing of it is visible or the
// bitmap cannot be made.
bool raster_blit_image(const ImageRecord *image, double left, double top, double m, const int page[4]);

// A rectangle of the window (page pixels, y upward: left, bottom, width,
// height) as a new 8-bit image; null without a window.
// With from_buffer, from the window's back buffer (a drawing made off-screen).
ImageRecord *mras_get(int left, int bottom, int width, int height, bool from_buffer = false);
