// The next hit along a line or an arc: hits on vector-series segments, arcs
// and line items with their results, the nearer and the sharper-turning
// hit, the turn limit's second walk, the full circle's second half, misses
// and their flags, deletion, the user's break and the name front end.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "kernel/state/flags.h"
#include "kernel/state/hooks.h"
#include "kernel/messages/output.h"
#include "model/store/item_chain.h"
#include "model/hits/next_hit.h"
#include "model/geometry/service_hooks.h"
#include "model/tests/model2_fixture.h"

namespace {

struct Stored {
    std::map<std::string, std::vector<double>> values;  // "NAME[index]" -> value(s)
    int edits = 0;
    int edit_status = 0;
    std::vector<double> edit_points;
};
Stored g;

std::string key(const char *name, int length, int index) {
    return std::string(name, size_t(length)) + "[" + std::to_string(index) + "]";
}

class NextHitTest : public Model2Test {
protected:
    void SetUp() override {
        Model2Test::SetUp();
        g = Stored();
        model_service_hooks() = ModelServiceHooks();
        ModelServiceHooks &h = model_service_hooks();
        h.store_number = [](const char *name, int length, int index, double value) {
            g.values[key(name, length, index)] = {value};
            return 0;
        };
        h.store_point = [](const char *name, int length, int index, const double p[3]) {
            g.values[key(name, length, index)] = {p[0], p[1], p[2]};
            return 0;
        };
        h.store_text = [](const char *name, int length, int index, const char *text, int text_length) {
            g.values[key(name, length, index)] = {double(text[0]), double(text_length)};
            return 0;
        };
        h.numbered_number_name = [](int n, char name[16]) {
            return std::snprintf(name, 16, n <= 3 ? "%c" : "V%d", n <= 3 ? "XYZ"[n - 1] : n - 3);
        };
        h.vecser_edit = [](int, int, const double first[3], const double second[3], int, int, int, int, int) {
            ++g.edits;
            g.edit_points = {first[0], first[1], first[2], second[0], second[1], second[2]};
            return g.edit_status;
        };
        ASSERT_EQ(partition_on(), 1);
        set_messages_suppressed(1);
    }
    void TearDown() override {
        // The next test of this process prints its messages again.
        set_messages_suppressed(0);
        model_service_hooks() = ModelServiceHooks();
        kernel_hooks().poll_break_key = nullptr;
        set_break_polling(0);
        end_of_command_reset();
        Model2Test::TearDown();
    }

    static int segment(std::vector<double> a, std::vector<double> b) {
        const int points = vertex_array({a, b}, {0, 1});
        int id = 0;
        EXPECT_EQ(build_vector_series_item(1, 2, points, 1, 0, nullptr, nullptr, &id), 1);
        mafree(&points);
        return id;
    }
    static int arc(std::vector<double> centre, double radius, double start_angle, double sweep) {
        const double dir[3] = {std::cos(start_angle), std::sin(start_angle), 0}, z[3] = {0, 0, 1};
        int id = 0;
        EXPECT_EQ(build_arc_item(1, centre.data(), dir, z, radius, sweep, 1, &id), 1);
        return id;
    }
    static int line(std::vector<double> p, std::vector<double> d) {
        int id = 0;
        EXPECT_EQ(build_line_item(1, 1, 0, p.data(), d.data(), &id), 1);
        return id;
    }
    // A straight search from S to E with point results into PT (index
    // point_index), the type into T, the letter into S$.
    NextHitRequest straight(std::vector<double> s, std::vector<double> e, int point_index = -3) {
        NextHitRequest r;
        for (int i = 0; i < 3; ++i) r.s[i] = s[i], r.e[i] = e[i];
        r.point_name = "PT", r.point_length = 2, r.point_index = point_index;
        r.numeric_name = "T", r.numeric_length = 1, r.numeric_index = -1;
        r.string_name = "S$", r.string_length = 2;
        return r;
    }
    NextHitRequest through(std::vector<double> s, std::vector<double> p, std::vector<double> e, int kind = 1) {
        NextHitRequest r = straight(s, e);
        r.path_kind = kind;
        for (int i = 0; i < 3; ++i) r.p[i] = p[i];
        return r;
    }
    static std::vector<double> value(const std::string &k) { return g.values.count(k) ? g.values[k] : std::vector<double>{}; }
    static void expect_point(const std::string &k, std::vector<double> p) {
        const std::vector<double> got = value(k);
        ASSERT_EQ(got.size(), 3u) << k;
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[size_t(i)], p[size_t(i)], 1e-6) << k << " " << i;
    }
};

