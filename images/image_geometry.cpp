// Sampling tables and quarter turns, pixel by pixel through the record's
// own layout (one bit, or pixel_length bytes).
#include "images/image_geometry.h"

#include <cstring>
#include <vector>

namespace {

long factor_units(double factor) {
    if (factor < 0) return long(100000 / -factor);
    return long(factor * 100000 + 0.5);
}

std::vector<unsigned> index_table(unsigned count, long units, unsigned *out_count) {
    if (units == 0) {
        *out_count = count;
        std::vector<unsigned> t(count);
        for (unsigned i = 0; i < count; ++i) t[i] = i;
        return t;
    }
    *out_count = unsigned((unsigned long long)count * (unsigned long long)units / 100000ULL);
    std::vector<unsigned> t(*out_count);
    for (unsigned i = 0; i < *out_count; ++i) t[i] = unsigned((unsigned long long)i * 100000ULL / (unsigned long long)units);
    return t;
}

ImageRecord *like(const ImageRecord *image, unsigned width, unsigned height) {
    if (image->kind == kImageBitmap) return image_create_like(image, width, height, 2);
    if (image->kind == kImageMapped) return image_create_like(image, width, height, 1);
    if (image->kind == kImageTrueColour) return image_create_truecolour(width, height);
    return nullptr;
}

// Copies one pixel between records of the same kind.
void copy_pixel(const ImageRecord *from, unsigned fx, unsigned fy, ImageRecord *to, unsigned tx, unsigned ty) {
    if (from->kind == kImageBitmap) {
        const unsigned char *s = from->data + size_t(fy) * image_row_bytes(from) + fx / 8;
        unsigned char *d = to->data + size_t(ty) * image_row_bytes(to) + tx / 8;
        const unsigned char bit = (unsigned char)(0x80 >> (tx & 7));
        if (*s & (0x80 >> (fx & 7)))
            *d |= bit;
        else
            *d &= (unsigned char)~bit;
        return;
    }
    const size_t n = size_t(from->pixel_length);
    std::memcpy(to->data + size_t(ty) * image_row_bytes(to) + size_t(tx) * n,
                from->data + size_t(fy) * image_row_bytes(from) + size_t(fx) * n, n);
}

}  // namespace

ImageRecord *image_zoom(const ImageRecord *image, double x_factor, double y_factor, unsigned x, unsigned y,
                        unsigned width, unsigned height) {
    if (!image || !image->data || x + width > image->width || y + height > image->height) return nullptr;
    unsigned out_w = 0, out_h = 0;
    const std::vector<unsigned> columns = index_table(width, factor_units(x_factor), &out_w);
    const std::vector<unsigned> rows = index_table(height, factor_units(y_factor), &out_h);
    if (out_w == 0 || out_h == 0) return nullptr;
    ImageRecord *out = like(image, out_w, out_h);
    if (!out) return nullptr;
    for (unsigned r = 0; r < out_h; ++r)
        for (unsigned c = 0; c < out_w; ++c) copy_pixel(image, x + columns[c], y + rows[r], out, c, r);
    return out;
}

ImageRecord *image_quarter_turn(const ImageRecord *image, int degrees) {
    if (!image || !image->data || degrees % 90 != 0) return nullptr;
    if (image->kind != kImageBitmap && image->kind != kImageMapped) return nullptr;
    const int quarters = ((degrees / 90) % 4 + 4) % 4;
    const unsigned w = image->width, h = image->height;
    const bool swap = quarters % 2 == 1;
    ImageRecord *out = like(image, swap ? h : w, swap ? w : h);
    if (!out) return nullptr;
    // Rows run downwards: a counter-clockwise quarter sends the right
    // column to the top row.
    for (unsigned y = 0; y < h; ++y)
        for (unsigned x = 0; x < w; ++x) {
            unsigned tx = x, ty = y;
            if (quarters == 1) tx = y, ty = w - 1 - x;
            if (quarters == 2) tx = w - 1 - x, ty = h - 1 - y;
            if (quarters == 3) tx = h - 1 - y, ty = x;
            copy_pixel(image, x, y, out, tx, ty);
        }
    return out;
}
