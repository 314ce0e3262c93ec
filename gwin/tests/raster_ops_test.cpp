// The mix modes of the drawing services against a table of pen and pixel
// values, the MASKMODE names on pattern fills, filled rectangles, and the
// rubber-band box and circle that a second drawing erases.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "gwin/mixmodes/raster_ops.h"
#include "gwin/mixmodes/rop_drawing.h"
#include "gwin/gdi_drawing.h"
#include "gwin/graphics_start.h"
#include "gwin/input/input_state.h"
#include "gwin/palette.h"
#include "gwin/testing/state_resets.h"
#include "offscreen_fixture.h"
#include "gwin/testing/pixel_probes.h"

namespace {

const ::testing::Environment *const kReleaseStaticData =
    ::testing::AddGlobalTestEnvironment(new ReleaseStaticData);

TEST(RasterOps, EveryMixModeAgainstATableOfPenAndPixel) {
    // Pen 1100, pixel 1010 in every nibble: the sixteen modes give the
    // sixteen nibbles 0000 .. 1111 in their order.
    for (int mode = R2_BLACK; mode <= R2_WHITE; ++mode)
        EXPECT_EQ(rop2_apply(mode, 0xCCCCCC, 0xAAAAAA), 0x111111u * uint32_t(mode - 1)) << mode;
    // Channels stay apart and the bits above the colour are never set.
    const struct {
        int mode;
        uint32_t pen, pixel, result;
    } cases[] = {
        {R2_XORPEN, 0xFF0000, 0x00FF00, 0xFFFF00}, {R2_NOT, 0x123456, 0x0F0F0F, 0xF0F0F0},
        {R2_MASKPEN, 0xF0F000, 0x3C3CFF, 0x303000}, {R2_NOTCOPYPEN, 0x000000, 0x123456, 0xFFFFFF},
        {R2_COPYPEN, 0xFF123456, 0x000000, 0x123456}, {0, 0x0000AA, 0x111111, 0x0000AA},
    };
    for (const auto &c : cases) EXPECT_EQ(rop2_apply(c.mode, c.pen, c.pixel), c.result) << c.mode;
}

TEST(RasterOps, MaskModeNames) {
    EXPECT_EQ(rop2_from_mask_mode("R2_XORPEN"), R2_XORPEN);
    EXPECT_EQ(rop2_from_mask_mode("R2_NOTMERGEPEN"), R2_NOTMERGEPEN);
    EXPECT_EQ(rop2_from_mask_mode("TRANSPARENT"), R2_MERGEPEN);
    EXPECT_EQ(rop2_from_mask_mode("r2_xorpen"), 0);  // case-sensitive
    EXPECT_EQ(rop2_from_mask_mode("R2_BLACK"), 0);   // not a pen mode of the table
    EXPECT_EQ(rop2_from_mask_mode("R2_XORPEN "), 0);
}

class RopDrawing : public OffscreenTest {
protected:
    void SetUp() override {
        OffscreenTest::SetUp();
        rop_drawing_reset();
        graphics_input_state_reset();
    }
    void TearDown() override {
        rop_drawing_reset();
        graphics_start_reset();
        graphics_input_state_reset();
        OffscreenTest::TearDown();
    }
    // A pattern of 2 x 1 pixels: red, green.
    static int red_green_pattern() {
        cairo_surface_t *p = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 2, 1);
        cairo_surface_flush(p);
        uint32_t *px = reinterpret_cast<uint32_t *>(cairo_image_surface_get_data(p));
        px[0] = kRed;
        px[1] = kGreen;
        cairo_surface_mark_dirty(p);
        return gdi_register_pattern(p);
    }
};

TEST_F(RopDrawing, PatternFillsMixAsMaskModeSays) {
    const int pattern = red_green_pattern();
    const int square[8] = {10, 10, 20, 10, 20, 20, 10, 20};
    GIF2_set_pen_colour(0);  // outline in the background colour
    GIF2_fill_polygon(kTargetWindow, square, 4, 0, pattern);
    EXPECT_EQ(gwin_pixel(kTargetWindow, 14, 15), kRed);  // copy: the pattern tiled from (0, 0)
    EXPECT_EQ(gwin_pixel(kTargetWindow, 15, 15), kGreen);
    graphics_start_state().mask_mode = "R2_XORPEN";
    GIF2_fill_polygon(kTargetWindow, square, 4, 0, pattern);
    EXPECT_EQ(gwin_pixel(kTargetWindow, 14, 15), kBlack);  // XOR twice: gone
    EXPECT_EQ(gwin_pixel(kTargetWindow, 15, 15), kBlack);
    graphics_start_state().mask_mode = "TRANSPARENT";
    GIF2_fill_rectangle(kTargetWindow, 10, 10, 21, 21, 4);  // blue under the pattern
    GIF2_fill_polygon(kTargetWindow, square, 4, 0, pattern);
    EXPECT_EQ(gwin_pixel(kTargetWindow, 14, 15), kRed | kBlue);  // merged
    graphics_start_state().mask_mode = "NONSENSE";
    GIF2_fill_polygon(kTargetWindow, square, 4, 0, pattern);
    EXPECT_EQ(gwin_pixel(kTargetWindow, 14, 15), kRed);  // no such mode: copy
}

