// Ellipses and elliptical arcs as polygons: full turns, arcs whose ends lie
// on or between the samples, arcs over the zero angle, nearly full arcs,
// a turned major axis, and the default step count.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kernel/state/current_attributes.h"
#include "modeller/interface/ellipse_polygon.h"

namespace {

struct Polygon {
    std::vector<double> xyz;
    int n = 0;
    const double *at(int i) const { return &xyz[3 * size_t(i)]; }
};

Polygon run(double cx, double cy, double ax, double ay, double ratio, double a0, double a1) {
    Polygon p;
    p.xyz.assign(3 * size_t(ellipse_polygon_room()), 0.0);
    int32_t count = -1;
    ellipse_polygon(cx, cy, ax, ay, ratio, a0, a1, nullptr, p.xyz.data(), &count);
    p.n = count;
    return p;
}

TEST(EllipsePolygon, TurnsAndArcs) {
    ellipse_quarter_steps = 2;
    const double q = M_PI / 4, r2 = std::sqrt(0.5);
    // Centre (1, 2), major half-axis 2 along x, minor 1 along y.
    struct Case {
        const char *name;
        double a0, a1;
        int count;
        double first[2], last[2];
    } cases[] = {
        {"full turn from zero starts at -pi", 0, 2 * M_PI, 9, {-1, 2}, {-1, 2}},
        {"full turn from pi/2", M_PI / 2, 5 * M_PI / 2, 9, {1, 3}, {1, 3}},
        {"quarter on samples", 0, 2 * q, 3, {3, 2}, {1, 3}},
        {"quarter between samples", 0.1, 2 * q + 0.1, 5, {1 + 2 * std::cos(0.1), 2 + std::sin(0.1)},
         {1 - 2 * std::sin(0.1), 2 + std::cos(0.1)}},
        {"arc over the zero angle", 7 * q, q, 3, {1 + 2 * r2, 2 - r2}, {1 + 2 * r2, 2 + r2}},
        {"nearly full arc", 0.05, 2 * M_PI - 0.05, 11, {1 + 2 * std::cos(0.05), 2 + std::sin(0.05)},
         {1 + 2 * std::cos(0.05), 2 - std::sin(0.05)}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Polygon p = run(1, 2, 2, 0, 0.5, c.a0, c.a1);
        ASSERT_EQ(p.n, c.count);
        EXPECT_NEAR(p.at(0)[0], c.first[0], 1e-12);
        EXPECT_NEAR(p.at(0)[1], c.first[1], 1e-12);
        EXPECT_NEAR(p.at(p.n - 1)[0], c.last[0], 1e-12);
        EXPECT_NEAR(p.at(p.n - 1)[1], c.last[1], 1e-12);
        // Every point on the ellipse, in the plane z = 0, and each step
        // between samples anticlockwise about the centre (an end point may
        // lie just past its nearest sample).
        for (int i = 0; i < p.n; ++i) {
            const double x = (p.at(i)[0] - 1) / 2, y = p.at(i)[1] - 2;
            EXPECT_NEAR(x * x + y * y, 1.0, 1e-12) << i;
            EXPECT_EQ(p.at(i)[2], 0.0);
            if (i > 1 && i < p.n - 1) {
                const double *a = p.at(i - 1), *b = p.at(i);
                EXPECT_GE((a[0] - 1) * (b[1] - 2) - (a[1] - 2) * (b[0] - 1), -1e-12) << i;
            }
        }
    }
    // The quarter end is exact, not 1e-16 off the axis.
    const Polygon quarter = run(1, 2, 2, 0, 0.5, 0, 2 * q);
    EXPECT_EQ(quarter.at(2)[0], 1.0);
}

TEST(EllipsePolygon, TurnedMajorAxisAndDefaultSteps) {
    // Major half-axis (0, 3): the minor one (ratio 0.5) points along -x.
    ellipse_quarter_steps = 1;
    const Polygon p = run(0, 0, 0, 3, 0.5, 0, M_PI / 2);
    ASSERT_EQ(p.n, 2);
    EXPECT_NEAR(p.at(0)[1], 3, 1e-12);
    EXPECT_NEAR(p.at(1)[0], -1.5, 1e-12);
    EXPECT_NEAR(p.at(1)[1], 0, 1e-12);
    // Without its own setting the import uses the arc approximation count.
    ellipse_quarter_steps = 0;
    int approx = 0;
    get_current_approximation(&approx);
    ASSERT_GT(approx, 0);
    EXPECT_EQ(run(0, 0, 1, 0, 1, 0, 2 * M_PI).n, 4 * approx + 1);
    EXPECT_EQ(ellipse_polygon_room(), 4 * approx + 3);
}

}  // namespace
