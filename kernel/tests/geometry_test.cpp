// Plane normals, intersections, perpendiculars, the circle through three
// points, positions along segments and the point functions with their
// failure messages.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "kernel/geometry/constants.h"
#include "kernel/geometry/geometry.h"
#include "kernel/state/hooks.h"
#include "kernel/messages/output.h"
#include "kernel/geometry/point_functions.h"
#include "program_messages.h"

namespace {

// The array is wrapped in a struct so that the case tables can nest points in braces; an empty {}
// gives the zero point, and .v passes as the plain array the geometry functions take.
struct P {
    double v[3];
};

// Compares each coordinate with an absolute tolerance of 1e-9, so the expected values in the
// tables may be rounded results rather than exact bit patterns; the index in the output tells
// which coordinate is off.
void expect_point(const double got[3], const P &want, const char *what) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want.v[i], 1e-9) << what << " [" << i << "]";
}

// Fetches the expected text from the same message catalogue the kernel reports from, so the tests
// pin the group and number, not the wording. The text must fit in 96 characters with its
// terminating zero, because the string is built up to that zero.
std::string message(int group, int number) {
    char text[96];
    get_message_text_by_value(group, number, text);
    return text;
}

// The working plane hook is shared by the whole process, so it is cleared on both sides of each
// test: AnglesOfPointsAreDegrees installs a turned plane, and if that stayed set the angles
// measured by a later test would be turned too.
class Geometry : public ProgramMessages {
protected:
    void SetUp() override {
        ProgramMessages::SetUp();
        kernel_constants_compute();
        kernel_hooks().working_plane_axes = nullptr;
    }
    void TearDown() override {
        kernel_hooks().working_plane_axes = nullptr;
        ProgramMessages::TearDown();
    }
};

// The two near-collinear rows sit on either side of the 1e-4 limit. With both edges from a
// multiplied by 6 / 3000.5, the cross product 1000 * 0.5 = 500 becomes about 0.002 and counts as a
// plane; in the 1e-5 row the factor is about 2, the cross product becomes about 4e-5, and the
// points count as collinear.
TEST_F(Geometry, PlaneNormalOfCollinearPointsGivesStatusOne) {
    struct Case {
        P a, b, c, normal;
        int status;
    } cases[] = {
        {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 0},
        {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, -1}, 0},
        {{5, 5, 5}, {5, 6, 5}, {5, 5, 9}, {1, 0, 0}, 0},
        {{0, 0, 0}, {1000, 0, 0}, {2000, 0.5, 0}, {0, 0, 1}, 0},  // scaled by 6 / 3000.5: still a plane
        {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {0, 0, 1}, 1},          // collinear
        {{0, 0, 0}, {1, 0, 0}, {2, 1e-5, 0}, {0, 0, 1}, 1},       // within 1e-4 after scaling
        {{3, 3, 3}, {3, 3, 3}, {3, 3, 3}, {0, 0, 1}, 1},          // coincident
    };
    for (const Case &c : cases) {
        double n[3];
        int status = -1;
        plane_normal3(c.a.v, c.b.v, c.c.v, n, &status);
        EXPECT_EQ(status, c.status) << c.c.v[0] << "," << c.c.v[1];
        // Checked for failing rows as well: on status 1 the normal is still written, as the z
        // axis, so a caller that ignores the status gets a unit vector.
        expect_point(n, c.normal, "normal");
        double values[4];
        plane_normal_dist(c.a.v, c.b.v, c.c.v, values, &status);
        // The same failure has another number here: plane_normal3 gives 1 where plane_normal_dist
        // gives 3.
        EXPECT_EQ(status, c.status ? 3 : 0);
        expect_point(values, c.normal, "normal and distance");
        // The fourth value is the normal times point a, the signed distance of the plane from the
        // origin: for the plane through (5, 5, 5) with normal (1, 0, 0) it is 5. On failure it is
        // 0.
        EXPECT_NEAR(values[3], c.status ? 0.0 : n[0] * c.a.v[0] + n[1] * c.a.v[1] + n[2] * c.a.v[2], 1e-12);
    }
}

