// Face triangulation: triangIt's clean-up, refusals and messages, the
// trapezoidation on random simple polygons (triangle count and area), and
// the loop services it uses.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "graphics/faces/face_triangulation.h"
#include "graphics/faces/loop_chains.h"
#include "graphics/faces/slab_clipping.h"
#include "graphics/faces/loops.h"
#include "graphics/faces/trapezoidation.h"
#include "graphics/testing/graphics_testing.h"
#include "kernel/state/pen_word.h"
#include "graphics/projection/view_parameters.h"
#include "kernel/state/flags.h"
#include "kernel/state/settings.h"
#include "kernel/messages/output.h"
#include "kernel/geometry/random_numbers.h"
#include "model/geometry/contour_segments.h"
#include "model/geometry/service_hooks.h"

namespace {

struct FaceCase {
    std::vector<std::array<double, 3>> points;
    std::vector<int> pens;
};

struct Result {
    int count = 0;
    std::vector<int> corners;
    std::vector<std::string> lines;
    FaceCase cleaned;
};

Result run(FaceCase f) {
    Result r;
    const size_t n = f.points.size();
    if (f.pens.empty()) f.pens.assign(n, 1);
    std::vector<int> dashes(n, 0), thick(n, 0);
    r.corners.assign(n * 6 + 6, 0);
    set_output_sink([&r](const std::string &line) { r.lines.push_back(line); });
    triangIt(reinterpret_cast<double(*)[3]>(f.points.data()), int(n), f.pens.data(), dashes.data(), thick.data(),
             r.corners.data(), &r.count);
    reset_output_sink();
    r.corners.resize(size_t(std::max(r.count, 0)) * 3);
    r.cleaned = f;
    return r;
}

bool has_line(const Result &r, const std::string &text) {
    for (const std::string &l : r.lines)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

// The face motion as a user switches it: PATCH4079, read when the
// triangulation is attached at start-up.
void set_face_motion_setting(int on) {
    vel_putenv(on ? "PATCH4079=yes" : "PATCH4079=no");
    attach_face_triangulation();
}

class Faces : public ::testing::Test {
protected:
    void SetUp() override {
        set_face_motion_setting(0);
        set_messages_suppressed(0);
        set_strict_planarity(0);
    }
    void TearDown() override { set_messages_suppressed(0); }
};

// The signed area of triangles over 2D points (x, y) with 1-based corners.
double triangles_area(const std::vector<double> &xy, const int (*t)[3], int count) {
    double sum = 0;
    for (int k = 0; k < count; ++k) {
        const double *a = &xy[size_t(2 * (t[k][0] - 1))], *b = &xy[size_t(2 * (t[k][1] - 1))],
                     *c = &xy[size_t(2 * (t[k][2] - 1))];
        sum += 0.5 * ((b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]));
    }
    return sum;
}

double polygon_area(const std::vector<double> &xy, size_t first, size_t n) {
    double sum = 0;
    for (size_t i = 0; i < n; ++i) {
        const double *a = &xy[2 * (first + i)], *b = &xy[2 * (first + (i + 1) % n)];
        sum += a[0] * b[1] - b[0] * a[1];
    }
    return 0.5 * sum;
}

// A random star-shaped (hence simple) polygon, anticlockwise.
std::vector<double> random_polygon(std::mt19937 &gen, int n) {
    std::uniform_real_distribution<double> angle(0, 2 * M_PI), radius(0.2, 1.0);
    std::vector<double> angles(static_cast<size_t>(n));
    for (double &a : angles) a = angle(gen);
    std::sort(angles.begin(), angles.end());
    std::vector<double> xy;
    for (double a : angles) {
        const double r = radius(gen);
        xy.push_back(r * std::cos(a));
        xy.push_back(r * std::sin(a));
    }
    return xy;
}

}  // namespace

