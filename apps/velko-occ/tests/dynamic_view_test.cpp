// The dynamic view in the running program: pointer moves that come through
// window 1's event queue, one at a time as the shell's pump delivers them,
// pan or zoom the view by the moves between them until a click ends the
// loop, and the click becomes the current event (VB); the orbit is refused
// outside a perspective view. The drag modes hand each move from the last
// pointer position to the drag's handlers, and PULL drags the partition
// items so that they stay under the pointer.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "apps/velko-occ/tests/program_fixture.h"
#include "cmdlang/coordinates/coordinate_input.h"
#include "commands/model/transforms/pull_params.h"
#include "graphics/views/view_operations.h"
#include "model/store/item_access.h"
#include "model/store/model_stack.h"
#include "model/index/traversal.h"
#include "shell/bridge.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/generic_dimensions/gdims.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/views/dynamic_view.h"
#include "model/store/item_layout.h"
#include "gwin/input/event_store.h"
#include "gwin/input/input_state.h"
#include "gwin/input/poll_wait.h"
#include "gwin/testing/state_resets.h"
#include "gwin/window_events.h"
#include "kernel/state/flags.h"
#include "kernel/messages/output.h"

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
        drag_handlers() = DragHandlers();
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

// The drag handlers note their calls; the second moves the current point
// and the third notes the current point's x as it sees it.
std::vector<double> &seen_current_x() {
    static std::vector<double> x;
    return x;
}

void set_recording_drag_handlers() {
    DragHandlers &d = drag_handlers();
    d.first = [](int x, int y, int dx, int dy) { calls().push_back({4, x, y, dx, dy}); };
    d.second = [](int x, int y, int dx, int dy) {
        calls().push_back({5, x, y, dx, dy});
        const double elsewhere[3] = {-77, -77, -77};
        smt_vec_set_cc(elsewhere);
    };
    d.third = [](int x, int y, int dx, int dy) {
        calls().push_back({6, x, y, dx, dy});
        double current[3];
        smt_vec_get_cc(current);
        seen_current_x().push_back(current[0]);
    };
}

TEST_F(DynamicView, DragModesHandEachMoveFromTheLastPointerToTheirHandlers) {
    const WindowExtent &e = window_extent();
    const int h = e.ymax - e.ymin, sx = 300, sy = 200;
    struct Case {
        int mode;
        std::vector<Call> want;
    } cases[] = {
        {4, {{4, sx + 20, sy, 20, 0}, {4, sx + 20, sy + 15, 0, 15}}},
        {5, {{5, sx + 20, sy, 20, 0}, {5, sx + 20, sy + 15, 0, 15}}},
        // The third handler counts y upward: 15 pixels down is -15.
        {6, {{6, sx + 20, h - sy, 20, 0}, {6, sx + 20, h - sy - 15, 0, -15}}},
        {7,
         {{5, sx + 20, h - sy, 20, 0},
          {6, sx + 20, h - sy, 20, 0},
          {5, sx + 20, h - sy - 15, 0, -15},
          {6, sx + 20, h - sy - 15, 0, -15}}},
    };
    const double current[3] = {12, 0, 0};
    for (const Case &c : cases) {
        set_recording_drag_handlers();
        calls().clear();
        seen_current_x().clear();
        smt_vec_set_cc(current);
        pointer_event_record().x = sx;
        pointer_event_record().y = sy;
        script() = {move(sx + 20, sy), move(sx + 20, sy + 15), button(GwinEventKind::kButtonDown, sx + 20, sy + 15),
                    button(GwinEventKind::kButtonUp, sx + 20, sy + 15)};
        const int record[1] = {c.mode};
        dynamic_view(record);
        EXPECT_EQ(calls(), c.want) << "mode " << c.mode;
        EXPECT_EQ(pointer_event_record().vb, 1) << "mode " << c.mode;
        EXPECT_EQ(drag_handlers().last_code, 1) << "mode " << c.mode;
        EXPECT_TRUE(script().empty()) << "mode " << c.mode;
        if (c.mode == 7) {
            // The second handler's move of the current point is undone
            // before the third runs.
            EXPECT_EQ(seen_current_x(), std::vector<double>({12, 12}));
            double after[3];
            smt_vec_get_cc(after);
            EXPECT_EQ(after[0], 12);
        }
    }
}

