// Tests of the interval sweep: stretches of a line inside a face with the
// vertices and boundary edges at their ends, runs along a boundary edge,
// holes, touching points with code 6, the split-plane interval and an
// inconsistent intercept list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "modeller/boolean/bool_intercepts.h"
#include "modeller/boolean/bool_intervals.h"
#include "modeller/boolean/bool_pools.h"
#include "modeller/boolean/bool_state.h"
#include "modeller/euler_support.h"
#include "modeller/modeller_geometry.h"
#include "modeller/tests/solid_fixture.h"

namespace {

// An interval as the tests see it: its parameters, whether each end has a
// vertex, whether it runs along an edge, and which of edge1..edge4 are set.
struct Seen {
    double start, end;
    bool start_vertex, end_vertex, along;
    const char *edges;  // "1--4" style: the digit when set, '-' when not
};

// Renders each record of the chain as one bracket. A null chain gives an empty string, which
// equals the text of a case that expects no intervals.
std::string describe(const Interval *r) {
    std::string s;
    for (; r; r = r->next) {
        char buf[128];
        // Three decimals absorb rounding, so sqrt(2) reads 1.414 in both texts. The layout has to
        // match the other overload down to the blanks, because the tests compare the two strings.
        std::snprintf(buf, sizeof buf, "[%.3f %s..%.3f %s %s %c%c%c%c]", r->start_parameter,
                      r->start_vertex ? "v" : "-", r->end_parameter, r->end_vertex ? "v" : "-",
                      r->along ? "along" : "", r->edge1 ? '1' : '-', r->edge2 ? '2' : '-', r->edge3 ? '3' : '-',
                      r->edge4 ? '4' : '-');
        s += buf;
    }
    return s;
}

std::string describe(const std::vector<Seen> &seen) {
    std::string s;
    for (const Seen &r : seen) {
        char buf[128];
        std::snprintf(buf, sizeof buf, "[%.3f %s..%.3f %s %s %s]", r.start, r.start_vertex ? "v" : "-", r.end,
                      r.end_vertex ? "v" : "-", r.along ? "along" : "", r.edges);
        s += buf;
    }
    return s;
}

class IntervalTest : public HoledBoxTest {
protected:
    // The chains go back before the base class's own teardown, while the solids they point into
    // still exist. uptr_b is cleared because the split test sets it to def.
    void TearDown() override {
        pool_put_intercepts(intercepts);
        pool_put_intervals(intervals);
        uptr_b = nullptr;
        HoledBoxTest::TearDown();
    }
    // Intercepts and intervals of the line p0 + s d in the top face.
    int form(SolidDefinition *d, BrepFace *f, const double p0[3], const double dir[3], int op) {
        // Chains of an earlier call go back first, so a test can call this repeatedly. A null
        // chain empties the whole pool, so a test must hold no records outside these two members.
        pool_put_intercepts(intercepts);
        pool_put_intervals(intervals);
        intercepts = nullptr;
        intervals = nullptr;
        int hit;
        // -1 marks a failed intercept step, apart from the 0 or 1 of bool_form_intervals. Missing
        // the face is no failure: that case expects 1 and an empty list.
        if (!LINEVFACE(d, f, 0, 0, 0, p0, dir, up, &hit, &intercepts)) return -1;
        return bool_form_intervals(d, op, f->id, intercepts, dir, up, &intervals);
    }
    Intercept *intercepts = nullptr;
    Interval *intervals = nullptr;
    const double up[3] = {0, 0, 1};
};

TEST_F(IntervalTest, StretchesInsideTheTopFace) {
    const double r = std::sqrt(0.5);
    // In the edge patterns digits 1 and 2 belong to the start of a stretch, 3 and 4 to its end.
    // Crossing the middle of a boundary edge sets one digit at that end, a corner of the plain box
    // both. Across the hole, y = 0.5 is inside from x = 0 to 0.25 and from 0.75 to 1, which gives
    // two stretches of 1-3-.
    struct Case {
        const char *what;
        bool holed;
        // The directions have unit length, so parameters are distances from p0. The backwards case
        // starts at x = 2 and enters at x = 1 with parameter 1, then leaves at x = 0 with
        // parameter 2.
        double p0[3], d[3];
        std::vector<Seen> expected;
    } cases[] = {
        {"diagonal corner to corner", false, {0, 0, 1}, {r, r, 0}, {{0, std::sqrt(2.0), true, true, false, "1234"}}},
        {"across two edges", false, {-1, 0.5, 1}, {1, 0, 0}, {{1, 2, false, false, false, "1-3-"}}},
        {"across two edges backwards", false, {2, 0.5, 1}, {-1, 0, 0}, {{1, 2, false, false, false, "1-3-"}}},
        {"along an edge", false, {0, 0, 1}, {1, 0, 0}, {{0, 1, true, true, true, "1234"}}},
        {"touching a corner", false, {0, 0, 1}, {r, -r, 0}, {}},
        {"missing the face", false, {0, 2, 1}, {1, 0, 0}, {}},
        {"across the hole", true, {0, 0.5, 1}, {1, 0, 0},
         {{0, 0.25, false, false, false, "1-3-"}, {0.75, 1, false, false, false, "1-3-"}}},
        {"along the hole's edge", true, {0, 0.25, 1}, {1, 0, 0},
         {{0, 0.25, false, true, false, "1-34"},
          {0.25, 0.75, true, true, true, "1--4"},
          {0.75, 1, true, false, false, "123-"}}},
    };
    for (const Case &c : cases) {
        SolidDefinition *d = c.holed ? holed_def : def;
        BrepFace *f = c.holed ? outer.top : box.top;
        ASSERT_EQ(form(d, f, c.p0, c.d, kBoolIntersection), 1) << c.what << capture.text();
        EXPECT_EQ(describe(intervals), describe(c.expected)) << c.what;
        for (const Interval *i = intervals; i; i = i->next) {
            // Ends carry the points of their parameters, and an interval
            // along an edge runs between that edge's two vertices.
            double at[3];
            for (int k = 0; k < 3; ++k) at[k] = c.p0[k] + i->end_parameter * c.d[k];
            EXPECT_TRUE(pt_coincident(at, i->end_point, 0)) << c.what;
            if (i->along) {
                const int32_t s = i->start_vertex->id, e = i->end_vertex->id;
                EXPECT_TRUE((i->along->vstart == s && i->along->vend == e) ||
                            (i->along->vstart == e && i->along->vend == s))
                    << c.what;
                // The flag is 1 when the edge runs the same way as the line, with its vstart at
                // the lower parameter, and 0 when it runs against it.
                EXPECT_EQ(i->direction_flag, i->along->vstart == s ? 1 : 0) << c.what;
            }
        }
    }
}

TEST_F(IntervalTest, TouchingPointsWithCodeSix) {
    const double r = std::sqrt(0.5);
    const double p0[3] = {0, 0, 1}, d[3] = {r, -r, 0};
    // The same line yields nothing under kBoolIntersection, since it meets the face at the corner
    // (0,0,1) alone.
    ASSERT_EQ(form(def, box.top, p0, d, kBoolTouchingPoints), 1) << capture.text();
    ASSERT_NE(intervals, nullptr);
    EXPECT_EQ(intervals->next, nullptr);
    // A point interval has no length: both ends name one vertex, and the corner's two boundary
    // edges appear twice, edge1 again as edge3 and edge2 again as edge4.
    EXPECT_EQ(intervals->point_flag, 1);
    EXPECT_EQ(intervals->start_vertex, intervals->end_vertex);
    EXPECT_NE(intervals->start_vertex, nullptr);
    EXPECT_EQ(intervals->edge1, intervals->edge3);
    EXPECT_EQ(intervals->edge2, intervals->edge4);
    EXPECT_NE(intervals->edge1, nullptr);
    EXPECT_NE(intervals->edge2, nullptr);
    EXPECT_NE(intervals->edge1, intervals->edge2);
    // A line through the face makes no single-point interval.
    const double diag[3] = {r, r, 0};
    ASSERT_EQ(form(def, box.top, p0, diag, kBoolTouchingPoints), 1);
    ASSERT_NE(intervals, nullptr);
    EXPECT_EQ(intervals->point_flag, 0);
    EXPECT_EQ(intervals->next, nullptr);
}

TEST_F(IntervalTest, SplitPlaneIntervalOnTheSecondOperand) {
    const double p[3] = {0, 0, 0}, d[3] = {1, 0, 0};
    // The list is built by hand, parameter 5 before 2. The interval expected below reaches past
    // both intercepts by their span, 5 - 2 = 3: it runs from 2 - 3 = -1 to 5 + 3 = 8.
    ASSERT_EQ(bool_list_intercept(&intercepts, nullptr, box.vertical[0], 5.0, p), 1);
    ASSERT_EQ(bool_list_intercept(&intercepts, nullptr, box.vertical[1], 2.0, p), 1);
    uptr_b = def;
    ASSERT_EQ(bool_form_intervals(def, kBoolSplit, box.top->id, intercepts, d, up, &intervals), 1);
    ASSERT_NE(intervals, nullptr);
    EXPECT_EQ(intervals->start_parameter, -1.0);
    EXPECT_EQ(intervals->end_parameter, 8.0);
    EXPECT_EQ(intervals->next, nullptr);
    // With one intercept there is none.
    pool_put_intervals(intervals);
    intervals = nullptr;
    // Starting at the second record leaves a list of one. The member still holds the head, so
    // TearDown returns both records.
    ASSERT_EQ(bool_form_intervals(def, kBoolSplit, box.top->id, intercepts->next, d, up, &intervals), 1);
    EXPECT_EQ(intervals, nullptr);
}

TEST_F(IntervalTest, RingVertexWhileOutsideIsInconsistent) {
    const double p[3] = {0, 0, 1}, d[3] = {1, 0, 0};
    // A vertex without an edge stands for a ring vertex. As the first intercept it is met while
    // the line is still outside the face, so the sweep fails and leaves no interval. Met inside
    // the face, as in DanglingTest, it cuts a stretch in two instead.
    ASSERT_EQ(bool_list_intercept(&intercepts, box.top_v[0], nullptr, 0.0, p), 1);
    EXPECT_EQ(bool_form_intervals(def, kBoolIntersection, box.top->id, intercepts, d, up, &intervals), 0);
    EXPECT_NE(capture.text().find("Error - intersection intervals inconsistent"), std::string::npos);
    EXPECT_EQ(intervals, nullptr);
}

}  // namespace

