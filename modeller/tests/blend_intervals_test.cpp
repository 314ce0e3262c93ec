// The blend's working records and the editing of interval lists: the
// approximation of the cross-sections, the pools (blocks, cleared records,
// a profile's intervals going back with it, everything freed at the end),
// locating and cutting a list at a parameter with the plain and the tenfold
// tolerance, clipping at a candidate end, the run of connected intervals
// kept, and the run of a fillet's tangent line inside a holed face.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "modeller/blends/loop/blend_state.h"
#include "modeller/blends/fillet/fillet_tangent_lines.h"
#include "modeller/blends/interval_ops.h"
#include "modeller/boolean/bool_intercepts.h"
#include "modeller/boolean/bool_intervals.h"
#include "modeller/boolean/bool_pools.h"
#include "modeller/modeller_geometry.h"
#include "modeller/tests/solid_fixture.h"
#include "modeller/testing/blend_testing.h"

namespace {

// Stand-in vertices and edges: the list operations compare them by
// address only.
BrepVertex va, vb, vc;
BrepEdge ea, eb, ec, ed;

// One interval: parameters (points on the x axis), its end vertices and
// edges.
struct Spec {
    double from, to;
    BrepVertex *v1, *v2;
    BrepEdge *e1, *e2, *e3, *e4;
};

// [0,1] a..b, [1,2] b..c (contiguous at b), [3,4] between edges.
const std::vector<Spec> kThree = {{0, 1, &va, &vb, &ea, &eb, &ea, &eb},
                                  {1, 2, &vb, &vc, &ea, &eb, &ec, &ed},
                                  {3, 4, nullptr, nullptr, &ec, &ed, &ea, &eb}};

IntervalNode *make(const std::vector<Spec> &specs) {
    IntervalNode *head = nullptr, **tail = &head;
    for (const Spec &s : specs) {
        IntervalNode *k = interval_new();
        k->start_parameter = s.from;
        k->end_parameter = s.to;
        const double p1[3] = {s.from, 0, 0}, p2[3] = {s.to, 0, 0};
        vec_copy3(p1, k->start_point);
        vec_copy3(p2, k->end_point);
        k->start_vertex = s.v1;
        k->end_vertex = s.v2;
        k->edge1 = s.e1;
        k->edge2 = s.e2;
        k->edge3 = s.e3;
        k->edge4 = s.e4;
        *tail = k;
        tail = &k->next;
    }
    return head;
}

// "[from to]" per interval, "p" for a single point, "~" for a free start
// or end (no vertex, no edges). With points, each end's point must lie at
// its parameter along the x axis.
std::string describe(const IntervalNode *k, bool points = true) {
    std::string s;
    for (; k; k = k->next) {
        char buf[96];
        const bool free1 = !k->start_vertex && !k->edge1 && !k->edge2;
        const bool free2 = !k->end_vertex && !k->edge3 && !k->edge4;
        std::snprintf(buf, sizeof buf, "[%s%g %g%s%s]", free1 ? "~" : "", k->start_parameter, k->end_parameter,
                      free2 ? "~" : "", k->point_flag ? "p" : "");
        s += buf;
        if (!points) continue;
        EXPECT_DOUBLE_EQ(k->start_point[0], k->start_parameter);
        EXPECT_DOUBLE_EQ(k->end_point[0], k->end_parameter);
    }
    return s;
}

class BlendIntervals : public ::testing::Test {
protected:
    void SetUp() override {
        saved_tol_ = modeller_tol;
        modeller_tol = 1e-6;
    }
    void TearDown() override {
        interval_list_free(list);
        modeller_tol = saved_tol_;
        blend_release_working_records();
        blend_state_reset();
    }
    IntervalNode *list = nullptr;
    double saved_tol_ = 0;
};

TEST_F(BlendIntervals, LocatingAndCuttingAtAParameter) {
    struct Case {
        double x;
        int keep;
        int result, first, second;
        const char *after;
    } cases[] = {
        {-1, 0, 0, 0, 0, "[0 1][1 2][3 4]"},
        {0.5, 0, 1, 0, 0, "[~0.5 1][1 2][3 4]"},
        {0.5, 1, 1, 0, 0, "[0 0.5~]"},
        // On the end of an interval that goes on: the next one's start.
        {1, 0, 1, 0, 1, "[1 2][3 4]"},
        {1, 1, 1, 0, 1, "[0 1]"},
        {2, 0, 1, 1, 1, "[2 2p]"},
        {2, 1, 1, 0, 1, "[0 1][1 2]"},
        {2.5, 0, 0, 0, 0, "[0 1][1 2][3 4]"},
        {3, 1, 1, 1, 0, "[0 1][1 2][3 3p]"},
        {3, 0, 1, 0, 1, "[3 4]"},
        {5, 1, 0, 0, 0, "[0 1][1 2][3 4]"},
    };
    for (const Case &c : cases) {
        for (bool with_point : {false, true}) {
            interval_list_free(list);
            list = make(kThree);
            const double p[3] = {c.x, 0, 0};
            int first = -1, second = -1;
            const int r = ININT(&list, c.x, with_point ? p : nullptr, c.keep, &first, &second);
            const std::string what = "x " + std::to_string(c.x) + " keep " + std::to_string(c.keep);
            EXPECT_EQ(r, c.result) << what;
            EXPECT_EQ(first, c.first) << what;
            EXPECT_EQ(second, c.second) << what;
            EXPECT_EQ(describe(list), with_point ? c.after : "[0 1][1 2][3 4]") << what;
        }
    }
}

TEST_F(BlendIntervals, TrimmingWithTheTenfoldTolerance) {
    // 5e-6 from an end: on it for the trim, inside for the locator.
    const double near_end = 1 - 5e-6;
    struct Case {
        double x;
        int keep_before, hit;
        const char *after;
    } cases[] = {
        {0, 1, 1, ""},
        {0, 0, 1, "[0 1][1 2][3 4]"},
        {0.25, 0, 1, "[~0.25 1][1 2][3 4]"},
        {0.25, 1, 1, "[0 0.25~]"},
        {near_end, 1, 1, "[0 1]"},
        {3 + 5e-6, 1, 1, "[0 1][1 2]"},
        {2.5, 1, 0, "[0 1][1 2]"},
        {2.5, 0, 0, "[3 4]"},
        {5, 1, 0, "[0 1][1 2][3 4]"},
        {5, 0, 0, ""},
    };
    for (const Case &c : cases) {
        interval_list_free(list);
        list = make(kThree);
        int hit = -1;
        TRIM(&list, c.x, c.keep_before, &hit);
        const std::string what = "x " + std::to_string(c.x) + " keep_before " + std::to_string(c.keep_before);
        EXPECT_EQ(hit, c.hit) << what;
        EXPECT_EQ(describe(list), c.after) << what;
    }
    // The plain tolerance of the locator sees the same place inside.
    interval_list_free(list);
    list = make(kThree);
    int first, second;
    const double p[3] = {near_end, 0, 0};
    EXPECT_EQ(ININT(&list, near_end, p, 1, &first, &second), 1);
    EXPECT_EQ(second, 0);
    EXPECT_NEAR(list->end_parameter, near_end, 1e-12);
    EXPECT_EQ(list->next, nullptr);
}

TEST_F(BlendIntervals, ParametersInsideAndClipsAtACandidate) {
    // The first interval has a free start; the others as in kThree.
    std::vector<Spec> specs = kThree;
    specs[0].v1 = nullptr;
    specs[0].e1 = specs[0].e2 = nullptr;
    list = make(specs);
    struct Inside {
        double t;
        int value, expected;
    } inside[] = {{-0.5, 0, 0}, {0, 0, 1}, {0.5, 0, 1}, {1, 0, 0}, {1, 7, 7}, {2.5, 1, 0}, {3.5, 0, 1}, {4, 0, 0},
                  {9, 1, 0}};
    for (const Inside &c : inside) EXPECT_EQ(interval_par_inside(list, c.t, c.value), c.expected) << c.t;
    EXPECT_EQ(interval_par_inside(nullptr, 0, 1), 0);

    struct Clip {
        double t;
        int keep_after, result;
        const char *after;
    } clips[] = {
        {0.5, 1, 1, "[~0.5 1][1 2][3 4]"},
        {1, 1, 1, "[1 2][3 4]"},
        {2.5, 1, 0, "[3 4]"},
        {4, 1, 1, "[~4 4p]"},
        {1.5, 0, 1, "[~0 1][1 1.5~]"},
        {3, 0, 1, "[~0 1][1 2][3 3~p]"},
        {2, 0, 1, "[~0 1][1 2]"},
        {-1, 0, 0, "[~0 1]"},
    };
    for (const Clip &c : clips) {
        interval_list_free(list);
        list = make(specs);
        const double p[3] = {c.t, 0, 0};
        EXPECT_EQ(interval_clip(&list, c.t, p, c.keep_after), c.result) << c.t << " " << c.keep_after;
        EXPECT_EQ(describe(list), c.after) << c.t << " " << c.keep_after;
    }
    interval_list_free(list);
    list = nullptr;
    const double p[3] = {0, 0, 0};
    EXPECT_EQ(interval_clip(&list, 0, p, 1), 0);
}

TEST_F(BlendIntervals, CopiesAndContiguity) {
    list = make(kThree);
    IntervalNode *spare = interval_new();
    spare->point_flag = 1;
    spare->start_parameter = 42;
    EXPECT_EQ(interval_copy(nullptr, spare), 0);
    EXPECT_EQ(spare->start_parameter, 42);
    list->point_flag = 1;
    EXPECT_EQ(interval_copy(list, spare), 1);
    EXPECT_EQ(spare->next, nullptr);
    EXPECT_EQ(spare->point_flag, 0);
    EXPECT_EQ(spare->end_vertex, &vb);
    EXPECT_EQ(spare->edge3, &ea);
    interval_list_free(spare);
    // By vertex, by edges without a vertex, never by points.
    EXPECT_TRUE(intervals_contiguous(list, list->next));
    EXPECT_FALSE(intervals_contiguous(list->next, list->next->next));
    IntervalNode *far = list->next->next;
    IntervalNode *touching = make({{4, 5, nullptr, nullptr, &eb, &ea, nullptr, nullptr}});
    EXPECT_TRUE(intervals_contiguous(far, touching));
    touching->edge2 = &ec;
    EXPECT_FALSE(intervals_contiguous(far, touching));
    interval_list_free(touching);
}

TEST_F(BlendIntervals, TheWorkingRecords) {
    EXPECT_EQ(blend_set_profile_points(2), 1);
    const BlendState &s = blend_state();
    EXPECT_DOUBLE_EQ(s.blend_angle_step, M_PI / 8);
    EXPECT_EQ(s.profile_point_count, 5);
    EXPECT_EQ(s.cur_profile_points.size(), 15u);
    EXPECT_EQ(s.prev_profile_points.size(), 15u);
    EXPECT_EQ(blend_set_profile_points(8), 1);
    EXPECT_EQ(s.profile_point_count, 9);
    EXPECT_DOUBLE_EQ(s.blend_angle_step, M_PI / 16);

    // 64 crossings a block; a record given back comes out cleared.
    std::vector<TgNode *> nodes;
    for (int i = 0; i < 65; ++i) nodes.push_back(tg_new());
    EXPECT_EQ(tg_pool_blocks(), 2);
    nodes[0]->flags = 9;
    nodes[0]->ivp = reinterpret_cast<IntervalNode *>(nodes[1]);
    nodes[0]->next = nullptr;
    blend_offset_pool_release(nodes[0]);
    TgNode *again = tg_new();
    EXPECT_EQ(again, nodes[0]);
    EXPECT_EQ(again->flags, 0);
    EXPECT_EQ(again->ivp, nullptr);

    // A profile's interval lists go back to the interval pool with it.
    BlendProfile *p = profile_new();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->neg_face, nullptr);
    p->neg_ivp = make(kThree);
    IntervalNode *first = p->neg_ivp;
    profile_list_free(p);
    EXPECT_EQ(p->neg_ivp, nullptr);
    EXPECT_EQ(interval_pool().free_head(), first);
    EXPECT_EQ(profile_pool_blocks(), 1);

