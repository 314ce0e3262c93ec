// The numeric cores of the curves through points: the Bezier system, the
// open and closed cubic spline, the two Gauss solvers, and the B-spline
// knots and evaluation. Input points come from the caller's list.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "commands/creation/curves/bezier_spline.h"
#include "commands/creation/curves/bspline.h"
#include "commands/creation/curves/cubic_spline.h"
#include "commands/creation/curves/curve_request.h"
#include "commands/creation/curves/gauss_solvers.h"

namespace {

// Input reaches the curve functions through a global point source, not through arguments: a test
// fills it with points() and then passes only the number of the first point and the count. The
// source is reset before and after each test, so no list carries over to the next.
class CurveMathTest : public ::testing::Test {
protected:
    void SetUp() override { curve_point_source() = CurvePointSource{}; }
    void TearDown() override { curve_point_source() = CurvePointSource{}; }

    // Points 1.. of the caller's list.
    static void points(const std::vector<CurvePoint> &list) {
        // Source -1 selects the caller's list. Its index 0 holds point 1, which is why the tests
        // pass 1 as the first point.
        CurvePointSource &s = curve_point_source();
        s.source = -1;
        for (size_t k = 0; k < list.size(); ++k)
            for (size_t c = 0; c < 3; ++c) s.caller[k][c] = list[k][c];
    }
    // Gives one chord fewer than there are points, so the list must not be empty. The spline
    // systems and the sampler must both get these same lengths.
    static std::vector<double> chords(const std::vector<CurvePoint> &list) {
        std::vector<double> h(list.size() - 1);
        int status = 0;
        chord_lengths(h.data(), 1, int(h.size()), &status);
        EXPECT_EQ(status, 0);
        return h;
    }
    static void expect_point(const CurvePoint &p, double x, double y, double z = 0, double tol = 1e-9) {
        EXPECT_NEAR(p[0], x, tol);
        EXPECT_NEAR(p[1], y, tol);
        EXPECT_NEAR(p[2], z, tol);
    }
};

// The end vector handed over where the end codes are 1, the free end, and no direction is meant.
const double kNone[3] = {0, 0, 0};

TEST_F(CurveMathTest, BezierThroughThreePointsHasTheFreeEndControlPoints) {
    points({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}});
    std::vector<CurvePoint> control;
    ASSERT_EQ(bezier_control_points(1, 3, kNone, kNone, 1, 1, &control), 0);
    // Two inner control points for each of the two segments; the given points are not among them.
    // At the free start the second difference vanishes: in y, 0 - 2 * 0.5 + 1 = 0. At the middle
    // point, (2/3, 1) and (4/3, 1) lie evenly about (1, 1), which keeps the tangent continuous.
    ASSERT_EQ(control.size(), 4u);
    expect_point(control[0], 1.0 / 3, 0.5);
    expect_point(control[1], 2.0 / 3, 1.0);
    expect_point(control[2], 4.0 / 3, 1.0);
    expect_point(control[3], 5.0 / 3, 0.5);

    // One subdivision: the midpoint of each segment between the copied points.
    std::vector<CurvePoint> out;
    // The midpoint of a cubic weighs its four points 1, 3, 3, 1 over 8: y = (0 + 3 * 0.5 + 3 * 1 +
    // 1) / 8 = 0.6875. The given points are compared with tolerance 0, since they must be passed
    // on without rounding.
    ASSERT_EQ(bezier_spline_points(&out, 1, 3, kNone, kNone, 1, 1, 1), 0);
    ASSERT_EQ(out.size(), 5u);
    expect_point(out[0], 0, 0, 0, 0);
    expect_point(out[1], 0.5, 0.6875);
    expect_point(out[2], 1, 1, 0, 0);
    expect_point(out[3], 1.5, 0.6875);
    expect_point(out[4], 2, 0, 0, 0);
}

