// The per-window event queues: the oldest event first, across windows and
// by kind, peek without removing, ids outside the table refused; and the
// headless shell's window timers posting their ticks into the queues.
#include <gtest/gtest.h>

#include "gwin/headless_shell.h"
#include "gwin/window_events.h"
#include "gwin/window_table.h"
#include "offscreen_fixture.h"
#include "platform/event_loop.h"
#include "platform/testing/platform_testing.h"

namespace {

// The initializer registers the environment before main runs the tests. GoogleTest takes ownership
// of the object, so it must not be deleted here.
const ::testing::Environment *const kReleaseStaticData =
    ::testing::AddGlobalTestEnvironment(new ReleaseStaticData);

// Leaves the window unset; the queue fills it in when the event is posted.
GwinEvent event(GwinEventKind kind, int key) {
    GwinEvent e;
    e.kind = kind;
    e.key = key;
    return e;
}

// The queues outlive a test, so they are emptied on both sides of it; window 0 stands for all
// windows here.
class WindowEvents : public ::testing::Test {
protected:
    void SetUp() override { gwin_clear_events(0); }
    void TearDown() override { gwin_clear_events(0); }
};

TEST_F(WindowEvents, OldestFirstAcrossWindowsAndByKind) {
    ASSERT_EQ(gwin_post_event(2, event(GwinEventKind::kKeyDown, 'a')), 1);
    ASSERT_EQ(gwin_post_event(1, event(GwinEventKind::kButtonDown, 1)), 1);
    ASSERT_EQ(gwin_post_event(2, event(GwinEventKind::kButtonDown, 2)), 1);
    // For posting, 0 is not a wildcard but a refused id like 17, so the count stays at 3.
    EXPECT_EQ(gwin_post_event(17, event(GwinEventKind::kPaint, 0)), 0);
    EXPECT_EQ(gwin_post_event(0, event(GwinEventKind::kPaint, 0)), 0);
    EXPECT_EQ(gwin_pending_events(0), 3);

    GwinEvent e;
    ASSERT_EQ(gwin_peek_event(0, GwinEventKind::kNone, 0, &e), 1);  // peek leaves it
    EXPECT_EQ(e.window, 2);
    EXPECT_EQ(e.key, 'a');
    // The fourth argument's neighbour, the 1, removes the event found. The older 'a' is passed
    // over because its kind differs, and it stays queued.
    ASSERT_EQ(gwin_peek_event(0, GwinEventKind::kButtonDown, 1, &e), 1);
    EXPECT_EQ(e.window, 1);
    ASSERT_EQ(gwin_peek_event(2, GwinEventKind::kButtonDown, 1, &e), 1);
    EXPECT_EQ(e.key, 2);
    EXPECT_EQ(gwin_peek_event(2, GwinEventKind::kButtonDown, 1, &e), 0);
    EXPECT_EQ(gwin_peek_event(99, GwinEventKind::kNone, 1, &e), 0);
    // Both button events are gone; what is left is the 'a', which was only looked at.
    EXPECT_EQ(gwin_pending_events(2), 1);
    gwin_clear_events(2);
    EXPECT_EQ(gwin_pending_events(0), 0);
}

class WindowTimers : public OffscreenTest {
protected:
    void SetUp() override {
        OffscreenTest::SetUp();
        gwin_clear_events(0);
        gwin_set_shell(&shell_);
        GIF2_init_window_table();
        GIF2_init_root_window(shell_.root_graphics_window());
    }
    // The event loop is reset first so that no timer still posts during the rest. The shell
    // pointer must be cleared before the fixture, which owns shell_, is destroyed.
    void TearDown() override {
        event_loop_reset();
        gwin_clear_events(0);
        gwin_set_shell(nullptr);
        OffscreenTest::TearDown();
    }
    HeadlessShell shell_{kWidth, kHeight};
};

TEST_F(WindowTimers, TicksArriveInTheWindowsQueue) {
    const WindowHandle root = shell_.root_graphics_window();
    EXPECT_EQ(shell_.set_timer(WindowHandle(424242), 1, 5), 0);  // no such window
    EXPECT_EQ(shell_.set_timer(root, 16, 5), 0);                 // no such timer
    ASSERT_EQ(shell_.set_timer(root, 2, 5), 1);
    // Only one tick is required afterwards, since the exact number depends on timing.
    event_loop_run_for(0.03);
    shell_.kill_timer(root, 2);
    GwinEvent e;
    ASSERT_EQ(gwin_peek_event(1, GwinEventKind::kTimer, 1, &e), 1);
    EXPECT_EQ(e.timer, 2);
    EXPECT_EQ(e.window, 1);
    // Counted after the kill, so ticks queued earlier do not matter, only new ones.
    const int ticks = gwin_pending_events(1);
    event_loop_run_for(0.03);
    EXPECT_EQ(gwin_pending_events(1), ticks);  // killed: no more ticks
}

}  // namespace