    blend_release_working_records();
    EXPECT_EQ(tg_pool_blocks(), 0);
    EXPECT_EQ(profile_pool_blocks(), 0);
    EXPECT_EQ(interval_pool().block_count(), 0);
    EXPECT_TRUE(s.cur_profile_points.empty());
}

// Real intervals: lines in the top face of a unit box with a square hole
// from 0.25 to 0.75.
class TangentRuns : public HoledBoxTest {
protected:
    void TearDown() override {
        interval_list_free(list);
        blend_release_working_records();
        HoledBoxTest::TearDown();
    }
    // The intervals of the line p0 + s d, parameters from p0.
    IntervalNode *form(const double p0[3], const double d[3]) {
        Intercept *intercepts = nullptr;
        IntervalNode *out = nullptr;
        int hit;
        EXPECT_EQ(LINEVFACE(holed_def, outer.top, 0, 0, 0, p0, d, up, &hit, &intercepts), 1);
        EXPECT_EQ(bool_form_intervals(holed_def, 6, outer.top->id, intercepts, d, up, &out), 1);
        pool_put_intercepts(intercepts);
        return out;
    }
    int32_t top_loop() const { return outer.top->first_loop; }
    IntervalNode *list = nullptr;
    const double up[3] = {0, 0, 1}, x[3] = {1, 0, 0}, y[3] = {0, 1, 0};
};

