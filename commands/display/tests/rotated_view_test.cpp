// ROTATEDVIEW's rotated view is the window's work plane: axes across each
// other are stored (the texts of the window take them), axes left out
// only switch the view, nearly parallel axes and windows outside 1..10
// are refused.
#include <gtest/gtest.h>

#include <vector>

#include "commands/display/view_requests.h"
#include "graphics/views/view_operations.h"
#include "kernel/state/flags.h"
#include "kernel/state/settings.h"

namespace {

std::vector<double> axes_of(int window) {
    const ViewportWorkPlane &p = viewport_work_plane_entry(window);
    return std::vector<double>(p.axes, p.axes + 6);
}

TEST(RotatedView, TheWindowsWorkPlaneTakesTheAxes) {
    reset_work_plane_points();
    set_messages_suppressed(1);
    set_iferr(0);
    const double x[3] = {1, 0, 0}, y[3] = {0, 1, 1}, nearly_x[3] = {2, 0.05, 0};
    view_set_rotated(3, 0, x, y);
    EXPECT_EQ(viewport_work_plane_entry(3).defined, 1);
    EXPECT_EQ(axes_of(3), (std::vector<double>{1, 0, 0, 0, 1, 1}));
    EXPECT_EQ(viewport_work_plane_entry(3).input_flag, 0);
    EXPECT_EQ(get_iferr(), 0);

    // Switched off without axes: the plane keeps its axes.
    view_set_rotated(3, 1, nullptr, nullptr);
    EXPECT_EQ(viewport_work_plane_entry(3).input_flag, -1);
    EXPECT_EQ(axes_of(3), (std::vector<double>{1, 0, 0, 0, 1, 1}));
    // A window without a plane gets none from a switch alone.
    view_set_rotated(4, 1, nullptr, nullptr);
    EXPECT_EQ(viewport_work_plane_entry(4).defined, 0);

    // Axes that cannot make a plane, and windows the table has not.
    for (int window : {3, 0, 11}) {
        set_iferr(0);
        view_set_rotated(window, 0, x, window == 3 ? nearly_x : y);
        EXPECT_EQ(get_iferr(), 2) << window;
    }
    EXPECT_EQ(axes_of(3), (std::vector<double>{1, 0, 0, 0, 1, 1}));
    set_messages_suppressed(0);
    reset_work_plane_points();
    set_iferr(0);
}

}  // namespace
