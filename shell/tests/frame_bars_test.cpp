// The toolbars of a graphics window's frame around its view.
#include <gtest/gtest.h>

#include <vector>

#include "shell/core/bars/frame_bars.h"

namespace {

std::string text(const FrameBox &b) {
    return std::to_string(b.x) + "," + std::to_string(b.y) + " " + std::to_string(b.width) + "x" +
           std::to_string(b.height);
}

TEST(FrameBars, BarsTakeRowsAndColumnsInTheOrderMadeAndTheViewKeepsTheRest) {
    const FrameBox area{0, 22, 400, 300};  // under a 22-pixel caption
    struct Case {
        const char *what;
        std::vector<FrameBarSize> bars;
        std::vector<std::string> boxes;
        std::string view;
    };
    const Case cases[] = {
        {"none", {}, {}, "0,22 400x300"},
        {"one at the top", {{kAlignTop, 120, 30}}, {"0,22 400x30"}, "0,52 400x270"},
        {"two at the top: the second under the first",
         {{kAlignTop, 120, 30}, {kAlignTop, 80, 26}},
         {"0,22 400x30", "0,52 400x26"},
         "0,78 400x244"},
        {"bottom rows from the bottom up",
         {{kAlignBottom, 50, 20}, {kAlignBottom, 50, 24}},
         {"0,302 400x20", "0,278 400x24"},
         "0,22 400x256"},
        {"columns lie between the rows, made before or after them",
         {{kAlignLeft, 40, 200}, {kAlignTop, 100, 30}, {kAlignRight, 36, 90}, {kAlignBottom, 60, 20}},
         {"0,52 40x250", "0,22 400x30", "364,52 36x250", "0,302 400x20"},
         "40,52 324x250"},
        {"two on the left: the second right of the first",
         {{kAlignLeft, 40, 10}, {kAlignLeft, 30, 10}},
         {"0,22 40x300", "40,22 30x300"},
         "70,22 330x300"},
        {"any other side is the top", {{0x0800, 10, 25}}, {"0,22 400x25"}, "0,47 400x275"},
        {"bars larger than the frame leave an empty view",
         {{kAlignTop, 10, 200}, {kAlignBottom, 10, 200}, {kAlignLeft, 500, 10}},
         {"0,22 400x200", "0,222 400x100", "0,222 400x0"},
         "400,222 0x0"},
    };
    for (const Case &c : cases) {
        FrameBox view;
        const std::vector<FrameBox> boxes = lay_out_frame_bars(area, c.bars, &view);
        ASSERT_EQ(boxes.size(), c.boxes.size()) << c.what;
        for (size_t i = 0; i < boxes.size(); ++i) EXPECT_EQ(text(boxes[i]), c.boxes[i]) << c.what << " bar " << i;
        EXPECT_EQ(text(view), c.view) << c.what;
    }
}

TEST(FrameBars, PanelKindsChooseTheirSide) {
    const std::pair<int, int> cases[] = {{-2, kAlignLeft},  {-3, kAlignBottom}, {-4, kAlignRight},
                                         {-5, kAlignTop},   {-14, kAlignTop}};
    for (const auto &c : cases) EXPECT_EQ(frame_bar_side(c.first), c.second) << c.first;
}

}  // namespace
