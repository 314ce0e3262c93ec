// Structural comparison of two line pictures: whether they show the same
// lines, each within a pixel or two of where the other has it, no matter
// how each was drawn (anti-aliased or not, a pixel wider or narrower, a
// line end a pixel longer). Used where a picture of the program is checked
// against one drawn from an outside program's result, or against a stored
// reference picture.
//
//   LinePicture a(width, height), b(width, height);
//   a.line(x0, y0, x1, y1);                 // draw a reference segment
//   b.set(x, y);                            // or light single pixels
//   const PictureMatch m = match_pictures(a, b, 2);
//   EXPECT_TRUE(m.agrees(3)) << m.describe();
//   a.save_pgm("/tmp/a.pgm");               // to look at it
//
// A lit pixel of one picture is matched when the other picture has a lit
// pixel within `radius` (a square neighbourhood, so radius 2 is a 5 x 5
// box); match_pictures counts the unmatched pixels of each side. agrees()
// allows a few of them (anti-aliasing fringes, the ends of lines), as a
// count and as a small fraction of the lit pixels.
//
// Header-only, so that any test program can include it without a library.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

// A picture of lit and unlit pixels; (0, 0) the top left corner. Pixels
// outside the picture are unlit and setting them does nothing.
class LinePicture {
public:
    LinePicture(int width, int height) : width_(width), height_(height), lit_(size_t(width) * size_t(height), 0) {}

    int width() const { return width_; }
    int height() const { return height_; }
    bool lit(int x, int y) const { return inside(x, y) && lit_[index(x, y)] != 0; }
    void set(int x, int y) {
        if (inside(x, y)) lit_[index(x, y)] = 1;
    }
    // The segment between two pixel positions (rounded to the nearest
    // pixel), every pixel it passes through lit.
    void line(double x0, double y0, double x1, double y1) {
        const double dx = x1 - x0, dy = y1 - y0;
        const int steps = std::max(1, int(std::ceil(std::max(std::fabs(dx), std::fabs(dy)))));
        for (int i = 0; i <= steps; ++i) {
            const double t = double(i) / steps;
            set(int(std::lround(x0 + t * dx)), int(std::lround(y0 + t * dy)));
        }
    }
    int count() const { return int(std::count(lit_.begin(), lit_.end(), uint8_t(1))); }
    // Writes the picture as a binary PGM file (lit white on black), to look
    // at when a comparison fails; false when it cannot be written.
    bool save_pgm(const std::string &path) const {
        std::FILE *f = std::fopen(path.c_str(), "wb");
        if (!f) return false;
        std::fprintf(f, "P5\n%d %d\n255\n", width_, height_);
        for (uint8_t v : lit_) std::fputc(v ? 255 : 0, f);
        return std::fclose(f) == 0;
    }

private:
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    size_t index(int x, int y) const { return size_t(y) * size_t(width_) + size_t(x); }
    int width_, height_;
    std::vector<uint8_t> lit_;
};

struct PicturePixel {
    int x, y;
};

// The outcome of a comparison: lit pixels of each picture and those of each
// that have no lit pixel of the other within the radius (the first few
// kept, to say where).
struct PictureMatch {
    int lit_first = 0, lit_second = 0;
    int unmatched_first = 0, unmatched_second = 0;
    std::vector<PicturePixel> first_only, second_only;

    // Both ways at most `allowance` unmatched pixels, or one in a hundred of
    // the lit pixels of that side when that is more.
    bool agrees(int allowance) const {
        return unmatched_first <= std::max(allowance, lit_first / 100) &&
               unmatched_second <= std::max(allowance, lit_second / 100);
    }
    std::string describe() const {
        std::ostringstream out;
        out << "lit " << lit_first << " / " << lit_second << ", unmatched " << unmatched_first << " / "
            << unmatched_second;
        auto list = [&](const char *what, const std::vector<PicturePixel> &pixels) {
            if (pixels.empty()) return;
            out << "; " << what << ":";
            for (const PicturePixel &p : pixels) out << " (" << p.x << "," << p.y << ")";
        };
        list("only in the first", first_only);
        list("only in the second", second_only);
        return out.str();
    }
};

namespace picture_compare_detail {

inline bool lit_near(const LinePicture &p, int x, int y, int radius) {
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (p.lit(x + dx, y + dy)) return true;
    return false;
}

inline void one_way(const LinePicture &from, const LinePicture &to, int radius, int *lit, int *unmatched,
                    std::vector<PicturePixel> *where) {
    for (int y = 0; y < from.height(); ++y)
        for (int x = 0; x < from.width(); ++x) {
            if (!from.lit(x, y)) continue;
            ++*lit;
            if (lit_near(to, x, y, radius)) continue;
            ++*unmatched;
            if (where->size() < 12) where->push_back({x, y});
        }
}

}  // namespace picture_compare_detail

// Compares two pictures of the same size both ways within `radius` pixels.
inline PictureMatch match_pictures(const LinePicture &first, const LinePicture &second, int radius) {
    PictureMatch m;
    picture_compare_detail::one_way(first, second, radius, &m.lit_first, &m.unmatched_first, &m.first_only);
    picture_compare_detail::one_way(second, first, radius, &m.lit_second, &m.unmatched_second, &m.second_only);
    return m;
}
