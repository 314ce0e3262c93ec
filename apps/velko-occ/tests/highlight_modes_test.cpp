// How the running program highlights: SET highlighting=on marks the
// PARTITION items in the highlight pen at once and at every later redraw,
// off draws them in their own colours again, and showing items once in the
// highlight pen leaves the mode as it was.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "apps/velko-occ/tests/program_fixture.h"
#include "graphics/picking/highlight_modes.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/redraw/redraw.h"
#include "graphics/projection/window_mapping.h"
#include "gwin/glwindow/gl_child_window.h"
#include "gwin/graphics_targets.h"
#include "gwin/testing/pixel_probes.h"
#include "gwin/testing/state_resets.h"
#include "shell/bridge.h"

namespace {

void enter(const char *line) { bridge_enter_line(line); }

// The whole window cleared and the model drawn again.
void redraw_cleared() {
    refresh_window_page(1, 0);
    redraw_screen(1);
}

// The colours where the middle column of the window crosses the two lines:
// the one in PARTITION and the other.
struct Colours {
    uint32_t member, other;
    bool operator==(const Colours &o) const { return member == o.member && other == o.other; }
};

class HighlightModesTest : public ::testing::Test {
protected:
    void SetUp() override {
        start_program_in_test();
        enter("SET hi=off");
        enter("PLANIMETRIC");
        enter("PARTITION off");
        enter("KILL all");
        enter("SEE all");
        enter("MOVE (0,200,0)");
        enter("LINES 1;(1000,200,0);;");
        member_row = line_rows().at(0);
        enter("MOVE (0,600,0)");
        enter("LINES 7;(1000,600,0);;");
        const std::vector<int> rows = line_rows();
        ASSERT_EQ(rows.size(), 2u) << "both lines cross the middle column";
        other_row = rows[0] == member_row ? rows[1] : rows[0];
        enter("PARTITION on");
        enter("PARTITION");
        enter("PARTITION + 1");
        plain = colours();
    }
    // The rows where lines cross the middle column of the cleared window.
    std::vector<int> line_rows() {
        redraw_cleared();
        int height = 0;
        gwin_target_size(0, &column, &height);
        column /= 2;
        const uint32_t background = gwin_pixel(0, 3, 3);
        std::vector<int> rows;
        for (int y = 0; y < height; ++y)
            if (gwin_pixel(0, column, y) != background && (rows.empty() || rows.back() != y - 1)) rows.push_back(y);
        return rows;
    }
    void TearDown() override {
        enter("SET hi=on, m0");
        enter("SET hi=off");
    }
    Colours colours() const { return {gwin_pixel(0, column, member_row), gwin_pixel(0, column, other_row)}; }
    int column = 0, member_row = 0, other_row = 0;
    Colours plain{};
};

TEST_F(HighlightModesTest, OnMarksThePartitionUntilOffAndAPenOutOfRangeKeepsTheOldOne) {
    enter("SET highlighting=on, m5");
    const Colours marked = colours();
    EXPECT_NE(marked.member, plain.member) << "the member is drawn in the highlight pen at once";
    EXPECT_EQ(marked.other, plain.other) << "the other item keeps its colour";
    redraw_cleared();
    EXPECT_EQ(colours(), marked) << "a later redraw marks the member again";
    enter("SET hi=off");
    EXPECT_EQ(colours(), plain);
    redraw_cleared();
    EXPECT_NE(colours().member, marked.member) << "and a later redraw does not mark it";
    EXPECT_EQ(colours().other, plain.other);
    enter("SET hi=on, m300");
    EXPECT_EQ(colours(), marked) << "the refused pen leaves pen 5 and still switches on";
}

TEST_F(HighlightModesTest, ShowingOnceDrawsTheChosenItemsHighlightedAndKeepsTheMode) {
    enter("SET hi=on, m5");
    enter("SET hi=off");
    const int word = highlight_modes().redraw_word;
    highlight_mode_set(0, 1, 0);  // the PARTITION items once
    const Colours partition_once = colours();
    EXPECT_NE(partition_once.member, plain.member);
    EXPECT_EQ(partition_once.other, plain.other);
    EXPECT_EQ(highlight_modes().redraw_word, word);
    highlight_mode_set(0, 9, 0);  // the whole model once
    EXPECT_EQ(colours(), (Colours{partition_once.member, partition_once.member})) << "both in the one highlight pen";
    redraw_cleared();
    EXPECT_NE(colours().member, partition_once.member) << "the next redraw does not mark: the mode did not change";
    EXPECT_EQ(colours().other, plain.other);
}

// HIGHLIGHT alone shows the selection (the PARTITION items) in the highlight
// pen once, and nothing while the selection is empty.
TEST_F(HighlightModesTest, HighlightAloneShowsTheSelectionOnceAndNothingWhenItIsEmpty) {
    enter("HIGHLIGHT");
    const Colours shown = colours();
    EXPECT_NE(shown.member, plain.member) << "the member in the highlight pen";
    EXPECT_EQ(shown.other, plain.other) << "the other item keeps its colour";
    redraw_cleared();
    EXPECT_EQ(colours(), plain) << "the next redraw draws the member in its own colour again";
    enter("PARTITION - 1");
    redraw_cleared();
    enter("HIGHLIGHT");
    EXPECT_EQ(colours(), plain) << "an empty selection shows nothing";
}

// Graphics window 1 renders through OpenGL while it lives.
struct OpenGLWindow {
    OpenGLWindow() {
        setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
        on = GIF_silentGwind(1) == 1;
    }
    ~OpenGLWindow() {
        GIF_silentGwind(0);
        gl_child_reset();
    }
    bool on = false;
};

// On a window that renders through OpenGL HIGHLIGHT blinks the selection:
// it shows in the highlight pen for the flash delay, and then the window
// has its picture back as it was, the cross at the current point with it.
TEST_F(HighlightModesTest, ABlinkOnAnOpenGLWindowGivesThePictureBackWithTheCurrentPointsCross) {
    const OpenGLWindow gl;
    ASSERT_TRUE(gl.on);
    enter("MOVE (500,400,0)");
    redraw_cleared();
    const PenState &pen = pen_state();
    ASSERT_EQ(pen.cursor_shown, 1);
    const uint32_t background = gwin_pixel(0, 3, 3);
    const std::vector<uint32_t> before = gwin_window_pixels();
    ASSERT_NE(gwin_pixel(0, pen.cursor_x + 6, pen.cursor_y), background) << "the cross marks the current point";
    enter("HIGHLIGHT");
    EXPECT_EQ(pen.cursor_shown, 1);
    EXPECT_NE(gwin_pixel(0, pen.cursor_x + 6, pen.cursor_y), background) << "the cross is still there";
    EXPECT_TRUE(gwin_window_pixels() == before) << "the picture is as it was before the blink";
}

}  // namespace

