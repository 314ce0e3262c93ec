// Pixel tests on the off-screen graphics window: lines, arcs, markers and
// texts land where the mapping puts them, clipping at the window edges, the
// XOR cursor cross, fills, erasing and the raster target.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "graphics/primitives/cursor_cross.h"
#include "graphics/primitives/primitives.h"
#include "graphics/primitives/raster_target.h"
#include "graphics/projection/view_projection.h"
#include "gwin/gdi_drawing.h"
#include "gwin/palette.h"
#include "kernel/containers/arrays.h"
#include "offscreen_fixture.h"
#include "tests/temp_path.h"
#include "gwin/testing/pixel_probes.h"

namespace {

const ::testing::Environment *const kReleaseStaticData =
    ::testing::AddGlobalTestEnvironment(new ReleaseStaticData);

void move_draw(double x, double y, int pen) {
    int drawn = 0;
    move_draw_world(x, y, pen, &drawn);
}

// The horizontal run of pixels x0..x1 - 1 at row y (window-layer pixels).
PixelSet run(int x0, int x1, int y) {
    PixelSet s;
    for (int x = x0; x < x1; ++x) s.insert({x, y});
    return s;
}

// The cursor cross at (cx, cy) worked out independently: six lines that
// each leave out their end pixel, XOR-ed, so that a pixel hit twice (the
// centre, where the bars meet the square) stays dark.
PixelSet expected_cross(int cx, int cy) {
    std::map<std::pair<int, int>, int> hits;
    auto line = [&](int x1, int y1, int x2, int y2) {
        const int dx = (x2 > x1) - (x2 < x1), dy = (y2 > y1) - (y2 < y1);
        for (int x = x1, y = y1; x != x2 || y != y2; x += dx, y += dy) ++hits[{x, y}];
    };
    line(cx - 4, cy - 4, cx + 4, cy - 4);
    line(cx + 4, cy - 4, cx + 4, cy + 4);
    line(cx + 4, cy + 4, cx - 4, cy + 4);
    line(cx - 4, cy + 4, cx - 4, cy - 4);
    line(cx - 8, cy, cx + 8, cy);
    line(cx, cy - 8, cx, cy + 8);
    PixelSet s;
    for (const auto &h : hits)
        if (h.second % 2) s.insert(h.first);
    return s;
}

class OffscreenPixels : public OffscreenTest {};

TEST_F(OffscreenPixels, LineLandsWhereTheMappingPutsIt) {
    map_ten_pixels_per_unit();
    move_draw(1, 2, 0);
    move_draw(6, 2, 2);
    // Pixels (10, 20) to (60, 20), the end pixel left out, on the back buffer.
    const PixelSet want = run(10, 60, kYmax - 20);
    EXPECT_EQ(positions(kTargetBackBuffer), want);
    for (const auto &p : coloured(kTargetBackBuffer)) EXPECT_EQ(p.second, kRed);
    curoff();
    GIF_saveUnder();
    EXPECT_EQ(positions(kTargetWindow), want);
}

// Each frame of the windowed program shows its own window's picture, the
// current window's or not.
TEST_F(OffscreenPixels, AWindowThatIsNotCurrentIsReadAsItIs) {
    map_ten_pixels_per_unit();
    move_draw(1, 2, 0);
    move_draw(6, 2, 2);
    curoff();
    GIF_saveUnder();
    ASSERT_EQ(gwin_open_offscreen(2, 30, 20), 1);  // window 2 is current now
    ASSERT_EQ(gwin_current(), 2);
    int w = 0, h = 0;
    ASSERT_EQ(gwin_window_size(1, &w, &h), 1);
    EXPECT_EQ(w, kWidth);
    EXPECT_EQ(h, kHeight);
    std::vector<uint32_t> one(size_t(w) * size_t(h));
    ASSERT_EQ(gwin_copy_window_pixels(1, one.data(), w, h), 1);
    PixelSet drawn;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (one[size_t(y) * size_t(w) + size_t(x)] != kBlack) drawn.insert({x, y});
    EXPECT_EQ(drawn, run(10, 60, kYmax - 20));
    EXPECT_EQ(gwin_copy_window_pixels(1, one.data(), 30, 20), 0);  // another size
    EXPECT_EQ(gwin_window_size(3, &w, &h), 0);                     // not open
    gwin_close(2);
}

TEST_F(OffscreenPixels, LinesAreClippedAtTheWindowEdges) {
    map_ten_pixels_per_unit();
    move_draw(-5, 5, 0);
    move_draw(5, 5, 3);     // enters at the left edge
    move_draw(5, 15, 3);    // leaves at the top edge
    move_draw(20, 20, 3);   // beyond the top right corner: nothing
    PixelSet want = run(0, 50, kYmax - 50);
    for (int y = 50; y < 100; ++y) want.insert({50, kYmax - y});
    EXPECT_EQ(positions(kTargetBackBuffer), want);
}

TEST_F(OffscreenPixels, FarEndsDrawOnlyTheVisiblePartAtOnce) {
    // Pixels near the integer limit (as a damaged plot gives them): the line
    // is cut to the surface before it is stepped, so it ends at once and
    // lights exactly the row across the window.
    const int move = 0, pen = 2, y = 50;
    const int far_left = -2000000000, far_right = 2000000000;
    eline(far_left, y, move);
    eline(far_right, y, pen);
    EXPECT_EQ(positions(kTargetBackBuffer), run(0, kWidth, kYmax - y));
    // A window point beyond every pixel maps to the bound, not past it.
    map_ten_pixels_per_unit();
    const double huge = 1e300, nan = std::nan("");
    int px = 0, py = 0;
    window_to_pixel(huge, nan, &px, &py);
    EXPECT_EQ(px, 1 << 28);
    EXPECT_EQ(py, 0);
}

TEST_F(OffscreenPixels, ModelPointsOfThePlanView) {
    const double lo[3] = {0, 0, 0}, hi[3] = {10, 10, 0};
    set_view_model_box(lo, hi);
    const int x0 = 0, x1 = 100, y0 = 0, y1 = 100;
    set_page_rectangle(&x0, &x1, &y0, &y1);
    const int plan = 6, iso = 1;
    set_requested_view(plan, iso);
    setup_view_projection();
    const double a[3] = {3, 4, 0}, b[3] = {3, 8, 0};
    const int move = 0, pen = 4;
    int drawn = 0;
    world_move_draw(a, move, &drawn);
    world_move_draw(b, pen, &drawn);
    PixelSet want;
    for (int y = 40; y < 80; ++y) want.insert({30, kYmax - y});
    EXPECT_EQ(positions(kTargetBackBuffer), want);
}

TEST_F(OffscreenPixels, ArcLandsOnItsCircleCounterClockwise) {
    const int c[2] = {50, 50}, s[2] = {70, 50}, m[2] = {50, 70}, e[2] = {30, 50}, pen = 3;
    drarc(c, s, m, e, &pen);
    const PixelSet arc = positions(kTargetBackBuffer);
    ASSERT_GT(arc.size(), 40u);
    bool top = false;
    for (const auto &p : arc) {
        const double r = std::hypot(p.first - 50.0, p.second - (kYmax - 50.0));
        EXPECT_NEAR(r, 20.0, 1.5);
        EXPECT_LE(p.second, kYmax - 50 + 1);  // only the upper half
        if (p.second < kYmax - 65) top = true;
    }
    EXPECT_TRUE(top);
    for (const auto &p : coloured(kTargetBackBuffer)) EXPECT_EQ(p.second, kGreen);
}

TEST_F(OffscreenPixels, CircleAndMarkers) {
    const int cx = 60, cy = 60, r = 10, pen = 2;
    drcirc(cx, cy, r, pen);
    for (const auto &p : positions(kTargetBackBuffer))
        EXPECT_NEAR(std::hypot(p.first - 60.0, p.second - (kYmax - 60.0)), 10.0, 1.0);
    EXPECT_GT(positions(kTargetBackBuffer).size(), 40u);

    spage();
    const int x = 40, y = 30, half = 5, blue = 4;
    draw_plus_marker(x, y, half, blue);
    PixelSet want = run(35, 45, kYmax - 30);
    for (int v = 25; v < 35; ++v) want.insert({40, kYmax - v});
    EXPECT_EQ(positions(kTargetBackBuffer), want);
}

TEST_F(OffscreenPixels, TextFillsItsCellAtTheCurrentPosition) {
    const int x = 20, y = 30, move = 0, length = 2, white = 1;
    eline(x, y, move);
    galtex("AB", &length, &white);
    const PixelSet text = positions(kTargetBackBuffer);
    ASSERT_GT(text.size(), 10u);
    for (const auto &p : text) {
        EXPECT_GE(p.first, 20);
        EXPECT_LT(p.first, 20 + 2 * 6);
        EXPECT_GE(p.second, kYmax - 13 - 30);
        EXPECT_LT(p.second, kYmax - 30);
    }
}

TEST_F(OffscreenPixels, ExactlyOneCrossAfterTheFlush) {
    const int x = 60, y = 50;
    cursho(&x, &y);
    // Lines drawn since toggle the cross on the window each time.
    const int a = 10, b = 20, pen = 2, move = 0;
    eline(a, a, move);
    eline(b, a, pen);
    eline(b, b, pen);
    eline(a, b, pen);
    GIF_saveUnder();
    const PixelSet cross = expected_cross(60, kYmax - 50);
    EXPECT_EQ(window_over_back_buffer(), cross);
    for (const auto &p : cross) EXPECT_EQ(gwin_pixel(kTargetWindow, p.first, p.second), kWhite);
    // Hidden, the window is the back buffer again; shown, the cross is back.
    curoff();
    EXPECT_TRUE(window_over_back_buffer().empty());
    cursho(&x, &y);
    EXPECT_EQ(window_over_back_buffer(), cross);
}

TEST_F(OffscreenPixels, CrossTakesANewColour) {
    const int x = 60, y = 50, red = 2;
    GIF_saveUnder();
    cursho(&x, &y);
    newcur(&red);
    const PixelSet cross = expected_cross(60, kYmax - 50);
    EXPECT_EQ(window_over_back_buffer(), cross);
    for (const auto &p : cross) EXPECT_EQ(gwin_pixel(kTargetWindow, p.first, p.second), kRed);
}

TEST_F(OffscreenPixels, FilledPolygonAndInversion) {
    const int size = 8, count = 4, first = 1;
    int handle = 0, status = 1;
    maallc(&size, &count, &handle, &status);
    const int square[8] = {10, 10, 40, 10, 40, 40, 10, 40};
    mastor(&handle, &first, &count, square);
    const int blue = 4, none = 0;
    polmft(handle, count, blue, none);
    mafree(&handle);
    const int every = -1;
    mafree(&every);  // the kernel keeps freed buffers for reuse until told
    EXPECT_EQ(gwin_pixel(kTargetBackBuffer, 25, kYmax - 25), kBlue);
    EXPECT_EQ(gwin_pixel(kTargetBackBuffer, 50, kYmax - 25), kBlack);
    EXPECT_EQ(gwin_pixel(kTargetBackBuffer, 25, kYmax - 45), kBlack);
    const int x1 = 20, y1 = 20, x2 = 29, y2 = 29;
    invert_box(&x1, &y1, &x2, &y2);
    EXPECT_EQ(gwin_pixel(kTargetBackBuffer, 25, kYmax - 25), 0xFFFF00u);
    EXPECT_EQ(gwin_pixel(kTargetBackBuffer, 29, kYmax - 29), 0xFFFF00u);
    EXPECT_EQ(gwin_pixel(kTargetBackBuffer, 30, kYmax - 25), kBlue);
}

TEST_F(OffscreenPixels, ErasingABoxAndTheWholePage) {
    map_ten_pixels_per_unit();
    move_draw(1, 1, 0);
    move_draw(9, 1, 2);
    move_draw(9, 9, 2);
    const int x1 = 0, y1 = 0, x2 = 50, y2 = 50;
    bleras(x1, y1, x2, y2);
    for (const auto &p : positions(kTargetBackBuffer)) EXPECT_GE(p.first, 50);
    EXPECT_FALSE(positions(kTargetBackBuffer).empty());
    spage();
    EXPECT_TRUE(positions(kTargetBackBuffer).empty());
    curoff();
    EXPECT_TRUE(positions(kTargetWindow).empty());
}

TEST_F(OffscreenPixels, RasterTargetTakesTheDrawingAtItsOrigin) {
    const int xo = 20, top = 80, w = 40, h = 30, on = 1, off = 0;
    int status = -1;
    begin_raster_target(&xo, &top, &w, &h, &status);
    ASSERT_EQ(status, 0);
    set_raster_routing(&on);
    const int a = 25, b = 75, c = 35, move = 0, pen = 1;
    eline(a, b, move);
    eline(c, b, pen);
    set_raster_routing(&off);
    EXPECT_EQ(positions(kTargetRaster), run(5, 15, 5));
    EXPECT_TRUE(positions(kTargetBackBuffer).empty());
    end_raster_target();
    int tw, th;
    EXPECT_EQ(gwin_target_size(kTargetRaster, &tw, &th), 0);
}

TEST_F(OffscreenPixels, RasterTargetTakesTheTextsToo) {
    const int xo = 20, top = 80, w = 40, h = 30, on = 1, off = 0;
    int status = -1;
    begin_raster_target(&xo, &top, &w, &h, &status);
    ASSERT_EQ(status, 0);
    set_raster_routing(&on);
    const int x = 25, y = 60, move = 0, length = 2, white = 1;
    eline(x, y, move);
    galtex("AB", &length, &white);
    set_raster_routing(&off);
    // The cell's top-left corner is window-layer (25, 101 - 73), which is
    // (5, 8) of the raster target.
    const PixelSet text = positions(kTargetRaster);
    ASSERT_GT(text.size(), 10u);
    for (const auto &p : text) {
        EXPECT_GE(p.first, 5);
        EXPECT_LT(p.first, 5 + 2 * 6);
        EXPECT_GE(p.second, 8);
        EXPECT_LT(p.second, 8 + 13);
    }
    EXPECT_TRUE(positions(kTargetBackBuffer).empty());
    end_raster_target();
}

TEST_F(OffscreenPixels, ClosingTheWindowTurnsTheGraphicsOff) {
    gwin_close(1);
    EXPECT_EQ(window_layer_words().graphics_available, 0);
    EXPECT_EQ(gwin_select(1), 0);
    int xmin, xmax, ymin, ymax;
    query_window_extent(&xmin, &xmax, &ymin, &ymax);
    EXPECT_EQ(xmax, 1023);
    EXPECT_EQ(ymax, 1023);
}

}  // namespace

