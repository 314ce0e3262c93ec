// Sampling tables and quarter turns, pixel by pixel through the record's
// own layout (one bit, or pixel_length bytes).
#include "images/image_geometry.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "images/colour_maps.h"
#include "images/image_hooks.h"
#include "kernel/messages/output.h"

namespace {

// Gives the factor as a whole number of 1/100000 steps, the unit index_table counts in. A positive
// factor is rounded, so 2 gives 200000; a negative one is a divisor and is cut down, so -2 gives
// 50000. Factor 0 gives 0, which index_table takes as unchanged size.
long factor_units(double factor) {
    if (factor < 0) return long(100000 / -factor);
    return long(factor * 100000 + 0.5);
}

// Entry i is the source index sampled for output index i. Count 3 with units 200000 gives six
// entries, 0 0 1 1 2 2; count 10 with units 50000 gives five, 0 2 4 6 8. The length and the
// entries are both rounded down, which keeps every entry below count.
std::vector<unsigned> index_table(unsigned count, long units, unsigned *out_count) {
    // Handled apart because units is the divisor below.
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

// A kind outside these three gives null, which image_zoom and image_quarter_turn hand on as their
// own result.
ImageRecord *like(const ImageRecord *image, unsigned width, unsigned height) {
    if (image->kind == kImageBitmap) return image_create_like(image, width, height, 2);
    if (image->kind == kImageMapped) return image_create_like(image, width, height, 1);
    if (image->kind == kImageTrueColour) return image_create_truecolour(width, height);
    return nullptr;
}

// Copies one pixel between records of the same kind.
void copy_pixel(const ImageRecord *from, unsigned fx, unsigned fy, ImageRecord *to, unsigned tx, unsigned ty) {
    // Bitmap rows hold eight pixels a byte, the leftmost in the high bit: pixel 10 is mask 0x20 of
    // byte 1. The bit is cleared as well as set, so the result does not depend on what the target
    // held before.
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
    // The row length is taken from each record separately, as the two widths usually differ; the
    // pixel length is the source's and must hold for both.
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
    // A strong reduction can round a side down to nothing: 3 columns at factor -4 give 3 * 25000 /
    // 100000 = 0.
    if (out_w == 0 || out_h == 0) return nullptr;
    ImageRecord *out = like(image, out_w, out_h);
    if (!out) return nullptr;
    for (unsigned r = 0; r < out_h; ++r)
        for (unsigned c = 0; c < out_w; ++c) copy_pixel(image, x + columns[c], y + rows[r], out, c, r);
    return out;
}

ImageRecord *image_quarter_turn(const ImageRecord *image, int degrees) {
    if (!image || !image->data || degrees % 90 != 0) return nullptr;
    // Folds the turn into 0 to 3 quarters. The remainder keeps the sign of the angle, hence the
    // added 4: -90 gives -1, then 3.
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
            // With w 3 and h 2, the pixel at column 2 of row 0 goes to column 0 of row 0 after one
            // quarter, and to column 1 of row 2 after three.
            if (quarters == 1) tx = y, ty = w - 1 - x;
            if (quarters == 2) tx = w - 1 - x, ty = h - 1 - y;
            if (quarters == 3) tx = h - 1 - y, ty = x;
            copy_pixel(image, x, y, out, tx, ty);
        }
    return out;
}

namespace {

// Takes off or adds one full turn at most, so 270 becomes -90. Angles from -540 to 540 end within
// -180 to 180, the range the quadrant cases of the callers are written for.
double normal_angle(double angle) {
    if (angle > 180) angle -= 360;
    if (angle < -180) angle += 360;
    return angle;
}

// The background as the value one pixel of the image is filled with: the
// bitmap's bit, the map index, or the three high bytes.
struct Background {
    unsigned char bit = 0, index = 0, rgb[3] = {0, 0, 0};
};

// True colour keeps the high byte of each 16-bit intensity. The other kinds take the index that
// the colour search finds in the image's own map, and a bitmap's bit is set when that index is not
// 0.
Background background_of(const ImageRecord *image) {
    Background b;
    unsigned r, g, bl;
    image_background_rgb(&r, &g, &bl);
    if (image->kind == kImageTrueColour) {
        b.rgb[0] = static_cast<unsigned char>(r >> 8);
        b.rgb[1] = static_cast<unsigned char>(g >> 8);
        b.rgb[2] = static_cast<unsigned char>(bl >> 8);
        return b;
    }
    unsigned char index = 0;
    image_find_colour(image, r, g, bl, &index);
    b.index = index;
    b.bit = index != 0;
    return b;
}

}  // namespace

// The locals start at 0, so an empty hook yields black. The integer division cuts down: 50 percent
// gives 32767, and 100 gives exactly 65535.
void image_background_rgb(unsigned *red, unsigned *green, unsigned *blue) {
    int r = 0, g = 0, b = 0;
    if (image_hooks().background_percent) image_hooks().background_percent(&r, &g, &b);
    *red = unsigned(r * 65535 / 100);
    *green = unsigned(g * 65535 / 100);
    *blue = unsigned(b * 65535 / 100);
}

// Turns the corner about the centre, then steps from it to the lower-left corner of the box around
// the turned picture. u and o are the pixel distances left and down to that corner, and scale
// makes them world units. The third coordinate is left alone.
int rotate_reference_point(double point[3], const double centre[3], double angle, double scale, unsigned width,
                           unsigned height) {
    angle = normal_angle(angle);
    const double t = angle * M_PI / 180, s = std::sin(t), c = std::cos(t);
    const double w = width, h = height;
    const double px = point[0] - centre[0], py = point[1] - centre[1];
    double x = centre[0] + px * c - py * s, y = centre[1] + px * s + py * c;
    const double m = std::fabs(w * s), r = m + std::fabs(h * c);
    double u = 0, o = 0;
    // Which corner of the picture lies furthest left or lowest depends on the quadrant. For a 4 by
    // 2 image turned by 90, the upper left corner swings out to the left, so u is 2 and o is 0.
    if (angle >= 0 && angle <= 90) {
        u = std::fabs(h * s);
    } else if (angle > 90) {
        u = std::trunc(std::fabs(w * c) + std::fabs(h * s)) + 1;
        o = std::fabs(h * c);
    } else if (angle >= -90) {
        o = m;
    } else {
        u = std::fabs(w * c);
        o = std::trunc(r) + 1;
    }
    point[0] = x - u * scale;
    point[1] = y - o * scale;
    if (angle > 90) return int(std::trunc(std::fabs(w * c) + std::fabs(h * s))) + 1;
    return int(std::trunc(r)) + 1;
}

// Builds the turned picture in a new buffer filled with background, then sends each source pixel
// forward to its new place. The record's data and size change only after the last return of 0, but
// point is already moved by then.
int image_rotate(ImageRecord *image, double angle, double point[3], double scale, const double centre[3],
                 int verbose) {
    if (!image || !image->data) return 0;
    if (image->kind == kImageMapped && image->pixel_length != 1) return 0;
    angle = normal_angle(angle);
    if (verbose) {
        vel_printf("  Rotate of %lf degrees ...", angle);
        std::fflush(stdout);
    }
    // Must come before the record's width and height are replaced, since it works from the old
    // size.
    rotate_reference_point(point, centre, angle, scale, image->width, image->height);
    const Background bg = background_of(image);
    // The angle changes sign because rows run downwards while the world's y runs upwards.
    const double phi = -angle, f = phi * M_PI / 180, c = std::cos(f), s = std::sin(f);
    const double w = image->width, h = image->height;
    // Bounding size of the turned rectangle, cut to whole pixels plus one so that a fractional
    // edge still has room. The product is taken in 64 bits so that the limit test itself cannot
    // wrap.
    const unsigned nh = unsigned(std::trunc(std::fabs(h * c) + std::fabs(w * s))) + 1;
    const unsigned nw = unsigned(std::trunc(std::fabs(h * s) + std::fabs(w * c))) + 1;
    if ((unsigned long long)nw * nh > kImagePixelsMax) return 0;
    // A copy of the record with the new size, used only to ask image_row_bytes for the new row
    // length; its data pointer still belongs to the image.
    ImageRecord shape = *image;
    shape.width = nw;
    shape.height = nh;
    const size_t row = image_row_bytes(&shape), in_row = image_row_bytes(image);
    unsigned char *data = static_cast<unsigned char *>(std::malloc(row * nh));
    if (!data) return 0;
    for (unsigned y = 0; y < nh; ++y) {
        unsigned char *d = data + size_t(y) * row;
        if (image->kind == kImageBitmap)
            std::memset(d, bg.bit ? 0xff : 0, row);
        else if (image->kind == kImageMapped)
            std::memset(d, bg.index, row);
        else
            for (unsigned x = 0; x < nw; ++x) std::memcpy(d + size_t(x) * 3, bg.rgb, 3);
    }
    double H = 0, I = 0;
    if (phi > 0) {
        H = h * s;
        if (phi > 90) H = h * s - w * c, I = -h * c;
    } else if (phi > -90) {
        I = -w * s;
    } else {
        H = -w * c;
        I = -w * s - h * c;
    }
    std::vector<long> col_x(image->width), col_y(image->width), row_x(image->height), row_y(image->height);
    // Positions are kept in eighths of a pixel and split into a column part and a row part, so the
    // inner loop only adds. At 45 degrees, column 3 gives 8 * 3 * 0.7071 = 16.97, kept as 16,
    // which is pixel 2 after the shift.
    for (unsigned j = 0; j < image->width; ++j) col_x[j] = long(8 * j * c), col_y[j] = long(8 * j * s);
    for (unsigned i = 0; i < image->height; ++i)
        row_x[i] = long(8 * (H - i * s)), row_y[i] = long(8 * (i * c + I));
    const size_t n = size_t(image->pixel_length);
    for (unsigned i = 0; i < image->height; ++i) {
        const unsigned char *src = image->data + size_t(i) * in_row;
        for (unsigned j = 0; j < image->width; ++j) {
            const long X = (row_x[i] + col_x[j]) >> 3, Y = (row_y[i] + col_y[j]) >> 3;
            // Cutting to eighths can put an edge pixel just outside the box, so rows are tested
            // here and columns in the loop below.
            if (Y < 0 || Y >= long(nh)) continue;
            unsigned char *d = data + size_t(Y) * row;
            // Neighbouring source pixels can land two columns apart after rounding, so each one
            // also fills the column to its right. Where a later pixel lands on that column it
            // simply overwrites the copy.
            for (long x = X; x <= X + 1; ++x) {
                if (x < 0 || x >= long(nw)) continue;
                if (image->kind == kImageBitmap) {
                    const unsigned char m = static_cast<unsigned char>(0x80 >> (x & 7));
                    if (src[j / 8] & (0x80 >> (j & 7)))
                        d[x / 8] |= m;
                    else
                        d[x / 8] &= static_cast<unsigned char>(~m);
                } else {
                    std::memcpy(d + size_t(x) * n, src + size_t(j) * n, n);
                }
            }
        }
    }
    // The old buffer is released with free and the new one comes from malloc, so the record's data
    // must be from the same allocator. Nothing after this point can fail.
    std::free(image->data);
    image->data = data;
    image->width = nw;
    image->height = nh;
    if (verbose) {
        vel_printf("done\n");
        std::fflush(stdout);
    }
    return 1;
}
