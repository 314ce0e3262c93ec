// Tests of the intersection stage: box pairs placed against each other
// give the expected intersection edges in both lists, keep valid solids
// and class the shells that met nothing.
#include <gtest/gtest.h>

#include <cmath>

#include "modeller/boolean/bool_edge_crossings.h"
#include "modeller/boolean/bool_intersect.h"
#include "modeller/boolean/bool_loops.h"
#include "modeller/boolean/bool_pools.h"
#include "modeller/boolean/bool_state.h"
#include "modeller/tests/solid_fixture.h"

namespace {

// Builds the box lo..hi into def with a plane normal on every face.
void build_box(SolidDefinition *def, const double lo[3], const double hi[3]) {
    Prism p;
    const std::vector<std::array<double, 3>> bottom = {
        {lo[0], lo[1], lo[2]}, {hi[0], lo[1], lo[2]}, {hi[0], hi[1], lo[2]}, {lo[0], hi[1], lo[2]}};
    ASSERT_TRUE(build_prism(def, bottom, hi[2] - lo[2], &p));
    give_normals(def);
}

int count_edges(const IntersectionFace *list) {
    int n = 0;
    for (; list; list = list->next)
        for (const IntersectionVertex *v = list->first_vertex; v; v = v->next)
            for (const IntersectionEdge *e = v->first_edge; e; e = e->next) ++n;
    return n;
}

class IntersectTest : public SolidTest {
protected:
    void TearDown() override {
        pool_put_isect_faces(nullptr);
        pool_put_isect_vertices(nullptr);
        pool_put_isect_edges(nullptr);
        uptr_a = uptr_b = nullptr;
        solid_definition_free(def_b);
        SolidTest::TearDown();
    }
    SolidDefinition *def_b = solid_definition_new();
};

TEST_F(IntersectTest, BoxPairs) {
    struct Case {
        const char *name;
        double b_lo[3], b_hi[3];
        int edges;            // intersection edges in each list
        int a_class, b_class; // shell classes afterwards
    } cases[] = {
        {"corner overlap", {0.5, 0.5, 0.5}, {1.5, 1.5, 1.5}, 6, 0, 0},
        {"disjoint", {2, 2, 2}, {3, 3, 3}, 0, 1, 1},
        {"inside", {0.25, 0.25, 0.25}, {0.75, 0.75, 0.75}, 0, 1, -1},
    };
    for (const Case &c : cases) {
        SolidDefinition *a = solid_definition_new(), *b = solid_definition_new();
        const double lo[3] = {0, 0, 0}, hi[3] = {1, 1, 1};
        build_box(a, lo, hi);
        build_box(b, c.b_lo, c.b_hi);
        uptr_a = a;
        uptr_b = b;
        IntersectionFace *la = nullptr, *lb = nullptr;
        int clash = 0;
        ASSERT_EQ(bool_intersect_solids(kBoolUnion, &la, &lb, &clash), 1) << c.name << capture.text();
        EXPECT_EQ(count_edges(la), c.edges) << c.name;
        EXPECT_EQ(count_edges(lb), c.edges) << c.name;
        EXPECT_EQ(brep_find_shell(a, a->first_shell)->class_word, c.a_class) << c.name;
        EXPECT_EQ(brep_find_shell(b, b->first_shell)->class_word, c.b_class) << c.name;
        expect_valid(a, c.name);
        expect_valid(b, c.name);
        pool_put_isect_faces(nullptr);
        pool_put_isect_vertices(nullptr);
        pool_put_isect_edges(nullptr);
        solid_definition_free(a);
        solid_definition_free(b);
    }
}

TEST_F(IntersectTest, LoopsCutBothBoxes) {
    SolidDefinition *a = solid_definition_new(), *b = solid_definition_new();
    const double lo[3] = {0, 0, 0}, hi[3] = {1, 1, 1}, blo[3] = {0.5, 0.5, 0.5}, bhi[3] = {1.5, 1.5, 1.5};
    build_box(a, lo, hi);
    build_box(b, blo, bhi);
    uptr_a = a;
    uptr_b = b;
    IntersectionFace *la = nullptr, *lb = nullptr;
    int clash = 0;
    ASSERT_EQ(bool_intersect_solids(kBoolUnion, &la, &lb, &clash), 1) << capture.text();
    IntersectionLoop *loops = nullptr;
    ASSERT_EQ(bool_form_intersection_loops(kBoolUnion, &la, &lb, &loops), 1) << capture.text();
    expect_valid(a, "loops a");
    expect_valid(b, "loops b");
    ASSERT_EQ(bool_join_null_edges(kBoolUnion, loops), 1) << capture.text();
    expect_valid(a, "join a");
    expect_valid(b, "join b");
    int k = 0;
    ASSERT_EQ(bool_kill_null_edges(loops, &k), 1) << capture.text();
    EXPECT_EQ(k, 1);
    // Each box is now two pieces of one shell record (the corner inside the
    // other box and the rest, each closed by a face along the loop): every
    // link holds and only the Euler sum counts two spheres.
    for (SolidDefinition *d : {a, b}) {
        BrepCounts n;
        std::string report;
        EXPECT_EQ(brep_check(d, &n, &report), 0);
        EXPECT_EQ(report, "Euler-Poincare: V - E + F = 4 against 2S + R = 2\n");
        EXPECT_EQ(n.faces, 6 + 3 + 2);
        int plus = 0, minus = 0;
        brep_for_each_live<BrepFace>(d, [&](BrepFace &f) {
            plus += f.class_word == 1;
            minus += f.class_word == -1;
        });
        EXPECT_EQ(plus, 1);
        EXPECT_EQ(minus, 1);
    }
    pool_put_isect_loops(nullptr);
    pool_put_null_edge_pairs(nullptr);
    solid_definition_free(a);
    solid_definition_free(b);
}

// Two edges crossing at a gap: taken as crossing only within the tolerance,
// away from every end and not nearly parallel; each edge's point is its
// own closest point.
TEST(EdgeCrossingTest, NearCrossingsOfTwoEdges) {
    const double saved = modeller_tol;
    modeller_tol = 1e-6;
    const struct {
        const char *name;
        double pb[3], qb[3];
        bool crossing;
        double sa, sb;
    } cases[] = {
        {"exact crossing", {0.25, -1, 0}, {0.25, 1, 0}, true, 0.25, 0.5},
        {"gap of half the tolerance", {0.5, -1, 5e-7}, {0.5, 3, 5e-7}, true, 0.5, 0.25},
        {"slanting, gap of 0.9 tolerances", {0, -1, 9e-7}, {1, 1, 9e-7}, true, 0.5, 0.5},
        {"gap of two tolerances", {0.5, -1, 2e-6}, {0.5, 1, 2e-6}, false, 0, 0},
        {"at the end of the first", {1, -1, 0}, {1, 1, 0}, false, 0, 0},
        {"at the end of the second", {0.5, 0, 0}, {0.5, 1, 0}, false, 0, 0},
        {"nearly parallel", {-1, -1e-4, 0}, {2, 2e-4, 0}, false, 0, 0},
        {"crossing beyond the second's end", {0.5, 0.1, 0}, {0.5, 1, 0}, false, 0, 0},
    };
    const double pa[3] = {0, 0, 0}, qa[3] = {1, 0, 0};
    for (const auto &c : cases) {
        double sa = -1, sb = -1, x[3] = {0, 0, 0}, y[3] = {0, 0, 0};
        EXPECT_EQ(bool_edges_near_crossing(pa, qa, c.pb, c.qb, &sa, &sb, x, y), c.crossing) << c.name;
        if (!c.crossing) continue;
        EXPECT_NEAR(sa, c.sa, 1e-12) << c.name;
        EXPECT_NEAR(sb, c.sb, 1e-12) << c.name;
        const double on_a[3] = {c.sa, 0, 0};
        const double on_b[3] = {c.sa, 0, c.pb[2]};
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(x[i], on_a[i], 1e-12) << c.name;
            EXPECT_NEAR(y[i], on_b[i], 1e-12) << c.name;
        }
    }
    modeller_tol = saved;
}

}  // namespace
