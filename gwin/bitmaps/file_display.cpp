// GIF_fileDisplay: a BMP file shown in the current graphics window, placed
// by its lower-left pixel (y upward) and clipped to an area or the drawing
// area.
#include <algorithm>

#include "gwin/gdi_drawing.h"
#include "gwin/public/velko_gwin.h"
#include "gwin/bitmaps/bmp_file.h"
#include "gwin/transfer/bitmap_copy.h"
#include "graphics/window_layer.h"

namespace {

// A rectangle of device pixels, every edge included.
struct PixelBox {
    int left, top, right, bottom;
};

// The target a selector names: 0 the window, -1, -2 and -3 themselves, any
// other value the window.
int display_target(int selector) {
    return (selector == kTargetRaster || selector == kTargetBackBuffer || selector == kTargetPrinter)
               ? selector
               : kTargetWindow;
}

}  // namespace

extern "C" int GIF_fileDisplay(int selector, const char *file, int x, int y, const int *area) {
    Surface bitmap = read_bmp_file(file);
    if (!bitmap) return 0;
    const int bw = cairo_image_surface_get_width(bitmap.get()), bh = cairo_image_surface_get_height(bitmap.get());
    int xmin, ymin, ymax, xmax, planes, colours;
    GIF2_drawing_area(&xmin, &ymin, &ymax, &xmax, &planes, &colours);
    PixelBox clip;
    if (area) {
        clip = PixelBox{area[0], ymax - area[3], area[1], ymax - area[2]};
    } else {
        clip = PixelBox{xmin, ymin, xmax, ymax};
        x -= bw / 2;
        y -= bh / 2;
    }
    const PixelBox picture{x, ymax - bh - y + 1, x + bw - 1, ymax - y};
    const PixelBox shown{std::max(picture.left, clip.left), std::max(picture.top, clip.top),
                         std::min(picture.right, clip.right), std::min(picture.bottom, clip.bottom)};
    if (shown.left > shown.right || shown.top > shown.bottom) return -1;  // the bitmap goes with its owner
    GIF2_blit_bitmap(display_target(selector), bitmap.release(), shown.left, shown.top, shown.right - shown.left + 1,
                     shown.bottom - shown.top + 1, shown.left - picture.left, shown.top - picture.top);
    return 1;
}
