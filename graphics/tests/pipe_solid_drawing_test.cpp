// A bend drawn off-screen through Mesa as the rational torus segment of the
// OpenGL primitives: shaded, it fills its tube along its whole angle (one
// rational segment up to a quarter turn, two beyond) and nothing beside it
// or past its end, with the solid modeller's entries in the drawing's hook
// table or without its explore walk alike, and it makes no solid.
#include <gtest/gtest.h>

#include <cmath>

#include "graphics/display_state.h"
#include "graphics/primitives/node_marker.h"
#include "graphics/opengl/ogl_context.h"
#include "graphics/opengl/ogl_pipeline.h"
#include "graphics/solid_drawing/modeller_hooks.h"
#include "graphics/testing/graphics_testing.h"
#include "graphics/tests/opengl_fixture.h"
#include "graphics/projection/view_projection.h"
#include "modeller/explore/explore_state.h"
#include "modeller/primitives/primitive_fronts.h"
#include "modeller/ufo_assembly.h"
#include "modeller/ufo_instances.h"
#include "model/build/item_builders.h"

namespace {

class PipeSolidDrawingTest : public OffscreenOpenGLTest {
protected:
    void SetUp() override {
        OffscreenOpenGLTest::SetUp();
        const double lo[3] = {0, 0, 0}, hi[3] = {10, 10, 4};
        set_view_model_box(lo, hi);
        const int plan = 6, iso = 1;
        set_requested_view(plan, iso);
        setup_view_projection();
        int shaded = 3;
        set_render_mode(&shaded);
    }
    void TearDown() override {
        solid_modeller_hooks() = SolidModellerHooks();
        ufo_reset_instances();
        OffscreenOpenGLTest::TearDown();
    }
    static void attach_modeller(bool with_walk) {
        SolidModellerHooks &h = solid_modeller_hooks();
        h.MAKCYL = MAKCYL;
        h.MAKCON = MAKCON;
        h.make_dished_end = make_dished_end;
        h.make_torus = make_torus;
        h.ufo_kill = ufo_kill;
        h.ufo_exists = ufo_exists;
        h.ex_init_ufo = with_walk ? ex_init_ufo : nullptr;
        h.exnxlo = with_walk ? exnxlo : nullptr;
        h.exnxed = with_walk ? exnxed : nullptr;
    }
    // A bend about (5, 5, 0) from (8, 5, 0) by the angle (degrees) in the
    // plane z = 0: tube radius 1, bend radius 3; a bend turns from its start
    // towards its end clockwise about its axis.
    static void bend(double degrees) {
        double points[21] = {0};
        const double t = degrees * M_PI / 180;
        const double start[3] = {8, 5, 0}, end[3] = {5 + 3 * std::cos(t), 5 + 3 * std::sin(t), 0},
                     centre[3] = {5, 5, 0}, axis[3] = {0, 0, -1};
        for (int k = 0; k < 3; ++k) {
            points[k] = start[k];
            points[6 + k] = end[k];
            points[9 + k] = centre[k];
            points[12 + k] = axis[k];
        }
        int id = 0;
        ASSERT_EQ(build_bend_item(1, points, 1.0, 3.0, pen(4), nullptr, &id), 1);
    }
    // Whether the pixel of the world point (or a neighbour) is drawn.
    static bool drawn(const double p[3]) {
        int px = 0, py = 0;
        if (!world_point_pixel(p, &px, &py)) return false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (ogl_context_pixel(px + dx, py + dy) != 0) return true;
        return false;
    }
};

TEST_F(PipeSolidDrawingTest, AShadedBendFillsItsTubeAlongItsAngleAndNothingBeside) {
    // A point of the tube's upper surface between the centre line and the
    // outer rim at an angle of the sweep, and one on the centre line.
    auto on_tube = [](double degrees, double out[3]) {
        const double t = degrees * M_PI / 180;
        out[0] = 5 + 3.5 * std::cos(t), out[1] = 5 + 3.5 * std::sin(t), out[2] = 0.8;
    };
    auto on_line = [](double degrees, double reach, double out[3]) {
        const double t = degrees * M_PI / 180;
        out[0] = 5 + reach * std::cos(t), out[1] = 5 + reach * std::sin(t), out[2] = 0;
    };
    const struct {
        const char *name;
        double angle;  // of the bend
        bool walk;     // the modeller's explore walk there
    } cases[] = {{"a quarter bend", 90, true}, {"a quarter bend without the walk", 90, false},
                 {"a bend of 60 degrees", 60, true}, {"a bend of 120 degrees (two segments)", 120, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        MUSTK_resetStacks();
        OGL_setStackModified(1);
        attach_modeller(c.walk);
        bend(c.angle);
        redraw(9);
        double p[3];
        for (double f : {0.1, 0.5, 0.9}) {
            on_tube(f * c.angle, p);
            EXPECT_TRUE(drawn(p)) << "not filled at " << f * c.angle << " degrees";
        }
        on_line(c.angle / 2, 5.5, p);
        EXPECT_FALSE(drawn(p)) << "drawn beyond the outer rim";
        on_line(c.angle / 2, 1.0, p);
        EXPECT_FALSE(drawn(p)) << "drawn inside the inner rim";
        on_line(c.angle + 25, 3, p);
        EXPECT_FALSE(drawn(p)) << "drawn past the end";
        on_line(-25, 3, p);
        EXPECT_FALSE(drawn(p)) << "drawn before the start";
    }
    // No solid is made for the drawing.
    EXPECT_EQ(ufo_state.ufo_instance_list, nullptr);
}

// A dished end (a pipe of the last kind with a base radius and a height
// radius) is the half ellipsoid over its base on the side of its axis,
// filled: seen from above, standing up and lying along x.
TEST_F(PipeSolidDrawingTest, ADishedEndIsTheHalfEllipsoidOnTheSideOfItsAxis) {
    const struct {
        const char *name;
        double axis[3];
        double on[2][3], off[2][3];
    } cases[] = {
        {"standing", {0, 0, 1}, {{5, 5, 1}, {6.4, 5, 0.7}}, {{7.5, 5, 0}, {5, 7.5, 0}}},
        {"lying along x", {1, 0, 0}, {{5.5, 5, 0}, {5.3, 6.5, 0}}, {{4.5, 5, 0}, {6.5, 5, 0}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        MUSTK_resetStacks();
        OGL_setStackModified(1);
        attach_modeller(true);
        const double start[3] = {5, 5, 0}, end[3] = {5 + c.axis[0], 5 + c.axis[1], c.axis[2]};
        int id = 0;
        ASSERT_EQ(build_pipe_item(7, 1, start, end, c.axis, 2.0, 1.0, 1, 0, pen(4), nullptr, 0, &id), 1);
        redraw(9);
        for (const auto &p : c.on) EXPECT_TRUE(drawn(p)) << p[0] << ", " << p[1] << ", " << p[2];
        for (const auto &p : c.off) EXPECT_FALSE(drawn(p)) << p[0] << ", " << p[1] << ", " << p[2];
    }
}

}  // namespace
