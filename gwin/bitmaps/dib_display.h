// Images shown through the one device-independent bitmap of the graphics
// windows (the declarations are in gwin/public/velko_gwin.h): an image part
// is turned into a bitmap of window pixels through its colour map, copied
// to the window, the off-screen bitmap, the raster target or the printer
// page with a raster operation, and freed. Failures are message boxes
// titled "Velko Graphic Driver".
#pragma once

#include <cairo.h>

#include "gwin/public/velko_gwin.h"

// The error box of the image paths.
void raster_error_box(const char *text);