TEST_F(Faces, RepeatedFirstPointAndStraightCornerAreSqueezedOut) {
    Result r = run({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}}, {}});
    ASSERT_EQ(r.count, 2);
    for (int c : r.corners) EXPECT_TRUE(c >= 1 && c <= 4) << c;
    // A point in the middle of a side goes; the corners refer to the four left.
    r = run({{{0, 0, 0}, {0.5, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {}});
    ASSERT_EQ(r.count, 2);
    for (int c : r.corners) EXPECT_TRUE(c >= 1 && c <= 4) << c;
}

TEST_F(Faces, SquareWithAHoleGivesEightTrianglesOnVisibleVertices) {
    // O1 O2 O3 O4(pen-up) H1 H2 H3 H4 H1(pen-up) O4
    FaceCase f = {{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {3, 3, 0}, {3, 7, 0}, {7, 7, 0}, {7, 3, 0},
                   {3, 3, 0}, {0, 10, 0}},
                  {1, 1, 1, -1, 1, 1, 1, 1, -1, 1}};
    Result r = run(f);
    ASSERT_EQ(r.count, 8);
    for (int k = 0; k < r.count; ++k) {
        int hole_corners = 0;
        for (int c = 0; c < 3; ++c) {
            const int v = r.corners[size_t(3 * k + c)];
            EXPECT_NE(v, 4);
            EXPECT_NE(v, 9);
            if (v >= 5 && v <= 8) ++hole_corners;
        }
        EXPECT_LT(hole_corners, 3);
    }
    EXPECT_EQ(triangle_vertex_pen(4), -1);
    EXPECT_EQ(triangle_vertex_pen(5), 1);
}

TEST_F(Faces, RefusalsPrintTheirMessagesAndGiveNoTriangle) {
    // Crossing edges: shown even while messages are suppressed.
    set_messages_suppressed(1);
    Result r = run({{{0, 0, 0}, {1, 1, 0}, {1, 0, 0}, {0, 1, 0}}, {}});
    EXPECT_EQ(r.count, 0);
    EXPECT_TRUE(has_line(r, "Polygon is self-intersecting near (0.000000,0.000000,0.000000)"));
    set_messages_suppressed(0);

    std::vector<std::array<double, 3>> many(4097);
    for (size_t i = 0; i < many.size(); ++i) many[i] = {std::cos(i * 0.001), std::sin(i * 0.001), 0};
    r = run({many, {}});
    EXPECT_EQ(r.count, 0);
    EXPECT_TRUE(has_line(r, "**** Too many vertices in the Velko item ****"));

    r = run({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0.01}, {0, 1, 0}}, {}});
    EXPECT_EQ(r.count, 0);
    EXPECT_TRUE(has_line(r, "(E) Face is not planar. It will be skipped."));

    r = run({{{2, 3, 4}, {1, 0, 0}}, {}});
    EXPECT_EQ(r.count, 0);
    EXPECT_TRUE(has_line(r, "**** Incorrect solid definition near coordinates (2.000000,3.000000,4.000000) ****"));

    // The suppressible refusals say nothing while messages are suppressed.
    set_messages_suppressed(1);
    r = run({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0.01}, {0, 1, 0}}, {}});
    EXPECT_EQ(r.count, 0);
    EXPECT_TRUE(r.lines.empty());
}

TEST_F(Faces, FacesInEveryPlaneAndTheFaceMotionLeaveThePointsInPlace) {
    const std::vector<std::array<double, 3>> tilted = {{1, 2, 3}, {4, 2, 7}, {4, 6, 7}, {1, 6, 3}};
    for (int motion = 0; motion <= 1; ++motion) {
        set_face_motion_setting(motion);
        for (const auto &pts : {std::vector<std::array<double, 3>>{{0, 0, 0}, {0, 1, 0}, {0, 1, 1}, {0, 0, 1}},
                                std::vector<std::array<double, 3>>{{0, 0, 5}, {1, 0, 5}, {1, 1, 5}, {0, 1, 5}},
                                tilted}) {
            FaceCase f = {pts, {}};
            std::vector<std::array<double, 3>> work = pts;
            std::vector<int> pens(4, 1), zeros(4, 0), corners(30);
            int count = 0;
            triangIt(reinterpret_cast<double(*)[3]>(work.data()), 4, pens.data(), zeros.data(), zeros.data(),
                     corners.data(), &count);
            EXPECT_EQ(count, 2);
            for (size_t i = 0; i < pts.size(); ++i)
                for (int k = 0; k < 3; ++k) EXPECT_NEAR(work[i][size_t(k)], pts[i][size_t(k)], 1e-12);
        }
    }
}

