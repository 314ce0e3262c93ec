// PIPES routes typed as statements and the pipe items they make: bends
// between legs, tees where a branch lands on a run or three pipes meet, the
// problems reported with their labels, the sizes of the route words, and
// the bounded route table.
#include <cmath>
#include <string>

#include "commands/creation/creation_track.h"
#include "commands/creation/kind_hooks.h"
#include "commands/creation/pipes/pipe_items.h"
#include "commands/creation/pipes/pipe_route.h"
#include "creation_fixture.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"

namespace {

using Point = std::vector<double>;

std::string message_text(int group, int number) {
    char text[96] = "";
    get_message_text_by_value(group, number, text);
    return text;
}

bool contains(const std::string &text, const std::string &part) { return text.find(part) != std::string::npos; }

std::vector<int> types(const std::vector<BuiltItem> &built) {
    std::vector<int> out;
    for (const BuiltItem &b : built) out.push_back(b.type);
    return out;
}

Point rounded(const Point &p) {
    Point out;
    for (double v : p) out.push_back(std::round(v * 1e6) / 1e6 + 0.0);
    return out;
}

}  // namespace

class PipesTest : public CreationTest {
protected:
    static Point pipe_start(const BuiltItem &b) { return rounded(point_at(b.record, pipe_layout::start)); }
    static Point pipe_end(const BuiltItem &b) { return rounded(point_at(b.record, pipe_layout::end)); }
};

TEST_F(PipesTest, TwoLegsAtRightAnglesMeetInABend) {
    type({"PIPES;A (0,0,0),(1000,0,0),(1000,1000,0);;"});
    EXPECT_EQ(get_iferr(), 0);
    const std::vector<BuiltItem> built = items();
    ASSERT_EQ(types(built), (std::vector<int>{8, 4, 4}));
    // The tangent points lie 150 (the default bend radius) from the corner.
    EXPECT_EQ(rounded(point_at(built[0].record, bend_layout::points)), (Point{850, 0, 0}));
    EXPECT_EQ(rounded(point_at(built[0].record, bend_layout::points + 48)), (Point{1000, 150, 0}));
    EXPECT_EQ(rounded(point_at(built[0].record, bend_layout::points + 72)), (Point{850, 150, 0}));
    EXPECT_DOUBLE_EQ(real_at(built[0].record, bend_layout::size1), 50);
    EXPECT_DOUBLE_EQ(real_at(built[0].record, bend_layout::size2), 150);
    EXPECT_EQ(pipe_start(built[1]), (Point{0, 0, 0}));
    EXPECT_EQ(pipe_end(built[1]), (Point{850, 0, 0}));
    EXPECT_EQ(pipe_start(built[2]), (Point{1000, 150, 0}));
    EXPECT_EQ(pipe_end(built[2]), (Point{1000, 1000, 0}));
    EXPECT_DOUBLE_EQ(real_at(built[1].record, pipe_layout::size1), 50);
}

// Legs as long as the bend's tangents are used up by it: no pipes of no
// length are left behind.
TEST_F(PipesTest, LegsUsedUpByTheBendMakeNoPipes) {
    type({"PIPES;A (0,0,0),(150,0,0),(150,150,0);;"});
    EXPECT_EQ(get_iferr(), 0);
    const std::vector<BuiltItem> built = items();
    ASSERT_EQ(types(built), (std::vector<int>{8}));
    EXPECT_EQ(rounded(point_at(built[0].record, bend_layout::points)), (Point{0, 0, 0}));
    EXPECT_EQ(rounded(point_at(built[0].record, bend_layout::points + 48)), (Point{150, 150, 0}));
}

TEST_F(PipesTest, BendGeometry) {
    struct Case {
        double leg, pipe_radius, bend_radius;
        double far2[3];
        int result;
    } cases[] = {
        {150, 50, 150, {0, 150, 0}, 0},
        {149.9995, 50, 150, {0, 150, 0}, 0},  // within the tolerance: the tangent point is the far point
        {149.99, 50, 150, {0, 150, 0}, 2},
        {1000, 50, 50, {0, 1000, 0}, 1},
        {1000, 50, 150, {-1000, 0.01, 0}, -2},  // in line
        {1000, 50, 150, {1000, 0.01, 0}, -2},   // reversed
    };
    const double corner[3] = {0, 0, 0};
    for (const Case &c : cases) {
        const double far1[3] = {c.leg, 0, 0};
        PipeBend bend;
        EXPECT_EQ(pipe_bend_geometry(far1, corner, c.far2, c.pipe_radius, c.bend_radius, &bend), c.result) << c.leg;
        if (c.result == 0) {
            EXPECT_NEAR(bend.tangent1[0], 150, 0.001);
            EXPECT_NEAR(bend.tangent2[1], 150, 0.001);
            EXPECT_NEAR(bend.axis[2], 1, 1e-12);
        }
    }
}

