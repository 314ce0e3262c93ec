// View projection: standard, isometric, work-plane, direction and
// perspective views map known model points to their window coordinates.
#include <gtest/gtest.h>

#include <cmath>

#include "display_fixture.h"
#include "graphics/projection/view_projection.h"
#include "graphics/projection/window_mapping.h"

namespace {

class ViewProjection : public DisplayTest {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        page(0, 200, 0, 100);
    }
    static void page(int x0, int x1, int y0, int y1) { set_page_rectangle(&x0, &x1, &y0, &y1); }
    static void box(double x0, double y0, double z0, double x1, double y1, double z1) {
        const double lo[3] = {x0, y0, z0}, hi[3] = {x1, y1, z1};
        set_view_model_box(lo, hi);
    }
    static void request(int view, int iso = 1) {
        set_requested_view(view, iso);
        setup_view_projection();
    }
    // Window coordinates of a model point.
    static void window_of(double x, double y, double z, double *wx, double *wy) {
        const double p[3] = {x, y, z};
        double v[3];
        world_to_view(p, v);
        view_xy(v, wx, wy);
    }
};

TEST_F(ViewProjection, StandardViews) {
    struct Case {
        int view;
        double origin[3];
        double h, v, depth;     // of the model point (2, 3, 4)
        double width, height;   // window extents of the box (0,0,0)-(10,20,5)
        double depth_extent;
    } cases[] = {
        {1, {0, 0, 0}, 2, 4, 3, 10, 5, 20},
        {2, {0, 20, 0}, 17, 4, 2, 20, 5, 10},
        {3, {0, 20, 0}, 2, 17, 4, 10, 20, 5},
        {4, {10, 20, 0}, 8, 4, 17, 10, 5, 20},
        {5, {10, 0, 0}, 3, 4, 8, 20, 5, 10},
        {6, {0, 0, 5}, 2, 3, 1, 10, 20, 5},
    };
    box(0, 0, 0, 10, 20, 5);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.view);
        // A page of the box's own aspect: the window keeps the box extents.
        page(0, int(c.width * 10), 0, int(c.height * 10));
        request(c.view);
        const ViewParameters &v = view_parameters();
        EXPECT_EQ(view_state().view_kind, c.view);
        EXPECT_EQ(view_state().rotated, 0);
        EXPECT_EQ(is_3d_view(), 0);
        for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(v.origin[i], c.origin[i]);
        const double p[3] = {2, 3, 4};
        double view_point[3];
        world_to_view(p, view_point);
        EXPECT_DOUBLE_EQ(view_point[0], c.h);
        EXPECT_DOUBLE_EQ(view_point[2], c.v);
        EXPECT_DOUBLE_EQ(view_point[1], c.depth);
        EXPECT_DOUBLE_EQ(v.xmin, 0.0);
        EXPECT_DOUBLE_EQ(v.ymin, 0.0);
        EXPECT_DOUBLE_EQ(v.xmax, c.width);
        EXPECT_DOUBLE_EQ(v.ymax, c.height);
        EXPECT_DOUBLE_EQ(v.depth_extent, c.depth_extent);
        // And back.
        double back[3];
        view_to_world(view_point, back);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(back[i], p[i], 1e-12);
    }
}

TEST_F(ViewProjection, DepthPlanesAreOrderedAlongTheView) {
    box(0, 0, 0, 10, 20, 5);
    const int value = 1;
    const double a = 15, b = 5;
    set_view_depth_planes(&value, &a, nullptr, &value, &b, nullptr);
    request(1);  // looking along +Y: the nearer plane is the smaller y
    EXPECT_DOUBLE_EQ(view_parameters().origin[1], 5.0);
    EXPECT_DOUBLE_EQ(view_parameters().depth_extent, 10.0);
    request(4);  // looking along -Y: reversed
    EXPECT_DOUBLE_EQ(view_parameters().origin[1], 15.0);
    EXPECT_DOUBLE_EQ(view_parameters().depth_extent, 10.0);
}