// With the face motion on, a tilted face reaches the trapezoidation laid
// into the XY plane, its first point at the origin and its first edge along
// x; without it, projected onto the coordinate plane nearest to it (here
// y-z).
TEST_F(Faces, TheFaceMotionLaysATiltedFaceIntoTheXyPlaneForTheTrapezoidation) {
    static std::vector<std::array<double, 2>> seen;
    const std::vector<std::array<double, 3>> tilted = {{1, 2, 3}, {4, 2, 7}, {4, 6, 7}, {1, 6, 3}};
    const struct {
        int motion;
        std::vector<std::array<double, 2>> starts;
    } cases[] = {{1, {{0, 0}, {5, 0}, {5, 4}, {0, 4}}}, {0, {{2, 3}, {2, 7}, {6, 7}, {6, 3}}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.motion);
        set_face_motion_setting(c.motion);
        seen.clear();
        model_service_hooks().triangulate_segments = [](int n, int (*triangles)[3]) {
            const ContourSegment *table = contour_segment_table();
            for (int k = 1; k <= n; ++k) seen.push_back({table[k].start[0], table[k].start[1]});
            return triangulate_segment_table(n, triangles);
        };
        std::vector<std::array<double, 3>> work = tilted;
        std::vector<int> pens(4, 1), zeros(4, 0), corners(30);
        int count = 0;
        triangIt(reinterpret_cast<double(*)[3]>(work.data()), 4, pens.data(), zeros.data(), zeros.data(),
                 corners.data(), &count);
        EXPECT_EQ(count, 2);
        ASSERT_EQ(seen.size(), c.starts.size());
        // The loop may have been turned round: each corner once, in any order.
        for (const auto &expected : c.starts) {
            const auto at = std::find_if(seen.begin(), seen.end(), [&](const std::array<double, 2> &p) {
                return std::fabs(p[0] - expected[0]) < 1e-9 && std::fabs(p[1] - expected[1]) < 1e-9;
            });
            EXPECT_NE(at, seen.end()) << expected[0] << "," << expected[1];
        }
    }
}

TEST_F(Faces, TrapezoidationSmallCases) {
    Trapezoidation t(64);
    int tri[128][3];
    // A triangle, and a square with a square hole (hole clockwise).
    ASSERT_TRUE(fill_trapezoid_segments(t, {3}, {0, 0, 1, 0, 0, 1}));
    EXPECT_EQ(t.triangulate(3, tri), 1);
    const std::vector<double> xy = {0, 0, 10, 0, 10, 10, 0, 10, 3, 3, 3, 7, 7, 7, 7, 3};
    for (int round = 0; round < 20; ++round) {
        random_seed(unsigned(round));
        ASSERT_TRUE(fill_trapezoid_segments(t, {4, 4}, xy));
        const int count = t.triangulate(8, tri);
        ASSERT_EQ(count, 8);
        EXPECT_NEAR(triangles_area(xy, tri, count), 100 - 16, 1e-9);
        for (int k = 0; k < count; ++k) {
            int hole = 0;
            for (int c = 0; c < 3; ++c) hole += tri[k][c] >= 5;
            EXPECT_LT(hole, 3);
        }
    }
    // Two vertices at the same height, and a comb with long reflex chains.
    std::vector<double> comb = {0, 0, 40, 0};
    for (int k = 19; k >= 0; --k) {
        comb.insert(comb.end(), {2.0 * k + 2, 10.0, 2.0 * k + 1, 1.0});
    }
    comb.insert(comb.end(), {0, 10});
    const int n = int(comb.size() / 2);
    ASSERT_TRUE(fill_trapezoid_segments(t, {n}, comb));
    const int count = t.triangulate(n, tri);
    EXPECT_EQ(count, n - 2);
    EXPECT_NEAR(triangles_area(comb, tri, count), polygon_area(comb, 0, size_t(n)), 1e-9);
}