TEST_F(DynamicView, ADragWhoseLocatorGivesUpRecordsARelease) {
    set_recording_drag_handlers();
    static int vb_at_end, end_x, end_y;
    vb_at_end = end_x = end_y = -1;
    drag_handlers().end = [](int x, int y) {
        vb_at_end = pointer_event_record().vb;
        end_x = x;
        end_y = y;
        return 3;
    };
    pointer_event_record().x = 100;
    pointer_event_record().y = 100;
    script() = {move(130, 90)};  // then nothing more can come
    const int record[1] = {4};
    dynamic_view(record);
    EXPECT_EQ(calls(), std::vector<Call>({{4, 130, 90, 30, -10}}));
    EXPECT_EQ(drag_handlers().last_code, -2);
    EXPECT_EQ(vb_at_end, 5);  // the release, recorded before the end handler
    EXPECT_EQ(end_x, 130);
    EXPECT_EQ(end_y, 90);
    EXPECT_EQ(pointer_event_record().x, 130);
    EXPECT_EQ(pointer_event_record().vb, 3);  // the code the end handler read
}

TEST_F(DynamicView, ADragModeWithoutItsHandlerIsRefusedBeforeAnyEvent) {
    struct Case {
        int mode;
        void (*set)();
        const char *names;
    } cases[] = {
        {4, [] {}, "first drag handler"},
        {6, [] { drag_handlers().second = [](int, int, int, int) {}; }, "third drag handler"},
        {7, [] { drag_handlers().third = [](int, int, int, int) {}; }, "second drag handler"},
    };
    for (const Case &c : cases) {
        drag_handlers() = DragHandlers();
        c.set();
        std::vector<std::string> lines;
        set_output_sink([&lines](const std::string &line) { lines.push_back(line); });
        script() = {move(10, 10), button(GwinEventKind::kButtonDown, 10, 10)};
        const int record[1] = {c.mode};
        dynamic_view(record);
        message_flush();
        reset_output_sink();
        ASSERT_EQ(lines.size(), 1u) << "mode " << c.mode;
        EXPECT_EQ(lines[0].rfind("(E) ", 0), 0u) << lines[0];
        EXPECT_NE(lines[0].find(c.names), std::string::npos) << lines[0];
        EXPECT_EQ(script().size(), 2u) << "mode " << c.mode;
    }
}

// The pixel (y downward, as events give it) of a model point.
void event_pixel(const double p[3], int *x, int *y) {
    int px = 0, py = 0;
    convertwc2sc(p, &px, &py);
    *x = px;
    *y = window_extent().ymax - py;
}

// The two ends of the only item.
void line_ends(double a[3], double b[3]) {
    std::vector<ItemRecord *> items;
    traversal_items(active_stack(), 9, 0, 0, nullptr, &items);
    ASSERT_EQ(items.size(), 1u);
    const int n = item_vertex_count(items[0]);
    ASSERT_TRUE(item_vertex(items[0], kFirstPolygon, 0, a));
    ASSERT_TRUE(item_vertex(items[0], kFirstPolygon, n - 1, b));
}

// One line from (100,100,0) to (300,100,0), alone in the model and in the
// partition; the current point its start.
void new_line_in_partition() {
    for (const char *line : {"KILL all", "MOVE (100,100,0)", "LINES;(300,100,0);;", "LAST 1"}) bridge_enter_line(line);
}

TEST_F(DynamicView, PullKeepsThePartitionUnderThePointer) {
    struct Case {
        const char *what;
        void (*mode)();
        int dx, dy;  // the pointer's move, pixels
        int want_dx, want_dy;  // the line end's move on the screen
    } cases[] = {
        {"translate", [] { pull_set_translate(); }, 30, 20, 30, 20},
        {"no mode", [] {}, -25, 5, -25, 5},
        // Along the model's x axis only the horizontal part of the move
        // counts (the view looks down z).
        {"along x", [] {
             const double a[3] = {0, 0, 0}, b[3] = {1, 0, 0};
             pull_set_direction(a, b);
         }, 40, 30, 40, 0},
    };
    for (const Case &c : cases) {
        new_line_in_partition();
        double a[3], b[3];
        line_ends(a, b);
        int x0, y0;
        event_pixel(b, &x0, &y0);
        pointer_event_record().x = x0;
        pointer_event_record().y = y0;
        script() = {move(x0 + c.dx / 2, y0 + c.dy / 2), move(x0 + c.dx, y0 + c.dy),
                    button(GwinEventKind::kButtonDown, x0 + c.dx, y0 + c.dy)};
        pull_reset();
        c.mode();
        EXPECT_EQ(pull_run(), 1) << c.what;
        EXPECT_TRUE(script().empty()) << c.what;
        double a2[3], b2[3];
        line_ends(a2, b2);
        int x1, y1;
        event_pixel(b2, &x1, &y1);
        EXPECT_NEAR(x1 - x0, c.want_dx, 1) << c.what;
        EXPECT_NEAR(y1 - y0, c.want_dy, 1) << c.what;
        // The whole line moved as one.
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(b2[k] - b[k], a2[k] - a[k], 1e-9) << c.what;
        EXPECT_EQ(drag_handlers().first, nullptr);  // the drag is over
    }
    // A turning pull: the far end, dragged a quarter turn about the centre
    // (the near end) on the screen, stays under the pointer.
    new_line_in_partition();
    double a[3], b[3];
    line_ends(a, b);
    int cx, cy, x0, y0;
    event_pixel(a, &cx, &cy);
    event_pixel(b, &x0, &y0);
    const int d = x0 - cx;
    ASSERT_GT(d, 10);
    pointer_event_record().x = x0;
    pointer_event_record().y = y0;
    script() = {move(cx + d, cy - d), move(cx, cy - d), button(GwinEventKind::kButtonDown, cx, cy - d)};
    pull_reset();
    pull_set_rotate();
    pull_set_rotate_centre(a);
    EXPECT_EQ(pull_run(), 1);
    double a2[3], b2[3];
    line_ends(a2, b2);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(a2[k], a[k], 1e-9);  // the centre stays
    int x1, y1;
    event_pixel(b2, &x1, &y1);
    EXPECT_NEAR(x1, cx, 1);
    EXPECT_NEAR(y1, cy - d, 1);
}

}  // namespace

