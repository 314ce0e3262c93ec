// The line across the window: the crossings with the drawing area's
// borders in the order left, bottom, right, top; a line through a corner
// is not taken for two crossings, and a line that misses the area (or only
// touches a corner) gives none.
#include <gtest/gtest.h>

#include "graphics/primitives/pen_state.h"
#include "cmdlang/functions/value_hooks.h"
#include "graphics/picking/locator.h"
#include "graphics/picking/point_input.h"

namespace {

TEST(Locator, LineAcrossWindowMeetsTheBordersInTheirOrder) {
    WindowExtent &w = window_extent();
    const WindowExtent saved = w;
    w.xmin = 0;
    w.ymin = 0;
    w.xmax = 200;
    w.ymax = 100;
    struct Case {
        double x, y, dx, dy;
        int found;
        double first[2], second[2];
    } cases[] = {
        {50, 40, 1, 0, 1, {0, 40}, {200, 40}},       // horizontal: left, right
        {50, 40, 0, -3, 1, {50, 0}, {50, 100}},      // vertical: bottom, top
        {50, 50, 1, 1, 1, {0, 0}, {100, 100}},       // through the corner at the origin
        {0, 20, 2, 1, 1, {0, 20}, {160, 100}},       // from the left border up to the top
        {150, 0, 1, 1, 1, {150, 0}, {200, 50}},      // bottom, then right
        {0, 100, 1, 1, 0, {0, 0}, {0, 0}},           // touches the top-left corner only
        {50, 150, 1, 0, 0, {0, 0}, {0, 0}},          // above the window
        {50, 40, 0, 0, 0, {0, 0}, {0, 0}},           // no direction
    };
    for (const Case &c : cases) {
        double first[2] = {-1, -1}, second[2] = {-1, -1};
        EXPECT_EQ(line_across_window(c.x, c.y, c.dx, c.dy, first, second), c.found) << c.x << "," << c.y;
        if (!c.found) continue;
        EXPECT_NEAR(first[0], c.first[0], 1e-9) << c.x << "," << c.y;
        EXPECT_NEAR(first[1], c.first[1], 1e-9) << c.x << "," << c.y;
        EXPECT_NEAR(second[0], c.second[0], 1e-9) << c.x << "," << c.y;
        EXPECT_NEAR(second[1], c.second[1], 1e-9) << c.x << "," << c.y;
    }
    w = saved;
}

}  // namespace

namespace {

// SB: the character of the last event's VB value; VB 2, 3 and 4 are the
// pointer's three buttons.
TEST(Locator, LocatorCharacterFollowsTheLastEventsVb) {
    ValueHooks &hooks = value_hooks();
    const auto saved = hooks.polling_value;
    static double vb = 0;
    hooks.polling_value = [](int which, double *value) {
        *value = which == kPollVB ? vb : 0;
        return 1;
    };
    const struct {
        double vb;
        const char *character;
    } cases[] = {{2, "1"}, {3, "2"}, {4, "3"}, {0, " "}, {1, " "}, {5, " "}, {7, " "}, {-2, " "}};
    for (const auto &c : cases) {
        vb = c.vb;
        char text[8] = "xxxxxxx";
        EXPECT_EQ(locator_vb_character(text), 1);
        EXPECT_STREQ(text, c.character) << c.vb;
    }
    hooks.polling_value = saved;
}

}  // namespace
