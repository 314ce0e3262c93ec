// The polygon region: the slab about a tilted outline, a concave outline,
// and segments and lines that cross it, stop short or pass outside.
#include <gtest/gtest.h>

#include <cmath>

#include "kernel/geometry/polygon_region.h"

namespace {

// An L-shaped outline in the plane z = 0 (concave at (5, 5)), the slab two
// units thick either way.
class PolygonRegion : public ::testing::Test {
protected:
    void SetUp() override {
        const double corners[6][3] = {{0, 0, 0}, {10, 0, 0}, {10, 5, 0}, {5, 5, 0}, {5, 10, 0}, {0, 10, 0}};
        const double reference[3] = {3, 3, -2};
        ASSERT_EQ(set_polygon_region(&corners[0][0], 6, reference), 1);
    }
    // A region of no corners is refused and leaves none behind.
    void TearDown() override {
        EXPECT_EQ(set_polygon_region(nullptr, 0, nullptr), 0);
        EXPECT_EQ(polygon_region_is_set(), 0);
    }
};

TEST_F(PolygonRegion, PointsInsideTheOutlineAndTheSlab) {
    const struct {
        double p[3];
        int inside;
    } kCases[] = {
        {{2, 2, 0}, 1},   {{8, 2, 1.9}, 1}, {{2, 8, -2}, 1},  // inside, within the slab
        {{8, 8, 0}, 0},                                        // the notch of the L
        {{2, 2, 2.1}, 0}, {{2, 2, -3}, 0},                     // beyond the slab
        {{10, 2, 0}, 1},  {{5, 7, 0}, 1},                      // on the outline
        {{11, 2, 0}, 0},  {{-0.5, 5, 0}, 0},
    };
    for (const auto &c : kCases)
        EXPECT_EQ(point_in_polygon_region(c.p), c.inside) << c.p[0] << "," << c.p[1] << "," << c.p[2];
    double centre[3];
    ASSERT_EQ(polygon_region_centre(centre), 1);
    EXPECT_NEAR(centre[0], 5.0, 1e-12);  // of the six corners
    EXPECT_NEAR(centre[1], 5.0, 1e-12);
}

TEST_F(PolygonRegion, SegmentsAndLines) {
    const struct {
        double a[3], b[3];
        int line, meets;
    } kCases[] = {
        {{-5, 2, 0}, {20, 2, 0}, 0, 1},      // through, both ends outside
        {{8, 8, 0}, {9, 9, 0}, 0, 0},        // within the notch
        {{6, 9, 0}, {9, 6, 0}, 0, 0},        // across the notch, touching nothing
        {{4, 9, 0}, {9, 4, 0}, 0, 1},        // across the inner corner
        {{2, 2, 10}, {2, 2, -10}, 0, 1},     // through the slab from above
        {{2, 2, 10}, {2, 2, 3}, 0, 0},       // stops above the slab
        {{-5, -5, 5}, {20, -5, 5}, 0, 0},    // outside and above
        {{2, 2, 10}, {0, 0, 1}, 1, 1},       // a vertical line through the outline
        {{20, 20, 0}, {1, 0, 0}, 1, 0},      // a line beyond the outline
        {{20, 2, 0}, {-1, 0, 0}, 1, 1},      // a line in the plane through it
        {{20, 2, 5}, {-1, 0, 0}, 1, 0},      // the same line above the slab
    };
    for (const auto &c : kCases)
        EXPECT_EQ(segment_crosses_polygon_region(c.a, c.b, c.line), c.meets)
            << c.a[0] << "," << c.a[1] << "," << c.a[2] << " -> " << c.b[0] << "," << c.b[1] << "," << c.b[2];
}

TEST(PolygonRegionSetUp, TiltedOutlineAndRefusals) {
    // The square x 0..10, y 0..10 turned 45 degrees about the x axis.
    const double s = std::sqrt(0.5);
    const double corners[4][3] = {{0, 0, 0}, {10, 0, 0}, {10, 10 * s, 10 * s}, {0, 10 * s, 10 * s}};
    const double on_plane[3] = {5, 1, 1};
    ASSERT_EQ(set_polygon_region(&corners[0][0], 4, on_plane), 1);
    const double middle[3] = {5, 5 * s, 5 * s};
    const double off[3] = {5, 5 * s + 0.5, 5 * s - 0.5};  // 0.71 off the plane
    EXPECT_EQ(point_in_polygon_region(middle), 1);
    EXPECT_EQ(point_in_polygon_region(off), 0);

    const double line_corners[3][3] = {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}};
    EXPECT_EQ(set_polygon_region(&line_corners[0][0], 3, on_plane), 0);
    EXPECT_EQ(polygon_region_is_set(), 0);
    EXPECT_EQ(point_in_polygon_region(middle), 0);
    EXPECT_EQ(set_polygon_region(&corners[0][0], 2, on_plane), 0);
}

}  // namespace
