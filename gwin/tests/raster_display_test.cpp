// Images through the bitmap of image parts: raster operations by kind, bit
// offsets, colour order, 8-bit grabs shown back, and the image colours
// merged into the palette.
#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>
#include <vector>

#include "gwin/mixmodes/raster_ops.h"
#include "gwin/mixmodes/rop_drawing.h"
#include "gwin/gdi_drawing.h"
#include "gwin/testing/state_resets.h"
#include "gwin/palette.h"
#include "gwin/public/velko_gwin.h"
#include "gwin/tests/offscreen_fixture.h"
#include "gwin/tests/recording_shell.h"
#include "gwin/testing/pixel_probes.h"

namespace {

class RasterDisplay : public OffscreenTest {
protected:
    void SetUp() override {
        OffscreenTest::SetUp();
        gwin_set_shell(&shell_);
    }
    void TearDown() override {
        gwin_set_shell(nullptr);
        OffscreenTest::TearDown();
    }
    // A colour map of 16-bit components from 0x00RRGGBB colours.
    struct Map {
        std::vector<unsigned short> r, g, b;
        explicit Map(const std::vector<uint32_t> &colours) {
            for (uint32_t c : colours) {
                r.push_back(static_cast<unsigned short>((c >> 16 & 0xFF) * 257));
                g.push_back(static_cast<unsigned short>((c >> 8 & 0xFF) * 257));
                b.push_back(static_cast<unsigned short>((c & 0xFF) * 257));
            }
        }
        int n() const { return int(r.size()); }
    };
    RecordingShell shell_;
};

TEST(RasterOps, EveryKindIsItsFunctionOfBrushSourceAndPixel) {
    const uint32_t P = 0xF0F0F0, S = 0xCCCCCC, D = 0xAAAAAA, M = 0xFFFFFF;
    const struct {
        int kind;
        uint32_t want;
    } cases[] = {
        {kRopBlackness, 0},          {kRopDstInvert, ~D & M},         {kRopMergeCopy, P & S},
        {kRopMergePaint, (~S | D) & M}, {kRopNotSrcCopy, ~S & M},     {kRopNotSrcErase, ~(S | D) & M},
        {kRopPatCopy, P},            {kRopPatInvert, P ^ D},          {kRopPatPaint, (P | ~S | D) & M},
        {kRopSrcAnd, S & D},         {kRopSrcCopy, S},                {kRopSrcErase, S & ~D & M},
        {kRopSrcInvert, S ^ D},      {kRopSrcPaint, S | D},           {kRopWhiteness, M},
        {0, S},                      {16, S},
    };
    for (const auto &c : cases) EXPECT_EQ(rop3_apply(c.kind, P, S, D), c.want) << "kind " << c.kind;
}

TEST_F(RasterDisplay, AOneBitPartKeepsItsBitOffsetAndItsLastColumns) {
    // 32 x 1 pixels, every third pixel set; the part from column 13, 10 wide.
    std::vector<unsigned char> bits(4, 0);
    for (int x = 0; x < 32; ++x)
        if (x % 3 == 0) bits[size_t(x / 8)] |= static_cast<unsigned char>(0x80 >> (x % 8));
    const Map map({kRed, kGreen});
    const int part[6] = {32, 1, 13, 0, 10, 1};
    ASSERT_EQ(GIF2_make_dib(bits.data(), part, 1, map.n(), map.r.data(), map.g.data(), map.b.data()), 1);
    GIF2_show_dib(0, kRopSrcCopy, 5, 7, 10, 1, 0, 0);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(gwin_pixel(kTargetWindow, 5 + i, 7), (13 + i) % 3 == 0 ? kGreen : kRed) << i;
    EXPECT_EQ(gwin_pixel(kTargetWindow, 15, 7), kBlack);
    EXPECT_EQ(GIF2_delete_dib(), 1);
    EXPECT_EQ(GIF2_delete_dib(), 0);
}

TEST_F(RasterDisplay, TwentyFourBitPixelsKeepTheirColourAndWidePartsAreCut) {
    const unsigned char rgb[2 * 3] = {10, 20, 30, 200, 100, 50};
    const int part[6] = {2, 1, 0, 0, 50, 7};  // wider and higher than the image
    ASSERT_EQ(GIF2_make_dib(rgb, part, 24, 0, nullptr, nullptr, nullptr), 1);
    GIF2_blit_dib(0, 0, 50, 7, 0, 0);
    EXPECT_EQ(gwin_pixel(kTargetWindow, 0, 0), 0x0A141Eu);
    EXPECT_EQ(gwin_pixel(kTargetWindow, 1, 0), 0xC86432u);
    EXPECT_EQ(gwin_pixel(kTargetWindow, 2, 0), kBlack);
    EXPECT_EQ(gwin_pixel(kTargetWindow, 0, 1), kBlack);
}

TEST_F(RasterDisplay, ShowsMixWithTheTargetByKindAndNeedABitmap) {
    GIF2_show_dib(0, kRopSrcCopy, 0, 0, 4, 4, 0, 0);
    ASSERT_EQ(shell_.calls.size(), 1u);
    EXPECT_EQ(shell_.calls[0], "error_box There is no bitmap to display / Velko Graphic Driver");
    const unsigned char index[4] = {1, 1, 1, 1};
    const Map map({kBlack, 0x123456});
    const int part[6] = {2, 2, 0, 0, 2, 2};
    ASSERT_EQ(GIF2_make_dib(index, part, 8, map.n(), map.r.data(), map.g.data(), map.b.data()), 1);
    GIF2_show_dib(-2, kRopSrcInvert, 3, 3, 2, 2, 0, 0);
    EXPECT_EQ(gwin_pixel(kTargetBackBuffer, 3, 3), 0x123456u);
    GIF2_show_dib(-2, kRopSrcInvert, 3, 3, 2, 2, 0, 0);  // a second XOR copy takes it away
    EXPECT_EQ(gwin_pixel(kTargetBackBuffer, 3, 3), kBlack);
    GIF2_show_dib(0, kRopWhiteness, 0, 0, 2, 2, 0, 0);
    GIF2_show_dib(0, kRopSrcAnd, 0, 0, 2, 2, 0, 0);
    EXPECT_EQ(gwin_pixel(kTargetWindow, 1, 1), 0x123456u);
    GIF2_show_dib(0, kRopDstInvert, 0, 0, 2, 2, 0, 0);
    EXPECT_EQ(gwin_pixel(kTargetWindow, 0, 0), ~0x123456u & 0xFFFFFF);
}

TEST_F(RasterDisplay, AnEightBitGrabShownBackGivesTheSamePixels) {
    GIF2_set_pen_colour(2);
    GIF_line(kTargetBackBuffer, 0, 0, 40, 30);
    GIF2_fill_rectangle(kTargetBackBuffer, 10, 5, 30, 25, 8);
    GIF2_set_pen_colour(300);  // a cube colour above 256
    GIF_line(kTargetBackBuffer, 40, 0, 0, 30);
    int bits = 0, count = 0;
    unsigned short *map = nullptr;
    unsigned char *grab = GIF2_grab_area(0, 0, 0, 41, 31, &bits, &count, &map);
    ASSERT_NE(grab, nullptr);
    EXPECT_EQ(bits, 8);
    EXPECT_EQ(count, 256);
    const int part[6] = {41, 31, 0, 0, 41, 31};
    ASSERT_EQ(GIF2_make_dib(grab, part, bits, count, map, map + 256, map + 512), 1);
    GIF2_show_dib(0, kRopSrcCopy, 60, 50, 41, 31, 0, 0);
    int differ = 0;
    for (int y = 0; y < 31; ++y)
        for (int x = 0; x < 41; ++x)
            if (gwin_pixel(kTargetWindow, x, y) != gwin_pixel(kTargetWindow, 60 + x, 50 + y)) ++differ;
    EXPECT_EQ(differ, 0);
    EXPECT_NE(gwin_pixel(kTargetWindow, 60 + 20, 50 + 15), kBlack);
    std::free(grab);
    std::free(map);
}

TEST_F(RasterDisplay, AGrabOfMoreThan256ColoursTakesTheNearestForTheRest) {
    for (int i = 0; i < 300; ++i) GIF2_set_palette_entry(1000 + i, i % 256, i / 256 * 100, 7);
    for (int i = 0; i < 300; ++i) {
        GIF2_set_pen_colour(1000 + i);  // the outline of the one pixel is the pen
        GIF2_fill_rectangle(kTargetBackBuffer, i % 100, i / 100, i % 100 + 1, i / 100 + 1, 1000 + i);
    }
    int bits = 0, count = 0;
    unsigned short *map = nullptr;
    unsigned char *grab = GIF2_grab_area(-2, 0, 0, 100, 3, &bits, &count, &map);
    ASSERT_NE(grab, nullptr);
    // Pixel 299 is (43, 100, 7); its nearest of the first 256 colours is (43, 0, 7) or one near it.
    const int k = grab[299];
    EXPECT_LE(std::abs(map[k] / 257 - 43), 1);
    std::free(grab);
    std::free(map);
}

// A grab of the back buffer's area worked out pixel by pixel: the map in
// the order the colours are met, a pixel outside the surface black, a
// colour past the 256th the nearest of them. Checked against the window
// layer's grab of the same area.
void expect_grab_as_worked_out(int ax, int ay, int aw, int ah) {
    SCOPED_TRACE(testing::Message() << ax << "," << ay << " " << aw << "x" << ah);
    std::vector<uint32_t> table;
    std::vector<unsigned char> want;
    for (int j = 0; j < ah; ++j)
        for (int i = 0; i < aw; ++i) {
            uint32_t c = gwin_pixel(kTargetBackBuffer, ax + i, ay + j);
            if (c == 0xFFFFFFFFu) c = 0;
            size_t k = 0;
            while (k < table.size() && table[k] != c) ++k;
            if (k == table.size() && table.size() < 256) table.push_back(c);
            if (k == table.size() || table[k] != c) {
                long best = -1;
                for (size_t n = 0; n < table.size(); ++n) {
                    const long dr = long(table[n] >> 16 & 0xFF) - long(c >> 16 & 0xFF);
                    const long dg = long(table[n] >> 8 & 0xFF) - long(c >> 8 & 0xFF);
                    const long db = long(table[n] & 0xFF) - long(c & 0xFF);
                    const long d = dr * dr + dg * dg + db * db;
                    if (best < 0 || d < best) best = d, k = n;
                }
            }
            want.push_back(static_cast<unsigned char>(k));
        }
    int bits = 0, count = 0;
    unsigned short *map = nullptr;
    unsigned char *grab = GIF2_grab_area(kTargetBackBuffer, ax, ay, aw, ah, &bits, &count, &map);
    ASSERT_NE(grab, nullptr);
    EXPECT_EQ(std::vector<unsigned char>(grab, grab + want.size()), want);
    for (size_t k = 0; k < 256; ++k) {
        const uint32_t c = k < table.size() ? table[k] : 0;
        EXPECT_EQ(map[k], (c >> 16 & 0xFF) * 257) << k;
        EXPECT_EQ(map[256 + k], (c >> 8 & 0xFF) * 257) << k;
        EXPECT_EQ(map[512 + k], (c & 0xFF) * 257) << k;
    }
    std::free(grab);
    std::free(map);
}

// Over runs of every length, with far more colours than the map holds,
// and areas that reach over every edge.
TEST_F(RasterDisplay, AGrabMatchesOneWorkedOutPixelByPixel) {
    // Stripes 1 to 9 pixels wide in 1,100 colours, each row of one width.
    for (int i = 0; i < 1100; ++i) GIF2_set_palette_entry(1000 + i, (i * 37) % 256, (i * 91) % 256, i / 5);
    int colour = 0;
    for (int y = 0; y < kHeight; ++y) {
        const int width = 1 + y % 9;
        for (int x = 0; x < kWidth; x += width, colour = (colour + 1) % 1100) {
            GIF2_set_pen_colour(1000 + colour);
            GIF2_fill_rectangle(kTargetBackBuffer, x, y, x + width, y + 1, 1000 + colour);
        }
    }
    const struct {
        int x, y, width, height;
    } areas[] = {{0, 0, kWidth, kHeight}, {-3, -2, 50, 40}, {kWidth - 20, kHeight - 10, 37, 23}, {5, 7, 1, 1},
                 {kWidth + 5, 0, 10, 10}, {0, -20, 9, 10}};
    for (const auto &a : areas) expect_grab_as_worked_out(a.x, a.y, a.width, a.height);
}

// A drawing of a few colours, as most are, in short runs: first 12
// colours, then rows that bring 30 more, so that the map passes 16.
TEST_F(RasterDisplay, AGrabOfAFewColoursMatchesOneWorkedOutPixelByPixel) {
    for (int i = 0; i < 42; ++i) GIF2_set_palette_entry(1000 + i, (i * 53) % 256, (i * 29) % 256, (i * 71) % 256);
    unsigned seed = 7;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth;) {
            seed = seed * 1103515245u + 12345u;
            const int width = 1 + int(seed >> 16) % 12;
            const int colours = y < kHeight / 2 ? 12 : 42;
            const int c = 1000 + int(seed >> 8) % colours;
            GIF2_set_pen_colour(c);
            GIF2_fill_rectangle(kTargetBackBuffer, x, y, x + width, y + 1, c);
            x += width;
        }
    expect_grab_as_worked_out(0, 0, kWidth, kHeight / 2);
    expect_grab_as_worked_out(0, 0, kWidth, kHeight);
    expect_grab_as_worked_out(3, 5, 61, 17);
}

