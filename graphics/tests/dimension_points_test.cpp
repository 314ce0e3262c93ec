// The third point of a new dimension moved off a line of collinear points
// in the plane of the view, and the native-arc switch held on and put back.
#include <gtest/gtest.h>

#include "graphics/annotation_drawing/dimensions.h"
#include "graphics/projection/projected_drawing.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/testing/graphics_testing.h"

namespace {

// The view's rotation (by columns) from its three rows.
void set_rows(const double rows[9]) {
    double *r = view_parameters().rotation;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) r[3 * column + row] = rows[3 * row + column];
}

}  // namespace

// Collinear points (the third on the line, or on one of the others) move
// 0.01 across the line in the view's plane: in the plan view that is
// (p2 - p1) x z, in the front view (p2 - p1) x the normal towards the
// viewer; a line along the view's normal turns about z instead. Points
// that span a plane, and a line of no length, stay.
TEST(DimensionPoints, CollinearThirdPointsMoveOffTheLineInTheViewPlane) {
    const double plan[9] = {1, 0, 0, 0, 0, -1, 0, 1, 0}, front[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    struct Case {
        const char *name;
        const double *rows;
        double p1[3], p2[3], p3[3], wanted[3];
    } cases[] = {
        {"plan view, on the line", plan, {100, 100, 0}, {400, 100, 0}, {250, 100, 0}, {250, 99.99, 0}},
        {"plan view, on the first point", plan, {0, 0, 0}, {0, 5, 0}, {0, 0, 0}, {0.01, 0, 0}},
        {"front view", front, {0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {20, 0, -0.01}},
        {"front view, line along the view", front, {0, 0, 0}, {0, 10, 0}, {0, 5, 0}, {0.01, 5, 0}},
        {"not collinear", plan, {0, 0, 0}, {10, 0, 0}, {5, 1, 0}, {5, 1, 0}},
        {"first and second points coincide", plan, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}},
    };
    for (Case &c : cases) {
        SCOPED_TRACE(c.name);
        set_rows(c.rows);
        offset_third_point(c.p1, c.p2, c.p3);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(c.p3[i], c.wanted[i], 1e-12) << i;
    }
    view_reset();
}

// Forcing native arcs turns them on whatever the switch was (as the
// device says, off); restoring puts that state back.
TEST(DimensionPoints, ForcedNativeArcsAreRestored) {
    for (int before : {-1, 0, 1}) {
        SCOPED_TRACE(before);
        set_native_arcs(before);
        force_native_arcs();
        EXPECT_EQ(projected_drawing_state().native_arcs, 1);
        restore_native_arcs();
        EXPECT_EQ(projected_drawing_state().native_arcs, before);
    }
    const int device = -1;
    set_native_arcs(device);
}
