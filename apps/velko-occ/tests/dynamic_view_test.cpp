// The dynamic view in the running program: pointer moves that come through
// window 1's event queue, one at a time as the shell's pump delivers them,
// pan or zoom the view by the moves between them until a click ends the
// loop, and the click becomes the current event (VB); the orbit is refused
// outside a perspective view.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "apps/velko-occ/tests/program_fixture.h"
#include "graphics/pen_state.h"
#include "graphics/views/dynamic_view.h"
#include "gwin/input/event_store.h"
#include "gwin/input/input_state.h"
#include "gwin/input/poll_wait.h"
#include "gwin/window_events.h"
#include "kernel/flags.h"
#include "kernel/output.h"

namespace {

using Call = std::array<int, 5>;  // operation (1 pan, 2 zoom, 3 orbit) and its arguments

std::vector<Call> &calls() {
    static std::vector<Call> c;
    return c;
}

std::vector<GwinEvent> &script() {
    static std::vector<GwinEvent> s;
    return s;
}

GwinEvent move(int x, int y) {
    GwinEvent e;
    e.kind = GwinEventKind::kPointerMove;
    e.x = x;
    e.y = y;
    return e;
}

GwinEvent button(GwinEventKind kind, int x, int y) {
    GwinEvent e = move(x, y);
    e.kind = kind;
    e.button = 1;
    return e;
}

class DynamicView : public ::testing::Test {
protected:
    void SetUp() override {
        start_program_in_test();
        gwin_clear_events(0);
        poll_wait_reset();
        saved_ = gwin_input_hooks();
        GwinInputHooks &h = gwin_input_hooks();
        h.pan_view = [](int x0, int y0, int x1, int y1) { calls().push_back({1, x0, y0, x1, y1}); };
        h.zoom_at = [](int x, int y, int n, int direction) { calls().push_back({2, x, y, n, direction}); };
        h.spin_view = [](int dx, int dy) { calls().push_back({3, dx, dy, 0, 0}); };
        calls().clear();
        // The shell's pump delivers the scripted events one at a time.
        gwin_set_event_pump([](int) {
            if (script().empty()) return 0;
            gwin_post_event(1, script().front());
            script().erase(script().begin());
            return 1;
        });
    }
    void TearDown() override {
        gwin_input_hooks() = saved_;
        gwin_clear_events(0);
        poll_wait_reset();
    }
    GwinInputHooks saved_;
};

TEST_F(DynamicView, MovesPanOrZoomUntilAClickEndsTheLoop) {
    const WindowExtent &e = window_extent();
    const int cx = (e.xmin + e.xmax) / 2, cy = (e.ymin + e.ymax) / 2;
    struct Case {
        int mode;
        std::vector<Call> want;
    } cases[] = {
        {1, {{1, cx, cy, cx + 20, cy}, {1, cx + 20, cy, cx + 20, cy + 15}}},
        // A zoom takes only vertical moves: 15 down zooms out by 15.
        {2, {{2, cx + 20, cy + 15, 15, 1}}},
    };
    for (const Case &c : cases) {
        calls().clear();
        script() = {move(cx + 20, cy), move(cx + 20, cy + 15), button(GwinEventKind::kButtonDown, cx + 20, cy + 15),
                    button(GwinEventKind::kButtonUp, cx + 20, cy + 15)};
        const int record[1] = {c.mode};
        dynamic_view(record);
        EXPECT_EQ(calls(), c.want) << "mode " << c.mode;
        EXPECT_EQ(pointer_event_record().vb, 1) << "mode " << c.mode;
        EXPECT_TRUE(script().empty());
    }
}

TEST_F(DynamicView, OrbitNeedsAPerspectiveView) {
    std::vector<std::string> lines;
    set_output_sink([&lines](const std::string &line) { lines.push_back(line); });
    set_iferr(0);
    script() = {move(10, 10), button(GwinEventKind::kButtonDown, 10, 10)};
    const int orbit = 3, centre = 1, record[1] = {0};
    dynamic_view_command(&orbit, &centre, record);
    message_flush();
    reset_output_sink();
    EXPECT_EQ(get_iferr(), 2);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Not possible in this kind of view"), std::string::npos);
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(script().size(), 2u);  // no event was read
}

}  // namespace
