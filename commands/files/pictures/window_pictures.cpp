// Pictures to and from the current graphics window through the window
// layer's one pixel path (grab, bitmap show, BMP file show).
#include "commands/files/pictures/window_pictures.h"

#include <cstdlib>
#include <fstream>
#include <string>

#include "commands/files/pictures/bmp_encode.h"
#include "gwin/gdi/raster_ops.h"
#include "gwin/gdi_drawing.h"
#include "gwin/public/velko_gwin.h"
#include "graphics/window_layer.h"

namespace {

// The window's lowest device row (y downward), the row primitives' y 0
// falls on; -1 without a window.
int device_bottom() {
    int xmin, ymin, ymax, xmax, planes, colours;
    GIF2_drawing_area(&xmin, &ymin, &ymax, &xmax, &planes, &colours);
    return ymax > 0 ? ymax : -1;
}

}  // namespace

bool grab_window_picture(int left, int top, int width, int height, PictureImage *picture) {
    const int ymax = device_bottom();
    if (ymax < 0 || width <= 0 || height <= 0) return false;
    int bits = 0, count = 0;
    unsigned short *map = nullptr;
    unsigned char *grab = GIF2_grab_area(kTargetWindow, left, ymax - top, width, height, &bits, &count, &map);
    if (!grab) return false;
    PictureImage out;
    out.width = width;
    out.height = height;
    out.bits = 8;
    out.pixels.assign(grab, grab + size_t(width) * size_t(height));
    out.red.assign(map, map + 256);
    out.green.assign(map + 256, map + 512);
    out.blue.assign(map + 512, map + 768);
    std::free(grab);
    std::free(map);
    *picture = std::move(out);
    return true;
}

bool show_window_picture(const PictureImage &p, int left, int top) {
    const int ymax = device_bottom();
    if (ymax < 0) return false;
    const int part[6] = {p.width, p.height, 0, 0, p.width, p.height};
    const bool mapped = p.bits == 8;
    if (!GIF2_make_dib(p.pixels.data(), part, p.bits, mapped ? 256 : 0, mapped ? p.red.data() : nullptr,
                       mapped ? p.green.data() : nullptr, mapped ? p.blue.data() : nullptr))
        return false;
    // The off-screen copy first: a later repaint of the window comes from it.
    GIF2_show_dib(kTargetBackBuffer, kRopSrcCopy, left, ymax - top, p.width, p.height, 0, 0);
    GIF2_show_dib(kTargetWindow, kRopSrcCopy, left, ymax - top, p.width, p.height, 0, 0);
    GIF2_delete_dib();
    return true;
}

bool show_window_bmp_file(const char *host_path, int left, int top) {
    std::ifstream in(host_path, std::ios::binary);
    std::string head(26, '\0');
    if (!in.read(&head[0], 26)) return false;
    const int height = bmp_header_height(head);
    int xmin, ymin, ymax, xmax, planes, colours;
    GIF2_drawing_area(&xmin, &ymin, &ymax, &xmax, &planes, &colours);
    if (height <= 0 || ymax <= 0) return false;
    // The display service places the lower-left pixel, y upward from ymax.
    const int area[4] = {xmin, xmax, 0, ymax};
    const int lower = top - height + 1;
    GIF_fileDisplay(kTargetBackBuffer, host_path, left, lower, area);
    return GIF_fileDisplay(kTargetWindow, host_path, left, lower, area) == 1;
}
