// Pipes, bends and tees as wire geometry on the back buffer: silhouettes,
// end circles and the torus outline at the pixels the front view gives
// them (10 pixels to the unit, x across and z up, the viewer along +y).
#include <cmath>
#include <utility>
#include <vector>

#include "graphics/solid_drawing/pipe_wire.h"
#include "graphics/tests/redraw_fixture.h"
#include "model/store/item_access.h"

namespace {

using Pixel = std::pair<int, int>;

class PipeWire : public RedrawTest {
protected:
    void SetUp() override {
        RedrawTest::SetUp();
        pipe_wire_settings() = PipeWireSettings();
    }
    void TearDown() override {
        pipe_wire_settings() = PipeWireSettings();
        RedrawTest::TearDown();
    }
    static void pipe(int kind, std::vector<double> s, std::vector<double> e, double r1, double r2, int f1, int f2) {
        const double v[3] = {e[0] - s[0], e[1] - s[1], e[2] - s[2]};
        int id = 0;
        ASSERT_EQ(build_pipe_item(kind, 1, s.data(), e.data(), v, r1, r2, f1, f2, pen(2), nullptr, 0, &id), 1);
    }
    static void check(const std::vector<Pixel> &lit, const std::vector<Pixel> &dark) {
        for (const Pixel &p : lit) EXPECT_TRUE(near_pixel(p.first, p.second, kRed)) << p.first << "," << p.second;
        for (const Pixel &p : dark) EXPECT_EQ(back(p.first, p.second), kBlack) << p.first << "," << p.second;
    }
};

}  // namespace

// A pipe along x, a quarter bend up about (4, 4), a pipe up: two
// silhouette lines each, the torus's inner and outer arcs, the end circle
// of the first pipe's start and of the last pipe's end seen edge-on; the
// centre lines and the inside of the tubes stay dark.
TEST_F(PipeWire, PipeBendPipeRouteDrawsItsOutline) {
    pipe(4, {1, 0, 2}, {4, 0, 2}, 0.5, 0.5, 0, 1);
    const double bend[21] = {4, 0, 2, 6, 0, 2, 6, 0, 4, 4, 0, 4, 0, 1, 0};
    int id = 0;
    ASSERT_EQ(build_bend_item(1, bend, 0.5, 2, pen(2), nullptr, &id), 1);
    pipe(4, {6, 0, 4}, {6, 0, 8}, 0.5, 0.5, 1, 0);
    redraw(9);
    const double c = std::cos(M_PI / 4);
    check({{25, 15}, {25, 25}, {10, 18}, {10, 22}, {55, 60}, {65, 60}, {58, 80}, {62, 80},
           {int(std::lround(40 + 25 * c)), int(std::lround(40 - 25 * c))},
           {int(std::lround(40 + 15 * c)), int(std::lround(40 - 15 * c))}},
          {{25, 20}, {60, 60}, {int(std::lround(40 + 20 * c)), int(std::lround(40 - 20 * c))}, {60, 18}, {40, 20},
           {60, 40}});
    // The end circles of the other ends were switched off by their flags.
    EXPECT_EQ(back(40, 20), kBlack);
    // With the centre lines on, the axes show dashed along the middle.
    pipe_wire_settings().centre_lines = 1;
    spage();
    redraw(9);
    int lit = 0;
    for (int x = 11; x < 40; ++x) lit += back(x, 20) != kBlack;
    EXPECT_GT(lit, 5);
}

// A cylinder seen along its axis is its end circles, whatever its flags;
// a cone's silhouettes run from radius to radius; in the simple mode a
// pipe is its centre line alone.
TEST_F(PipeWire, EndOnCylindersConesAndTheSimpleMode) {
    pipe(4, {5, 0, 5}, {5, 3, 5}, 2, 2, 1, 1);
    redraw(9);
    check({{70, 50}, {30, 50}, {50, 70}, {50, 30}}, {{50, 50}, {60, 50}});

    MUSTK_resetStacks();
    spage();
    pipe(5, {2, 0, 5}, {8, 0, 5}, 1, 3, 1, 1);
    redraw(9);
    // The generators of a cone seen side-on are its two outline edges.
    check({{20, 60}, {20, 40}, {80, 80}, {80, 20}, {50, 70}, {50, 30}}, {{50, 50}, {50, 75}});

    MUSTK_resetStacks();
    spage();
    pipe_wire_settings().outline = 0;
    pipe(4, {1, 0, 5}, {9, 0, 5}, 1, 1, 0, 0);
    redraw(9);
    int lit = 0;
    for (int x = 10; x <= 90; ++x) lit += back(x, 50) == kRed;
    EXPECT_GT(lit, 10);
    EXPECT_EQ(back(50, 60), kBlack);
    EXPECT_EQ(back(50, 40), kBlack);
    EXPECT_EQ(back(10, 55), kBlack);
}