// Neither the direction nor the normal has unit length, so the result must not depend on their
// scale: the parameter is (-9 * 3) / (-2 * 3) = 4.5, and 10 - 4.5 * 2 = 1 is the height of the
// plane.
TEST_F(Geometry, LinePlaneIntersection) {
    const double p[3] = {0, 0, 10}, d[3] = {0, 0, -2}, q[3] = {7, 7, 1}, n[3] = {0, 0, 3}, along[3] = {1, 1, 0};
    double out[3] = {9, 9, 9};
    int status = -1;
    line_plane_intersection(p, d, q, n, out, &status);
    EXPECT_EQ(status, 0);
    expect_point(out, {{0, 0, 1}}, "hit");
    // The hit above overwrote this with 0; setting the marker again lets the last check show that
    // a parallel line leaves the output alone.
    out[0] = 9;
    line_plane_intersection(p, along, q, n, out, &status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(out[0], 9.0);
}

// The lines are taken as endless: CD runs from y = 1 to y = 2, yet its foot is at y = 0. The
// capture starts before the first call, so the single expected line also proves that the
// successful call reported nothing.
TEST_F(Geometry, CommonPerpendicularAndParallelLines) {
    const double a[3] = {0, 0, 0}, b[3] = {1, 0, 0}, c[3] = {0, 1, 1}, d[3] = {0, 2, 1};
    double f1[3], f2[3];
    int status = -1;
    OutputCapture out;
    lines_common_perpendicular(a, b, c, d, f1, f2, &status);
    EXPECT_EQ(status, 0);
    expect_point(f1, {{0, 0, 0}}, "foot on AB");
    expect_point(f2, {{0, 0, 1}}, "foot on CD");
    // Runs against the direction of AB, so opposite directions must count as parallel too.
    const double e[3] = {0, 5, 0}, f[3] = {-3, 5, 0};
    lines_common_perpendicular(a, b, e, f, f1, f2, &status);
    EXPECT_EQ(status, 3);
    EXPECT_EQ(get_last_status(), 3);
    EXPECT_EQ(out.lines(), (std::vector<std::string>{message(1, 30)}));
}

// Mode 1 meets two lines, mode 2 the circle about a with radius r1 and the line cd, mode 3 two
// circles about a and c. Skew lines give the middle of their common perpendicular, here z = 1
// between 0 and 2. In mode 2 the half chord is sqrt(25 - 9) = 4. In mode 3 the points lie at 8 / 2
// = 4 and sqrt(25 - 16) = 3 to either side; b must lie off the line of centres there, since it
// helps to fix the plane of the circles.
TEST_F(Geometry, CruxOfLinesAndCircles) {
    struct Case {
        P a, b;
        double r1;
        P c, d;
        double r2;
        int mode, status;
        P out1, out2;
    } cases[] = {
        {{0, 0, 0}, {2, 2, 0}, 0, {0, 2, 0}, {2, 0, 0}, 0, 1, 0, {1, 1, 0}, {1, 1, 0}},
        {{0, 0, 0}, {1, 0, 0}, 0, {0, -1, 2}, {0, 1, 2}, 0, 1, 0, {0, 0, 1}, {0, 0, 1}},  // skew
        {{0, 0, 0}, {1, 0, 0}, 0, {0, 1, 0}, {5, 1, 0}, 0, 1, 1, {}, {}},                 // parallel
        {{0, 0, 0}, {}, 5, {-10, 3, 0}, {10, 3, 0}, 0, 2, 0, {-4, 3, 0}, {4, 3, 0}},
        {{0, 0, 0}, {}, -5, {10, 3, 0}, {-10, 3, 0}, 0, 2, 0, {4, 3, 0}, {-4, 3, 0}},
        {{0, 0, 0}, {}, 3, {-10, 3, 0}, {10, 3, 0}, 0, 2, 0, {0, 3, 0}, {0, 3, 0}},  // touching
        {{0, 0, 0}, {}, 2, {-10, 3, 0}, {10, 3, 0}, 0, 2, 1, {}, {}},                // missing
        {{0, 0, 0}, {0, 5, 0}, 5, {8, 0, 0}, {}, 5, 3, 0, {4, -3, 0}, {4, 3, 0}},
        {{0, 0, 0}, {0, 5, 0}, 3, {8, 0, 0}, {}, 3, 3, 1, {}, {}},  // too far apart
        {{0, 0, 0}, {1, 0, 0}, 5, {8, 0, 0}, {9, 0, 0}, 5, 3, 1, {}, {}},  // no common plane
        {{0, 0, 0}, {1, 0, 0}, 0, {0, 1, 0}, {1, 1, 0}, 0, 7, 1, {}, {}},  // unknown mode
    };
    for (const Case &c : cases) {
        // Markers no case expects as a result; a failing call must leave the first one in place.
        double o1[3] = {99, 99, 99}, o2[3] = {99, 99, 99};
        int status = -1;
        crux(c.a.v, c.b.v, c.r1, c.c.v, c.d.v, c.r2, o1, o2, c.mode, &status);
        EXPECT_EQ(status, c.status) << "mode " << c.mode << " r1 " << c.r1;
        if (c.status) {
            EXPECT_EQ(o1[0], 99.0);
            continue;
        }
        expect_point(o1, c.out1, "first point");
        expect_point(o2, c.out2, "second point");
    }
}

// Each mark turns its pair of points into a circle, centre first and then a point on it, so the
// radius is the distance between the two: |CD| = 5 here. Unlike crux, which returns 1, a failure
// gives status 3, sets the last status and reports a message.
TEST_F(Geometry, CruxFunctionChoosesTheModeByItsMarks) {
    const double a[3] = {-10, 3, 0}, b[3] = {10, 3, 0}, c[3] = {0, 0, 0}, d[3] = {0, 5, 0};
    int no = 0, yes = 1, status = -1;
    double o1[3], o2[3];
    OutputCapture out;
    lines_crux(a, b, c, d, &no, &no, o1, o2, &status);  // the lines y = 3 and x = 0
    EXPECT_EQ(status, 0);
    expect_point(o1, {{0, 3, 0}}, "lines");
    lines_crux(a, b, c, d, &no, &yes, o1, o2, &status);  // the circle about C through D, line AB
    EXPECT_EQ(status, 0);
    expect_point(o1, {{-4, 3, 0}}, "circle and line");
    expect_point(o2, {{4, 3, 0}}, "circle and line");
    lines_crux(c, d, a, b, &yes, &no, o1, o2, &status);  // the same with the lines exchanged
    expect_point(o1, {{-4, 3, 0}}, "circle and line");
    // Checked before the failing call, so that the one message found at the end must come from it.
    EXPECT_TRUE(out.lines().empty());
    const double far[3] = {0, 20, 0}, far2[3] = {0, 21, 0};
    // The radii add up to 6, far less than the 20 between the centres, so the circles cannot meet.
    lines_crux(far, far2, c, d, &yes, &yes, o1, o2, &status);  // circles of radius 1 and 5, 20 apart
    EXPECT_EQ(status, 3);
    EXPECT_EQ(get_last_status(), 3);
    EXPECT_EQ(out.lines(), (std::vector<std::string>{message(1, 30)}));
}

// Mark 0 asks for the foot of P on the endless line AB, so a foot at x = -2, before A, is valid.
// Mark 1 uses AB just for its length, 3, and steps that far from A towards P after P is moved
// along z onto the plane through A.
TEST_F(Geometry, PerpendicularFootAndMarkedForm) {
    const double a[3] = {0, 0, 0}, b[3] = {3, 0, 0}, z[3] = {0, 0, 1};
    struct Case {
        P p;
        int mark, status;
        P want;
    } cases[] = {
        {{1, 4, 0}, 0, 0, {1, 0, 0}},
        {{-2, 4, 7}, 0, 0, {-2, 0, 0}},
        {{0, 5, 0}, 1, 0, {0, 3, 0}},   // |AB| from A towards P
        {{0, 5, 7}, 1, 0, {0, 3, 0}},   // P moved onto the plane first
        {{0, 0, 7}, 1, 1, {}},          // moved onto A: no direction
    };
    for (const Case &c : cases) {
        double out[3] = {99, 99, 99};
        int status = -1;
        perpx(c.p.v, a, b, z, out, c.mark, &status);
        EXPECT_EQ(status, c.status);
        if (!c.status) expect_point(out, c.want, "perpx");
    }
    double out[3] = {99, 99, 99};
    int status = -1, zero = 0;
    const double p[3] = {1, 1, 1};
    // A passed twice leaves the line without a direction, which must fail with the output
    // untouched, even without the mark.
    perpx(p, a, a, z, out, zero, &status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(out[0], 99.0);
}

// The arc runs from a through b to c, and the normal is turned so that this sweep is positive. In
// the second row it goes from 0 over -90 to -270 degrees, hence the normal -z and 1.5 pi. The
// start is the unit vector from the centre to a: (4, 3, 5) about (2, 3, 5) with radius 2 gives (1,
// 0, 0).
TEST_F(Geometry, CircleThroughThreePoints) {
    const double pi = std::acos(-1.0);
    struct Case {
        P a, b, c;
        int status;
        P centre;
        double radius;
        P start, normal;
        double sweep;
    } cases[] = {
        {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, 0, {0, 0, 0}, 1, {1, 0, 0}, {0, 0, 1}, pi},
        {{1, 0, 0}, {0, -1, 0}, {0, 1, 0}, 0, {0, 0, 0}, 1, {1, 0, 0}, {0, 0, -1}, 1.5 * pi},
        {{4, 3, 5}, {2, 5, 5}, {0, 3, 5}, 0, {2, 3, 5}, 2, {1, 0, 0}, {0, 0, 1}, pi},
        {{0, 0, 0}, {0, 0, 2}, {2, 0, 2}, 0, {1, 0, 1}, std::sqrt(2.0), {-1 / std::sqrt(2.0), 0, -1 / std::sqrt(2.0)},
         {0, 1, 0}, pi},
        {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, 1, {}, 0, {}, {}, 0},  // collinear
        {{0, 0, 0}, {0, 0, 0}, {2, 2, 2}, 1, {}, 0, {}, {}, 0},  // coincident
    };
    for (const Case &c : cases) {
        double centre[3], start[3], normal[3], radius = -1, sweep = -1;
        int status = -1;
        frame_from_points(c.a.v, c.b.v, c.c.v, centre, &radius, start, normal, &sweep, &status);
        EXPECT_EQ(status, c.status);
        if (c.status) {
            EXPECT_EQ(radius, -1.0);
            continue;
        }
        expect_point(centre, c.centre, "centre");
        EXPECT_NEAR(radius, c.radius, 1e-12);
        expect_point(start, c.start, "start");
        expect_point(normal, c.normal, "normal");
        EXPECT_NEAR(sweep, c.sweep, 1e-12);
    }
}

// The first value tells whether the point is on the line, not whether it is between the ends:
// positions 2 and -0.5 still have flag 1. The second is the projection as a fraction of |AB|,
// given for points off the line as well, so (3, 4, 0) has 0.3.
TEST_F(Geometry, PointOnSegmentTable) {
    const double a[3] = {0, 0, 0}, b[3] = {10, 0, 0};
    struct Case {
        P p;
        double flag, position;
    } cases[] = {
        {{0, 0, 0}, 1, 0},    {{10, 0, 0}, 1, 1},     {{5, 0, 0}, 1, 0.5}, {{20, 0, 0}, 1, 2},
        {{-5, 0, 0}, 1, -0.5}, {{3, 4, 0}, 0, 0.3},   {{-3, 4, 0}, 0, -0.3},
        {{5, 0.0001, 0}, 1, 0.5},  // within the 0.99999 cosine
        {{5e-7, 0, 0}, 0, 0.0},    // within 1e-6 of a: w is the x axis ...
    };
    for (const Case &c : cases) {
        double values[2] = {-9, -9};
        point_on_segment(c.p.v, a, b, values);
        // The flag and position in this row of the table are not used; the branch holds the real
        // expectation, 5e-7 / 10 = 5e-8. The exact comparison works because both sides come from
        // the same literal.
        if (c.p.v[0] == 5e-7) {  // ... which here lies along the line
            EXPECT_EQ(values[0], 1.0);
            EXPECT_NEAR(values[1], 5e-8, 1e-20);
            continue;
        }
        EXPECT_EQ(values[0], c.flag) << c.p.v[0] << "," << c.p.v[1];
        EXPECT_NEAR(values[1], c.position, 1e-9) << c.p.v[0] << "," << c.p.v[1];
    }
    // Ends this close together count as one point, and both values are then zero whatever p is.
    const double same[3] = {0, 0, 5e-7}, p[3] = {1, 1, 1};
    double values[2];
    point_on_segment(p, a, same, values);
    EXPECT_EQ(values[0], 0.0);
    EXPECT_EQ(values[1], 0.0);
}

// Plan angles run counterclockwise from the x axis in the range from 0 up to 360, so (0, -1, 0)
// gives 270 and not -90; a vertical line has plan angle 0. For nearly coincident points the
// elevation is a length instead of an angle: sqrt(9 + 16) * 1e-7 = 5e-7.
TEST_F(Geometry, AnglesOfPointsAreDegrees) {
    const double o[3] = {0, 0, 0};
    struct Case {
        P b;
        double plan, elevation;
    } cases[] = {
        {{0, 0, 5}, 0, 90},    {{0, -1, 0}, 270, 0}, {{1, 1, 0}, 45, 0}, {{-1, 0, 0}, 180, 0},
        {{1, 0, 1}, 0, 45},    {{0, 0, 0}, 0, 0},    {{3e-7, 0, 4e-7}, 0, 5e-7},  // coincident: the distance
    };
    for (const Case &c : cases) {
        double angle = -1;
        fang(o, c.b.v, &angle);
        EXPECT_NEAR(angle, c.plan, 1e-12) << c.b.v[0] << "," << c.b.v[1] << "," << c.b.v[2];
        elevation_angle(o, c.b.v, &angle);
        EXPECT_NEAR(angle, c.elevation, 1e-12) << c.b.v[0] << "," << c.b.v[1] << "," << c.b.v[2];
    }
    const double x[3] = {2, 0, 0}, y[3] = {0, 3, 0}, back[3] = {-1, 0, 0};
    double angle;
    // The middle argument is the vertex of the angle; when another point coincides with it, the
    // result is 0.
    fang3(x, o, y, &angle);
    EXPECT_NEAR(angle, 90.0, 1e-12);
    fang3(x, o, back, &angle);
    EXPECT_NEAR(angle, 180.0, 1e-12);
    fang3(o, o, y, &angle);
    EXPECT_EQ(angle, 0.0);

    // With a working plane turned 90 degrees about z, the world y axis is
    // its x axis.
    kernel_hooks().working_plane_axes = [](double axes[9]) {
        // Three numbers for each axis, x first: the plane's x axis is world y and its y axis is
        // world -x.
        const double turned[9] = {0, 1, 0, -1, 0, 0, 0, 0, 1};
        for (int i = 0; i < 9; ++i) axes[i] = turned[i];
        return 1;
    };
    fang(o, y, &angle);
    EXPECT_NEAR(angle, 0.0, 1e-12);
    // World x has no part along the plane's x axis and -1 along its y axis, hence 270.
    fang(o, x, &angle);
    EXPECT_NEAR(angle, 270.0, 1e-12);
}

TEST_F(Geometry, DropPerpAndPlaneIntersections) {
    const double a[3] = {0, 0, 2}, b[3] = {1, 0, 2}, c[3] = {0, 1, 2}, p[3] = {3, 4, 9};
    double out[3];
    // A nonzero status set beforehand shows that a successful call clears it itself.
    set_last_status(7);
    fdrop(a, b, c, p, out);
    expect_point(out, {{3, 4, 2}}, "drop");
    EXPECT_EQ(get_last_status(), 0);

    const double top[3] = {0, 0, 10}, below[3] = {0, 0, 9};
    // The plane lies at z = 2, well past the second point at z = 9, so the line is extended beyond
    // the points that define it.
    fplax(top, below, a, b, c, out);
    expect_point(out, {{0, 0, 2}}, "plax");
    EXPECT_EQ(get_last_status(), 0);

    int unmarked = 0, marked = 1;
    const double q[3] = {2, 7, 0};
    fperp(a, b, q, out, unmarked);
    expect_point(out, {{2, 0, 2}}, "perp");
    fperp(a, b, q, out, marked);  // |AB| = 1 from A towards Q within the plane of A, B, Q
    // Q - A is (2, 7, -2); its length scales the step to |AB| = 1.
    double len = std::sqrt(4 + 49 + 4);
    expect_point(out, {{2 / len, 7 / len, 2 - 2 / len}}, "marked perp");
    // Coincident points are no failure for fperp: it falls back to B and must still clear this
    // status.
    set_last_status(5);
    fperp(a, a, q, out, unmarked);  // no direction: B
    expect_point(out, {{0, 0, 2}}, "perp of coincident points");
    EXPECT_EQ(get_last_status(), 0);

    const double d[3] = {3, 0, 0}, e[3] = {3, 1, 0}, f[3] = {3, 0, 1};
    double o1[3], o2[3];
    int status = -1;
    // The line is returned as two points 100 apart, here in the +y direction, which is the first
    // normal (0, 0, 1) crossed with the second (1, 0, 0).
    fsurx(a, b, c, d, e, f, o1, o2, &status);  // z = 2 and x = 3 meet in the line along y
    EXPECT_EQ(status, 0);
    expect_point(o1, {{3, 0, 2}}, "surx point");
    expect_point(o2, {{3, 100, 2}}, "surx second point");
}

// One capture spans the four failing calls, so the message list at the end checks their order as
// well as their number: one from fdrop, two from fplax and one from fsurx. The fallbacks differ:
// fdrop returns the point given, fplax the origin, and fsurx leaves its first point alone.
TEST_F(Geometry, PointFunctionFailuresReportAndSetTheStatus) {
    const double a[3] = {0, 0, 0}, b[3] = {1, 1, 1}, c[3] = {2, 2, 2}, p[3] = {5, 0, 0};
    const double x1[3] = {1, 0, 0}, y1[3] = {0, 1, 0}, up[3] = {0, 0, 5}, side[3] = {1, 0, 5};
    const double z1[3] = {0, 0, 1}, x1z[3] = {1, 0, 1}, y1z[3] = {0, 1, 1};
    double out[3], o1[3] = {9, 9, 9}, o2[3];
    int status;
    OutputCapture cap;
    fdrop(a, b, c, p, out);  // collinear plane points
    expect_point(out, {{5, 0, 0}}, "drop keeps the point");
    EXPECT_EQ(get_last_status(), 3);
    fplax(up, side, a, x1, y1, out);  // line parallel to the plane
    expect_point(out, {{0, 0, 0}}, "plax gives the origin");
    EXPECT_EQ(get_last_status(), 3);
    // The failure before left 3 behind; without this reset the next check would pass even if the
    // call set nothing.
    set_last_status(0);
    fplax(up, up, a, x1, y1, out);  // line points coincide
    EXPECT_EQ(get_last_status(), 3);
    fsurx(a, x1, y1, z1, x1z, y1z, o1, o2, &status);  // parallel planes
    EXPECT_EQ(status, 3);
    EXPECT_EQ(get_last_status(), 3);
    EXPECT_EQ(o1[0], 9.0);
    EXPECT_EQ(cap.lines(),
              (std::vector<std::string>{message(2, 50), message(2, 49), message(2, 49), message(2, 52)}));

    // Suppressed messages: the status still tells.
    cap.clear();
    // Suppression must silence the output without hiding the failure, so callers can still rely on
    // the last status. The capture was emptied first, as the four earlier lines would otherwise
    // still be in it.
    set_messages_suppressed(1);
    set_last_status(0);
    fdrop(a, b, c, p, out);
    EXPECT_EQ(get_last_status(), 3);
    EXPECT_TRUE(cap.lines().empty());
}

}  // namespace
