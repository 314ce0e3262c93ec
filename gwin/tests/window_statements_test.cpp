// The workers behind GWINDOW and WINDOW, called as the statement grammar
// will call them: the windowing-mode refusals, a window created and renamed
// through the parameter block, the deletion of a window never made, and the
// range of the arrange mode.
#include <gtest/gtest.h>

#include "gwin/headless_shell.h"
#include "gwin/window_statements.h"
#include "gwin/window_table.h"
#include "kernel/messages/output.h"
#include "offscreen_fixture.h"

namespace {

const ::testing::Environment *const kReleaseStaticData =
    ::testing::AddGlobalTestEnvironment(new ReleaseStaticData);

class WindowStatements : public OffscreenTest {
protected:
    void SetUp() override {
        OffscreenTest::SetUp();
        gwin_set_shell(&shell_);
        GIF2_init_window_table();
        GIF2_init_root_window(shell_.root_graphics_window());
        gst_gwindow_reset();
    }
    void TearDown() override {
        gwin_set_shell(nullptr);
        GIF2_set_windowing_mode(kModeSingleFrame);
        OffscreenTest::TearDown();
    }
    HeadlessShell shell_{kWidth, kHeight};
};

// GWINDOW 2, title='abc' in the single-frame mode only warns.
TEST_F(WindowStatements, GwindowInTheSingleFrameModeOnlyWarns) {
    GIF2_set_windowing_mode(kModeSingleFrame);
    OutputCapture out;
    gst_gwindow_set_id(2);
    gst_gwindow_set_title("abc");
    gst_gwindow_apply();
    EXPECT_EQ(out.lines(), (std::vector<std::string>{"(W) GWINDOW not allowed in SDI mode"}));
    EXPECT_EQ(gwin_window_record(2).id, -1);
    EXPECT_EQ(gst_window_mode_allows(), 1);
}

TEST_F(WindowStatements, WindowIsRefusedInTheModesWithSeveralFrames) {
    for (int mode : {kModeMdi, kModeTabbed, kModeTabbedMdi}) {
        GIF2_set_windowing_mode(unsigned(mode));
        OutputCapture out;
        EXPECT_EQ(gst_window_mode_allows(), 0);
        EXPECT_EQ(out.lines(), (std::vector<std::string>{"(W) WINDOW not allowed in MDI or TDI mode"}));
    }
}

TEST_F(WindowStatements, GwindowCreatesRenamesActivatesAndDeletesInMdiMode) {
    GIF2_set_windowing_mode(kModeMdi);
    OutputCapture out;
    gst_gwindow_set_id(5);
    gst_gwindow_set_delete();
    gst_gwindow_set_arrange(1);  // delete wins
    EXPECT_EQ(gst_gwindow_apply(), 0);
    EXPECT_EQ(out.lines(), (std::vector<std::string>{"(E) window 5 does not exist."}));

    gst_gwindow_reset();
    gst_gwindow_set_id(2);
    gst_gwindow_set_title("abc");
    EXPECT_EQ(gst_gwindow_apply(), 1);
    EXPECT_EQ(shell_.frame_title(2), "abc");
    EXPECT_EQ(GIF2_get_current_window(), 2);

    gst_gwindow_reset();
    gst_gwindow_set_id(1);
    EXPECT_EQ(gst_gwindow_apply(), 1);  // no change given: activate
    EXPECT_EQ(GIF2_get_current_window(), 1);

    gst_gwindow_reset();
    gst_gwindow_set_id(2);
    gst_gwindow_set_title(std::string(140, 't'));
    gst_gwindow_apply();
    EXPECT_EQ(shell_.frame_title(2).size(), 133u);

    gst_gwindow_reset();
    gst_gwindow_set_id(2);
    gst_gwindow_set_delete();
    EXPECT_EQ(gst_gwindow_apply(), 1);
    EXPECT_EQ(gwin_window_record(2).id, -1);
    EXPECT_EQ(out.lines().size(), 1u);
}

// GWINDOW n alone makes window n when it is not there yet (with the title
// the Window menu gives a new one) and only activates it afterwards.
TEST_F(WindowStatements, GwindowAloneMakesAWindowThatIsNotThereYet) {
    GIF2_set_windowing_mode(kModeMdi);
    for (int pass = 0; pass < 2; ++pass) {
        gst_gwindow_reset();
        gst_gwindow_set_id(3);
        EXPECT_EQ(gst_gwindow_apply(), 1) << pass;
        EXPECT_EQ(gwin_window_record(3).id, 3);
        EXPECT_EQ(shell_.frame_title(3), "Graphic Window 3");
        EXPECT_EQ(GIF2_get_current_window(), 3);
    }
}

TEST_F(WindowStatements, FloatingAnswersAWindowOnlyForFloatAndDockInTheMdiModes) {
    GIF2_set_windowing_mode(kModeMdi);
    gst_gwindow_set_id(2);
    gst_gwindow_set_title("two");
    ASSERT_EQ(gst_gwindow_apply(), 1);
    EXPECT_NE(shell_.float_gwindow(2, 1), kNoWindow);
    EXPECT_NE(shell_.float_gwindow(2, 0), kNoWindow);
    EXPECT_EQ(shell_.float_gwindow(2, 2), kNoWindow);
    EXPECT_EQ(shell_.float_gwindow(9, 1), kNoWindow);  // no such window
    GIF2_set_windowing_mode(kModeTabbed);
    EXPECT_EQ(shell_.float_gwindow(2, 1), kNoWindow);
}

// A refused arrange mode leaves the block as it was: without a mode the
// window is only activated; with 5 kept through a refusal it is minimised
// (and the other frame becomes the active one).
TEST_F(WindowStatements, ArrangeModeOutsideOneToEightIsRefused) {
    GIF2_set_windowing_mode(kModeMdi);
    gst_gwindow_set_id(2);
    gst_gwindow_set_title("two");
    ASSERT_EQ(gst_gwindow_apply(), 1);
    ASSERT_EQ(shell_.active_frame(), 2);
    OutputCapture out;
    gst_gwindow_reset();
    gst_gwindow_set_id(2);
    EXPECT_EQ(gst_gwindow_set_arrange(9), 0);
    EXPECT_EQ(gst_gwindow_set_arrange(0), 0);
    gst_gwindow_apply();
    EXPECT_EQ(shell_.active_frame(), 2);
    EXPECT_EQ(gst_gwindow_set_arrange(5), 1);
    EXPECT_EQ(gst_gwindow_set_arrange(9), 0);
    gst_gwindow_apply();
    EXPECT_EQ(shell_.active_frame(), 1);
    EXPECT_EQ(out.lines(), (std::vector<std::string>(3, "(E) parameter out of range")));
}

}  // namespace