TEST_F(ViewProjection, IsometricViews) {
    struct Case {
        int n;
        double point[3];
        double h, v;
    } cases[] = {
        {1, {10, 0, 0}, 7.07107, -4.082490},  // origin (0, 0, 10)
        {2, {0, 0, 0}, -7.07107, -4.082490},  // origin (10, 0, 10)
        {3, {0, 10, 0}, 7.07107, -4.082490},  // origin (10, 10, 10)
        {4, {0, 0, 10}, 7.07107, 4.08248},    // origin (0, 10, 10)
    };
    box(0, 0, 0, 10, 10, 10);
    page(0, 100, 0, 100);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.n);
        request(kViewIsometric, c.n);
        EXPECT_EQ(view_state().view_kind, 6 + c.n);
        EXPECT_EQ(view_state().rotated, 1);
        EXPECT_EQ(is_3d_view(), 1);
        EXPECT_DOUBLE_EQ(view_parameters().origin[2], 10.0);
        double h, v;
        window_of(c.point[0], c.point[1], c.point[2], &h, &v);
        EXPECT_NEAR(h, c.h, 1e-5);
        EXPECT_NEAR(v, c.v, 1e-5);
        // The window starts at the lowest corner of the box in the view.
        EXPECT_NEAR(view_parameters().xmin, -7.07107, 1e-5);
        EXPECT_NEAR(view_parameters().ymin, -8.16497, 1e-5);
    }
}

TEST_F(ViewProjection, PlanWorkPlaneGivesThePlanView) {
    box(0, 0, 0, 10, 20, 5);
    const double o[3] = {0, 0, 0}, x[3] = {1, 0, 0}, y[3] = {0, 1, 0};
    set_view_work_plane(o, x, y);
    request(kViewWorkPlane);
    EXPECT_EQ(view_state().requested_view, 6);
    EXPECT_EQ(view_state().view_kind, 6);
    EXPECT_DOUBLE_EQ(view_parameters().origin[2], 5.0);
    double h, v;
    window_of(2, 3, 4, &h, &v);
    EXPECT_DOUBLE_EQ(h, 2.0);
    EXPECT_DOUBLE_EQ(v, 3.0);
}

TEST_F(ViewProjection, DirectionViews) {
    box(0, 0, 0, 10, 20, 5);
    struct Case {
        double direction[3];
        int like_view;  // the standard view with the same rotation
    } cases[] = {{{0, 1, 0}, 1}, {{0, 0, -1}, 6}, {{0, 0, 1}, 3}, {{-2, 0, 0}, 5}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.like_view);
        request(c.like_view);
        double standard[9];
        std::copy(view_parameters().rotation, view_parameters().rotation + 9, standard);
        std::copy(c.direction, c.direction + 3, view_parameters().direction);
        const double eye[3] = {1, 2, 3};
        std::copy(eye, eye + 3, view_parameters().eye);
        request(kViewDirection);
        EXPECT_EQ(view_state().view_kind, 11);
        for (int i = 0; i < 9; ++i) EXPECT_NEAR(view_parameters().rotation[i], standard[i], 1e-12);
        for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(view_parameters().origin[i], eye[i]);
    }
}

class PerspectiveView : public ViewProjection {
protected:
    // Eye at (0, -100, 0) looking along +Y, a window 20 wide at the
    // projection distance, 60 degrees: the window is (-10, 10, -5, 5).
    void SetUp() override {
        ViewProjection::SetUp();
        ViewParameters &v = view_parameters();
        const double eye[3] = {0, -100, 0}, dir[3] = {0, 1, 0};
        std::copy(eye, eye + 3, v.eye);
        std::copy(dir, dir + 3, v.direction);
        v.window_width = 20;
        v.view_angle = M_PI / 3;
        v.projection_distance = 10 / std::tan(M_PI / 6);
        v.near_offset = 1;
        set_view_from_eye();
    }
};

