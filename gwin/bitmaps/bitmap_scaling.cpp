// The area-averaging resampler and the stretching copy of the preview.
#include "gwin/bitmaps/bitmap_scaling.h"

#include <algorithm>

namespace {
// A horizontal and a vertical weight are multiplied, so a full share is 4096 * 4096 = 2^24 and the
// sums are brought back by a shift of 24. The largest sum, 255 * 2^24, still fits in 32 unsigned
// bits.
constexpr int32_t kOne = 4096;  // 1.0 in the weights' fixed point
}  // namespace

bool dib24_size_ok(int width, int height) {
    return width >= 1 && height >= 1 && width <= kDibSideMax && height <= kDibSideMax;
}

// The bytes start at zero, padding included, and the scaling loops write only the pixels. A width
// of 5 takes 15 bytes of colour and a stride of 16.
Dib24 make_dib24(int width, int height) {
    Dib24 d;
    if (!dib24_size_ok(width, height)) return d;
    d.width = width;
    d.height = height;
    d.bytes.assign(size_t(d.stride()) * size_t(height), 0);
    return d;
}

// Walks the longer axis of n pixels in steps of a, where a cell of the shorter axis is n long; c
// is the position inside the cell. It needs a <= n, so that a step crosses at most one boundary.
// For n 3 and a 2, reducing gives (2730, 0), (1365, 1365), (2730, -1), and enlarging gives (4096,
// 0), (2048, 2048), (4096, -1).
std::vector<ResampleWeight> BuildCoverageWeights(int n, int a, bool reducing) {
    std::vector<ResampleWeight> w(size_t(n > 0 ? n : 0));
    if (n <= 0 || a <= 0) return w;
    const int32_t full = reducing ? int32_t((int64_t(a) * kOne) / n) : kOne;
    // When reducing, the shares of all steps in one cell add up to about 1; when enlarging, the
    // two shares of a single step do. Division truncates, so a total may fall just below 4096 but
    // not above it.
    const int64_t divisor = reducing ? n : a;
    int64_t c = 0;
    for (ResampleWeight &e : w) {
        int64_t s = c + a;
        if (s > n) {
            e.first = int32_t(((n - c) * kOne) / divisor);
            s -= n;
            e.second = int32_t((s * kOne) / divisor);
        } else {
            e.first = full;
            e.second = 0;
            // An exact hit still has to advance the walk although the next cell gets nothing. The
            // loops therefore add on second > 0 but move on second != 0. The last step always ends
            // here, as n steps of a make a whole number of cells.
            if (s == n) {
                e.second = -1;
                s = 0;
            }
        }
        c = s;
    }
    return w;
}

// The destination drives the loops and the source position follows the weights. Each result mixes
// up to four source pixels.
void EnlargeBitmap24(const Dib24 &src, Dib24 *dst) {
    const std::vector<ResampleWeight> wx = BuildCoverageWeights(dst->width, src.width, false);
    const std::vector<ResampleWeight> wy = BuildCoverageWeights(dst->height, src.height, false);
    int sy = 0;
    for (int y = 0; y < dst->height && sy < src.height; ++y) {
        const ResampleWeight &ry = wy[size_t(y)];
        const int next_row = sy + 1 < src.height ? sy + 1 : sy;
        int sx = 0;
        for (int x = 0; x < dst->width && sx < src.width; ++x) {
            const ResampleWeight &rx = wx[size_t(x)];
            const int next_col = sx + 1 < src.width ? sx + 1 : sx;
            uint8_t *out = dst->at(x, y);
            for (int k = 0; k < 3; ++k) {
                // With weights 2048 and 2048 across, 4096 down and source values 100 and 200, the
                // shifted sum is 150. A pixel lying inside one source cell has both weights at
                // 4096 and is copied exactly.
                uint32_t sum = uint32_t(ry.first) * uint32_t(rx.first) * src.at(sx, sy)[k];
                if (rx.second > 0) sum += uint32_t(ry.first) * uint32_t(rx.second) * src.at(next_col, sy)[k];
                if (ry.second > 0) sum += uint32_t(ry.second) * uint32_t(rx.first) * src.at(sx, next_row)[k];
                if (rx.second > 0 && ry.second > 0)
                    sum += uint32_t(ry.second) * uint32_t(rx.second) * src.at(next_col, next_row)[k];
                out[k] = uint8_t(sum >> 24);
            }
            if (rx.second != 0) ++sx;
        }
        if (ry.second != 0) ++sy;
    }
}

