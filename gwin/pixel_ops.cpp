// Raster operations on the pixels of image surfaces.
#include "gwin/pixel_ops.h"

#include <algorithm>
#include <cstring>
#include <cmath>
#include <cstddef>
#include <cstdlib>

#include "graphics/projection/window_mapping.h"
#include "gwin/pixel_access.h"

namespace {

// The pen's colour mixed into one pixel; the mode is a template argument so
// that a line's loop decides it once, not at every pixel.
template <MixMode M>
inline void mix_pixel(uint32_t *p, uint32_t colour) {
    if (M == kMixXor)
        *p = (*p ^ colour) & kColourBits;
    else
        *p = colour;
}

// The Bresenham walk from (x1, y1) towards (x2, y2), leaving out the end
// pixel, on pixel addresses: a step in x moves the address by one pixel, a
// step in y by a row. Every pixel of the walk lies inside the box of its
// ends, so with Checked false the caller has made sure both ends are on the
// surface and no pixel is tested; with Checked true (ends on the one-pixel
// margin around the surface) each pixel is.
template <MixMode M, bool Checked>
void walk_line(PixelAccess &px, int x1, int y1, int x2, int y2, uint32_t colour) {
    const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    if (dy == 0 && !Checked) {
        // A row: the pixels x1 .. x2 - 1 (or x2 + 1 .. x1) in one run.
        uint32_t *p = px.at(sx > 0 ? x1 : x2 + 1, y1);
        if (M == kMixCopy)
            std::fill(p, p + dx, colour);
        else
            for (int i = 0; i < dx; ++i) mix_pixel<M>(p + i, colour);
        return;
    }
    // The addresses are worked out only when every pixel is on the surface.
    uint32_t *p = Checked ? nullptr : px.at(x1, y1);
    const ptrdiff_t step_x = sx, step_y = Checked ? 0 : sy * (px.at(0, 1) - px.at(0, 0));
    int err = dx + dy, x = x1, y = y1;
    while (x != x2 || y != y2) {
        if (Checked) {
            if (px.inside(x, y)) mix_pixel<M>(px.at(x, y), colour);
        } else {
            mix_pixel<M>(p, colour);
        }
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
            if (!Checked) p += step_x;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
            if (!Checked) p += step_y;
        }
    }
}

template <MixMode M>
void draw_line(PixelAccess &px, int x1, int y1, int x2, int y2, uint32_t colour) {
    if (px.inside(x1, y1) && px.inside(x2, y2))
        walk_line<M, false>(px, x1, y1, x2, y2, colour);
    else
        walk_line<M, true>(px, x1, y1, x2, y2, colour);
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
    colour &= kColourBits;
    if (mode == kMixXor)
        draw_line<kMixXor>(px, x1, y1, x2, y2, colour);
    else
        draw_line<kMixCopy>(px, x1, y1, x2, y2, colour);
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

namespace {

// Pixels compared and copied 16 at a time: a block that is already the same
// is not written, so that copying an empty window into a new buffer leaves
// both untouched pages unwritten, and a copy over a picture that has barely
// changed costs little more than reading it.
constexpr int kCopyBlock = 16;

void copy_changed(const uint32_t *in, uint32_t *out, int n) {
    if (std::memcmp(in, out, size_t(n) * sizeof *in) == 0) return;
    for (int i = 0; i < n; i += kCopyBlock) {
        const int m = std::min(kCopyBlock, n - i);
        if (std::memcmp(in + i, out + i, size_t(m) * sizeof *in) == 0) continue;
        for (int k = i; k < i + m; ++k) out[k] = in[k] & kColourBits;
    }
}

}  // namespace

void surface_blit(cairo_surface_t *dst, int dx, int dy, cairo_surface_t *src, int sx, int sy, int width,
                  int height, int xor_pixels) {
    if (!xor_pixels) {
        surface_copy_rows(dst, dx, dy, src, sx, sy, width, height, copy_changed);
        return;
    }
    surface_copy_rows(dst, dx, dy, src, sx, sy, width, height, [](const uint32_t *in, uint32_t *out, int n) {
        for (int i = 0; i < n; ++i) {
            const uint32_t v = (out[i] ^ in[i]) & kColourBits;
            if (out[i] != v) out[i] = v;
        }
    });
}
