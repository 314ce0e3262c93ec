// Bounding boxes, the point-in-outline test, segment crossing and the face
// motion into the XY plane.
#include <cmath>

#include "kernel/containers/arrays.h"
#include "model/store/item_access.h"
#include "model/geometry/item_bbox.h"
#include "model/store/item_layout.h"
#include "model/geometry/plane_tests.h"
#include "model/tests/model2_fixture.h"

namespace {

// Builds items through the model's own build calls, asks the geometry functions about them and
// compares the answers with boxes and coordinates worked out by hand. The box tests go from a
// builder to the new item's id, from the id to its record, and from the record to a box that
// expect_box checks. The outline, segment and face tests work on bare coordinates instead. The
// face motion passes from face_to_xy_plane to face_from_xy_plane outside their arguments, so the
// order of those two calls matters.
const double kPi = std::acos(-1.0);

class ItemGeometryTest : public Model2Test {
protected:
    // Takes the minimum first, as items_bbox does, whereas item_bbox takes the maximum first. Both
    // are plain double arrays, so a swapped pair compiles and shows only as failed expectations.
    static void expect_box(const double min[3], const double max[3], std::vector<double> lo, std::vector<double> hi) {
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(min[k], lo[size_t(k)], 1e-12) << "min " << k;
            EXPECT_NEAR(max[k], hi[size_t(k)], 1e-12) << "max " << k;
        }
    }
};

TEST_F(ItemGeometryTest, ItemsBboxSkipsLines) {
    double min[3] = {9, 9, 9}, max[3] = {9, 9, 9};
    ASSERT_EQ(items_bbox(9, 0, nullptr, min, max), 1);
    expect_box(min, max, {0, 0, 0}, {0, 0, 0});  // nothing: a zero box
    const double far[3] = {100, 100, 100}, d[3] = {1, 0, 0};
    int id = 0;
    // The line's base point lies at 100 on every axis, so a box that took it in would end at 100
    // instead of 4, 2 and 6.
    ASSERT_EQ(build_line_item(1, 32769, 0, far, d, &id), 1);
    const double a[3] = {1, 2, 3}, b[3] = {4, -5, 6};
    ASSERT_EQ(build_point_item(1, 1, 42, a, &id), 1);
    ASSERT_EQ(build_point_item(1, 1, 42, b, &id), 1);
    ASSERT_EQ(items_bbox(9, 0, nullptr, min, max), 1);
    expect_box(min, max, {1, -5, 3}, {4, 2, 6});  // the origin is not in it
    // A line alone leaves the corners of item_bbox unchanged.
    double lo[3] = {7, 7, 7}, hi[3] = {8, 8, 8};
    EXPECT_EQ(item_bbox(active_stack()->head, hi, lo), 0);
    EXPECT_EQ(lo[0], 7);
}

// The ends of an arc do not bound it. The half turn runs from (1, 0) to (-1, 0), both at y = 0,
// and its maximum y of 1 comes from the quarter point passed on the way. A negative sweep runs
// clockwise, which puts the third box below the x axis.
TEST_F(ItemGeometryTest, ArcBoxesReachTheirExtremes) {
    struct Case {
        double sweep;
        std::vector<double> lo, hi;
    } cases[] = {
        {kPi / 2, {0, 0, 0}, {1, 1, 0}},
        {kPi, {-1, 0, 0}, {1, 1, 0}},
        {-kPi / 2, {0, -1, 0}, {1, 0, 0}},
        {2 * kPi, {-1, -1, 0}, {1, 1, 0}},
    };
    for (const Case &c : cases) {
        const double centre[3] = {0, 0, 0}, u[3] = {1, 0, 0}, n[3] = {0, 0, 1};
        int id = 0;
        ASSERT_EQ(build_arc_item(1, centre, u, n, 1.0, c.sweep, 32769, &id), 1);
        double min[3], max[3];
        ASSERT_EQ(item_bbox(item_find_by_id(id), max, min), 1);
        expect_box(min, max, c.lo, c.hi);
    }
}

