// The region workers: the boundary walk around a seed point over lines and
// arcs, FLOOD with its islands and checks, the g-dimension setters and
// construction, the punch worker's block, its polygon given vertex by
// vertex, and eject.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

#include <unistd.h>

#include "commands/creation/regions/boundary_trace.h"
#include "commands/creation/regions/flood.h"
#include "commands/creation/regions/gdim_construct.h"
#include "commands/creation/regions/polygon_punch.h"
#include "commands/creation/regions/punch_internal.h"
#include "commands/creation/tests/creation_fixture.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/projection/view_projection.h"
#include "kernel/geometry/constants.h"
#include "kernel/state/flags.h"
#include "kernel/state/settings.h"
#include "model/build/item_builders.h"

namespace {

using XY = std::pair<double, double>;

XY rounded(const double p[3]) { return {std::round(p[0] * 1e6) / 1e6, std::round(p[1] * 1e6) / 1e6}; }

double signed_area(const std::vector<PointPen> &v) {
    double a = 0;
    for (size_t k = 0; k < v.size(); ++k) {
        const double *p = v[k].point, *q = v[(k + 1) % v.size()].point;
        a += p[0] * q[1] - q[0] * p[1];
    }
    return a / 2;
}

class RegionsTest : public CreationTest {
protected:
    void SetUp() override {
        CreationTest::SetUp();
        kernel_constants_compute();  // 2 pi in full precision, as after start-up
    }
    void TearDown() override {
        vel_putenv("PATCH3887=");
        view_state() = ViewState{};
        CreationTest::TearDown();
    }
    // The boundary around the seed; its status and what it printed.
    int trace(double x, double y, BoundaryTraceResult *result, std::string *printed = nullptr, int app = 0) {
        BoundaryTraceRequest request;
        request.seed[0] = x;
        request.seed[1] = y;
        request.approximation = app;
        OutputCapture out;
        const int status = boundary_trace(request, result);
        if (printed) *printed = out.text();
        return status;
    }
    static std::set<XY> corners(const BoundaryTraceResult &r) {
        std::set<XY> s;
        for (const PointPen &v : r.vertices) s.insert(rounded(v.point));
        return s;
    }
};

const char *const kSquare[] = {"LINES;A (0,0,0),(10,0,0);;", "LINES;A (10,0,0),(10,10,0);;",
                               "LINES;A (10,10,0),(0,10,0);;", "LINES;A (0,10,0),(0,0,0);;"};

TEST_F(RegionsTest, TheWalkFindsTheSmallestRegionAroundTheSeed) {
    struct Case {
        const char *name;
        std::vector<std::string> extra;
        double x, y;
        std::set<XY> expected;
    };
    const std::set<XY> square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const Case cases[] = {
        {"four lines", {}, 5, 5, square},
        // A line across the square, reaching beyond it: the part right of it.
        {"crossing line", {"LINES;A (4,-5,0),(4,15,0);;"}, 7, 5, {{4, 0}, {10, 0}, {10, 10}, {4, 10}}},
        // The ray meets an inner square first: the walk goes on beyond it.
        {"island first", {"LINES;A (3,3,0),(7,3,0),(7,7,0),(3,7,0),(3,3,0);;"}, 1, 5, square},
        // A seed inside the inner square gives the inner square.
        {"inner square", {"LINES;A (3,3,0),(7,3,0),(7,7,0),(3,7,0),(3,3,0);;"}, 5, 5, {{3, 3}, {7, 3}, {7, 7}, {3, 7}}},
        // A line that ends at a corner leaves the region as it was.
        {"outside spur", {"LINES;A (10,10,0),(15,15,0);;"}, 5, 5, square},
        // A line that meets an edge from outside is no hit of the walk
        // along it (it leads away from the region's side): no vertex there.
        {"spur outside an edge", {"LINES;A (5,0,0),(5,-4,0);;"}, 5, 5, square},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MUSTK_resetStacks();
        type(std::vector<std::string>(std::begin(kSquare), std::end(kSquare)));
        type(c.extra);
        BoundaryTraceResult r;
        ASSERT_EQ(trace(c.x, c.y, &r), 0);
        EXPECT_EQ(r.vertices.size(), c.expected.size());
        EXPECT_EQ(corners(r), c.expected);
        EXPECT_GT(signed_area(r.vertices), 0);
        for (const PointPen &v : r.vertices) EXPECT_EQ(v.word, -2);
        EXPECT_EQ(cursor(), (std::vector<double>{c.x, c.y, 0}));
    }
}

// Whether the point lies inside the polygon (crossings of a ray along +x).
bool encloses(const std::vector<PointPen> &v, double x, double y) {
    bool in = false;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        const double *a = v[i].point, *b = v[j].point;
        if ((a[1] > y) != (b[1] > y) && x < (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]) + a[0]) in = !in;
    }
    return in;
}

