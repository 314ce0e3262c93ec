// Running the program on typed lines in a folder, and reading the pictures
// it writes.
#pragma once

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// The lit pixels of a picture (one flag per pixel: not the black
// background); empty when the picture cannot be read.
inline std::vector<bool> lit_pixels(const std::string &png) {
    std::vector<bool> lit;
    cairo_surface_t *image = cairo_image_surface_create_from_png(png.c_str());
    if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) {
        const int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const uint32_t p = reinterpret_cast<uint32_t *>(cairo_image_surface_get_data(image) +
                                                                y * cairo_image_surface_get_stride(image))[x];
                lit.push_back((p & 0xFFFFFF) != 0);
            }
    }
    cairo_surface_destroy(image);
    return lit;
}

// The pixels of the picture that are not the black background; -1 when the
// picture cannot be read.
inline int drawn_pixels(const std::string &png) {
    const std::vector<bool> lit = lit_pixels(png);
    if (lit.empty()) return -1;
    int drawn = 0;
    for (bool on : lit) drawn += on ? 1 : 0;
    return drawn;
}

// Pixels lit in one picture and not in the other; -1 when they differ in
// size or cannot be read.
inline int differing_pixels(const std::string &a, const std::string &b) {
    const std::vector<bool> x = lit_pixels(a), y = lit_pixels(b);
    if (x.empty() || x.size() != y.size()) return -1;
    int differ = 0;
    for (size_t k = 0; k < x.size(); ++k) differ += x[k] != y[k] ? 1 : 0;
    return differ;
}

// Runs the program on typed lines in the folder; its output.
inline std::string run_program(const std::string &folder, const std::string &lines, const char *ini) {
    std::ofstream(folder + "/input.cmd") << lines;
    std::ofstream(folder + "/velko.ini") << ini;
    const std::string command = "cd '" + folder + "' && VELKO_HOME='" + folder +
                                "' MESA_SHADER_CACHE_DISABLE=true '" VELKO_BIN_DIR
                                "/velko-occ' -alpha < input.cmd > out.txt 2> err.txt";
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(folder + "/out.txt");
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
