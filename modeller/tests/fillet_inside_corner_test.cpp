// A round whose end lies at an inside corner, where one of the edge's
// faces runs on past the end vertex (the step of an L-shaped block, the
// floor of a slot): the round goes on to the end face's plane, the corner
// it leaves there becomes part of the end face, and the end face's edge
// along the running-on face is lengthened. The result keeps the
// invariants, every face stays flat, no vertex is left between two edges
// on one line, and the volume taken off is exactly the facets' cross
// section times the edge's length. A run-on blocked by a tunnel through
// the corner is refused with the solid unchanged.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "modeller/blends/fillet/fillet_edge.h"
#include "modeller/blends/fillet/fillet_topology.h"
#include "modeller/fronts/blend_engine_hooks.h"
#include "modeller/fronts/ufo_blend.h"
#include "modeller/fronts/ufo_fronts.h"
#include "modeller/primitives/primitive_solids.h"
#include "modeller/tests/solid_fixture.h"
#include "modeller/ufo_instances.h"

namespace {

using Point = std::array<double, 3>;

bool same(const Point &a, const Point &b) {
    return std::fabs(a[0] - b[0]) + std::fabs(a[1] - b[1]) + std::fabs(a[2] - b[2]) < 1e-12;
}

// The live edge from a to b (either way round); 0 when none.
int32_t edge_from_to(SolidDefinition *def, const Point &a, const Point &b) {
    int32_t found = 0;
    brep_for_each_live<BrepEdge>(def, [&](BrepEdge &e) {
        const Point s = point_of(def, e.vstart), t = point_of(def, e.vend);
        if ((same(s, a) && same(t, b)) || (same(s, b) && same(t, a))) found = e.id;
    });
    return found;
}

// Vertices with fewer than three edges (a corner left on an edge).
int spare_vertices(SolidDefinition *def) {
    int bad = 0;
    brep_for_each_live<BrepVertex>(def, [&](BrepVertex &v) {
        if (fillet_edges_at(def, v.id).size() < 3) ++bad;
    });
    return bad;
}

// The cross-section n facets take off a right-angled edge with radius r.
double corner_area(double r, int n) { return r * r * (1.0 - 0.5 * n * std::sin(M_PI / (2.0 * n))); }

class FilletInsideCorner : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = blend_engine_hooks();
        blend_engine_attach();
    }
    void TearDown() override {
        blend_engine_hooks() = saved_;
        ufo_reset_instances();
    }
    // A solid: the box from lo to hi with the box from cut_lo to cut_hi
    // taken out of it.
    int32_t cut_box(const Point &lo, const Point &hi, const Point &cut_lo, const Point &cut_hi) {
        int32_t id = 0;
        EXPECT_EQ(ufo_boolean(1, make_box(lo.data(), hi.data()), make_box(cut_lo.data(), cut_hi.data()), &id), 1);
        return id;
    }
    BlendEngineHooks saved_;
    OutputCapture capture;
};

// The L-shaped block: 2 by 2 by 3 with the quarter x, y > 1 taken out.
// Its four edges that end at the inside corner's two vertices (top and
// bottom, one on each side of the step), each rounded on a fresh block;
// the fourth case rounds from the other end of the edge (the inside
// corner then at the edge's start).
TEST_F(FilletInsideCorner, EdgesOfAnLBlockEndingAtTheStep) {
    const Point lo = {0, 0, 0}, hi = {2, 2, 3}, cut_lo = {1, 1, -1}, cut_hi = {3, 3, 4};
    struct Case {
        Point a, b;  // the edge (b at the inside corner)
        int n;
    } cases[] = {{{2, 1, 3}, {1, 1, 3}, 4},
                 {{1, 2, 3}, {1, 1, 3}, 7},
                 {{2, 1, 0}, {1, 1, 0}, 5},
                 {{1, 1, 0}, {1, 2, 0}, 8}};
    const double r = 0.2;
    for (const Case &c : cases) {
        const int32_t id = cut_box(lo, hi, cut_lo, cut_hi);
        SolidDefinition *def = definition(id);
        ASSERT_NE(def, nullptr);
        const int32_t edge = edge_from_to(def, c.a, c.b);
        ASSERT_NE(edge, 0);
        const std::string what = std::to_string(c.b[0]) + "," + std::to_string(c.b[1]) + "," +
                                 std::to_string(c.b[2]) + " from " + std::to_string(c.a[0]) + "," +
                                 std::to_string(c.a[1]) + " n " + std::to_string(c.n);
        capture.clear();
        ASSERT_EQ(ufo_fillet_edge(id, edge, 0, c.n, 0, r, r), 1) << what << capture.text();
        const BrepCounts counts = expect_valid(def, what.c_str());
        EXPECT_EQ(counts.faces, 8 + c.n) << what;
        EXPECT_EQ(counts.genus, 0) << what;
        EXPECT_EQ(off_plane_vertices(def), 0) << what;
        EXPECT_EQ(spare_vertices(def), 0) << what;
        EXPECT_NEAR(volume(def), 9.0 - corner_area(r, c.n), 1e-12) << what;
        ufo_reset_instances();
    }
}

