// Degenerate user points never reach an Open CASCADE maker: each builder
// that takes points judges them first and makes nothing (and registers
// nothing) for coincident or collinear points, while the same builder still
// makes its shape from sound points.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "exchange/shape/items/curve_fronts.h"
#include "exchange/shape/items/item_to_shapes.h"
#include "exchange/shape/items/shape_builders.h"
#include "exchange/shape/point_checks.h"
#include "exchange/shape/shape_registry.h"
#include "exchange/tests/shape/shape_fixture.h"

namespace {

// Wraps the coordinates so a table row can brace-initialise each point and hand it on as a plain
// pointer through v.
struct P {
    double v[3];
};

// The last two rows bracket the tolerance: a middle point 5e-8 off a line of length 10 is refused
// and one 1e-6 off is accepted, so a tolerance moved outside that range fails here.
TEST(PointChecks, ThreePointsFixACircleOnlyWhenApartAndOffOneLine) {
    const struct {
        P a, b, c;
        bool fixes;
        const char *what;
    } cases[] = {
        {{{0, 0, 0}}, {{1, 0, 0}}, {{0, 1, 0}}, true, "a right angle"},
        {{{0, 0, 0}}, {{0, 0, 0}}, {{0, 0, 0}}, false, "all three coincide"},
        {{{0, 0, 0}}, {{0, 0, 0}}, {{0, 1, 0}}, false, "the first two coincide"},
        {{{0, 0, 0}}, {{1, 0, 0}}, {{1, 0, 0}}, false, "the last two coincide"},
        {{{5, 5, 5}}, {{1, 0, 0}}, {{5, 5, 5}}, false, "the first and last coincide"},
        {{{0, 0, 0}}, {{1, 1, 1}}, {{3, 3, 3}}, false, "on one line"},
        {{{0, 0, 0}}, {{10, 0, 0}}, {{5, 5e-8, 0}}, false, "within the coincidence distance of the line"},
        {{{0, 0, 0}}, {{10, 0, 0}}, {{5, 1e-6, 0}}, true, "just off the line"},
    };
    for (const auto &c : cases) EXPECT_EQ(points_fix_circle(c.a.v, c.b.v, c.c.v), c.fixes) << c.what;
    const double run[4][3] = {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    // The count is in points, not doubles: 2 compares the first pair, which lie 1 apart, while 4
    // takes in the equal second and third points.
    EXPECT_TRUE(consecutive_points_apart(&run[0][0], 2));
    EXPECT_FALSE(consecutive_points_apart(&run[0][0], 4));
    const double zero[3] = {0, 0, 0}, tiny[3] = {0, 5e-8, 0}, unit[3] = {0, 0, 1};
    EXPECT_FALSE(vector_usable(zero));
    // Not exactly zero, yet refused: length is judged against a tolerance.
    EXPECT_FALSE(vector_usable(tiny));
    EXPECT_TRUE(vector_usable(unit));
}

class DegeneratePoints : public ShapeLayerTest {};

// The shapes registered anywhere a builder may put what it makes.
int registered() { return target_list()->Length() + active_list()->Length() + shape_registry().wire_edges->Length(); }

TEST_F(DegeneratePoints, EveryBuilderRefusesThemAndStillBuildsFromSoundPoints) {
    const double o[3] = {0, 0, 0}, x[3] = {10, 0, 0}, y[3] = {0, 10, 0}, z[3] = {0, 0, 10}, mid[3] = {5, 0, 0},
                 far[3] = {20, 0, 0};
    // Gives builders with different parameter lists one three-point signature, so the same rows
    // can drive them all; the result is 1 when a shape is made and 0 when refused.
    struct Case {
        const char *what;
        std::function<int(const double *, const double *, const double *)> build;
    };
    // The lambdas capture this by reference, so it has to outlive the table.
    int id = 0;
    const std::vector<Case> cases = {
        {"arc", [&](const double *a, const double *b, const double *c) { return arc_edge_make(a, b, c, 0, &id, 0); }},
        {"full circle",
         [&](const double *a, const double *b, const double *c) { return arc_edge_make(a, b, c, 0, &id, 1); }},
        {"disc", [&](const double *a, const double *b, const double *c) { return disc_face_make(a, b, c, &id); }},
        {"cylinder face (axis a-c, rim through b)",
         [&](const double *a, const double *b, const double *c) { return cylinder_face_make(a, c, b, &id); }},
        {"ellipse arc (centre a, major b, minor c)",
         [&](const double *a, const double *b, const double *c) { return ellipse_arc(a, b, c, 0.0, 1.0, 1, &id); }},
        {"pipe along an arc",
         [&](const double *a, const double *b, const double *c) {
             // Normal and radius stay fixed, so between rows the arc's points alone decide the
             // outcome.
             const double normal[3] = {0, 1, 0};
             return pipe_circle_along_arc(a, normal, 1.0, a, b, c, &id);
         }},
    };
    // In order: all equal, first two equal, last two equal, and three distinct points on the x
    // axis at 0, 5 and 20.
    const struct {
        const double *a, *b, *c;
    } degenerate[] = {{o, o, o}, {o, o, y}, {o, x, x}, {o, mid, far}};
    for (const auto &c : cases) {
        for (const auto &d : degenerate) {
            // Counted afresh for each row, because the previous builder's sound call has already
            // raised the total.
            const int before = registered();
            EXPECT_EQ(c.build(d.a, d.b, d.c), 0) << c.what;
            EXPECT_EQ(registered(), before) << c.what << ": nothing is registered";
        }
        const int before = registered();
        // These points suit every role: x and z are perpendicular from o and 10 long, giving the
        // ellipse its two axes, and x lies 10 off the cylinder's axis o-z.
        EXPECT_EQ(c.build(o, x, z), 1) << c.what << " from sound points";
        EXPECT_GT(registered(), before) << c.what;
    }
}

TEST_F(DegeneratePoints, ACurveThroughARepeatedPointOrWithoutTangentsIsNotMade) {
    const double repeated[3][3] = {{0, 0, 0}, {1, 1, 0}, {1, 1, 0}}, sound[3][3] = {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}};
    const double zero[3] = {0, 0, 0}, along[3] = {1, 0, 0};
    int id = 0;
    const int before = registered();
    EXPECT_EQ(interpolate_curve(3, &repeated[0][0], 0, 0, zero, 0, zero, &id), 0);
    // Differs from the successful call below in the first tangent alone, so the zero vector is
    // what causes the refusal.
    EXPECT_EQ(interpolate_curve(3, &sound[0][0], 0, 1, zero, 1, along, &id), 0);
    // One check covers both refusals and keeps the count valid as the baseline for the successful
    // call.
    EXPECT_EQ(registered(), before);
    EXPECT_EQ(interpolate_curve(3, &sound[0][0], 0, 1, along, 1, along, &id), 1);
    EXPECT_GT(registered(), before);
}

}  // namespace
