// The palette: its size and cube by the display, the index handed out for
// a colour, the RGB order of an index, the background triple and the
// reserved count.
#include <gtest/gtest.h>

#include "gwin/mixmodes/rop_drawing.h"
#include "gwin/palette.h"
#include "gwin/testing/state_resets.h"

namespace {

class PaletteTest : public ::testing::Test {
protected:
    void SetUp() override { palette_set_display(0, 0, -1); }
    void TearDown() override { palette_set_display(0, 0, -1); }
};

uint32_t rgb(int r, int g, int b) { return uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b); }

TEST_F(PaletteTest, ATrueColourDisplayGetsTheRgbTableOf4096) {
    EXPECT_EQ(GIF2_palette_size(), 4096);
    EXPECT_EQ(palette_pixel(0), 0u);
    EXPECT_EQ(palette_pixel(8), rgb(114, 159, 255));
    EXPECT_EQ(palette_pixel(16 + (1 * 15 + 2) * 15 + 3), rgb(18, 36, 54));
    EXPECT_EQ(palette_pixel(3390), rgb(252, 252, 252));  // the last of the 15-level cube
    EXPECT_EQ(palette_pixel(3391), 0u);                   // past the cube
    EXPECT_EQ(palette_pixel(4096), 0u);                   // outside the palette
}

TEST_F(PaletteTest, TheDisplaysPaletteOrColourCountSetsTheSize) {
    palette_set_display(1, 256, 0);
    EXPECT_EQ(GIF2_palette_size(), 256);
    EXPECT_EQ(palette_pixel(16 + (1 * 6 + 2) * 6 + 3), rgb(51, 102, 153));
    EXPECT_EQ(palette_pixel(231), rgb(255, 255, 255));
    EXPECT_EQ(palette_pixel(232), 0u);
    palette_set_display(0, 0, 5000);  // above 4096
    EXPECT_EQ(GIF2_palette_size(), 4096);
    palette_set_display(1, 0, 256);  // a palette of no entries
    EXPECT_EQ(GIF2_palette_size(), 4096);
}

TEST_F(PaletteTest, ColoursWhoseNearestIndexIsAbove256TakeTheLowEntriesInTurn) {
    EXPECT_EQ(GIF2_palette_index_for_rgb(255, 0, 0), 2);  // a base colour is its own entry
    // Every colour of the cube from entry 300 on has its exact entry above
    // 256, so each distinct one is given 255, 254, ... 16 and then 255 again.
    for (int k = 0; k < 241; ++k) {
        const uint32_t c = palette_pixel(300 + k);
        const int index = GIF2_palette_index_for_rgb(int(c >> 16), int(c >> 8 & 0xFF), int(c & 0xFF));
        ASSERT_EQ(index, k < 240 ? 255 - k : 255) << k;
        EXPECT_EQ(palette_pixel(index), c);
    }
}

TEST_F(PaletteTest, RgbOfIndexIsBlueGreenRedAndBackgroundTripleIsInPercent) {
    EXPECT_EQ(GIF2_rgb_of_index(2), 0x0000FFu);
    EXPECT_EQ(GIF2_rgb_of_index(4), 0xFF0000u);
    GIF2_set_background_rgb(40, 50, 1);
    int r, g, b;
    GIF2_get_background_rgb(&r, &g, &b);
    EXPECT_EQ(r, 102);
    EXPECT_EQ(g, 127);
    EXPECT_EQ(b, 2);
}

TEST_F(PaletteTest, ReservedCountStaysWithin16And216) {
    testing::internal::CaptureStdout();
    GIF2_set_reserved_colours(15);
    GIF2_set_reserved_colours(217);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "(E) parameter out of range\n(E) parameter out of range\n");
    EXPECT_EQ(GIF2_free_palette_colours(), 4096 - 16);
    GIF2_set_reserved_colours(100);
    EXPECT_EQ(GIF2_free_palette_colours(), 4096 - 100);
}

TEST_F(PaletteTest, TheBoxBrushesFollowANewBackground) {
    GIF2_set_palette_entry(0, 10, 20, 30);
    EXPECT_EQ(gdi_box_brush(0), rgb(10, 20, 30) ^ rgb(0, 0, 50));
    EXPECT_EQ(gdi_box_brush(1), rgb(10, 20, 30) ^ rgb(0, 50, 0));
}

TEST_F(PaletteTest, OnlyAFormatThatNeedsAPaletteGetsTheOpenGlPalette) {
    GlPaletteFormat f;
    f.colour_bits = 8;
    f.red_bits = 3;
    f.green_bits = 3;
    f.green_shift = 3;
    f.blue_bits = 2;
    f.blue_shift = 6;
    EXPECT_TRUE(opengl_palette_entries(f).empty());
    f.needs_palette = 1;
    const std::vector<uint32_t> p = opengl_palette_entries(f);
    ASSERT_EQ(p.size(), 256u);
    EXPECT_EQ(p[0], 0u);
    EXPECT_EQ(p[255], rgb(255, 255, 255));
    EXPECT_EQ(p[5], rgb(182, 0, 0));          // red 5 of 3 bits
    EXPECT_EQ(p[2 << 6], rgb(0, 0, 170));     // blue 2 of 2 bits
    EXPECT_EQ(p[3], rgb(128, 0, 0));          // the static colours
    EXPECT_EQ(p[91], rgb(128, 128, 128));
    EXPECT_EQ(p[247], rgb(255, 251, 240));
    f.blue_bits = 1;                          // not the 3-3-2 layout: no static colours
    EXPECT_EQ(opengl_palette_entries(f)[3], rgb(109, 0, 0));
}

}  // namespace
