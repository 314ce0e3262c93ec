// The text display: the texts redrawn alone, hidden (and erased at once
// with the display word) and shown again, over an off-screen window.
#include "graphics/testing/graphics_testing.h"
#include "graphics/tests/redraw_fixture.h"

#include "graphics/text/text_display.h"

namespace {

class TextDisplayTest : public RedrawTest {
protected:
    // Lit pixels of the back buffer in the rectangle (pipeline pixels).
    static int lit(int x0, int y0, int x1, int y1) {
        int count = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) count += back(x, y) != kBlack;
        return count;
    }
    // The text "X" sits at (1, 8), the segment along z = 1.
    static int text_pixels() { return lit(5, 70, 40, 100); }
    static int segment_pixels() { return lit(10, 8, 90, 12); }

    void SetUp() override {
        RedrawTest::SetUp();
        segment(1, 1, 9, 1, 2);
        const double at[3] = {1, 0, 8};
        const int length = 1;
        int id = 0;
        ASSERT_EQ(build_annotation_item(at, 1, -1, 0, 1, 1, pen(5), 0, 0, 0, 1, &length, "X", &id), 1);
    }
};

TEST_F(TextDisplayTest, RedrawOfTheTextsDrawsNothingElse) {
    for (int mode : {kTextRedraw, kTextRedrawPartition, kTextRedrawBackground}) {
        SCOPED_TRACE(mode);
        spage();
        text_display(mode, 0, false);
        EXPECT_GT(text_pixels(), 0);
        EXPECT_EQ(segment_pixels(), 0);
        EXPECT_EQ(view_block().annotation_mode, 0);  // the view's own mode is kept
    }
}

TEST_F(TextDisplayTest, HiddenTextsAreErasedAndStayOffUntilShown) {
    spage();
    redraw(9);
    ASSERT_GT(text_pixels(), 0);
    const int segment = segment_pixels();
    ASSERT_GT(segment, 0);

    text_display(kTextHide, 1, false);
    EXPECT_FALSE(text_display_on());
    EXPECT_EQ(text_pixels(), 0);
    EXPECT_EQ(segment_pixels(), segment);

    spage();
    redraw(9);
    EXPECT_EQ(text_pixels(), 0);
    EXPECT_EQ(segment_pixels(), segment);

    text_display(kTextShow, 1, false);
    EXPECT_TRUE(text_display_on());
    EXPECT_GT(text_pixels(), 0);
}

TEST_F(TextDisplayTest, SwitchWithoutDisplayLeavesThePicture) {
    spage();
    redraw(9);
    const int shown = text_pixels();
    text_display(kTextHide, 0, false);
    EXPECT_EQ(text_pixels(), shown);
    EXPECT_FALSE(text_display_on());
    text_display(kTextShow, 0, false);
    EXPECT_TRUE(text_display_on());
}

}  // namespace