TEST_F(RegionsTest, EveryTracedBoundaryEnclosesItsSeed) {
    // A square crossed by random chords from side to side (crossings,
    // T-junctions on the sides, chords through corners): every seed off the
    // lines lies in one convex region, and the walk gives it as a
    // counter-clockwise polygon around the seed.
    unsigned state = 12345;
    auto next = [&state](int n) {
        state = state * 1103515245u + 12345u;
        return int((state >> 16) % unsigned(n));
    };
    // A point on side k of the square (0..10), at a grid position.
    auto on_side = [&](int side, double p[3]) {
        const double t = next(11);
        const double points[4][2] = {{t, 0}, {10, t}, {t, 10}, {0, t}};
        p[0] = points[side][0];
        p[1] = points[side][1];
        p[2] = 0;
    };
    for (int round = 0; round < 100; ++round) {
        SCOPED_TRACE(round);
        MUSTK_resetStacks();
        type(std::vector<std::string>(std::begin(kSquare), std::end(kSquare)));
        for (int k = 0; k < 4; ++k) {
            const int side = next(4), other = (side + 1 + next(3)) % 4;
            double a[3], b[3];
            on_side(side, a);
            on_side(other, b);
            if (a[0] == b[0] && a[1] == b[1]) continue;
            int id = 0;
            ASSERT_EQ(build_vector_series_item(1, 0, 0, 1, 0, a, b, &id), 1);
        }
        const double x = next(10) + 0.37, y = next(10) + 0.61;
        BoundaryTraceResult r;
        ASSERT_EQ(trace(x, y, &r), 0);
        ASSERT_GE(r.vertices.size(), 3u);
        EXPECT_GT(signed_area(r.vertices), 0);
        EXPECT_TRUE(encloses(r.vertices, x, y));
        // The region is convex: every turn is to the left.
        for (size_t i = 0; i < r.vertices.size(); ++i) {
            const double *a = r.vertices[i].point, *b = r.vertices[(i + 1) % r.vertices.size()].point,
                         *c = r.vertices[(i + 2) % r.vertices.size()].point;
            EXPECT_GE((b[0] - a[0]) * (c[1] - b[1]) - (b[1] - a[1]) * (c[0] - b[0]), -1e-9);
        }
    }
}

