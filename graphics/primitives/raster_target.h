// The raster target: an off-screen bitmap of the window layer that the
// primitives draw into instead of the back buffer while raster routing is
// on, so that a drawing can be rendered into an image.
#pragma once

extern "C" {
// Stores the target's x origin, y origin (ymax - top y, window-layer
// pixels), width and height, has the window layer create the bitmap and
// clear it, and forgets the current pen colour. *status := 0, or 1 without
// graphics.
void begin_raster_target(const int *x_origin, const int *top_y, const int *width, const int *height, int *status);
// Frees the bitmap.
void end_raster_target(void);
// Routes the primitives to the raster target (flag non-zero) or back.
void set_raster_routing(const int *flag);
}
