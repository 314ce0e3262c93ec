// The graphics window of a fresh start shows the default box: a line drawn
// across it at the statement line reaches from near one corner of the
// window image to near the other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "apps/velko-occ/program_startup.h"
#include "cmdlang/startup_tables.h"
#include "gwin/graphics_targets.h"
#include "shell/bridge.h"

namespace {

TEST(StartupView, ALineAcrossTheDefaultBoxCrossesTheWindowImage) {
    program_attach_services();
    interp_start("");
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

}  // namespace