// A drawing of at most eight colours, as a wire drawing in a few pens is,
// in runs long and short: the map of eight, then rows that bring a ninth
// and more, past 16; a colour first met inside a long run of known ones.
TEST_F(RasterDisplay, AGrabOfEightColoursOrFewerMatchesOneWorkedOutPixelByPixel) {
    for (int i = 0; i < 20; ++i) GIF2_set_palette_entry(1000 + i, (i * 53) % 256, (i * 29) % 256, (i * 71) % 256);
    const struct {
        int colours;    // the pens of the rows up to the given row
        int rows;
        int longest;    // a run's longest width
    } bands[] = {{1, 2, 90}, {6, 12, 80}, {8, 24, 45}, {9, 30, 40}, {20, kHeight, 12}};
    unsigned seed = 11;
    int y = 0;
    for (const auto &b : bands)
        for (; y < std::min(b.rows, kHeight); ++y)
            for (int x = 0; x < kWidth;) {
                seed = seed * 1103515245u + 12345u;
                const int width = 1 + int(seed >> 16) % b.longest;
                const int c = 1000 + int(seed >> 8) % b.colours;
                GIF2_set_pen_colour(c);
                GIF2_fill_rectangle(kTargetBackBuffer, x, y, x + width, y + 1, c);
                x += width;
            }
    expect_grab_as_worked_out(0, 0, kWidth, 12);
    expect_grab_as_worked_out(0, 0, kWidth, 24);
    expect_grab_as_worked_out(0, 0, kWidth, kHeight);
    expect_grab_as_worked_out(7, 1, 70, 20);
}

