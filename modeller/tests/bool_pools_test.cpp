// Tests of the boolean engine's record pools: growth by whole blocks,
// reuse of returned chains in order, the nested chains that go back with
// a chain, and the fields cleared on the way out.
#include <gtest/gtest.h>

#include <vector>

#include "modeller/boolean/bool_pools.h"

namespace {

// Every pool emptied before and after each test, so block counts start at 0.
class PoolTest : public ::testing::Test {
protected:
    void SetUp() override { empty_all(); }
    void TearDown() override { empty_all(); }
    static void empty_all() {
        pool_put_intercepts(nullptr);
        pool_put_intervals(nullptr);
        pool_put_isect_faces(nullptr);
        pool_put_isect_vertices(nullptr);
        pool_put_isect_edges(nullptr);
        pool_put_isect_loops(nullptr);
        pool_put_null_edge_pairs(nullptr);
    }
};

TEST_F(PoolTest, GrowsByWholeBlocksOfItsCount) {
    std::vector<Interval *> got;
    for (int i = 0; i < kIntervalsPerBlock; ++i) got.push_back(pool_get_interval());
    EXPECT_EQ(interval_pool().block_count(), 1);
    EXPECT_EQ(interval_pool().free_head(), nullptr);
    // The records of one block are handed out in block order, all distinct.
    for (int i = 1; i < kIntervalsPerBlock; ++i) EXPECT_EQ(got[i], got[i - 1] + 1);
    got.push_back(pool_get_interval());
    EXPECT_EQ(interval_pool().block_count(), 2);
    EXPECT_NE(got.back(), nullptr);
    // The same rule for a pool of another count.
    for (int i = 0; i < kIsectEdgesPerBlock + 1; ++i) ASSERT_NE(pool_get_isect_edge(), nullptr);
    EXPECT_EQ(isect_edge_pool().block_count(), 2);
}

TEST_F(PoolTest, ReturnedChainIsHandedOutFirstInChainOrder) {
    Interval *a = pool_get_interval(), *b = pool_get_interval(), *c = pool_get_interval();
    Interval *untouched = pool_get_interval();
    a->next = b;
    b->next = c;
    c->next = nullptr;
    pool_put_intervals(a);
    EXPECT_EQ(pool_get_interval(), a);
    EXPECT_EQ(pool_get_interval(), b);
    EXPECT_EQ(pool_get_interval(), c);
    Interval *fresh = pool_get_interval();
    EXPECT_NE(fresh, untouched);
    EXPECT_NE(fresh, a);
    EXPECT_EQ(interval_pool().block_count(), 1);
}

TEST_F(PoolTest, FaceChainTakesItsVerticesAndEdgesBack) {
    IntersectionFace *f1 = pool_get_isect_face(), *f2 = pool_get_isect_face();
    IntersectionVertex *v1 = pool_get_isect_vertex(), *v2 = pool_get_isect_vertex();
    IntersectionEdge *e1 = pool_get_isect_edge(), *e2 = pool_get_isect_edge(), *e3 = pool_get_isect_edge();
    f1->next = f2;
    f1->first_vertex = v1;
    f2->first_vertex = v2;
    v1->first_edge = e1;
    e1->next = e2;
    v2->first_edge = e3;
    pool_put_isect_faces(f1);
    // Every record of the two faces is on a free list again: handing out as
    // many as were taken grows no pool and gives back the same records.
    std::vector<void *> faces = {pool_get_isect_face(), pool_get_isect_face()};
    std::vector<void *> vertices = {pool_get_isect_vertex(), pool_get_isect_vertex()};
    std::vector<void *> edges = {pool_get_isect_edge(), pool_get_isect_edge(), pool_get_isect_edge()};
    EXPECT_EQ(faces, (std::vector<void *>{f1, f2}));
    EXPECT_EQ(vertices, (std::vector<void *>{v2, v1}));  // per face, later faces on top
    EXPECT_EQ(edges, (std::vector<void *>{e3, e1, e2}));
    EXPECT_EQ(isect_face_pool().block_count(), 1);
    EXPECT_EQ(isect_vertex_pool().block_count(), 1);
    EXPECT_EQ(isect_edge_pool().block_count(), 1);

    // Emptying the face pool leaves the nested pools' blocks alone.
    pool_put_isect_faces(nullptr);
    EXPECT_EQ(isect_face_pool().block_count(), 0);
    EXPECT_EQ(isect_vertex_pool().block_count(), 1);
    EXPECT_EQ(isect_edge_pool().block_count(), 1);
}

TEST_F(PoolTest, LoopChainTakesItsNullEdgePairsBack) {
    IntersectionLoop *l = pool_get_isect_loop();
    NullEdgePair *p1 = pool_get_null_edge_pair(), *p2 = pool_get_null_edge_pair();
    l->first_pair = p1;
    p1->next = p2;
    pool_put_isect_loops(l);
    EXPECT_EQ(null_edge_pair_pool().free_head(), p1);
    EXPECT_EQ(isect_loop_pool().free_head(), l);
}

TEST_F(PoolTest, FieldsClearedOnTheWayOut) {
    BrepEdge edge{};
    BrepVertex vertex{};
    // Null-edge pair and intersection face: wholly zero.
    NullEdgePair *p = pool_get_null_edge_pair();
    p->a_null = &edge;
    p->b_in = &vertex;
    pool_put_null_edge_pairs(p);
    NullEdgePair *p2 = pool_get_null_edge_pair();
    ASSERT_EQ(p2, p);
    EXPECT_EQ(p2->a_null, nullptr);
    EXPECT_EQ(p2->b_in, nullptr);

    // Intersection edge: keeps its angle, loses the rest.
    IntersectionEdge *e = pool_get_isect_edge();
    e->angle = 1.25;
    e->existing = &edge;
    e->end_label = 7;
    pool_put_isect_edges(e);
    IntersectionEdge *e2 = pool_get_isect_edge();
    ASSERT_EQ(e2, e);
    EXPECT_EQ(e2->angle, 1.25);
    EXPECT_EQ(e2->existing, nullptr);
    EXPECT_EQ(e2->end_label, 0);

    // Intersection vertex: keeps its three points.
    IntersectionVertex *v = pool_get_isect_vertex();
    v->point[2] = 3.0;
    v->perpendicular[0] = 1.0;
    v->label = -4;
    v->vertex = &vertex;
    pool_put_isect_vertices(v);
    IntersectionVertex *v2 = pool_get_isect_vertex();
    ASSERT_EQ(v2, v);
    EXPECT_EQ(v2->point[2], 3.0);
    EXPECT_EQ(v2->perpendicular[0], 1.0);
    EXPECT_EQ(v2->label, 0);
    EXPECT_EQ(v2->vertex, nullptr);

    // Interval: parameters and points kept, everything from the point flag on cleared.
    Interval *i = pool_get_interval();
    i->end_parameter = 2.5;
    i->point_flag = 1;
    i->direction_flag = 1;
    i->edge4 = &edge;
    pool_put_intervals(i);
    Interval *i2 = pool_get_interval();
    ASSERT_EQ(i2, i);
    EXPECT_EQ(i2->end_parameter, 2.5);
    EXPECT_EQ(i2->point_flag, 0);
    EXPECT_EQ(i2->direction_flag, 0);
    EXPECT_EQ(i2->edge4, nullptr);
    EXPECT_EQ(i2->next, nullptr);

    // Intercept: vertex, edge and next cleared, the place kept.
    Intercept *c = pool_get_intercept();
    c->parameter = 9.0;
    c->edge = &edge;
    c->vertex = &vertex;
    pool_put_intercepts(c);
    Intercept *c2 = pool_get_intercept();
    ASSERT_EQ(c2, c);
    EXPECT_EQ(c2->parameter, 9.0);
    EXPECT_EQ(c2->edge, nullptr);
    EXPECT_EQ(c2->vertex, nullptr);
}

}  // namespace
