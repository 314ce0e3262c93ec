// A bend drawn off-screen through Mesa as the solid modeller's torus
// section read back through the modeller's explore walk: with the
// modeller's entries in the drawing's hook table the shaded bend fills its
// tube; without the explore walk it falls back to its wire outline.
#include <gtest/gtest.h>

#include <cmath>

#include "graphics/display_state.h"
#include "graphics/primitives/node_marker.h"
#include "graphics/opengl/ogl_context.h"
#include "graphics/opengl/ogl_pipeline.h"
#include "graphics/solids/modeller_hooks.h"
#include "graphics/tests/opengl_fixture.h"
#include "graphics/projection/view_projection.h"
#include "modeller/explore/explore_state.h"
#include "modeller/primitives/primitive_fronts.h"
#include "modeller/ufo_instances.h"

namespace {

class PipeSolidDrawingTest : public OffscreenOpenGLTest {
protected:
    void SetUp() override {
        OffscreenOpenGLTest::SetUp();
        const double lo[3] = {0, 0, 0}, hi[3] = {10, 10, 4};
        set_view_model_box(lo, hi);
        const int plan = 6, iso = 1;
        set_requested_view(&plan, &iso);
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
        h.cokill = [](const int32_t *id, int32_t *err) { cokill(id, err); };
        h.ufo_exists = ufo_exists;
        h.ex_init_ufo = with_walk ? ex_init_ufo : nullptr;
        h.exnxlo = with_walk ? exnxlo : nullptr;
        h.exnxed = with_walk ? exnxed : nullptr;
    }
    // A quarter bend about (5, 5, 0) from (8, 5, 0) to (5, 8, 0): tube
    // radius 1, bend radius 3; a bend turns from its start towards its end
    // clockwise about its axis.
    static void bend() {
        double points[21] = {0};
        const double start[3] = {8, 5, 0}, end[3] = {5, 8, 0}, centre[3] = {5, 5, 0}, axis[3] = {0, 0, -1};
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

TEST_F(PipeSolidDrawingTest, ShadedBendFillsItsTubeThroughTheExploreWalk) {
    // On the tube's upper surface between the centre line and the outer
    // rim, and beyond the tube.
    const double a = M_PI / 6, on_tube[3] = {5 + 3.5 * std::cos(a), 5 + 3.5 * std::sin(a), 0.8};
    const double beside[3] = {5 + 5.5 * std::cos(a), 5 + 5.5 * std::sin(a), 0};
    const struct {
        const char *name;
        bool walk, filled;
    } cases[] = {{"with the explore walk", true, true}, {"without it: the wire outline", false, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        MUSTK_resetStacks();
        OGL_setStackModified(1);
        attach_modeller(c.walk);
        bend();
        redraw(9);
        EXPECT_EQ(drawn(on_tube), c.filled);
        EXPECT_FALSE(drawn(beside));
    }
    // The drawing kills the solids it made.
    EXPECT_EQ(ufo_state.ufo_instance_list, nullptr);
}

}  // namespace
