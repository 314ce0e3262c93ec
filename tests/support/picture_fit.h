// Structural comparison of two pictures of one drawing made at different
// sizes and scales (a plot rendered by another program beside the
// program's own preview): each drawing is cut to the box of its lit
// pixels, both are scaled to a common width, and match_pictures (picture_
// compare.h) finds how much of each lies within a few pixels of the other.
// The boxes' shapes must agree too.
//
//   const FittedMatch m = match_fitted(preview, plot);
//   EXPECT_TRUE(m.agrees(0.9)) << m.describe();
//
// A box leaves out the outermost share of the lit pixels on each side (a
// stray pixel at the edge does not widen it), and each side of either box
// may come in by a few pixels where that fits the other drawing better (a
// marker just outside a drawing). Scaling is a box filter: an output pixel
// averages the input pixels whose centres fall inside it and is lit when
// that average is more than 20/255 lit, so a thin line survives as any
// touched pixel.
#pragma once

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/picture_compare.h"

struct FitOptions {
    int width = 400;       // common width of the compared drawings
    int reach = 3;         // pixels (of the common width) a lit pixel may be found in
    int slack = 8;         // pixels a side of a box may come in by
    double trim = 0.003;   // share of the lit pixels a box may leave out on each side
    double shape = 0.05;   // how far the boxes' height-to-width ratios may differ, relative
};

struct PictureBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // x1, y1 one past the last column and row
    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
};

struct FittedMatch {
    bool drawn = false;  // both pictures show something
    bool shaped = false; // their boxes have the same shape
    double first_on_second = 0, second_on_first = 0;  // coverages, 0 to 1
    PictureBox first_box, second_box;

    bool agrees(double threshold) const {
        return drawn && shaped && std::min(first_on_second, second_on_first) >= threshold;
    }
    std::string describe() const {
        std::ostringstream out;
        auto box = [&](const PictureBox &b) {
            out << "(" << b.x0 << "," << b.y0 << ")-(" << b.x1 << "," << b.y1 << ")";
        };
        if (!drawn) return "nothing drawn in one of the pictures";
        if (!shaped) {
            out << "the drawings differ in shape: boxes ";
            box(first_box);
            out << " and ";
            box(second_box);
            return out.str();
        }
        out.precision(3);
        out << std::fixed << first_on_second << " of the first drawing lies on the second, " << second_on_first
            << " of the second on the first";
        return out.str();
    }
};

namespace picture_fit_detail {

// The k-th lit column (or row) from either end, counted over all lit pixels.
inline int nth_lit(const std::vector<int> &counts, long k, bool from_end) {
    long seen = 0;
    const int n = int(counts.size());
    for (int i = 0; i < n; ++i) {
        const int at = from_end ? n - 1 - i : i;
        seen += counts[size_t(at)];
        if (seen > k) return at;
    }
    return from_end ? 0 : n - 1;
}

// The input pixels (first, count) whose centres fall inside each output
// pixel of a box filter from `in` pixels to `out`.
inline std::vector<std::pair<int, int>> box_spans(int in, int out) {
    std::vector<std::pair<int, int>> spans(static_cast<size_t>(out));
    const double scale = double(in) / out, support = 0.5 * std::max(scale, 1.0);
    for (int i = 0; i < out; ++i) {
        const double centre = (i + 0.5) * scale;
        const int lo = std::max(0, int(centre - support + 0.5)), hi = std::min(in, int(centre + support + 0.5));
        int first = -1, count = 0;
        for (int x = lo; x < hi; ++x) {
            const double t = (x - centre + 0.5) / std::max(scale, 1.0);
            if (t > -0.5 && t <= 0.5) {
                if (first < 0) first = x;
                ++count;
            }
        }
        spans[size_t(i)] = {first < 0 ? lo : first, count};
    }
    return spans;
}

// The box of `p` scaled to width x height by the box filter.
inline LinePicture scaled(const LinePicture &p, const PictureBox &b, int width, int height) {
    const auto columns = box_spans(b.width(), width), rows = box_spans(b.height(), height);
    // Across first: the lit share of each output column in each input row.
    std::vector<double> across(size_t(width) * size_t(b.height()), 0.0);
    for (int y = 0; y < b.height(); ++y)
        for (int i = 0; i < width; ++i) {
            const auto &s = columns[size_t(i)];
            int lit = 0;
            for (int x = s.first; x < s.first + s.second; ++x) lit += p.lit(b.x0 + x, b.y0 + y) ? 1 : 0;
            across[size_t(y) * size_t(width) + size_t(i)] = s.second ? double(lit) / s.second : 0.0;
        }
    LinePicture out(width, height);
    for (int j = 0; j < height; ++j) {
        const auto &s = rows[size_t(j)];
        if (!s.second) continue;
        for (int i = 0; i < width; ++i) {
            double sum = 0;
            for (int y = s.first; y < s.first + s.second; ++y) sum += across[size_t(y) * size_t(width) + size_t(i)];
            if (sum / s.second * 255.0 > 20.5) out.set(i, j);
        }
    }
    return out;
}

}  // namespace picture_fit_detail

