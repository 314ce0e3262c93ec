// Bitmaps from images: error diffusion of a tone-curved luminance, and the
// mask of the pixels that differ from one value.
#include <cstdlib>
#include <vector>

#include "images/colour_maps.h"

namespace {

// Weighted tables for each channel, so that a luminance costs three lookups. The weights add up to
// 1, which keeps the sum of three entries within 16 bits.
struct Luminance {
    unsigned short red[256], green[256], blue[256];
    Luminance() {
        for (int i = 0; i < 256; ++i) {
            red[i] = static_cast<unsigned short>(i * 256 * 0.30);
            green[i] = static_cast<unsigned short>(i * 256 * 0.59);
            blue[i] = static_cast<unsigned short>(i * 256 * 0.11);
        }
    }
    // The tone-curved luminance of 8-bit components.
    int of(unsigned r, unsigned g, unsigned b) const {
        // Halving brings the sum below 32768. The curve then halves dark values and gives bright
        // ones a slope of 1.5; both pieces meet at 16384, which maps to 8192. White comes out at
        // about 32574, slightly under full scale.
        const int l = (red[r] + green[g] + blue[b]) >> 1;
        return l < 16384 ? l >> 1 : (((l - 16384) * 24576) >> 14) + 8192;
    }
};

const Luminance &luminance() {
    static const Luminance table;
    return table;
}

}  // namespace

extern "C" {

ImageRecord *image_dither(const ImageRecord *image) {
    if (!image || image->kind == kImageBitmap) return nullptr;
    ImageRecord *out = image_create_bitmap(image->width, image->height);
    if (!out) return nullptr;
    const Luminance &lum = luminance();
    // The tone of each map entry is worked out once in advance; other images are converted pixel
    // by pixel.
    const bool by_map = image->kind == kImageMapped && image->depth <= 16;
    std::vector<int> map_value;
    if (by_map)
        for (int k = 0; k < image->used; ++k)
            map_value.push_back(lum.of(image->red[k] >> 8, image->green[k] >> 8, image->blue[k] >> 8));
    auto pixel = [&](unsigned x, unsigned y) {
        if (by_map) {
            const unsigned long v = image_pixel_value(image, x, y);
            // An index beyond the used colours counts as black.
            return v < map_value.size() ? map_value[v] : 0;
        }
        const uint32_t c = image_pixel_rgb(image, x, y);
        return lum.of(c >> 16 & 0xFF, c >> 8 & 0xFF, c & 0xFF);
    };
    const long w = long(image->width);
    // Pixel x lives in slot x + 1, and the bounds tests below discard error that would fall
    // outside slots 1 to w.
    std::vector<int> current(size_t(w) + 2, 0), next(size_t(w) + 2, 0);
    const size_t row_bytes = image_row_bytes(out);
    for (unsigned y = 0; y < image->height; ++y) {
        // current already holds the error passed down from the row above, so the tone is added to
        // it, not assigned.
        for (unsigned x = 0; x < image->width; ++x) current[x + 1] += pixel(x, y);
        // Rows alternate in direction so that the error does not drift to one side; step points
        // ahead along the scan.
        const bool forward = y % 2 == 0;
        const long step = forward ? 1 : -1;
        unsigned char *row = out->data + size_t(y) * row_bytes;
        for (long i = 0; i < w; ++i) {
            const long x = forward ? i : w - 1 - i;
            const long at = x + 1;
            const int a = current[size_t(at)];
            // For a = 20000 the pixel is set and e = -12768, which is shared out as -5586 ahead,
            // -2394 below and behind, -3990 below and -798 below and ahead.
            const int output = a >= 16385 ? 32768 : 0;
            const int e = a - output;
            if (at + step >= 1 && at + step <= w) current[size_t(at + step)] += e * 7 / 16;
            if (at - step >= 1 && at - step <= w) next[size_t(at - step)] += e * 3 / 16;
            next[size_t(at)] += e * 5 / 16;
            if (at + step >= 1 && at + step <= w) next[size_t(at + step)] += e * 1 / 16;
            if (output) row[x / 8] = static_cast<unsigned char>(row[x / 8] | (0x80 >> (x % 8)));
        }
        // The used row is cleared before the swap because it becomes the next error row, which
        // must start at zero.
        std::fill(current.begin(), current.end(), 0);
        current.swap(next);
    }
    return out;
}

ImageRecord *image_mask_by_value(const ImageRecord *image, unsigned value) {
    if (!image || image->kind != kImageMapped || image->pixel_length != 1) return nullptr;
    ImageRecord *out = image_create_bitmap(image->width, image->height);
    if (!out) return nullptr;
    const size_t row_bytes = image_row_bytes(out);
    // Source pixels are read as one continuous run, while each bitmap row starts at a multiple of
    // row_bytes. A value above 255 matches no pixel, so every bit is set.
    const unsigned char *p = image->data;
    for (unsigned y = 0; y < image->height; ++y) {
        unsigned char *row = out->data + size_t(y) * row_bytes;
        for (unsigned x = 0; x < image->width; ++x, ++p)
            if (*p != value) row[x / 8] = static_cast<unsigned char>(row[x / 8] | (0x80 >> (x % 8)));
    }
    return out;
}

}  // extern "C"
