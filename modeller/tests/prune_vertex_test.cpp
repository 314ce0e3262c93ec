// Pruning the edges that hang from a vertex: a strut into a face goes with
// its free end, a chain of struts goes edge by edge from its far end, and
// a vertex that is no end of the edge is refused.
#include <gtest/gtest.h>

#include "modeller/tests/solid_fixture.h"
#include "modeller/ufo_euler_by_id.h"

namespace {

class PruneVertexTest : public SolidTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(build_prism(def, square(0, 1), 1, &box));
        top_loop = brep_find_loop(def, box.top->first_loop);
        ASSERT_NE(top_loop, nullptr);
    }
    // A strut from v into the top face, ending at point.
    BrepEdge *strut(BrepVertex *v, BrepEdge *along, const double point[3], BrepVertex **end) {
        BrepEdge *e = nullptr;
        EXPECT_TRUE(brep_mev(def, v, 1, along, 0, 0, point, end, &e));
        return e;
    }
    Prism box;
    BrepLoop *top_loop = nullptr;
};

TEST_F(PruneVertexTest, AStrutGoesWithItsFreeEnd) {
    BrepVertex *corner = box.top_v[0], *end = nullptr;
    const double inside[3] = {0.3, 0.3, 1};
    BrepEdge *e = strut(corner, edge_leaving(def, top_loop, corner->id), inside, &end);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(expect_valid(def, "strut").edges, 13);
    ASSERT_EQ(brep_prune_vertex(def, e, end, top_loop, box.top->id), 1) << capture.text();
    const BrepCounts n = expect_valid(def, "pruned");
    EXPECT_EQ(n.edges, 12);
    EXPECT_EQ(n.vertices, 8);
    EXPECT_EQ(n.faces, 6);
}

TEST_F(PruneVertexTest, AChainOfStrutsIsPrunedFromItsFarEnd) {
    BrepVertex *corner = box.top_v[0], *middle = nullptr, *tip = nullptr;
    const double a[3] = {0.3, 0.3, 1}, b[3] = {0.6, 0.3, 1};
    BrepEdge *first = strut(corner, edge_leaving(def, top_loop, corner->id), a, &middle);
    ASSERT_NE(first, nullptr);
    BrepEdge *second = strut(middle, first, b, &tip);
    ASSERT_NE(second, nullptr);
    const int32_t first_id = first->id, second_id = second->id;
    EXPECT_EQ(expect_valid(def, "chain").edges, 14);
    ASSERT_EQ(brep_prune_vertex(def, first, middle, top_loop, box.top->id), 1) << capture.text();
    const BrepCounts n = expect_valid(def, "pruned");
    EXPECT_EQ(n.edges, 12);
    EXPECT_EQ(n.faces, 6);
    EXPECT_EQ(n.vertices, 8) << first_id << " " << second_id;
    EXPECT_EQ(brep_find_edge(def, first_id), nullptr);
    EXPECT_EQ(brep_find_edge(def, second_id), nullptr);
}

TEST_F(PruneVertexTest, AVertexThatIsNoEndOfTheEdgeIsRefused) {
    BrepEdge *e = box.vertical[0];
    EXPECT_EQ(brep_prune_vertex(def, e, box.top_v[2], top_loop, box.top->id), 0);
    EXPECT_NE(capture.text().find("Error - failed to find address"), std::string::npos);
    EXPECT_EQ(expect_valid(def, "untouched").edges, 12);
}

}  // namespace
