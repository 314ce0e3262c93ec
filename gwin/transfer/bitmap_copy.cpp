// The bitmap copy of the image-file display.
#include "gwin/transfer/bitmap_copy.h"

#include "gwin/pixel_ops.h"
#include "gwin/target_surfaces.h"

void GIF2_blit_bitmap(int selector, cairo_surface_t *bitmap, int x, int y, int width, int height, int sx, int sy) {
    Surface owned(bitmap);
    surface_blit(target_surface(selector), x, y, owned.get(), sx, sy, width, height, 0);
}
