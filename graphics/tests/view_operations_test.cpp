// The operations of the view commands on the off-screen window: a view box
// taken from the items with its margin and framed by the plan view, its
// dashed edges on the screen; each parameter of the perspective view with
// its refusals; zooms in, out and steps of the window limits with the
// rectangle's contents filling the window; display colours and work planes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cmdlang/functions/value_hooks.h"
#include "graphics/opengl/ogl_viewing.h"
#include "graphics/primitives/pen_colours.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/styles/line_styles.h"
#include "graphics/testing/graphics_testing.h"
#include "graphics/text/text_state.h"
#include "graphics/projection/view_projection.h"
#include "graphics/viewports/viewports.h"
#include "graphics/views/dynamic_view.h"
#include "graphics/views/view_hooks_attach.h"
#include "graphics/views/view_operations.h"
#include "graphics/window_layer.h"
#include "kernel/geometry/constants.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "redraw_fixture.h"

namespace {

// Window-layer pixels (y downward) the test's user gives, in turn.
std::vector<std::pair<int, int>> &clicks() {
    static std::vector<std::pair<int, int>> c;
    return c;
}

class ViewOps : public RedrawTest {
protected:
    void SetUp() override {
        RedrawTest::SetUp();
        attach_line_styles();
        view_ops_reset();
        int status = -1;
        message_file_reopen(VELKO_MSG_FILE, &status);
        ASSERT_EQ(status, 0);
        set_messages_suppressed(0);
        set_iferr(0);
        set_output_sink([this](const std::string &line) { lines.push_back(line); });
        clicks().clear();
        // The user clicks the queued pixels; the second point of a
        // rectangle is the next click too (given as a pipeline pixel).
        window_layer_hooks().input_point = [](int *key, int *px, int *py) {
            if (clicks().empty()) return 0;
            *key = 'A';
            *px = clicks().front().first;
            *py = clicks().front().second;
            clicks().erase(clicks().begin());
            return 1;
        };
        display_hooks().rubber_second_point = [](int, int, int, int *x2, int *y2) {
            if (clicks().empty()) return 1;
            *x2 = clicks().front().first;
            *y2 = kYmax - clicks().front().second;
            clicks().erase(clicks().begin());
            return 0;
        };
    }
    void TearDown() override {
        reset_output_sink();
        RedrawTest::TearDown();
    }
    // A click at pipeline pixel (x, y).
    static void click(int x, int y) { clicks().push_back({x, kYmax - y}); }
    bool printed(const std::string &text) {
        message_flush();
        for (const std::string &l : lines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
    static std::vector<double> limits() {
        const ViewParameters &v = view_parameters();
        return {v.xmin, v.xmax, v.ymin, v.ymax};
    }
    static void expect_limits(const std::vector<double> &want) {
        const std::vector<double> got = limits();
        for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(got[i], want[i], 1e-6) << "limit " << i;
    }
    std::vector<std::string> lines;
};

TEST_F(ViewOps, ViewBoxFromTheItemsTakesTheMarginAndThePlanViewFramesIt) {
    segment(0, 0, 200, 50, 2);  // flat in y
    struct Case {
        double margin;
        int cube;
        double min[3], max[3];
    } cases[] = {
        {-10, 0, {-20, -25, -5}, {220, 25, 55}},   // 10 % of each extent; the flat axis gets 25
        {3, 0, {-3, -3, -3}, {203, 3, 53}},        // an absolute margin widens the flat axis too
        {-10, 1, {-20, -120, -95}, {220, 120, 145}},  // a cube about the centre (100, 0, 25)
    };
    for (const Case &c : cases) {
        view_ops_state().margin = c.margin;
        const int kind = 2;
        const double unused[6] = {};
        set_view_box(kind, c.cube, unused);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(view_state().box_min[i], c.min[i], 1e-9) << c.margin << " axis " << i;
            EXPECT_NEAR(view_state().box_max[i], c.max[i], 1e-9) << c.margin << " axis " << i;
        }
    }
    // The plan view of the first box shows x -20..220 across the page.
    view_ops_state().margin = -10;
    const int kind = 2, no = 0;
    const double unused[6] = {};
    set_view_box(kind, no, unused);
    const int plan = 6, iso = 1;
    set_requested_view(plan, iso);
    setup_view_projection();
    EXPECT_NEAR(view_parameters().xmin, 0.0, 1e-9);
    EXPECT_NEAR(view_parameters().xmax, 240.0, 1e-9);
    int px = 0, py = 0;
    const double left[3] = {-20, 0, 0}, right[3] = {220, 0, 0};
    convertwc2sc(left, &px, &py);
    EXPECT_EQ(px, 0);
    convertwc2sc(right, &px, &py);
    EXPECT_EQ(px, 100);
}

TEST_F(ViewOps, GivenBoxIsOrderedAndShownWithDashedEdges) {
    // The fixture's view shows window x = world x and window y = world z at
    // 10 pixels a unit: the box x 2..8, z 1..4 shows as the rows 10 and 40
    // and the columns 20 and 80.
    const int kind = 5, no = 0;
    const double box[6] = {8, 7, 4, 2, 3, 1};
    set_view_box(kind, no, box);
    EXPECT_EQ(std::vector<double>(view_state().box_min, view_state().box_min + 3), (std::vector<double>{2, 3, 1}));
    EXPECT_EQ(std::vector<double>(view_state().box_max, view_state().box_max + 3), (std::vector<double>{8, 7, 4}));
    for (int row : {10, 40}) {
        int lit = 0, dark = 0;
        for (int x = 22; x <= 78; ++x) (back(x, row) != kBlack ? lit : dark)++;
        EXPECT_GT(lit, 10) << row;  // dashes: both drawn and left-out stretches
        EXPECT_GT(dark, 10) << row;
    }
    for (int column : {20, 80}) {
        bool lit = false;
        for (int y = 12; y <= 38; ++y) lit = lit || back(column, y) != kBlack;
        EXPECT_TRUE(lit) << column;
    }
    EXPECT_EQ(back(50, 25), kBlack);

    // With the automatic clear off nothing is drawn.
    SetUp();
    display_state().auto_clear = 0;
    set_view_box(kind, no, box);
    EXPECT_TRUE(positions(kTargetBackBuffer).empty());
}

TEST_F(ViewOps, ViewBoxRefusals) {
    const double box[6] = {0, 0, 0, 1, 1, 1}, unused[6] = {};
    const int given = 5, no = 0;
    set_view_box(given, no, box);
    // An unknown kind prints the present corners and keeps the box.
    const int unknown = 12;
    set_view_box(unknown, no, unused);
    EXPECT_TRUE(printed("Unknown kind of view box"));
    EXPECT_EQ(view_state().box_max[0], 1.0);
    // The window box is refused in a perspective view.
    view_state().is_3d = 1;
    const int window = 4;
    set_view_box(window, no, unused);
    EXPECT_TRUE(printed("perspective"));
    EXPECT_EQ(get_iferr(), 2);
    EXPECT_EQ(view_state().box_max[0], 1.0);
    // Lock and unlock.
    const int lock = 8, unlock = 9;
    set_view_box(lock, no, unused);
    EXPECT_EQ(view_ops_state().box_lock, 1);
    EXPECT_EQ(view_ops_state().view_changed, 1);
    set_view_box(unlock, no, unused);
    EXPECT_EQ(view_ops_state().box_lock, 0);
}

// The window box of a standard view: the window limits (x and z here) at
// the depths (y) of the present box.
TEST_F(ViewOps, WindowBoxOfAStandardView) {
    const double box[6] = {0, 0, -3, 1, 1, 5};
    const int given = 5, window = 4, no = 0;
    set_view_box(given, no, box);
    set_view_box(window, no, box);
    const double want_min[3] = {0, 0, 0}, want_max[3] = {10, 1, 10};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(view_state().box_min[i], want_min[i], 1e-9);
        EXPECT_NEAR(view_state().box_max[i], want_max[i], 1e-9);
    }
}

class Perspective : public ViewOps {
protected:
    void SetUp() override {
        ViewOps::SetUp();
        ViewParameters &v = view_parameters();
        const double eye[3] = {0, -100, 0}, focus[3] = {0, 0, 0}, dir[3] = {0, 1, 0};
        std::copy(eye, eye + 3, v.eye);
        std::copy(focus, focus + 3, v.focus);
        std::copy(dir, dir + 3, v.direction);
        v.view_distance = 100;
        v.minimum_distance = 10;
        v.window_width = 50;
        v.view_angle = 60 * kRadiansPerDegree;
        v.projection_distance = 25 / std::tan(30 * kRadiansPerDegree);
        set_view_from_eye();
        display_state().auto_clear = 0;  // no redraws: only the view changes
    }
};

TEST_F(Perspective, EachParameterChangesTheViewOrIsRefused) {
    struct Case {
        const char *name;
        int kind, mode;
        double value[3];
        int iferr;
        const char *message;
        double direction[3], distance, angle_degrees;
    } cases[] = {
        {"elevation 89.99", 3, 0, {89.99}, 0, nullptr, {0, std::cos(89.99 * kRadiansPerDegree), std::sin(89.99 * kRadiansPerDegree)}, 100, 60},
        {"elevation 90", 3, 0, {90}, 3, "elevation", {0, 1, 0}, 100, 60},
        {"azimuth 0", 2, 0, {0}, 0, nullptr, {1, 0, 0}, 100, 60},
        {"distance 40", 4, 0, {40}, 0, nullptr, {0, 1, 0}, 40, 60},
        {"distance below minimum", 4, 0, {5}, 3, "minimum distance", {0, 1, 0}, 100, 60},
        {"dolly 30", 5, 0, {30}, 0, nullptr, {0, 1, 0}, 70, 60},
        {"dolly 50 percent", 5, 1, {50}, 0, nullptr, {0, 1, 0}, 75, 60},
        {"dolly too close", 5, 0, {95}, 3, "Too close", {0, 1, 0}, 100, 60},
        {"angle 2", 7, 0, {2}, 0, "between 4 and 120", {0, 1, 0}, 100, 4},
        {"angle 150", 7, 0, {150}, 0, "between 4 and 120", {0, 1, 0}, 100, 120},
        {"look above the eye", 9, 0, {0, -100, 50}, 3, "straight up or down", {0, 1, 0}, 100, 60},
        {"look at", 9, 0, {0, 0, 100}, 0, nullptr, {0, std::sqrt(0.5), std::sqrt(0.5)}, std::sqrt(20000.0), 60},
        {"eye at", 10, 0, {0, -30, -40}, 0, nullptr, {0, 0.6, 0.8}, 50, 60},
        {"eye below the focus", 10, 0, {0, 0, -40}, 3, "straight up or down", {0, 1, 0}, 100, 60},
    };
    for (const Case &c : cases) {
        SetUp();
        lines.clear();
        const int pixel = 0;
        set_view_parameter(c.kind, c.mode, c.value, pixel);
        const ViewParameters &v = view_parameters();
        EXPECT_EQ(get_iferr(), c.iferr) << c.name;
        if (c.message) {
            EXPECT_TRUE(printed(c.message)) << c.name;
        } else {
            EXPECT_TRUE(lines.empty()) << c.name << ": " << (lines.empty() ? "" : lines[0]);
        }
        if (c.iferr) {
            EXPECT_TRUE(printed("The view is left unchanged")) << c.name;
        }
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(v.direction[i], c.direction[i], 1e-9) << c.name << " axis " << i;
        EXPECT_NEAR(v.view_distance, c.distance, 1e-9) << c.name;
        EXPECT_NEAR(v.view_angle, c.angle_degrees * kRadiansPerDegree, 1e-12) << c.name;
        // The eye stands the distance before the focus, and the focus shows
        // at the centre of the page.
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(v.eye[i], v.focus[i] - v.view_distance * v.direction[i], 1e-9) << c.name;
        int px = 0, py = 0;
        convertwc2sc(v.focus, &px, &py);
        EXPECT_EQ(px, 50) << c.name;
        EXPECT_EQ(py, 50) << c.name;
    }
}

TEST_F(Perspective, ClippingDistanceExtentAndFit) {
    const int pixel = 0, off = 0, on = 1, clip = 8, extent = 6, fit = 1;
    const double far = 500;
    set_view_parameter(clip, off, &far, pixel);
    EXPECT_EQ(view_parameters().far_value, 500);
    set_view_parameter(clip, on, &far, pixel);
    EXPECT_EQ(view_parameters().far_value, 1e20);
    const double width = 80;
    set_view_parameter(extent, off, &width, pixel);
    EXPECT_NEAR(view_parameters().projection_distance, 40 / std::tan(30 * kRadiansPerDegree), 1e-9);
    EXPECT_NEAR(view_parameters().xmax - view_parameters().xmin, 80, 1e-9);
    // Fitting the model box: the focus goes to its centre, and the box's
    // corners all show inside the page.
    const double box[6] = {-20, 30, -10, 20, 60, 10};
    const int given = 5;
    set_view_box(given, off, box);
    set_view_parameter(fit, on, &far, pixel);
    EXPECT_EQ(std::vector<double>(view_parameters().focus, view_parameters().focus + 3), (std::vector<double>{0, 45, 0}));
    for (int k = 0; k < 8; ++k) {
        const double corner[3] = {box[(k & 1) ? 3 : 0], box[(k & 2) ? 4 : 1], box[(k & 4) ? 5 : 2]};
        int px = 0, py = 0;
        convertwc2sc(corner, &px, &py);
        EXPECT_GE(px, 0);
        EXPECT_LE(px, 100);
        EXPECT_GE(py, 0);
        EXPECT_LE(py, 100);
    }
}

// The angle from two picked points: the view turns toward the first point
// (window x 12.5 at half the extent's depth 25) and the angle narrows by the
// larger share of the page the two points span.
TEST_F(Perspective, AngleFromTwoPickedPoints) {
    struct Case {
        std::pair<int, int> first, second;
        double direction[3], angle, fit_angle;
    } cases[] = {
        {{75, 50}, {100, 100}, {1 / std::sqrt(5.0), 2 / std::sqrt(5.0), 0}, 120, 120},  // 60 / 0.5
        {{50, 50}, {75, 75}, {0, 1, 0}, 240, 120},                                       // 60 / 0.25, held at 120
    };
    for (const Case &c : cases) {
        SetUp();
        click(c.first.first, c.first.second);
        click(c.second.first, c.second.second);
        const int kind = 7, with_points = 1, pixel = 0;
        const double unused = 0;
        set_view_parameter(kind, with_points, &unused, pixel);
        const ViewParameters &v = view_parameters();
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(v.direction[i], c.direction[i], 1e-9) << c.angle;
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(v.focus[i], v.eye[i] + 100 * c.direction[i], 1e-9) << c.angle;
        EXPECT_NEAR(v.view_angle, c.fit_angle * kRadiansPerDegree, 1e-9) << c.angle;
        EXPECT_EQ(printed("between 4 and 120"), c.angle != c.fit_angle) << c.angle;
    }
    // Outside perspective the points are refused.
    SetUp();
    view_state().is_3d = 0;
    lines.clear();
    const int kind = 7, with_points = 1, pixel = 0;
    const double unused = 0;
    set_view_parameter(kind, with_points, &unused, pixel);
    EXPECT_TRUE(printed("Not possible in this kind of view"));
    EXPECT_EQ(get_iferr(), 3);
}

// The orbit of the command front looks at the centre of the view's box
// first and holds the cursor while the loop runs.
TEST_F(Perspective, OrbitLooksAtTheCentreFirst) {
    const double box[6] = {-10, 20, -10, 10, 40, 10};
    const int given = 5, no = 0;
    set_view_box(given, no, box);
    redraw_state().cursor_held = 0;
    static int held_during = -1, step = 0;
    static std::vector<std::pair<int, int>> orbits;
    orbits.clear();
    step = 0;
    DynamicViewHooks &h = dynamic_view_hooks();
    h = DynamicViewHooks();
    // One move of (9, 4) pixels, then a click.
    h.read_locator = [](int *x, int *y, int *code) {
        held_during = redraw_state().cursor_held;
        if (step++ == 0) {
            *x += 9;
            *y += 4;
            *code = 0;
        } else {
            *code = 1;
        }
        return 1;
    };
    h.orbit = [](int dx, int dy) { orbits.push_back({dx, dy}); };
    window_layer_words().graphics_available = 1;
    const int orbit = 3, centre = 1, record[1] = {0};
    dynamic_view_command(&orbit, &centre, record);
    h = DynamicViewHooks();
    EXPECT_EQ(std::vector<double>(view_parameters().focus, view_parameters().focus + 3),
              (std::vector<double>{0, 30, 0}));
    EXPECT_EQ(held_during, 1);
    EXPECT_EQ(redraw_state().cursor_held, 0);
    EXPECT_EQ(view_block().drawing_mode, 999);
    EXPECT_EQ(orbits, (std::vector<std::pair<int, int>>{{9, 4}}));
}

// Zooms of the plan view showing 0..10 x 0..10 on the page 0..100.
TEST_F(ViewOps, ZoomInMakesTheRectangleFillTheWindow) {
    segment(2, 3, 6, 3, 2);  // across the rectangle 2..6 x 2..4
    click(20, 20);
    click(60, 40);
    const int in = 1, no = 0, current = 0;
    const double unused = 0;
    zoom_by_rectangle(&in, &no, &current, &current, &unused, &unused);
    EXPECT_EQ(get_iferr(), 0);
    // The 4 x 2 rectangle widens to 4 x 4 and is centred in y: 2.5 times
    // the page rows less the rectangle's, half of it, over the page's 101.
    const double shift = (101 - 2.5 * 21) / (2 * 101.0) * 4;
    expect_limits({2, 6, 2 - shift, 6 - shift});
    EXPECT_EQ(std::vector<int>(view_ops_state().zoom_rect, view_ops_state().zoom_rect + 4),
              (std::vector<int>{20, 60, 20, 40}));
    // The line now runs across the whole page.
    const int row = int(std::lround((3 - (2 - shift)) * 25));
    EXPECT_TRUE(near_pixel(1, row, kRed));
    EXPECT_TRUE(near_pixel(50, row, kRed));
    EXPECT_TRUE(near_pixel(99, row, kRed));
    EXPECT_EQ(back(50, row + 10), kBlack);
}

TEST_F(ViewOps, ZoomOutAndRefusedRectangles) {
    const int out = 2, in = 1, no = 0, current = 0;
    const double unused = 0;
    click(25, 25);
    click(75, 75);
    zoom_by_rectangle(&out, &no, &current, &current, &unused, &unused);
    expect_limits({-5, 15, -5, 15});  // the window shrinks into the rectangle's place

    // Half a unit wide at 10 pixels a unit: below the minimum size of 1.
    map_ten_pixels_per_unit();
    click(20, 20);
    click(25, 40);
    zoom_by_rectangle(&in, &no, &current, &current, &unused, &unused);
    EXPECT_EQ(get_iferr(), 2);
    EXPECT_TRUE(printed("Too close"));
    expect_limits({0, 10, 0, 10});
    // No rectangle.
    set_iferr(0);
    zoom_by_rectangle(&in, &no, &current, &current, &unused, &unused);
    EXPECT_EQ(get_iferr(), 2);
    EXPECT_TRUE(printed("No rectangle was given"));
}

TEST_F(ViewOps, StepsMoveTheWindowByItsWidthOrHeight) {
    // The page 0..100 x 0..50 shows 0..20 x 0..10.
    struct Case {
        std::vector<std::pair<int, int>> points;  // pipeline pixels
        int fractions;
        double fx, fy;
        std::vector<double> want;
    } cases[] = {
        {{{50, 25}, {70, 26}}, 0, 0, 0, {10, 30, 0, 10}},  // mostly right: x moves, y stays
        {{{50, 25}, {30, 25}}, 0, 0, 0, {-10, 10, 0, 10}},
        {{{50, 25}, {51, 35}}, 0, 0, 0, {0, 20, 5, 15}},   // up
        {{{50, 25}, {50, 25}}, 0, 0, 0, {0, 20, 0, 10}},   // equal points: nothing
        {{}, 1, 0.5, 0, {10, 30, 0, 10}},
        {{}, 1, 0, -0.25, {0, 20, -2.5, 7.5}},
    };
    for (const Case &c : cases) {
        const int x0 = 0, x1 = 100, y0 = 0, y1 = 50;
        set_page_rectangle(&x0, &x1, &y0, &y1);
        const double lo = 0, w = 20, h = 10;
        view_parameters().xmin = 1e20;
        compute_window_mapping(lo, w, lo, h);
        ASSERT_NEAR(view_parameters().ymax, 10, 1e-9);
        clicks().clear();
        for (const auto &p : c.points) click(p.first, p.second);
        const int step = 3, current = 0;
        zoom_by_rectangle(&step, &c.fractions, &current, &current, &c.fx, &c.fy);
        expect_limits(c.want);
    }
    view_state().is_3d = 1;
    const int step = 3, one = 1, current = 0;
    const double half = 0.5, zero = 0;
    zoom_by_rectangle(&step, &one, &current, &current, &half, &zero);
    EXPECT_EQ(get_iferr(), 2);
    EXPECT_TRUE(printed("cannot be stepped"));
}

TEST_F(Perspective, ZoomInBringsTheEyeNearer) {
    // A rectangle a quarter of the page high about the centre: the eye comes
    // nearer by the rectangle's height over the window's, measured between
    // the rows 10 pixels inside the page; the window stays.
    const std::vector<double> before = limits();
    click(38, 38);
    click(63, 63);
    const int in = 1, no = 0, current = 0;
    const double unused = 0;
    zoom_by_rectangle(&in, &no, &current, &current, &unused, &unused);
    EXPECT_EQ(get_iferr(), 0);
    EXPECT_NEAR(view_parameters().view_distance, 100.0 * (63 - 38) / (100 - 20), 1e-9);
    expect_limits(before);
}

TEST_F(ViewOps, DisplayColoursAndRamps) {
    const int rgb[3] = {100, 50, 0}, none[2] = {0, 0};
    const int set = 3, gradient = -1;
    define_display_colour(&set, &gradient, rgb, none);
    EXPECT_EQ(std::vector<int>(ogl_viewing().gradient_rgb, ogl_viewing().gradient_rgb + 3),
              (std::vector<int>{254, 127, 0}));  // 2.55 times each, truncated
    // -3 the first XOR colour of the window layer, -2 the second.
    static std::vector<int> xor_colour;
    window_layer_hooks().set_xor_colour = [](int which, int red, int green, int blue) {
        xor_colour = {which, red, green, blue};
    };
    const int first_xor = -3, second_xor = -2, other[3] = {10, 0, 50};
    define_display_colour(&set, &first_xor, rgb, none);
    EXPECT_EQ(xor_colour, (std::vector<int>{0, 254, 127, 0}));
    define_display_colour(&set, &second_xor, other, none);
    EXPECT_EQ(xor_colour, (std::vector<int>{1, 25, 0, 127}));
    window_layer_hooks().set_xor_colour = nullptr;

    const int with_ramp = 4, colour = 5;
    const int bad[2] = {10, 20};
    define_display_colour(&with_ramp, &colour, rgb, bad);
    EXPECT_EQ(get_iferr(), 2);
    EXPECT_TRUE(printed("free palette entries"));
    EXPECT_EQ(colour_ramp(colour).length, 0);
    const int good[2] = {100, 109};
    define_display_colour(&with_ramp, &colour, rgb, good);
    EXPECT_EQ(colour_ramp(colour).start, 100);
    EXPECT_EQ(colour_ramp(colour).length, 10);
    int r = 0, g = 0, b = 0;
    get_pen_rgb_percent(colour, &r, &g, &b);
    EXPECT_EQ(std::vector<int>({r, g, b}), (std::vector<int>{100, 50, 0}));
    const int remove = 5;
    define_display_colour(&remove, &colour, rgb, none);
    EXPECT_EQ(colour_ramp(colour).length, 0);
}

TEST_F(ViewOps, WorkPlanesOfViewportsReachTheTexts) {
    attach_view_operations();
    double axes[6];
    EXPECT_EQ(current_viewport_work_plane(axes), 0);
    const double x[3] = {0, 1, 0}, z[3] = {0, 0, 1}, almost_x[3] = {0, 0.9999, 0.01};
    const int one = 1, eleven = 11, flag = 1;
    define_viewport_work_plane(&one, &flag, x, z);
    EXPECT_EQ(viewport_work_plane_entry(1).input_flag, -1);
    ASSERT_EQ(current_viewport_work_plane(axes), 1);
    EXPECT_EQ(std::vector<double>(axes, axes + 6), (std::vector<double>{0, 1, 0, 0, 0, 1}));
    struct Refused {
        int n;
        const double *b;
    } refused[] = {{eleven, z}, {one, almost_x}};
    for (const Refused &r : refused) {
        set_iferr(0);
        define_viewport_work_plane(&r.n, &flag, x, r.b);
        EXPECT_EQ(get_iferr(), 2);
    }
    EXPECT_TRUE(printed("nearly parallel"));
    reset_viewport_work_planes();
    EXPECT_EQ(current_viewport_work_plane(axes), 0);
    // The work planes of viewports beyond the first two stay until the
    // viewports themselves are reset.
    const int seven = 7;
    define_viewport_work_plane(&seven, &flag, x, z);
    reset_viewport_work_planes();
    EXPECT_EQ(viewport_work_plane_entry(7).defined, 1);
    reset_viewports();
    EXPECT_EQ(viewport_work_plane_entry(7).defined, 0);
    // Distances are measured in the plane of a standard view only (the
    // fixture's view: window x is world x, window y world z).
    double plane[2];
    const double p[3] = {1, 2, 3};
    ASSERT_EQ(value_hooks().view_plane_point(p, plane), 1);
    EXPECT_EQ(std::vector<double>(plane, plane + 2), (std::vector<double>{1, 3}));
    view_state().view_kind = 7;
    EXPECT_EQ(value_hooks().view_plane_point(p, plane), 0);
}

}  // namespace
