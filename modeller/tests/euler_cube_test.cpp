// A cube built by the extrusion sequence of Euler operators: its counts and
// ids, face geometry, the invariants after every step, and the kill
// operators taking it back down to an empty store whose ids come back in
// the same order.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "modeller/tests/solid_fixture.h"

namespace {

using CubeTest = SolidTest;

// The z coordinates of the vertices met walking a face's first loop.
std::vector<double> loop_heights(SolidDefinition *def, const BrepFace *f) {
    std::vector<double> z;
    const BrepLoop *l = brep_find_loop(def, f->first_loop);
    const BrepEdge *e = brep_find_edge(def, l->ring_edge);
    int32_t at = e->ploop == l->id ? e->vstart : e->vend;
    const BrepEdge *k = e;
    do {
        z.push_back(brep_vertex_point(def, brep_find_vertex(def, at))[2]);
        const bool positive = at == k->vstart;
        const int32_t next = positive ? k->pccw : k->nccw;
        at = positive ? k->vend : k->vstart;
        k = brep_find_edge(def, next);
    } while (!(k == e && at == (e->ploop == l->id ? e->vstart : e->vend)));
    return z;
}

TEST_F(CubeTest, TheFirstRecordsAndATriangleClosedByMef) {
    const double p[3] = {0, 0, 0}, q[3] = {1, 0, 0}, r[3] = {0, 1, 0}, up[3] = {0, 0, 1};
    BrepVertex *a, *b, *c;
    BrepFace *f, *g;
    BrepShell *s;
    BrepEdge *ab, *bc, *ca;
    ASSERT_EQ(brep_mvfs(def, p, up, &a, &f, &s), 1);
    EXPECT_EQ(a->id + f->id + s->id + f->first_loop, 4);
    EXPECT_EQ(a->point, 1);
    EXPECT_EQ(f->normal, 2);
    EXPECT_EQ(def->box_min, 3);
    EXPECT_EQ(def->box_max, 4);
    EXPECT_EQ(s->box_min, 5);
    EXPECT_EQ(s->box_max, 6);
    EXPECT_EQ(f->box_min, 0);
    EXPECT_EQ(a->ring_loop, 1);
    EXPECT_EQ(brep_find_loop(def, 1)->ring_vertex, 1);
    ASSERT_EQ(brep_mev(def, a, 1, nullptr, 0, 0, q, &b, &ab), 1);
    EXPECT_EQ(ab->pccw + ab->nccw + ab->pcw + ab->ncw, 0);
    ASSERT_EQ(brep_mev(def, b, 0, ab, 0, 0, r, &c, &bc), 1);
    EXPECT_EQ(brep_find_loop(def, 1)->edge_count, 4);
    ASSERT_EQ(brep_mef(def, c, 1, bc, a, 1, ab, 0, 0, up, &ca, &g), 1) << capture.text();
    expect_valid(def, "triangle");
    EXPECT_EQ(brep_find_loop(def, f->first_loop)->edge_count, 3);
    EXPECT_EQ(brep_find_loop(def, g->first_loop)->edge_count, 3);
}

TEST_F(CubeTest, TheExtrusionSequenceMakesACubeWithItsIds) {
    Prism cube;
    ASSERT_TRUE(build_prism(def, square(0, 1), 1.0, &cube)) << capture.text();
    const BrepCounts n = expect_valid(def, "cube");
    EXPECT_EQ(n.vertices, 8);
    EXPECT_EQ(n.edges, 12);
    EXPECT_EQ(n.faces, 6);
    EXPECT_EQ(n.shells, 1);
    EXPECT_EQ(n.rings, 0);
    EXPECT_EQ(n.genus, 0);
    // Bottom vertices 1, 3, 5, 7 and top vertices 2, 4, 6, 8; the verticals
    // are edges 1, 3, 6, 9; faces 1 (bottom), 2-5 (sides), 6 (top).
    std::vector<int> ids;
    for (auto *v : cube.bottom_v) ids.push_back(v->id);
    EXPECT_EQ(ids, (std::vector<int>{1, 3, 5, 7}));
    ids.clear();
    for (auto *v : cube.top_v) ids.push_back(v->id);
    EXPECT_EQ(ids, (std::vector<int>{2, 4, 6, 8}));
    ids.clear();
    for (auto *e : cube.vertical) ids.push_back(e->id);
    EXPECT_EQ(ids, (std::vector<int>{1, 3, 6, 9}));
    ids.clear();
    for (auto *f : cube.sides) ids.push_back(f->id);
    EXPECT_EQ(ids, (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(cube.bottom->id, 1);
    EXPECT_EQ(cube.top->id, 6);
    EXPECT_EQ(loop_heights(def, cube.bottom), (std::vector<double>{0, 0, 0, 0}));
    EXPECT_EQ(loop_heights(def, cube.top), (std::vector<double>{1, 1, 1, 1}));
    for (auto *f : cube.sides) {
        const BrepLoop *l = brep_find_loop(def, f->first_loop);
        EXPECT_EQ(l->edge_count, 4);
        auto z = loop_heights(def, f);
        std::sort(z.begin(), z.end());
        EXPECT_EQ(z, (std::vector<double>{0, 0, 1, 1})) << "face " << f->id;
    }
    // The solid's box grew with every point.
    EXPECT_EQ(brep_point(def, def->box_min)[0], 0.0);
    EXPECT_EQ(brep_point(def, def->box_max)[2], 1.0);
}

TEST_F(CubeTest, KillingTheCubeBackDownEmptiesTheStoreAndIdsReturnInOrder) {
    Prism cube;
    ASSERT_TRUE(build_prism(def, square(0, 1), 1.0, &cube));
    auto e = [&](int id) { return brep_find_edge(def, id); };
    auto v = [&](int id) { return brep_find_vertex(def, id); };
    auto f = [&](int id) { return brep_find_face(def, id); };
    // The inverse of each make step, newest first.
    const std::vector<std::pair<const char *, std::function<int()>>> steps = {
        {"kef 12", [&] { return brep_kef(def, e(12), f(6)); }},
        {"kef 11", [&] { return brep_kef(def, e(11), f(5)); }},
        {"kef 10", [&] { return brep_kef(def, e(10), f(4)); }},
        {"kev 9", [&] { return brep_kev(def, e(9), v(8)); }},
        {"kev 8", [&] { return brep_kev(def, e(8), v(7)); }},
        {"kef 7", [&] { return brep_kef(def, e(7), f(3)); }},
        {"kev 6", [&] { return brep_kev(def, e(6), v(6)); }},
        {"kev 5", [&] { return brep_kev(def, e(5), v(5)); }},
        {"kef 4", [&] { return brep_kef(def, e(4), f(2)); }},
        {"kev 3", [&] { return brep_kev(def, e(3), v(4)); }},
        {"kev 2", [&] { return brep_kev(def, e(2), v(3)); }},
        {"kev 1", [&] { return brep_kev(def, e(1), v(2)); }},
    };
    for (const auto &step : steps) {
        ASSERT_EQ(step.second(), 1) << step.first << capture.text();
        expect_valid(def, step.first);
    }
    const BrepCounts left = expect_valid(def, "one vertex left");
    EXPECT_EQ(left.vertices, 1);
    EXPECT_EQ(left.edges, 0);
    // No operator undoes brep_mvfs: the ring and the bare face and shell go
    // by the store's own kills.
    ASSERT_EQ(brep_kvr(def, v(1)), 1);
    ASSERT_EQ(brep_kill_face(1, nullptr, nullptr, def), 1);
    ASSERT_EQ(brep_kill_shell(1, nullptr, def), 1);
    const BrepCounts none = expect_valid(def, "empty");
    EXPECT_EQ(none.shells + none.faces + none.loops + none.edges + none.vertices, 0);
    // Only the solid's own box remains: kills never shrink it.
    int live = 0;
    brep_for_each_live<BrepGeometry>(def, [&](const BrepGeometry &g) {
        ++live;
        EXPECT_TRUE(g.id == def->box_min || g.id == def->box_max);
    });
    EXPECT_EQ(live, 2);
    // Built again, the cube gets its ids back in the same order.
    Prism again;
    ASSERT_TRUE(build_prism(def, square(0, 1), 1.0, &again));
    EXPECT_EQ(again.top->id, 6);
    EXPECT_EQ(again.vertical[3]->id, 9);
    EXPECT_EQ(again.top_v[3]->id, 8);
    EXPECT_EQ(def->block_count[kEdgeKind], 1);
}

}  // namespace
