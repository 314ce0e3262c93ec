// Choosing the pair of end conditions at an end vertex of an open chain
// blend and cutting the offset tracks to it: the word each pair gives at
// a box corner (every edge round it square to the chain), at a prism
// corner whose top edge is slanted, at a corner of four edges where the
// sense turned decides, and one step from an earlier round; the
// order the pairs are tried in, the intersection filter and the attach
// outputs; and the tracks cut back and clipped, on tracks of straight
// pieces along x.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <string>
#include <vector>

#include "modeller/blends/loop/blend_end_pairs.h"
#include "modeller/blends/loop/blend_offset_loops.h"
#include "modeller/boolean/bool_pools.h"
#include "modeller/operations/ufo_blend.h"
#include "modeller/tests/blend_loop_fixture.h"
#include "modeller/tests/solid_fixture.h"

namespace {

using Point = std::array<double, 3>;

const std::string kNoEnd = "\nError - cannot set up end conditions for this blend\n";

// One end of a chain: the end edge from the end vertex towards the
// other, its two loops as side 1 and side 2, d the chain direction there
// (the end taken as the chain's start).
struct Corner {
    SolidDefinition *def = nullptr;
    BrepEdge *edge = nullptr;
    BrepVertex *vertex = nullptr, *other = nullptr;
    BrepLoop *side1 = nullptr, *side2 = nullptr;
    double point[3] = {0, 0, 0};
    double d[3] = {0, 0, 0};
};

enum Solid { kBox, kSlanted, kRounded, kSplit, kRoundedFront };
enum Attach { kNone, kAtEnd, kElsewhere };

class BlendEndPairs : public BlendEngineTest {
protected:
    void SetUp() override {
        BlendEngineTest::SetUp();
        const double lo[3] = {0, 0, 0}, hi[3] = {10, 20, 30};
        box_ = at(make_box(lo, hi), {0, 0, 30}, {10, 0, 30});
        // A pentagonal prism: at its corner (10, 10, 30) the vertical edge
        // runs square to the chain edge towards (10, 0, 30), the top edge
        // to (5, 18.66, 30) does not.
        const double bottom[5][3] = {
            {0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {5, 18.660254037844386, 0}, {0, 18.660254037844386, 0}};
        double top[5][3];
        for (int i = 0; i < 5; ++i) top[i][0] = bottom[i][0], top[i][1] = bottom[i][1], top[i][2] = 30;
        const double origin[3] = {0, 0, 0}, down[3] = {0, 0, -1}, up[3] = {0, 0, 1};
        int32_t prism = 0;
        EXPECT_EQ(create_regular(5, nullptr, origin, down, bottom, up, top, &prism), 1);
        slanted_ = at(prism, {10, 10, 30}, {10, 0, 30});
        // A triangular prism whose top edge opposite the corner (0, 0, 30)
        // is rounded: from the vertical edge there, one step along either
        // top edge reaches the earlier round.
        const double tri[3][3] = {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}};
        double tri_top[3][3];
        for (int i = 0; i < 3; ++i) tri_top[i][0] = tri[i][0], tri_top[i][1] = tri[i][1], tri_top[i][2] = 30;
        int32_t wedge = 0;
        EXPECT_EQ(create_regular(3, nullptr, origin, down, tri, up, tri_top, &wedge), 1);
        const double ra[3] = {10, 0, 30}, rb[3] = {0, 10, 30};
        EXPECT_EQ(ufo_fillet_edge(wedge, edge_at(definition(wedge), ra, rb), 0, 4, 0, 2.0, 2.0), 1) << capture.text();
        rounded_ = at(wedge, {0, 0, 30}, {0, 0, 0});
        // The same with the top left edge split at (0, 3, 30): one step from
        // the corner along the top front edge still reaches the earlier
        // round, one along the top left edge does not; side 1 is the front.
        int32_t wedge2 = 0;
        EXPECT_EQ(create_regular(3, nullptr, origin, down, tri, up, tri_top, &wedge2), 1);
        SolidDefinition *w2 = definition(wedge2);
        EXPECT_EQ(ufo_fillet_edge(wedge2, edge_at(w2, ra, rb), 0, 4, 0, 2.0, 2.0), 1) << capture.text();
        const double corner_point[3] = {0, 0, 30}, left_end[3] = {0, 10 - 2 * std::sqrt(2.0), 30};
        const double mid[3] = {0, 3, 30};
        BrepEdge *made = nullptr;
        BrepVertex *made_vertex = nullptr;
        BrepEdge *left_edge = brep_find_edge(w2, edge_at(w2, corner_point, left_end));
        EXPECT_NE(left_edge, nullptr);
        EXPECT_EQ(left_edge ? brep_semv(w2, left_edge, mid, &made, &made_vertex) : 0, 1);
        front_ = at(wedge2, {0, 0, 30}, {0, 0, 0});
        const double *n1 = brep_point(w2, brep_find_face(w2, front_.side1->face)->normal);
        if (n1[1] > -0.5) std::swap(front_.side1, front_.side2);
        // A box whose top is split along its diagonal from (0, 0, 30): at
        // that corner, turning from the top front edge one way meets the
        // diagonal (not square to the chain) and the top left edge, the
        // other way the vertical and the top left edge (both square).
        const int32_t split = make_box(lo, hi);
        EXPECT_TRUE(split_top(definition(split)));
        split_ = at(split, {0, 0, 30}, {10, 0, 30});
    }
    const Corner &corner(Solid s) const {
        return s == kBox ? box_ : s == kSlanted ? slanted_ : s == kRounded ? rounded_ : s == kSplit ? split_ : front_;
    }
    BrepVertex *attach(const Corner &c, Attach a) const {
        return a == kNone ? nullptr : a == kAtEnd ? c.vertex : c.other;
    }