TEST_F(CurveMathTest, TwoPointBezierIsAStraightLineForFreeAndTangentEnds) {
    points({{0, 0, 0}, {3, 6, 0}});
    // Equal to the chord, so a tangent end puts the inner control points at its thirds, as a free
    // end does. Two subdivisions then fall on (1, 2) and (2, 4).
    const double t[3] = {3, 6, 0};
    for (int code : {1, 2}) {
        std::vector<CurvePoint> out;
        ASSERT_EQ(bezier_spline_points(&out, 1, 2, t, t, code, code, 2), 0);
        ASSERT_EQ(out.size(), 4u);
        expect_point(out[1], 1, 2);
        expect_point(out[2], 2, 4);
    }
}

TEST_F(CurveMathTest, BezierBeyondItsWorkArraysIsRefused) {
    std::vector<CurvePoint> out;
    EXPECT_EQ(bezier_spline_points(&out, 1, kBezierPointLimit + 1, kNone, kNone, 1, 1, 1), kCurveOverCapacity);
    EXPECT_TRUE(out.empty());
}

TEST_F(CurveMathTest, ClosedCubicSplineThroughASquarePassesItsCornersSymmetrically) {
    // The first corner is repeated as fifth point to close the outline, which gives four chords
    // and, below, four tangents: the one at the end is the first again.
    const std::vector<CurvePoint> square = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}};
    points(square);
    const std::vector<double> h = chords(square);
    std::vector<CurvePoint> d;
    double sigma = 0;
    ASSERT_EQ(cspline_closed_system(1, 5, 3, h.data(), &d, &sigma), 0);
    EXPECT_EQ(sigma, 1.0);
    ASSERT_EQ(d.size(), 4u);
    std::vector<CurvePoint> out;
    const int n = 7;
    cspline_sample(&out, 1, d, h.data(), 5, n, sigma);
    // Five points plus seven samples on each of four sides make 33, so corner i sits at index 8 *
    // i.
    ASSERT_EQ(out.size(), size_t(5 + 4 * n));
    for (size_t i = 0; i < square.size(); ++i)
        expect_point(out[i * (n + 1)], square[i][0], square[i][1], 0, 1e-9);
    // Mirror symmetry of the first side about x = 5, and the four sides are
    // one another turned by a quarter about the centre.
    for (int k = 0; k <= n + 1; ++k) {
        // q is the sample as far from the second corner as p is from the first; r is p's
        // counterpart on the second side. A quarter turn about (5, 5) takes (x, y) to (10 - y, x).
        const CurvePoint &p = out[size_t(k)], &q = out[size_t(n + 1 - k)];
        EXPECT_NEAR(p[0], 10 - q[0], 1e-9);
        EXPECT_NEAR(p[1], q[1], 1e-9);
        const CurvePoint &r = out[size_t(n + 1 + k)];
        EXPECT_NEAR(r[0], 10 - p[1], 1e-9);
        EXPECT_NEAR(r[1], p[0], 1e-9);
    }
    // The curve bulges outwards between the corners.
    EXPECT_LT(out[size_t((n + 1) / 2)][1], 0);
}

TEST_F(CurveMathTest, OpenCubicSplineThroughCollinearPointsIsAStraightLine) {
    const std::vector<CurvePoint> line = {{0, 0, 0}, {1, 2, 0}, {2, 4, 0}, {3, 6, 0}, {4, 8, 0}};
    points(line);
    const std::vector<double> h = chords(line);
    std::vector<CurvePoint> d;
    ASSERT_EQ(cspline_open_system(1, 5, 1, 1, h.data(), kNone, kNone, &d), 0);
    const double unit = 1 / std::sqrt(5.0);
    // The tangents come out with length 1 because the curve is parametrised by chord length.
    for (const CurvePoint &di : d) expect_point(di, unit, 2 * unit);
    std::vector<CurvePoint> out;
    cspline_sample(&out, 1, d, h.data(), 5, 3, 0);
    // Five points and three samples on each of four segments. Each step is a quarter of (1, 2), so
    // sample 6 lies at (1.5, 3).
    ASSERT_EQ(out.size(), 17u);
    for (size_t k = 0; k < out.size(); ++k) expect_point(out[k], k * 0.25, k * 0.5);
}