// An empty area is no grab: nothing comes back and no map is made.
TEST_F(RasterDisplay, AnEmptyAreaIsNoGrab) {
    for (const auto &size : {std::pair<int, int>{0, 10}, {10, 0}, {-1, 5}}) {
        int bits = 5, count = 5;
        unsigned short *map = nullptr;
        EXPECT_EQ(GIF2_grab_area(kTargetBackBuffer, 0, 0, size.first, size.second, &bits, &count, &map), nullptr);
        EXPECT_EQ(map, nullptr);
        EXPECT_EQ(bits, 0);
        EXPECT_EQ(count, 0);
    }
}

TEST_F(RasterDisplay, MergedImageColoursAreLoadedOnceAndLimitedByThePalette) {
    const Map map({0x102030, 0x102031, 0x405060});
    const int f = GIF2_load_image_colours(1, 0, 0, map.n(), map.r.data(), map.g.data(), map.b.data());
    EXPECT_EQ(f, 3);
    EXPECT_EQ(palette_pixel(16), 0x102030u);
    EXPECT_EQ(palette_pixel(18), 0x405060u);
    EXPECT_EQ(GIF2_load_image_colours(1, 0, f, map.n(), map.r.data(), map.g.data(), map.b.data()), 3);
    const Map near({0x112131, 0x707070});
    EXPECT_EQ(GIF2_load_image_colours(1, 1, f, near.n(), near.r.data(), near.g.data(), near.b.data()), 4);
    EXPECT_EQ(palette_pixel(19), 0x707070u);

    std::vector<uint32_t> many(5000, 0x010101);
    const Map big(many);
    EXPECT_EQ(GIF2_load_image_colours(0, 0, 0, big.n(), big.r.data(), big.g.data(), big.b.data()), 4096);
    EXPECT_EQ(palette_pixel(4095), 0x010101u);
    palette_set_display(1, 256, 0);
    EXPECT_EQ(GIF2_load_image_colours(0, 0, 0, big.n(), big.r.data(), big.g.data(), big.b.data()), 256);
    EXPECT_EQ(GIF2_load_image_colours(1, 0, 0, big.n(), big.r.data(), big.g.data(), big.b.data()), 1);
    palette_set_display(0, 0, -1);
}

TEST_F(RasterDisplay, NearestIndexStaysBelow255AndDimmedColoursFadeToTheBackground) {
    GIF2_set_palette_entry(255, 10, 200, 90);
    EXPECT_LT(GIF2_nearest_index_rgb(10 / 255.0, 200 / 255.0, 90 / 255.0), 255);
    EXPECT_EQ(GIF2_nearest_index_rgb(1.0, 0.0, 0.0), 2);
    // White on black fades to (84, 84, 84), nearest the cube's (90, 90, 90)
    // or (72, 72, 72).
    const uint32_t c = palette_pixel(GIF2_dimmed_colour(1));
    EXPECT_NEAR(int(c & 0xFF), 84, 12);
    EXPECT_EQ(c >> 16, c & 0xFF);
}

}  // namespace