TEST_F(Faces, RandomSimplePolygonsGiveNMinus2TrianglesOfTheirArea) {
    std::mt19937 gen(12345);
    // Many seeds through the program's tables, and 10,000 vertices through
    // tables sized for them.
    for (int seed = 0; seed < 60; ++seed) {
        const int n = 3 + int(gen() % 4000);
        const std::vector<double> xy = random_polygon(gen, n);
        random_seed(unsigned(seed));
        Trapezoidation &t = Trapezoidation::program_tables();
        ASSERT_TRUE(fill_trapezoid_segments(t, {n}, xy));
        std::vector<std::array<int, 3>> tri(size_t(2 * n));
        const int count = triangulate_segment_table(n, reinterpret_cast<int(*)[3]>(tri.data()));
        ASSERT_EQ(count, n - 2) << "seed " << seed << " n " << n;
        EXPECT_NEAR(triangles_area(xy, reinterpret_cast<int(*)[3]>(tri.data()), count), polygon_area(xy, 0, size_t(n)),
                    1e-9);
    }
    Trapezoidation big(10000);
    for (int seed = 0; seed < 8; ++seed) {
        const std::vector<double> xy = random_polygon(gen, 10000);
        random_seed(unsigned(100 + seed));
        ASSERT_TRUE(fill_trapezoid_segments(big, {10000}, xy));
        std::vector<std::array<int, 3>> tri(20000);
        const int count = big.triangulate(10000, reinterpret_cast<int(*)[3]>(tri.data()));
        ASSERT_EQ(count, 9998) << "seed " << seed;
        EXPECT_NEAR(triangles_area(xy, reinterpret_cast<int(*)[3]>(tri.data()), count),
                    polygon_area(xy, 0, 10000), 1e-9);
    }
}

TEST_F(Faces, PolygonsWithManyHolesGiveNPlus2HMinus2Triangles) {
    std::mt19937 gen(99);
    for (int seed = 0; seed < 40; ++seed) {
        // A square whose bottom edge zig-zags through random points, and up
        // to 30 small random quadrilateral holes (clockwise) in cells of
        // its middle.
        const int zigzag = int(gen() % 300);
        std::vector<double> xs;
        std::uniform_real_distribution<double> along(0.5, 99.5), depth(0.0, 10.0);
        for (int k = 0; k < zigzag; ++k) xs.push_back(along(gen));
        std::sort(xs.begin(), xs.end());
        std::vector<double> xy = {0, 0};
        for (double x : xs) xy.insert(xy.end(), {x, -depth(gen)});
        xy.insert(xy.end(), {100, 0, 100, 100, 0, 100});
        const int outer = int(xy.size() / 2);
        double area = polygon_area(xy, 0, size_t(outer));
        std::vector<int> counts = {outer};
        std::uniform_real_distribution<double> jitter(0.1, 0.9);
        const int holes = int(gen() % 31);
        for (int h = 0; h < holes; ++h) {
            const double x0 = 22 + 6 * (h % 6), y0 = 22 + 6 * (h / 6);
            const std::vector<double> quad = {x0 + jitter(gen), y0 + jitter(gen), x0 + jitter(gen), y0 + 4 + jitter(gen),
                                              x0 + 4 + jitter(gen), y0 + 4 + jitter(gen), x0 + 4 + jitter(gen),
                                              y0 + jitter(gen)};
            xy.insert(xy.end(), quad.begin(), quad.end());
            area += polygon_area(xy, xy.size() / 2 - 4, 4);
            counts.push_back(4);
        }
        const int n = int(xy.size() / 2);
        random_seed(unsigned(seed));
        Trapezoidation &t = Trapezoidation::program_tables();
        ASSERT_TRUE(fill_trapezoid_segments(t, counts, xy));
        std::vector<std::array<int, 3>> tri(size_t(2 * n));
        const int count = triangulate_segment_table(n, reinterpret_cast<int(*)[3]>(tri.data()));
        ASSERT_EQ(count, n + 2 * holes - 2) << "seed " << seed;
        EXPECT_NEAR(triangles_area(xy, reinterpret_cast<int(*)[3]>(tri.data()), count), area, 1e-7);
    }
}

