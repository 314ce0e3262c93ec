// The cursor and point statements typed into the running program, answered
// by clicks fed through graphics window 1's event queue: CURSOR writes the
// clicked point to the variables it names, SCURSOR and UNCURSOR take window
// positions, SERIES fills successive point variables until the input ends,
// EMBRACE gives a rectangle's corners, SLIDE drags one of a set of points
// and POPOSITION places the next pop-up.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "apps/velko-occ/tests/click_script.h"
#include "apps/velko-occ/tests/program_fixture.h"
#include "cmdlang/coordinates/coordinate_input.h"
#include "cmdlang/variables/variable_exports.h"
#include "graphics/primitives/cursor_cross.h"
#include "graphics/opengl/ogl_context.h"
#include "graphics/picking/point_request.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/testing/graphics_testing.h"
#include "gwin/glwindow/gl_child_window.h"
#include "gwin/testing/state_resets.h"
#include "gwin/graphics_targets.h"
#include "gwin/input/poll_wait.h"
#include "graphics/primitives/pen_state.h"
#include "kernel/state/flags.h"
#include "kernel/state/journal.h"
#include "kernel/state/journal_values.h"
#include "kernel/messages/output.h"
#include "shell/bridge.h"

// Sanitizer builds: Mesa's off-screen OpenGL keeps records it never frees.
extern "C" const char *__lsan_default_suppressions() { return "leak:libOSMesa.so\n"; }