TEST_F(TangentRuns, TheRunThatReachesAParameterIsKept) {
    const double across[3] = {0, 0.5, 1};
    struct Case {
        double x;
        const char *kept;
    } cases[] = {{0.1, "[0 0.25]"}, {0.5, "[0.75 1]"}, {0.9, "[0.75 1]"}};
    for (const Case &c : cases) {
        interval_list_free(list);
        list = form(across, x);
        ASSERT_EQ(describe(list), "[0 0.25][0.75 1]");
        EXPECT_EQ(keep_interval_run(holed_def, &list, outer.top->id, x, c.x, 1), 1);
        EXPECT_EQ(describe(list), c.kept) << c.x;
    }
    // Along the hole's edge the pieces join at the hole's corners into one
    // run, whichever parameter is asked.
    const double along[3] = {0, 0.25, 1};
    interval_list_free(list);
    list = form(along, x);
    const std::string whole = describe(list);
    ASSERT_EQ(whole, "[0 0.25][0.25 0.75][0.75 1]");
    EXPECT_EQ(keep_interval_run(holed_def, &list, outer.top->id, x, 0.9, 1), 1);
    EXPECT_EQ(describe(list), whole);
}

TEST_F(TangentRuns, TheTangentLinesRunNearestTheMiddle) {
    // A line across the hole, its middle at m: the run covering the middle,
    // else the nearer one beside the gap, the earlier on a tie.
    struct Case {
        double m;
        const char *run;
    } cases[] = {{0.1, "[-0.1 0.15]"}, {0.5, "[-0.5 -0.25]"}, {0.4, "[-0.4 -0.15]"}, {0.6, "[0.15 0.4]"},
                 {0.9, "[-0.15 0.1]"}};
    for (const Case &c : cases) {
        const double m[3] = {c.m, 0.5, 1};
        int hit = -1;
        interval_list_free(list);
        list = nullptr;
        capture.clear();
        ASSERT_EQ(fillet_offset_line(holed_def, outer.top->id, top_loop(), 1, up, m, x, y, &hit, &list), 1)
            << capture.text();
        EXPECT_EQ(describe(list, false), c.run) << c.m;
        EXPECT_EQ(hit, 1);
    }
    // A line beside the face misses it.
    const double beside[3] = {0.5, 2, 1};
    int hit = -1;
    interval_list_free(list);
    list = nullptr;
    capture.clear();
    EXPECT_EQ(fillet_offset_line(holed_def, outer.top->id, top_loop(), 1, up, beside, x, y, &hit, &list), 0);
    EXPECT_NE(capture.text().find("Error - the fillet radius is too large"), std::string::npos) << capture.text();

    // From edge to edge clear of the hole, or across it.
    const double a[3] = {0, 0.1, 1}, b[3] = {1, 0.1, 1}, c[3] = {0, 0.5, 1}, d[3] = {1, 0.5, 1};
    capture.clear();
    EXPECT_EQ(fillet_check_tangent_run(holed_def, outer.top->id, top_loop(), 1, up, a, b, y), 1) << capture.text();
    EXPECT_EQ(fillet_check_tangent_run(holed_def, outer.top->id, top_loop(), 1, up, c, d, y), 0);
    EXPECT_NE(capture.text().find("Error - interference detected"), std::string::npos) << capture.text();
}

}  // namespace
