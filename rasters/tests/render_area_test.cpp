// Rendering a model area tile by tile: on screen the window shows each
// tile as it is grabbed; off-screen the window keeps its picture until the
// final redraw, and the image is the same.
#include <gtest/gtest.h>

#include <vector>

#include "graphics/display_hooks.h"
#include "graphics/tests/redraw_fixture.h"
#include "images/image_record.h"
#include "rasters/render_area.h"
#include "gwin/testing/pixel_probes.h"

namespace {

class RenderArea : public RedrawTest {};

// Whether a column of the window shows a red pixel.
bool window_column_has_red(int x) {
    for (int y = 0; y < 100; ++y)
        if (gwin_pixel(kTargetWindow, x, y) == kRed) return true;
    return false;
}

TEST_F(RenderArea, OffScreenTilesLeaveTheWindowAloneAndGiveTheSameImage) {
    // The line at z 2 is in the window's picture but in neither tile of
    // the area z 5..25 (two tiles one above the other).
    segment(0, 2, 10, 2, 2);
    redraw(9);
    redraw_state().cursor_held = 1;
    const int flush = 1;
    flashc(&flush);
    ASSERT_TRUE(window_column_has_red(50));
    static std::vector<bool> seen;
    // Called after each clear of the window page, before the drawing.
    display_hooks().cloth_draw_window = [](int) { seen.push_back(window_column_has_red(50)); };
    struct Case {
        bool offscreen;
        std::vector<bool> red;  // the window's line seen at each tile's clear and at the final redraw's
    };
    const Case cases[] = {
        {false, {false, false, false}},  // each clear reaches the window
        {true, {true, true, false}},     // only the final redraw does
    };
    std::vector<std::vector<unsigned char>> images;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.offscreen);
        seen.clear();
        ImageRecord *image = cloth_render_area(0, 10, 5, 25, 10, 1, c.offscreen);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->width, 100u);
        EXPECT_EQ(image->height, 200u);
        EXPECT_EQ(seen, c.red);
        images.emplace_back(image->data, image->data + size_t(image->width) * image->height * 3);
        image_free(image);
        EXPECT_TRUE(window_column_has_red(50));  // the window's own view is back
    }
    EXPECT_EQ(images[0], images[1]);
    display_hooks().cloth_draw_window = nullptr;
}

}  // namespace