// A pattern with no pixels fills nothing (and never divides by its size).
TEST_F(RopDrawing, AnEmptyPatternFillsNothing) {
    GIF2_set_pen_colour(0);  // outline in the background colour
    const auto before = coloured(kTargetWindow);
    for (const auto &size : {std::pair<int, int>{0, 1}, {1, 0}, {0, 0}}) {
        cairo_surface_t *p = cairo_image_surface_create(CAIRO_FORMAT_RGB24, size.first, size.second);
        const int pattern = gdi_register_pattern(p);
        const int square[8] = {10, 10, 20, 10, 20, 20, 10, 20};
        GIF2_fill_polygon(kTargetWindow, square, 4, 0, pattern);
        EXPECT_EQ(coloured(kTargetWindow), before) << size.first << " x " << size.second;
    }
}

TEST_F(RopDrawing, AFilledRectangleIsTheSameForCornersInAnyOrder) {
    GIF2_set_pen_colour(1);
    GIF2_fill_rectangle(kTargetWindow, 30, 40, 10, 20, 2);
    const auto first = coloured(kTargetWindow);
    GIF2_clear_window();
    GIF2_fill_rectangle(kTargetWindow, 10, 40, 30, 20, 2);
    EXPECT_EQ(coloured(kTargetWindow), first);
    EXPECT_EQ(gwin_pixel(kTargetWindow, 10, 20), kWhite);  // the pen's outline
    EXPECT_EQ(gwin_pixel(kTargetWindow, 29, 39), kWhite);
    EXPECT_EQ(gwin_pixel(kTargetWindow, 30, 39), kBlack);  // right and bottom edges excluded
    EXPECT_EQ(gwin_pixel(kTargetWindow, 20, 30), kRed);
    EXPECT_EQ(first.size(), 20u * 20u);
}

TEST_F(RopDrawing, RubberBandsDrawnTwiceLeaveTheWindowAsItWas) {
    GIF2_fill_rectangle(kTargetWindow, 0, 0, 60, 60, 3);
    const auto before = coloured(kTargetWindow);
    for (int filled = 0; filled <= 1; ++filled) {
        graphics_start_state().rubberbox_colors = filled;
        graphics_input_state().input_active = filled;
        GIF2_xor_box(40, 5, 10, 30);
        EXPECT_NE(coloured(kTargetWindow), before);
        GIF2_xor_box(40, 5, 10, 30);
        EXPECT_EQ(coloured(kTargetWindow), before);
    }
    GIF2_xor_circle(30, 30, 30, 40);
    EXPECT_NE(gwin_pixel(kTargetWindow, 30, 40), kGreen);
    GIF2_xor_circle(30, 30, 30, 40);
    EXPECT_EQ(coloured(kTargetWindow), before);
    GIF2_xor_circle(70, 70, 70, 70);  // radius 0: the centre alone
    EXPECT_EQ(positions(kTargetWindow).count({70, 70}), 1u);
}

// The rubber-band circle drawn once, set beside the circle itself: every
// pixel it changes lies within a pixel of the true radius, it passes through
// the four points where the circle meets the axes, and no stretch of the
// ring is missing (each of 720 points around it has a changed pixel within
// one pixel).
TEST_F(RopDrawing, ARubberBandCircleDrawnOnceIsTheRingOfItsRadius) {
    GIF2_fill_rectangle(kTargetWindow, 0, 0, 100, 100, 3);
    for (int r : {1, 2, 5, 12, 17, 30}) {
        const int cx = 50, cy = 50;
        std::vector<uint32_t> before;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) before.push_back(gwin_pixel(kTargetWindow, x, y));
        GIF2_xor_circle(cx, cy, cx + r, cy);
        auto changed = [&](int x, int y) { return gwin_pixel(kTargetWindow, x, y) != before[y * 100 + x]; };
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                if (changed(x, y)) {
                    EXPECT_LT(std::fabs(std::hypot(x - cx, y - cy) - r), 1.0) << r << ": " << x << "," << y;
                }
        for (const auto &p : {std::pair<int, int>{cx + r, cy}, {cx - r, cy}, {cx, cy + r}, {cx, cy - r}})
            EXPECT_TRUE(changed(p.first, p.second)) << r << ": " << p.first << "," << p.second;
        for (int i = 0; i < 720; ++i) {
            const double a = i * M_PI / 360;
            const int x = int(std::lround(cx + r * std::cos(a))), y = int(std::lround(cy + r * std::sin(a)));
            bool near = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) near = near || changed(x + dx, y + dy);
            EXPECT_TRUE(near) << r << ": a gap at " << x << "," << y;
        }
        GIF2_xor_circle(cx, cy, cx + r, cy);
    }
}