TEST_F(Faces, FourThousandNinetySixVerticesFitTheSegmentTable) {
    // 4096 vertices fit the program's segment table.
    std::mt19937 gen(7);
    const std::vector<double> xy = random_polygon(gen, 4096);
    Trapezoidation &t = Trapezoidation::program_tables();
    ASSERT_TRUE(fill_trapezoid_segments(t, {4096}, xy));
    std::vector<std::array<int, 3>> tri(8192);
    EXPECT_EQ(triangulate_segment_table(4096, reinterpret_cast<int(*)[3]>(tri.data())), 4094);
    // One vertex more does not fit.
    std::vector<double> more = random_polygon(gen, 4097);
    EXPECT_FALSE(fill_trapezoid_segments(t, {4097}, more));

    // triangIt on a face of 4096 vertices: the corners that are straight
    // within its tolerance go, the rest gives m - 2 triangles.
    FaceCase face;
    for (size_t k = 0; k < 4096; ++k) face.points.push_back({xy[2 * k], xy[2 * k + 1], 0.0});
    const Result r = run(face);
    const int m = r.corners.empty() ? 0 : *std::max_element(r.corners.begin(), r.corners.end());
    EXPECT_GT(m, 4000);
    EXPECT_EQ(r.count, m - 2);
}

TEST_F(Faces, AFailedTriangulationLeavesThePointsWhereTheyWere) {
    // The face motion moves the points while the face is triangulated; a
    // triangulation that gives nothing (here: no trapezoidation) must not
    // leave them moved.
    set_face_motion_setting(1);
    model_service_hooks().triangulate_segments = nullptr;
    const std::vector<std::array<double, 3>> tilted = {{1, 2, 3}, {4, 2, 7}, {4, 6, 7}, {1, 6, 3}};
    std::vector<std::array<double, 3>> work = tilted;
    std::vector<int> pens(4, 1), zeros(4, 0), corners(30);
    int count = -1;
    set_messages_suppressed(1);
    triangIt(reinterpret_cast<double(*)[3]>(work.data()), 4, pens.data(), zeros.data(), zeros.data(), corners.data(),
             &count);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(work, tilted);
    attach_face_triangulation();
}

TEST_F(Faces, LoopOrientationAndFlattening) {
    const double square[4][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    const double up[3] = {0, 0, 1};
    int o = -1;
    dorien(square, 4, 0, up, &o);
    EXPECT_EQ(o, 0);
    const double clockwise[4][3] = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    dorien(clockwise, 4, 0, up, &o);
    EXPECT_EQ(o, 1);

    // Collinear first points: the plane comes from points 1, 2 and 4; a
    // point 0.001 off is projected, or refused under strict planarity.
    double pts[5][3] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0.01}};
    double normal[3];
    int status = -1;
    std::vector<std::string> lines;
    set_output_sink([&lines](const std::string &line) { lines.push_back(line); });
    flatten_to_plane(pts, 5, normal, 1, 1, 1, &status);
    EXPECT_EQ(status, 0);
    EXPECT_NEAR(std::fabs(normal[2]), 1.0, 1e-12);
    EXPECT_NEAR(pts[4][2], 0.0, 1e-12);
    EXPECT_EQ(lines.size(), 1u);
    set_strict_planarity(1);
    pts[4][2] = 0.01;
    flatten_to_plane(pts, 5, normal, 1, 1, 1, &status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(pts[4][2], 0.01);
    reset_output_sink();
    set_strict_planarity(0);
}

