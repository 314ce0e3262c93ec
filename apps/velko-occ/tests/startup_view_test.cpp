// The graphics window of a fresh start shows the default box: a line drawn
// across it at the statement line reaches from near one corner of the
// window image to near the other. A named index given a pen shows its
// members in that pen when the window is drawn again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "apps/velko-occ/tests/program_fixture.h"
#include "graphics/redraw/redraw.h"
#include "gwin/graphics_targets.h"
#include "gwin/testing/pixel_probes.h"
#include "shell/bridge.h"

namespace {

TEST(StartupView, ALineAcrossTheDefaultBoxCrossesTheWindowImage) {
    start_program_in_test();
    bridge_enter_line("KILL all");
    bridge_enter_line("CLEAR");
    bridge_enter_line("MOVE (0,0,0)");
    bridge_enter_line("LINES 1;(1000,1000,0);;");
    int width = 0, height = 0;
    ASSERT_TRUE(gwin_target_size(0, &width, &height));
    int xmin = width, xmax = -1, ymin = height, ymax = -1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (gwin_pixel(0, x, y) != 0) {
                xmin = std::min(xmin, x), xmax = std::max(xmax, x);
                ymin = std::min(ymin, y), ymax = std::max(ymax, y);
            }
    // The plan view of the box -25..1025 fitted to the window: the line runs
    // from the lower left (x small, y near the bottom) to the upper right,
    // and covers most of the window's height.
    ASSERT_GE(xmax, 0) << "nothing was drawn";
    EXPECT_LT(xmin, width / 10);
    EXPECT_GT(ymax, height * 9 / 10);
    EXPECT_LT(ymin, height / 10);
    EXPECT_GT(xmax - xmin, height * 8 / 10);
    EXPECT_GT(ymax - ymin, height * 8 / 10);
}

// The colour of the window image where a horizontal line at model height y
// crosses the middle of the default box (the first lit pixel of that
// column near the line).
uint32_t colour_on_line_at(double y) {
    int width = 0, height = 0;
    gwin_target_size(0, &width, &height);
    // The plan view of -25..1025 fitted to the window's height.
    const double pixels_per_unit = double(height) / 1050.0;
    const int x = int((500 + 25) * pixels_per_unit);
    const int row = height - 1 - int((y + 25) * pixels_per_unit + 0.5);
    for (int dy = -2; dy <= 2; ++dy)
        if (uint32_t c = gwin_pixel(0, x, row + dy)) return c;
    return 0;
}

TEST(StartupView, AnIndexWithAPenShowsItsMembersInIt) {
    start_program_in_test();
    bridge_enter_line("KILL all");
    bridge_enter_line("CLEAR");
    bridge_enter_line("MOVE (0,300,0)");
    bridge_enter_line("LINES 1;(1000,300,0);;");
    bridge_enter_line("MOVE (0,600,0)");
    bridge_enter_line("LINES 2;m3,(1000,600,0);;");
    const uint32_t first = colour_on_line_at(300), third = colour_on_line_at(600);
    ASSERT_NE(first, 0u);
    ASSERT_NE(third, 0u);
    ASSERT_NE(first, third);
    bridge_enter_line("INDEX marked, f=1, pen=3");
    redraw_screen(1);
    EXPECT_EQ(colour_on_line_at(300), third);
}

}  // namespace
