// The tests' pixel probes, through the layer's own surface access.
#include "gwin/testing/pixel_probes.h"

#include "gwin/graphics_targets.h"
#include "gwin/pixel_access.h"
#include "gwin/target_surfaces.h"

// Reads pixels back for the tests: gwin_pixel turns a target selector into a surface and asks
// here, where a null surface or an outside point gives 0xFFFFFFFF, while gwin_window_pixels copies
// the whole window.
uint32_t surface_pixel(cairo_surface_t *s, int x, int y) {
    if (!s) return 0xFFFFFFFF;
    PixelAccess px(s);
    return px.inside(x, y) ? *px.at(x, y) & kColourBits : 0xFFFFFFFF;
}

uint32_t gwin_pixel(int target, int x, int y) { return surface_pixel(target_surface(target), x, y); }

std::vector<uint32_t> gwin_window_pixels() {
    int width = 0, height = 0;
    gwin_target_size(0, &width, &height);
    std::vector<uint32_t> all(size_t(width) * size_t(height));
    gwin_copy_pixels(0, all.data(), width, height);
    return all;
}