TEST_F(Faces, SegmentsChainIntoLoopsJoinedByBridgesThatSplitBack) {
    auto pp = [](double x, double y, int w = 0) {
        PointPen p;
        p.point[0] = x;
        p.point[1] = y;
        p.word = w;
        return p;
    };
    // Two triangles, their segments shuffled and one of them reversed.
    const std::vector<PointPen> segments = {pp(0, 0, 5), pp(1, 0), pp(10, 0, 6), pp(11, 0), pp(0, 1), pp(0, 0),
                                            pp(11, 0), pp(10, 1), pp(1, 0), pp(0, 1), pp(10, 1), pp(10, 0)};
    int several = 0;
    const std::vector<PointPen> out = chain_segments_to_loops(segments, &several);
    EXPECT_EQ(several, 1);
    ASSERT_EQ(out.size(), 8u);  // 3 + 3 points, and the two bridge ends
    EXPECT_EQ(out[2].word, kLoopGapWord);
    EXPECT_EQ(out[3].point[0], 10.0);
    EXPECT_EQ(out[6].word, kLoopGapWord);
    EXPECT_EQ(out[6].point[0], 10.0);
    EXPECT_EQ(out[7].word, 5);
    EXPECT_EQ(out[7].point[1], 1.0);
    EXPECT_EQ(loop_has_gap(out), 0);  // 8 points or fewer never count
    std::vector<int> per_point;
    std::vector<std::pair<int, int>> table;
    EXPECT_EQ(split_loops(out, &per_point, &table), 2);
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[1], std::make_pair(3, 5));
    EXPECT_EQ(per_point, (std::vector<int>{1, 1, -2, 2, 2, 2, -2, 1}));

    // A branch: a spur from a square's corner is walked out and back.
    const std::vector<PointPen> spur = {pp(0, 0, 1), pp(1, 0), pp(1, 0), pp(1, 1), pp(1, 1), pp(0, 1),
                                        pp(0, 1),    pp(0, 0), pp(1, 1, 2), pp(2, 2), pp(2, 2), pp(1, 1)};
    const std::vector<PointPen> walked = chain_segments_to_loops(spur, &several);
    EXPECT_EQ(several, 0);
    ASSERT_EQ(walked.size(), 6u);
    EXPECT_EQ(walked[2].point[0], 1.0);
    EXPECT_EQ(walked[2].word, 2);
    EXPECT_EQ(walked[3].point[0], 2.0);
    EXPECT_EQ(walked[4].point[0], 1.0);

    std::vector<PointPen> kept;
    std::vector<int> counts;
    EXPECT_EQ(split_outline_loops({pp(0, 0), pp(4, 0), pp(4, 4, kLoopGapWord), pp(1, 1), pp(1, 2), pp(2, 2)}, &kept,
                                  &counts),
              2);
    EXPECT_EQ(kept.size(), 5u);
    EXPECT_EQ(counts, (std::vector<int>{2, 3}));
    // The outline comes back from the hole to the vertex it left it at.
    EXPECT_EQ(split_outline_loops({pp(0, 0), pp(4, 0), pp(4, 4), pp(0, 4, kLoopGapWord), pp(1, 1), pp(1, 2),
                                   pp(2, 2), pp(1, 1, kLoopGapWord), pp(0, 4)},
                                  &kept, &counts),
              2);
    EXPECT_EQ(counts, (std::vector<int>{4, 3}));
    EXPECT_EQ(kept[3].point[1], 4.0);
}

namespace {

PointPen at(double x, double y, int32_t word = 1) {
    PointPen p;
    p.point[0] = x;
    p.point[1] = y;
    p.word = word;
    return p;
}

// The segments of a closed loop of corners, two points each.
void add_loop_segments(std::vector<PointPen> *segments, const std::vector<std::pair<double, double>> &corners) {
    for (size_t i = 0; i < corners.size(); ++i) {
        const auto &a = corners[i], &b = corners[(i + 1) % corners.size()];
        segments->push_back(at(a.first, a.second));
        segments->push_back(at(b.first, b.second));
    }
}

}  // namespace

// In a principal view a four-point outline clipped on y carries edge pens:
// an edge without one takes the given pen, solid; the cut style replaces
// the pen, dash and thickness it sets (the thickness less one).
TEST_F(Faces, SectionEdgesTakeTheCutStyle) {
    const std::vector<PointPen> square = {at(0, 0, 0), at(10, 0, 0), at(10, 10, 0), at(0, 10, pack_pen_word(4, 2, 1))};
    const int given = pack_pen_word(7, 3, 1);
    struct Case {
        const char *name;
        EdgePenOverride style;
        int bottom, right;  // the words of the crossings on the lower level (edges 4-1 and 2-3)
    } cases[] = {
        {"off", {0, 5, 3, 4}, pack_pen_word(4, 2, 1), pack_pen_word(7, 0, 1)},
        {"pen, dash and thickness", {1, 5, 3, 4}, pack_pen_word(5, 3, 3), pack_pen_word(5, 3, 3)},
        {"the pen only", {1, 9, 0, 0}, pack_pen_word(9, 2, 1), pack_pen_word(9, 0, 1)},
    };
    view_state().view_kind = 1;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        edge_pen_override() = c.style;
        SlabClip clip;
        ASSERT_EQ(clip_outline_to_slab(square, 2, 2, 5, given, &clip), 1);
        ASSERT_EQ(clip.lower.size(), 2u);
        std::vector<int> words = {clip.lower[0].word, clip.lower[1].word};
        std::sort(words.begin(), words.end());
        std::vector<int> expected = {c.bottom, c.right};
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(words, expected);
    }
    edge_pen_override() = EdgePenOverride();
    view_reset();
}