// The box of the lit pixels less the outermost `trim` of them on each side;
// an empty box when nothing is lit.
inline PictureBox drawing_box(const LinePicture &p, double trim) {
    std::vector<int> columns(size_t(p.width()), 0), rows(size_t(p.height()), 0);
    long lit = 0;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x)
            if (p.lit(x, y)) ++columns[size_t(x)], ++rows[size_t(y)], ++lit;
    PictureBox b;
    if (!lit) return b;
    const long k = long(double(lit) * trim);
    using picture_fit_detail::nth_lit;
    b.x0 = nth_lit(columns, k, false), b.x1 = nth_lit(columns, k, true) + 1;
    b.y0 = nth_lit(rows, k, false), b.y1 = nth_lit(rows, k, true) + 1;
    return b;
}

// Compares two drawings cut to their boxes and scaled to a common width.
inline FittedMatch match_fitted(const LinePicture &first, const LinePicture &second, const FitOptions &o = {}) {
    FittedMatch m;
    m.first_box = drawing_box(first, o.trim);
    m.second_box = drawing_box(second, o.trim);
    m.drawn = m.first_box.width() > 0 && m.second_box.width() > 0;
    if (!m.drawn) return m;
    // (coverage of the first, of the second), or -1 when the shapes differ.
    auto score = [&](const PictureBox &a, const PictureBox &b) -> std::pair<double, double> {
        if (a.width() <= 0 || a.height() <= 0 || b.width() <= 0 || b.height() <= 0) return {-1, -1};
        const double ra = double(a.height()) / a.width(), rb = double(b.height()) / b.width();
        if (std::fabs(ra - rb) > o.shape * std::max(ra, rb)) return {-1, -1};
        const int height = std::max(1, int(std::lround(o.width * ra)));
        const PictureMatch pm = match_pictures(picture_fit_detail::scaled(first, a, o.width, height),
                                               picture_fit_detail::scaled(second, b, o.width, height), o.reach);
        auto cover = [](int lit, int unmatched) { return lit ? 1.0 - double(unmatched) / lit : 0.0; };
        return {cover(pm.lit_first, pm.unmatched_first), cover(pm.lit_second, pm.unmatched_second)};
    };
    auto worst = [](const std::pair<double, double> &c) { return std::min(c.first, c.second); };
    PictureBox a = m.first_box, b = m.second_box;
    std::pair<double, double> best = score(a, b);
    // Each side of each box in turn, twice round: moved in while that
    // raises the poorer coverage.
    for (int round = 0; round < 2; ++round)
        for (int side = 0; side < 8; ++side) {
            PictureBox &box = side < 4 ? a : b;
            int *edge[4] = {&box.x0, &box.y0, &box.x1, &box.y1};
            int &e = *edge[side % 4];
            const int inward = side % 4 < 2 ? 1 : -1, start = e;
            int chosen = start;
            for (int step = 1; step <= o.slack; ++step) {
                e = start + inward * step;
                const auto c = score(a, b);
                if (worst(c) > worst(best)) best = c, chosen = e;
            }
            e = chosen;
        }
    m.shaped = best.first >= 0;
    if (m.shaped) m.first_on_second = best.first, m.second_on_first = best.second;
    m.first_box = a, m.second_box = b;
    return m;
}
