// The frame of a block of text lines without device metrics.
#include <gtest/gtest.h>

#include "graphics/text/text_box.h"

namespace {

TEST(TextBlock, FrameOfABlockOfLines) {
    struct Case {
        int lines, longest;
        double h, c, width, height, gap;
    } cases[] = {
        {1, 10, 1.0, 1.0, 11.75, 3.0, 1.0},   // one line of 10 characters
        {3, 4, 2.0, 1.5, 9.625, 14.0, 2.0},   // (4 - 0.25) 1.5 + 4; 5 h + 2 h
        {1, 0, 1.0, 1.0, 1.75, 3.0, 1.0},     // an empty line keeps the margins
    };
    for (const Case &k : cases) {
        double width = 0, height = 0, gap = 0;
        text_frame_size(k.lines, k.longest, k.h, k.c, &width, &height, &gap);
        EXPECT_DOUBLE_EQ(width, k.width) << k.lines << " lines of " << k.longest;
        EXPECT_DOUBLE_EQ(height, k.height) << k.lines << " lines of " << k.longest;
        EXPECT_DOUBLE_EQ(gap, k.gap);
    }
}

}  // namespace
