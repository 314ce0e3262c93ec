// The viewport statements that read the locator, typed in the running
// program (single-frame mode, viewports on): WCURSOR stores the viewport
// under the locator and whether the point lies on its title strip, and
// WINDOW n(V) selects the viewport the user points at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/velko-occ/tests/program_fixture.h"
#include "cmdlang/input/input_levels.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/viewports/viewport_state.h"
#include "graphics/window_layer.h"
#include "kernel/messages/output.h"

namespace {

// The locator answers with one pixel in pipeline coordinates (y upward).
int g_x = 0, g_y = 0;
int point_at(int *key, int *px, int *py) {
    *key = 'A';
    *px = g_x;
    *py = window_extent().ymax - g_y;
    return 1;
}

std::vector<std::string> run(const char *line) {
    OutputCapture out;
    prs_eparser_batline(line);
    return out.lines();
}

TEST(ViewportPick, WcursorAndPickedWindowReadTheViewportUnderTheLocator) {
    start_program_in_test();
    run("NUMERICS V1, V2, V3");
    run("SET windows=on");
    run("WINDOW 2, s=q4, 'Plan'");
    run("WINDOW 3, s=q2");
    const ViewportRecord &two = viewport_state().viewports[2];
    ASSERT_TRUE(two.defined);
    ASSERT_GT(two.band, 0);
    WindowLayerHooks &hooks = window_layer_hooks();
    const auto saved = hooks.input_point;
    hooks.input_point = point_at;
    struct Case {
        int x, y;            // the pixel the locator gives
        int viewport, strip; // what WCURSOR stores
    };
    const int strip_y = two.rect[3] + two.band / 2;
    const std::vector<Case> cases = {
        {(two.rect[0] + two.rect[1]) / 2, (two.rect[2] + two.rect[3]) / 2, 2, 0},
        {(two.rect[0] + two.rect[1]) / 2, strip_y, 2, 1},
        {viewport_state().viewports[3].rect[0] + 5, viewport_state().viewports[3].rect[2] + 5, 3, 0},
    };
    for (const Case &c : cases) {
        g_x = c.x;
        g_y = c.y;
        run("WCURSOR V1");
        const std::vector<std::string> told = run("TELL V1, V2");
        ASSERT_FALSE(told.empty());
        EXPECT_EQ(told.front(), std::to_string(c.viewport) + " " + std::to_string(c.strip))
            << "at " << c.x << "," << c.y;
    }
    // WINDOW n(V): the number picked goes into V3 and that viewport is
    // selected (master).
    g_x = (two.rect[0] + two.rect[1]) / 2;
    g_y = (two.rect[2] + two.rect[3]) / 2;
    run("WINDOW n(V3)");
    EXPECT_EQ(viewport_state().master, 2);
    EXPECT_EQ(run("TELL V3").front(), "2");
    hooks.input_point = saved;
    // One window again, as the tests after this one expect.
    run("SET windows=off");
    viewport_state_reset();
}

}  // namespace
