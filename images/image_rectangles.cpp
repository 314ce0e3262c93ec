// Rectangles cut out, filled and copied, and the smoothing mean.
#include "images/image_rectangles.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "images/colour_maps.h"
#include "kernel/messages/output.h"

namespace {

// The leftmost pixel is the top bit, so x = 10 is byte 1 with mask 0x20.
bool bit_at(const unsigned char *row, unsigned x) { return (row[x / 8] & (0x80 >> (x & 7))) != 0; }
// Writes clear bits as well as set ones, unlike bitmap_copy_bits, so old contents of the pixel do
// not matter.
void put_bit(unsigned char *row, unsigned x, bool on) {
    const unsigned char m = static_cast<unsigned char>(0x80 >> (x & 7));
    if (on)
        row[x / 8] |= m;
    else
        row[x / 8] &= static_cast<unsigned char>(~m);
}

// The limits of the square filters: false when they do not run.
bool square_filter_limits(const ImageRecord *image, int n, int *x, int *y, int *width, int *height) {
    if (!image || !image->data || image->kind != kImageBitmap || n < 3 || n > 255) return false;
    // The overhang comes off the width before x becomes 0; the other order would lose it. x = -3
    // with width 10 becomes x = 0 with width 7.
    if (*x < 0) *width += *x, *x = 0;
    if (*y < 0) *height += *y, *y = 0;
    *width = std::min(*width, int(image->width) - *x);
    *height = std::min(*height, int(image->height) - *y);
    // n must be strictly smaller than both sides because a window also reads row i + n and column
    // c + n.
    return *width > 0 && *height > 0 && n < *width && n < *height;
}

// Both filters: value true looks for set borders and sets the squares.
void square_filter(ImageRecord *image, int n, int x, int y, int width, int height, bool value) {
    if (!square_filter_limits(image, n, &x, &y, &width, &height)) return;
    const size_t row = image_row_bytes(image);
    // Comparing with value lets one set of tests serve both filters. Coordinates here are relative
    // to the clipped rectangle.
    auto at = [&](int c, int r) { return bit_at(image->data + size_t(y + r) * row, unsigned(x + c)) == value; };
    // The first column of a window's border row (from c) that fails, or -1.
    auto row_fails = [&](int r, int c) {
        for (int k = 0; k < n; ++k)
            if (!at(c + k, r)) return k;
        return -1;
    };
    auto column_holds = [&](int c, int r0, int r1) {
        for (int r = r0; r <= r1; ++r)
            if (!at(c, r)) return false;
        return true;
    };
    for (int i = 0; i + n < height; ++i) {
        bool previous = false;
        for (int c = 0; c + n < width;) {
            bool pass;
            if (!previous) {
                int k = row_fails(i, c);
                if (k < 0) k = row_fails(i + n, c);
                if (k >= 0) {
                    // Every window starting at or before the failing column would have it in the
                    // same border row, so the search resumes just past it. With c = 4 and k = 2,
                    // column 6 fails and the next start is 7.
                    c += k + 1;
                    continue;
                }
                pass = n <= 2 || (column_holds(c + n, i + 1, i + n - 2) && column_holds(c, i + 1, i + n - 2));
            } else {
                // After a window that passed, only the new right column is tested; the rest relies
                // on that window's result and on the square it wrote. This is why previous must be
                // reset for each row.
                pass = column_holds(c + n, i, i + n - 1);
            }
            if (pass)
                for (int r = i; r < i + n; ++r)
                    for (int k = c; k < c + n; ++k) put_bit(image->data + size_t(y + r) * row, unsigned(x + k), value);
            previous = pass;
            ++c;
        }
    }
}

}  // namespace

