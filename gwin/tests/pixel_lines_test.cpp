// The lines of the pixel code against a plain pixel-by-pixel drawing of the
// same lines: every pixel of the surface must come out the same, for lines
// of every slope and direction, lines on and across the edges, lines that
// reach far outside, copied and XOR-ed onto a surface of mixed pixels.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "graphics/projection/window_mapping.h"
#include "gwin/pixel_ops.h"
#include "gwin/testing/pixel_probes.h"

namespace {

constexpr int kW = 37, kH = 23;

struct Surf {
    Surf() : s(cairo_image_surface_create(CAIRO_FORMAT_RGB24, kW, kH)) {
        cairo_surface_flush(s);
        uint32_t state = 99;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                state = state * 1103515245u + 12345u;
                *pixel(x, y) = (state >> 4) & 0x00FFFFFF;
            }
        cairo_surface_mark_dirty(s);
    }
    ~Surf() { cairo_surface_destroy(s); }
    Surf(const Surf &) = delete;
    Surf &operator=(const Surf &) = delete;
    uint32_t *pixel(int x, int y) {
        return reinterpret_cast<uint32_t *>(cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s)) +
               x;
    }
    cairo_surface_t *s;
};

// The line as the window system draws it, one pixel at a time, each tested
// against the surface: the ends cut to the surface and its one-pixel margin
// first, then Bresenham leaving out the end pixel.
void reference_line(Surf &surf, int x1, int y1, int x2, int y2, uint32_t colour, MixMode mode) {
    const auto outside = [](int x, int y) { return x < -1 || y < -1 || x > kW || y > kH; };
    if (outside(x1, y1) || outside(x2, y2)) {
        double ax = x1, ay = y1, bx = x2, by = y2;
        const double box[4] = {-1.0, double(kW), -1.0, double(kH)};
        if (!clip_segment_to_box(&ax, &ay, &bx, &by, box)) return;
        x1 = int(std::lround(ax));
        y1 = int(std::lround(ay));
        x2 = int(std::lround(bx));
        y2 = int(std::lround(by));
    }
    const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int err = dx + dy, x = x1, y = y1;
    while (x != x2 || y != y2) {
        if (x >= 0 && y >= 0 && x < kW && y < kH) {
            uint32_t *p = surf.pixel(x, y);
            *p = mode == kMixXor ? (*p ^ colour) & 0x00FFFFFF : colour & 0x00FFFFFF;
        }
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

struct Case {
    int x1, y1, x2, y2;
};

// The first pixel where the two surfaces differ, or "" when none does.
std::string first_difference(Surf &a, Surf &b) {
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            if (*a.pixel(x, y) != *b.pixel(x, y))
                return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return "";
}

void expect_same_lines(const std::vector<Case> &cases, MixMode mode) {
    // The pen's top byte is set to show that only the colour bits are kept.
    const uint32_t colour = mode == kMixXor ? 0xFF5A3C0F : 0xFF123456;
    for (const Case &c : cases) {
        Surf got, want;
        surface_line(got.s, c.x1, c.y1, c.x2, c.y2, colour, mode);
        reference_line(want, c.x1, c.y1, c.x2, c.y2, colour, mode);
        cairo_surface_flush(got.s);
        EXPECT_EQ(first_difference(got, want), "")
            << "line (" << c.x1 << ", " << c.y1 << ") to (" << c.x2 << ", " << c.y2 << ")"
            << (mode == kMixXor ? " XOR" : " copy");
    }
}

// Rows and columns both ways, the eight octants, single steps, a line of
// no length, lines along each edge and on the margin, corner to corner,
// ends just outside and far outside, and lines wholly outside.
const std::vector<Case> kChosen = {
    {3, 5, 30, 5},    {30, 5, 3, 5},    {4, 2, 4, 20},     {4, 20, 4, 2},    {2, 2, 30, 9},   {30, 9, 2, 2},
    {2, 9, 30, 2},    {30, 2, 2, 9},    {5, 1, 12, 21},    {12, 21, 5, 1},   {12, 1, 5, 21},  {5, 21, 12, 1},
    {7, 7, 8, 8},     {7, 7, 8, 7},     {7, 7, 7, 7},      {0, 0, 36, 0},    {36, 22, 0, 22}, {0, 0, 0, 22},
    {36, 0, 36, 22},  {0, 0, 36, 22},   {36, 0, 0, 22},    {-1, 5, 37, 5},   {37, 9, -1, 9},  {5, -1, 5, 23},
    {-1, -1, 37, 23}, {37, -1, -1, 23}, {-1, 10, 20, 10},  {20, 23, 20, 3},  {-40, 3, 80, 19}, {18, -500, 19, 600},
    {-90, -90, 90, 90}, {-5, -5, -1, 30}, {40, 0, 50, 22}, {0, 30, 36, 40},  {-1, -1, -1, 23}, {-1, 23, 37, 23},
};

// Random lines with their ends on the surface or its margin (drawn without
// any cutting) and a few reaching beyond it.
std::vector<Case> random_cases() {
    std::vector<Case> out;
    uint32_t state = 7;
    auto next = [&state](int lo, int hi) {
        state = state * 1664525u + 1013904223u;
        return lo + int((state >> 8) % uint32_t(hi - lo + 1));
    };
    for (int i = 0; i < 400; ++i) out.push_back({next(-1, kW), next(-1, kH), next(-1, kW), next(-1, kH)});
    for (int i = 0; i < 100; ++i) out.push_back({next(-60, 100), next(-60, 90), next(-60, 100), next(-60, 90)});
    return out;
}

TEST(PixelLines, ChosenLinesMatchThePixelByPixelDrawingInBothModes) {
    expect_same_lines(kChosen, kMixCopy);
    expect_same_lines(kChosen, kMixXor);
}

TEST(PixelLines, RandomLinesMatchThePixelByPixelDrawingInBothModes) {
    const std::vector<Case> cases = random_cases();
    expect_same_lines(cases, kMixCopy);
    expect_same_lines(cases, kMixXor);
}

// Lines drawn one after another onto the same surface, XOR-ed, come out
// the same as when drawn pixel by pixel (a pixel hit twice is given back).
TEST(PixelLines, CrossingXorLinesGiveBackThePixelsTheyShare) {
    Surf got, want;
    for (const Case &c : kChosen) {
        surface_line(got.s, c.x1, c.y1, c.x2, c.y2, 0x00FFFFFF, kMixXor);
        reference_line(want, c.x1, c.y1, c.x2, c.y2, 0x00FFFFFF, kMixXor);
    }
    cairo_surface_flush(got.s);
    EXPECT_EQ(first_difference(got, want), "");
}

// A surface of one pixel: only lines starting on it draw that pixel.
TEST(PixelLines, ASurfaceOfOnePixel) {
    cairo_surface_t *s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
    surface_line(s, 0, 0, 5, 0, 0x00ABCDEF, kMixCopy);
    EXPECT_EQ(surface_pixel(s, 0, 0), 0x00ABCDEFu);
    surface_line(s, 1, 0, 0, 0, 0x00FFFFFF, kMixCopy);
    EXPECT_EQ(surface_pixel(s, 0, 0), 0x00ABCDEFu);
    surface_line(s, -1, -1, 0, 0, 0x00FFFFFF, kMixCopy);
    EXPECT_EQ(surface_pixel(s, 0, 0), 0x00ABCDEFu);
    surface_line(s, 0, 0, -3, 0, 0x00FFFFFF, kMixXor);
    EXPECT_EQ(surface_pixel(s, 0, 0), 0x00543210u);
    cairo_surface_destroy(s);
}

}  // namespace