// The floor edges of a slot end at inside corners at both ends; a radius
// varying along the edge too (its cross-section then grows with the
// square of the radius: the mean of r squared over the edge).
TEST_F(FilletInsideCorner, TheFloorOfASlotRunsOnAtBothEnds) {
    const Point lo = {0, 0, 0}, hi = {3, 2, 2}, cut_lo = {1, 1, -1}, cut_hi = {2, 3, 3};
    const int n = 6;
    struct Case {
        double r1, r2;
    } cases[] = {{0.2, 0.2}, {0.1, 0.3}};
    for (const Case &c : cases) {
        for (double z : {0.0, 2.0}) {
            const int32_t id = cut_box(lo, hi, cut_lo, cut_hi);
            SolidDefinition *def = definition(id);
            ASSERT_NE(def, nullptr);
            const int32_t edge = edge_from_to(def, {1, 1, z}, {2, 1, z});
            ASSERT_NE(edge, 0);
            const BrepEdge *e = brep_find_edge(def, edge);
            const int32_t at_x1 = point_of(def, e->vstart)[0] == 1 ? e->vstart : e->vend;
            const std::string what = "z " + std::to_string(z) + " r " + std::to_string(c.r1);
            capture.clear();
            ASSERT_EQ(ufo_fillet_edge(id, edge, at_x1, n, 0, c.r1, c.r2), 1) << what << capture.text();
            const BrepCounts counts = expect_valid(def, what.c_str());
            EXPECT_EQ(counts.faces, 10 + n) << what;
            EXPECT_EQ(counts.genus, 0) << what;
            EXPECT_EQ(off_plane_vertices(def), 0) << what;
            EXPECT_EQ(spare_vertices(def), 0) << what;
            const double mean_square = (c.r1 * c.r1 + c.r1 * c.r2 + c.r2 * c.r2) / 3.0;
            EXPECT_NEAR(volume(def), 10.0 - corner_area(1.0, n) * mean_square, 1e-12) << what;
            ufo_reset_instances();
        }
    }
}

// A thin tunnel runs in from the block's far side under the top and ends
// inside the edge's round: it passes through the corner the round's end
// would leave at the step, so that end wall would be open. Refused, and
// the solid is as it was.
TEST_F(FilletInsideCorner, ATunnelThroughTheCornerIsRefused) {
    const int32_t l = cut_box({0, 0, 0}, {2, 2, 3}, {1, 1, -1}, {3, 3, 4});
    int32_t id = 0;
    const double tunnel_lo[3] = {-1, 0.985, 2.9}, tunnel_hi[3] = {1.05, 0.995, 2.99};
    ASSERT_EQ(ufo_boolean(1, l, make_box(tunnel_lo, tunnel_hi), &id), 1);
    SolidDefinition *def = definition(id);
    ASSERT_NE(def, nullptr);
    const double before = volume(def);
    const BrepCounts was = expect_valid(def, "tunnel");
    const int32_t edge = edge_from_to(def, {2, 1, 3}, {1, 1, 3});
    ASSERT_NE(edge, 0);
    capture.clear();
    EXPECT_EQ(ufo_fillet_edge(id, edge, 0, 4, 0, 0.2, 0.2), 0);
    EXPECT_NE(capture.text().find("interference detected"), std::string::npos) << capture.text();
    const BrepCounts now = expect_valid(def, "refused");
    EXPECT_EQ(now.faces, was.faces);
    EXPECT_EQ(now.edges, was.edges);
    EXPECT_DOUBLE_EQ(volume(def), before);
    // Without the tunnel the same edge rounds.
    const int32_t plain = cut_box({0, 0, 0}, {2, 2, 3}, {1, 1, -1}, {3, 3, 4});
    EXPECT_EQ(ufo_fillet_edge(plain, edge_from_to(definition(plain), {2, 1, 3}, {1, 1, 3}), 0, 4, 0, 0.2, 0.2), 1)
        << capture.text();
}

}  // namespace