TEST_F(NextHitTest, StraightPathHitsEachKindOfItem) {
    struct Case {
        const char *what;
        int (*make)();
        std::vector<double> hit, first, second;
        char letter;
        int type;
    };
    const std::vector<Case> cases = {
        {"a series segment, continuing upwards", [] { return segment({4, -1, 0}, {4, 1, 0}); }, {4, 0, 0},
         {4, -1, 0}, {4, 1, 0}, 'L', 3},
        {"a series segment drawn downwards", [] { return segment({4, 1, 0}, {4, -1, 0}); }, {4, 0, 0}, {4, -1, 0},
         {4, 1, 0}, 'L', 3},
        // The circle about (6, 0) of radius 2: entered at (4, 0); its upper
        // half runs from (8, 0) to (4, 0).
        {"an arc", [] { return arc({6, 0, 0}, 2, 0, M_PI); }, {4, 0, 0}, {4, 0, 0}, {8, 0, 0}, 'C', 11},
        {"a full circle", [] { return arc({6, 0, 0}, 2, 0, 2 * M_PI); }, {4, 0, 0}, {}, {}, 'O', 11},
        {"a line item", [] { return line({4, -3, 0}, {0, 1, 0}); }, {4, 0, 0}, {4, 0, 0}, {4, 50, 0}, 'G', 18},
        {"a line item pointing down", [] { return line({4, 3, 0}, {0, -1, 0}); }, {4, 0, 0}, {4, 0, 0},
         {4, 50, 0}, 'G', 18},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        MUSTK_resetStacks();
        ASSERT_EQ(partition_on(), 1);
        g = Stored();
        const int id = c.make();
        NextHitRequest r = straight({0, 0, 0}, {10, 0, 0});
        path_next_hit(&r);
        EXPECT_EQ(get_ifyes(), 1);
        EXPECT_EQ(r.status, 0);
        expect_point("PT[0]", c.hit);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(r.e[i], c.hit[size_t(i)], 1e-9);
        EXPECT_EQ(value("T[0]"), std::vector<double>{double(c.type)});
        EXPECT_EQ(value("Y[0]"), std::vector<double>{1.0});  // numbered variable 2 gets the layer number
        EXPECT_EQ(value("S$[0]"), (std::vector<double>{double(c.letter), 1}));
        if (!c.first.empty()) {
            expect_point("P4[0]", c.first);
            expect_point(c.type == 11 ? "P6[0]" : "P5[0]", c.second);
        }
        if (c.type == 11) expect_point("P7[0]", {6, 0, 0});  // the centre
        EXPECT_EQ(g.edits, 1);
        EXPECT_NE(item_find_by_id(id), nullptr);
    }
}

TEST_F(NextHitTest, NearerHitWinsThenTheSharperTurn) {
    segment({7, -1, 0}, {7, 1, 0});
    segment({3, -1, 0}, {3, 1, 0});
    segment({5, -1, 0}, {5, 1, 0});
    NextHitRequest r = straight({0, 0, 0}, {10, 0, 0}, 1);
    path_next_hit(&r);
    expect_point("PT[1]", {3, 0, 0});
    expect_point("PT[3]", {3, 1, 0});

    // Two segments through the same point: the one that turns less wins,
    // whichever comes first.
    for (int order = 0; order < 2; ++order) {
        MUSTK_resetStacks();
        ASSERT_EQ(partition_on(), 1);
        if (order == 0) segment({4, -1, 0}, {4, 1, 0});
        segment({5, -1, 0}, {3, 1, 0});  // continues at (3, 1): a sharper turn
        if (order == 1) segment({4, -1, 0}, {4, 1, 0});
        NextHitRequest t = straight({0, 0, 0}, {4, 0, 0}, 1);
        path_next_hit(&t);
        expect_point("PT[1]", {4, 0, 0});
        expect_point("PT[3]", {3, 1, 0});
    }
}