namespace {

// The top face of the unit box with a dangling edge from the corner
// (0,0,1) to (0.5,0.5,1) and a ring vertex at (0.5,0.75,1).
class DanglingTest : public IntervalTest {
protected:
    void SetUp() override {
        IntervalTest::SetUp();
        BrepVertex *corner = box.top_v[0];
        const BrepLoop *top = brep_find_loop(def, box.top->first_loop);
        BrepEdge *e = nullptr;
        int side = -1;
        // Finds an edge at the corner that has the top face's loop on one side. brep_mev gets that
        // edge and side so that the strut lands in the top face and not in a neighbour; the first
        // match is kept.
        brep_for_each_live<BrepEdge>(def, [&](BrepEdge &k) {
            for (int f = 0; f < 2; ++f)
                if (!e && (k.vstart == corner->id || k.vend == corner->id) &&
                    side_rule_loop(&k, corner->id, f) == top->id) {
                    e = &k;
                    side = f;
                }
        });
        ASSERT_NE(e, nullptr);
        const double tip[3] = {0.5, 0.5, 1}, ring[3] = {0.5, 0.75, 1};
        BrepVertex *t, *r;
        ASSERT_EQ(brep_mev(def, corner, side, e, 0, 0, tip, &t, &strut), 1) << capture.text();
        // A dangling edge has one loop on both its sides.
        ASSERT_EQ(strut->ploop, strut->nloop);
        ASSERT_EQ(brep_find_loop(def, strut->ploop)->face, box.top->id);
        ASSERT_EQ(brep_mvr(def, box.top, ring, &r), 1);
        expect_valid(def, "strut and ring");
    }
    BrepEdge *strut = nullptr;
};

TEST_F(DanglingTest, DanglingEdgesAndRingVerticesCutIntervals) {
    // The strut follows y = x up to 0.5, so y = 0.25 crosses it at 0.25, y = 0.5 meets its tip,
    // and y = 0.75 passes it and meets the ring vertex at 0.5. The crossing is named only at the
    // start of the second stretch, as edge2. The ring vertex has no edge, so no digit is set at
    // its ends.
    struct Case {
        const char *what;
        double y;
        std::vector<Seen> expected;
    } cases[] = {
        {"across the dangling edge", 0.25, {{0, 0.25, false, false, false, "1---"}, {0.25, 1, false, false, false, "-23-"}}},
        {"through its tip", 0.5, {{0, 0.5, false, true, false, "1-3-"}, {0.5, 1, true, false, false, "-23-"}}},
        {"through the ring vertex", 0.75, {{0, 0.5, false, true, false, "1---"}, {0.5, 1, true, false, false, "--3-"}}},
    };
    for (const Case &c : cases) {
        const double p0[3] = {0, c.y, 1}, d[3] = {1, 0, 0};
        ASSERT_EQ(form(def, box.top, p0, d, kBoolIntersection), 1) << c.what << capture.text();
        EXPECT_EQ(describe(intervals), describe(c.expected)) << c.what;
    }
    // The edge crossed at 0.25 and the tip's edge are the dangling edge.
    const double p0[3] = {0, 0.5, 1}, d[3] = {1, 0, 0};
    // The loop above left the intervals of y = 0.75, so the line through the tip is formed again.
    ASSERT_EQ(form(def, box.top, p0, d, kBoolIntersection), 1);
    EXPECT_EQ(intervals->edge3, strut);
    EXPECT_EQ(intervals->next->edge2, strut);
}

}  // namespace