TEST_F(PipesTest, ShortLegsAreReportedAndBuiltWithoutABend) {
    const std::string out = type({"PIPES;A (0,0,0),(100,0,0),(100,100,0);;"});
    EXPECT_EQ(get_iferr(), 3);
    EXPECT_EQ(out, "Diameter 100  Bend radius 150\n\n" + message_text(1, 28) + "\n\n" + message_text(1, 26) +
                       "\nA 100 0 0\n");
    const std::vector<BuiltItem> built = items();
    ASSERT_EQ(types(built), (std::vector<int>{4, 4}));
    EXPECT_EQ(pipe_end(built[0]), (Point{100, 0, 0}));
    EXPECT_EQ(pipe_start(built[1]), (Point{100, 0, 0}));
}

// A branch on the side of a run, and three pipes meeting at one point: the
// run goes through whole, the branch stops at the run's surface and a tee
// sits at the junction point.
TEST_F(PipesTest, BranchesMakeTees) {
    for (const char *route : {"PIPES;A (0,0,0),(1000,0,0),A (500,0,0),(500,500,0);;",
                              "PIPES;A (0,0,0),(500,0,0),A (1000,0,0),(500,0,0),A (500,500,0),(500,0,0);;"}) {
        MUSTK_resetStacks();
        type({route});
        EXPECT_EQ(get_iferr(), 0) << route;
        const std::vector<BuiltItem> built = items();
        ASSERT_EQ(types(built), (std::vector<int>{4, 4, 9})) << route;
        const Point run_ends[2] = {pipe_start(built[0]), pipe_end(built[0])};
        EXPECT_TRUE((run_ends[0] == Point{0, 0, 0} && run_ends[1] == Point{1000, 0, 0}) ||
                    (run_ends[0] == Point{1000, 0, 0} && run_ends[1] == Point{0, 0, 0}))
            << route;
        // The branch ends 50 (the run radius) off the run's axis.
        const Point branch[2] = {pipe_start(built[1]), pipe_end(built[1])};
        EXPECT_TRUE((branch[0] == Point{500, 50, 0} && branch[1] == Point{500, 500, 0}) ||
                    (branch[0] == Point{500, 500, 0} && branch[1] == Point{500, 50, 0}))
            << route;
        const ItemRecord *tee = built[2].record;
        EXPECT_EQ(rounded(point_at(tee, tee_layout::point)), (Point{500, 0, 0})) << route;
        EXPECT_EQ(rounded(point_at(tee, tee_layout::u)), (Point{0, 1, 0})) << route;
        EXPECT_NEAR(std::fabs(real_at(tee, tee_layout::v)), 1, 1e-12) << route;
        EXPECT_DOUBLE_EQ(real_at(tee, tee_layout::size2), 50);
    }
}

TEST_F(PipesTest, ProblemsOfTheNetwork) {
    struct Case {
        const char *route;
        int message;
        const char *label;
    } cases[] = {
        // A branch wider than its run.
        {"PIPES;A (0,0,0),(1000,0,0),pd 200,A (500,0,0),(500,500,0);;", 17, "A 500 0 0"},
        // A branch nearly along its run.
        {"PIPES;A (0,0,0),(1000,0,0),A (500,0,0),(900,1,0);;", 19, "A 500 0 0"},
        // A branch too close to the end of its run.
        {"PIPES;A (0,0,0),(1000,0,0),A (980,0,0),(980,500,0);;", 21, "A 980 0 0"},
        // Different diameters at an angle.
        {"PIPES;A (0,0,0),(1000,0,0),pd 50,(1000,1000,0);;", 27, "A 1000 0 0"},
        // Three pipes at one point, none opposite another.
        {"PIPES;A (0,0,0),(500,0,0),A (0,500,0),(500,0,0),A (0,-500,0),(500,0,0);;", 18, "A 500 0 0"},
    };
    for (const Case &c : cases) {
        MUSTK_resetStacks();
        const std::string out = type({c.route});
        EXPECT_EQ(get_iferr(), 3) << c.route;
        EXPECT_TRUE(contains(out, message_text(1, c.message) + "\n" + c.label + "\n")) << c.route << "\n" << out;
    }
}