// The rubber-band box drawn once, set beside the rectangle its corners
// span (corners given in either order): plain, it changes exactly the
// pixels of the four edges, corners included, each by the XOR pen; filled
// (box colours on, a poll running), every pixel strictly inside takes the
// background XOR the brush of its drag direction, and nothing outside the
// box changes.
TEST_F(RopDrawing, ARubberBandBoxDrawnOnceIsItsOutlineAndItsFill) {
    // Filled beyond the window, so that its outline is out of sight.
    GIF2_fill_rectangle(kTargetWindow, -5, -5, 105, 105, 3);
    const uint32_t background = gwin_pixel(kTargetWindow, 50, 50);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) ASSERT_EQ(gwin_pixel(kTargetWindow, x, y), background) << x << "," << y;
    struct Case {
        int x1, y1, x2, y2;
        bool filled;
    } cases[] = {{12, 8, 47, 33, false}, {47, 33, 12, 8, false}, {20, 60, 21, 90, false},
                 {12, 8, 47, 33, true},  {47, 33, 12, 8, true},  {30, 40, 60, 41, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2 << " " << c.filled);
        graphics_start_state().rubberbox_colors = c.filled;
        graphics_input_state().input_active = c.filled;
        const int left = std::min(c.x1, c.x2), right = std::max(c.x1, c.x2);
        const int top = std::min(c.y1, c.y2), bottom = std::max(c.y1, c.y2);
        GIF2_xor_box(c.x1, c.y1, c.x2, c.y2);
        const uint32_t brush = gdi_box_brush(c.x1 > c.x2);
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) {
                const uint32_t now = gwin_pixel(kTargetWindow, x, y) & 0xFFFFFFu;
                const bool edge = (x >= left && x <= right && (y == top || y == bottom)) ||
                                  (y >= top && y <= bottom && (x == left || x == right));
                const bool inside = x > left && x < right && y > top && y < bottom;
                // Filled, the edges are framed in the window's background
                // colour, and the two edges from the drag's first corner
                // drawn in the XOR pen (the far end of the second left out,
                // as every line leaves out its end pixel); the other two
                // wait for an output window above 0.
                const bool pen_edge = (y == c.y1 && x >= left && x <= right) || (x == c.x1 && y != c.y2 &&
                                                                                  y >= top && y <= bottom);
                if (edge && !c.filled) {
                    EXPECT_EQ(now, (background ^ gdi_xor_pen(0)) & 0xFFFFFFu) << x << "," << y;
                } else if (edge) {
                    EXPECT_EQ(now, (background ^ palette_pixel(0) ^ (pen_edge ? gdi_xor_pen(0) : 0u)) & 0xFFFFFFu)
                        << x << "," << y;
                } else if (inside && c.filled) {
                    EXPECT_EQ(now, (background ^ brush) & 0xFFFFFFu) << x << "," << y;
                } else {
                    EXPECT_EQ(now, background & 0xFFFFFFu) << x << "," << y;
                }
            }
        GIF2_xor_box(c.x1, c.y1, c.x2, c.y2);
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) ASSERT_EQ(gwin_pixel(kTargetWindow, x, y), background) << x << "," << y;
    }
}

TEST_F(RopDrawing, ALeftwardBoxIsFilledWithBrushB) {
    graphics_start_state().rubberbox_colors = 1;
    graphics_input_state().input_active = 1;
    GIF2_xor_box(40, 10, 20, 30);  // dragged leftward
    EXPECT_EQ(gwin_pixel(kTargetWindow, 30, 20), gdi_box_brush(1));
    EXPECT_EQ(gdi_box_brush(1), 0x003200u);  // black XOR tint B
    GIF2_xor_box(40, 10, 20, 30);
    GIF2_set_box_tint_a(1, 2, 3);
    GIF2_xor_box(20, 10, 20, 30);  // x1 = x2: brush A
    EXPECT_EQ(gdi_box_brush(0), 0x010203u);
}

}  // namespace
