// The small bitmap copy of the image-file display: a bitmap copied onto a
// target of the current graphics window and given up.
#pragma once

#include <cairo.h>

// Copies width x height from (sx, sy) of the bitmap to (x, y) of the target
// selector (0 window, -1 raster target, -2 off-screen bitmap, -3 printer
// page) and destroys the bitmap, also when nothing of it was visible.
void GIF2_blit_bitmap(int selector, cairo_surface_t *bitmap, int x, int y, int width, int height, int sx, int sy);
