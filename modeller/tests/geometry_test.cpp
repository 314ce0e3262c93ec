// The modeller's tolerance forms and geometry routines: cases where the
// relative tolerance decides, position codes, polygon parity with its ON
// cases, matrices, and distances.
#include <gtest/gtest.h>

#include <cmath>

#include "kernel/messages/output.h"
#include "modeller/modeller_geometry.h"

namespace {

class GeometryTest : public ::testing::Test {
protected:
    void SetUp() override { saved = modeller_tol; }
    void TearDown() override { modeller_tol = saved; }
    double saved = 0;
    OutputCapture capture;
};

TEST_F(GeometryTest, ZeroIsRelativeForLargeValuesAndStrictlyLess) {
    modeller_tol = 1e-4;
    const double small[3] = {5e-5, 0, 0};
    double out[3] = {7, 7, 7};
    EXPECT_EQ(vec_unit3(small, out), 0);
    EXPECT_EQ(out[0], 7);
    modeller_tol = 1e-7;
    const double large[3] = {1e5, 0, 0};
    EXPECT_EQ(vec_unit3(large, out), 1);
    EXPECT_EQ(out[0], 1);
    // |x| < (|x| + 1) t is strict: x = t / (1 - t) sits exactly on it.
    modeller_tol = 0.5;
    EXPECT_FALSE(tol_zero(1.0));
    EXPECT_TRUE(tol_zero(0.999));
    EXPECT_TRUE(tol_beyond(5.0, 1.0));  // 4 > 2.5
    EXPECT_FALSE(tol_beyond(2.0, 1.0));
    EXPECT_TRUE(tol_below(1.0, 5.0));
}

TEST_F(GeometryTest, EdgeAgainstPlaneCodes) {
    modeller_tol = 1e-6;
    const double n[3] = {0, 0, 1};
    struct Case {
        double z1, z2;
        int result, crosses, code;
    } cases[] = {
        {0, 0, 1, 0, -1},   // in the plane: code untouched
        {-1, 0, 1, 1, 15},  // second end on the plane
        {0, 1, 1, 1, 14},   // first end on the plane
        {-1, 1, 1, 1, 13},  // crossing inside
        {1, 2, 0, 1, 13},   // both above
    };
    for (const Case &c : cases) {
        const double p1[3] = {0, 0, c.z1}, p2[3] = {1, 0, c.z2};
        int crosses = -1, code = -1;
        double point[3] = {9, 9, 9};
        EXPECT_EQ(EDGEVPLA(n, 0.0, p1, p2, &crosses, &code, point), c.result) << c.z1 << " " << c.z2;
        EXPECT_EQ(crosses, c.crosses) << c.z1 << " " << c.z2;
        EXPECT_EQ(code, c.code) << c.z1 << " " << c.z2;
    }
    const double p1[3] = {0, 0, -1}, p2[3] = {2, 0, 1};
    int crosses, code;
    double point[3];
    ASSERT_EQ(EDGEVPLA(n, 0.0, p1, p2, &crosses, &code, point), 1);
    EXPECT_NEAR(point[0], 1.0, 1e-12);
}

TEST_F(GeometryTest, PolygonParityWithItsOnCases) {
    modeller_tol = 1e-6;
    const double sq[4][3] = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
    const double n[3] = {0, 0, 1};
    const double inside[3] = {1, 1, 0}, outside[3] = {3, 1, 0}, on_edge[3] = {2, 1, 0};
    EXPECT_EQ(pnt_in_poly(sq, n, inside, 4), 1);
    EXPECT_EQ(pnt_in_poly(sq, n, outside, 4), 0);
    // A point level with two vertices: the first ray direction runs along
    // the top edge's line through them and is skipped; the next decides.
    const double level[3] = {1, 2 - 1e-7, 0};
    EXPECT_EQ(pnt_in_poly(sq, n, level, 4), 1);
    EXPECT_TRUE(capture.text().empty()) << capture.text();
    EXPECT_EQ(pnt_in_poly(sq, n, on_edge, 4), 0);
    EXPECT_NE(capture.text().find("Error - pnt in poly has found on case"), std::string::npos);
    // into_poly does not close the chain: without the repeated first point
    // the half-line to -x misses the closing edge.
    const double dir[3] = {-1, 0, 0};
    EXPECT_EQ(into_poly(sq, n, inside, dir, 4), 0);
    const double closed[5][3] = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {0, 0, 0}};
    EXPECT_EQ(into_poly(closed, n, inside, dir, 5), 1);
    int flag = -1;
    ASSERT_EQ(polygon_is_clockwise(sq, n, 4, &flag), 1);
    EXPECT_EQ(flag, 0);
    const double bow[4][3] = {{0, 0, 0}, {2, 2, 0}, {2, 0, 0}, {0, 2, 0}};
    EXPECT_EQ(profile_self_intersects(4, n, sq), 0);
    EXPECT_EQ(profile_self_intersects(4, n, bow), 1);
}

