// picture_match REFERENCE RESULT [RADIUS [ALLOWANCE]]: compares two PNG
// pictures of a drawing by their structure. A pixel is lit where it differs
// from the picture's background (its most common colour); every lit pixel
// of one picture must have a lit pixel of the other within RADIUS pixels
// (default 2), both ways, but for at most ALLOWANCE pixels a side (default
// 6: the ends of anti-aliased lines). So a line that is missing, extra or
// moved by more than the radius fails however small a share of the window
// it covers. Prints what it found; exit status 0 when the pictures agree,
// 1 when they do not, 2 when a picture cannot be read.
//
// picture_match --fit [--light-a] [--light-b] A B: the same drawing at
// different sizes and scales (picture_fit.h): drawn are the dark pixels of
// a light picture (a channel below 160), or with --light-a or
// --light-b the lit ones of a dark picture (a channel above 64). Each
// drawing is cut to its box and scaled to a common width; at least MATCH
// (an environment variable, default 0.9) of each must lie within three
// pixels of the other, and the boxes must have the same shape.
#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "tests/support/picture_compare.h"
#include "tests/support/picture_fit.h"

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

// Drawn on a light ground: a channel below 160; on a dark ground: a
// channel above 64.
LinePicture drawn_pixels(int width, int height, const std::vector<uint32_t> &pixels, bool light) {
    LinePicture picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint32_t p = pixels[size_t(y) * size_t(width) + size_t(x)];
            const int r = int(p >> 16 & 0xFF), g = int(p >> 8 & 0xFF), b = int(p & 0xFF);
            if (light ? std::max({r, g, b}) > 64 : std::min({r, g, b}) < 160) picture.set(x, y);
        }
    return picture;
}

int fitted(int argc, char **argv) {
    std::vector<const char *> paths;
    bool light[2] = {false, false};
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--light-a") == 0) light[0] = true;
        else if (std::strcmp(argv[i], "--light-b") == 0) light[1] = true;
        else paths.push_back(argv[i]);
    }
    if (paths.size() != 2) {
        std::fprintf(stderr, "usage: picture_match --fit [--light-a] [--light-b] A B\n");
        return 2;
    }
    LinePicture pictures[2] = {LinePicture(0, 0), LinePicture(0, 0)};
    for (int k = 0; k < 2; ++k) {
        int w, h;
        std::vector<uint32_t> p;
        if (!read_png(paths[size_t(k)], &w, &h, &p)) {
            std::printf("%s cannot be read as PNG\n", paths[size_t(k)]);
            return 2;
        }
        pictures[k] = drawn_pixels(w, h, p, light[k]);
    }
    const char *threshold = std::getenv("MATCH");
    const FittedMatch m = match_fitted(pictures[0], pictures[1]);
    std::printf("%s\n", m.describe().c_str());
    return m.agrees(threshold && *threshold ? std::atof(threshold) : 0.9) ? 0 : 1;
}

}  // namespace

int main(int argc, char **argv) {
    if (argc > 1 && std::strcmp(argv[1], "--fit") == 0) return fitted(argc, argv);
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
