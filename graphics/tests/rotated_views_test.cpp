// The rotated views of the windows: axes taken, nearly parallel axes
// refused, axes left out keeping the ones given, windows outside 1..10.
#include <gtest/gtest.h>

#include "graphics/projection/rotated_views.h"
#include "kernel/state/flags.h"

namespace {

TEST(RotatedViews, AxesOnOffAndRefusals) {
    rotated_views_reset();
    set_iferr(0);
    const int window = 4, on = 0, off = 1;
    const double x[3] = {1, 0, 0}, y[3] = {0, 1, 1}, nearly_x[3] = {2, 0.05, 0}, none[3] = {0, 0, 0};
    view_set_rotated_window(&window, &on, x, y);
    const RotatedView *r = rotated_view(window);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->on, 1);
    EXPECT_EQ(r->axes_given, 1);
    EXPECT_EQ(r->y_axis[2], 1);
    EXPECT_EQ(get_iferr(), 0);

    // |cos| of x and nearly_x is 0.9997: refused, the axes kept, but the
    // switch still follows the statement.
    view_set_rotated_window(&window, &off, x, nearly_x);
    EXPECT_EQ(get_iferr(), 3);
    EXPECT_EQ(r->on, 0);
    EXPECT_EQ(r->y_axis[1], 1);
    // Axes left out only switch the view.
    set_iferr(0);
    view_set_rotated_window(&window, &on, none, none);
    EXPECT_EQ(get_iferr(), 0);
    EXPECT_EQ(r->on, 1);
    EXPECT_EQ(r->y_axis[1], 1);
    // Another window is untouched; windows outside 1..10 set IF-error 2.
    EXPECT_EQ(rotated_view(5)->on, 0);
    for (int outside : {0, 11}) {
        set_iferr(0);
        view_set_rotated_window(&outside, &on, x, y);
        EXPECT_EQ(get_iferr(), 2) << outside;
        EXPECT_EQ(rotated_view(outside), nullptr);
    }
    rotated_views_reset();
    set_iferr(0);
}

}  // namespace