TEST_F(PerspectiveView, PointsAreDividedByTheirDepth) {
    const ViewParameters &v = view_parameters();
    EXPECT_EQ(view_state().is_3d, 1);
    EXPECT_DOUBLE_EQ(v.xmin, -10);
    EXPECT_DOUBLE_EQ(v.xmax, 10);
    EXPECT_DOUBLE_EQ(v.ymin, -5);
    EXPECT_DOUBLE_EQ(v.ymax, 5);
    EXPECT_DOUBLE_EQ(v.units_factor, 1.0);
    EXPECT_DOUBLE_EQ(v.near_depth, 1.0);
    const double d = v.projection_distance;
    struct Case {
        double p[3];
        double x, y;
    } cases[] = {
        {{0, -100, 7}, 0, 0},          // at the eye's depth: the window centre
        {{5, -100 + d, 2}, 5, 2},      // at the projection distance: unchanged
        {{5, -100 + 2 * d, 2}, 2.5, 1},
        {{5, -100 - d, 2}, 5, 2},      // behind the eye: |d / y|
    };
    for (const Case &c : cases) {
        double x, y;
        window_of(c.p[0], c.p[1], c.p[2], &x, &y);
        EXPECT_NEAR(x, c.x, 1e-12);
        EXPECT_NEAR(y, c.y, 1e-12);
    }
}

// Pixels of a model point: the depth drops out of a parallel view; in
// perspective a point on the eye plane lands where window (0, 0) does, and
// the depth's sign does not count.
TEST_F(ViewProjection, WorldPointsToPixels) {
    box(0, 0, 0, 10, 20, 5);
    request(1);
    const double near_point[3] = {2, 3, 4}, far_point[3] = {2, 19, 4}, other[3] = {3, 3, 4};
    int ax = 0, ay = 0, bx = 0, by = 0, cx = 0, cy = 0;
    world_to_pixel(near_point, &ax, &ay);
    world_to_pixel(far_point, &bx, &by);
    world_to_pixel(other, &cx, &cy);
    EXPECT_EQ(ax, bx);
    EXPECT_EQ(ay, by);
    EXPECT_NE(ax, cx) << "the horizontal coordinate counts";
}

TEST_F(PerspectiveView, WorldPointsToPixels) {
    const double d = view_parameters().projection_distance;
    const double zero = 0;
    int ox = 0, oy = 0;
    window_to_pixel(zero, zero, &ox, &oy);
    const double on_eye_plane[3] = {5, -100, 2}, ahead[3] = {5, -100 + d, 2}, behind[3] = {5, -100 - d, 2};
    int x = -1, y = -1;
    world_to_pixel(on_eye_plane, &x, &y);
    EXPECT_EQ(x, ox);
    EXPECT_EQ(y, oy);
    int ax = 0, ay = 0, bx = 0, by = 0;
    world_to_pixel(ahead, &ax, &ay);
    world_to_pixel(behind, &bx, &by);
    EXPECT_EQ(ax, bx);
    EXPECT_EQ(ay, by);
    EXPECT_NE(ax, ox);
}

TEST_F(PerspectiveView, LinesAreCutAtTheNearPlane) {
    static std::vector<std::vector<int>> drawn;
    drawn.clear();
    display_hooks().draw_styled_segment = [](int px, int py, int pen) {
        if (pen > 0) drawn.push_back({line_clip_state().pixel_x, line_clip_state().pixel_y, px, py});
    };
    const double d = view_parameters().projection_distance;
    const double behind[3] = {0, -150, 0}, front[3] = {5, -100 + d, 0};
    const int move = 0, pen = 1;
    int flag = 0;
    world_move_draw(behind, move, &flag);
    world_move_draw(front, pen, &flag);
    // The part in front of the near plane enters the window at its right
    // edge and ends at (5, 0): pixels (200, 50) to (150, 50).
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(drawn, std::vector<std::vector<int>>({{200, 50, 150, 50}}));
}

TEST_F(ViewProjection, FocusOnABox) {
    view_parameters().view_distance = 42;
    const double point[6] = {1, 2, 3, 1, 2, 3};
    EXPECT_DOUBLE_EQ(focus_on_box(point), 42.0);
    double focus[3];
    get_focus_point(focus);
    EXPECT_DOUBLE_EQ(focus[1], 2.0);

    box(0, 0, 0, 1, 1, 1);
    request(1);  // identity rotation; pixel aspect 0.5
    view_parameters().view_angle = M_PI / 2;
    const double cube[6] = {-1, -1, -1, 1, 1, 1};
    // near offset 0 - nearest depth (-1) + max(1, 1 / 0.5) / tan(45 degrees)
    EXPECT_NEAR(focus_on_box(cube), 3.0, 1e-12);
}

}  // namespace
