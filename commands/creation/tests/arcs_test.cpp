// The arc worker through ARC and CIRCLE typed as statements: the geometry
// each construction gives, the refusals with their messages and IF-error
// flag, the fillet's straight pieces and tolerances, the normal turned up,
// a near full turn made full, and the points of an arc for a caller.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "commands/creation/arcs/arc_construct.h"
#include "commands/creation/arcs/arc_statements.h"
#include "commands/creation/tests/creation_fixture.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/projection/view_projection.h"
#include "graphics/testing/graphics_testing.h"
#include "kernel/geometry/constants.h"
#include "kernel/state/flags.h"

namespace {

class ArcsTest : public CreationTest {
protected:
    // A plan view: its normal is the z axis.
    void SetUp() override {
        CreationTest::SetUp();
        int plan = 6, isometric = 0;
        set_requested_view(plan, isometric);
        setup_view_projection();
    }
    void TearDown() override {
        view_reset();
        CreationTest::TearDown();
    }
    // The arcs of the chain.
    std::vector<BuiltItem> arcs() {
        std::vector<BuiltItem> out;
        for (const BuiltItem &b : items())
            if (b.type == 11) out.push_back(b);
        return out;
    }
    static void expect_point(const std::vector<double> &p, double x, double y, double z) {
        EXPECT_NEAR(p[0], x, 1e-9);
        EXPECT_NEAR(p[1], y, 1e-9);
        EXPECT_NEAR(p[2], z, 1e-9);
    }
};

struct ArcCase {
    const char *statement;
    double centre[3];
    double radius;
    double sweep;  // signed, radians
};

TEST_F(ArcsTest, EachConstructionGivesItsArc) {
    const ArcCase cases[] = {
        // chord equal to the diameter: a half circle below the chord
        {"ARC start=(0,0,0), end=(10,0,0), radius=5", {5, 0, 0}, 5, kPi},
        // the shorter arc of a chord below the diameter
        {"ARC start=(0,0,0), end=(8,0,0), radius=5", {4, 3, 0}, 5, 2 * std::asin(0.8)},
        // three points, counter-clockwise seen from above
        {"ARC start=(1,0,0), middle=(0,1,0), end=(-1,0,0)", {0, 0, 0}, 1, kPi},
        // centre and angle, clockwise with orientation=c
        {"ARC center=(0,0,0), start=(5,0,0), angle=90, orientation=c", {0, 0, 0}, 5, -kPi / 2},
        // centre with two points: the shorter way, or the longer with an orientation against it
        {"ARC center=(0,0,0), start=(2,0,0), end=(0,2,0)", {0, 0, 0}, 2, kPi / 2},
        {"ARC center=(0,0,0), start=(2,0,0), end=(0,2,0), orientation=c", {0, 0, 0}, 2, -1.5 * kPi},
        // a height over the chord towards north
        {"ARC start=(0,0,0), end=(4,0,0), height=n2", {2, 0, 0}, 2, -kPi},
        // circles: centre and radius, centre and a point, three points
        {"CIRCLE center=(1,1,0), radius=3", {1, 1, 0}, 3, 2 * kPi},
        {"CIRCLE center=(0,0,0), start=(0,4,0)", {0, 0, 0}, 4, 2 * kPi},
        {"CIRCLE start=(1,0,0), middle=(0,1,0), end=(-1,0,0)", {0, 0, 0}, 1, 2 * kPi},
        // an angle within 1e-4 of a full turn is a full turn
        {"ARC center=(0,0,0), start=(1,0,0), angle=359.99999", {0, 0, 0}, 1, 2 * kPi},
    };
    for (const ArcCase &c : cases) {
        MUSTK_resetStacks();
        const double origin[3] = {0, 0, 0};
        smt_vec_set_cc(origin);
        kernel_flags().if_error = 0;
        type({c.statement});
        SCOPED_TRACE(c.statement);
        const std::vector<BuiltItem> built = arcs();
        ASSERT_EQ(built.size(), 1u);
        const ItemRecord *r = built[0].record;
        expect_point(point_at(r, arc_layout::centre), c.centre[0], c.centre[1], c.centre[2]);
        EXPECT_NEAR(real_at(r, arc_layout::radius), c.radius, 1e-9);
        EXPECT_NEAR(real_at(r, arc_layout::sweep), c.sweep, 1e-9);
        EXPECT_GT(point_at(r, arc_layout::normal)[2], 0);
        EXPECT_EQ(kernel_flags().if_error, 0);
    }
}

struct RefusalCase {
    const char *statement;
    const char *message;
};

TEST_F(ArcsTest, DefinitionsThatGiveNoArcAreRefusedWithIfErrorTwo) {
    const RefusalCase cases[] = {
        {"ARC start=(0,0,0), end=(20,0,0), radius=5", "(E) The given values do not agree with each other\n"},
        {"ARC start=(0,0,0), end=(10,0,0)", "(E) Impossible with the given points\n"},
        {"ARC start=(0,0,0), middle=(1,1,0), end=(2,2,0)", "(E) Impossible with the given points\n"},
        {"ARC start=(1,0,0), middle=(0,1,0), end=(-1,0,0), radius=2",
         "(E) The given values do not agree with each other\n"},
        {"ARC center=(0,0,0), start=(3,0,0)", "(E) A needed value is missing\n"},
        {"CIRCLE center=(0,0,0), start=(0,0,4)", "(E) The given values do not agree with each other\n"},
        {"ARC radius=4", "(E) A needed value is missing\n"},
        {"ARC tangent=(10,0,0), (10,10,0)", "(E) A needed value is missing\n"},
        {"ARC tangent=(10,0,0), (20,0,0), radius=1", "(E) Impossible with the given points\n"},
        {"ARC center=(0,0,0), angle=0.05", "(E) number out of range: 0.05\n"},
        {"ARC height=u3, start=(0,0,0)", "(E) A needed value is missing\n"},
    };
    for (const RefusalCase &c : cases) {
        MUSTK_resetStacks();
        const double origin[3] = {0, 0, 0};
        smt_vec_set_cc(origin);
        kernel_flags().if_error = 0;
        SCOPED_TRACE(c.statement);
        EXPECT_EQ(type({c.statement}), c.message);
        EXPECT_EQ(kernel_flags().if_error, 2);
        EXPECT_EQ(active_stack()->head, nullptr);
    }
}

TEST_F(ArcsTest, FilletAddsItsStraightPiecesAsLinesAsks) {
    struct Case {
        const char *statement;
        std::vector<int> types;
    } cases[] = {
        {"ARC tangent=(10,0,0), (10,10,0), radius=2", {3, 11, 3}},
        {"ARC tangent=(10,0,0), (10,10,0), radius=2, lines=1", {3, 11}},
        {"ARC tangent=(10,0,0), (10,10,0), radius=2, lines=2", {11, 3}},
        // tangent points within 0.01 of A and C: no piece on either side
        {"ARC (7.995,0,0), (10,0,0), (10,2.005,0), radius=2", {11}},
        {"ARC tangent=(10,0,0), (10,2.005,0), radius=2", {3, 11}},
        {"CIRCLE tangent=(0,0,0), (10,0,0), (10,10,0), radius=2", {11}},
    };
    for (const Case &c : cases) {
        MUSTK_resetStacks();
        const double origin[3] = {0, 0, 0};
        smt_vec_set_cc(origin);
        SCOPED_TRACE(c.statement);
        type({c.statement});
        std::vector<int> types;
        for (const BuiltItem &b : items()) types.push_back(b.type);
        EXPECT_EQ(types, c.types);
    }
    // The corner at (10,0,0) between the x axis and the line up: the
    // fillet's centre lies at (8,2,0) and it turns a quarter.
    MUSTK_resetStacks();
    const double origin[3] = {0, 0, 0};
    smt_vec_set_cc(origin);
    type({"ARC tangent=(10,0,0), (10,10,0), radius=2"});
    const std::vector<BuiltItem> built = arcs();
    ASSERT_EQ(built.size(), 1u);
    expect_point(point_at(built[0].record, arc_layout::centre), 8, 2, 0);
    EXPECT_NEAR(std::fabs(real_at(built[0].record, arc_layout::sweep)), kPi / 2, 1e-9);
    double cursor[3];
    smt_vec_get_cc(cursor);
    expect_point({cursor[0], cursor[1], cursor[2]}, 10, 10, 0);
}

TEST_F(ArcsTest, FourBarePointsKeepTheLastThree) {
    const double origin[3] = {0, 0, 0};
    smt_vec_set_cc(origin);
    // (50,50,0) drops out: the corner is (0,0,0)-(10,0,0)-(10,10,0).
    type({"ARC (50,50,0), (0,0,0), (10,0,0), (10,10,0), radius=2, lines=0"});
    const std::vector<BuiltItem> built = arcs();
    ASSERT_EQ(built.size(), 1u);
    expect_point(point_at(built[0].record, arc_layout::centre), 8, 2, 0);
}

TEST_F(ArcsTest, PointsOfAnArcForACaller) {
    int n = 4;
    set_current_approximation(&n);
    const double centre[3] = {0, 0, 0}, start[3] = {3, 0, 0}, up[3] = {0, 0, 1};
    const double radius = 2, angle = kPi / 2;
    double points[3 * 8] = {};
    int count = 0, status = -1;
    create_points_from_arc(centre, start, &radius, &angle, up, &count, points, &status);
    ASSERT_EQ(status, 0);
    ASSERT_EQ(count, 5);
    for (int i = 0; i < 5; ++i) {
        const double a = angle * i / 4;
        expect_point({points[3 * i], points[3 * i + 1], points[3 * i + 2]}, 2 * std::cos(a), 2 * std::sin(a), 0);
    }
    const double none = 0.0001;
    status = 0;
    create_points_from_arc(centre, start, &radius, &none, up, &count, points, &status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(active_stack()->head, nullptr);
}

}  // namespace
