// Least-squares rectification: the column and row parts of the polynomials
// are tabulated once, so resampling is integer work.
#include "images/image_rectify.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "images/colour_maps.h"
#include "images/image_geometry.h"
#include "kernel/messages/output.h"

extern "C" {

// Gaussian elimination with row exchange on a row-major size x size matrix. Both a and b are
// overwritten, and x is written only once every pivot has passed. The rows (0 2) and (4 2) with b
// = (2, 8) are exchanged, then give x[1] = 1 and x[0] = (8 - 2) / 4 = 1.5.
int gauss_solve(int size, double *a, double *b, double *x) {
    for (int j = 0; j < size - 1; ++j) {
        int p = j;
        for (int i = j + 1; i < size; ++i)
            if (std::fabs(a[i * size + j]) > std::fabs(a[p * size + j])) p = i;
        // The limit is absolute, so whether a system counts as singular depends on the scale of
        // its coefficients.
        if (std::fabs(a[p * size + j]) < 1e-7) return 0;
        if (p != j) {
            // Columns left of j are not read again, so they need no exchange.
            for (int k = j; k < size; ++k) std::swap(a[p * size + k], a[j * size + k]);
            std::swap(b[p], b[j]);
        }
        for (int i = j + 1; i < size; ++i) {
            const double f = a[i * size + j] / a[j * size + j];
            for (int k = j; k < size; ++k) a[i * size + k] -= f * a[j * size + k];
            b[i] -= f * b[j];
        }
    }
    // The loop stops one column short, so the last pivot is tested here, before the back
    // substitution divides by it.
    if (std::fabs(a[(size - 1) * size + size - 1]) < 1e-7) return 0;
    for (int i = size - 1; i >= 0; --i) {
        double v = b[i];
        for (int k = i + 1; k < size; ++k) v -= a[i * size + k] * x[k];
        x[i] = v / a[i * size + i];
    }
    return 1;
}

// Forms the normal equations, the transpose of m times m and times rhs, and solves those. m holds
// one observation a row. The sums are local, so m and rhs survive the elimination and mrectify can
// use one design matrix twice.
int least_squares_solve(int count, int terms, const double *m, const double *rhs, double *solution) {
    const size_t nt = static_cast<size_t>(terms);
    std::vector<double> n(nt * nt, 0.0), v(nt, 0.0);
    for (int r = 0; r < count; ++r)
        for (int i = 0; i < terms; ++i) {
            v[size_t(i)] += m[r * terms + i] * rhs[r];
            for (int j = 0; j < terms; ++j) n[size_t(i * terms + j)] += m[r * terms + i] * m[r * terms + j];
        }
    return gauss_solve(terms, n.data(), v.data(), solution);
}

// Works in two stages: a new scale and origin from the point pairs, then, if the points still
// disagree, a polynomial fit that resamples the image in place. origin and scale are both input
// and output; origin[2] is not touched.
int mrectify(ImageRecord *image, int count, int order, const double (*from)[3], const double (*to)[3],
             double origin[3], double *scale) {
    if (!image || !image->data || count < 3 || !scale || *scale == 0) return 0;
    // The background fill below uses a single byte as colour index, so wider pixels are refused.
    if (image->kind == kImageMapped && image->pixel_length != 1) return 0;
    int t = std::max(1, std::min(order, 3));
    // A fit has one constant and t powers each of x and y. With 4 points, order 3 would need 7
    // terms, so t drops to 1 and 3 terms remain.
    if (2 * t + 1 > count) t = (count - 1) / 2;
    const int terms = 2 * t + 1;
    const double k = *scale, ox0 = origin[0], oy0 = origin[1];
    const size_t nc = static_cast<size_t>(count);
    std::vector<double> ax(nc), ay(nc), bx(nc), by(nc);
    for (int i = 0; i < count; ++i) {
        // The from points become pixel positions, while the to points stay in the units of the
        // origin.
        ax[size_t(i)] = (from[i][0] - ox0) / k, ay[size_t(i)] = (from[i][1] - oy0) / k;
        bx[size_t(i)] = to[i][0] - ox0, by[size_t(i)] = to[i][1] - oy0;
    }
    const double diagonal = std::hypot(double(image->width), double(image->height));
    double sum = 0;
    int pairs = 0;
    for (int i = 0; i < count; ++i)
        for (int j = i + 1; j < count; ++j) {
            const double a = std::hypot(ax[size_t(i)] - ax[size_t(j)], ay[size_t(i)] - ay[size_t(j)]);
            // Pairs less than a pixel apart, or further apart than the image's diagonal, are left
            // out; this also prevents division by 0.
            if (a < 1 || a > diagonal) continue;
            sum += std::hypot(bx[size_t(i)] - bx[size_t(j)], by[size_t(i)] - by[size_t(j)]) / a;
            ++pairs;
        }
    // The mean units per pixel: points 100 pixels apart with targets 200 units apart suggest 2.
    // Without a usable pair the old scale stays.
    const double k2 = pairs ? sum / pairs : k;
    double mx = 0, my = 0;
    for (int i = 0; i < count; ++i) mx += bx[size_t(i)] - ax[size_t(i)] * k2, my += by[size_t(i)] - ay[size_t(i)] * k2;
    double ox = ox0 + mx / count, oy = oy0 + my / count;
    // Undoes the early store of origin and scale, so every later failure must leave through it.
    auto restore = [&]() {
        origin[0] = ox0, origin[1] = oy0, *scale = k;
        return 0;
    };
    std::vector<double> tx(nc), ty(nc);
    double misfit = 0;
    for (int i = 0; i < count; ++i) {
        tx[size_t(i)] = (to[i][0] - ox) / k2, ty[size_t(i)] = (to[i][1] - oy) / k2;
        misfit += std::pow(tx[size_t(i)] - ax[size_t(i)], 2) + std::pow(ty[size_t(i)] - ay[size_t(i)], 2);
    }
    origin[0] = ox, origin[1] = oy, *scale = k2;
    // This is the root of the summed squares, not a mean. Four points each half a pixel off give
    // 1.0, so only origin and scale change and the pixels stay.
    if (std::sqrt(misfit) < 1.1) return 1;
    std::vector<double> design(nc * static_cast<size_t>(terms));
    for (int i = 0; i < count; ++i) {
        double *row = &design[size_t(i * terms)];
        row[0] = 1;
        // For t = 2 the row is 1, x, x², y, y². There are no mixed terms, which is what allows
        // separate column and row tables.
        for (int p = 1; p <= t; ++p) row[p] = std::pow(ax[size_t(i)], p), row[t + p] = std::pow(ay[size_t(i)], p);
    }
    const size_t nt = static_cast<size_t>(terms);
    std::vector<double> cx(nt), cy(nt);
    if (!least_squares_solve(count, terms, design.data(), tx.data(), cx.data()) ||
        !least_squares_solve(count, terms, design.data(), ty.data(), cy.data())) {
        vel_printf("(mrectify) Cannot compute least squares !\n");
        return restore();
    }
    const unsigned w = image->width, h = image->height;
    std::vector<long> col_x(w), col_y(w), row_x(h), row_y(h);
    // first is the index of the coefficient for power 1. The constant goes into the column tables
    // only, or the sum of both parts would count it twice. Each part is truncated by itself: 2.7 +
    // 1.6 becomes 2 + 1 = 3.
    auto eval = [&](const std::vector<double> &cf, int first, double v, double constant) {
        double s = constant;
        for (int p = 1; p <= t; ++p) s += cf[size_t(first + p - 1)] * std::pow(v, p);
        return long(s);
    };
    for (unsigned c = 0; c < w; ++c) col_x[c] = eval(cx, 1, c, cx[0]), col_y[c] = eval(cy, 1, c, cy[0]);
    for (unsigned r = 0; r < h; ++r) row_x[r] = eval(cx, t + 1, r, 0), row_y[r] = eval(cy, t + 1, r, 0);
    // Any column can meet any row, so the extremes of the sums are the sums of the extremes, and
    // no pass over all pixels is needed.
    const long min_cx = *std::min_element(col_x.begin(), col_x.end()), max_cx = *std::max_element(col_x.begin(), col_x.end());
    const long min_cy = *std::min_element(col_y.begin(), col_y.end()), max_cy = *std::max_element(col_y.begin(), col_y.end());
    const long min_rx = *std::min_element(row_x.begin(), row_x.end()), max_rx = *std::max_element(row_x.begin(), row_x.end());
    const long min_ry = *std::min_element(row_y.begin(), row_y.end()), max_ry = *std::max_element(row_y.begin(), row_y.end());
    const long nw = max_cx + max_rx - (min_cx + min_rx) + 1, nh = max_cy + max_ry - (min_cy + min_ry) + 1;
    const long shift_x = min_cx + min_rx, shift_y = min_cy + min_ry;
    // A result below half or above twice the old size on either side is rejected before anything
    // is allocated.
    if (nw * 2 < long(w) || nw > 2 * long(w) || nh * 2 < long(h) || nh > 2 * long(h)) return restore();
    ox += shift_x * k2, oy += shift_y * k2;
    // Moves the smallest target column to 0 and turns y over, since the fit counts upward and
    // stored rows run downward.
    for (unsigned c = 0; c < w; ++c) col_x[c] -= shift_x, col_y[c] = -(col_y[c] - shift_y);
    // Source rows count from the top, the fit's row coordinate from the bottom.
    std::vector<long> src_x(h), src_y(h);
    for (unsigned kk = 0; kk < h; ++kk) {
        const unsigned r = h - 1 - kk;
        src_x[kk] = row_x[r];
        src_y[kk] = nh - row_y[r];
    }
    // A shallow copy that only lets image_row_bytes work out the new row length. It shares the
    // image's buffers and must not be released.
    ImageRecord shape = *image;
    shape.width = unsigned(nw);
    shape.height = unsigned(nh);
    const size_t row = image_row_bytes(&shape), in_row = image_row_bytes(image);
    unsigned char *data = static_cast<unsigned char *>(std::malloc(row * size_t(nh)));
    if (!data) {
        vel_printf("(mrectify) Cannot allocate memory !\n");
        return restore();
    }
    unsigned r16, g16, b16;
    image_background_rgb(&r16, &g16, &b16);
    unsigned char index = 0;
    if (image->kind != kImageTrueColour) image_find_colour(image, r16, g16, b16, &index);
    // The background goes in first because source pixels are thrown onto the target, which can
    // leave target pixels that none of them reaches.
    for (long y = 0; y < nh; ++y) {
        unsigned char *d = data + size_t(y) * row;
        if (image->kind == kImageBitmap)
            std::memset(d, index ? 0xff : 0, row);
        else if (image->kind == kImageMapped)
            std::memset(d, index, row);
        else
            for (long x = 0; x < nw; ++x)
                d[3 * x] = static_cast<unsigned char>(r16 >> 8), d[3 * x + 1] = static_cast<unsigned char>(g16 >> 8),
                          d[3 * x + 2] = static_cast<unsigned char>(b16 >> 8);
    }
    const size_t n = size_t(image->pixel_length);
    auto put = [&](long X, long Y, const unsigned char *src, unsigned c) {
        // Needed because the neighbour writes below can leave the image: X + 1 equals nw for the
        // rightmost target column.
        if (X < 0 || Y < 0 || X >= nw || Y >= nh) return;
        unsigned char *d = data + size_t(Y) * row;
        if (image->kind == kImageBitmap) {
            const unsigned char m = static_cast<unsigned char>(0x80 >> (X & 7));
            if (src[c / 8] & (0x80 >> (c & 7)))
                d[X / 8] |= m;
            else
                d[X / 8] &= static_cast<unsigned char>(~m);
        } else {
            std::memcpy(d + size_t(X) * n, src + size_t(c) * n, n);
        }
    };
    for (unsigned kk = 0; kk + 2 < h; ++kk) {
        const unsigned char *src = image->data + size_t(kk) * in_row;
        for (unsigned c = 0; c < w; ++c) {
            const long X = col_x[c] + src_x[kk], Y = col_y[c] + src_y[kk];
            // Each pixel is also written to its right, and for the one-byte and bitmap kinds below
            // as well, to cover gaps where the fit stretches the image. Pixels handled later may
            // overwrite these extras.
            put(X, Y, src, c);
            put(X + 1, Y, src, c);
            if (image->kind != kImageTrueColour) {
                put(X, Y + 1, src, c);
                put(X + 1, Y + 1, src, c);
            }
        }
    }
    // The old pixels are the source of the loop above, so they can go only now. Up to this point a
    // failure leaves the image unchanged.
    std::free(image->data);
    image->data = data;
    image->width = unsigned(nw);
    image->height = unsigned(nh);
    // The origin now includes the shift of the new left and lower edges; the scale was already
    // stored before the fit.
    origin[0] = ox, origin[1] = oy;
    return 1;
}

}  // extern "C"