    // The corner at vertex a with its edge towards b; side 1 the edge's
    // negative loop.
    Corner at(int32_t id, const Point &a, const Point &b) {
        Corner c;
        c.def = definition(id);
        c.edge = brep_find_edge(c.def, edge_from_to(c.def, a, b));
        EXPECT_NE(c.edge, nullptr);
        if (!c.edge) return c;
        c.vertex = brep_find_vertex(c.def, same_point(point_of(c.def, c.edge->vstart), a) ? c.edge->vstart
                                                                                           : c.edge->vend);
        c.other = brep_find_vertex(c.def, c.vertex->id == c.edge->vstart ? c.edge->vend : c.edge->vstart);
        c.side1 = brep_find_loop(c.def, c.edge->nloop);
        c.side2 = brep_find_loop(c.def, c.edge->ploop);
        for (int i = 0; i < 3; ++i) c.point[i] = a[i], c.d[i] = b[i] - a[i];
        vec_unit3(c.d, c.d);
        return c;
    }
    Corner box_, slanted_, rounded_, split_, front_;
};

// The word of each pair: the convexities against the chain's own for two
// intersections, the earlier-round test and the square-edges test when
// one side ends against the other's intersection, the attach vertex and
// parallel normal a mixed extension and projection needs, and (1, 1)
// never. An extension away from the end vertex fits only where the earlier
// round takes the corner off (and then only with a single step). A bit already in the word stays.
TEST_F(BlendEndPairs, EachPairSetsItsBitWhenItFits) {
    const Point x = {1, 0, 0}, up = {0, 0, 1}, minus_x = {-1, 0, 0};
    struct Case {
        const char *name;
        Solid solid;
        int concave, a, b, c1, c2, conv1, conv2;
        Attach at1, at2;
        Point n1, n2;
        int bit;
    };
    const Case cases[] = {
        {"(0,0) convex chain, both convex", kBox, 0, 0, 0, 2, 2, 0, 0, kNone, kNone, up, up, 0x1},
        {"(0,0) concave chain, both concave", kBox, 1, 0, 0, 2, 2, 1, 1, kNone, kNone, up, up, 0x1},
        {"(0,0) concave chain, both convex, one step on side 1", kBox, 1, 0, 0, 1, 2, 0, 0, kNone, kNone, up, up,
         0x2},
        {"(0,0) mixed, one step on both sides", kBox, 0, 0, 0, 1, 1, 1, 0, kNone, kNone, up, up, 0x2},
        {"(0,0) mixed, one step on side 2 only", kBox, 0, 0, 0, 2, 1, 1, 0, kNone, kNone, up, up, 0x4},
        {"(0,0) mixed, no single step", kBox, 0, 0, 0, 2, 2, 0, 1, kNone, kNone, up, up, 0},
        {"(0,2) edges square to the chain", kBox, 0, 0, 2, 2, 2, 0, 0, kNone, kAtEnd, up, x, 0x10},
        {"(0,2) a slanted edge", kSlanted, 0, 0, 2, 2, 2, 0, 0, kNone, kAtEnd, up, x, 0},
        {"(0,2) slanted, one step on side 1", kSlanted, 0, 0, 2, 1, 2, 0, 0, kNone, kAtEnd, up, x, 0x10},
        {"(0,2) slanted, one step on side 2", kSlanted, 0, 0, 2, 3, 1, 0, 0, kNone, kAtEnd, up, x, 0x10},
        // The side-1 count says how many edges are looked at: none, or both.
        {"(0,2) slanted, side 1 counted, not side 2", kSlanted, 0, 0, 2, 0, 2, 0, 0, kNone, kAtEnd, up, x, 0x10},
        {"(0,2) slanted, side 1 counted twice", kSlanted, 0, 0, 2, 2, 0, 0, 0, kNone, kAtEnd, up, x, 0},
        // Side 2 ending against side 1's intersection turns one way, side 1
        // against side 2's the other.
        {"(0,2) turning from the chain edge one way", kSplit, 0, 0, 2, 2, 2, 0, 0, kNone, kAtEnd, up, x, 0x10},
        {"(2,0) turning the other way", kSplit, 0, 2, 0, 2, 2, 0, 0, kAtEnd, kNone, x, up, 0},
        {"(2,0) edges square to the chain", kBox, 0, 2, 0, 2, 2, 0, 0, kAtEnd, kNone, x, up, 0x40},
        {"(2,0) a slanted edge", kSlanted, 0, 2, 0, 2, 2, 0, 0, kAtEnd, kNone, x, up, 0},
        {"(2,0) slanted, one step on side 2", kSlanted, 0, 2, 0, 2, 1, 0, 0, kAtEnd, kNone, x, up, 0x40},
        {"(2,0) slanted, side 2 counted, not side 1", kSlanted, 0, 2, 0, 2, 0, 0, 0, kAtEnd, kNone, x, up, 0x40},
        {"(2,0) slanted, side 2 counted twice", kSlanted, 0, 2, 0, 0, 2, 0, 0, kAtEnd, kNone, x, up, 0},
        // An extension tests the edges against its facet normal, not the
        // chain direction: the vertical edge is not square to up.
        {"(0,1) at the end vertex, normal along the chain", kBox, 0, 0, 1, 2, 2, 0, 0, kNone, kAtEnd, up, minus_x,
         0x8},
        {"(0,1) at the end vertex, normal up", kBox, 0, 0, 1, 2, 2, 0, 0, kNone, kAtEnd, x, up, 0},
        {"(0,1) elsewhere, no single step", kBox, 0, 0, 1, 2, 2, 0, 0, kNone, kElsewhere, up, x, 0},
        {"(0,1) elsewhere, no earlier round", kBox, 0, 0, 1, 1, 2, 0, 0, kNone, kElsewhere, up, x, 0},
        {"(0,1) elsewhere, an earlier round", kRounded, 0, 0, 1, 1, 2, 0, 0, kNone, kElsewhere, up, x, 0x8},
        // Both top edges run square to up: only the attach vertex fails it.
        {"(0,1) elsewhere, an earlier round, no single step", kRounded, 0, 0, 1, 2, 2, 0, 0, kNone, kElsewhere, up,
         up, 0},
        {"(0,1) elsewhere, the earlier round not beside side 2", kRoundedFront, 0, 0, 1, 1, 2, 0, 0, kNone, kElsewhere,
         up, x, 0},
        {"(0,1) at the end vertex, one step", kBox, 0, 0, 1, 1, 2, 0, 0, kNone, kAtEnd, up, up, 0x8},
        {"(1,0) at the end vertex, normal along the chain", kBox, 0, 1, 0, 2, 2, 0, 0, kAtEnd, kNone, x, up, 0x20},
        {"(1,0) at the end vertex, normal up", kBox, 0, 1, 0, 2, 2, 0, 0, kAtEnd, kNone, up, x, 0},
        {"(1,0) elsewhere, no earlier round", kBox, 0, 1, 0, 2, 1, 0, 0, kElsewhere, kNone, x, up, 0},
        {"(1,0) elsewhere, an earlier round", kRounded, 0, 1, 0, 2, 1, 0, 0, kElsewhere, kNone, x, up, 0x20},
        {"(1,0) elsewhere, the earlier round beside side 1", kRoundedFront, 0, 1, 0, 2, 1, 0, 0, kElsewhere, kNone, x,
         up, 0x20},
        {"(1,0) elsewhere, an earlier round, no single step", kRounded, 0, 1, 0, 2, 2, 0, 0, kElsewhere, kNone, up,
         up, 0},
        {"(2,2)", kSlanted, 0, 2, 2, 2, 2, 1, 0, kNone, kNone, up, up, 0x200},
        {"(2,1) at the end vertex, one step, normal along the chain", kBox, 0, 2, 1, 1, 2, 0, 0, kNone, kAtEnd, up,
         minus_x, 0x100},
        {"(2,1) elsewhere", kBox, 0, 2, 1, 1, 2, 0, 0, kNone, kElsewhere, up, x, 0},
        {"(2,1) no single step", kBox, 0, 2, 1, 2, 2, 0, 0, kNone, kAtEnd, up, x, 0},
        {"(2,1) normal up", kBox, 0, 2, 1, 1, 1, 0, 0, kNone, kAtEnd, x, up, 0},
        {"(1,2) at the end vertex, one step, normal up", kBox, 0, 1, 2, 2, 1, 0, 0, kAtEnd, kNone, up, up, 0x80},
        {"(1,2) at the end vertex, normal along the chain", kBox, 0, 1, 2, 2, 2, 0, 0, kAtEnd, kNone, x, up, 0x80},
        {"(1,2) at the end vertex, normal up", kBox, 0, 1, 2, 2, 2, 0, 0, kAtEnd, kNone, up, x, 0},
        {"(1,2) elsewhere", kBox, 0, 1, 2, 1, 1, 0, 0, kElsewhere, kNone, x, x, 0},
        {"(1,1) with everything in its favour", kBox, 0, 1, 1, 1, 1, 0, 0, kAtEnd, kAtEnd, x, x, 0},
    };
    const int kEarlier = 0x4000;
    for (const Case &c : cases) {
        const Corner &k = corner(c.solid);
        blend_state().blend_concave = c.concave;
        int word = kEarlier;
        capture.clear();
        ASSERT_EQ(COMBEND(k.def, k.side1, k.side2, k.edge, k.vertex, attach(k, c.at1), attach(k, c.at2), k.point, k.d,
                          c.n1.data(), c.n2.data(), c.conv1, c.conv2, 1, c.a, c.b, c.c1, c.c2, &word),
                  1)
            << c.name << capture.text();
        EXPECT_EQ(word, kEarlier | c.bit) << c.name;
        EXPECT_EQ(capture.text(), "") << c.name;
    }
}

// The conditions of one side as a walk round the vertex might leave them.
SideConditions side(std::array<int, 3> flags, std::array<int, 3> counts, int convexity = 0, int change = 0) {
    SideConditions s;
    for (int i = 0; i < 3; ++i) s.flag[i] = flags[i], s.count[i] = counts[i], s.index[i] = i;
    s.convexity = convexity;
    s.convexity_change = change;
    return s;
}

// The pairs in their order, the first that sets a bit winning; the
// intersection filter clearing the flag of a side whose walk changed
// convexity, when both sides found an intersection with the chain's own
// convexity.
TEST_F(BlendEndPairs, TheFirstFittingPairWins) {
    struct Case {
        const char *name;
        Solid solid;
        int concave;
        SideConditions s1, s2;
        Attach at1;
        int word, i, j;
        int kept1, kept2;  // the intersection flags afterwards
    };
    const Case cases[] = {
        {"(0,0) before all", kBox, 0, side({1, 0, 1}, {2, 0, 2}), side({1, 0, 1}, {2, 0, 2}), kNone, 0x1, 0, 0, 1, 1},
        {"(0,2) before (2,2)", kBox, 0, side({1, 0, 1}, {2, 0, 2}), side({0, 0, 1}, {0, 0, 2}), kNone, 0x10, 0, 2, 1,
         0},
        {"(0,2) not fitting, (2,2) next", kSlanted, 0, side({1, 0, 1}, {2, 0, 2}), side({0, 0, 1}, {0, 0, 2}), kNone,
         0x200, 2, 2, 1, 0},
        {"(1,1) passed over for (1,2)", kBox, 0, side({0, 1, 0}, {0, 2, 0}), side({0, 1, 1}, {0, 2, 2}), kAtEnd, 0x80,
         1, 2, 0, 0},
        {"filter: side 1 changed convexity", kBox, 0, side({1, 0, 1}, {2, 0, 2}, 0, 1),
         side({1, 0, 1}, {2, 0, 2}, 0, 0), kNone, 0x40, 2, 0, 0, 1},
        {"filter: side 2 changed convexity", kBox, 0, side({1, 0, 1}, {2, 0, 2}, 0, 0),
         side({1, 0, 1}, {2, 0, 2}, 0, 1), kNone, 0x10, 0, 2, 1, 0},
        {"filter: both changed, concave chain", kBox, 1, side({1, 0, 1}, {2, 0, 2}, 1, 1),
         side({1, 0, 1}, {2, 0, 2}, 1, 1), kNone, 0x200, 2, 2, 0, 0},
        {"no filter: an edge not of the chain's convexity", kBox, 0, side({1, 0, 1}, {1, 0, 2}, 1, 1),
         side({1, 0, 1}, {2, 0, 2}, 0, 0), kNone, 0x2, 0, 0, 1, 1},
        {"no filter: one side without an intersection", kBox, 0, side({1, 0, 1}, {2, 0, 2}, 0, 1),
         side({0, 0, 1}, {0, 0, 2}, 0, 0), kNone, 0x10, 0, 2, 1, 0},
    };
    for (const Case &c : cases) {
        const Corner &k = corner(c.solid);
        blend_state().blend_concave = c.concave;
        SideConditions s1 = c.s1, s2 = c.s2;
        s1.attach = attach(k, c.at1);
        vec_copy3(k.d, s1.normal);
        int word = -1, pair[2] = {-1, -1};
        BrepVertex *a1 = nullptr, *a2 = nullptr;
        double n1[3] = {0, 0, 0}, n2[3] = {0, 0, 0};
        capture.clear();
        ASSERT_EQ(blend_end_pick(k.def, k.side1, k.side2, k.edge, k.vertex, k.point, k.d, 1, &s1, &s2, &word, pair,
                                 &a1, &a2, n1, n2),
                  1)
            << c.name << capture.text();
        EXPECT_EQ(word, c.word) << c.name;
        EXPECT_EQ(pair[0], c.i) << c.name;
        EXPECT_EQ(pair[1], c.j) << c.name;
        EXPECT_EQ(s1.flag[0], c.kept1) << c.name;
        EXPECT_EQ(s2.flag[0], c.kept2) << c.name;
        EXPECT_EQ(capture.text(), "") << c.name;
    }
}

// What the winning pair leaves for the end's construction: no vertex on a
// side ending at an intersection (its normal untouched), the side's own
// vertex and normal for an extension, the end vertex and the chain
// direction for a projection.
TEST_F(BlendEndPairs, TheAttachOutputsFollowTheWinningPair) {
    const Corner &k = rounded_;
    blend_state().blend_concave = 0;
    const double kept[3] = {7, 8, 9}, facet[3] = {0, 0.6, 0.8};
    struct Case {
        const char *name;
        SideConditions s1, s2;
        int i, j;
    };
    // Side 1's extension away from the end vertex is the earlier round
    // (one step on side 2).
    const Case cases[] = {
        {"(1,0)", side({0, 1, 0}, {0, 2, 0}), side({1, 0, 0}, {1, 0, 0}), 1, 0},
        {"(0,2)", side({1, 0, 0}, {1, 0, 0}), side({0, 0, 1}, {0, 0, 2}), 0, 2},
        {"(2,2)", side({0, 0, 1}, {0, 0, 2}), side({0, 0, 1}, {0, 0, 2}), 2, 2},
    };
    for (const Case &c : cases) {
        SideConditions s1 = c.s1, s2 = c.s2;
        s1.attach = s2.attach = k.other;
        vec_copy3(facet, s1.normal);
        vec_copy3(facet, s2.normal);
        int word = 0, pair[2] = {-1, -1};
        BrepVertex *a1 = k.vertex, *a2 = k.vertex;
        double n1[3], n2[3];
        vec_copy3(kept, n1);
        vec_copy3(kept, n2);
        ASSERT_EQ(blend_end_pick(k.def, k.side1, k.side2, k.edge, k.vertex, k.point, k.d, 1, &s1, &s2, &word, pair,
                                 &a1, &a2, n1, n2),
                  1)
            << c.name << capture.text();
        ASSERT_EQ(pair[0], c.i) << c.name;
        ASSERT_EQ(pair[1], c.j) << c.name;
        const struct {
            int condition;
            BrepVertex *vertex;
            const double *normal;
        } got[2] = {{c.i, a1, n1}, {c.j, a2, n2}};
        for (const auto &g : got) {
            const BrepVertex *want = g.condition == 0 ? nullptr : g.condition == 1 ? k.other : k.vertex;
            const double *want_normal = g.condition == 0 ? kept : g.condition == 1 ? facet : k.d;
            EXPECT_EQ(g.vertex, want) << c.name;
            for (int t = 0; t < 3; ++t) EXPECT_DOUBLE_EQ(g.normal[t], want_normal[t]) << c.name;
        }
    }
}

// Without a pair whose flags are both set and that fits, the end cannot
// be made.
TEST_F(BlendEndPairs, NoFittingPairIsAnError) {
    const Corner &k = box_;
    struct Case {
        const char *name;
        SideConditions s1, s2;
    };
    const Case cases[] = {
        {"only (1,1)", side({0, 1, 0}, {0, 1, 0}), side({0, 1, 0}, {0, 1, 0})},
        {"(0,0) of mixed convexity, no single step", side({1, 0, 0}, {2, 0, 0}, 1),
         side({1, 0, 0}, {2, 0, 0}, 0)},
    };
    for (const Case &c : cases) {
        SideConditions s1 = c.s1, s2 = c.s2;
        int word = -1, pair[2] = {-1, -1};
        BrepVertex *a1 = nullptr, *a2 = nullptr;
        double n1[3] = {0, 0, 0}, n2[3] = {0, 0, 0};
        capture.clear();
        EXPECT_EQ(blend_end_pick(k.def, k.side1, k.side2, k.edge, k.vertex, k.point, k.d, 1, &s1, &s2, &word, pair,
                                 &a1, &a2, n1, n2),
                  0)
            << c.name;
        EXPECT_EQ(capture.text(), kNoEnd) << c.name;
        EXPECT_EQ(word, 0) << c.name;
    }
}

// A track of straight pieces along x, piece k from x = 10k to 10k + 10
// (parameters 0 to 10), linked both ways.
std::vector<TgNode *> track_of(int n) {
    std::vector<TgNode *> pieces;
    for (int k = 0; k < n; ++k) {
        TgNode *p = tg_new();
        p->ivp = interval_new();
        p->ivp->start_point[0] = 10.0 * k;
        p->ivp->end_point[0] = 10.0 * k + 10.0;
        p->ivp->start_parameter = 0;
        p->ivp->end_parameter = 10;
        p->face_word = k;
        if (k) {
            pieces.back()->next = p;
            p->prev = pieces.back();
        }
        pieces.push_back(p);
    }
    return pieces;
}

// The pieces from head along next (their numbers), checking the links
// back.
std::vector<int> order(const TgNode *head) {
    std::vector<int> out;
    for (const TgNode *p = head; p && out.size() < 16; p = p->next) {
        EXPECT_TRUE(p == head ? p->prev == nullptr : p->prev && p->prev->next == p);
        out.push_back(p->face_word);
    }
    return out;
}

// Whether interval k lies in the interval pool's free list.
bool interval_free(const IntervalNode *k) {
    for (const IntervalNode *q = interval_pool().free_head(); q; q = q->next)
        if (q == k) return true;
    return false;
}

// Both tracks cut back to the pieces of the pair's conditions (the side-2
// track by side 1's index, the side-1 track by side 2's) and clipped at
// the other side's point: at the start the pieces before are moved behind
// the tail of a closed track and given back for an open one, and the
// clipped interval starts at 0; at the end the pieces after are given
// back whether the track is closed or not.
TEST_F(BlendEndPairs, TracksAreCutBackToThePairAndClipped) {
    struct Case {
        const char *name;
        int at_start, closed2, closed1;
        int m, n;     // pieces inwards on the side-2 and the side-1 track
        double x2, x1;  // where each end piece is clipped
        std::vector<int> order2, order1;
        double from2, to2, from1, to1;  // the end pieces' points (x) afterwards
    };
    const Case cases[] = {
        {"start, open, no piece cut", 1, 0, 0, 0, 0, 4, 6, {0, 1, 2}, {0, 1, 2}, 4, 10, 6, 10},
        {"start, open, one and two cut", 1, 0, 0, 1, 2, 13, 27, {1, 2}, {2}, 13, 20, 27, 30},
        {"start, closed, one and two moved", 1, 1, 1, 1, 2, 15, 25, {1, 2, 0}, {2, 0, 1}, 15, 20, 25, 30},
        {"start, at the piece's own start", 1, 0, 0, 1, 0, 10, 0, {1, 2}, {0, 1, 2}, 10, 20, 0, 10},
        {"end, open, no piece cut", 0, 0, 0, 0, 0, 26, 24, {0, 1, 2}, {0, 1, 2}, 20, 26, 20, 24},
        {"end, closed, one and two given back", 0, 1, 1, 1, 2, 12, 3, {0, 1}, {0}, 10, 12, 0, 3},
    };
    for (const Case &c : cases) {
        std::vector<TgNode *> t2 = track_of(3), t1 = track_of(3);
        TgNode *head2 = t2[0], *head1 = t1[0];
        std::vector<IntervalNode *> ivp2, ivp1;
        for (int k = 0; k < 3; ++k) ivp2.push_back(t2[size_t(k)]->ivp), ivp1.push_back(t1[size_t(k)]->ivp);
        // Each slot of the conditions its own index and point: the pair
        // (2, 0) must read slot 2 of side 1 and slot 0 of side 2.
        SideConditions s1, s2;
        for (int i = 0; i < 3; ++i) s1.index[i] = s2.index[i] = 9, s1.point[i][1] = s2.point[i][1] = 99;
        s1.index[2] = c.m;
        s2.index[0] = c.n;
        const double p2[3] = {c.x2, 0, 0}, p1[3] = {c.x1, 0, 0};
        vec_copy3(p2, s1.point[2]);
        vec_copy3(p1, s2.point[0]);
        const int pair[2] = {2, 0};
        capture.clear();
        ASSERT_EQ(blend_end_trim(&head2, &head1, c.closed2, c.closed1, c.at_start, s1, s2, pair), 1)
            << c.name << capture.text();
        EXPECT_EQ(order(head2), c.order2) << c.name;
        EXPECT_EQ(order(head1), c.order1) << c.name;
        const struct {
            std::vector<TgNode *> &pieces;
            const std::vector<IntervalNode *> &intervals;
            const std::vector<int> &kept;
            int inwards;
            double from, to;
        } tracks[2] = {{t2, ivp2, c.order2, c.m, c.from2, c.to2},
                       {t1, ivp1, c.order1, c.n, c.from1, c.to1}};
        for (const auto &t : tracks) {
            const TgNode *end = c.at_start ? t.pieces[size_t(t.inwards)] : t.pieces[size_t(2 - t.inwards)];
            ASSERT_NE(end->ivp, nullptr) << c.name;
            EXPECT_DOUBLE_EQ(end->ivp->start_point[0], t.from) << c.name;
            EXPECT_DOUBLE_EQ(end->ivp->end_point[0], t.to) << c.name;
            EXPECT_DOUBLE_EQ(end->ivp->start_parameter, 0.0) << c.name;
            EXPECT_DOUBLE_EQ(end->ivp->end_parameter, t.to - t.from) << c.name;
            EXPECT_EQ(end->ivp->next, nullptr) << c.name;
            // A piece no longer in the track was given back with its
            // interval; the others keep theirs whole.
            for (size_t k = 0; k < 3; ++k) {
                const bool kept = std::find(t.kept.begin(), t.kept.end(), int(k)) != t.kept.end();
                EXPECT_EQ(interval_free(t.intervals[k]), !kept) << c.name << " piece " << k;
                if (kept) {
                    EXPECT_EQ(t.pieces[k]->ivp, t.intervals[k]) << c.name << " piece " << k;
                    if (t.pieces[k] != end) {
                        EXPECT_DOUBLE_EQ(t.pieces[k]->ivp->end_parameter, 10.0) << c.name;
                    }
                } else {
                    EXPECT_EQ(t.pieces[k]->ivp, nullptr) << c.name << " piece " << k;
                }
            }
        }
        EXPECT_EQ(capture.text(), "") << c.name;
        // The record the pool hands out next is the last piece given back
        // (its free list runs from the latest chain returned).
        std::vector<TgNode *> given;
        for (const auto *t : {&t2, &t1})
            for (TgNode *p : *t)
                if (!p->ivp) given.push_back(p);
        if (!given.empty()) {
            TgNode *next = tg_new();
            EXPECT_NE(std::find(given.begin(), given.end(), next), given.end()) << c.name;
            blend_offset_pool_release(next);
        }
        blend_release_working_records();
    }
}

// A cut that falls outside the end piece's interval (before its start at
// the chain's start, past its end at the chain's end) fails without a
// message; so does a condition's index past the track's length, with the
// lookup message.
TEST_F(BlendEndPairs, ACutOutsideTheEndPieceFails) {
    struct Case {
        const char *name;
        int at_start, m;
        double x;
        std::string message;
    };
    const Case cases[] = {
        {"start, past the piece's end", 1, 0, 12, ""},
        {"start, before the piece's start", 1, 1, 8, ""},
        {"end, before the piece's start", 0, 0, 17, ""},
        {"end, past the track's end", 0, 0, 31, ""},
        {"start, index past the track", 1, 3, 35, kMsgFailedToFindAddress},
    };
    for (const Case &c : cases) {
        std::vector<TgNode *> t2 = track_of(3), t1 = track_of(3);
        TgNode *head2 = t2[0], *head1 = t1[0];
        SideConditions s1, s2;
        s1.index[0] = c.m;
        s1.point[0][0] = c.x;
        s2.point[0][0] = c.at_start ? 5 : 25;
        const int pair[2] = {0, 0};
        capture.clear();
        EXPECT_EQ(blend_end_trim(&head2, &head1, 0, 0, c.at_start, s1, s2, pair), 0) << c.name;
        EXPECT_EQ(capture.text(), c.message) << c.name;
        blend_release_working_records();
    }
}

}  // namespace