// A tee whose branch stands upright on a main pipe along x: the stub's two
// silhouette lines from the saddle up to the branch end b above the
// junction, and the saddle seen side-on.
TEST_F(PipeWire, TeeBranchStubAndSaddle) {
    const double points[9] = {5, 0, 5, 0, 0, 1, 1, 0, 0};
    int id = 0;
    ASSERT_EQ(build_tee_item(1, points, 1, 2, pen(2), nullptr, &id), 1);
    redraw(9);
    // Branch radius 1, main radius 2: the stub ends b = 2 above the
    // junction, on the main pipe's top line, so its silhouettes have no
    // length; the saddle, seen side-on, runs from (4, 7) down to
    // 5 + sqrt(3) at the middle and up to (6, 7).
    check({{40, 70}, {50, 67}, {60, 70}}, {{50, 80}, {30, 68}, {50, 50}});
}

// Dished ends: the rim circle (edge-on, a line) unless its flag says no,
// and the outline of the half ellipsoid.
TEST_F(PipeWire, DishedEndOutline) {
    pipe(7, {5, 0, 2}, {5, 0, 5}, 3, 3, 0, 0);
    redraw(9);
    // A hemisphere of radius 3 over the rim at z = 2: its half circle and
    // the rim line.
    const double c = std::cos(M_PI / 4);
    check({{80, 20}, {20, 20}, {50, 50}, {int(std::lround(50 + 30 * c)), int(std::lround(20 + 30 * c))}, {50, 20}},
          {{50, 35}, {50, 60}});
}

// A pipe crossing the near depth limit of a view with depth planes is cut
// there and shows an end circle at the cut although its flags say none;
// PATCH2744 keeps it whole.
TEST_F(PipeWire, PipesAreCutAtTheNearLimit) {
    view_state().planes[0].mode = 1;
    view_parameters().depth_extent = 100;
    pipe(4, {2, -4, 5}, {8, 4, 5}, 0.5, 0.5, 1, 1);
    redraw(9);
    // Cut where the depth reaches 0.3 (the near limit moved back by the
    // radius across the line of sight): x = 5.225, with its circle.
    check({{70, 55}, {70, 45}, {52, 55}, {52, 45}, {48, 50}}, {{30, 55}, {30, 45}, {45, 55}});
    setenv("PATCH2744", "1", 1);
    spage();
    redraw(9);
    unsetenv("PATCH2744");
    // No circle at the cut then (the depth clip of the lines still keeps
    // the part in front of the near plane away).
    check({{70, 55}}, {{48, 50}});
    view_state().planes[0].mode = 0;
}

// A bend whose axis lies across the view, seen so that its tube turns
// towards the viewer: the rim arcs and, where the tube runs along the line
// of sight, the tube's circle.
TEST_F(PipeWire, ABendTurningTowardsTheViewerShowsTheTubeCircle) {
    // A half bend about (5, 0, 5) in the plane y-x, axis z: from (5, -2, 5)
    // round through (7, 0, 5) to (5, 2, 5). The tube at (7, 0, 5) runs
    // along +y, the line of sight.
    const double bend[21] = {5, -2, 5, 7, -2, 5, 5, 2, 5, 5, 0, 5, 0, 0, 1};
    int id = 0;
    ASSERT_EQ(build_bend_item(1, bend, 0.5, 2, pen(2), nullptr, &id), 1);
    pipe_wire_settings().end_circles = 0;
    redraw(9);
    // The circle of radius 0.5 about (7, 5): pixels (75, 50), (70, 55).
    check({{75, 50}, {70, 55}, {65, 50}, {70, 45}}, {{70, 50}});
}
