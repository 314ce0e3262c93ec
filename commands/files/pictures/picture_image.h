// A picture in memory as the image files and the window's pixel path hand
// it over: rows from the top, either 8-bit indexes into a colour map of 256
// entries (16-bit components, an 8-bit value v stored as v * 257) or 24-bit
// red, green, blue bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct PictureImage {
    int width = 0, height = 0;
    int bits = 8;                       // 8 indexed or 24 direct colour
    std::vector<uint8_t> pixels;        // width x height x (bits / 8) bytes
    std::vector<uint16_t> red, green, blue;  // 256 entries each when bits is 8
};

// Largest width and height a picture file may give; larger files are
// refused as damaged rather than allocated.
constexpr int kPictureSideMax = 16384;
// Largest pixel count (width x height) a picture file may give.
constexpr long long kPicturePixelsMax = 64LL * 1024 * 1024;

// The picture's pixel (x, y) as 0x00RRGGBB.
uint32_t picture_pixel(const PictureImage &p, int x, int y);