TEST_F(CurveMathTest, ClosedReversedSplineThroughThreePointsUsesTheClosedForm) {
    points({{0, 0, 0}, {4, 0, 0}, {4, 3, 0}});
    const double h[2] = {4, 3};
    std::vector<CurvePoint> d;
    double sigma = 0;
    ASSERT_EQ(cspline_closed_system(1, 3, 4, h, &d, &sigma), 0);
    EXPECT_EQ(sigma, -1.0);
    // With chords 4 and 3: e = 0.75, q = 2.25 / 13 and r = 3 / 11.25, so the tangents are about
    // (0.692, -0.8) and (0.692, 0.8). Only two are returned for three points; the sampler derives
    // the third from the first with sigma = -1.
    const double e = 3.0 / 4, q = 3 * e / (3 * 3 + 4), r = 3 / ((3 * 4 + 3) * e);
    expect_point(d[0], q * 4, -r * 3);
    expect_point(d[1], q * 4, r * 3);
    // The curve returns to P_3 and leaves it with -D_1.
    std::vector<CurvePoint> out;
    cspline_sample(&out, 1, d, h, 3, 1, sigma);
    expect_point(out.back(), 4, 3);
}

TEST_F(CurveMathTest, SplinesBeyondTheirWorkArraysAreRefused) {
    // Chords of length 1 are ordinary input, so the point count alone is what gets refused.
    std::vector<double> h(kOpenSplinePointLimit + 1, 1.0);
    std::vector<CurvePoint> d;
    double sigma = 0;
    EXPECT_EQ(cspline_open_system(1, kOpenSplinePointLimit + 1, 1, 1, h.data(), kNone, kNone, &d),
              kCurveOverCapacity);
    EXPECT_EQ(cspline_closed_system(1, kClosedSplinePointLimit + 1, 3, h.data(), &d, &sigma), kCurveOverCapacity);
}

TEST_F(CurveMathTest, BandSolverInterchangesRowsAndReportsZeroPivots) {
    // [0 1 0; 1 1 1; 0 1 2] x = [1 6 8] needs an interchange at the first step.
    BandMatrix a;
    // Three rows with one diagonal below and one above the main one. Entry (0, 0) is not set and
    // counts as 0, so the first row cannot serve as first pivot.
    a.reset(3, 1, 1);
    a.at(0, 1) = 1;
    a.at(1, 0) = 1;
    a.at(1, 1) = 1;
    a.at(1, 2) = 1;
    a.at(2, 1) = 1;
    a.at(2, 2) = 2;
    double rhs[3] = {1, 6, 8};
    ASSERT_EQ(solve_band_gauss(&a, rhs, 1), 0);
    // The solution replaces the right-hand side. Check with the second row: 1.5 + 1 + 3.5 = 6.
    EXPECT_NEAR(rhs[0], 1.5, 1e-12);
    EXPECT_NEAR(rhs[1], 1, 1e-12);
    EXPECT_NEAR(rhs[2], 3.5, 1e-12);

    BandMatrix singular;
    // The second row is twice the first, so elimination leaves an exact 0 as last pivot and the
    // status is -1.
    singular.reset(2, 1, 1);
    singular.at(0, 0) = 1;
    singular.at(0, 1) = 2;
    singular.at(1, 0) = 2;
    singular.at(1, 1) = 4;
    double b[2] = {1, 2};
    EXPECT_EQ(solve_band_gauss(&singular, b, 1), -1);
}

