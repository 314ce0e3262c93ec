// The graphics-window table: two windows keep their own view states and
// workspaces across switches, a new window's record is complete before the
// shell activates its frame, deleting and floating, ids outside the table,
// and the repaint of a window from its own off-screen bitmap.
#include <gtest/gtest.h>

#include "graphics/display_hooks.h"
#include "gwin/mixmodes/window_background.h"
#include "gwin/gdi_drawing.h"
#include "gwin/palette.h"
#include "gwin/headless_shell.h"
#include "gwin/input/poll_wait.h"
#include "gwin/window_events.h"
#include "gwin/window_table.h"
#include "kernel/messages/output.h"
#include "model/store/model_stack.h"
#include "offscreen_fixture.h"
#include "recording_shell.h"
#include "gwin/testing/pixel_probes.h"

namespace {

const ::testing::Environment *const kReleaseStaticData =
    ::testing::AddGlobalTestEnvironment(new ReleaseStaticData);

// A line drawn in world coordinates onto the current window's back buffer.
void draw_line(double x1, double y1, double x2, double y2) {
    int drawn = 0;
    const int move = 0, pen = 2;
    move_draw_world(x1, y1, move, &drawn);
    move_draw_world(x2, y2, pen, &drawn);
}

// The page 0..100 pixels both ways showing the window 0..span both ways.
void map_window(double span) {
    const int x0 = 0, x1 = 100, y0 = 0, y1 = 100;
    set_page_rectangle(&x0, &x1, &y0, &y1);
    const double lo = 0;
    compute_window_mapping(lo, span, lo, span);
}

// The window table on the headless shell, window 1 the fixture's window.
class WindowTable : public OffscreenTest {
protected:
    void SetUp() override {
        OffscreenTest::SetUp();
        MUSTK_resetStacks();
        gwin_set_shell(&shell_);
        GIF2_set_windowing_mode(kModeMdi);
        GIF2_init_window_table();
        GIF2_init_root_window(shell_.root_graphics_window());
    }
    void TearDown() override {
        gwin_set_shell(nullptr);
        GIF2_set_windowing_mode(kModeSingleFrame);
        MUSTK_resetStacks();
        OffscreenTest::TearDown();
    }
    HeadlessShell shell_{kWidth, kHeight};
};

TEST_F(WindowTable, TwoWindowsKeepTheirViewStatesAndWorkspacesAcrossSwitches) {
    map_window(10);  // 10 pixels a unit in window 1
    draw_line(1, 2, 6, 2);
    const PixelSet first = positions(kTargetBackBuffer);
    ASSERT_FALSE(first.empty());

    ASSERT_EQ(GIF2_create_window(2, -1, -1, kWidth, kHeight, "two", -1, ""), 1);
    EXPECT_EQ(GIF2_get_current_window(), 2);
    EXPECT_EQ(shell_.active_frame(), 2);
    EXPECT_TRUE(positions(kTargetBackBuffer).empty());  // a window of its own
    const int stack = 2;
    ASSERT_EQ(MUSTK_createStack(&stack), 1);
    map_window(20);  // 5 pixels a unit in window 2
    draw_line(1, 2, 6, 2);
    const PixelSet second = positions(kTargetBackBuffer);
    ASSERT_FALSE(second.empty());
    ASSERT_NE(first, second);

    // Back in window 1 its picture is still there, its workspace active, and
    // the same line drawn again lands on the same pixels: its view is back.
    ASSERT_EQ(GIF2_activate_window(1), 1);
    EXPECT_EQ(GIF2_get_current_window(), 1);
    EXPECT_EQ(MUSTK_getActiveStack(), 1);
    EXPECT_EQ(positions(kTargetBackBuffer), first);
    GIF2_clear_offscreen();
    draw_line(1, 2, 6, 2);
    EXPECT_EQ(positions(kTargetBackBuffer), first);

    ASSERT_EQ(GIF2_activate_window(2), 1);
    EXPECT_EQ(MUSTK_getActiveStack(), 2);
    EXPECT_EQ(positions(kTargetBackBuffer), second);
    GIF2_clear_offscreen();
    draw_line(1, 2, 6, 2);
    EXPECT_EQ(positions(kTargetBackBuffer), second);
    EXPECT_EQ(GIF2_focus_gained(), 1);
}

// A window made with a background colour shows it over its whole page
// after each clear, on the screen and in the back buffer; a window without
// one, and the first window again, keep the cleared background.
TEST_F(WindowTable, APageClearedShowsTheWindowsBackgroundColour) {
    const auto saved = display_hooks().draw_xor_box;
    display_hooks().draw_xor_box = GIF2_paint_window_background;
    const auto refresh = [] {
        refresh_window_page(1, 0);
        GIF_saveUnder();
    };
    ASSERT_EQ(GIF2_create_window(2, -1, -1, kWidth, kHeight, "two", 3, ""), 1);
    map_window(10);
    refresh();
    // The page 0..100 both ways as its clear erases it (columns 0..99, rows
    // 0..100), every pixel of it, and nothing outside.
    const auto pixels = coloured(kTargetBackBuffer);
    EXPECT_EQ(pixels.size(), 100u * 101u);
    for (const auto &p : pixels) {
        EXPECT_EQ(p.second, palette_pixel(3)) << p.first.first << "," << p.first.second;
        EXPECT_LE(p.first.first, 99);
        EXPECT_GE(p.first.second, kYmax - 100);
    }
    // The screen shows it too (the cursor cross aside).
    EXPECT_EQ(gwin_pixel(kTargetWindow, 30, kYmax - 70), palette_pixel(3));
    EXPECT_EQ(gwin_pixel(kTargetWindow, 110, kYmax - 70), kBlack);
    // GWINDOW 2, background=0 takes it away again.
    ASSERT_EQ(GIF2_create_window(2, -1, -1, -1, -1, "", 0, ""), 1);
    refresh();
    EXPECT_TRUE(coloured(kTargetBackBuffer).empty());
    ASSERT_EQ(GIF2_create_window(2, -1, -1, -1, -1, "", 3, ""), 1);
    ASSERT_EQ(GIF2_activate_window(1), 1);
    map_window(10);
    refresh();
    EXPECT_TRUE(coloured(kTargetBackBuffer).empty());
    ASSERT_EQ(GIF2_activate_window(2), 1);
    refresh();
    EXPECT_FALSE(coloured(kTargetBackBuffer).empty());
    display_hooks().draw_xor_box = saved;
}

// A page over the whole drawing area: the window's rows under it and its
// last column show the background colour too, on the screen and in the back
// buffer, so that no black edge is left round the page.
TEST_F(WindowTable, AFullPageClearedShowsTheBackgroundToTheWindowsEdges) {
    const auto saved = display_hooks().draw_xor_box;
    display_hooks().draw_xor_box = GIF2_paint_window_background;
    ASSERT_EQ(GIF2_create_window(2, -1, -1, kWidth, kHeight, "two", 3, ""), 1);
    int x0, x1, y0, y1;
    query_window_extent(&x0, &x1, &y0, &y1);
    set_page_rectangle(&x0, &x1, &y0, &y1);
    set_full_drawing_area(x0, x1, y0, y1);
    refresh_window_page(1, 0);
    GIF_saveUnder();
    int w = 0, h = 0;
    ASSERT_TRUE(gwin_target_size(kTargetWindow, &w, &h));
    for (const int target : {kTargetBackBuffer, kTargetWindow})
        for (const auto &at : {std::make_pair(0, 0), std::make_pair(w - 1, 0), std::make_pair(0, h - 1),
                               std::make_pair(w - 1, h - 1), std::make_pair(w / 2, h - 2), std::make_pair(w - 1, h / 2)})
            EXPECT_EQ(gwin_pixel(target, at.first, at.second), palette_pixel(3))
                << "target " << target << " at " << at.first << "," << at.second;
    display_hooks().draw_xor_box = saved;
}

TEST_F(WindowTable, DeletingTheCurrentWindowMakesAnotherOneCurrent) {
    map_window(10);
    ASSERT_EQ(GIF2_create_window(3, 5, 5, 90, 70, "three", -1, ""), 1);
    int w = 0, h = 0;
    GIF2_get_buffer_size(3, &w, &h);
    EXPECT_EQ(w, 90);
    EXPECT_EQ(h, 70);
    EXPECT_EQ(GIF2_delete_window(3), 1);
    EXPECT_EQ(GIF2_get_current_window(), 1);
    EXPECT_EQ(gwin_window_record(3).id, -1);
    EXPECT_EQ(GIF2_get_window_handle_if_used(3), kNoWindow);
    EXPECT_EQ(view_parameters().pixels_per_unit, 10.0);  // window 1's view is back
}

TEST_F(WindowTable, RefusalsOfWindowsThatDoNotExistOrLieOutsideTheTable) {
    OutputCapture out;
    EXPECT_EQ(GIF2_delete_window(5), 0);
    EXPECT_EQ(GIF2_float_window(4, 1), 0);
    EXPECT_EQ(GIF2_activate_window(6), 0);  // only the IF-error flag, no line
    GIF2_window_arrange(6, 1);
    GIF2_set_window_active(6);
    EXPECT_EQ(GIF2_delete_window(17), 0);
    GIF2_set_window_active(-3);
    EXPECT_EQ(GIF2_create_window(40, -1, -1, -1, -1, "x", -1, ""), 0);
    EXPECT_EQ(out.lines(), (std::vector<std::string>{
                               "(E) window 5 does not exist.",
                               "(E) ID = 4 is wrong",
                               "(E) GIF2_delete_window: graphics window 17 is outside 1..16.",
                               "(E) GIF2_set_window_active: graphics window -3 is outside 1..16.",
                               "(E) GIF2_create_window: graphics window 40 is outside 1..16.",
                           }));
    EXPECT_EQ(GIF2_get_window_handle(99), kNoWindow);
    EXPECT_EQ(GIF2_get_window_handle(0), shell_.root_graphics_window());  // 0 means window 1
    int w = -1, h = -1;
    GIF2_get_buffer_size(0, &w, &h);  // 0 is not window 1 here
    EXPECT_EQ(w + h, 0);
    EXPECT_EQ(GIF2_get_current_window(), 1);
}

TEST_F(WindowTable, FloatingKeepsTheHandleWhereTheModeHasNoFloatingFrames) {
    ASSERT_EQ(GIF2_create_window(2, -1, -1, 60, 50, "two", -1, ""), 1);
    const WindowHandle before = GIF2_get_window_handle(2);
    for (int mode : {kModeSingleFrame, kModeTabbed}) {
        GIF2_set_windowing_mode(unsigned(mode));
        OutputCapture out;
        EXPECT_EQ(GIF2_float_window(2, 1), 0);
        EXPECT_EQ(out.lines(), (std::vector<std::string>{
                                   "(W) Graphics window 2 can float or be fixed only in the MDI windowing modes."}));
        EXPECT_EQ(GIF2_get_window_handle(2), before);
        EXPECT_EQ(GIF2_get_window_id_from_handle(before), 1);
    }
    GIF2_set_windowing_mode(kModeMdi);
    EXPECT_EQ(GIF2_float_window(2, 1), 1);
    const WindowHandle floating = GIF2_get_window_handle(2);
    EXPECT_NE(floating, before);
    EXPECT_EQ(GIF2_get_window_id_from_handle(floating), 1);
    EXPECT_EQ(GIF2_get_window_id_from_handle(before), 16);  // the old drawing window is gone
}

TEST_F(WindowTable, ArrangingActsOnlyInTheMdiModes) {
    ASSERT_EQ(GIF2_create_window(2, -1, -1, 60, 50, "two", -1, ""), 1);
    GIF2_set_windowing_mode(kModeTabbed);
    GIF2_window_arrange(2, 7);
    EXPECT_EQ(shell_.frame_visible(2), 1);
    GIF2_set_windowing_mode(kModeMdi);
    GIF2_window_arrange(2, 0);
    GIF2_window_arrange(2, 9);
    EXPECT_EQ(shell_.frame_visible(2), 1);
    GIF2_window_arrange(2, 7);
    EXPECT_EQ(shell_.frame_visible(2), 0);
    GIF2_window_arrange(2, 8);
    EXPECT_EQ(shell_.frame_visible(2), 1);
}

TEST_F(WindowTable, RestoreImageRepaintsTheWindowOfTheHandleFromItsOwnBitmap) {
    ASSERT_EQ(GIF2_create_window(2, -1, -1, kWidth, kHeight, "two", -1, ""), 1);
    map_window(10);
    draw_line(1, 2, 6, 2);
    const PixelSet drawn = positions(kTargetBackBuffer);
    GIF2_clear_window();  // the window shows nothing until it is repainted
    ASSERT_TRUE(positions(kTargetWindow).empty());
    GIF2_activate_window(1);
    const PixelSet root_before = positions(kTargetWindow);
    GIF2_restoreImage(WindowHandle(999999));  // no window: nothing
    GIF2_restoreImage(GIF2_get_window_handle(2));
    EXPECT_EQ(positions(kTargetWindow), root_before);  // window 1 untouched
    ASSERT_EQ(gwin_select(2), 1);  // look at window 2's surfaces without making it current
    EXPECT_EQ(positions(kTargetWindow), drawn);
    gwin_select(1);
}

// The paint of a window that is not the current one copies its own picture
// back; the current window's picture stays as it is.
TEST_F(WindowTable, APaintOfAnotherWindowShowsItsOwnBitmapAgain) {
    ASSERT_EQ(GIF2_create_window(2, -1, -1, kWidth, kHeight, "two", -1, ""), 1);
    map_window(10);
    draw_line(1, 2, 6, 2);
    const PixelSet drawn = positions(kTargetBackBuffer);
    ASSERT_FALSE(drawn.empty());
    GIF2_clear_window();
    ASSERT_TRUE(positions(kTargetWindow).empty());
    GIF2_activate_window(1);
    const PixelSet root_before = positions(kTargetWindow);
    GwinEvent paint;
    paint.kind = GwinEventKind::kPaint;
    ASSERT_EQ(gwin_post_event(2, paint), 1);
    gwin_dispatch_events();
    EXPECT_EQ(positions(kTargetWindow), root_before);
    ASSERT_EQ(gwin_select(2), 1);
    EXPECT_EQ(positions(kTargetWindow), drawn);
    gwin_select(1);
}

// A window that goes takes its queued events with it: the window made
// again with its number starts with an empty queue; the others keep theirs.
TEST_F(WindowTable, ADeletedWindowsQueuedEventsGoWithIt) {
    ASSERT_EQ(GIF2_create_window(2, -1, -1, kWidth, kHeight, "two", -1, ""), 1);
    GwinEvent click;
    click.kind = GwinEventKind::kButtonDown;
    click.button = 1;
    ASSERT_EQ(gwin_post_event(2, click), 1);
    ASSERT_EQ(gwin_post_event(1, click), 1);
    ASSERT_EQ(GIF2_delete_window(2), 1);
    ASSERT_EQ(GIF2_create_window(2, -1, -1, kWidth, kHeight, "two again", -1, ""), 1);
    EXPECT_EQ(gwin_pending_events(2), 0);
    EXPECT_EQ(gwin_pending_events(1), 1);
    gwin_clear_events(0);
}

TEST_F(WindowTable, InvalidWindowingModeFallsBackToTheSingleFrame) {
    OutputCapture out;
    GIF2_set_windowing_mode(7);
    EXPECT_EQ(GIF2_get_windowing_mode(), kModeSingleFrame);
    EXPECT_EQ(out.lines(), (std::vector<std::string>{"(E) Windowing mode 7 is invalid. Use the default."}));
}

// The table on the recording shell: what is asked of the shell, and when.
class WindowTableCalls : public OffscreenTest {
protected:
    void SetUp() override {
        OffscreenTest::SetUp();
        gwin_set_shell(&shell_);
        GIF2_set_windowing_mode(kModeMdi);
        GIF2_init_window_table();
        GIF2_init_root_window(shell_.root());
    }
    void TearDown() override {
        gwin_set_shell(nullptr);
        GIF2_set_windowing_mode(kModeSingleFrame);
        OffscreenTest::TearDown();
    }
    RecordingShell shell_;
};

TEST_F(WindowTableCalls, NewWindowIsCompleteAndCurrentBeforeItsFrameIsActivated) {
    shell_.metrics.frame_width = 4;
    shell_.metrics.caption_height = 23;
    ASSERT_EQ(GIF2_create_window(2, -1, -1, -1, -1, "abc", -1, ""), 1);
    EXPECT_EQ(shell_.calls, (std::vector<std::string>{
                                "create_gwindow_frame 2 'abc' 0,0 421x334",
                                "activate_gwindow 2 record id=2 handle=1 buffered=1 current=2",
                            }));
    EXPECT_EQ(GIF2_get_current_window(), 2);
    EXPECT_EQ(GIF2_get_creating_window(), 0);
    EXPECT_EQ(GIF2_get_opengl_window(), 0);
}

TEST_F(WindowTableCalls, ChangingAWindowTakesOneBranch) {
    ASSERT_EQ(GIF2_create_window(2, -1, -1, -1, -1, "abc", -1, ""), 1);
    shell_.calls.clear();
    GIF2_create_window(2, 10, 20, 30, 40, "new", 5, "");  // title wins
    GIF2_create_window(2, 10, 20, 30, 40, "", 5, "");     // then the background
    GIF2_create_window(2, 10, -1, 30, -1, "", -1, "");    // then place and size
    EXPECT_EQ(shell_.calls, (std::vector<std::string>{"set_gwindow_title 2 new", "move_gwindow 2 10,-1 30x-1"}));
    EXPECT_EQ(gwin_window_record(2).background, 5);
}

TEST_F(WindowTableCalls, ArrangeModesReachTheShell) {
    ASSERT_EQ(GIF2_create_window(2, -1, -1, -1, -1, "abc", -1, ""), 1);
    shell_.calls.clear();
    for (int mode = 0; mode <= 9; ++mode) GIF2_window_arrange(2, mode);
    EXPECT_EQ(shell_.calls, (std::vector<std::string>{"cascade_gwindows 2", "tile_gwindows 3 2", "tile_gwindows 2 2",
                                                      "maximize_gwindow 2", "minimize_gwindow 2", "restore_gwindow 2",
                                                      "show_gwindow 2 0", "show_gwindow 2 5"}));
}

TEST_F(WindowTableCalls, ControlWindowLeavesTheCurrentWindowAndHasNoBitmap) {
    ASSERT_EQ(GIF2_create_window(4, -1, -1, -1, -1, "ctl", -1, "Some.Control"), 1);
    EXPECT_EQ(GIF2_get_current_window(), 1);
    const GraphicsWindowRecord r = gwin_window_record(4);
    EXPECT_EQ(r.redrawSuppressed, -1);
    EXPECT_EQ(r.viewport, 0);
    EXPECT_EQ(r.buffered, 0);
    EXPECT_EQ(GIF2_delete_window(4), 1);
    EXPECT_EQ(shell_.calls.back(), "delete_gwindow_frame 4");
}

TEST_F(WindowTableCalls, DebugTraceWithDebugGwindow) {
    vel_putenv("DEBUG_GWINDOW=yes");
    GIF2_init_window_table();
    GIF2_init_root_window(shell_.root());
    OutputCapture out;
    GIF2_set_window_active(7);
    GIF2_dump_window_table();
    EXPECT_EQ(out.lines(), (std::vector<std::string>{
                               "(GIF2 Functions DEBUG) GIF2_set_window_active - id = 7",
                               "*(E) window 7 does not exist.",
                               "---------------------------------------------",
                               "..gwindArr[0].opengl   = 0",
                               "..gwindArr[0].glhandle = 0",
                               "..gwindArr[1].opengl   = 0",
                               "..gwindArr[1].glhandle = 0",
                               "..gwindArr[2].opengl   = 0",
                               "..gwindArr[2].glhandle = 0",
                           }));
}

}  // namespace
