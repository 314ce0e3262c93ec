// The curve, ellipse, interpolation and convert statements typed as lines:
// what they hand to the shape layer (a recording stand-in), what they
// refuse, and the curves through points built as vector series.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cmdlang/testing/cmdlang_testing.h"
#include "cmdlang/variables/declarations.h"
#include "cmdlang/variables/variable_exports.h"
#include "commands/creation/curves/bspline.h"
#include "commands/creation/curves/curve_request.h"
#include "commands/creation/curves/spline_driver.h"
#include "commands/creation/statements/ellipse_convert.h"
#include "commands/creation/statements/interpolation_actions.h"
#include "commands/creation/statements/shape_curve_hooks.h"
#include "commands/creation/statements/spline_statements.h"
#include "commands/creation/tests/creation_fixture.h"
#include "kernel/state/flags.h"

namespace {

// What the stand-in shape layer was handed last.
struct Handed {
    std::string maker;
    int count = 0, degree = 0, rational = -1;
    std::vector<double> poles, knots, weights;
    std::vector<int> multiplicities;
    int start_given = 0, limit_mode = 0, sense = 0;
    double major = 0;
};
Handed g_handed;

class CurveStatementsTest : public CreationTest {
protected:
    void SetUp() override {
        CreationTest::SetUp();
        decl_reset();
        g_handed = Handed{};
        ShapeCurveHooks &h = shape_curve_hooks();
        h.make_bezier_curve = [](int count, const double *poles, int rational, const double *, int *) {
            g_handed.maker = "bezier";
            g_handed.count = count;
            g_handed.rational = rational;
            g_handed.poles.assign(poles, poles + 3 * count);
            return 1;
        };
        h.make_bspline_curve = [](int degree, int, int count, const double *poles, int knot_count,
                                  const double *knots, const double *weights, const int *multiplicities, int *) {
            g_handed.maker = "bspline";
            g_handed.degree = degree;
            g_handed.count = count;
            g_handed.poles.assign(poles, poles + 3 * count);
            g_handed.knots.assign(knots, knots + knot_count);
            g_handed.weights.assign(weights, weights + count);
            g_handed.multiplicities.assign(multiplicities, multiplicities + knot_count);
            return 1;
        };
        h.interpolate = [](int count, const double *points, int, int start_given, const double *, int,
                           const double *, int *) {
            g_handed.maker = "interpolate";
            g_handed.count = count;
            g_handed.poles.assign(points, points + 3 * count);
            g_handed.start_given = start_given;
            return 1;
        };
        h.make_ellipse_curve = [](const double *, const double *, const double *, double major, double, double,
                                  double, double, double, int limit_mode, int sense) {
            g_handed.maker = "ellipse";
            g_handed.major = major;
            g_handed.limit_mode = limit_mode;
            g_handed.sense = sense;
            return 1;
        };
        type({"POINTS P1\\P20", "P1=(0,0,0)", "P2=(10,0,0)", "P3=(10,10,0)", "P4=(0,10,0)", "P5=(0,0,0)"});
        set_iferr(0);
    }
    void TearDown() override {
        shape_curve_hooks() = ShapeCurveHooks{};
        spline_range_params() = SplineRangeParams{};
        curve_point_source() = CurvePointSource{};
        decl_reset();
        CreationTest::TearDown();
    }
};

TEST_F(CurveStatementsTest, BsplineOfFivePointsHandsOverClampedUniformKnots) {
    type({"BSPLINE; start=P1, end=P5"});
    ASSERT_EQ(g_handed.maker, "bspline");
    EXPECT_EQ(g_handed.degree, 2);
    EXPECT_EQ(g_handed.count, 5);
    ASSERT_EQ(g_handed.knots.size(), 4u);
    EXPECT_DOUBLE_EQ(g_handed.knots[1], 1.0 / 3);
    EXPECT_DOUBLE_EQ(g_handed.knots[3], 1.0);
    EXPECT_EQ(g_handed.multiplicities, (std::vector<int>{3, 1, 1, 3}));
    EXPECT_EQ(g_handed.weights, std::vector<double>(5, 1.0));
}

TEST_F(CurveStatementsTest, BsplineWithFewerPointsThanOrderPlusOneIsRefused) {
    for (const char *line : {"BSPLINE; start=P1, end=P2, order=4", "BSPLINE; start=P1, end=P4, order=4"}) {
        set_iferr(0);
        const std::string out = type({line});
        EXPECT_NE(out.find("(E) A B-spline of order 4 needs at least 5 points"), std::string::npos) << line;
        EXPECT_EQ(get_iferr(), 3) << line;
        EXPECT_EQ(g_handed.maker, "") << line;
    }
}

TEST_F(CurveStatementsTest, NumbersNamePointVariablesAndTheRangeIsRead) {
    type({"BEZIER; start=3, end=5, approximation=4"});
    ASSERT_EQ(g_handed.maker, "bezier");
    EXPECT_EQ(g_handed.count, 3);
    EXPECT_EQ(g_handed.rational, 0);
    EXPECT_EQ(g_handed.poles, (std::vector<double>{10, 10, 0, 0, 10, 0, 0, 0, 0}));
    // A point that cannot be read makes nothing.
    g_handed = Handed{};
    type({"BEZIER; start=P4, end=P7"});
    EXPECT_EQ(g_handed.maker, "");
}

TEST_F(CurveStatementsTest, CsplineFragmentOptionSwitchesTheStartTangentOn) {
    type({"CSPLINE; start=P1, end=P4, u=(0,1,0)"});
    ASSERT_EQ(g_handed.maker, "interpolate");
    EXPECT_EQ(g_handed.count, 4);
    EXPECT_EQ(g_handed.start_given, 0);
    type({"CSPLINE 7; start=P1, end=P4, u=(0,1,0), fragment=2"});
    EXPECT_EQ(g_handed.start_given, 1);
    EXPECT_EQ(spline_range_params().fragment, 7);
}

TEST_F(CurveStatementsTest, CurveWithoutKnotsOrDegreeIsABezierCurve) {
    type({"CURVE ncpts=3, cpts=P2"});
    ASSERT_EQ(g_handed.maker, "bezier");
    EXPECT_EQ(g_handed.poles, (std::vector<double>{10, 0, 0, 10, 10, 0, 0, 10, 0}));

    g_handed = Handed{};
    const std::string out = type({"NUMERICS K[2], MU[2], W[3]", "K[1]=0", "K[2]=1", "MU[1]=3", "MU[2]=3", "W[1]=1",
                                  "W[2]=2", "W[3]=1",
                                  "CURVE ncpts=3, deg=2, nknot=2, knots=K[1], multiplicity=MU[1], weights=W[1]"});
    ASSERT_EQ(g_handed.maker, "bspline") << out;
    EXPECT_EQ(g_handed.knots, (std::vector<double>{0, 1}));
    EXPECT_EQ(g_handed.multiplicities, (std::vector<int>{3, 3}));
    EXPECT_EQ(g_handed.weights, (std::vector<double>{1, 2, 1}));
}

TEST_F(CurveStatementsTest, CurveRefusalsNameWhatIsMissing) {
    struct Case {
        const char *line, *message;
    };
    const Case cases[] = {
        {"CURVE ncpts=1, cpts=P1", "(E) parameter out of range"},
        {"CURVE ncpts=3, deg=2", "Knots must be specified"},
        {"CURVE ncpts=3, deg=2, nknot=2", "Multiplicity must be specified"},
    };
    for (const Case &c : cases) {
        const std::string out = type({c.line});
        EXPECT_NE(out.find(c.message), std::string::npos) << c.line << "\n" << out;
    }
    EXPECT_EQ(g_handed.maker, "");
}

TEST_F(CurveStatementsTest, EllipseLimitsByTheLastKindGivenAndSenseOne) {
    type({"ELLIPSE center=(0,0,0), x=(1,0,0), y=(0,1,0), maxrad=5, minrad=5, angle1=10, start=0.5"});
    ASSERT_EQ(g_handed.maker, "ellipse");
    EXPECT_EQ(g_handed.limit_mode, 1);
    EXPECT_EQ(g_handed.sense, 1);
    EXPECT_EQ(g_handed.major, 5);
    type({"ELLIPSE start=0.5, angle2=30, sense=-1"});
    EXPECT_EQ(g_handed.limit_mode, 2);
    EXPECT_EQ(g_handed.sense, -1);
}

TEST_F(CurveStatementsTest, InterpolationHoldsAtMost1024Points) {
    interpolate_reset();
    std::vector<double> points(3 * 1024, 1.0);
    EXPECT_EQ(interpolate_add_point_list(1024, points.data()), 1);
    EXPECT_EQ(interpolation_params().overflow, 0);
    OutputCapture out;
    const double one[3] = {1, 1, 1};
    EXPECT_EQ(interpolate_add_point_list(1, one), 0);
    EXPECT_EQ(out.text(), ">Too many point for interpolating. MAX is [1024] \n");
    EXPECT_EQ(interpolate_execute(), 0);
    EXPECT_EQ(g_handed.maker, "");
}

TEST_F(CurveStatementsTest, MissingShapeLayerAndPartitionsFailVisibly) {
    shape_curve_hooks() = ShapeCurveHooks{};
    std::string out = type({"BEZIER; start=P1, end=P3"});
    EXPECT_NE(out.find("(E) A Bezier curve needs the shape layer, which is not available"), std::string::npos);
    EXPECT_EQ(get_iferr(), 3);
    set_iferr(0);
    out = type({"CONVERT"});
    EXPECT_NE(out.find("(E) no item selected"), std::string::npos) << out;
    EXPECT_EQ(get_iferr(), 3);
}

// The vector-series road of the dialogues and the spline import.
TEST_F(CurveStatementsTest, ClosedSplineDriverBuildsASeriesThroughTheCorners) {
    type({"POINTS P21\\P30"});
    spline_range_params() = SplineRangeParams{};
    smt_ite_set_first_point("P1", 0);
    smt_ite_set_last_point("P5", 0);
    spline_set_start_mode(3);
    spline_set_end_mode(1);
    spline_set_approximation(3);
    spline_set_through_point("", 6);
    const int cubic = 1;
    {
        OutputCapture out;
        curve_spline_driver(cubic);
        EXPECT_EQ(out.text(), "");
    }
    EXPECT_EQ(get_iferr(), 0);
    const std::vector<BuiltItem> built = items();
    ASSERT_EQ(built.size(), 1u);
    ASSERT_EQ(built[0].type, 3);
    ASSERT_EQ(built[0].points.size(), 17u);
    const double corners[5][2] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
    for (int k = 0; k < 5; ++k) {
        EXPECT_NEAR(built[0].points[size_t(4 * k)][0], corners[k][0], 1e-9);
        EXPECT_NEAR(built[0].points[size_t(4 * k)][1], corners[k][1], 1e-9);
    }
    // The points were also stored from P6 on: P6 is P1, P10 is P2.
    double p6[3], p10[3];
    ASSERT_EQ(hst_get_pnt("P6", 0, p6), 0);
    ASSERT_EQ(hst_get_pnt("P10", 0, p10), 0);
    EXPECT_NEAR(p6[0], 0, 1e-9);
    EXPECT_NEAR(p10[0], 10, 1e-9);
    EXPECT_NEAR(p10[1], 0, 1e-9);
}

TEST_F(CurveStatementsTest, BsplineConstructionRefusesAndFitsItsOutputTarget) {
    SplineRangeParams &f = spline_range_params();
    spline_reset_bspline();
    smt_ite_set_first_point("P1", 0);
    smt_ite_set_last_point("P2", 0);
    smt_ite_set_order(4);
    bspline_construct();
    EXPECT_EQ(get_iferr(), 3);
    EXPECT_TRUE(items().empty());

    // Order 2: a polyline of the control points, stored from P16: five
    // points fit into P16..P20, a sixth would not.
    set_iferr(0);
    f.order = 2;
    smt_ite_set_last_point("P5", 0);
    spline_set_through_point("", 16);
    bspline_construct();
    EXPECT_EQ(get_iferr(), 0);
    ASSERT_EQ(items().size(), 1u);
    EXPECT_EQ(items()[0].points.size(), 5u);
    spline_set_through_point("", 17);
    const std::string out = type({});
    OutputCapture capture;
    bspline_construct();
    EXPECT_EQ(get_iferr(), 3);
    EXPECT_EQ(capture.text(), "(E) Impossible with the given points\n");
    EXPECT_EQ(items().size(), 1u);
    (void)out;
}

TEST_F(CurveStatementsTest, CurveRequestChecksAndDefaults) {
    // 110 numbered points along x, one unit apart.
    std::vector<std::string> lines = {"POINTS P21\\P110"};
    for (int k = 6; k <= 110; ++k) lines.push_back("P" + std::to_string(k) + "=(" + std::to_string(k) + ",0,0)");
    type(lines);
    struct Case {
        int first, last, start_code, end_code, subdivisions;
        int want_start, want_count, want_total;
        const char *message;
    };
    const Case cases[] = {
        {-11, -40, 3, 1, 0, 3, 20, 39, ""},                        // closed: cut to 20 points, no message
        {-11, -40, 3, 0, 0, 0, 0, 0, ""},                          // closed without an end code
        {-6, 0, 0, 0, 0, 1, 2, 3, ""},                             // last not given: first and first + 1
        {-110, 0, 1, 1, 0, 1, 1, 1, ""},                           // first is the table's last point
        {-11, -110, 1, 1, 41, 0, 0, 0, "(E) Too many output points for the curve\n"},  // 100 + 99·41
        {-40, -11, 1, 1, 0, 0, 0, 0, ""},                          // a numbered last point before the first
        {-11, -111, 1, 1, 0, 0, 0, 0, ""},                         // beyond the table
    };
    for (const Case &c : cases) {
        spline_reset_interp();
        SplineRangeParams &f = spline_range_params();
        f.first.length = f.last.length = 2;
        f.first.index = c.first;
        f.last.index = c.last;
        f.start_mode = c.start_code;
        f.end_mode = c.end_code;
        f.approximation = c.subdivisions;
        set_iferr(0);
        CurveRequest r;
        OutputCapture out;
        curve_fetch_params(&r, kCurveBezier);
        EXPECT_EQ(r.start_code, c.want_start) << c.first << " " << c.last;
        EXPECT_EQ(out.text(), c.message) << c.first << " " << c.last;
        if (c.want_start) {
            EXPECT_EQ(r.count, c.want_count);
            EXPECT_EQ(r.total, c.want_total);
            EXPECT_EQ(get_iferr(), 0);
        } else {
            EXPECT_EQ(get_iferr(), 3);
        }
    }
    // Elements of an array: a last one before the first names the limit.
    type({"POINTS Q[3]", "Q[1]=(1,1,1)", "Q[2]=(2,2,2)", "Q[3]=(3,3,3)"});
    spline_reset_interp();
    smt_ite_set_first_point("Q", 3);
    smt_ite_set_last_point("Q", 1);
    spline_set_start_mode(3);
    spline_set_end_mode(1);
    {
        CurveRequest r;
        OutputCapture out;
        curve_fetch_params(&r, kCurveBezier);
        EXPECT_EQ(r.start_code, 0);
        EXPECT_EQ(out.text(), "(E) The last point lies before the first; the most points are 20\n");
    }
    // A tangent end without its tangent runs along +x.
    spline_reset_interp();
    smt_ite_set_first_point("P6", 0);
    smt_ite_set_last_point("P8", 0);
    spline_set_start_mode(2);
    CurveRequest r;
    curve_fetch_params(&r, kCurveCubicSpline);
    EXPECT_EQ(r.start_code, 2);
    EXPECT_EQ(r.start_tangent[0], 1);
    EXPECT_EQ(r.start_tangent[1], 0);
    EXPECT_EQ(r.end_code, 2);
}

TEST_F(CurveStatementsTest, BsplineConstructionSamplesSpansEvenly) {
    spline_reset_bspline();
    smt_ite_set_first_point("P1", 0);
    smt_ite_set_last_point("P5", 0);
    smt_ite_set_order(4);
    spline_set_approximation(50);
    bspline_construct();
    EXPECT_EQ(get_iferr(), 0);
    const std::vector<BuiltItem> built = items();
    ASSERT_EQ(built.size(), 1u);
    ASSERT_EQ(built[0].points.size(), 49u);
    EXPECT_EQ(built[0].points.back(), (std::vector<double>{0, 0, 0}));
}

}  // namespace