namespace {

class CursorStatements : public ::testing::Test {
protected:
    void SetUp() override {
        start_program_in_test();
        static const bool declared = (bridge_enter_line("POINTS P1\\P9, PA[4]"),
                                      bridge_enter_line("NUMERICS X, Y, Z, A, N"), true);
        (void)declared;
        for (const char *line : {"P1 = (-1,-1,-1)", "P2 = (-1,-1,-1)", "P3 = (-1,-1,-1)", "P4 = (-1,-1,-1)",
                                 "P5 = (-1,-1,-1)", "X = -1", "Y = -1", "Z = -1", "A = -1", "N = -1"})
            bridge_enter_line(line);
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
    static double pixel() { return view_parameters().units_per_pixel; }
    static int cancel_button() { return graphics_start_state().right_button == 2 ? 3 : 2; }
    static void expect_point(const char *name, int index, double x, double y, double z, double tolerance) {
        double p[3];
        ASSERT_EQ(hst_get_pnt(name, index, p), 0) << name;
        EXPECT_NEAR(p[0], x, tolerance) << name;
        EXPECT_NEAR(p[1], y, tolerance) << name;
        EXPECT_NEAR(p[2], z, tolerance) << name;
    }
    static double number(const char *name) {
        double v = 0;
        hst_get_num(name, 0, &v);
        return v;
    }
};

TEST_F(CursorStatements, CursorWritesTheClickedPointToTheVariablesItNames) {
    struct Case {
        const char *statement;
        bool p1;           // P1 receives the point
        double x, y, z, a; // X, Y, Z and A afterwards (-1 untouched)
    } cases[] = {
        {"CURSOR", false, 250, 125, 0, -1},
        {"CURSOR P1", true, -1, -1, -1, -1},
        {"CURSOR P1, A", true, -1, -1, -1, 250},
        {"CURSOR j, A, Y", false, -1, 125, -1, 250},
    };
    for (const Case &c : cases) {
        SetUp();
        scripted_clicks() = {click_at(250, 125, 0)};
        bridge_enter_line(c.statement);
        EXPECT_EQ(get_ifyes(), 1) << c.statement;
        if (c.p1) expect_point("P1", 0, 250, 125, 0, pixel());
        else expect_point("P1", 0, -1, -1, -1, 0);
        EXPECT_NEAR(number("X"), c.x, pixel()) << c.statement;
        EXPECT_NEAR(number("Y"), c.y, pixel()) << c.statement;
        EXPECT_NEAR(number("Z"), c.z, pixel()) << c.statement;
        EXPECT_NEAR(number("A"), c.a, pixel()) << c.statement;
    }
    // A cancelled click leaves every variable as it was.
    SetUp();
    scripted_clicks() = {click_at(250, 125, 0, cancel_button())};
    bridge_enter_line("CURSOR P1, A");
    expect_point("P1", 0, -1, -1, -1, 0);
    EXPECT_EQ(number("A"), -1);
    EXPECT_EQ(get_iferr(), 3);
}

TEST_F(CursorStatements, ScursorGivesWindowCoordinatesAndUncursorThePresentPositionOnce) {
    scripted_clicks() = {click_at(200, 100, 0)};
    bridge_enter_line("SCURSOR A, N, P2");
    EXPECT_EQ(get_ifyes(), 1);
    expect_point("P2", 0, 200, 100, 0, pixel());
    // The window coordinates of a plan view with the model at scale.
    EXPECT_NE(number("A"), -1);
    EXPECT_NE(number("N"), -1);

    // UNCURSOR: the next reading takes the cursor where it is, with no
    // click scripted; the one after waits again and, unanswered, fails.
    const double at[3] = {300, 150, 0};
    int px = 0, py = 0;
    convertwc2sc(at, &px, &py);
    cursho(&px, &py);
    bridge_enter_line("UNCURSOR");
    bridge_enter_line("SCURSOR X, Y, P3");
    EXPECT_EQ(get_ifyes(), 1);
    expect_point("P3", 0, 300, 150, 0, pixel());
    OutputCapture out;
    bridge_enter_line("SCURSOR X, Y, P4");
    EXPECT_EQ(get_ifyes(), -1);
    expect_point("P4", 0, -1, -1, -1, 0);
}

TEST_F(CursorStatements, DcursorPixelsAreRecordedAndReplayedFromTheJournal) {
    const std::filesystem::path home = std::filesystem::current_path();
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("velko_dcursor_journal_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::filesystem::current_path(dir);
    const Click c = click_at(200, 100, 0);
    scripted_clicks() = {c, click_at(300, 300, 0, cancel_button())};
    const int length = 6, zero = 0;
    int status = -1;
    journal_start("locate", &length, nullptr, &zero, &zero);
    bridge_enter_line("DCURSOR X, Y");
    EXPECT_EQ(get_ifyes(), 1);
    const double x = number("X"), y = number("Y");
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(y, window_extent().ymax - c.y);
    // The cancel button is the cancel key: the variables stay.
    bridge_enter_line("DCURSOR A, N");
    EXPECT_EQ(get_iferr(), 3);
    EXPECT_EQ(number("A"), -1);
    journal_close(&status);
    EXPECT_EQ(status, 0);

    // Replayed: the same pixel with no click to answer, then the cancel.
    bridge_enter_line("X = -1");
    bridge_enter_line("Y = -1");
    journal_replay_start("locate", &status);
    ASSERT_EQ(status, 0);
    bridge_enter_line("DCURSOR X, Y");
    EXPECT_EQ(get_ifyes(), 1);
    set_iferr(0);
    bridge_enter_line("DCURSOR A, N");
    EXPECT_EQ(get_iferr(), 3);
    journal_replay_stop();
    EXPECT_EQ(number("X"), x);
    EXPECT_EQ(number("Y"), y);
    EXPECT_EQ(number("A"), -1);
    EXPECT_EQ(click_script().delivered, 2) << "nothing was read from the window while replaying";
    std::filesystem::current_path(home);
    std::filesystem::remove_all(dir);
}

TEST_F(CursorStatements, SeriesFillsSuccessiveVariablesAndCountsThem) {
    scripted_clicks() = {click_at(10, 10, 0), click_at(20, 30, 0), click_at(40, 50, 0),
                         click_at(40, 50, 0, cancel_button())};
    bridge_enter_line("SERIES P3, N");
    expect_point("P3", 0, 10, 10, 0, pixel());
    expect_point("P4", 0, 20, 30, 0, pixel());
    expect_point("P5", 0, 40, 50, 0, pixel());
    EXPECT_EQ(number("N"), 5);

    // Into the elements of a point array.
    scripted_clicks() = {click_at(60, 70, 0), click_at(80, 90, 0), click_at(0, 0, 0, cancel_button())};
    bridge_enter_line("SERIES PA[2], N");
    expect_point("PA", 2, 60, 70, 0, pixel());
    expect_point("PA", 3, 80, 90, 0, pixel());
    EXPECT_EQ(number("N"), 3);
}

TEST_F(CursorStatements, EmbraceGivesTheRectanglesCorners) {
    scripted_clicks() = {click_at(100, 50, 0), click_at(400, 250, 0)};
    bridge_enter_line("EMBRACE P4, P2");
    EXPECT_EQ(get_ifyes(), 1);
    expect_point("P4", 0, 100, 50, 0, pixel());
    expect_point("P2", 0, 400, 250, 0, pixel());

    // "c": the first corner is the current point, one click gives the other.
    const double current[3] = {50, 60, 0};
    smt_vec_set_cc(current);
    scripted_clicks() = {click_at(300, 200, 0)};
    bridge_enter_line("EMBRACE c");
    EXPECT_EQ(get_ifyes(), 1);
    expect_point("P1", 0, 50, 60, 0, 1e-9);
    expect_point("P2", 0, 300, 200, 0, pixel());

    // "r": the rectangle drawn from two clicks, as without a word.
    scripted_clicks() = {click_at(120, 40, 0), click_at(220, 140, 0)};
    bridge_enter_line("EMBRACE r, P3");
    EXPECT_EQ(get_ifyes(), 1);
    expect_point("P3", 0, 120, 40, 0, pixel());
    expect_point("P4", 0, 220, 140, 0, pixel());
}

// The cancel button ends a rectangle at either corner, as at a single
// point; the variables keep their points and nothing more is read.
TEST_F(CursorStatements, TheCancelButtonEndsARectangleAtEitherCorner) {
    struct Case {
        const char *statement;
        std::vector<Click> clicks;
    } cases[] = {
        {"EMBRACE P4, P5", {click_at(100, 50, 0), click_at(400, 250, 0, cancel_button())}},
        {"EMBRACE P4, P5", {click_at(100, 50, 0, cancel_button())}},
        {"EMBRACE c, P4, P5", {click_at(400, 250, 0, cancel_button())}},
    };
    for (const Case &c : cases) {
        SetUp();
        scripted_clicks().assign(c.clicks.begin(), c.clicks.end());
        scripted_clicks().push_back(click_at(500, 300, 0));  // never read
        bridge_enter_line(c.statement);
        EXPECT_EQ(get_ifyes(), -1) << c.statement << " " << c.clicks.size();
        EXPECT_EQ(get_iferr(), 3) << c.statement << " " << c.clicks.size();
        EXPECT_EQ(scripted_clicks().size(), 1u) << c.statement << " " << c.clicks.size();
        expect_point("P4", 0, -1, -1, -1, 0);
        expect_point("P5", 0, -1, -1, -1, 0);
    }
}

TEST_F(CursorStatements, SlideDragsThePointNearestTheFirstClickToTheSecond) {
    const auto given_points = [] {
        for (const char *line : {"PA[1] = (100,100,0)", "PA[2] = (300,100,0)", "PA[3] = (500,300,0)",
                                 "P1 = (100,100,0)", "P2 = (300,100,0)", "P3 = (500,300,0)"})
            bridge_enter_line(line);
    };
    Click near_pa2 = click_at(300, 100, 0);
    near_pa2.x += 3;
    struct Case {
        const char *statement;
        const char *target;
        std::vector<Click> clicks;
        int yes;          // IF-yes afterwards
        double x, y;      // the target's point (-1, -1: untouched)
    } cases[] = {
        {"SLIDE PA[1\\3], P5", "P5", {near_pa2, click_at(350, 150, 0)}, 1, 350, 150},
        {"SLIDE P1\\P3, P4", "P4", {click_at(500, 300, 0), click_at(200, 250, 0)}, 1, 200, 250},
        // The cancel key at the drop leaves the target as it was.
        {"SLIDE P1\\P3, P4", "P4", {click_at(100, 100, 0), Click{0, 0, 0, 'F'}}, -1, -1, -1},
        // So does a drop outside the viewport.
        {"SLIDE P1\\P3, P4", "P4", {click_at(100, 100, 0), Click{-40, -40, 1}}, -1, -1, -1},
        // And the cancel button at the drop.
        {"SLIDE P1\\P3, P4", "P4", {click_at(100, 100, 0), click_at(200, 250, 0, cancel_button())}, -1, -1, -1},
    };
    for (const Case &c : cases) {
        SetUp();
        given_points();
        scripted_clicks().assign(c.clicks.begin(), c.clicks.end());
        bridge_enter_line(c.statement);
        EXPECT_EQ(get_ifyes(), c.yes) << c.statement;
        EXPECT_EQ(click_script().delivered, 2) << c.statement;
        const char *target = c.target;
        if (c.yes == 1) {
            expect_point(target, 0, c.x, c.y, 0, pixel());
            double current[3];
            smt_vec_get_cc(current);
            EXPECT_NEAR(current[0], c.x, pixel()) << "the dropped point is the current point";
        } else {
            expect_point(target, 0, -1, -1, -1, 0);
            EXPECT_EQ(get_iferr(), 3);
        }
    }
    // The picked points themselves are not changed.
    expect_point("PA", 2, 300, 100, 0, 0);
    expect_point("P3", 0, 500, 300, 0, 0);
}

TEST_F(CursorStatements, SlidePickAndDropAreRecordedAndReplayedFromTheJournal) {
    const std::filesystem::path home = std::filesystem::current_path();
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("velko_slide_journal_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::filesystem::current_path(dir);
    bridge_enter_line("P1 = (100,100,0)");
    bridge_enter_line("P2 = (300,100,0)");
    scripted_clicks() = {click_at(300, 100, 0), click_at(320, 180, 0), click_at(100, 100, 0),
                         Click{0, 0, 0, 'F'}};
    const int length = 5, zero = 0;
    int status = -1;
    journal_start("slide", &length, nullptr, &zero, &zero);
    bridge_enter_line("SLIDE P1\\P2, P4");
    bridge_enter_line("SLIDE P1\\P2, P5");
    journal_close(&status);
    EXPECT_EQ(status, 0);
    double recorded[3];
    ASSERT_EQ(hst_get_pnt("P4", 0, recorded), 0);
    EXPECT_NEAR(recorded[0], 320, pixel());

    // Replayed with no click to answer: the same drop, then the cancel.
    bridge_enter_line("P4 = (-1,-1,-1)");
    journal_replay_start("slide", &status);
    ASSERT_EQ(status, 0);
    bridge_enter_line("SLIDE P1\\P2, P4");
    EXPECT_EQ(get_ifyes(), 1);
    set_iferr(0);
    bridge_enter_line("SLIDE P1\\P2, P5");
    EXPECT_EQ(get_iferr(), 3);
    journal_replay_stop();
    expect_point("P4", 0, recorded[0], recorded[1], recorded[2], 0);
    expect_point("P5", 0, -1, -1, -1, 0);
    EXPECT_EQ(click_script().delivered, 4) << "nothing was read from the window while replaying";
    std::filesystem::current_path(home);
    std::filesystem::remove_all(dir);
}

TEST_F(CursorStatements, CursorPointDesignatorsNameTheTargetVariable) {
    struct Case {
        const char *statement;
        const char *target;
    } cases[] = {
        {"CURSOR T5", "P5"},   {"CURSOR T 4", "P4"}, {"CURSOR TP3", "P3"},
        {"CURSOR T P2", "P2"}, {"CURSOR T N", "P3"}, {"CURSOR j, T2, A", "P2"},
    };
    for (const Case &c : cases) {
        SetUp();
        bridge_enter_line("N = 3");
        scripted_clicks() = {click_at(250, 125, 0)};
        bridge_enter_line(c.statement);
        EXPECT_EQ(get_ifyes(), 1) << c.statement;
        expect_point(c.target, 0, 250, 125, 0, pixel());
        EXPECT_EQ(number("X"), -1) << c.statement << ": X, Y, Z are not written with a point target";
        EXPECT_NEAR(number("A"), std::string(c.statement).find(", A") != std::string::npos ? 250 : -1, pixel())
            << c.statement;
    }
}

// The pixels of a square of the window (y downward) around a model point.
std::vector<uint32_t> pixels_around(double x, double y) {
    int w = 0, h = 0;
    gwin_target_size(0, &w, &h);
    std::vector<uint32_t> all(size_t(w) * h);
    gwin_copy_pixels(0, all.data(), w, h);
    const Click c = click_at(x, y, 0);
    std::vector<uint32_t> square;
    for (int dy = -6; dy <= 6; ++dy)
        for (int dx = -6; dx <= 6; ++dx) square.push_back(all.at(size_t(c.y + dy) * w + size_t(c.x + dx)));
    return square;
}

TEST_F(CursorStatements, WhereLabelsOnlyTheListedPointVariables) {
    bridge_enter_line("P1 = (300,200,0)");
    bridge_enter_line("P2 = (600,400,0)");
    bridge_enter_line("CLEAR");
    const std::vector<uint32_t> p1_before = pixels_around(300, 200), p2_before = pixels_around(600, 400);
    bridge_enter_line("WHERE P1");
    EXPECT_NE(pixels_around(300, 200), p1_before);
    EXPECT_EQ(pixels_around(600, 400), p2_before);
    bridge_enter_line("WHERE all");
    EXPECT_NE(pixels_around(600, 400), p2_before);
}

// In a window that renders through OpenGL the window shows the renderer's
// picture, which WHERE draws again from its lists; its flush alone would
// leave whatever picture the window last got.
TEST_F(CursorStatements, WhereDrawsTheOpenGLPictureAgain) {
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    ASSERT_EQ(GIF_silentGwind(1), 1);
    bridge_enter_line("LINES;(100,300,0),(700,300,0);;");
    bridge_enter_line("PAINT");
    const Click on_line = click_at(400, 300, 0);
    const auto window_pixel = [&] {
        int w = 0, h = 0;
        gwin_target_size(0, &w, &h);
        std::vector<uint32_t> all(size_t(w) * h);
        gwin_copy_pixels(0, all.data(), w, h);
        return all.at(size_t(on_line.y) * w + size_t(on_line.x));
    };
    const uint32_t drawn = window_pixel();
    // Another picture reaches the window (all red).
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    ogl_context_swap();
    const uint32_t red = 0xFF0000;
    ASSERT_NE(drawn, red);
    ASSERT_EQ(window_pixel(), red);
    bridge_enter_line("WHERE P1");
    EXPECT_EQ(window_pixel(), drawn);
    GIF_silentGwind(0);
    gl_child_reset();
}

}  // namespace
