// Crossings of segments, lines, circles and arcs: where they lie, how many
// there are, and where they lie along the first curve.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "kernel/geometry/curve_crossings.h"

namespace {

// A plain aggregate, so that the tables below can write a point as {x, y, z}; seg, line and arc
// turn it into the double[3] arrays the kernel functions take.
struct P {
    double x, y, z;
};

MeetCurve seg(P a, P b) {
    const double pa[3] = {a.x, a.y, a.z}, pb[3] = {b.x, b.y, b.z};
    return meet_segment(pa, pb);
}

// The two points set the scale as well as the direction: a is at along 0 and b at along 1. With a
// = (0, 0, 0) and b = (1, 0, 0), a crossing at x = 2 has along 2.0 and one at x = -3 has along
// -3.0.
MeetCurve line(P a, P b) {
    const double pa[3] = {a.x, a.y, a.z}, pb[3] = {b.x, b.y, b.z};
    return meet_line(pa, pb);
}

// The start argument serves as a direction from the centre, not as a point on the curve: the
// circle about (1, 0, 0) is given (1, 0, 0), and the one of radius 2 a unit vector. The sweep is
// in radians and signed about the normal, so -M_PI / 2 from +x about +z ends at (0, -1, 0).
MeetCurve arc(P centre, P start, P normal, double radius, double sweep) {
    const double c[3] = {centre.x, centre.y, centre.z}, s[3] = {start.x, start.y, start.z},
                 n[3] = {normal.x, normal.y, normal.z};
    return meet_arc(c, s, n, radius, sweep);
}

// The lists points and along must be equally long, since the loop below checks the count against
// points alone and then indexes both.
struct Case {
    const char *name;
    MeetCurve first, second;
    std::vector<P> points;   // expected, in the order found
    std::vector<double> along;
};

const double kTol = 1e-6;

TEST(CurveCrossings, CrossingsOfPairsOfCurves) {
    // Unit circles whose centres lie 1 apart meet at x = 0.5, so y = ±sqrt(1 - 0.25) = ±0.866.
    const double h = std::sqrt(3.0) / 2;
    // Along a segment, along is the fraction of its length: from x = -2 to 2, the crossing at x =
    // -1 gives (-1 + 2) / 4 = 0.25. Along an arc it is the angle from the start. Where there are
    // two crossings they are listed by rising along. Crossings outside a sweep are dropped: the
    // quarter arc covers angles 0 to pi / 2, so (-1, 0, 0) at pi is missing. Parallel segments
    // give none even where they overlap.
    const Case cases[] = {
        {"segments cross", seg({0, 0, 0}, {2, 0, 0}), seg({1, -1, 0}, {1, 1, 0}), {{1, 0, 0}}, {0.5}},
        {"segments fall short", seg({0, 0, 0}, {1, 0, 0}), seg({2, -1, 0}, {2, 1, 0}), {}, {}},
        {"a line reaches on", line({0, 0, 0}, {1, 0, 0}), seg({2, -1, 0}, {2, 1, 0}), {{2, 0, 0}}, {2.0}},
        {"a line backwards", line({0, 0, 0}, {1, 0, 0}), seg({-3, -1, 0}, {-3, 1, 0}), {{-3, 0, 0}}, {-3.0}},
        {"skew segments", seg({0, 0, 0}, {1, 0, 0}), seg({0.5, -1, 1}, {0.5, 1, 1}), {}, {}},
        {"parallel segments", seg({0, 0, 0}, {1, 0, 0}), seg({0, 0, 0}, {2, 0, 0}), {}, {}},
        {"touching at an end", seg({0, 0, 0}, {1, 0, 0}), seg({1, 0, 0}, {1, 3, 0}), {{1, 0, 0}}, {1.0}},
        {"segment through a circle", seg({-2, 0, 0}, {2, 0, 0}), arc({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 1, 2 * M_PI),
         {{-1, 0, 0}, {1, 0, 0}}, {0.25, 0.75}},
        {"segment through the circle's plane", seg({1, 0, -1}, {1, 0, 1}),
         arc({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 1, 2 * M_PI), {{1, 0, 0}}, {0.5}},
        {"tangent to a circle", seg({-2, 1, 0}, {2, 1, 0}), arc({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 1, 2 * M_PI),
         {{0, 1, 0}}, {0.5}},
        {"quarter arc meets once", seg({-2, 0, 0}, {2, 0, 0}), arc({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 1, M_PI / 2),
         {{1, 0, 0}}, {0.75}},
        {"clockwise arc", seg({0, -2, 0}, {0, 2, 0}), arc({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 1, -M_PI / 2),
         {{0, -1, 0}}, {0.25}},
        {"arc first: along is its angle", arc({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 1, 2 * M_PI),
         seg({0, 0, 0}, {0, 2, 0}), {{0, 1, 0}}, {M_PI / 2}},
        {"coplanar circles", arc({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 1, 2 * M_PI),
         arc({1, 0, 0}, {1, 0, 0}, {0, 0, 1}, 1, 2 * M_PI), {{0.5, h, 0}, {0.5, -h, 0}},
         {M_PI / 3, 5 * M_PI / 3}},
        {"circles in crossing planes", arc({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 1, 2 * M_PI),
         arc({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 1, 2 * M_PI), {{1, 0, 0}, {-1, 0, 0}}, {0, M_PI}},
        // A segment and a circle whose planes part by far less than the
        // tolerance across the circle still cross twice.
        {"segment a hair out of the circle's plane", seg({-2, 0, -1e-8}, {2, 0, 1e-8}),
         arc({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 1, 2 * M_PI), {{-1, 0, -5e-9}, {1, 0, 5e-9}}, {0.25, 0.75}},
        {"concentric circles", arc({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 1, 2 * M_PI),
         arc({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 2, 2 * M_PI), {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<CurveCrossing> found = curve_crossings(c.first, c.second, kTol);
        // This must stop the test on a mismatch, because the loop reads the expected lists by the
        // index of the found crossing.
        ASSERT_EQ(found.size(), c.points.size());
        for (size_t k = 0; k < found.size(); ++k) {
            EXPECT_NEAR(found[k].point[0], c.points[k].x, 1e-9);
            EXPECT_NEAR(found[k].point[1], c.points[k].y, 1e-9);
            EXPECT_NEAR(found[k].point[2], c.points[k].z, 1e-9);
            // Angles are compared without wrapping, so a crossing at the start of a full circle
            // has to come out as 0; 2 pi would fail.
            EXPECT_NEAR(found[k].along, c.along[k], 1e-6);  // angles of the full turn 6.283185
        }
    }
}

TEST(CurveCrossings, CircleThroughThreePoints) {
    const double a[3] = {1, 0, 0}, b[3] = {0, 1, 0}, c[3] = {-1, 0, 0}, d[3] = {2, 0, 0};
    MeetCurve arc_abc, whole;
    ASSERT_TRUE(meet_circle_through(a, b, c, false, &arc_abc));
    ASSERT_TRUE(meet_circle_through(a, b, c, true, &whole));
    EXPECT_NEAR(arc_abc.radius, 1.0, 1e-12);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(arc_abc.centre[k], 0.0, 1e-12);
    EXPECT_NEAR(arc_abc.sweep, M_PI, 1e-12);   // from a through b to c
    EXPECT_NEAR(whole.sweep, 2 * M_PI, 1e-12);
    // The lower half belongs to the whole circle only.
    const MeetCurve down = seg({0, 0, 0}, {0, -2, 0});
    // The segment meets the circle at (0, -1, 0), which is at angle 3 pi / 2 from a and so beyond
    // the arc's sweep of pi.
    EXPECT_TRUE(curve_crossings(arc_abc, down, kTol).empty());
    EXPECT_EQ(curve_crossings(whole, down, kTol).size(), 1u);
    MeetCurve none;
    EXPECT_FALSE(meet_circle_through(a, c, d, true, &none));  // on one line
}

TEST(CurveCrossings, NearestPointOfACurve) {
    double along = 0, distance = 0;
    const double p[3] = {0.5, 2, 0}, q[3] = {3, 0, 0};
    ASSERT_TRUE(curve_nearest(seg({0, 0, 0}, {1, 0, 0}), p, kTol, &along, &distance));
    EXPECT_NEAR(along, 0.5, 1e-12);
    EXPECT_NEAR(distance, 2.0, 1e-12);
    // The foot of q on the segment's line is at along 3, past the end. The result is false rather
    // than the end point at distance 2.
    EXPECT_FALSE(curve_nearest(seg({0, 0, 0}, {1, 0, 0}), q, kTol, &along, &distance));
    // Seen from the centre, p lies at about 76 degrees, inside the half turn. The distance is then
    // its distance from the centre less the radius, sqrt(4.25) - 1 = 1.0616.
    ASSERT_TRUE(curve_nearest(arc({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 1, M_PI), p, kTol, &along, &distance));
    EXPECT_NEAR(distance, std::sqrt(0.25 + 4.0) - 1.0, 1e-12);
}

}  // namespace
