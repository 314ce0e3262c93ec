// Tests of the intercepts of a face with a line in its plane: the listing
// rules at one place, lines through corners, along edges, across holes and
// missing the face, the substituted loop, the three-plane finder and the
// face point limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "modeller/boolean/bool_intercepts.h"
#include "modeller/boolean/bool_pools.h"
#include "modeller/boolean/bool_state.h"
#include "modeller/operations/ufo_fronts.h"
#include "modeller/ufo_instances.h"
#include "modeller/modeller_geometry.h"
#include "modeller/tests/solid_fixture.h"

namespace {

// One intercept as the tests see it: parameter, whether it has a vertex
// (whose point must then be the intercept's) and an edge.
struct Seen {
    double parameter;
    bool vertex, edge;
};

std::string describe(const SolidDefinition *def, const Intercept *list) {
    std::string s;
    for (const Intercept *c = list; c; c = c->next) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "(%.4f %s %s)", c->parameter, c->vertex ? "v" : "-", c->edge ? "e" : "-");
        s += buf;
        if (c->vertex) {
            const double *p = brep_vertex_point(def, c->vertex);
            if (std::fabs(p[0] - c->point[0]) + std::fabs(p[1] - c->point[1]) + std::fabs(p[2] - c->point[2]) > 1e-9)
                s += "!point";
        }
    }
    return s;
}

std::string describe(const std::vector<Seen> &seen) {
    std::string s;
    for (const Seen &c : seen) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "(%.4f %s %s)", c.parameter, c.vertex ? "v" : "-", c.edge ? "e" : "-");
        s += buf;
    }
    return s;
}

// The unit box and the holed box, with the plane normals of their faces.
class InterceptTest : public HoledBoxTest {
protected:
    void SetUp() override {
        HoledBoxTest::SetUp();
        give_normals(def);
        give_normals(holed_def);
    }
    void TearDown() override {
        pool_put_intercepts(list);
        ex_clear_face_limit();
        HoledBoxTest::TearDown();
    }
    Intercept *list = nullptr;
    const double up[3] = {0, 0, 1};
};

TEST_F(InterceptTest, LinesInTheTopFace) {
    const double r = std::sqrt(0.5);
    struct Case {
        const char *what;
        bool holed;
        double p0[3], d[3];
        std::vector<Seen> expected;
    } cases[] = {
        {"diagonal through two corners", false, {0, 0, 1}, {r, r, 0}, {{0, true, true}, {std::sqrt(2.0), true, true}}},
        {"across two edges", false, {-1, 0.5, 1}, {1, 0, 0}, {{1, false, true}, {2, false, true}}},
        {"along an edge", false, {0, 0, 1}, {1, 0, 0}, {{0, true, true}, {1, true, true}}},
        {"touching a corner from outside", false, {0, 0, 1}, {r, -r, 0}, {{0, true, true}}},
        {"missing the face", false, {0, 2, 1}, {1, 0, 0}, {}},
        {"across the hole", true, {0, 0.5, 1}, {1, 0, 0},
         {{0, false, true}, {0.25, false, true}, {0.75, false, true}, {1, false, true}}},
        {"along an edge of the hole", true, {0, 0.25, 1}, {1, 0, 0},
         {{0, false, true}, {0.25, true, true}, {0.75, true, true}, {1, false, true}}},
    };
    for (const Case &c : cases) {
        SolidDefinition *d = c.holed ? holed_def : def;
        BrepFace *f = c.holed ? outer.top : box.top;
        int hit = -1;
        ASSERT_EQ(LINEVFACE(d, f, 0, 0, 0, c.p0, c.d, up, &hit, &list), 1) << c.what << capture.text();
        EXPECT_EQ(describe(d, list), describe(c.expected)) << c.what;
        pool_put_intercepts(list);
        list = nullptr;
    }
}

TEST_F(InterceptTest, HitFlagAndSubstitutedLoop) {
    BrepFace *f = outer.top;
    const BrepLoop *outer_loop = brep_find_loop(holed_def, f->first_loop);
    const int32_t hole_loop = outer_loop->next;
    ASSERT_GT(hole_loop, 0);
    const double across[3] = {0, 0.5, 1}, beside[3] = {0, 0.1, 1}, along[3] = {0, 0.25, 1}, x[3] = {1, 0, 0};
    int hit = -1;
    ASSERT_EQ(LINEVFACE(holed_def, f, hole_loop, 0, 0, across, x, up, &hit, &list), 1);
    EXPECT_EQ(hit, 1);
    pool_put_intercepts(list);
    list = nullptr;
    ASSERT_EQ(LINEVFACE(holed_def, f, hole_loop, 0, 0, beside, x, up, &hit, &list), 1);
    EXPECT_EQ(hit, 0);
    pool_put_intercepts(list);
    list = nullptr;
    // The hole's loop replaced by its corner (0.25, 0.25): only that vertex,
    // as a ring vertex, comes from it.
    int32_t corner = 0;
    brep_for_each_live<BrepVertex>(holed_def, [&](BrepVertex &v) {
        const double *p = brep_vertex_point(holed_def, &v);
        if (p[0] == 0.25 && p[1] == 0.25 && p[2] == 1) corner = v.id;
    });
    ASSERT_GT(corner, 0);
    ASSERT_EQ(LINEVFACE(holed_def, f, hole_loop, hole_loop, corner, along, x, up, &hit, &list), 1);
    EXPECT_EQ(describe(holed_def, list), describe({{0, false, true}, {0.25, true, false}, {1, false, true}}));
    EXPECT_EQ(hit, 1);
}