// Thirteen legs ending at one point: only twelve of them make the node.
TEST_F(PipesTest, ThirteenEndsAtOnePoint) {
    std::vector<std::string> lines = {"PIPES"};
    for (int k = 0; k < 13; ++k) {
        const double a = 2 * 3.14159265358979 * k / 13;
        lines.push_back("A (" + std::to_string(500 * std::cos(a)) + "," + std::to_string(500 * std::sin(a)) +
                        ",0),(0,0,0)");
    }
    lines.push_back("");
    const std::string out = type(lines);
    EXPECT_EQ(get_iferr(), 3);
    EXPECT_TRUE(contains(out, message_text(1, 16) + "\nA 0 0 0\n")) << out;
    EXPECT_EQ(items().size(), 13u);
}

TEST_F(PipesTest, SizeWords) {
    struct Case {
        const char *words;
        double diameter, bend_radius;
    } cases[] = {
        {"pd 200", 200, 300},         // the bend radius follows the diameter (factor 1.5)
        {"br 400", 100, 400},
        {"br*2, pd 50", 50, 100},     // a factor of the diameter
        {"pd=80, br=90", 80, 90},
    };
    for (const Case &c : cases) {
        type({std::string("PIPES;A (0,0,0),") + c.words + ",(1000,0,0);;"});
        const PipeRoute &route = pipe_route();
        ASSERT_EQ(route.count, 1) << c.words;
        EXPECT_DOUBLE_EQ(route.e[1].d, c.diameter) << c.words;
        EXPECT_DOUBLE_EQ(route.e[1].s, c.bend_radius) << c.words;
    }
}

// Stubs, reducers and their elements; backing up over an eccentric reducer
// takes its continuation record with it.
TEST_F(PipesTest, StubsReducersAndBackingUp) {
    // The stub pair turns the route's direction back along -x, which the
    // stub along it then follows.
    type({"PIPES;A (0,0,0),(100,0,0),cs 40,cd 30,r 50,(200,0,0),r [(0,10,0)] 25,(300,0,0),k 1,g 30;;"});
    const PipeRoute &route = pipe_route();
    ASSERT_EQ(route.count, 5);
    struct Element {
        int kind;
        double d, s;
        Point p2;
    } want[] = {
        {kPipePlain, 100, 150, {100, 0, 0}}, {kPipeStub, 80, 80, {140, 0, 0}}, {kPipeStub, 80, 80, {60, 0, 0}},
        {kPipeStub, 100, 60, {70, 0, 0}},    {kPipeReducer, 100, 50, {200, 0, 0}},
    };
    for (int j = 1; j <= route.count; ++j) {
        const PipeElement &e = route.e[j];
        EXPECT_EQ(e.kind, want[j - 1].kind) << j;
        EXPECT_DOUBLE_EQ(e.d, want[j - 1].d) << j;
        EXPECT_DOUBLE_EQ(e.s, want[j - 1].s) << j;
        EXPECT_EQ(rounded(Point{e.p2[0], e.p2[1], e.p2[2]}), want[j - 1].p2) << j;
    }
}

TEST_F(PipesTest, RouteRefusals) {
    struct Case {
        const char *words;
        int group, number;
    } cases[] = {
        {"cs -5", 6, 5},
        {"cd 0", 6, 4},
        {"g 90", 9, 24},
        {"r [(0,10,0)] 50,(100,0,0)", 6, 3},
    };
    for (const Case &c : cases) {
        const std::string out = type({std::string("PIPES;A (0,0,0),") + c.words + ";;"});
        EXPECT_EQ(out, "Diameter 100  Bend radius 150\n" + message_text(c.group, c.number) + "\n") << c.words;
        EXPECT_EQ(pipe_route().count, 0) << c.words;
    }
}

// The table holds 100 elements: the 101st is refused with its message and
// the IF-error flag, and nothing is overrun.
TEST_F(PipesTest, TheRouteTableIsBounded) {
    set_iferr(0);
    smt_ite_init(kKindPipe);
    smt_ite_start();
    const double origin[3] = {0, 0, 0};
    smt_vec_set_cc(origin);
    smt_ite_take_cursor();
    OutputCapture out;
    for (int k = 1; k <= 100; ++k) {
        const double p[3] = {double(k), double(k % 2), 0};
        smt_ite_track_point(p);
    }
    EXPECT_EQ(pipe_route().count, 100);
    EXPECT_EQ(get_iferr(), 0);
    const double last[3] = {101, 5, 0};
    smt_ite_track_point(last);
    EXPECT_EQ(pipe_route().count, 100);
    EXPECT_EQ(get_iferr(), 3);
    EXPECT_TRUE(contains(out.text(), message_text(1, 13)));
    smt_ite_cancel();
}