TEST_F(NextHitTest, SegmentOnThePathRunningPastTheEndGivesTheEnd) {
    segment({6, 0, 0}, {14, 0, 0});
    NextHitRequest r = straight({0, 0, 0}, {10, 0, 0}, 1);
    path_next_hit(&r);
    EXPECT_EQ(get_ifyes(), 1);
    expect_point("PT[1]", {10, 0, 0});
    expect_point("PT[3]", {14, 0, 0});
}

TEST_F(NextHitTest, TurnLimitWalksBackFromTheEnd) {
    // The only item leaves the path to its far side: a turn of three
    // quarters. With the limit the path is walked again from E to S.
    segment({4, 0, 0}, {4, -1, 0});
    for (int limit = 0; limit < 2; ++limit) {
        g = Stored();
        NextHitRequest r = straight({0, 0, 0}, {10, 0, 0}, 1);
        r.turn_limit = limit;
        path_next_hit(&r);
        EXPECT_EQ(get_ifyes(), 1) << limit;
        expect_point("PT[1]", {4, 0, 0});
        expect_point("PT[3]", {4, -1, 0});
    }
    // A turn of a quarter is taken on the first walk either way.
    MUSTK_resetStacks();
    ASSERT_EQ(partition_on(), 1);
    segment({4, 0, 0}, {4, 1, 0});
    NextHitRequest r = straight({0, 0, 0}, {10, 0, 0}, 1);
    r.turn_limit = 1;
    path_next_hit(&r);
    EXPECT_EQ(get_ifyes(), 1);
}

TEST_F(NextHitTest, ArcPathHitsTheNearestAlongTheArc) {
    // The upper half circle of radius 10 from (10, 0) through (0, 10).
    segment({5, 5, 0}, {10, 10, 0});          // met at 45 degrees
    line({-3, 0, 0}, {0, 1, 0});              // met at about 107 degrees
    NextHitRequest r = through({10, 0, 0}, {0, 10, 0}, {-10, 0, 0});
    path_next_hit(&r);
    EXPECT_EQ(get_ifyes(), 1);
    EXPECT_EQ(r.status, 0);
    const double h = 10 / std::sqrt(2.0);
    expect_point("PT[0]", {h, h, 0});
    for (int i = 0; i < 2; ++i) EXPECT_NEAR(r.q[i], 0, 1e-9);  // the centre comes back in Q

    // An arc about (10, 10) through (0, 10), the path's quarter point.
    MUSTK_resetStacks();
    ASSERT_EQ(partition_on(), 1);
    arc({10, 10, 0}, 10, M_PI / 2, M_PI);
    NextHitRequest a = through({10, 0, 0}, {0, 10, 0}, {-10, 0, 0});
    path_next_hit(&a);
    EXPECT_EQ(get_ifyes(), 1);
    expect_point("PT[0]", {0, 10, 0});
    EXPECT_EQ(value("S$[0]"), (std::vector<double>{'C', 1}));
}

TEST_F(NextHitTest, FullCircleSearchesTheSecondHalf) {
    segment({0, -5, 0}, {0, -15, 0});  // crosses the lower half only
    NextHitRequest r = through({10, 0, 0}, {0, 10, 0}, {10, 0, 0}, -1);
    for (int i = 0; i < 3; ++i) r.q[i] = 0;
    path_next_hit(&r);
    EXPECT_EQ(get_ifyes(), 1);
    expect_point("PT[0]", {0, -10, 0});
}