// Points within the tolerance of an edge, on either side, and level with
// vertices: the plain test decides each by its side where the tolerant one
// finds ON.
TEST_F(GeometryTest, PolygonParityWithoutTolerance) {
    modeller_tol = 1e-6;
    const double sq[4][3] = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
    const double n[3] = {0, 0, 1};
    const struct {
        double x, y;
        int inside;
    } cases[] = {{2 - 5e-7, 1, 1}, {2 + 5e-7, 1, 0}, {1, 5e-7, 1}, {1, -5e-7, 0},
                 {1, 2 - 1e-7, 1}, {1, 1, 1},       {3, 0, 0},      {-1, 2, 0}};
    for (const auto &c : cases) {
        const double p[3] = {c.x, c.y, 0};
        EXPECT_EQ(pnt_in_poly_exact(sq, n, p, 4), c.inside) << c.x << " " << c.y;
    }
    const double near_edge[3] = {2 - 5e-7, 1, 0};
    EXPECT_EQ(pnt_in_poly(sq, n, near_edge, 4), 0);
    EXPECT_NE(capture.text().find("pnt in poly has found on case"), std::string::npos);
}

TEST_F(GeometryTest, MatricesSplitScalesMirrorAndInvert) {
    modeller_tol = 1e-6;
    const double rot[16] = {0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    double s[16], s_inv[9], k = 0;
    EXPECT_EQ(mat_scale_split(rot, s, s_inv, &k), 0);
    EXPECT_EQ(k, 1);
    const double scale[16] = {2, 0, 0, 0, 0, 4, 0, 0, 0, 0, 4, 0, 0, 0, 0, 1};
    ASSERT_EQ(mat_scale_split(scale, s, s_inv, &k), 1);
    EXPECT_EQ(k, 2);
    EXPECT_EQ(s[0], 1);
    EXPECT_EQ(s[5], 2);
    EXPECT_EQ(s[10], 2);
    EXPECT_EQ(s_inv[4], 0.5);
    double m[16];
    const double n[3] = {0.6, 0.8, 0}, p[3] = {1, 1, 1};
    mirror_matrix(n, p, m);
    const double want[12] = {0.28, -0.96, 0, 1.68, -0.96, -0.28, 0, 2.24, 0, 0, 1, 0};
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(m[i], want[i], 1e-12) << i;
    const double a[16] = {2, 0, 0, 1, 0, 3, 0, 2, 1, 0, 1, 3, 0, 0, 0, 1};
    double inv[16], prod[16];
    mat4_invert(a, inv);
    mat_mult(4, a, inv, prod);
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(prod[i], i % 5 == 0 ? 1 : 0, 1e-12) << i;
}

TEST_F(GeometryTest, CirclesPlanesAndDistances) {
    modeller_tol = 1e-4;
    const double p0[3] = {0, 0, 0}, near[3] = {0.009, 0, 0}, far[3] = {0, 2, 0}, p1[3] = {2, 0, 0};
    double c[3], r;
    EXPECT_EQ(circle_3pt(p0, near, far, c, &r), 0);  // 0.009 squared is zero
    ASSERT_EQ(circle_3pt(p0, p1, far, c, &r), 1);
    EXPECT_NEAR(c[0], 1, 1e-12);
    EXPECT_NEAR(c[1], 1, 1e-12);
    EXPECT_NEAR(r, std::sqrt(2.0), 1e-12);
    double nrm[3];
    const double q1[3] = {0, 0, 0}, q2[3] = {1, 0, 0}, q3[3] = {1, 1, 0}, q4[3] = {0, 1, 0.5};
    EXPECT_EQ(plane_normal_4pt(q1, q2, q3, q1, nrm), 1);
    EXPECT_NEAR(std::fabs(nrm[2]), 1, 1e-12);
    EXPECT_EQ(plane_normal_4pt(q1, q2, q3, q4, nrm), 0);
    const double box_min[3] = {0, 0, 0}, box_max[3] = {1, 1, 1};
    struct Case {
        double x, y, z, d;
    } cases[] = {{0.5, 0.5, 0.5, 0}, {3, 0.5, 0.5, 2}, {4, 5, 0.5, 5}, {3, 3, 3, std::sqrt(12.0)}};
    for (const Case &k : cases) {
        const double pt[3] = {k.x, k.y, k.z};
        double d = -1;
        dist_point_box(pt, box_min, box_max, &d);
        EXPECT_NEAR(d, k.d, 1e-12) << k.x << " " << k.y << " " << k.z;
    }
    // A segment passing over the box edge, and a ray into the box.
    const double start[3] = {-1, 2, 0.5}, dir[3] = {1, 0, 0};
    double d, t;
    dist_segment_box(start, dir, 3, 0, box_min, box_max, &d, &t);
    EXPECT_NEAR(d, 1, 1e-9);
    const double into[3] = {-1, 0.5, 0.5};
    double tmin = 0, tmax = 0;
    ASSERT_EQ(line_box_range(into, dir, box_min, box_max, 0, &tmin, &tmax), 1);
    EXPECT_NEAR(tmin, 1, 1e-12);
    EXPECT_NEAR(tmax, 2, 1e-12);
    int code = 0;
    const double mid[3] = {1, 0, 0};
    EXPECT_EQ(pt_on_segment(p0, p1, mid, &code), 1);
    EXPECT_EQ(code, kPosInside);
    EXPECT_EQ(pt_on_segment(p0, p1, p1, &code), 1);
    EXPECT_EQ(code, kPosSecondEnd);
}

}  // namespace
