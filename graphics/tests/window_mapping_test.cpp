// Window and page mapping: the window that only grows, keep-scale, pixels
// and back, clipping at the window edges, the plot-file routing, the drawn
// box and the page refresh.
#include <gtest/gtest.h>

#include "display_fixture.h"
#include "graphics/testing/graphics_testing.h"
#include "kernel/messages/output.h"
#include "kernel/state/pen_word.h"
#include "kernel/state/startup.h"
#include "cmdlang/input/input_levels.h"
#include "cmdlang/input/interp_hooks.h"
#include "graphics/picking/point_input.h"

namespace {

struct Segment {
    int x1, y1, x2, y2, pen_word;
    bool operator==(const Segment &o) const {
        return x1 == o.x1 && y1 == o.y1 && x2 == o.x2 && y2 == o.y2 && pen_word == o.pen_word;
    }
};

std::ostream &operator<<(std::ostream &os, const Segment &s) {
    return os << "(" << s.x1 << "," << s.y1 << ")-(" << s.x2 << "," << s.y2 << ") pen " << s.pen_word;
}

std::vector<Segment> &segments() {
    static std::vector<Segment> s;
    return s;
}

// Drawn segments only (moves left out).
std::vector<Segment> drawn_segments() {
    std::vector<Segment> out;
    for (const Segment &s : segments())
        if (s.pen_word > 0) out.push_back(s);
    return out;
}

class WindowMapping : public DisplayTest {
protected:
    // Page 0..200 x 0..100 (aspect 0.5) showing the window 0..20 x 0..10:
    // 10 pixels per unit.
    void SetUp() override {
        DisplayTest::SetUp();
        segments().clear();
        display_hooks().draw_styled_segment = [](int px, int py, int pen_word) {
            const LineClipState &c = line_clip_state();
            segments().push_back({c.pixel_x, c.pixel_y, px, py, pen_word});
        };
        page(0, 200, 0, 100);
        limits(0, 10, 0, 10);
    }
    static void page(int x0, int x1, int y0, int y1) { set_page_rectangle(&x0, &x1, &y0, &y1); }
    static void limits(double xmin, double xmax, double ymin, double ymax) {
        compute_window_mapping(xmin, xmax, ymin, ymax);
    }
    static int move_draw(double x, double y, int pen) {
        int drawn = 0;
        move_draw_world(x, y, pen, &drawn);
        return drawn;
    }
};

TEST_F(WindowMapping, TheWindowGrowsToThePageAspect) {
    const ViewParameters &v = view_parameters();
    EXPECT_DOUBLE_EQ(v.xmax, 20.0);
    EXPECT_DOUBLE_EQ(v.ymax, 10.0);
    EXPECT_DOUBLE_EQ(v.pixels_per_unit, 10.0);
    EXPECT_DOUBLE_EQ(v.units_per_pixel, 0.1);
    EXPECT_DOUBLE_EQ(v.mapped_xmax, 20.0);
    EXPECT_EQ(mapping_switches().closed_range, 1);
    // The limits it produced change nothing.
    limits(0, 20, 0, 10);
    EXPECT_DOUBLE_EQ(v.xmax, 20.0);
    EXPECT_DOUBLE_EQ(v.pixels_per_unit, 10.0);
}

TEST_F(WindowMapping, AspectCases) {
    struct Case {
        int page_x1, page_y1;
        double xmax, ymax;           // asked
        double want_xmax, want_ymax, want_ppu;
    } cases[] = {
        {100, 100, 10, 4, 10, 10, 10},   // aspect 1: the larger extent both ways
        {50, 100, 10, 10, 10, 20, 5},    // aspect 2: the window grows in y
        {50, 100, 5, 10, 5, 10, 10},     // aspect 2, height exactly twice the width
        {200, 100, 10, 2, 10, 5, 20},    // aspect 0.5: grows in y
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.page_x1);
        view_reset();
        page(0, c.page_x1, 0, c.page_y1);
        limits(0, c.xmax, 0, c.ymax);
        EXPECT_DOUBLE_EQ(view_parameters().xmax, c.want_xmax);
        EXPECT_DOUBLE_EQ(view_parameters().ymax, c.want_ymax);
        EXPECT_DOUBLE_EQ(view_parameters().pixels_per_unit, c.want_ppu);
    }
    limits(0, 0, 0, 0);  // ignored
    EXPECT_DOUBLE_EQ(view_parameters().xmax, 10.0);
}

