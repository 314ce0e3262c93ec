// The window procedure of the graphics windows fed with events as the
// shell posts them: the event codes and WT values of clicks with Ctrl or
// Shift alone, typed text and the key table, digit hot keys and function
// keys, press-as-click, the time-out click of a synchronous POLLING wait,
// window activation, view drags and the wheel, the cursor placement at the
// start of a wait, and the dropped names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gwin/input/window_procedure.h"
#include "gwin/terminal_services.h"
#include "input_fixture.h"
#include "recording_shell.h"

namespace {

const ::testing::Environment *const kReleaseStaticData =
    ::testing::AddGlobalTestEnvironment(new ReleaseStaticData);

using WindowProcedure = InputTest;

std::vector<std::string> g_calls;

TEST_F(WindowProcedure, ClicksGiveTheButtonCodeWithCtrlAloneAndShiftAlone) {
    const struct {
        int button, keys, vb;
    } cases[] = {
        {1, 0, 1},         {1, kModControl, 11},  {1, kModShift, 14}, {1, kModShift | kModControl, 1},
        {2, 0, 2},         {2, kModControl, 12},  {2, kModShift, 15}, {3, 0, 3},
        {3, kModControl, 13}, {3, kModShift, 3},  // Shift adds nothing to a right click that is no second point
        {1, kModAlt, 1},
    };
    for (const auto &c : cases) {
        gui_event_record().ln = 5;
        pollgo();
        ASSERT_EQ(active(), 1);  // the asynchronous mode returns at once
        click(c.button, 30, 40, c.keys);
        gwin_dispatch_events();
        EXPECT_EQ(vb(), c.vb) << c.button << "/" << c.keys;
        EXPECT_EQ(wt(), 1);
        EXPECT_EQ(gui_event_record().ln, 0);
        EXPECT_EQ(active(), 0);
        EXPECT_EQ(input_answer().kind, 1);
        EXPECT_EQ(pointer_event_record().x, 30);
        EXPECT_EQ(pointer_event_record().locator_y, kYmax - 40);
    }
    // Without a running input a click answers nothing.
    click(1, 5, 5, kModControl);
    gwin_dispatch_events();
    EXPECT_EQ(vb(), 1);
}

TEST_F(WindowProcedure, TheSecondPointOfABandTakesShiftOnTheRightButton) {
    graphics_input_state().two_point_band = 1;
    pollgo();
    click(3, 10, 10, kModShift);  // the first point: pending, Shift adds nothing
    gwin_dispatch_events();
    EXPECT_EQ(vb(), 3);
    EXPECT_EQ(graphics_input_state().right_first_x, 10);
    pollgo();
    click(3, 20, 20, kModShift);  // the second point
    gwin_dispatch_events();
    EXPECT_EQ(vb(), 16);
    EXPECT_EQ(graphics_input_state().first_x, -1);
}

TEST_F(WindowProcedure, TypedTextEnterAndTheKeyTable) {
    window_layer_words().key_table[0] = 'q';
    pollgo();
    type("aq");  // q after other characters is typed text, not a key
    key(8);
    type("bc");
    key(13);
    gwin_dispatch_events();
    EXPECT_EQ(input_answer().kind, 2);
    EXPECT_EQ(input_answer().text, "abc");
    EXPECT_EQ(vb(), 0);
    EXPECT_EQ(wt(), 7);
    EXPECT_EQ(active(), 0);

    gui_event_record().wt = 4;
    pollgo();
    type("q");
    gwin_dispatch_events();
    EXPECT_EQ(input_answer().text, "113");
    EXPECT_EQ(vb(), 5);  // HOTKEYSVB
    EXPECT_EQ(wt(), 4);  // a key of the table leaves WT

    // Enter with nothing typed still answers; a 130th character empties
    // the text first.
    pollgo();
    type(std::string(129, 'x') + "yz");
    key(13);
    gwin_dispatch_events();
    EXPECT_EQ(input_answer().text, "yz");
}

TEST_F(WindowProcedure, DigitHotKeysAndFunctionKeys) {
    pollgo();
    key('3', kModControl);
    gwin_dispatch_events();
    EXPECT_EQ(input_answer().text, "3");
    EXPECT_EQ(vb(), 7);  // DIGITHOTKEYSVB
    pollgo();
    key(kKeyHome);
    gwin_dispatch_events();
    EXPECT_EQ(input_answer().text, "11");

    g_calls.clear();
    gwin_input_hooks().enter_line = [](const char *line) { g_calls.push_back(line); };
    pollgo();
    key(kKeyF1 + 1);  // F2 without a text: the input stays
    gwin_dispatch_events();
    EXPECT_EQ(vb(), 102);
    EXPECT_EQ(wt(), 7);
    EXPECT_EQ(active(), 1);
    const int n = 5, length = 7;
    int kind = 1;
    GIF2_set_function_key(n, "REDRAW;", length, &kind);
    key(kKeyF1 + 4);
    gwin_dispatch_events();
    EXPECT_EQ(vb(), 105);
    EXPECT_EQ(active(), 0);
    EXPECT_EQ(g_calls, std::vector<std::string>{"REDRAW;"});
    gwin_function_keys_reset();
}

TEST_F(WindowProcedure, APressCountsAsClickAndItsReleaseIsDropped) {
    const int on = 1;
    set_drag_mode(&on);
    pollgo();
    GwinEvent down = event(GwinEventKind::kButtonDown, 7, 8);
    down.button = 1;
    gwin_post_event(1, down);
    gwin_dispatch_events();
    EXPECT_EQ(vb(), 1);
    EXPECT_EQ(active(), 0);
    // The pipeline marks the release to be dropped; the next poll sees it go.
    graphics_input_state().ignore_next_left_release = 1;
    pollgo();
    GwinEvent up = event(GwinEventKind::kButtonUp, 9, 9);
    up.button = 1;
    gwin_post_event(1, up);
    gwin_dispatch_events();
    EXPECT_EQ(active(), 1);
    EXPECT_EQ(graphics_input_state().ignore_next_left_release, 0);
}

TEST_F(WindowProcedure, ASynchronousTimeOutClicksWithCodeSixAndLeavesTheValues) {
    gui_event_record().wt = 9;
    gui_event_record().bn = 4;
    pointer_event_record().anchor_x = 12;
    pointer_event_record().anchor_y = 34;
    ASSERT_EQ(GIF2_start_poll_timeout(30), 1);
    gwin_set_poll_sync(1);
    pollgo();  // returns when the time-out answered
    EXPECT_EQ(active(), 0);
    EXPECT_EQ(vb(), 6);
    EXPECT_EQ(wt(), 9);
    EXPECT_EQ(gui_event_record().bn, 4);
    EXPECT_EQ(pointer_event_record().x, 12);
    EXPECT_EQ(pointer_event_record().y, 34);
    // The time-out timer was killed: nothing else arrives.
    event_loop_run_for(0.06);
    EXPECT_EQ(gwin_pending_events(0), 0);
}

TEST_F(WindowProcedure, CursorPlacementMovesTheAnchorAtEveryWaitStart) {
    struct Case {
        int placement;
        int anchor_x[3], anchor_y[3];  // at the start, after the first and the second wait
    } cases[] = {
        {0, {12, 12, 12}, {34, 34, 34}},
        {1, {12, 10, 8}, {34, 12, -10}},
    };
    graphics_start_state().metrics.caption_height = 20;
    for (const Case &c : cases) {
        GUI_set_poll_cursor_placement(&c.placement);
        pointer_event_record().anchor_x = c.anchor_x[0];
        pointer_event_record().anchor_y = c.anchor_y[0];
        for (int wait = 1; wait <= 2; ++wait) {
            pollgo();  // no event in between
            EXPECT_EQ(pointer_event_record().anchor_x, c.anchor_x[wait]) << c.placement << " " << wait;
            EXPECT_EQ(pointer_event_record().anchor_y, c.anchor_y[wait]) << c.placement << " " << wait;
            GIF2_reset_input_state();
        }
    }
}

// The screen pointer of the current window follows the placed anchor; with
// placement off it stays where the user left it.
TEST_F(WindowProcedure, CursorPlacementMovesTheScreenPointerToTheAnchor) {
    struct Case {
        int placement;
        std::vector<std::string> moves;
    } cases[] = {
        {0, {}},
        {1, {"warp_pointer 1 10,12"}},
    };
    graphics_start_state().metrics.caption_height = 20;
    for (const Case &c : cases) {
        GUI_set_poll_cursor_placement(&c.placement);
        pointer_event_record().anchor_x = 12;
        pointer_event_record().anchor_y = 34;
        RecordingShell recording;
        gwin_set_shell(&recording);
        pollgo();
        gwin_set_shell(&shell_);
        GIF2_reset_input_state();
        std::vector<std::string> moves;
        for (const std::string &call : recording.calls)
            if (call.rfind("warp_pointer", 0) == 0) moves.push_back(call);
        EXPECT_EQ(moves, c.moves) << c.placement;
    }
}

// With nothing that could ever answer, a synchronous wait does not hang:
// it returns with the input still waiting.
TEST_F(WindowProcedure, ASynchronousWaitThatNothingCanAnswerReturns) {
    gwin_set_poll_sync(1);
    pollgo();
    EXPECT_EQ(active(), 1);
}

TEST_F(WindowProcedure, AClickInAnotherWindowMakesItThePollingWindow) {
    ASSERT_EQ(GIF2_create_window(2, 0, 0, kWidth, kHeight, "two", 0, ""), 1);
    GIF2_set_window_active(1);
    pollgo();  // window 1 polls
    GIF2_set_window_active(2);
    GwinEvent down = event(GwinEventKind::kButtonDown, 5, 5), up = event(GwinEventKind::kButtonUp, 5, 5);
    down.button = up.button = 1;
    gwin_post_event(2, down);
    gwin_post_event(2, up);
    gwin_dispatch_events();
    EXPECT_EQ(active(), 1);  // only activated
    EXPECT_EQ(GIF2_is_polling_window_current(), 1);

    GIF2_set_window_active(1);
    graphics_input_state().exit_on_activation = 1;
    gwin_post_event(1, down);
    gwin_post_event(1, up);
    gwin_dispatch_events();
    EXPECT_EQ(active(), 0);
    EXPECT_EQ(vb(), 1);
    EXPECT_EQ(wt(), 13);
}

struct ViewCalls {
    std::vector<std::vector<int>> pan, zoom;
    int finished = 0;
};
ViewCalls g_view;

TEST_F(WindowProcedure, CtrlMovesPanTheWheelZoomsAtThePointer) {
    g_view = ViewCalls();
    GwinInputHooks &h = gwin_input_hooks();
    h.pan_view = [](int x0, int y0, int x1, int y1) { g_view.pan.push_back({x0, y0, x1, y1}); };
    h.zoom_at = [](int x, int y, int a, int d) { g_view.zoom.push_back({x, y, a, d}); };
    h.finish_view_change = [] { ++g_view.finished; };
    pollgo();
    gwin_post_event(1, event(GwinEventKind::kPointerMove, 20, 20));
    gwin_post_event(1, event(GwinEventKind::kPointerMove, 25, 30, kModControl));
    gwin_post_event(1, event(GwinEventKind::kPointerMove, 27, 31, kModControl));
    gwin_dispatch_events();
    ASSERT_EQ(g_view.pan.size(), 2u);
    EXPECT_EQ(g_view.pan[0], (std::vector<int>{20, 20, 25, 30}));
    EXPECT_EQ(g_view.pan[1], (std::vector<int>{25, 30, 27, 31}));
    EXPECT_EQ(graphics_input_state().view_drag_kind, 1);
    GwinEvent up = event(GwinEventKind::kKeyUp);
    up.key = kKeyControl;
    gwin_post_event(1, up);
    gwin_dispatch_events();
    EXPECT_EQ(g_view.finished, 1);  // releasing Ctrl finishes the view change
    EXPECT_EQ(active(), 1);         // a drag answers nothing

    GwinEvent wheel = event(GwinEventKind::kWheel, 40, 50);
    wheel.delta = -1;
    gwin_post_event(1, wheel);
    wheel.x = 1;  // within 2 pixels of the edge: passed on
    gwin_post_event(1, wheel);
    gwin_dispatch_events();
    ASSERT_EQ(g_view.zoom.size(), 1u);
    EXPECT_EQ(g_view.zoom[0], (std::vector<int>{40, 50, 10, 1}));  // MAGNIFY_DELTA 10, out
}

// Between statements (no wait) a drag with a button moves the view: the
// left button with Ctrl pans, with Shift zooms, with both orbits; the
// middle button pans and the chords zoom and orbit; a drag without a key
// or with Alt, or a move without a press, changes nothing; letting go
// finishes the view change.
TEST_F(WindowProcedure, DragsBetweenStatementsPanZoomAndOrbit) {
    struct Calls {
        std::vector<std::vector<int>> pan, zoom, spin;
        int finished = 0;
    };
    static Calls calls;
    GwinInputHooks &h = gwin_input_hooks();
    h.pan_view = [](int x0, int y0, int x1, int y1) { calls.pan.push_back({x0, y0, x1, y1}); };
    h.zoom_at = [](int x, int y, int a, int d) { calls.zoom.push_back({x, y, a, d}); };
    h.spin_view = [](int dx, int dy) { calls.spin.push_back({dx, dy}); };
    h.finish_view_change = [] { ++calls.finished; };
    struct Case {
        int button, held;  // the button pressed and the keys and buttons held while moving
        size_t pan, zoom, spin;
    };
    const Case cases[] = {
        {1, kModLeft | kModControl, 2, 0, 0},  {1, kModLeft | kModShift, 0, 2, 0},
        {1, kModLeft | kModControl | kModShift, 0, 0, 2}, {2, kModMiddle, 2, 0, 0},
        {1, kModLeft | kModMiddle, 0, 2, 0},   {1, kModLeft | kModRight, 0, 0, 2},
        {1, kModLeft, 0, 0, 0},                {1, kModLeft | kModControl | kModAlt, 0, 0, 0},
    };
    ASSERT_EQ(graphics_input_state().input_active, 0);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.held);
        calls = Calls();
        GwinEvent down = event(GwinEventKind::kButtonDown, 20, 20, c.held);
        GwinEvent up = event(GwinEventKind::kButtonUp, 40, 50, c.held);
        down.button = up.button = c.button;
        gwin_post_event(1, down);
        gwin_post_event(1, event(GwinEventKind::kPointerMove, 30, 35, c.held));
        gwin_post_event(1, event(GwinEventKind::kPointerMove, 40, 50, c.held));
        gwin_post_event(1, up);
        gwin_post_event(1, event(GwinEventKind::kPointerMove, 60, 70, c.held));
        gwin_dispatch_events();
        EXPECT_EQ(calls.pan.size(), c.pan);
        EXPECT_EQ(calls.zoom.size(), c.zoom);
        EXPECT_EQ(calls.spin.size(), c.spin);
        if (c.pan) {
            EXPECT_EQ(calls.pan[1], (std::vector<int>{30, 35, 40, 50}));
        }
        if (c.zoom) {
            EXPECT_EQ(calls.zoom[0], (std::vector<int>{30, 35, 15, 1}));  // downwards: out
        }
        if (c.spin) {
            EXPECT_EQ(calls.spin[0], (std::vector<int>{10, 15}));
        }
        EXPECT_EQ(calls.finished, 1);
    }
    // Ctrl held and the pointer moved without a press: no view drag.
    calls = Calls();
    gwin_post_event(1, event(GwinEventKind::kPointerMove, 20, 20, kModControl));
    gwin_post_event(1, event(GwinEventKind::kPointerMove, 30, 30, kModControl));
    gwin_dispatch_events();
    EXPECT_TRUE(calls.pan.empty());
    h = GwinInputHooks();
}

