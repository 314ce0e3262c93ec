// Rings and genus: a through-hole keeps the Euler-Poincare sum, the ring
// test of brep_mef puts a split inner ring on the right face whichever way
// it runs, the ring transfer moves rings to the half that holds them, and
// the ring operators undo each other.
#include <gtest/gtest.h>

#include <algorithm>

#include "modeller/modeller_geometry.h"
#include "modeller/tests/solid_fixture.h"

namespace {

using RingTest = SolidTest;

// Both helpers start from pts[0], so the loop must have at least one point; an empty vector would
// be read past its end.
double min_x(const std::vector<std::array<double, 3>> &pts) {
    double m = pts[0][0];
    for (const auto &p : pts) m = std::min(m, p[0]);
    return m;
}
double max_x(const std::vector<std::array<double, 3>> &pts) {
    double m = pts[0][0];
    for (const auto &p : pts) m = std::max(m, p[0]);
    return m;
}

// The counts are two cubes' worth of vertices and edges, 16 and 24, but only 6 + 4 faces, since
// the hole's two ends are rings in the outer faces. V - E + F - R = 2(S - G) gives 16 - 24 + 10 -
// 2 = 0, hence genus 1. Making a face of one ring gives 16 - 24 + 11 - 1 = 2, hence genus 0.
TEST_F(RingTest, AThroughHoleHasGenusOneAndRingOperatorsUndoIt) {
    Prism outer, hole;
    ASSERT_TRUE(build_prism(def, square(0, 4), 2.0, &outer)) << capture.text();
    auto inner = square(1, 3);
    // The hole's outline must run against the outer one, as a hole does in its face, so the square
    // is reversed before it is extruded.
    std::reverse(inner.begin(), inner.end());
    ASSERT_TRUE(build_prism(def, inner, 2.0, &hole, &outer)) << capture.text();
    BrepCounts n = expect_valid(def, "through-hole");
    EXPECT_EQ(n.vertices, 16);
    EXPECT_EQ(n.edges, 24);
    EXPECT_EQ(n.faces, 10);
    EXPECT_EQ(n.shells, 1);
    EXPECT_EQ(n.rings, 2);
    EXPECT_EQ(n.genus, 1);
    // The top face's ring becomes a face of its own: genus 0 again.
    BrepLoop *ring = brep_find_loop(def, outer.top->last_loop);
    // A face's first loop is its outline and further loops are its rings. Were the two ids equal,
    // the top would have no ring and the next call would be handed the outline.
    ASSERT_NE(ring->id, outer.top->first_loop);
    BrepFace *plug = nullptr;
    ASSERT_EQ(brep_mfkrg(def, outer.top, brep_find_edge(def, ring->ring_edge), &plug), 1) << capture.text();
    n = expect_valid(def, "mfkrg");
    EXPECT_EQ(n.faces, 11);
    EXPECT_EQ(n.genus, 0);
    // The new face's box spans the ring's vertices only.
    EXPECT_EQ(brep_point(def, plug->box_min)[0], 1.0);
    EXPECT_EQ(brep_point(def, plug->box_max)[0], 3.0);
    // The face named first is the one that goes: its outline becomes a ring of the second face
    // again, which restores the earlier ring count and genus.
    ASSERT_EQ(brep_kfmrg(def, plug, outer.top), 1);
    n = expect_valid(def, "kfmrg");
    EXPECT_EQ(n.genus, 1);
    EXPECT_EQ(n.rings, 2);
}

// The points lie one after another as three doubles, which is what the cast to rows of three
// relies on. The flag starts at -1, so if neither call set it, the two results compared below
// would be equal and the check would fail.
int clockwise(const std::vector<std::array<double, 3>> &pts) {
    const double up[3] = {0, 0, 1};
    int flag = -1;
    polygon_is_clockwise(reinterpret_cast<const double(*)[3]>(pts.data()), up, static_cast<int>(pts.size()), &flag);
    return flag;
}

TEST_F(RingTest, TheRingTestLeavesTheHoleInTheOuterFaceWhicheverWayTheRingRuns) {
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "clockwise ring" : "counter-clockwise ring");
        SolidDefinition *d = solid_definition_new();
        Lamina lam;
        ASSERT_TRUE(build_lamina(d, 0, 4, &lam));
        auto ring = square(1, 3);
        if (reversed) std::reverse(ring.begin(), ring.end());
        BrepVertex *v[4];
        // e[i] is the edge from v[i - 1] to v[i], so e[0] stays null. The first brep_mev starts
        // from a lone vertex and has no edge to name, which is why i == 1 passes nullptr.
        BrepEdge *e[4] = {};
        ASSERT_EQ(brep_mvr(d, lam.first, ring[0].data(), &v[0]), 1);
        for (int i = 1; i < 4; ++i)
            ASSERT_EQ(brep_mev(d, v[i - 1], 1, i == 1 ? nullptr : e[i - 1], 0, 0, ring[i].data(), &v[i], &e[i]), 1);
        // Once v[0] has an edge the loop is reached through that edge instead of through the
        // vertex. Either side of e[1] would do, because an open chain has the same loop on both
        // sides.
        const BrepLoop *split = brep_find_loop(d, v[0]->ring_loop > 0 ? v[0]->ring_loop : e[1]->ploop);
        const double up[3] = {0, 0, 1};
        BrepEdge *n;
        BrepFace *made;
        // v[3] and v[0] are the free ends of the chain, so one edge meets each of them: e[3] and
        // e[1].
        BrepEdge *a = edge_leaving(d, split, v[3]->id), *b = edge_leaving(d, split, v[0]->id);
        ASSERT_TRUE(a && b);
        const int ring_flags = 0;
        // The fourth edge closes the square and splits the ring's loop in two, one for the inside
        // and one for the outside. Which of them belongs to the new face depends on the direction
        // of the ring, so the loop below examines both faces instead of expecting a fixed one.
        ASSERT_EQ(brep_mef(d, v[3], 1, a, v[0], 1, b, 0, ring_flags, up, &n, &made), 1) << capture.text();
        expect_valid(d, "ring closed");
        // The face bounded by the lamina's outline holds the square ring as
        // its hole; the other face is the square alone.
        for (BrepFace *f : {lam.first, made}) {
            const BrepLoop *outer = brep_find_loop(d, f->first_loop);
            const auto pts = loop_points(d, outer);
            // The lamina's outline reaches x = 0 and the square starts at x = 1, so the smallest x
            // tells which face this is.
            if (min_x(pts) == 0.0) {
                ASSERT_NE(f->first_loop, f->last_loop);
                const auto hole = loop_points(d, brep_find_loop(d, f->last_loop));
                EXPECT_EQ(min_x(hole), 1.0);
                // A hole runs against its face's outline.
                EXPECT_NE(clockwise(pts), clockwise(hole));
            } else {
                EXPECT_EQ(f->first_loop, f->last_loop);
                EXPECT_EQ(min_x(pts), 1.0);
            }
        }
        solid_definition_free(d);
    }
}

