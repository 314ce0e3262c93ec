// The small vector set: directions and the last length, normalising with
// the kernel tolerance, products, matrices and angles.
#include <gtest/gtest.h>

#include <cmath>

#include "kernel/geometry/constants.h"
#include "kernel/geometry/vectors.h"

namespace {

// Exercises the small vector functions: directions, lengths, products, comparisons, matrices and
// angles. The fixture computes the kernel constants before each test. That record also holds the
// last length, which some functions store and others leave alone, so the order of calls matters
// where it is read. Several tests pass the same array as input and output, which the functions
// must allow.
class Vectors : public ::testing::Test {
protected:
    void SetUp() override { kernel_constants_compute(); }
};

TEST_F(Vectors, DirectionsOfCoincidentPointsAreTheXAxis) {
    const double a[3] = {1, 2, 3};
    struct Case {
        double b[3];
        double want[3];
        double length;
        int status;
    } cases[] = {
        {{1, 2, 3}, {1, 0, 0}, 0.0, 1},
        {{1 + 5e-7, 2, 3}, {1, 0, 0}, 5e-7, 1},
        {{1, 2, 3 - 2e-6}, {0, 0, -1}, 2e-6, 0},
        {{4, 6, 3}, {0.6, 0.8, 0}, 5.0, 0},
    };
    for (const Case &c : cases) {
        double out[3], out2[3];
        int status = -1;
        ros3d(a, c.b, out);
        // The real distance is kept even when the points count as coincident and the x axis is
        // returned: 5e-7 is reported as it is. It is read before the next call can store another
        // length.
        EXPECT_NEAR(kernel_constants().last_length, c.length, 1e-15);
        dir3d_status(a, c.b, out2, &status);
        EXPECT_EQ(status, c.status);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(out[i], c.want[i], 1e-12);
            EXPECT_NEAR(out2[i], c.want[i], 1e-12);
        }
    }
    // direction_or_x_axis gives the same but leaves the last length alone.
    double out[3], far[3] = {1, 2, 13};
    ros3d(a, far, out);
    // The points passed here coincide, so storing their distance would leave 0. The 10 from the
    // call before must still be there.
    direction_or_x_axis(a, a, out);
    EXPECT_EQ(out[0], 1.0);
    EXPECT_EQ(kernel_constants().last_length, 10.0);
    const double p[2] = {0, 0}, q[2] = {0, 3e-7};
    double d2[2];
    dir2d(p, q, d2);
    EXPECT_EQ(d2[0], 1.0);
    EXPECT_EQ(d2[1], 0.0);
}

TEST_F(Vectors, NormaliseRefusesVectorsBelowTheRelativeTolerance) {
    struct Case {
        double v[3];
        int result;
    } cases[] = {{{3, 4, 0}, 1}, {{0, 0, 0}, 0}, {{5e-8, 0, 0}, 0}, {{2e-7, 0, 0}, 1}};
    for (const Case &c : cases) {
        // The 9s show whether the output was written. A refused vector leaves them in place, but
        // its length is reported all the same.
        double out[3] = {9, 9, 9}, length = -1;
        EXPECT_EQ(vec_normalise(c.v, out, &length), c.result);
        // All vectors in the table have z = 0, so x and y give the full length.
        EXPECT_DOUBLE_EQ(length, std::sqrt(c.v[0] * c.v[0] + c.v[1] * c.v[1]));
        if (c.result)
            EXPECT_NEAR(out[0] * out[0] + out[1] * out[1] + out[2] * out[2], 1.0, 1e-15);
        else
            EXPECT_EQ(out[0], 9.0);  // untouched
    }
    double v[3] = {0, -2, 0};
    // Unlike vec_normalise, this spelling is checked for storing the last length, so the two are
    // not interchangeable.
    vec_normalize(v, v);  // in place
    EXPECT_EQ(v[1], -1.0);
    EXPECT_EQ(kernel_constants().last_length, 2.0);
}

