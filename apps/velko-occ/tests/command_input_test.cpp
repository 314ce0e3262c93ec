// Point input in the running program answered by events fed through the
// graphics window's queue: a two-point request shows its band from the
// first click to the pointer and stores both points, the right button
// cancels or restarts, a plane catches the clicks, a typed answer ends the
// request; the command input operations read, echo and pick points.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "apps/velko-occ/tests/click_script.h"
#include "apps/velko-occ/tests/program_fixture.h"
#include "cmdlang/coordinates/coordinate_input.h"
#include "cmdlang/variables/variable_exports.h"
#include "graphics/primitives/cursor_cross.h"
#include "graphics/picking/command_input.h"
#include "graphics/picking/point_request.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/projection/window_mapping.h"
#include "graphics/testing/graphics_testing.h"
#include "gwin/graphics_targets.h"
#include "gwin/input/poll_wait.h"
#include "gwin/rubber/rubber_band.h"
#include "kernel/state/flags.h"
#include "kernel/messages/output.h"
#include "shell/bridge.h"

namespace {

class CommandInput : public ::testing::Test {
protected:
    void SetUp() override {
        start_program_in_test();
        static const bool declared = (bridge_enter_line("POINTS P1\\P9"), bridge_enter_line("STRINGS S1"), true);
        (void)declared;
        bridge_enter_line("KILL all");
        bridge_enter_line("P1 = (-1,-1,-1)");
        bridge_enter_line("P2 = (-1,-1,-1)");
        const double origin[3] = {0, 0, 0};
        smt_vec_set_cc(origin);
        scripted_input_start();
        input_request_reset();
        set_ifyes(0);
        set_iferr(0);
    }
    void TearDown() override {
        scripted_input_stop();
    }
    // Half a pixel in model units: a click lands within it of the point shown.
    static double pixel() { return view_parameters().units_per_pixel; }
    static void expect_near(const double p[3], double x, double y, double z, double tolerance) {
        EXPECT_NEAR(p[0], x, tolerance);
        EXPECT_NEAR(p[1], y, tolerance);
        EXPECT_NEAR(p[2], z, tolerance);
    }
    // The button whose event code (2) cancels or restarts.
    static int cancel_button() { return graphics_start_state().right_button == 2 ? 3 : 2; }
    static void variable(const char *name, double p[3]) { ASSERT_EQ(hst_get_pnt(name, 0, p), 0) << name; }
    // The window's pixels, row after row, and its width.
    static std::vector<uint32_t> window_pixels(int *width) {
        int w = 0, h = 0;
        gwin_target_size(0, &w, &h);
        std::vector<uint32_t> p(size_t(w) * h);
        gwin_copy_pixels(0, p.data(), w, h);
        *width = w;
        return p;
    }
};

TEST_F(CommandInput, TwoPointRequestShowsItsBandFromTheFirstClickAndStoresBothPoints) {
    const struct {
        int kind;
        bool line, box;
    } kinds[] = {{2, true, false}, {3, false, true}};
    for (const auto &k : kinds) {
        click_script_reset();
        InputRequest &r = input_request();
        r.kind = k.kind;
        r.first_name = "P1";
        r.second_name = "P2";
        // The pointer moves somewhere new for each kind (a move onto the
        // place it already has is no move).
        const Click first = click_at(100, 100, 0), moved = click_at(250 + 10 * k.kind, 220, 0);
        const Click second = click_at(300, 200, 0);
        scripted_clicks() = {first, {moved.x, moved.y, 0}, second};
        // The window before the pointer moved and after, while the second
        // point waits; the band's flags then.
        std::vector<uint32_t> before, after;
        int w = 0;
        bool line = false, box = false;
        click_script().hook = [&](int delivered) {
            if (delivered == 1) before = window_pixels(&w);
            if (delivered == 2) {
                after = window_pixels(&w);
                line = rubber_band_flags().line;
                box = rubber_band_flags().box;
            }
        };
        EXPECT_EQ(arm_point_input(), 1) << k.kind;
        EXPECT_EQ(line, k.line) << k.kind;
        EXPECT_EQ(box, k.box) << k.kind;
        // The band's pixels changed on the way from the first click to the
        // pointer: near the middle for a line, at the corner for a box.
        const int mx = k.line ? (first.x + moved.x) / 2 : moved.x, my = k.line ? (first.y + moved.y) / 2 : first.y;
        bool changed = false;
        for (int dy = -1; dy <= 1 && !after.empty(); ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const size_t i = size_t(my + dy) * w + (mx + dx);
                changed = changed || before.at(i) != after.at(i);
            }
        EXPECT_TRUE(changed) << k.kind;
        double p[3];
        variable("P1", p);
        expect_near(p, 100, 100, 0, pixel());
        variable("P2", p);
        expect_near(p, 300, 200, 0, pixel());
        EXPECT_FALSE(rubber_band_flags().line || rubber_band_flags().box) << "the band ends with the request";
        EXPECT_EQ(input_stage(), 0);
    }
}

TEST_F(CommandInput, RightButtonCancelsTheFirstPointAndRestartsTheSecond) {
    InputRequest &r = input_request();
    r.kind = 2;
    r.first_name = "P1";
    r.second_name = "P2";
    scripted_clicks() = {click_at(100, 100, 0, cancel_button())};
    EXPECT_EQ(arm_point_input(), 0);
    double p[3];
    variable("P1", p);
    expect_near(p, -1, -1, -1, 0);

    scripted_clicks() = {click_at(100, 100, 0), click_at(200, 150, 0, cancel_button()), click_at(400, 300, 0)};
    EXPECT_EQ(arm_point_input(), 1);
    variable("P1", p);
    expect_near(p, 200, 150, 0, pixel());
    variable("P2", p);
    expect_near(p, 400, 300, 0, pixel());
}

TEST_F(CommandInput, APlaneCatchesTheClicksAndAPlaneAlongTheViewLeavesTheVariable) {
    InputRequest &r = input_request();
    r.first_name = "P1";
    const double raised[6] = {0, 0, 50, 0, 0, 1};
    std::copy(raised, raised + 6, r.plane);
    scripted_clicks() = {click_at(120, 80, 0)};
    EXPECT_EQ(arm_point_input(), 1);
    double p[3];
    variable("P1", p);
    expect_near(p, 120, 80, 50, pixel());

    // The plan view looks along z: a plane holding that direction is never
    // met by the pixel's ray.
    const double edge_on[6] = {0, 0, 0, 1, 0, 0};
    std::copy(edge_on, edge_on + 6, r.plane);
    bridge_enter_line("P1 = (-1,-1,-1)");
    scripted_clicks() = {click_at(120, 80, 0)};
    EXPECT_EQ(arm_point_input(), 1);
    variable("P1", p);
    expect_near(p, -1, -1, -1, 0);
}

TEST_F(CommandInput, ATypedAnswerStoresThePointerPointAndTheText) {
    InputRequest &r = input_request();
    r.kind = 2;
    r.first_name = "P1";
    r.second_name = "P2";
    r.text_name = "S1";
    const Click at = click_at(150, 60, 0);
    scripted_clicks() = {{at.x, at.y, 0}, {0, 0, 0, 'o'}, {0, 0, 0, 'k'}, {0, 0, 0, 13}};
    EXPECT_EQ(arm_point_input(), 1);
    char text[133] = {};
    ASSERT_EQ(hst_get_str("S1", 0, text), 0);
    EXPECT_STREQ(text, "ok");
    double p[3];
    variable("P1", p);
    expect_near(p, 150, 60, 0, pixel());
    variable("P2", p);
    expect_near(p, -1, -1, -1, 0);
}

TEST_F(CommandInput, InputPointEchoEchoesAClickAndReportsACancel) {
    double p[3] = {0, 0, 0};
    const int clicked = 0;
    scripted_clicks() = {click_at(250, 125, 0)};
    {
        OutputCapture out;
        input_point_echo(&clicked, p);
        EXPECT_EQ(out.text().rfind("Point", 0), 0u) << out.text();
    }
    expect_near(p, 250, 125, 0, pixel());
    EXPECT_EQ(get_ifyes(), 1);

    scripted_clicks() = {click_at(250, 125, 0, cancel_button())};
    OutputCapture out;
    input_point_echo(&clicked, p);
    EXPECT_EQ(out.text(), "(E) The input was ended\n");
    EXPECT_EQ(get_ifyes(), -1);
    EXPECT_EQ(get_iferr(), 3);
}

TEST_F(CommandInput, PickOneOfPointsTakesTheOneNearestTheClick) {
    const double points[9] = {100, 100, 0, 300, 100, 0, 500, 300, 0};
    const int three = 3;
    double picked[3] = {0, 0, 0};
    Click c = click_at(300, 100, 0);
    c.x += 4;
    c.y -= 3;
    scripted_clicks() = {c};
    pick_one_of_points(points, &three, picked);
    expect_near(picked, 300, 100, 0, 0);
    EXPECT_EQ(get_ifyes(), 1);
    double current[3];
    smt_vec_get_cc(current);
    expect_near(current, 300, 100, 0, 0);

    // A cancel, and a given point outside the viewport.
    scripted_clicks() = {click_at(300, 100, 0, cancel_button())};
    {
        OutputCapture out;
        pick_one_of_points(points, &three, picked);
        EXPECT_EQ(out.text(), "(E) The input was ended\n");
    }
    EXPECT_EQ(get_iferr(), 3);
    const double far_away[3] = {1e7, 1e7, 0};
    const int one = 1;
    set_iferr(0);
    OutputCapture out;
    pick_one_of_points(far_away, &one, picked);
    EXPECT_EQ(out.text().rfind("(E) The point lies outside the viewport:", 0), 0u) << out.text();
    EXPECT_EQ(get_iferr(), 3);
    EXPECT_EQ(get_ifyes(), -1);
}

TEST_F(CommandInput, ReadCursorPositionGivesWindowCoordinatesAndThePresentStateOnce) {
    const Click c = click_at(200, 100, 0);
    scripted_clicks() = {c};
    const int window = 1;
    double x = 0, y = 0, p[3] = {0, 0, 0};
    read_cursor_position(window, &x, &y, p);
    EXPECT_EQ(get_ifyes(), 1);
    // Window coordinates, not pixels: they map back onto the clicked pixel.
    int wx = 0, wy = 0;
    window_to_pixel(x, y, &wx, &wy);
    EXPECT_EQ(wx, c.x);
    EXPECT_EQ(wy, window_extent().ymax - c.y);
    EXPECT_NE(x, double(c.x));

    // After use_current_cursor_state the cursor's present place answers
    // without a wait (no click is scripted); the next reading waits again.
    const int px = 40, py = 30;
    cursho(&px, &py);
    use_current_cursor_state();
    const int model = 2;
    read_cursor_position(model, &x, &y, p);
    EXPECT_EQ(get_ifyes(), 1);
    int qx = 0, qy = 0;
    convertwc2sc(p, &qx, &qy);
    EXPECT_EQ(qx, px);
    EXPECT_EQ(qy, py);
    OutputCapture out;
    read_cursor_position(model, &x, &y, p);
    EXPECT_EQ(get_ifyes(), -1);
    EXPECT_EQ(get_iferr(), 3);
}

TEST_F(CommandInput, ReadWindowRectangleGivesBothCornersAsModelPoints) {
    scripted_clicks() = {click_at(100, 50, 0), click_at(400, 250, 0)};
    const int box = 0;
    double a[3], b[3];
    OutputCapture out;
    read_window_rectangle(box, a, b);
    EXPECT_EQ(get_ifyes(), 1);
    expect_near(a, 100, 50, 0, pixel());
    expect_near(b, 400, 250, 0, pixel());
    scripted_clicks() = {click_at(100, 50, 0, cancel_button())};
    read_window_rectangle(box, a, b);
    EXPECT_EQ(get_ifyes(), -1);
    EXPECT_NE(out.text().find("(E) No rectangle was given"), std::string::npos) << out.text();
}

}  // namespace