// Here the source drives the loops: each source pixel is spread over up to four destination cells.
// current collects the destination row being filled, next the part that spills into the row after
// it.
void ReduceBitmap24(const Dib24 &src, Dib24 *dst) {
    const std::vector<ResampleWeight> wx = BuildCoverageWeights(src.width, dst->width, true);
    const std::vector<ResampleWeight> wy = BuildCoverageWeights(src.height, dst->height, true);
    // One more column than the destination has takes the share a last
    // boundary step would give the next cell (it is always zero).
    const size_t row_sums = 3 * (size_t(dst->width) + 1);
    std::vector<uint32_t> current(row_sums, 0), next(row_sums, 0);
    int dy = 0;
    for (int y = 0; y < src.height && dy < dst->height; ++y) {
        const ResampleWeight &ry = wy[size_t(y)];
        int dx = 0;
        for (int x = 0; x < src.width; ++x) {
            const ResampleWeight &rx = wx[size_t(x)];
            const uint8_t *p = src.at(x, y);
            for (int k = 0; k < 3; ++k) {
                const size_t here = 3 * size_t(dx) + size_t(k), there = here + 3;
                current[here] += uint32_t(ry.first) * uint32_t(rx.first) * p[k];
                if (rx.second > 0) current[there] += uint32_t(ry.first) * uint32_t(rx.second) * p[k];
                if (ry.second > 0) next[here] += uint32_t(ry.second) * uint32_t(rx.first) * p[k];
                if (rx.second > 0 && ry.second > 0) next[there] += uint32_t(ry.second) * uint32_t(rx.second) * p[k];
            }
            // The last source column ends on a boundary and would step past the last destination
            // column; the guard keeps dx inside.
            if (rx.second != 0 && dx < dst->width - 1) ++dx;
        }
        // A crossed or reached boundary means the destination row has all its shares. current is
        // cleared before the swap, so that the spilled shares become the new current and next
        // starts at zero. The last source row always ends on a boundary, so no row is left over
        // after the loop.
        if (ry.second != 0) {
            uint8_t *out = dst->at(0, dy);
            for (size_t i = 0; i < 3 * size_t(dst->width); ++i) out[i] = uint8_t(current[i] >> 24);
            std::fill(current.begin(), current.end(), 0u);
            current.swap(next);
            ++dy;
        }
    }
}

Dib24 resample_dib24(const Dib24 &source, int width, int height) {
    if (!dib24_size_ok(width, height) || source.width < 1 || source.height < 1) return Dib24();
    // Both directions must change the same way, which also guarantees the step <= count that the
    // weights need. 200 x 100 to 100 x 100 is refused because the height stays equal.
    const bool down = width < source.width && height < source.height;
    const bool up = width > source.width && height > source.height;
    if (!down && !up) return Dib24();
    Dib24 out = make_dib24(width, height);
    if (down) ReduceBitmap24(source, &out);
    else EnlargeBitmap24(source, &out);
    return out;
}

Dib24 stretch_dib24(const Dib24 &source, int width, int height) {
    Dib24 out = make_dib24(width, height);
    if (out.width == 0 || source.width < 1 || source.height < 1) return Dib24();
    for (int y = 0; y < height; ++y) {
        // The 64-bit product is needed because 65535 * 65535 exceeds an int. Truncation keeps the
        // index below the source size: from 3 rows to 6, row 5 takes 15 / 6 = 2.
        const int sy = int(int64_t(y) * source.height / height);
        for (int x = 0; x < width; ++x) {
            const int sx = int(int64_t(x) * source.width / width);
            const uint8_t *p = source.at(sx, sy);
            uint8_t *q = out.at(x, y);
            q[0] = p[0];
            q[1] = p[1];
            q[2] = p[2];
        }
    }
    return out;
}

// The caller supplies width * height words without padding. The top byte of each word is dropped.
Dib24 dib24_from_words(const uint32_t *pixels, int width, int height) {
    Dib24 d = make_dib24(width, height);
    if (d.width == 0) return d;
    for (int top = 0; top < height; ++top)
        for (int x = 0; x < width; ++x) {
            const uint32_t w = pixels[size_t(top) * size_t(width) + size_t(x)];
            // The words run from the top and the image from the bottom: with height 10, the first
            // row goes to row 9.
            uint8_t *q = d.at(x, height - 1 - top);
            q[0] = uint8_t(w & 0xFF);
            q[1] = uint8_t(w >> 8 & 0xFF);
            q[2] = uint8_t(w >> 16 & 0xFF);
        }
    return d;
}

// Undoes the same row flip and byte order for one pixel, leaving the top byte 0. Nothing is
// range-checked, so x and top_row must lie inside the image.
uint32_t dib24_word(const Dib24 &image, int x, int top_row) {
    const uint8_t *p = image.at(x, image.height - 1 - top_row);
    return uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
}
