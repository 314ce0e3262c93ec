// Screen grabs: an area of a graphics window read back as 8-bit indexes
// with their colour map, the form images are shown from, so that a grab
// shown again through the bitmap of gwin/raster/dib_display gives the same
// pixels. The map holds the area's own colours in the order they are met
// (the first 256); any further colour takes the nearest of them.
#include <cstdlib>
#include <cstring>
#include <map>

#include "gwin/gdi_drawing.h"
#include "gwin/pixel_access.h"
#include "gwin/pixel_ops.h"
#include "gwin/raster/dib_display.h"
#include "gwin/shell_interface.h"
#include "gwin/target_surfaces.h"
#include "graphics/window_layer.h"

namespace {

constexpr int kGrabColours = 256;

void grab_error(const char *text) { gwin_shell().error_box(text, "Error"); }

// The index of the table colour nearest to c (least squared distance).
int nearest_of(const uint32_t *table, int n, uint32_t c) {
    int best = 0;
    long best_distance = -1;
    for (int i = 0; i < n; ++i) {
        const long dr = long(table[i] >> 16 & 0xFF) - long(c >> 16 & 0xFF);
        const long dg = long(table[i] >> 8 & 0xFF) - long(c >> 8 & 0xFF);
        const long db = long(table[i] & 0xFF) - long(c & 0xFF);
        const long d = dr * dr + dg * dg + db * db;
        if (best_distance < 0 || d < best_distance) {
            best = i;
            best_distance = d;
        }
    }
    return best;
}

}  // namespace

extern "C" unsigned char *GIF2_grab_area(int selector, int x, int y, int width, int height, int *bits, int *count,
                                         unsigned short **map) {
    *bits = 0;
    *count = 0;
    *map = nullptr;
    cairo_surface_t *from = nullptr;
    if (selector == kTargetBackBuffer || selector == kTargetRaster) {
        from = target_surface(selector);
    } else {
        // What the window shows is its off-screen picture.
        GIF2_restore_full_image();
        from = target_surface(kTargetWindow);
    }
    if (!from || width <= 0 || height <= 0) {
        grab_error("Cannot create compatible dc");
        return nullptr;
    }
    Surface copy = make_surface(width, height, 0);
    if (!copy) {
        grab_error("Cannot create compatible Bitmap");
        return nullptr;
    }
    surface_blit(copy.get(), 0, 0, from, x, y, width, height, 0);
    unsigned short *colours = static_cast<unsigned short *>(std::calloc(3 * kGrabColours, sizeof(unsigned short)));
    if (!colours) {
        grab_error("Failed in Memory Allocation for colormap!");
        return nullptr;
    }
    unsigned char *out = static_cast<unsigned char *>(std::malloc(size_t(width) * size_t(height)));
    if (!out) {
        std::free(colours);
        grab_error("Failed in Memory Allocation for tBits!");
        return nullptr;
    }
    uint32_t table[kGrabColours];
    int n = 0;
    std::map<uint32_t, int> index_of;
    PixelAccess px(copy.get());
    for (int j = 0; j < height; ++j) {
        const uint32_t *row = px.at(0, j);
        for (int i = 0; i < width; ++i) {
            const uint32_t c = row[i] & kColourBits;
            auto it = index_of.find(c);
            int k;
            if (it != index_of.end()) {
                k = it->second;
            } else if (n < kGrabColours) {
                table[n] = c;
                k = index_of[c] = n++;
            } else {
                k = index_of[c] = nearest_of(table, n, c);
            }
            out[size_t(j) * size_t(width) + size_t(i)] = static_cast<unsigned char>(k);
        }
    }
    for (int k = 0; k < n; ++k) {
        colours[k] = static_cast<unsigned short>((table[k] >> 16 & 0xFF) * 257);
        colours[kGrabColours + k] = static_cast<unsigned short>((table[k] >> 8 & 0xFF) * 257);
        colours[2 * kGrabColours + k] = static_cast<unsigned short>((table[k] & 0xFF) * 257);
    }
    *bits = 8;
    *count = kGrabColours;
    *map = colours;
    return out;
}
