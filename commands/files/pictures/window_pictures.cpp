// Pictures to and from the current graphics window through the window
// layer's one pixel path (grab, bitmap show, BMP file show).
#include "commands/files/pictures/window_pictures.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "gwin/mixmodes/raster_ops.h"
#include "gwin/gdi_drawing.h"
#include "gwin/graphics_targets.h"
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

// The height of a BMP file from its header (its absolute value: a top-down
// file gives it negated); 0 when the bytes are no BMP header.
int bmp_header_height(const std::string &head) {
    if (head.size() < 26 || head[0] != 'B' || head[1] != 'M') return 0;
    uint32_t v = 0;
    for (int k = 3; k >= 0; --k) v = v << 8 | uint8_t(head[size_t(22 + k)]);
    const int32_t h = int32_t(v);
    if (h == INT32_MIN) return 0;
    return h < 0 ? -h : h;
}

}  // namespace

namespace {

ImageRecord *grab_picture(int target, int left, int top, int width, int height) {
    const int ymax = device_bottom();
    if (ymax < 0 || width <= 0 || height <= 0) return nullptr;
    int bits = 0, count = 0;
    unsigned short *map = nullptr;
    unsigned char *grab = GIF2_grab_area(target, left, ymax - top, width, height, &bits, &count, &map);
    if (!grab) return nullptr;
    ImageRecord *picture = ImageFromData(grab, unsigned(width), unsigned(height), 8, 256, map);
    std::free(map);
    if (!picture) std::free(grab);
    return picture;
}

}  // namespace

ImageRecord *grab_window_picture(int left, int top, int width, int height) {
    return grab_picture(kTargetWindow, left, top, width, height);
}

ImageRecord *grab_buffer_picture(int left, int top, int width, int height) {
    return grab_picture(kTargetBackBuffer, left, top, width, height);
}

bool show_window_picture(const ImageRecord *picture, int left, int top) {
    return show_window_picture_with(picture, left, top, kRopSrcCopy, nullptr, 0, 0);
}

bool show_window_picture_with(const ImageRecord *picture, int left, int top, int transfer, const int *bit_pens,
                              int width, int height) {
    const int ymax = device_bottom();
    if (ymax < 0 || !picture) return false;
    // The bitmap takes 1, 8 or 24 bits a pixel: deeper maps go as true colour.
    ImageRecord *expanded = nullptr;
    const ImageRecord *p = picture;
    if (p->kind == kImageMapped && p->pixel_length > 1) {
        expanded = image_expand(const_cast<ImageRecord *>(picture));
        if (!expanded) return false;
        p = expanded;
    }
    const int w = int(p->width), h = int(p->height);
    const int sw = width > 0 ? std::min(width, w) : w, sh = height > 0 ? std::min(height, h) : h;
    // Only the part that lands on the window is made into the bitmap: an
    // image larger than the window costs no more than what is seen of it.
    const int dx = left, dy = ymax - top;
    int x0 = 0, y0 = 0, x1 = sw, y1 = sh, window_width = 0, window_height = 0;
    if (gwin_target_size(kTargetWindow, &window_width, &window_height)) {
        x0 = std::min(sw, std::max(0, -dx));
        y0 = std::min(sh, std::max(0, -dy));
        x1 = std::max(x0, std::min(sw, window_width - dx));
        y1 = std::max(y0, std::min(sh, window_height - dy));
    }
    if (x1 <= x0 || y1 <= y0) {
        image_free(expanded);
        return true;  // nothing of it is seen
    }
    const int part[6] = {w, h, x0, y0, x1 - x0, y1 - y0};
    const int bits = p->kind == kImageBitmap ? 1 : p->kind == kImageMapped ? 8 : 24;
    // An image's intensity shows as its high byte; the window layer's maps
    // hold each 8-bit value v as v * 257.
    const int n = p->kind == kImageTrueColour ? 0 : std::min(p->used, 256);
    std::vector<unsigned short> map(3 * size_t(n));
    for (int k = 0; k < n; ++k) {
        int r = p->red[k] >> 8, g = p->green[k] >> 8, b = p->blue[k] >> 8;
        if (bits == 1 && bit_pens && k < 2) GIF2_nearest_rgb(bit_pens[k], &r, &g, &b);
        map[size_t(k)] = static_cast<unsigned short>(r * 257);
        map[size_t(n + k)] = static_cast<unsigned short>(g * 257);
        map[size_t(2 * n + k)] = static_cast<unsigned short>(b * 257);
    }
    const bool made = GIF2_make_dib(p->data, part, bits, n, n ? &map[0] : nullptr, n ? &map[size_t(n)] : nullptr,
                                    n ? &map[size_t(2 * n)] : nullptr) != 0;
    image_free(expanded);
    if (!made) return false;
    // The off-screen copy first: a later repaint of the window comes from it.
    GIF2_show_dib(kTargetBackBuffer, transfer, dx + x0, dy + y0, x1 - x0, y1 - y0, 0, 0);
    GIF2_show_dib(kTargetWindow, transfer, dx + x0, dy + y0, x1 - x0, y1 - y0, 0, 0);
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