namespace {

// The first item of the partition.
ItemRecord *partition_first() {
    std::vector<ItemRecord *> items;
    traversal_items(active_stack(), 3, 0, 0, nullptr, &items);
    return items.empty() ? nullptr : items.front();
}

// DRAG moves the text of the partition's g-dimension with the pointer in
// the g-dimension's plane, the click's place being the last.
TEST_F(DynamicView, DragPutsTheTextOfAGdimensionWhereThePointerEnds) {
    // The two lines' ids are those the model gives them.
    int ids[2] = {0, 0};
    bridge_enter_line("KILL all");
    for (int k = 0; k < 2; ++k) {
        bridge_enter_line(k == 0 ? "LINES;A (100,100,0),(300,100,0);;" : "LINES;A (100,300,0),(300,300,0);;");
        bridge_enter_line("LAST 1");
        ASSERT_NE(partition_first(), nullptr);
        ids[k] = partition_first()->id;
    }
    const std::string make = "GDIMENSION typ=1, r1=" + std::to_string(ids[0]) + ",1, r2=" + std::to_string(ids[1]) +
                             ",1, pos=(200,150,0), 'gap #'";
    bridge_enter_line(make.c_str());
    bridge_enter_line("LAST 1");
    ItemRecord *gdim = partition_first();
    ASSERT_NE(gdim, nullptr);
    ASSERT_EQ(std::abs(gdim->type), kGdim);
    const double middle[3] = {250, 200, 0}, end[3] = {400, 250, 0};
    int mx, my, ex, ey;
    event_pixel(middle, &mx, &my);
    event_pixel(end, &ex, &ey);
    script() = {move(mx, my), button(GwinEventKind::kButtonDown, ex, ey),
                button(GwinEventKind::kButtonUp, ex, ey)};
    set_iferr(0);
    bridge_enter_line("DRAG");
    EXPECT_EQ(get_iferr(), 0);
    double at[3];
    item_point(gdim, gdim_layout::text_pos, at);
    const double pixel = view_parameters().units_per_pixel;
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(at[k], end[k], 2 * pixel) << k;
    EXPECT_EQ(get_gdim_drag_flag(), 0);

    // No current item: said, and the IF-error flag.
    gwin_clear_events(0);
    bridge_enter_line("PARTITION off");
    OutputCapture out;
    bridge_enter_line("DRAG");
    EXPECT_NE(out.text().find("Item not found."), std::string::npos);
    EXPECT_EQ(get_iferr(), 3);
}

// DRAG on an annotation sizes it: the pointer's distance across the text
// is its height, along it the width of its longest line.
TEST_F(DynamicView, DragSizesAnAnnotationByThePointersFeetOnItsAxes) {
    for (const char *line : {"KILL all", "ANNOTATE; s=(100,100,0), 'ABCD';;", "LAST 1"}) bridge_enter_line(line);
    ItemRecord *text = partition_first();
    ASSERT_NE(text, nullptr);
    ASSERT_EQ(std::abs(text->type), kAnnotation);
    const double corner[3] = {300, 150, 0};
    int cx, cy;
    event_pixel(corner, &cx, &cy);
    script() = {button(GwinEventKind::kButtonDown, cx, cy), button(GwinEventKind::kButtonUp, cx, cy)};
    bridge_enter_line("DRAG");
    const double pixel = view_parameters().units_per_pixel;
    EXPECT_NEAR(item_real(text, annotation_layout::height), 50, 2 * pixel);
    EXPECT_NEAR(item_real(text, annotation_layout::width), 200.0 / 4 / 50, 0.05);
}

}  // namespace