TEST_F(NextHitTest, MissesAndBadPathsFail) {
    segment({4, 5, 0}, {4, 6, 0});  // off every path below
    struct Case {
        const char *what;
        NextHitRequest request;
    };
    const std::vector<Case> cases = {
        {"straight miss", straight({0, 0, 0}, {10, 0, 0})},
        {"arc miss", through({1, 0, 0}, {0, 1, 0}, {-1, 0, 0})},
        {"coincident ends", straight({1, 1, 0}, {1, 1, 0})},
        {"collinear arc points", through({0, 0, 0}, {1, 0, 0}, {2, 0, 0})},
    };
    for (const Case &c : cases) {
        g = Stored();
        set_iferr(0);
        next_hit_settings().request = c.request;
        next_hit_settings().point_count = c.request.path_kind == 0 ? 2 : 3;
        EXPECT_EQ(path_next_hit_named(), 0) << c.what;
        EXPECT_EQ(get_ifyes(), -1) << c.what;
        EXPECT_EQ(get_iferr(), 3) << c.what;  // an arc's miss fails as a line's does
        EXPECT_TRUE(g.values.empty()) << c.what;
        EXPECT_EQ(g.edits, 0) << c.what;
    }
}

TEST_F(NextHitTest, MessagesOfFailures) {
    set_messages_suppressed(0);
    segment({4, 5, 0}, {4, 6, 0});
    OutputCapture capture;
    NextHitRequest miss = straight({0, 0, 0}, {10, 0, 0});
    path_next_hit(&miss);
    NextHitRequest same = straight({1, 1, 0}, {1, 1, 0});
    path_next_hit(&same);
    const std::vector<std::string> lines = capture.lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("no item found"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("start and end point coincide"), std::string::npos) << lines[1];
}

TEST_F(NextHitTest, DeletionSparesSeriesWithTheSecondFlag) {
    const int series = segment({4, -1, 0}, {4, 1, 0});
    NextHitRequest r = straight({0, 0, 0}, {10, 0, 0});
    r.edit_mode = 10;
    r.edit_flag2 = 1;
    path_next_hit(&r);
    EXPECT_NE(item_find_by_id(series), nullptr);
    r = straight({0, 0, 0}, {10, 0, 0});
    r.edit_mode = 10;
    path_next_hit(&r);
    EXPECT_EQ(item_find_by_id(series), nullptr);
    // A line item is deleted whatever the flag.
    const int id = line({4, -3, 0}, {0, 1, 0});
    r = straight({0, 0, 0}, {10, 0, 0});
    r.edit_mode = 10;
    r.edit_flag2 = 1;
    path_next_hit(&r);
    EXPECT_EQ(item_find_by_id(id), nullptr);
}

TEST_F(NextHitTest, EditStatusAndBreak) {
    segment({4, -1, 0}, {4, 1, 0});
    g.edit_status = 2;  // the edit failed
    NextHitRequest r = straight({0, 0, 0}, {10, 0, 0});
    path_next_hit(&r);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(get_ifyes(), -1);

    g = Stored();
    kernel_hooks().poll_break_key = [] { return 1; };
    set_break_polling(1);
    r = straight({0, 0, 0}, {10, 0, 0});
    path_next_hit(&r);
    EXPECT_EQ(r.status, -1);
    EXPECT_EQ(get_ifyes(), -1);
    EXPECT_TRUE(g.values.empty());
    EXPECT_EQ(g.edits, 0);
}

// A path that leaves the plane of an arc meets it only where it pierces
// the plane on the rim: through the centre there is no hit, whatever the
// sphere of the same radius would say.
TEST_F(NextHitTest, PathsThroughAnArcsPlaneMeetItOnTheRimOnly) {
    arc({0, 0, 0}, 2, 0, M_PI);
    NextHitRequest centre = straight({0, 0, -5}, {0, 0, 5});
    path_next_hit(&centre);
    EXPECT_EQ(get_ifyes(), -1);
    EXPECT_EQ(g.edits, 0);

    NextHitRequest rim = straight({0, 2, -5}, {0, 2, 5});
    path_next_hit(&rim);
    EXPECT_EQ(get_ifyes(), 1);
    expect_point("PT[0]", {0, 2, 0});
    // An arc path in an upright plane through the centre meets the arc
    // where it crosses the rim, not at the poles of a sphere.
    g = Stored();
    NextHitRequest upright = through({0, -2, 3}, {0, 0, 1}, {0, 2, 3});
    upright.path_kind = 1;
    path_next_hit(&upright);
    EXPECT_EQ(get_ifyes(), -1);
}

}  // namespace
