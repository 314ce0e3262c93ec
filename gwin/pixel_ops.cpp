// Raster operations on the pixels of image surfaces.
#include "gwin/pixel_ops.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "graphics/projection/window_mapping.h"
#include "gwin/pixel_access.h"

namespace {

void plot(PixelAccess &px, int x, int y, uint32_t colour, MixMode mode) {
    if (!px.inside(x, y)) return;
    uint32_t *p = px.at(x, y);
    *p = mode == kMixXor ? ((*p ^ colour) & kColourBits) : (colour & kColourBits);
}

// The rectangle clipped to the surface; false when nothing remains.
bool clip_rect(const PixelAccess &px, int *left, int *top, int *right, int *bottom) {
    *left = std::max(*left, 0);
    *top = std::max(*top, 0);
    *right = std::min(*right, px.width());
    *bottom = std::min(*bottom, px.height());
    return *left < *right && *top < *bottom;
}

}  // namespace

void surface_line(cairo_surface_t *s, int x1, int y1, int x2, int y2, uint32_t colour, MixMode mode) {
    if (!s) return;
    PixelAccess px(s);
    // A line reaching outside the surface is first cut to it (with a margin
    // of one pixel, never drawn), so that the steps below never run longer
    // than the surface is wide or high, whatever the ends.
    const auto outside = [&](int x, int y) { return x < -1 || y < -1 || x > px.width() || y > px.height(); };
    if (outside(x1, y1) || outside(x2, y2)) {
        double ax = x1, ay = y1, bx = x2, by = y2;
        const double box[4] = {-1.0, double(px.width()), -1.0, double(px.height())};
        if (!clip_segment_to_box(&ax, &ay, &bx, &by, box)) return;
        x1 = int(std::lround(ax));
        y1 = int(std::lround(ay));
        x2 = int(std::lround(bx));
        y2 = int(std::lround(by));
    }
    // Bresenham, stopping before the end pixel as window-system lines do.
    const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int err = dx + dy, x = x1, y = y1;
    while (x != x2 || y != y2) {
        plot(px, x, y, colour, mode);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

void surface_fill(cairo_surface_t *s, int left, int top, int right, int bottom, uint32_t colour) {
    if (!s) return;
    PixelAccess px(s);
    if (!clip_rect(px, &left, &top, &right, &bottom)) return;
    for (int y = top; y < bottom; ++y) std::fill(px.at(left, y), px.at(right, y), colour & kColourBits);
}

void surface_invert(cairo_surface_t *s, int left, int top, int right, int bottom) {
    if (!s) return;
    PixelAccess px(s);
    if (!clip_rect(px, &left, &top, &right, &bottom)) return;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) *px.at(x, y) = ~*px.at(x, y) & kColourBits;
}

CopySpan copy_span(int source_width, int source_height, int sx, int sy, int target_width, int target_height,
                   int dx, int dy, int width, int height) {
    return CopySpan{std::max({0, -sx, -dx}), std::min({width, source_width - sx, target_width - dx}),
                    std::max({0, -sy, -dy}), std::min({height, source_height - sy, target_height - dy})};
}

void surface_blit(cairo_surface_t *dst, int dx, int dy, cairo_surface_t *src, int sx, int sy, int width,
                  int height, int xor_pixels) {
    surface_copy_rows(dst, dx, dy, src, sx, sy, width, height, [xor_pixels](const uint32_t *in, uint32_t *out, int n) {
        // A pixel is stored only when it changes, so that copying an empty
        // window into a new buffer leaves both untouched pages unwritten.
        for (int i = 0; i < n; ++i) {
            const uint32_t v = (xor_pixels ? out[i] ^ in[i] : in[i]) & kColourBits;
            if (out[i] != v) out[i] = v;
        }
    });
}

uint32_t surface_pixel(cairo_surface_t *s, int x, int y) {
    if (!s) return 0xFFFFFFFF;
    PixelAccess px(s);
    return px.inside(x, y) ? *px.at(x, y) & kColourBits : 0xFFFFFFFF;
}
