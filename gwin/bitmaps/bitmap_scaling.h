// Scaling a window's picture for a preview file: 24-bit images in the
// device-independent layout (bottom-up rows of blue, green, red, each row
// padded to four bytes), an area-averaging resampler in 12-bit fixed point
// that reduces or enlarges in both directions, and a plain stretching copy
// for the other requests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Widths and heights are kept as 16-bit unsigned values in the picture's
// header: a size outside 1..kDibSideMax is refused before any buffer is
// made.
constexpr int kDibSideMax = 65535;
bool dib24_size_ok(int width, int height);

struct Dib24 {
    int width = 0, height = 0;
    std::vector<uint8_t> bytes;  // stride() x height
    int stride() const { return (3 * width + 3) & ~3; }
    // Blue, green and red of the pixel x, y (row 0 is the bottom row).
    uint8_t *at(int x, int y) { return bytes.data() + size_t(y) * size_t(stride()) + 3 * size_t(x); }
    const uint8_t *at(int x, int y) const {
        return bytes.data() + size_t(y) * size_t(stride()) + 3 * size_t(x);
    }
};
// A black image of the size; an empty one (width 0) for a size refused by
// dib24_size_ok.
Dib24 make_dib24(int width, int height);

// One step of a coverage walk along an axis, weights in 1/4096: first is
// the share of the current cell; second > 0 the share of the next cell
// (the walk moves on), -1 the step ends on a cell boundary (the walk moves
// on), 0 the step stays within the current cell.
struct ResampleWeight {
    int32_t first = 0, second = 0;
};
std::vector<ResampleWeight> BuildCoverageWeights(int count, int step, bool reducing);

// The two scaling loops: the destination must be smaller (Reduce) or larger
// (Enlarge) than the source in both directions, and already sized.
void ReduceBitmap24(const Dib24 &source, Dib24 *destination);
void EnlargeBitmap24(const Dib24 &source, Dib24 *destination);
// The source scaled to width x height by area averaging; an empty image
// (width 0) when the request is not a reduction or an enlargement in both
// directions, or the size is refused.
Dib24 resample_dib24(const Dib24 &source, int width, int height);
// The source stretched to width x height, each destination pixel taking the
// source pixel it falls on; a copy for the same size.
Dib24 stretch_dib24(const Dib24 &source, int width, int height);

// From and to 0x00RRGGBB words, row after row from the top (the graphics
// targets' pixel order).
Dib24 dib24_from_words(const uint32_t *pixels, int width, int height);
uint32_t dib24_word(const Dib24 &image, int x, int top_row);
