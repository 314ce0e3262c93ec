// The structural picture comparison: lines a pixel or two apart agree,
// a missing stretch or an extra line does not, both ways.
#include <gtest/gtest.h>

#include "tests/support/picture_compare.h"

namespace {

struct Case {
    const char *what;
    double shift_x, shift_y;  // of the second picture's line
    double second_end;        // where the second picture's line ends (x)
    bool extra;               // the second picture has a further line
    bool agrees;
};

TEST(PictureCompare, LinesAgreeWithinTheRadiusOnly) {
    const Case cases[] = {
        {"the same line", 0, 0, 180, false, true},
        {"a pixel lower", 0, 1, 180, false, true},
        {"two pixels to the side", 2, -2, 180, false, true},
        {"three pixels lower", 0, 3, 180, false, false},
        {"a line end two pixels longer", 0, 0, 182, false, true},
        {"a stretch of 20 pixels missing", 0, 0, 160, false, false},
        {"a further line", 0, 0, 180, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        LinePicture first(200, 100), second(200, 100);
        first.line(10, 20, 180, 70);
        const double slope = 50.0 / 170.0;
        second.line(10 + c.shift_x, 20 + c.shift_y, c.second_end + c.shift_x, 20 + slope * (c.second_end - 10) + c.shift_y);
        if (c.extra) second.line(20, 90, 60, 90);
        const PictureMatch m = match_pictures(first, second, 2);
        EXPECT_EQ(m.agrees(4), c.agrees) << m.describe();
        // The comparison is symmetric.
        const PictureMatch back = match_pictures(second, first, 2);
        EXPECT_EQ(back.unmatched_first, m.unmatched_second);
        EXPECT_EQ(back.unmatched_second, m.unmatched_first);
    }
}

TEST(PictureCompare, UnmatchedPixelsAreCountedAndPlaced) {
    LinePicture first(50, 50), second(50, 50);
    first.line(5, 5, 45, 5);
    second.line(5, 5, 25, 5);
    const PictureMatch m = match_pictures(first, second, 1);
    EXPECT_EQ(m.lit_first, 41);
    EXPECT_EQ(m.lit_second, 21);
    // x = 27 .. 45 lie further than one pixel from the second line's end.
    EXPECT_EQ(m.unmatched_first, 19);
    EXPECT_EQ(m.unmatched_second, 0);
    ASSERT_FALSE(m.first_only.empty());
    EXPECT_EQ(m.first_only.front().x, 27);
    EXPECT_EQ(m.first_only.front().y, 5);
    // Pixels outside the picture are neither set nor lit.
    first.set(-1, 3);
    first.set(50, 3);
    EXPECT_EQ(first.count(), 41);
    EXPECT_FALSE(first.lit(-1, 3));
}

}  // namespace
