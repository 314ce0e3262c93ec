// The planar hit primitives: a straight path against segments, lines and
// arcs (crossings, the path's own ends, collinear segments, touching
// circles, full circles, ties), an arc path against the same, and the
// tolerances.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "kernel/geometry/constants.h"
#include "model/hits/planar_hits.h"

namespace {

const double kZ[3] = {0, 0, 1};

class PlanarHitsTest : public ::testing::Test {
protected:
    void SetUp() override {
        kernel_constants_compute();  // the full turn in full precision, as after start-up
        const double a = 0.0001, t = 0.001;
        set_hit_tolerances(&a, &t);
    }
    // The straight path from (0, 0) to (10, 0) in the XY plane.
    static HitPath straight(double length = 10) {
        HitPath path;
        const double s[3] = {0, 0, 0}, e[3] = {length, 0, 0};
        EXPECT_EQ(planar_path_straight(s, e, kZ, &path), 1);
        return path;
    }
    // The arc path about the origin from (5, 0), counter-clockwise, a half
    // turn.
    static HitPath half_circle() {
        HitPath path;
        const double c[3] = {0, 0, 0}, s[3] = {5, 0, 0};
        EXPECT_EQ(planar_path_arc(c, s, kZ, 1, kPi, &path), 1);
        return path;
    }
    int segment(HitPath *path, std::vector<double> a, std::vector<double> b, HitRecord *best, int *onward) {
        const double tol = 0.0001;
        int status = -1;
        a.resize(3);
        b.resize(3);
        plane_line_hits_segment(path, a.data(), b.data(), &tol, best, onward, &status);
        return status;
    }
    int arc(HitPath *path, std::vector<double> centre, double radius, std::vector<double> start,
            std::vector<double> end, int sense, HitRecord *best, int *onward) {
        int status = -1;
        double used = 0;
        centre.resize(3);
        start.resize(3);
        end.resize(3);
        if (path->arc)
            plane_arc_hits_arc(path, centre.data(), radius, start.data(), end.data(), sense, best, onward, &status,
                               &used);
        else
            plane_line_hits_arc(path, centre.data(), radius, start.data(), end.data(), sense, best, onward, &status,
                                &used);
        EXPECT_EQ(used, 0.0001);
        return status;
    }
};

TEST_F(PlanarHitsTest, StraightPathAgainstSegments) {
    struct Case {
        const char *what;
        std::vector<double> a, b;
        int status;
        double x, angle;  // the hit's x and turning angle
        int onward;
    };
    const std::vector<Case> cases = {
        {"crossing upwards", {4, -1}, {4, 1}, 0, 4, kPi / 2, 2},
        {"crossing downwards: the upper end continues", {4, 1}, {4, -1}, 0, 4, kPi / 2, 1},
        {"slanted, back over the path", {3, 1}, {5, -1}, 0, 4, kPi / 4, 1},
        {"on the axis past the end", {8, 0}, {14, 0}, 0, 10, 3.141593, 2},
        {"on the axis, ending before the end", {2, 0}, {8, 0}, 1, 0, 0, 0},
        {"an end at S", {0, 0}, {0, 3}, 1, 0, 0, 0},
        {"an end at E: continues to the other end", {10, 0}, {10, 3}, 0, 10, kPi / 2, 2},
        {"other end at E", {13, 3}, {10, 0}, 0, 10, 3 * kPi / 4, 1},
        {"beyond the end", {12, -1}, {12, 1}, 1, 0, 0, 0},
        {"behind the start", {-1, -1}, {-1, 1}, 1, 0, 0, 0},
        {"wholly above", {4, 1}, {6, 2}, 1, 0, 0, 0},
        {"from below, ending on the axis", {4, -1}, {4, 0.00005}, 1, 0, 0, 0},
        {"from the axis upwards", {4, -0.00005}, {4, 2}, 0, 4, kPi / 2, 2},
        {"degenerate", {4, -1}, {4, -1}, 1, 0, 0, 0},
    };
    for (const Case &c : cases) {
        HitPath path = straight();
        HitRecord best;
        int onward = 0;
        EXPECT_EQ(segment(&path, c.a, c.b, &best, &onward), c.status) << c.what;
        if (c.status != 0) {
            EXPECT_EQ(path.length, 10) << c.what;
            EXPECT_EQ(best.hit, 0) << c.what;
            continue;
        }
        EXPECT_NEAR(best.point[0], c.x, 1e-9) << c.what;
        EXPECT_NEAR(path.length, c.x, 1e-9) << c.what;
        EXPECT_NEAR(best.angle, c.angle, 1e-6) << c.what;
        EXPECT_EQ(best.radius, 1e20) << c.what;
        EXPECT_EQ(onward, c.onward) << c.what;
    }
}

TEST_F(PlanarHitsTest, NearerHitShortensThePathAndTiesGoByAngleAndSense) {
    HitPath path = straight();
    HitRecord best;
    int onward = 0;
    ASSERT_EQ(segment(&path, {7, -1}, {7, 1}, &best, &onward), 0);
    ASSERT_EQ(segment(&path, {3, -1}, {3, 1}, &best, &onward), 0);
    EXPECT_EQ(path.length, 3);
    EXPECT_EQ(segment(&path, {5, -1}, {5, 1}, &best, &onward), 1);  // now beyond the end
    // At the same place: a sharper turn wins, a wider one does not.
    EXPECT_EQ(segment(&path, {2, 1}, {4, -1}, &best, &onward), 0);  // turning a quarter turn less
    EXPECT_NEAR(best.angle, kPi / 4, 1e-9);
    EXPECT_EQ(segment(&path, {3, -1}, {3, 1}, &best, &onward), 1);
    // Equal angles: the second wins only when the first had a negative
    // sense, which a segment never has.
    EXPECT_EQ(segment(&path, {2, 1}, {4, -1}, &best, &onward), 1);
    best.sense = -1;
    EXPECT_EQ(segment(&path, {2, 1}, {4, -1}, &best, &onward), 0);
    EXPECT_EQ(best.sense, 0);
    EXPECT_EQ(path.length, 3);
}

TEST_F(PlanarHitsTest, StraightPathAgainstLines) {
    struct Case {
        const char *what;
        double p[3], d[3];
        int status;
        double x, angle;
        int onward;
    };
    const double r = std::sqrt(0.5);
    const Case cases[] = {
        {"upwards", {4, -2, 0}, {0, 1, 0}, 0, 4, kPi / 2, 1},
        {"downwards: taken against its direction", {4, 2, 0}, {0, -1, 0}, 0, 4, kPi / 2, 2},
        {"slanted forwards", {0, -4, 0}, {r, r, 0}, 0, 4, 3 * kPi / 4, 1},
        {"through E", {10, 0, 0}, {r, r, 0}, 0, 10, 3 * kPi / 4, 1},
        {"on the path's carrier", {-5, 0, 0}, {1, 0, 0}, 0, 10, 3.141593, 1},
        {"parallel and off the axis", {-5, 1, 0}, {1, 0, 0}, 1, 0, 0, 0},
        {"crossing beyond the end", {12, -2, 0}, {0, 1, 0}, 1, 0, 0, 0},
        {"through S", {0, 0, 0}, {0, 1, 0}, 1, 0, 0, 0},
    };
    for (const Case &c : cases) {
        HitPath path = straight();
        HitRecord best;
        int onward = 0, status = -1;
        const double tol = 0.0001;
        plane_line_hits_line(&path, c.p, c.d, &tol, &best, &onward, &status);
        EXPECT_EQ(status, c.status) << c.what;
        if (status != 0) continue;
        EXPECT_NEAR(best.point[0], c.x, 1e-9) << c.what;
        EXPECT_NEAR(best.angle, c.angle, 1e-6) << c.what;
        EXPECT_EQ(onward, c.onward) << c.what;
    }
}

TEST_F(PlanarHitsTest, StraightPathAgainstArcs) {
    struct Case {
        const char *what;
        std::vector<double> centre;
        double radius;
        std::vector<double> start, end;
        int sense;
        int status;
        double x, angle;
        int hit_sense, onward;
    };
    const std::vector<Case> cases = {
        // Entering the circle: the first intersection, continuing clockwise
        // (upwards), towards the start of this left half.
        {"left half", {5, 0}, 2, {5, 2}, {5, -2}, 1, 0, 3, kPi / 2, -1, 1},
        {"upper half, met at its end point", {5, 0}, 2, {7, 0}, {3, 0}, 1, 0, 3, kPi / 2, -1, 1},
        // Only the right quarter: met where the path leaves the circle.
        {"right half", {5, 0}, 2, {5, -2}, {5, 2}, 1, 0, 7, kPi / 2, 1, 2},
        {"an arc away from the path", {5, 0}, 2, {5 + std::sqrt(2.0), std::sqrt(2.0)}, {5 - std::sqrt(2.0), std::sqrt(2.0)},
         1, 1, 0, 0, 0, 0},
        {"a full circle", {5, 0}, 2, {7, 0}, {7, 0}, 1, 1, 0, 0, 0, 0},
        {"a circle clear of the path", {5, 3}, 2, {7, 3}, {3, 3}, 1, 1, 0, 0, 0, 0},
        {"beyond the end", {15, 0}, 2, {17, 0}, {13, 0}, -1, 1, 0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        HitPath path = straight();
        HitRecord best;
        int onward = 0;
        EXPECT_EQ(arc(&path, c.centre, c.radius, c.start, c.end, c.sense, &best, &onward), c.status) << c.what;
        if (c.status != 0) continue;
        EXPECT_NEAR(best.point[0], c.x, 1e-9) << c.what;
        EXPECT_NEAR(best.angle, c.angle, 1e-5) << c.what;
        EXPECT_EQ(best.radius, c.radius) << c.what;
        EXPECT_EQ(best.sense, c.hit_sense) << c.what;
        EXPECT_EQ(onward, c.onward) << c.what;
    }
}

TEST_F(PlanarHitsTest, CircleTouchingThePathGivesCandidatesToEitherSide) {
    // The circle touches the axis from above within A at x = 5; its lower
    // half, clockwise from (3, 2) through (5, 0) to (7, 2).
    HitPath path = straight();
    HitRecord best;
    int onward = 0;
    const double y = 2.00005;
    ASSERT_EQ(arc(&path, {5, y}, 2, {7, y}, {3, y}, -1, &best, &onward), 0);
    EXPECT_NEAR(best.point[0], 5 - 0.0001, 1e-12);  // the nearer of x - A and x + A
}

TEST_F(PlanarHitsTest, ArcTiesGoByRadiusAndSense) {
    // The left half of a circle about (12, 0), met at E = (10, 0) by its
    // first intersection (sense -1), again and again at the same angle.
    HitPath path = straight();
    HitRecord best;
    int onward = 0;
    ASSERT_EQ(arc(&path, {12, 0}, 2, {12, 2}, {12, -2}, 1, &best, &onward), 0);
    EXPECT_EQ(best.sense, -1);
    EXPECT_EQ(path.length, 10);
    struct Case {
        int best_sense;
        double best_radius;
        int status;
    } cases[] = {{1, 2, 1}, {0, 2, 1}, {-1, 3, 1}, {-1, 2, 0}, {-1, 1, 0}};
    for (const Case &c : cases) {
        best.sense = c.best_sense;
        best.radius = c.best_radius;
        EXPECT_EQ(arc(&path, {12, 0}, 2, {12, 2}, {12, -2}, 1, &best, &onward), c.status)
            << c.best_sense << " " << c.best_radius;
    }
    // A sharper turn wins whatever the senses.
    best.sense = 1;
    best.angle += 0.1;
    EXPECT_EQ(arc(&path, {12, 0}, 2, {12, 2}, {12, -2}, 1, &best, &onward), 0);
}

TEST_F(PlanarHitsTest, ArcPathAgainstItems) {
    // The path runs counter-clockwise from (5, 0) over the top to (-5, 0).
    {
        HitPath path = half_circle();
        HitRecord best;
        int onward = 0, status = -1;
        double used = 0;
        // A vertical segment at x = 3 meets the circle at (3, 4).
        const double a[3] = {3, 2, 0}, b[3] = {3, 8, 0};
        plane_arc_hits_segment(&path, a, b, &best, &onward, &status, &used);
        ASSERT_EQ(status, 0);
        EXPECT_NEAR(best.point[0], 3, 1e-9);
        EXPECT_NEAR(best.point[1], 4, 1e-9);
        EXPECT_NEAR(path.sweep, std::atan2(4, 3), 1e-9);
        EXPECT_EQ(onward, 1);  // towards (3, 2): the path's own left, the sharper turn
        // A second segment farther along is now beyond the end.
        const double c[3] = {-3, 2, 0}, d[3] = {-3, 8, 0};
        plane_arc_hits_segment(&path, c, d, &best, &onward, &status, &used);
        EXPECT_EQ(status, 1);
        // A segment that stops short of the circle is not met.
        HitPath fresh = half_circle();
        HitRecord none;
        const double e[3] = {3, 0, 0}, f[3] = {3, 3, 0};
        plane_arc_hits_segment(&fresh, e, f, &none, &onward, &status, &used);
        EXPECT_EQ(status, 1);
    }
    {
        HitPath path = half_circle();
        HitRecord best;
        int onward = 0, status = -1;
        double used = 0;
        // The line y = 3 meets the upper half at (4, 3) and (-4, 3).
        const double p[3] = {-20, 3, 0}, d[3] = {1, 0, 0};
        plane_arc_hits_line(&path, p, d, &best, &onward, &status, &used);
        ASSERT_EQ(status, 0);
        EXPECT_NEAR(best.point[0], 4, 1e-9);
        EXPECT_NEAR(best.point[1], 3, 1e-9);
    }
    {
        HitPath path = half_circle();
        HitRecord best;
        int onward = 0;
        // A circle of radius 5 about (5, 5) meets the path at (0, 5): its
        // lower-left quarter, counter-clockwise from (0, 5) down to (5, 0)
        // would start at the hit, so take the arc from (5, 10) round to
        // (0, 5).
        EXPECT_EQ(arc(&path, {5, 5}, 5, {5, 10}, {0, 5}, 1, &best, &onward), 0);
        EXPECT_NEAR(best.point[0], 0, 1e-9);
        EXPECT_NEAR(best.point[1], 5, 1e-9);
        EXPECT_EQ(best.radius, 5);
        // A full circle is never hit; nor is a circle far away.
        HitPath fresh = half_circle();
        HitRecord none;
        EXPECT_EQ(arc(&fresh, {5, 5}, 5, {5, 10}, {5, 10}, 1, &none, &onward), 1);
        EXPECT_EQ(arc(&fresh, {50, 50}, 5, {55, 50}, {45, 50}, 1, &none, &onward), 1);
        // The same circle as the path: only an item end is met.
        EXPECT_EQ(arc(&fresh, {0, 0}, 5, {0, 5}, {-5, 0}, 1, &none, &onward), 0);
        EXPECT_NEAR(none.point[1], 5, 1e-9);
    }
}

TEST_F(PlanarHitsTest, TolerancesAreKept) {
    const double a = 0.03, t = 0.03;
    set_hit_tolerances(&a, &t);
    double got_a = 0, got_t = 0;
    get_hit_tolerances(&got_a, &got_t);
    EXPECT_EQ(got_a, 0.03);
    EXPECT_EQ(got_t, 0.03);
    // The wider A makes a circle 0.02 clear of the path touch it.
    HitPath path = straight();
    HitRecord best;
    int onward = 0, status = -1, sense = -1;
    double used = 0, radius = 2;
    const double centre[3] = {5, 2.02, 0}, start[3] = {7, 2.02, 0}, end[3] = {3, 2.02, 0};
    plane_line_hits_arc(&path, centre, radius, start, end, sense, &best, &onward, &status, &used);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(used, 0.03);
}

}  // namespace