TEST_F(WindowMapping, KeepScaleKeepsThePixelsPerUnit) {
    mapping_switches().keep_scale = 1;
    limits(5, 6, 5, 6);
    EXPECT_DOUBLE_EQ(view_parameters().xmin, 5.0);
    EXPECT_DOUBLE_EQ(view_parameters().xmax, 25.0);
    EXPECT_DOUBLE_EQ(view_parameters().ymax, 15.0);
    EXPECT_DOUBLE_EQ(view_parameters().pixels_per_unit, 10.0);
}

TEST_F(WindowMapping, PixelsAndBack) {
    page(10, 210, 20, 120);
    int px, py;
    const double x = 1.05, y = 2.0;
    EXPECT_EQ(window_to_pixel(x, y, &px, &py), 40);
    EXPECT_EQ(px, 21);  // 10.5 rounds away from zero
    double wx, wy;
    pixel_to_window(px, py, &wx, &wy);
    EXPECT_NEAR(wx, 1.1, 1e-9);
    EXPECT_NEAR(wy, 2.0, 1e-9);
}

TEST_F(WindowMapping, FitToAViewportWidensTheLimits) {
    const int x0 = 0, x1 = 100, y0 = 0, y1 = 100;
    fit_window_to_viewport(x0, x1, y0, y1);
    EXPECT_DOUBLE_EQ(view_parameters().xmax, 20.0);
    EXPECT_DOUBLE_EQ(view_parameters().ymax, 20.0);
    EXPECT_DOUBLE_EQ(view_parameters().pixels_per_unit, 5.0);
    EXPECT_EQ(page_rectangle().saved_x1, 100);
    EXPECT_EQ(display_state().markers_stale, 1);
}