TEST_F(RegionsTest, AWalkWithoutAClosedBoundaryFails) {
    struct Case {
        const char *name;
        std::vector<std::string> lines;
        double x, y;
        const char *message;
    };
    const Case cases[] = {
        {"ray meets nothing", {kSquare[0], kSquare[1], kSquare[2], kSquare[3]}, 20, 5,
         "(E) no boundary found around the point 20 5 0\n"},
        {"open on one side", {kSquare[0], kSquare[1], kSquare[2]}, 5, 5,
         "(E) no closed boundary around the point; the walk stopped at"},
        // A spur into the region runs back on itself.
        {"spike", {kSquare[0], kSquare[1], kSquare[2], kSquare[3], "LINES;A (10,5,0),(6,5,0);;"}, 5, 2,
         "(E) no closed boundary around the point; the walk stopped at"},
        // A square to the right of the seed does not enclose it.
        {"seed outside", {kSquare[0], kSquare[1], kSquare[2], kSquare[3]}, -5, 5,
         "(E) no closed boundary around the point; the walk stopped at"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MUSTK_resetStacks();
        type(c.lines);
        BoundaryTraceResult r;
        std::string printed;
        EXPECT_EQ(trace(c.x, c.y, &r, &printed), -1);
        EXPECT_TRUE(r.vertices.empty());
        EXPECT_EQ(printed.find(c.message), 0u) << printed;
    }
}

TEST_F(RegionsTest, ArcsAreWalkedAndEmittedWithTheApproximation) {
    const double centre[3] = {0, 0, 0}, x[3] = {1, 0, 0}, z[3] = {0, 0, 1};
    int id = 0;
    ASSERT_EQ(build_arc_item(1, centre, x, z, 5.0, 2 * M_PI, 1, &id), 1);
    BoundaryTraceResult r;
    // A full circle alone: two halves, 8 points on the circle.
    ASSERT_EQ(trace(0, 1, &r, nullptr, 8), 0);
    ASSERT_EQ(r.vertices.size(), 8u);
    for (const PointPen &v : r.vertices) EXPECT_NEAR(std::hypot(v.point[0], v.point[1]), 5.0, 1e-9);
    EXPECT_GT(signed_area(r.vertices), 0);
    // Cut by a diameter: the upper half, its two ends and the three points
    // between them.
    type({"LINES;A (-10,0,0),(10,0,0);;"});
    ASSERT_EQ(trace(0, 2, &r, nullptr, 8), 0);
    std::set<XY> expected = {{5, 0}, {0, 5}, {-5, 0}};
    const double s = std::round(5 / std::sqrt(2.0) * 1e6) / 1e6;
    expected.insert({s, s});
    expected.insert({-s, s});
    EXPECT_EQ(corners(r), expected);
}

TEST_F(RegionsTest, ScalingALargeModelGivesTheSamePolygon) {
    type({"LINES;A (1000,1000,0),(9000,1000,0),(9000,7000,0),(1000,7000,0),(1000,1000,0);;"});
    BoundaryTraceResult plain, scaled;
    ASSERT_EQ(trace(5000, 4000, &plain), 0);
    vel_putenv("PATCH3887=yes");
    const double lo[3] = {0, 0, 0}, hi[3] = {10000, 10000, 0};
    set_view_model_box(lo, hi);
    ASSERT_EQ(trace(5000, 4000, &scaled), 0);
    ASSERT_EQ(plain.vertices.size(), scaled.vertices.size());
    for (size_t k = 0; k < plain.vertices.size(); ++k)
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(plain.vertices[k].point[i], scaled.vertices[k].point[i], 1e-6);
}

TEST_F(RegionsTest, FloodMakesASurfaceWithItsIslandsAsHoles) {
    type({"LINES;A (0,0,0),(10,0,0),(10,10,0),(0,10,0),(0,0,0);;",
          "LINES;A (3,3,0),(7,3,0),(7,7,0),(3,7,0),(3,3,0);;"});
    EXPECT_EQ(type({"FLOOD (8,5,0), island=(5,5,0), hatch=3"}), "Area created\n");
    EXPECT_EQ(get_ifyes(), 1);
    const std::vector<BuiltItem> built = items();
    ASSERT_EQ(built.size(), 3u);
    const BuiltItem &s = built[2];
    EXPECT_EQ(s.type, 1);
    // Outer contour, its last point the bridge in (-1), the hole, the
    // hole's first point again (-1), the outer contour's last point again.
    ASSERT_EQ(s.points.size(), 10u);
    EXPECT_EQ(s.words[3], -1);
    EXPECT_EQ(s.words[8], -1);
    EXPECT_EQ(s.points[8], s.points[4]);
    EXPECT_EQ(s.points[9], s.points[3]);
    std::set<std::vector<double>> hole(s.points.begin() + 4, s.points.begin() + 8);
    EXPECT_EQ(hole, (std::set<std::vector<double>>{{3, 3, 0}, {7, 3, 0}, {7, 7, 0}, {3, 7, 0}}));
}

TEST_F(RegionsTest, APointFileTakesTheBoundariesInsteadOfASurface) {
    char folder[] = "/tmp/velko-flood-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string name = std::string(folder) + "/area";
    type({"LINES;A (0,0,0),(10,0,0),(10,10,0),(0,10,0),(0,0,0);;",
          "LINES;A (3,3,0),(7,3,0),(7,7,0),(3,7,0),(3,3,0);;",
          "FLOOD (8,5,0), island=(5,5,0), pfile='" + name + "'"});
    EXPECT_EQ(items().size(), 2u);
    std::ifstream in(name + ".pfi");
    std::stringstream text;
    text << in.rdbuf();
    // The area from a start record, the island as a continuation after a
    // blank-pen record.
    EXPECT_EQ(text.str(),
              "S 10.0000 10.0000 0.0000 A\nL 0.0000 10.0000 0.0000 A\nL 0.0000 0.0000 0.0000 A\n"
              "L 10.0000 0.0000 0.0000 A\nL 10.0000 10.0000 0.0000 A\nL 7.0000 7.0000 0.0000 H\n"
              "L 3.0000 7.0000 0.0000 A\nL 3.0000 3.0000 0.0000 A\nL 7.0000 3.0000 0.0000 A\n"
              "L 7.0000 7.0000 0.0000 A\n");
    std::remove((name + ".pfi").c_str());
    rmdir(folder);
}

TEST_F(RegionsTest, IslandsThatCannotBeInsertedAreReportedAndSkipped) {
    type({"LINES;A (0,0,0),(10,0,0),(10,10,0),(0,10,0),(0,0,0);;",
          "LINES;A (20,0,0),(30,0,0),(30,10,0),(20,10,0),(20,0,0);;"});
    // An island never given (the unset marker) is not moved to the origin;
    // an island outside the area leaves the surface as it was.
    const std::string printed = type({"FLOOD (5,5,0), island=(0.01745329,0,0), island=(25,5,0)"});
    EXPECT_EQ(printed,
              "(E) no island inserted around the point 0.0175 0 0\n"
              "(E) no island inserted around the point 25 5 0\n"
              "Area created\n");
    const std::vector<BuiltItem> built = items();
    ASSERT_EQ(built.size(), 3u);
    EXPECT_EQ(built[2].points.size(), 4u);
}

TEST_F(RegionsTest, FloodChecksItsValues) {
    type(std::vector<std::string>(std::begin(kSquare), std::end(kSquare)));
    struct Case {
        const char *statement;
        bool built;
    };
    const Case cases[] = {
        {"FLOOD (5,5,0), tolerance=0.00001", false},
        {"FLOOD (5,5,0), approximation=3", false},
        {"FLOOD (5,5,0), tolerance=0.000105, approximation=7", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.statement);
        const size_t before = items().size();
        const std::string printed = type({c.statement});
        EXPECT_EQ(items().size(), before + (c.built ? 1 : 0));
        if (!c.built) {
            EXPECT_EQ(printed, "(E) invalid flood parameters\n");
            EXPECT_EQ(get_iferr(), 3);
        }
    }
    EXPECT_EQ(flood_params().tolerance, 0.000105);
    // Sixteen island points at most.
    flood_reset();
    const double p[3] = {1, 2, 3};
    for (int k = 0; k < 17; ++k) flood_add_island(p);
    EXPECT_EQ(flood_params().island_count, 16);
}

TEST_F(RegionsTest, GdimSettersCheckStoreAndBoundTheirTexts) {
    gdim_reset();
    EXPECT_EQ(gdim_params().field[3], -1);
    EXPECT_EQ(gdim_params().field[11], -999);
    EXPECT_EQ(gdim_set_field(0, 5), 1);
    EXPECT_EQ(gdim_set_field(0, 13), 1);  // accepted, not stored
    EXPECT_EQ(gdim_params().field[0], 5);
    {
        OutputCapture out;
        EXPECT_EQ(gdim_set_field(1, 4), 0);
        EXPECT_EQ(out.text(), "(E) value out of range allowed range: 1 3\n");
    }
    EXPECT_EQ(gdim_params().field[1], 0);
    // A plain text right after text 1 is text 2; otherwise it extends text 0.
    gdim_set_text(0, "ab");
    gdim_set_text(2, "cd");
    EXPECT_STREQ(gdim_params().text[0], "abcd");
    EXPECT_EQ(gdim_params().field[16], 4);
    gdim_set_text(1, "tol");
    gdim_set_text(2, "two");
    EXPECT_STREQ(gdim_params().text[2], "two");
    EXPECT_STREQ(gdim_params().text[0], "abcd");
    // Texts are cut to what their field holds.
    const std::string long_text(200, 'x');
    gdim_set_text(2, long_text.c_str());
    EXPECT_EQ(gdim_params().field[16], kGdimTextBytes - 1);
    EXPECT_EQ(std::strlen(gdim_params().text[0]), size_t(kGdimTextBytes - 1));
    gdim_set_point(std::vector<double>{1, 2, 3}.data());
    EXPECT_EQ(gdim_params().field[15], 1);
    EXPECT_EQ(gdim_params().value[8], 2);
}

TEST_F(RegionsTest, GdimensionNeedsTheReferencesOfItsKind) {
    type({"LINES;A (0,0,0),(10,0,0);;", "LINES;A (0,5,0),(10,5,0);;"});
    // A fixing constraint needs the first reference only.
    EXPECT_EQ(type({"GDIMENSION typ=9, r1=101,1"}), "");
    ASSERT_EQ(items().size(), 3u);
    EXPECT_EQ(items()[2].type, 19);
    // Kind 11 needs four: nothing is built.
    type({"GDIMENSION typ=11, r1=101,1, r2=102,1, r3=101,1"});
    EXPECT_EQ(get_iferr(), 3);
    EXPECT_EQ(items().size(), 3u);
    // A distance between the two lines.
    type({"GDIMENSION typ=1, r1=101,1, r2=102,1, pos=(5,2,0), 'd=#'"});
    ASSERT_EQ(items().size(), 4u);
    EXPECT_EQ(items()[3].type, 19);
}

TEST_F(RegionsTest, PolygonBlockSetters) {
    smt_pol_reset();
    EXPECT_EQ(polygon_punch_params().first_id, -1);
    for (int id : {5, 6, 7}) smt_pol_set_id(id);
    EXPECT_EQ(polygon_punch_params().first_id, 5);
    EXPECT_EQ(polygon_punch_params().second_id, 7);
    set_polygon_operation(2);
    set_polygon_operation(3);
    EXPECT_EQ(polygon_punch_params().operation, 2);
    // An operation out of range and equal ids are refused by the worker.
    smt_pol_set_operation(4);
    EXPECT_EQ(polygon_punch_params().operation, 3);
    std::string printed;
    {
        OutputCapture out;
        smt_pol_punch();
        printed = out.text();
    }
    EXPECT_EQ(printed.find("(E) syntax error:"), 0u) << printed;
    EXPECT_EQ(get_ifyes(), -1);
    EXPECT_EQ(get_iferr(), 3);
    smt_pol_set_operation(1);
    set_polygon_id(2, 5);
    OutputCapture out;
    smt_pol_punch();
    EXPECT_EQ(out.text(), "(E) the two polygons of the operation are the same item\n");
}

TEST_F(RegionsTest, APolygonGivenVertexByVertexClosesOnItsFirstPoint) {
    const double origin[3] = {0, 0, 0};
    smt_vec_set_cc(origin);
    punch_polygon_start();
    PolygonPunchParams &p = polygon_punch_params();
    p.kind = 8;
    std::vector<PointPen> polygon;
    const std::vector<std::vector<double>> points = {{4, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}};
    for (const auto &v : points) {
        std::copy(v.begin(), v.end(), p.a);
        EXPECT_FALSE(punch_polygon_add(&polygon));
    }
    // One vertex taken back, another given, then the first point again.
    p.kind = -1;
    EXPECT_FALSE(punch_polygon_add(&polygon));
    p.kind = 8;
    const double last[3] = {1, 5, 0};
    std::copy(last, last + 3, p.a);
    EXPECT_FALSE(punch_polygon_add(&polygon));
    std::copy(origin, origin + 3, p.a);
    ASSERT_TRUE(punch_polygon_add(&polygon));
    ASSERT_EQ(polygon.size(), 4u);
    EXPECT_EQ(rounded(polygon[2].point), XY(4, 4));
    EXPECT_EQ(rounded(polygon[3].point), XY(1, 5));
    // Drawn with a coloured pen and no dash: the punch's own pen.
    for (const PointPen &v : polygon) EXPECT_EQ(v.word, -2);
    EXPECT_EQ(cursor(), (std::vector<double>{0, 0, 0}));
}

TEST_F(RegionsTest, EjectRemovesTheVerticesInsideTheShape) {
    type({"MOVE (0,0,0)", "FACES;(10,0,0),(10,10,0),(0,10,0),(0,0,0),no;", "MOVE (20,0,0)",
          "FACES;(30,0,0),(30,10,0),(20,10,0),(20,0,0),no;"});
    // A box around one corner of the first surface: three vertices stay.
    type({"EJECT b=(9,9,-1),(11,11,1)"});
    EXPECT_EQ(get_ifyes(), 1);
    std::vector<BuiltItem> built = items();
    ASSERT_EQ(built.size(), 2u);
    std::set<std::vector<double>> kept(built[0].points.begin(), built[0].points.end());
    EXPECT_EQ(kept, (std::set<std::vector<double>>{{0, 0, 0}, {10, 0, 0}, {0, 10, 0}}));
    // A box around the whole second surface: it goes.
    type({"EJECT b=(19,-1,-1),(31,11,1)"});
    built = items();
    ASSERT_EQ(built.size(), 1u);
    EXPECT_EQ(built[0].points.size(), 3u);
    // A box that holds no vertex changes nothing.
    type({"EJECT b=(100,100,-1),(101,101,1)"});
    EXPECT_EQ(get_ifyes(), -1);
}

TEST_F(RegionsTest, EjectTakesSolidsWithTheirTopsAlong) {
    type({"MOVE (0,0,0)", "SOLID;(10,0,0),(10,10,0),(0,10,0),(0,0,0)", "u3", "MOVE (20,0,0)",
          "SOLID;(30,0,0),(30,10,0),(20,10,0),(20,0,0)", "(25,5,5)"});
    // A corner of the solid goes; the irregular solid's apex lies above the
    // box, so none of its vertices is inside.
    type({"EJECT b=(9,9,-1),(31,11,1)"});
    std::vector<BuiltItem> built = items();
    ASSERT_EQ(built.size(), 2u);
    EXPECT_EQ(built[0].type, 2);
    EXPECT_EQ(built[0].points, (std::vector<std::vector<double>>{{0, 0, 0}, {10, 0, 0}, {0, 10, 0}}));
    EXPECT_EQ(built[1].type, 13);
    EXPECT_EQ(built[1].points.size(), 4u);
    // With the apex inside as well, the irregular solid goes.
    type({"EJECT b=(19,-1,-1),(31,11,6)"});
    built = items();
    ASSERT_EQ(built.size(), 1u);
    EXPECT_EQ(built[0].type, 2);
}

}  // namespace