TEST_F(RingTest, TheRingTransferMovesEachRingToTheHalfThatHoldsIt) {
    // The cut at x = 2 leaves halves 0 to 2 and 2 to 4, with a ring vertex in the left one on the
    // first pass and in the right one on the second. Whichever half becomes the new face, both the
    // staying and the moving case are met.
    for (const double ring_x : {1.0, 3.0}) {
        SCOPED_TRACE(ring_x);
        SolidDefinition *d = solid_definition_new();
        Lamina lam;
        ASSERT_TRUE(build_lamina(d, 0, 4, &lam));
        const double centre[3] = {ring_x, 2, 0};
        BrepVertex *rv;
        ASSERT_EQ(brep_mvr(d, lam.first, centre, &rv), 1);
        // Split two opposite sides of the outline at x = 2 and join them.
        const BrepLoop *outline = brep_find_loop(d, lam.first->first_loop);
        BrepVertex *m[2];
        BrepEdge *half[2];
        int made = 0;
        for (int i = 0; i < 4 && made < 2; ++i) {
            const double *p = brep_vertex_point(d, brep_find_vertex(d, lam.edge[i]->vstart));
            const double *q = brep_vertex_point(d, brep_find_vertex(d, lam.edge[i]->vend));
            // Sides running along y are skipped, leaving those at y = 0 and y = 4, which are split
            // at (2, 0) and (2, 4). The new halves go into half and not into lam.edge, so the loop
            // does not meet them.
            if (p[1] != q[1]) continue;
            const double mid[3] = {2, p[1], 0};
            ASSERT_EQ(brep_semv(d, lam.edge[i], mid, &half[made], &m[made]), 1);
            ++made;
        }
        ASSERT_EQ(made, 2);
        expect_valid(d, "outline split");
        const double up[3] = {0, 0, 1};
        BrepEdge *n;
        BrepFace *other;
        ASSERT_EQ(brep_mef(d, m[0], 1, edge_leaving(d, outline, m[0]->id), m[1], 1,
                           edge_leaving(d, outline, m[1]->id), 0, kMefRingTransfer, up, &n, &other),
                  1)
            << capture.text();
        expect_valid(d, "halves");
        const BrepLoop *ring = brep_find_loop(d, rv->ring_loop);
        const BrepFace *holder = brep_find_face(d, ring->face);
        const auto outer_pts = loop_points(d, brep_find_loop(d, holder->first_loop));
        // The range test alone would also pass for the unsplit outline, 0 to 4; the width of
        // exactly 2 rules that out. For ring_x = 3 the holder must span 2 to 4.
        EXPECT_LE(min_x(outer_pts), ring_x);
        EXPECT_GE(max_x(outer_pts), ring_x);
        EXPECT_EQ(max_x(outer_pts) - min_x(outer_pts), 2.0);
        solid_definition_free(d);
    }
}