TEST_F(WindowMapping, ClippingAtTheWindowEdges) {
    struct Case {
        const char *name;
        double mx, my, dx, dy;
        int drawn;
        std::vector<Segment> want;
    } cases[] = {
        {"inside", 5, 5, 15, 5, 1, {{50, 50, 150, 50, 3}}},
        {"enters from the left", -10, 5, 10, 5, 1, {{0, 50, 100, 50, 3}}},
        {"crosses the window", -10, 5, 30, 5, 1, {{0, 50, 200, 50, 3}}},
        {"leaves at the top", 10, 5, 10, 30, 1, {{100, 50, 100, 100, 3}}},
        {"beyond the same edge", -5, -100, -5, 100, 0, {}},
        {"misses the corner", -5, 8, 5, 20, 0, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        move_draw(c.mx, c.my, 0);
        segments().clear();
        EXPECT_EQ(move_draw(c.dx, c.dy, 3), c.drawn);
        EXPECT_EQ(drawn_segments(), c.want);
    }
}

TEST_F(WindowMapping, EdgesAndTheirTolerance) {
    // Closed range (set by the mapping): a line along the right edge is inside.
    move_draw(20, 2, 0);
    EXPECT_EQ(move_draw(20, 8, 3), 1);
    // Without it and with no tolerance, a point on an edge counts as beyond.
    mapping_switches().closed_range = 0;
    move_draw(20, 2, 0);
    EXPECT_EQ(move_draw(20, 8, 3), 0);
    // A tolerance moves a point just beyond the edge onto it.
    view_parameters().edge_tolerance = 0.5;
    move_draw(5, 5, 0);
    segments().clear();
    EXPECT_EQ(move_draw(20.3, 5, 3), 1);
    EXPECT_EQ(drawn_segments(), std::vector<Segment>({{50, 50, 200, 50, 3}}));
    EXPECT_DOUBLE_EQ(line_clip_state().x, 20.0);
}

TEST_F(WindowMapping, PlotFileWithTheScreenOff) {
    static std::vector<double> plotted;
    plotted.clear();
    display_hooks().plot_put_vector = [](int pen_word, double x, double y) {
        plotted.insert(plotted.end(), {double(pen_word), x, y});
    };
    attach_recording_window_layer(201, 104);
    display_state().plot_active = 1;
    display_state().screen_output = 0;
    move_draw(1, 1, 0);
    move_draw(2, 3, 4);
    EXPECT_EQ(plotted, std::vector<double>({0, 1, 1, 4, 2, 3}));
    EXPECT_TRUE(segments().empty());
    refresh_window_page(1, 0);
    EXPECT_TRUE(window_calls().empty());
    // With the screen output on, both.
    display_state().screen_output = 1;
    move_draw(4, 4, 4);
    EXPECT_EQ(plotted.size(), 9u);
    EXPECT_EQ(drawn_segments(), std::vector<Segment>({{20, 30, 40, 40, 4}}));
}

TEST_F(WindowMapping, DrawnBoxTakesNonNegativePixels) {
    begin_drawn_box();
    const int bad_x = -1, y = 5, x = 3, y2 = 4;
    add_drawn_point(bad_x, y);
    int xmin, ymin, xmax, ymax;
    get_drawn_box(&xmin, &ymin, &xmax, &ymax);
    EXPECT_EQ(xmin, 999999);
    EXPECT_EQ(xmax, 0);
    add_drawn_point(x, y2);
    move_draw(1, 1, 0);
    move_draw(2, 3, 4);
    get_drawn_box(&xmin, &ymin, &xmax, &ymax);
    EXPECT_EQ(xmin, 3);
    EXPECT_EQ(ymin, 4);
    EXPECT_EQ(xmax, 20);
    EXPECT_EQ(ymax, 30);
    end_drawn_box();
    move_draw(19, 9, 4);
    get_drawn_box(&xmin, &ymin, &xmax, &ymax);
    EXPECT_EQ(xmax, 20);
}

// With the frame switch on, the refresh draws the frame of the window
// limits (here the page's edges) after the clear.
TEST_F(WindowMapping, PageRefreshClearsAndDrawsTheFrame) {
    attach_recording_window_layer(201, 104);
    set_full_drawing_area(0, 200, 0, 100);
    display_state().frame_switch = 1;
    OutputCapture out;
    refresh_window_page(0, 0);
    EXPECT_EQ(calls_of("clear_window").size(), 1u);
    EXPECT_TRUE(out.lines().empty());
    int pen = 0;
    const int one = 1, zero = 0;
    forpen(&pen, &one, &zero, &zero);
    EXPECT_EQ(drawn_segments(), std::vector<Segment>({{0, 0, 200, 0, pen},
                                                      {200, 0, 200, 100, pen},
                                                      {200, 100, 0, 100, pen},
                                                      {0, 100, 0, 0, pen}}));
    EXPECT_EQ(display_state().markers_stale, 1);
    segments().clear();
    // A page smaller than the drawing area is erased as a box.
    window_calls().clear();
    page(10, 100, 10, 50);
    display_state().frame_switch = 0;
    refresh_window_page(0, 0);
    EXPECT_EQ(calls_of("partial_clear"), std::vector<std::vector<int>>({{10, 51, 101, 94}}));
    // Without the automatic clear only a forced refresh runs.
    window_calls().clear();
    display_state().auto_clear = 0;
    refresh_window_page(0, 0);
    EXPECT_TRUE(window_calls().empty());
}

TEST_F(WindowMapping, RectangleInputWithoutAWindowIsRefused) {
    OutputCapture out;
    const int mode = 1, no = 0;
    int x0, x1, y0, y1, status = 0;
    input_window_rectangle(mode, &x0, &x1, &y0, &y1, no, no, &status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(out.lines(), std::vector<std::string>({"(E) this display service is not available: graphics input"}));
}

TEST_F(WindowMapping, RectangleInputOrdersTheCorners) {
    attach_recording_window_layer(201, 104);
    int xmin, xmax, ymin, ymax;
    query_window_extent(&xmin, &xmax, &ymin, &ymax);  // ymax 101
    window_layer_hooks().input_point = [](int *key, int *px, int *py) {
        *key = ' ';
        *px = 50;
        *py = 41;  // y 60 upward
        return 1;
    };
    display_hooks().rubber_second_point = [](int, int, int, int *x2, int *y2) {
        *x2 = 20;
        *y2 = 90;
        return 0;
    };
    OutputCapture out;
    const int mode = 1, no = 0;
    int x0, x1, y0, y1, status = 1;
    input_window_rectangle(mode, &x0, &x1, &y0, &y1, no, no, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(std::vector<int>({x0, x1, y0, y1}), std::vector<int>({20, 50, 60, 90}));
    EXPECT_EQ(out.lines(), std::vector<std::string>(
                               {"Give the first corner of the rectangle", "Give the second corner of the rectangle"}));
    // F at the first point cancels before the second is asked for.
    window_layer_hooks().input_point = [](int *key, int *px, int *py) {
        *key = 'f';
        *px = *py = 0;
        return 1;
    };
    out.clear();
    input_window_rectangle(mode, &x0, &x1, &y0, &y1, no, no, &status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(out.lines().size(), 1u);
}

// A click awaited in the window shows the point prompt on the status line
// when the statement set none of its own, and the command prompt after
// it; a prompt of the statement's own stays; the text-only mode shows none.
std::vector<std::string> g_prompts;
std::string g_prompt_at_wait;

TEST_F(WindowMapping, AWaitForAClickShowsWhatItWaitsFor) {
    attach_recording_window_layer(201, 104);
    InterpHooks &hooks = interp_hooks();
    const InterpHooks saved = hooks;
    const int alpha = is_alpha_mode();
    hooks.shell_show_prompt = [](const char *text) { g_prompts.push_back(text); };
    window_layer_hooks().input_point = [](int *key, int *px, int *py) {
        g_prompt_at_wait = g_prompts.empty() ? std::string() : g_prompts.back();
        *key = ' ';
        *px = *py = 10;
        return 1;
    };
    struct Case {
        int alpha;
        const char *own_prompt;  // null: the command prompt shows
        const char *during, *after;
    } cases[] = {
        {0, nullptr, "Point >", "Command >"},
        {0, "Give the centre", "Give the centre >", "Give the centre >"},
        {1, nullptr, "Command >", "Command >"},
    };
    for (const Case &c : cases) {
        set_alpha_mode(c.alpha);
        cmd_reset_prompt();
        if (c.own_prompt) cmd_show_prompt(c.own_prompt);
        g_prompt_at_wait.clear();
        int key = 0, px = 0, py = 0, button = 0;
        EXPECT_EQ(wait_for_click(&key, &px, &py, &button), 1);
        EXPECT_EQ(g_prompt_at_wait, c.during) << c.alpha << " " << (c.own_prompt ? c.own_prompt : "-");
        ASSERT_FALSE(g_prompts.empty());
        EXPECT_EQ(g_prompts.back(), c.after) << c.alpha << " " << (c.own_prompt ? c.own_prompt : "-");
    }
    set_alpha_mode(alpha);
    cmd_reset_prompt();
    hooks = saved;
    g_prompts.clear();
}

}  // namespace
