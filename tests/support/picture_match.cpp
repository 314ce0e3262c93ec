// picture_match REFERENCE RESULT [RADIUS [ALLOWANCE]]: compares two PNG
// pictures of a drawing by their structure. A pixel is lit where it differs
// from the picture's background (its most common colour); every lit pixel
// of one picture must have a lit pixel of the other within RADIUS pixels
// (default 2), both ways, but for at most ALLOWANCE pixels a side (default
// 6: the ends of anti-aliased lines). So a line that is missing, extra or
// moved by more than the radius fails however small a share of the window
// it covers. Prints what it found; exit status 0 when the pictures agree,
// 1 when they do not, 2 when a picture cannot be read.
#include <cairo.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "tests/support/picture_compare.h"

namespace {

// The picture's pixels as 0xRRGGBB, or false when it is not a PNG.
bool read_png(const char *path, int *width, int *height, std::vector<uint32_t> *pixels) {
    cairo_surface_t *s = cairo_image_surface_create_from_png(path);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return false;
    }
    cairo_surface_flush(s);
    *width = cairo_image_surface_get_width(s);
    *height = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char *data = cairo_image_surface_get_data(s);
    pixels->resize(size_t(*width) * size_t(*height));
    for (int y = 0; y < *height; ++y)
        for (int x = 0; x < *width; ++x) {
            uint32_t v;
            std::memcpy(&v, data + size_t(y) * size_t(stride) + 4 * size_t(x), 4);
            (*pixels)[size_t(y) * size_t(*width) + size_t(x)] = v & 0xFFFFFFu;
        }
    cairo_surface_destroy(s);
    return true;
}

// Lit: a channel more than 24 off the most common colour.
LinePicture lit_pixels(int width, int height, const std::vector<uint32_t> &pixels) {
    std::map<uint32_t, int> counts;
    for (uint32_t p : pixels) ++counts[p];
    uint32_t background = 0;
    int most = -1;
    for (const auto &c : counts)
        if (c.second > most) most = c.second, background = c.first;
    LinePicture picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint32_t p = pixels[size_t(y) * size_t(width) + size_t(x)];
            for (int shift = 0; shift < 24; shift += 8)
                if (std::abs(int(p >> shift & 0xFF) - int(background >> shift & 0xFF)) > 24) {
                    picture.set(x, y);
                    break;
                }
        }
    return picture;
}

}  // namespace

int main(int argc, char **argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: picture_match REFERENCE RESULT [RADIUS [ALLOWANCE]]\n");
        return 2;
    }
    const int radius = argc > 3 ? std::atoi(argv[3]) : 2, allowance = argc > 4 ? std::atoi(argv[4]) : 6;
    int w1, h1, w2, h2;
    std::vector<uint32_t> p1, p2;
    if (!read_png(argv[1], &w1, &h1, &p1) || !read_png(argv[2], &w2, &h2, &p2)) {
        std::printf("a picture cannot be read as PNG\n");
        return 2;
    }
    if (w1 != w2 || h1 != h2) {
        std::printf("the pictures are %dx%d and %dx%d\n", w1, h1, w2, h2);
        return 1;
    }
    const PictureMatch m = match_pictures(lit_pixels(w1, h1, p1), lit_pixels(w2, h2, p2), radius);
    const bool agree = m.unmatched_first <= allowance && m.unmatched_second <= allowance;
    std::printf("%s (reference first): %s\n", agree ? "the lines agree" : "the lines differ", m.describe().c_str());
    return agree ? 0 : 1;
}