TEST_F(CurveMathTest, DenseSolverPivotsCompletelyAndReportsLossOfSignificance) {
    // By columns: [1 2 0; 0 1 5; 4 0 1].
    std::vector<double> a = {1, 0, 4, 2, 1, 0, 0, 5, 1};
    // Two right-hand sides one after the other, three values each, solved in one call. The first
    // row gives 1 * 1 + 2 * 2 = 5.
    double rhs[6] = {5, 17, 7, 10, 34, 14};  // x = (1, 2, 3) and 2x
    ASSERT_EQ(solve_dense_gauss(&a, 3, rhs, 2), 0);
    for (int c = 0; c < 2; ++c)
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(rhs[c * 3 + k], (c + 1) * (k + 1), 1e-12);

    // A pivot of 1e-9 against an entry of 1: the third step loses significance.
    std::vector<double> tiny = {1, 0, 0, 0, 1, 0, 0, 0, 1e-9};
    double b[3] = {1, 1, 1e-9};
    // A positive status is a warning, not a failure: 2 steps were sound before the loss, and the
    // solution is still computed, here 1e-9 / 1e-9 = 1.
    EXPECT_EQ(solve_dense_gauss(&tiny, 3, b, 1), 2);
    EXPECT_NEAR(b[2], 1, 1e-9);

    // Equal rows leave nothing to pivot on after the first step, which is reported as -1, unlike
    // the small pivot above.
    std::vector<double> zero = {1, 1, 1, 1};
    double z[2] = {1, 1};
    EXPECT_EQ(solve_dense_gauss(&zero, 2, z, 1), -1);
}

TEST_F(CurveMathTest, BsplineKnotsAreClampedAndUniform) {
    // For n points of order k there are n + k knots: k zeros, the whole numbers between, and k
    // times n - k + 1. Here 4 + 3 = 7 knots end in three times 4 - 3 + 1 = 2.
    EXPECT_EQ(bspline_knots(4, 3), (std::vector<double>{0, 0, 0, 1, 2, 2, 2}));
    EXPECT_EQ(bspline_knots(5, 4), (std::vector<double>{0, 0, 0, 0, 1, 2, 2, 2, 2}));
    EXPECT_EQ(bspline_knots(3, 2), (std::vector<double>{0, 0, 1, 2, 2}));
}

TEST_F(CurveMathTest, BsplineOfOrderTwoIsThePolylineOfItsControlPoints) {
    const std::vector<CurvePoint> control = {{0, 0, 0}, {5, 0, 0}, {5, 5, 0}, {9, 7, 1}};
    points(control);
    std::vector<CurvePoint> out;
    // One step on each of three spans gives 3 + 1 = 4 samples, which fall on the knots 0, 1, 2 and
    // 3. At order 2 a single control point has all the weight there.
    bspline_evaluate(1, 4, 4, &out, 2, bspline_knots(4, 2), 1, 3);
    ASSERT_EQ(out.size(), 4u);
    for (size_t k = 0; k < 4; ++k) expect_point(out[k], control[k][0], control[k][1], control[k][2]);
}

TEST_F(CurveMathTest, CubicBsplineStartsAndEndsAtItsEndControlPoints) {
    points({{0, 0, 0}, {2, 4, 0}, {6, 4, 0}, {8, 0, 0}, {10, 2, 0}});
    const std::vector<double> knots = bspline_knots(5, 4);
    std::vector<CurvePoint> out;
    // Two spans of 24 steps make 48 + 1 = 49 samples. The last one lies on the final knot itself,
    // where the evaluation must still give the last control point its full weight.
    bspline_evaluate(1, 5, 49, &out, 4, knots, 24, 2);
    ASSERT_EQ(out.size(), 49u);
    expect_point(out.front(), 0, 0);
    expect_point(out.back(), 10, 2);
    // Inside the hull of the control points.
    for (const CurvePoint &p : out) {
        // The weights are not negative and add up to 1, so no sample can leave the box x 0 to 10,
        // y 0 to 4 around the control points. The 1e-9 allows for rounding.
        EXPECT_GE(p[0], -1e-9);
        EXPECT_LE(p[0], 10 + 1e-9);
        EXPECT_GE(p[1], -1e-9);
        EXPECT_LE(p[1], 4 + 1e-9);
    }
}

}  // namespace