extern "C" {

void bitmap_close_squares(ImageRecord *image, int n, int x, int y, int width, int height) {
    square_filter(image, n, x, y, width, height, true);
}

void bitmap_open_squares(ImageRecord *image, int n, int x, int y, int width, int height) {
    square_filter(image, n, x, y, width, height, false);
}

ImageRecord *IMAGE_clip(const ImageRecord *image, int x, int y, int width, int height) {
    if (!image || !image->data) return nullptr;
    if (width < 0 || height < 0) {
        vel_printf("(IMAGE_clip) Wrong h || w sizes\n");
        return nullptr;
    }
    // May leave the width negative when the rectangle lies wholly to the left; the clamp further
    // down turns that into 0.
    if (x < 0) width += x, x = 0;
    if (y < 0) height += y, y = 0;
    // x equal to the width gets through, but leaves a width of 0, which the constructors refuse.
    // The result is then null without a message.
    if (unsigned(x) > image->width) {
        vel_printf("(IMAGE_clip) Error scr_x > image->width\n");
        return nullptr;
    }
    if (unsigned(y) > image->height) {
        vel_printf("(IMAGE_clip) Error scr_y > image->height\n");
        return nullptr;
    }
    width = std::max(0, std::min(width, int(image->width) - x));
    height = std::max(0, std::min(height, int(image->height) - y));
    ImageRecord *out = nullptr;
    if (image->kind == kImageBitmap)
        out = image_create_bitmap(unsigned(width), unsigned(height));
    else if (image->kind == kImageMapped)
        out = image_create_like(image, unsigned(width), unsigned(height), 1);
    else if (image->kind == kImageTrueColour)
        out = image_create_truecolour(unsigned(width), unsigned(height));
    if (!out) return nullptr;
    const size_t in_row = image_row_bytes(image), out_row = image_row_bytes(out);
    for (int r = 0; r < height; ++r) {
        const unsigned char *s = image->data + size_t(y + r) * in_row;
        unsigned char *d = out->data + size_t(r) * out_row;
        if (image->kind == kImageBitmap) {
            // Goes bit by bit because x need not fall on a byte boundary, whereas each output row
            // starts at bit 7.
            for (int c = 0; c < width; ++c) put_bit(d, unsigned(c), bit_at(s, unsigned(x + c)));
        } else {
            const size_t n = size_t(image->pixel_length);
            std::memcpy(d, s + size_t(x) * n, size_t(width) * n);
        }
    }
    return out;
}

int image_fill_rectangle(ImageRecord *image, int x, int y, int width, int height, int value) {
    if (!image || !image->data) return 0;
    if (x < 0) width += x, x = 0;
    if (y < 0) height += y, y = 0;
    // Only the corner is tested. A width or height that has dropped to 0 or below still returns 1,
    // with nothing written.
    if (unsigned(x) >= image->width || unsigned(y) >= image->height) return 0;
    width = std::min(width, int(image->width) - x);
    height = std::min(height, int(image->height) - y);
    const size_t row = image_row_bytes(image);
    for (int r = 0; r < height; ++r) {
        unsigned char *d = image->data + size_t(y + r) * row;
        if (image->kind == kImageBitmap)
            for (int c = 0; c < width; ++c) put_bit(d, unsigned(x + c), value != 0);
        else if (image->kind == kImageMapped && image->pixel_length == 1)
            std::memset(d + x, value & 0xff, size_t(std::max(width, 0)));
    }
    return 1;
}

// Clear source bits leave the destination as it was, so a caller wanting an exact copy must clear
// the target first. Both positions must be non-negative and may exceed 7: bit 10 starts in byte 1
// with mask 0x20.
void bitmap_copy_bits(unsigned char *destination, const unsigned char *source, int destination_bit,
                      int source_bit, int count) {
    destination += destination_bit / 8;
    source += source_bit / 8;
    unsigned dm = 0x80u >> (destination_bit & 7), sm = 0x80u >> (source_bit & 7);
    for (int i = 0; i < count; ++i) {
        if (*source & sm) *destination |= static_cast<unsigned char>(dm);
        // The pointer moves on only when its mask runs out, and is not read again unless another
        // bit is due, so no byte past the last one needed is touched.
        if ((sm >>= 1) == 0) sm = 0x80, ++source;
        if ((dm >>= 1) == 0) dm = 0x80, ++destination;
    }
}

int image_copy_rectangle(ImageRecord *destination, const ImageRecord *source, int dx, int dy, int width,
                         int height, int sx, int sy) {
    if (!destination || !source || !destination->data || !source->data) return 0;
    // Pixels are copied without conversion. Colour maps are not compared either: a mapped pixel
    // keeps its value and takes on the destination's colour for it.
    if (destination->kind != source->kind) {
        vel_printf("(libimage) Image type mismatch\n");
        return 0;
    }
    // Negative positions are refused here, whereas IMAGE_clip and image_fill_rectangle shrink the
    // rectangle.
    if (dx < 0 || dy < 0 || sx < 0 || sy < 0) return 0;
    if (unsigned(sx) > source->width || unsigned(sy) > source->height) return 0;
    if (unsigned(dx) > destination->width || unsigned(dy) > destination->height) return 0;
    width = std::min({width, int(source->width) - sx, int(destination->width) - dx});
    height = std::min({height, int(source->height) - sy, int(destination->height) - dy});
    const size_t srow = image_row_bytes(source), drow = image_row_bytes(destination);
    // The rows go through memcpy, so if both arguments are the same record the two rectangles must
    // not overlap.
    for (int r = 0; r < height; ++r) {
        unsigned char *d = destination->data + size_t(dy + r) * drow;
        const unsigned char *s = source->data + size_t(sy + r) * srow;
        if (source->kind == kImageBitmap)
            bitmap_copy_bits(d, s, dx, sx, width);
        else if (source->kind == kImageMapped && source->pixel_length == 1)
            std::memcpy(d + dx, s + sx, size_t(std::max(width, 0)));
        else if (source->kind == kImageTrueColour)
            std::memcpy(d + size_t(dx) * 3, s + size_t(sx) * 3, size_t(std::max(width, 0)) * 3);
    }
    return 1;
}

ImageRecord *image_smooth_truecolour(const ImageRecord *image, int iterations) {
    if (!image || !image->data || iterations <= 0) return nullptr;
    // The cast only lets one variable hold both the input and the later results. The comparisons
    // with image below keep the caller's record from being freed.
    ImageRecord *current = const_cast<ImageRecord *>(image);
    for (int pass = 0; pass < iterations; ++pass) {
        // From the second pass on current is true colour, so view is the same record and no copy
        // is made.
        ImageRecord *view = image_expand(current);
        if (!view) {
            if (current != image) image_free(current);
            return nullptr;
        }
        const unsigned w = view->width, h = view->height;
        // A separate output is needed because each mean must use the values from before this pass.
        ImageRecord *next = image_create_truecolour(w, h);
        if (next) {
            for (unsigned y = 0; y < h; ++y)
                for (unsigned x = 0; x < w; ++x)
                    for (int ch = 0; ch < 3; ++ch) {
                        unsigned sum = 0;
                        for (int j = -1; j <= 1; ++j)
                            for (int i = -1; i <= 1; ++i) {
                                const long nx = long(x) + i, ny = long(y) + j;
                                const bool inside = nx >= 0 && ny >= 0 && nx < long(w) && ny < long(h);
                                // A neighbour outside the image is replaced by the centre pixel
                                // itself. In a corner five of the nine fall outside, so the centre
                                // counts six times.
                                const unsigned px = inside ? unsigned(nx) : x, py = inside ? unsigned(ny) : y;
                                sum += view->data[(size_t(py) * w + px) * 3 + size_t(ch)];
                            }
                        // Rounds up: a sum of 10 gives 2. The largest sum, 9 x 255 = 2295, gives
                        // 255 and still fits the byte.
                        next->data[(size_t(y) * w + x) * 3 + size_t(ch)] = static_cast<unsigned char>((sum + 8) / 9);
                    }
        }
        // Released before next is checked, so a failed allocation leaks nothing. When view and
        // current are one record, only the second line can free it.
        if (view != current) image_free(view);
        if (current != image) image_free(current);
        if (!next) return nullptr;
        current = next;
    }
    return current;
}

ImageRecord *image_smooth(const ImageRecord *image, int iterations, int verbose) {
    if (!image || !image->data || iterations <= 0) return nullptr;
    if (verbose) {
        vel_printf("  Smoothing...");
        std::fflush(stdout);
    }
    ImageRecord *current = image_smooth_truecolour(image, iterations);
    if (!current) return nullptr;
    // image_reduce receives the address of current, so the record freed or returned afterwards is
    // whichever one current then points to.
    if (!image_reduce(&current, 255, verbose)) {
        image_free(current);
        return nullptr;
    }
    if (verbose) {
        vel_printf("done\n");
        std::fflush(stdout);
    }
    return current;
}

}  // extern "C"
