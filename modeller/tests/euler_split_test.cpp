// Splitting and joining: edges split by a vertex and joined again, a
// vertex split into an edge and the edge contracted again, a dangling edge
// contracted from either end, and the operators' refusals, which change
// nothing they should not.
#include <gtest/gtest.h>

#include <functional>

#include "modeller/tests/solid_fixture.h"

namespace {

using SplitTest = SolidTest;

TEST_F(SplitTest, SplittingACubeEdgeAndJoiningItAgain) {
    Prism cube;
    ASSERT_TRUE(build_prism(def, square(0, 1), 1.0, &cube));
    BrepEdge *e = cube.vertical[2];
    BrepLoop *nl = brep_find_loop(def, e->nloop), *pl = brep_find_loop(def, e->ploop);
    // The vertical edge borders two side faces of four edges each, so both loops go from 4 to 5
    // after the split.
    const int n_before = nl->edge_count, p_before = pl->edge_count;
    const double mid[3] = {1, 1, 0.5};
    BrepEdge *half;
    BrepVertex *w;
    ASSERT_EQ(brep_semv(def, e, mid, &half, &w), 1);
    BrepCounts n = expect_valid(def, "semv");
    EXPECT_EQ(n.vertices, 9);
    EXPECT_EQ(n.edges, 13);
    EXPECT_EQ(nl->edge_count, n_before + 1);
    EXPECT_EQ(pl->edge_count, p_before + 1);
    EXPECT_EQ(w->valence, 2);
    // The vertex and the half to remove are named; e survives and spans the full side again. The
    // loop pointers taken before the split are still read afterwards, so the operators must leave
    // those records where they are.
    ASSERT_EQ(brep_kvje(def, w, half), 1) << capture.text();
    n = expect_valid(def, "kvje");
    EXPECT_EQ(n.vertices, 8);
    EXPECT_EQ(n.edges, 12);
    EXPECT_EQ(nl->edge_count, n_before);
}

// A strut has one loop on both sides, which counts it twice. Splitting it makes two such edges, so
// the count goes from 2 to 4, where an edge between two different loops would add one to each.
TEST_F(SplitTest, SplittingAStrutRaisesItsOneLoopByTwo) {
    BrepVertex *a, *b, *m;
    BrepFace *f;
    BrepShell *s;
    BrepEdge *e, *half;
    const double p[3] = {0, 0, 0}, q[3] = {2, 0, 0}, mid[3] = {1, 0, 0};
    ASSERT_EQ(brep_mvfs(def, p, nullptr, &a, &f, &s), 1);
    ASSERT_EQ(brep_mev(def, a, 1, nullptr, 0, 0, q, &b, &e), 1);
    ASSERT_EQ(brep_semv(def, e, mid, &half, &m), 1);
    expect_valid(def, "strut split");
    EXPECT_EQ(brep_find_loop(def, f->first_loop)->edge_count, 4);
}

TEST_F(SplitTest, SplittingACornerBetweenTwoFacesAndContractingItAgain) {
    // Both orders of the face ids are tried, since the order may decide which way the new edge
    // runs but must not change the counts or the pair of faces it separates.
    for (const bool swapped : {false, true}) {
        SCOPED_TRACE(swapped ? "faces b, a" : "faces a, b");
        SolidDefinition *d = solid_definition_new();
        Prism cube;
        ASSERT_TRUE(build_prism(d, square(0, 1), 1.0, &cube));
        BrepVertex *corner = cube.bottom_v[0];
        const int32_t a = cube.bottom->id, b = cube.sides[0]->id;
        const double p[3] = {0.1, 0.1, 0};
        BrepEdge *n;
        BrepVertex *w;
        ASSERT_EQ(brep_svme(d, corner, swapped ? b : a, swapped ? a : b, 0, p, &n, &w), 1) << capture.text();
        BrepCounts c = expect_valid(d, "svme");
        EXPECT_EQ(c.vertices, 9);
        EXPECT_EQ(c.edges, 13);
        // The corner's three old edge ends are shared out between the two vertices and the new
        // edge adds one at each, 5 in total. How the old ones are divided is left open.
        EXPECT_EQ(corner->valence + w->valence, 3 + 2);
        // The new edge runs between the two faces.
        const int32_t fn = brep_find_loop(d, n->nloop)->face, fp = brep_find_loop(d, n->ploop)->face;
        EXPECT_TRUE((fn == a && fp == b) || (fn == b && fp == a)) << fn << " " << fp;
        // The vertex passed to brep_kejv is the one that goes, so naming w keeps corner and gives
        // it back its three edges.
        ASSERT_EQ(brep_kejv(d, n, w), 1) << capture.text();
        c = expect_valid(d, "kejv");
        EXPECT_EQ(c.vertices, 8);
        EXPECT_EQ(corner->valence, 3);
        solid_definition_free(d);
    }
}

// With the take-over argument set to 1 the existing record moves to the new point, and w stands at
// the old place with the corner's edges. So w has 3 + 1 = 4 edges and corner only the new one. A
// caller holding corner must expect its coordinates and neighbours to change.
TEST_F(SplitTest, TakeOverLeavesTheNewVertexAtTheOldPlace) {
    Prism cube;
    ASSERT_TRUE(build_prism(def, square(0, 1), 1.0, &cube));
    BrepVertex *corner = cube.top_v[2];
    const BrepLoop *top = brep_find_loop(def, cube.top->first_loop);
    const double p[3] = {2, 2, 2};
    BrepVertex *w;
    BrepEdge *n;
    ASSERT_EQ(brep_mev(def, corner, 1, edge_leaving(def, top, corner->id), 0, 1, p, &w, &n), 1);
    expect_valid(def, "take-over");
    EXPECT_EQ(brep_vertex_point(def, corner)[0], 2.0);
    EXPECT_EQ(brep_vertex_point(def, w)[0], 1.0);
    EXPECT_EQ(w->valence, 4);
    EXPECT_EQ(corner->valence, 1);
    EXPECT_EQ(n->vstart, w->id);
    EXPECT_EQ(n->vend, corner->id);
}

TEST_F(SplitTest, ContractingADanglingEdgeFromEitherEnd) {
    // Killing the tip just removes a free end. Killing the corner is harder: its three cube edges
    // must be handed to the tip before it goes. Both must end with the cube's 8 vertices and 12
    // edges.
    for (const bool into_tip : {false, true}) {
        SCOPED_TRACE(into_tip ? "corner into tip" : "tip into corner");
        SolidDefinition *d = solid_definition_new();
        Prism cube;
        ASSERT_TRUE(build_prism(d, square(0, 1), 1.0, &cube));
        BrepVertex *corner = cube.top_v[1], *tip;
        BrepEdge *spur;
        const BrepLoop *top = brep_find_loop(d, cube.top->first_loop);
        const double p[3] = {0.5, 0.5, 1};
        ASSERT_EQ(brep_mev(d, corner, 1, edge_leaving(d, top, corner->id), 0, 0, p, &tip, &spur), 1);
        expect_valid(d, "spur");
        // The spur has wings at the corner only.
        ASSERT_EQ(brep_kejv(d, spur, into_tip ? corner : tip), 1) << capture.text();
        const BrepCounts c = expect_valid(d, "contracted");
        EXPECT_EQ(c.vertices, 8);
        EXPECT_EQ(c.edges, 12);
        solid_definition_free(d);
    }
}

// Neither end has another edge, so nothing is left for the loop to run along. It must switch from
// naming an edge to naming the surviving vertex, and that vertex must point back at the loop;
// ring_edge and ring_vertex are not both set.
TEST_F(SplitTest, ALoneEdgeContractsToARingVertex) {
    BrepVertex *a, *b;
    BrepFace *f;
    BrepShell *s;
    BrepEdge *e;
    const double p[3] = {0, 0, 0}, q[3] = {1, 0, 0};
    ASSERT_EQ(brep_mvfs(def, p, nullptr, &a, &f, &s), 1);
    ASSERT_EQ(brep_mev(def, a, 1, nullptr, 0, 0, q, &b, &e), 1);
    ASSERT_EQ(brep_kejv(def, e, b), 1);
    expect_valid(def, "lone edge");
    const BrepLoop *l = brep_find_loop(def, f->first_loop);
    EXPECT_EQ(l->ring_edge, 0);
    EXPECT_EQ(l->ring_vertex, a->id);
    EXPECT_EQ(a->ring_loop, l->id);
    EXPECT_EQ(a->valence, 0);
}

// Each refused call prints the operator's text and leaves the solid valid
// with the same counts.
TEST_F(SplitTest, RefusalsPrintTheirTextAndChangeNothing) {
    Prism cube;
    ASSERT_TRUE(build_prism(def, square(0, 1), 1.0, &cube));
    // Records are looked up by id when a case runs; the ids are fixed by the order in which
    // build_prism makes them.
    auto e = [&](int id) { return brep_find_edge(def, id); };
    auto v = [&](int id) { return brep_find_vertex(def, id); };
    const double p[3] = {5, 5, 5};
    BrepVertex *nv = nullptr;
    BrepEdge *ne = nullptr;
    BrepFace *nf = nullptr;
    struct Case {
        const char *text;
        std::function<int()> call;
    };
    // Each case breaks a condition of its operator. Vertices 1 and 2 are corners with three edges,
    // so they are neither a dangling end, nor a joint of two edges, nor a lone ring vertex. Edge 1
    // is a vertical between two side faces and does not touch face 6, the top. Edge 12 is on the
    // top's outline and not on a ring, and top and bottom belong to one shell.
    const std::vector<Case> cases = {
        {"cannot make edge vertex", [&] { return brep_mev(def, v(1), 1, nullptr, 0, 0, p, &nv, &ne); }},
        {"cannot make edge face",
         [&] { return brep_mef(def, v(1), 1, e(1), v(8), 1, e(12), 0, 0, nullptr, &ne, &nf); }},
        {"cannot kill edge vertex", [&] { return brep_kev(def, e(1), v(2)); }},
        {"cannot kill vertex join edges", [&] { return brep_kvje(def, v(1), e(1)); }},
        {"cannot kill edge face", [&] { return brep_kef(def, e(1), brep_find_face(def, 6)); }},
        {"cannot kill edge make ring", [&] { return brep_kemr(def, e(1), 1); }},
        {"cannot kill vertex ring", [&] { return brep_kvr(def, v(1)); }},
        {"cannot make face kill ring genus", [&] { return brep_mfkrg(def, cube.top, e(12), &nf); }},
        {"cannot kill face shell make ring", [&] { return brep_kfsmr(def, cube.top, cube.bottom); }},
    };
    for (const Case &c : cases) {
        // Cleared for each case, so text printed by an earlier refusal cannot satisfy the search.
        capture.clear();
        EXPECT_EQ(c.call(), 0) << c.text;
        EXPECT_NE(capture.text().find(std::string("Error - ") + c.text), std::string::npos) << capture.text();
        const BrepCounts n = expect_valid(def, c.text);
        // The three counts are packed into one number, 800 + 120 + 6 = 926 for the untouched cube.
        EXPECT_EQ(n.vertices * 100 + n.edges * 10 + n.faces, 8 * 100 + 12 * 10 + 6) << c.text;
    }
}

TEST_F(SplitTest, StaleRecordsAreRefusedAfterTheirKill) {
    BrepVertex *a, *b;
    BrepFace *f, *g;
    BrepShell *s;
    BrepEdge *e, *e2;
    const double p[3] = {0, 0, 0}, q[3] = {1, 0, 0}, r[3] = {0, 1, 0};
    ASSERT_EQ(brep_mvfs(def, p, nullptr, &a, &f, &s), 1);
    ASSERT_EQ(brep_mev(def, a, 1, nullptr, 0, 0, q, &b, &e), 1);
    ASSERT_EQ(brep_kev(def, e, b), 1);
    // Killed records go on a free list for their kind. If a second kill of the same record went
    // through, it would be put there again, so unchanged heads show that the lists were left
    // alone.
    const int32_t edge_head = def->free_head[kEdgeKind], vertex_head = def->free_head[kVertexKind];
    capture.clear();
    // e and b still point at the killed records, so the operator has to recognise by itself that
    // they are no longer live.
    EXPECT_EQ(brep_kev(def, e, b), 0);
    EXPECT_EQ(brep_semv(def, e, r, &e2, &b), 0);
    EXPECT_EQ(brep_kfmrg(def, f, f), 0);
    // Set to null first, so the later check shows that a refused call does not write its output
    // face.
    g = nullptr;
    EXPECT_EQ(brep_mfkrg(def, f, e, &g), 0);
    EXPECT_EQ(g, nullptr);
    EXPECT_EQ(def->free_head[kEdgeKind], edge_head);
    EXPECT_EQ(def->free_head[kVertexKind], vertex_head);
    expect_valid(def, "after refusals");
    // Records of another definition are refused too, though their ids
    // name live records here.
    SolidDefinition *other = solid_definition_new();
    BrepVertex *oa, *ob;
    BrepFace *of;
    BrepShell *os;
    BrepEdge *oe, *split;
    ASSERT_EQ(brep_mvfs(other, p, nullptr, &oa, &of, &os), 1);
    ASSERT_EQ(brep_mev(other, oa, 1, nullptr, 0, 0, q, &ob, &oe), 1);
    // The killed edge's id is handed out again, so e and oe carry the same id in two definitions.
    // A test of the id alone would accept oe; the operators must check that the record itself
    // belongs to def.
    ASSERT_EQ(brep_mev(def, a, 1, nullptr, 0, 0, q, &b, &e), 1);
    EXPECT_EQ(oe->id, e->id);
    EXPECT_EQ(brep_semv(def, oe, r, &split, &b), 0);
    EXPECT_EQ(brep_kev(def, oe, ob), 0);
    const BrepCounts n = expect_valid(def, "foreign records refused");
    EXPECT_EQ(n.edges, 1);
    expect_valid(other, "the other definition");
    solid_definition_free(other);
}

// Here the refusal comes after part of the work: the call returns 0 and prints its text, yet the
// face now has a second loop. A caller cannot take a 0 from brep_kemr to mean that the solid is
// unchanged.
TEST_F(SplitTest, KemrWithoutAKeptEdgeLeavesTheNewLoop) {
    BrepVertex *a, *b;
    BrepFace *f;
    BrepShell *s;
    BrepEdge *e;
    const double p[3] = {0, 0, 0}, q[3] = {1, 0, 0};
    ASSERT_EQ(brep_mvfs(def, p, nullptr, &a, &f, &s), 1);
    ASSERT_EQ(brep_mev(def, a, 1, nullptr, 0, 0, q, &b, &e), 1);
    EXPECT_EQ(brep_kemr(def, e, 1), 0);
    EXPECT_NE(capture.text().find("Error - cannot kill edge make ring"), std::string::npos);
    EXPECT_NE(f->first_loop, f->last_loop);
}

}  // namespace