TEST_F(InterceptTest, ListingRulesAtOnePlace) {
    BrepVertex *v1 = brep_find_vertex(def, box.top_v[0]->id), *v2 = brep_find_vertex(def, box.top_v[1]->id);
    BrepEdge *e1 = box.vertical[0], *e2 = box.vertical[1];
    const double p[3] = {0, 0, 0};
    ASSERT_EQ(bool_list_intercept(&list, nullptr, e1, 2.0, p), 1);
    ASSERT_EQ(bool_list_intercept(&list, v1, e1, 1.0, p), 1);
    ASSERT_EQ(bool_list_intercept(&list, v1, e2, 1.0 + 1e-9, p), 1);  // same vertex again: kept once
    ASSERT_EQ(bool_list_intercept(&list, nullptr, e2, 2.0, p), 1);     // second crossing there: dropped
    ASSERT_EQ(bool_list_intercept(&list, v2, nullptr, 1.0, p), 1);     // ring vertex: after the one there
    ASSERT_EQ(bool_list_intercept(&list, v2, nullptr, 0.5, p), 1);
    ASSERT_EQ(list->parameter, 0.5);
    ASSERT_TRUE(list->next && list->next->next && list->next->next->next);
    EXPECT_EQ(list->next->vertex, v1);
    EXPECT_EQ(list->next->edge, e1);  // the edge of the first visit
    EXPECT_EQ(list->next->next->vertex, v2);
    EXPECT_EQ(list->next->next->next->edge, e1);
    EXPECT_EQ(list->next->next->next->next, nullptr);
    // A vertex where an edge crossing is listed means a broken solid.
    EXPECT_EQ(bool_list_intercept(&list, v2, e2, 2.0, p), 0);
    EXPECT_NE(capture.text().find("Error - invalid solid definition"), std::string::npos);
}

TEST_F(InterceptTest, PlaneCutsTheFaceAlongALine) {
    const double *nf = brep_point(def, box.top->normal);
    const double pf[3] = {0, 0, 1}, y[3] = {0, 1, 0};
    struct Case {
        double x;
        std::vector<Seen> expected;
    } cases[] = {
        {0.5, {{0, false, true}, {1, false, true}}},  // crosses two edges inside
        {0.0, {{0, true, true}, {1, true, true}}},    // runs along an edge: its two corners
        {1.5, {}},                                    // misses the face
    };
    for (const Case &c : cases) {
        const double nc[3] = {1, 0, 0}, pc[3] = {c.x, 0, 0}, p0[3] = {c.x, 0, 1};
        ASSERT_EQ(PLANEVFACE(def, box.top, nf, pf, nc, pc, p0, y, &list), 1) << c.x << capture.text();
        EXPECT_EQ(describe(def, list), describe(c.expected)) << c.x;
        pool_put_intercepts(list);
        list = nullptr;
    }
    // A loop with more edges than the face point limit is refused.
    ex_set_face_limit(3);
    const double nc[3] = {1, 0, 0}, pc[3] = {0.5, 0, 0}, p0[3] = {0.5, 0, 1};
    EXPECT_EQ(PLANEVFACE(def, box.top, nf, pf, nc, pc, p0, y, &list), 0);
    EXPECT_NE(capture.text().find("Error - failed to analyze face "), std::string::npos);
}

// With the loop boxes kept, PLANEVFACE passes over the holes of a face
// that lie clear of the cutting plane and finds exactly what the full walk
// finds: on a plate with a row of square holes, for planes through holes,
// along a hole's side, a hair beside it, between holes and outside.
TEST(InterceptBoxes, KeptLoopBoxesFindWhatTheFullWalkFinds) {
    OutputCapture capture;
    const double lo[3] = {0, 0, 0}, hi[3] = {10, 1, 1};
    int32_t plate = make_box(lo, hi);
    for (int i = 0; i < 10 && plate; ++i) {
        const double hole_lo[3] = {i + 0.25, 0.25, -1}, hole_hi[3] = {i + 0.75, 0.75, 2};
        int32_t result = 0;
        ASSERT_EQ(ufo_boolean(kBoolDifference, plate, make_box(hole_lo, hole_hi), &result), 1) << capture.text();
        plate = result;
    }
    UfoInstance *inst = nullptr;
    ASSERT_TRUE(ufo_find_instance(plate, &inst) && inst);
    SolidDefinition *def = inst->def;
    BrepFace *top = nullptr;
    brep_for_each_live<BrepFace>(def, [&](BrepFace &f) {
        const double *n = brep_point(def, f.normal);
        if (n && n[2] > 0.5 && f.first_loop != f.last_loop) top = &f;
    });
    ASSERT_NE(top, nullptr);
    const double *nf = brep_point(def, top->normal);
    const double pf[3] = {0, 0, 1}, y[3] = {0, 1, 0};
    for (double x : {3.5, 3.25, 3.25 + 1e-9, 3.25 - 1e-9, 3.75, 3.9, 0.0, 10.0, 11.0}) {
        const double nc[3] = {1, 0, 0}, pc[3] = {x, 0, 0}, p0[3] = {x, 0, 1};
        std::string walked[2];
        for (int kept = 0; kept < 2; ++kept) {
            Intercept *list = nullptr;
            {
                std::unique_ptr<BoolLoopBoxScope> scope(kept ? new BoolLoopBoxScope : nullptr);
                // Twice in the scope: the second finds its boxes kept.
                for (int pass = 0; pass <= kept; ++pass) {
                    pool_put_intercepts(list);
                    list = nullptr;
                    ASSERT_EQ(PLANEVFACE(def, top, nf, pf, nc, pc, p0, y, &list), 1) << x << capture.text();
                }
            }
            walked[kept] = describe(def, list);
            pool_put_intercepts(list);
        }
        EXPECT_EQ(walked[1], walked[0]) << x;
        EXPECT_EQ(walked[0].empty(), x > 10.5) << x;
    }
    ufo_reset_instances();
}

}  // namespace
