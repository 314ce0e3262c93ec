// The pixels the tests read back from the graphics windows' surfaces. Test
// support only; the layer itself works on the pixels through PixelAccess
// (gwin/pixel_access.h) and copies whole targets with gwin_copy_pixels.
#pragma once

#include <cstdint>
#include <vector>

// cairo_surface_t, without the drawing library's headers for the tests of
// other folders.
struct _cairo_surface;

// The pixel at (x, y) of a target of the current window (0 the window, -2
// the back buffer, -1 the raster target); 0xFFFFFFFF outside it or when the
// target does not exist.
uint32_t gwin_pixel(int target, int x, int y);
// The pixel at (x, y) of a surface, 0xFFFFFFFF outside it or without one.
uint32_t surface_pixel(_cairo_surface *s, int x, int y);
// The whole window of the current graphics window (target 0), row by row.
std::vector<uint32_t> gwin_window_pixels();