TEST_F(WindowProcedure, AnAnswerMessageAnswersAsAPointerEvent) {
    GwinEvent e = event(GwinEventKind::kAnswer, 3, 4);
    e.key = 42;
    gwin_post_event(1, e);
    gwin_dispatch_events();
    EXPECT_EQ(vb(), 42);
    EXPECT_EQ(gui_event_record().ln, 1);
}

TEST(DroppedNames, CommandFilesDriveLettersAndHostPaths) {
    const struct {
        const char *dropped, *extension, *name;
    } cases[] = {
        {"!setup.cmd", "CMD", "setup"},
        {"!go", "CMD", "go"},
        {"C:\\data\\part.mod", "MOD", "//C/data/part.mod"},
        {"/home/u/plan.dxf", "DXF", "/home/u/plan.dxf"},
        {"notes", "", "notes"},
    };
    for (const auto &c : cases) {
        std::string extension, name;
        ASSERT_EQ(gwin_dropped_name(c.dropped, &extension, &name), 1) << c.dropped;
        EXPECT_EQ(extension, c.extension) << c.dropped;
        EXPECT_EQ(name, c.name) << c.dropped;
    }
    std::string extension, name;
    EXPECT_EQ(gwin_dropped_name("C:" + std::string(254, 'a'), &extension, &name), 0);
}

}  // namespace
