// Direct access to the pixels of an image surface (an internal header of
// the window layer's pixel code): the 0x00RRGGBB words between a flush and a
// mark-dirty, so that Cairo's own drawing and ours never see stale pixels.
#pragma once

#include <cairo.h>

#include <cstdint>

constexpr uint32_t kColourBits = 0x00FFFFFF;

class PixelAccess {
public:
    explicit PixelAccess(cairo_surface_t *s) : s_(s) {
        cairo_surface_flush(s_);
        data_ = cairo_image_surface_get_data(s_);
        stride_ = cairo_image_surface_get_stride(s_);
        width_ = cairo_image_surface_get_width(s_);
        height_ = cairo_image_surface_get_height(s_);
    }
    ~PixelAccess() { cairo_surface_mark_dirty(s_); }
    PixelAccess(const PixelAccess &) = delete;
    PixelAccess &operator=(const PixelAccess &) = delete;

    bool inside(int x, int y) const { return data_ && x >= 0 && y >= 0 && x < width_ && y < height_; }
    uint32_t *at(int x, int y) { return reinterpret_cast<uint32_t *>(data_ + y * stride_) + x; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    cairo_surface_t *s_;
    unsigned char *data_ = nullptr;
    int stride_ = 0, width_ = 0, height_ = 0;
};