namespace {

// The width and height in the header of a PNG file; 0, 0 when it cannot be
// read.
std::pair<uint32_t, uint32_t> png_size(const std::string &path) {
    std::FILE *f = std::fopen(path.c_str(), "rb");
    unsigned char b[24] = {};
    const bool read = f && std::fread(b, 1, sizeof b, f) == sizeof b;
    if (f) std::fclose(f);
    if (!read || b[1] != 'P' || b[2] != 'N' || b[3] != 'G') return {0, 0};
    auto word = [&](int at) { return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3]; };
    return {word(16), word(20)};
}

// A scaled picture of the window has the size asked for; a size below 1 or
// a folder that does not exist writes nothing.
TEST_F(OffscreenPixels, AScaledPictureOfTheWindowHasTheSizeAskedFor) {
    const std::string path = test_temp_path("scaled_window.png");
    std::remove(path.c_str());
    ASSERT_EQ(gwin_write_png_scaled(0, path.c_str(), 30, 26), 1);
    EXPECT_EQ(png_size(path), std::make_pair(uint32_t(30), uint32_t(26)));
    std::remove(path.c_str());
    EXPECT_EQ(gwin_write_png_scaled(0, path.c_str(), 0, 26), 0);
    EXPECT_EQ(png_size(path), std::make_pair(uint32_t(0), uint32_t(0)));
    EXPECT_EQ(gwin_write_png_scaled(0, "/no/such/folder/x.png", 30, 26), 0);
}

}  // namespace