TEST_F(Faces, ASquareClippedToASlabIsOnePieceWithFourCrossings) {
    const std::vector<PointPen> square = {at(0, 0), at(10, 0), at(10, 10), at(0, 10)};
    SlabClip clip;
    EXPECT_EQ(clip_outline_to_slab(square, 2, 2, 5, 1, &clip), 1);
    ASSERT_EQ(clip.lower.size(), 2u);
    ASSERT_EQ(clip.upper.size(), 2u);
    std::vector<PointPen> low, high;
    collect_crossing_points(clip, 4, &low, &high);
    EXPECT_EQ(low.size(), 2u);
    EXPECT_EQ(high.size(), 2u);
    const std::vector<PointPen> piece = link_pieces(square, &clip);
    ASSERT_EQ(piece.size(), 4u);
    int on_lower = 0, on_upper = 0;
    for (const PointPen &p : piece) {
        on_lower += p.point[1] == 2.0;
        on_upper += p.point[1] == 5.0;
    }
    EXPECT_EQ(on_lower, 2);
    EXPECT_EQ(on_upper, 2);
    EXPECT_TRUE(link_pieces(square, &clip).empty());

    // Wholly on the upper level: 0; wholly below: no pair.
    const std::vector<PointPen> flat = {at(0, 5), at(4, 5), at(8, 5)};
    EXPECT_EQ(clip_outline_to_slab(flat, 2, 2, 5, 1, &clip), 0);
    const std::vector<PointPen> below = {at(0, 0), at(4, 0), at(4, 1)};
    EXPECT_EQ(clip_outline_to_slab(below, 2, 2, 5, 1, &clip), -1);

    // A vertex on the lower level is a boundary vertex, inside with the
    // compatibility setting, which only a yes turns on.
    const double on_level[3] = {3, 2, 0};
    EXPECT_EQ(classify_against_slab(on_level, 2, 2, 5), -1);
    vel_putenv("PATCH2928=yes");
    read_slab_compatibility_setting();
    EXPECT_EQ(classify_against_slab(on_level, 2, 2, 5), 0);
    vel_putenv("PATCH2928=no");
    read_slab_compatibility_setting();
    EXPECT_EQ(classify_against_slab(on_level, 2, 2, 5), -1);
    const double above[3] = {3, 7, 0}, upper[3] = {3, 5, 0}, lower[3] = {3, 1, 0};
    EXPECT_EQ(classify_against_slab(above, 2, 2, 5), 2);
    EXPECT_EQ(classify_against_slab(upper, 2, 2, 5), 1);
    EXPECT_EQ(classify_against_slab(lower, 2, 2, 5), -2);
}

TEST_F(Faces, SlabLevelsCutGroupsOfOverlappingLoops) {
    int several = 0, kind = 0;
    std::vector<double> levels;
    // An outer loop with a hole: one group along the longer axis x.
    std::vector<PointPen> segments;
    add_loop_segments(&segments, {{0, 0}, {10, 0}, {10, 4}, {0, 4}});
    add_loop_segments(&segments, {{3, 1}, {3, 2}, {4, 2}, {4, 1}});
    std::vector<PointPen> outline = chain_segments_to_loops(segments, &several);
    ASSERT_GT(outline.size(), 7u);
    EXPECT_EQ(slab_levels(&outline, &kind, &levels), 3);
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(levels, (std::vector<double>{-1, 5, 11}));
    // Two loops side by side: a level for each.
    segments.clear();
    add_loop_segments(&segments, {{0, 0}, {2, 0}, {2, 2}, {0, 2}});
    add_loop_segments(&segments, {{5, 0}, {7, 0}, {7, 2}, {5, 2}});
    outline = chain_segments_to_loops(segments, &several);
    EXPECT_EQ(slab_levels(&outline, &kind, &levels), 4);
    EXPECT_EQ(levels, (std::vector<double>{-1, 1, 6, 8}));
    // One loop: nothing to do.
    const std::vector<PointPen> one = {at(0, 0), at(1, 0), at(1, 1)};
    outline = one;
    EXPECT_EQ(slab_levels(&outline, &kind, &levels), 0);
}