TEST_F(Vectors, ProductsMovesAndComparisons) {
    double x[3] = {1, 0, 0}, y[3] = {0, 1, 0}, z[3];
    vecpro(x, y, z);
    EXPECT_EQ(z[2], 1.0);
    // All components must be worked out before any is stored. Writing x[0] = 0 first would turn
    // the z component, x[0] * y[1] - x[1] * y[0], from 1 into 0.
    vecpro(x, y, x);  // the result may replace an input
    EXPECT_EQ(x[0], 0.0);
    EXPECT_EQ(x[2], 1.0);
    const double p[3] = {1, 1, 1}, d[3] = {0, 0, 2};
    double s = 1.5, out[3];
    // Moves p along d by the factor s: 1 + 1.5 * 2 = 4 in z.
    movdc(p, out, d, s);
    EXPECT_EQ(out[2], 4.0);
    EXPECT_EQ(dist3d(p, out), 3.0);
    EXPECT_EQ(dist3d_squared(p, out), 9.0);

    // |a - b| <= (|a - b| + 1) 1e-7 for every component.
    const double a[3] = {1000, 2, 3}, near[3] = {1000 + 5e-8, 2, 3 - 9e-8}, off[3] = {1000, 2 + 2e-7, 3};
    int three = 3, zero = 0;
    EXPECT_EQ(vec_equal_tol(a, near, three), 1);
    EXPECT_EQ(vec_equal_tol(a, off, three), 0);
    // With a count of zero no component is compared, so the vectors count as equal.
    EXPECT_EQ(vec_equal_tol(a, off, zero), 1);
    double tol = 1e-3;
    EXPECT_EQ(vec_within_tol(a, near, &tol), 1);
    EXPECT_EQ(vec2_within_tol(p, out, &tol), 1);  // x and y only
    EXPECT_EQ(vec_within_tol(p, out, &tol), 0);
    EXPECT_EQ(vec_equal(a, a), 1);
    EXPECT_EQ(vec_equal(a, near), 0);
}

TEST_F(Vectors, MatrixTimesVectorMayWorkInPlace) {
    const double m4[16] = {1, 0, 0, 10, 0, 2, 0, 20, 0, 0, 3, 30, 0, 0, 0, 1};
    double v[4] = {1, 1, 1, 1};
    int four = 4;
    // The matrix is stored row by row with the shift in the last column, so the first result is 1
    // * 1 + 10 * 1 = 11.
    mat_vec_mult(four, m4, v, v);
    EXPECT_EQ(v[0], 11.0);
    EXPECT_EQ(v[1], 22.0);
    EXPECT_EQ(v[2], 33.0);
    EXPECT_EQ(v[3], 1.0);
    const double turn[9] = {0, -1, 0, 1, 0, 0, 0, 0, 1};
    double u[3] = {1, 0, 5};
    // A quarter turn about z takes (1, 0, 5) to (0, 1, 5). The old x is still needed for the new
    // y, so it must not be overwritten too early.
    mat3_apply(turn, u, u);
    EXPECT_EQ(u[0], 0.0);
    EXPECT_EQ(u[1], 1.0);
    EXPECT_EQ(u[2], 5.0);
}

TEST_F(Vectors, AnglesAreBroughtIntoOneTurn) {
    const double pi = std::acos(-1.0);
    struct Case {
        double in, want;
    } cases[] = {{0, 0}, {-pi / 2, 1.5 * pi}, {5 * pi, pi}, {2 * pi, 0}, {-1e-18, 0}};
    for (const Case &c : cases) {
        double a = c.in;
        // Adding a full turn to -1e-18 rounds to exactly 2 pi, which lies outside the range. The
        // result must then be 0, and the strict upper check below guards this.
        normalize_angle(&a);
        EXPECT_NEAR(a, c.want, 1e-12) << c.in;
        EXPECT_GE(a, 0.0);
        EXPECT_LT(a, 2 * pi);
    }
}

}  // namespace