TEST_F(RingTest, JoiningARingToTheOutlineAndCuttingItOffAgain) {
    Lamina lam;
    ASSERT_TRUE(build_lamina(def, 0, 4, &lam));
    const double centre[3] = {2, 2, 0};
    BrepVertex *rv;
    ASSERT_EQ(brep_mvr(def, lam.first, centre, &rv), 1);
    BrepLoop *outline = brep_find_loop(def, lam.first->first_loop);
    const int before = outline->edge_count;
    BrepEdge *bridge;
    BrepVertex *corner = lam.corner[0];
    ASSERT_EQ(brep_mekr(def, corner, 1, edge_leaving(def, outline, corner->id), rv, 1, nullptr, 0, &bridge), 1)
        << capture.text();
    BrepCounts n = expect_valid(def, "mekr");
    // The bridge has the outline on both of its sides, so the loop passes along it twice and its
    // count rises by 2.
    EXPECT_EQ(outline->edge_count, before + 2);
    EXPECT_EQ(n.rings, 0);
    EXPECT_EQ(lam.first->first_loop, lam.first->last_loop);
    // The bridge is a strut: killing it makes the ring again, the lone
    // vertex its ring vertex.
    ASSERT_EQ(brep_kemr(def, bridge, bridge->vend == rv->id ? 1 : 0), 1) << capture.text();
    n = expect_valid(def, "kemr");
    EXPECT_EQ(n.rings, 1);
    EXPECT_EQ(rv->valence, 0);
    EXPECT_EQ(brep_find_loop(def, rv->ring_loop)->ring_vertex, rv->id);
    EXPECT_EQ(outline->edge_count, before);
    // brep_kvr needs a vertex without edges, so the bridge has to be killed before the ring can
    // go.
    ASSERT_EQ(brep_kvr(def, rv), 1);
    n = expect_valid(def, "kvr");
    EXPECT_EQ(n.rings, 0);
}

}  // namespace