TEST_F(ItemGeometryTest, BoxesOfSolidsPipesAndPlacements) {
    int base = vertex_array({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {1, 1, 1});
    const double up[3] = {0, 0, 1}, extrude[3] = {0, 0, 1};
    int id = 0;
    // The triangle spans 0..1 in x and y, and the extrusion of 2.0 along z gives the height 0..2.
    ASSERT_EQ(build_solid_item(1, 3, up, base, 1, 0, 0, extrude, 2.0, 0, 0, nullptr, &id), 1);
    double min[3], max[3];
    ASSERT_EQ(item_bbox(item_find_by_id(id), max, min), 1);
    expect_box(min, max, {0, 0, 0}, {1, 1, 2});

    const double a[3] = {0, 0, 0}, b[3] = {5, 0, 0}, v[3] = {0, 0, 1};
    ASSERT_EQ(build_pipe_item(5, 1, a, b, v, 1.0, 2.0, 0, 0, 32769, nullptr, 0, &id), 1);
    ASSERT_EQ(item_bbox(item_find_by_id(id), max, min), 1);
    // Across the axis the larger of the two sizes, 2.0, bounds the pipe on both sides; along x the
    // box stops at the end points 0 and 5.
    expect_box(min, max, {0, -2, -2}, {5, 2, 2});

    // A submodel's box of (0..1)^3, scaled by 2 and moved by (10, 0, 0).
    const double origin[3] = {10, 0, 0}, scale[3] = {2, 2, 2}, axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    double box[6] = {0, 0, 0, 1, 1, 1};
    int second = 0;
    ASSERT_EQ(build_submodel_item(origin, 1, 1, scale, 0, axes, 0, 1, "S", box, 0, 0, 0, 0, &id, &second), 1);
    ASSERT_EQ(item_bbox(item_find_by_id(id), max, min), 1);
    // Scaling comes before the move: x runs from 0 * 2 + 10 = 10 to 1 * 2 + 10 = 12. The other
    // order would give 20 to 22.
    expect_box(min, max, {10, 0, 0}, {12, 2, 2});
    double corners[8][3];
    ASSERT_EQ(item_placed_box_corners(item_find_by_id(id), corners), 1);
    EXPECT_EQ(corners[0][0], 12.0);  // the corner stored second comes first
    EXPECT_EQ(corners[6][0], 10.0);
    EXPECT_EQ(item_placed_box_corners(item_find_by_id(line()), corners), 0);
}

// A 4 x 4 square with a 2 x 2 hole, joined as the modeller gives them.
TEST_F(ItemGeometryTest, PointsAgainstAnOutlineWithAHole) {
    // The outer square runs counter-clockwise and the hole clockwise. The two -1 flags stand at
    // the fourth and ninth entries, where the joining edge between (0, 4) and (1, 1) is walked out
    // and back, so that edge is no real boundary.
    int outline = vertex_array({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {1, 1, 0}, {1, 3, 0}, {3, 3, 0},
                                {3, 1, 0}, {1, 1, 0}, {0, 4, 0}},
                               {1, 1, 1, -1, 1, 1, 1, 1, -1, 1});
    const int count = 10, want = 1;
    // The normal is deliberately not of unit length: the point at z = 7 must give the distance 7,
    // not 35.
    const double normal[3] = {0, 0, 5};
    struct Case {
        double x, y, z;
        int result;
    } cases[] = {{0.5, 0.5, 7, 1}, {2, 2, 0, -1}, {5, 2, 0, -1}, {4, 2, 0, 0}, {1, 2, 0, 0}, {3.5, 3.9, 0, 1}};
    // A result of 1 is inside, 0 on an edge of the square or the hole, and -1 outside, which
    // includes the hole's interior at (2, 2). Height does not matter: the first point lies 7 above
    // the plane and still counts as inside.
    for (const Case &c : cases) {
        const double p[3] = {c.x, c.y, c.z};
        int result = 9;
        double distance = -1;
        ASSERT_EQ(qinout(p, outline, count, normal, &result, want, &distance), 1);
        EXPECT_EQ(result, c.result) << c.x << "," << c.y;
        EXPECT_DOUBLE_EQ(distance, c.z);
    }
    const int two = 2;
    int result = 9;
    const double p[3] = {1, 1, 0};
    // Two points make no outline. The result of -1 looks like an outside point, so only the return
    // value of 0 tells the failure apart.
    EXPECT_EQ(qinout(p, outline, two, normal, &result, want, nullptr), 0);
    EXPECT_EQ(result, -1);
}

TEST_F(ItemGeometryTest, SegmentsCrossing) {
    struct Case {
        std::vector<double> a, b, c, d;
        int cross;
    } cases[] = {
        {{0, 0, 0}, {2, 2, 0}, {0, 2, 0}, {2, 0, 0}, 1},
        {{0, 0, 0}, {1, 1, 0}, {0, 2, 0}, {2, 0, 0}, 1},  // touching at an end of ab
        {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, 0},  // parallel
        {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 5, 0}, 0},  // cd follows ab
        {{0, 0, 0}, {1, 0, 0}, {3, -1, 0}, {3, 1, 0}, 0},  // the lines meet beyond ab
    };
    for (const Case &c : cases)
        EXPECT_EQ(segments_cross(c.a.data(), c.b.data(), c.c.data(), c.d.data()), c.cross);
}

TEST_F(ItemGeometryTest, FaceToXyPlaneAndBack) {
    // All four points lie in the plane x = 1, so the face stands upright and has to be turned.
    double points[4][3] = {{1, 1, 1}, {1, 3, 1}, {1, 1, 4}, {1, 5, 6}};
    const double original[4][3] = {{1, 1, 1}, {1, 3, 1}, {1, 1, 4}, {1, 5, 6}};
    ASSERT_EQ(face_to_xy_plane(&points[0][0], 4), 1);
    for (const double *p : points) EXPECT_NEAR(p[2], 0.0, 1e-12);
    EXPECT_NEAR(points[0][0], 0.0, 1e-12);
    EXPECT_NEAR(points[1][0], 2.0, 1e-12);  // distances kept
    // Only the points and their count are passed, so the motion must have been kept by the
    // preceding face_to_xy_plane call.
    ASSERT_EQ(face_from_xy_plane(&points[0][0], 4), 1);
    for (int k = 0; k < 4; ++k)
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(points[k][c], original[k][c], 1e-12);
    // A face in a plane of constant z is left alone and no motion is kept.
    double flat[3][3] = {{0, 0, 2}, {1, 0, 2}, {0, 1, 2}};
    EXPECT_EQ(face_to_xy_plane(&flat[0][0], 3), 0);
    EXPECT_EQ(flat[0][2], 2.0);
    EXPECT_EQ(face_from_xy_plane(&flat[0][0], 3), 0);
}

}  // namespace
