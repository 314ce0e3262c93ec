// A round whose end lies at an inside corner, where one of the edge's
// faces runs on past the end vertex (the step of an L-shaped block, the
// floor of a slot): the round goes on to the end face's plane, the corner
// it leaves there becomes part of the end face, and the end face's edge
// along the running-on face is lengthened. The result keeps the
// invariants, every face stays flat, no vertex is left between two edges
// on one line, and the volume taken off is exactly the facets' cross
// section times the edge's length. A run-on blocked by a tunnel through
// the corner is refused with the solid unchanged. Two rounds along a
// concave corner of the top meet in a mitre, whichever comes first.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "modeller/blends/fillet/fillet_edge.h"
#include "modeller/blends/fillet/fillet_topology.h"
#include "modeller/operations/blend_engine_hooks.h"
#include "modeller/operations/ufo_blend.h"
#include "modeller/operations/ufo_fronts.h"
#include "modeller/modeller_geometry.h"
#include "modeller/primitives/primitive_solids.h"
#include "modeller/tests/fillet_sections.h"
#include "modeller/tests/solid_fixture.h"
#include "modeller/ufo_instances.h"

namespace {

using Point = std::array<double, 3>;

// Vertices with fewer than three edges (a corner left on an edge).
int spare_vertices(SolidDefinition *def) {
    int bad = 0;
    brep_for_each_live<BrepVertex>(def, [&](BrepVertex &v) {
        if (fillet_edges_at(def, v.id).size() < 3) ++bad;
    });
    return bad;
}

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

namespace {

// The live plain edge on the line from a to b overlapping it (its ends may
// have moved along the line as rounds at its corners trimmed or
// lengthened it); 0 when none.
int32_t edge_along(SolidDefinition *def, const Point &a, const Point &b) {
    double ab[3];
    for (int i = 0; i < 3; ++i) ab[i] = b[i] - a[i];
    auto on = [&](const Point &p) {
        double ap[3], c[3];
        for (int i = 0; i < 3; ++i) ap[i] = p[i] - a[i];
        vec_cross(ab, ap, c);
        const double t = vec_dot3(ab, ap) / vec_dot3(ab, ab);
        return vec_len3(c) < 1e-9 && t > -0.5 && t < 1.5;
    };
    int32_t found = 0;
    brep_for_each_live<BrepEdge>(def, [&](BrepEdge &e) {
        if (e.tag == 0 && on(point_of(def, e.vstart)) && on(point_of(def, e.vend))) found = e.id;
    });
    return found;
}

const Point kLo = {0, 0, 0}, kHi = {2, 2, 3}, kCutLo = {1, 1, -1}, kCutHi = {3, 3, 4};

// The two top edges of the L-block that meet at the step's inside corner
// rounded with one radius, in either order, and the two bottom ones: the
// rounds meet in a mitre on the plane through the inside edge halfway
// between the walls. Each round takes off its cross-section along its
// edge, and the mitre the two wedges between the walls and that plane
// (twice the section's first moment about its wall). With both pairs
// rounded the inside edge rounds too, stopping in a flat cap at each
// mitre: it fills in its cross-section between the caps.
TEST_F(FilletInsideCorner, RoundsAlongAConcaveCornerMeetInAMitre) {
    struct Case {
        std::vector<std::array<Point, 2>> edges;
        int n;
        double filled;  // length of the concave round's fill, 0 when none
    } cases[] = {
        {{{{{2, 1, 3}, {1, 1, 3}}}, {{{1, 2, 3}, {1, 1, 3}}}}, 4, 0},
        {{{{{1, 2, 3}, {1, 1, 3}}}, {{{2, 1, 3}, {1, 1, 3}}}}, 4, 0},
        {{{{{1, 1, 0}, {2, 1, 0}}}, {{{1, 2, 0}, {1, 1, 0}}}}, 7, 0},
        {{{{{1, 2, 0}, {1, 1, 0}}}, {{{1, 1, 0}, {2, 1, 0}}}}, 5, 0},
        {{{{{2, 1, 3}, {1, 1, 3}}}, {{{1, 2, 3}, {1, 1, 3}}}, {{{1, 2, 0}, {1, 1, 0}}}, {{{1, 1, 0}, {2, 1, 0}}},
          {{{1, 1, 0}, {1, 1, 3}}}},
         6, 3.0 - 2 * 0.2},
    };
    const double r = 0.2;
    int count = 0;
    for (const Case &c : cases) {
        const std::string what = "case " + std::to_string(count++);
        const int32_t id = cut_box(kLo, kHi, kCutLo, kCutHi);
        SolidDefinition *def = definition(id);
        ASSERT_NE(def, nullptr);
        for (const auto &edge : c.edges) {
            capture.clear();
            const int32_t e = edge_along(def, edge[0], edge[1]);
            ASSERT_NE(e, 0) << what;
            ASSERT_EQ(ufo_fillet_edge(id, e, 0, c.n, 0, r, r), 1) << what << capture.text();
            expect_valid(def, what.c_str());
        }
        const BrepCounts counts = expect_valid(def, what.c_str());
        EXPECT_EQ(counts.genus, 0) << what;
        EXPECT_EQ(off_plane_vertices(def), 0) << what;
        EXPECT_EQ(spare_vertices(def), 0) << what;
        const double convex = c.filled > 0 ? 4 : 2, mitres = convex / 2;
        const double expected = 9.0 - convex * corner_area(r, c.n) - mitres * 2 * corner_moment(r, c.n) +
                                c.filled * corner_area(r, c.n);
        EXPECT_NEAR(volume(def), expected, 1e-12) << what;
        ufo_reset_instances();
    }
}

// A round of varying radius along the other edge of the concave corner
// meets the earlier round there along the crease of their facets: the
// solid stays valid, its faces flat, and the round takes off some of the
// block but less than its largest section along the whole edge.
TEST_F(FilletInsideCorner, ARoundOfVaryingRadiusMeetsTheEarlierOneAlongACrease) {
    for (const auto &radii : {std::pair<double, double>{0.3, 0.2}, {0.2, 0.25}}) {
        const int32_t id = cut_box(kLo, kHi, kCutLo, kCutHi);
        SolidDefinition *def = definition(id);
        ASSERT_EQ(ufo_fillet_edge(id, edge_along(def, {2, 1, 3}, {1, 1, 3}), 0, 4, 0, 0.2, 0.2), 1)
            << capture.text();
        expect_valid(def, "first");
        const double before = volume(def);
        capture.clear();
        const int32_t second = edge_along(def, {1, 2, 3}, {1, 1, 3});
        ASSERT_NE(second, 0);
        EXPECT_EQ(ufo_fillet_edge(id, second, 0, 4, 0, radii.first, radii.second), 1) << capture.text();
        expect_valid(def, "second");
        EXPECT_EQ(off_plane_vertices(def), 0) << radii.first;
        EXPECT_EQ(spare_vertices(def), 0) << radii.first;
        const double big = std::max(radii.first, radii.second);
        EXPECT_LT(volume(def), before) << radii.first;
        EXPECT_GT(volume(def), before - big * big * (1 - M_PI / 4) * 1.5) << radii.first;
        ufo_reset_instances();
    }
}

// A tunnel runs in from the block's far side just under the top and ends
// in the wedge the mitre takes off between the first round's flat end and
// the mitre: it touches neither the top nor the wall, so the first round
// is made, but the second would open the tunnel. Refused, the solid
// unchanged; the tunnel stopped short of the wedge lets it round.
TEST_F(FilletInsideCorner, ATunnelIntoTheMitresWedgeIsRefused) {
    struct Case {
        double end;  // x where the tunnel ends
        bool rounds;
    } cases[] = {{0.97, false}, {0.9, true}};
    for (const Case &c : cases) {
        const int32_t l = cut_box(kLo, kHi, kCutLo, kCutHi);
        int32_t id = 0;
        const double lo[3] = {-1, 0.94, 2.96}, hi[3] = {c.end, 0.96, 2.98};
        ASSERT_EQ(ufo_boolean(1, l, make_box(lo, hi), &id), 1);
        SolidDefinition *def = definition(id);
        ASSERT_NE(def, nullptr);
        capture.clear();
        ASSERT_EQ(ufo_fillet_edge(id, edge_along(def, {2, 1, 3}, {1, 1, 3}), 0, 4, 0, 0.2, 0.2), 1) << capture.text();
        const BrepCounts was = expect_valid(def, "first");
        const double before = volume(def);
        capture.clear();
        const int got = ufo_fillet_edge(id, edge_along(def, {1, 2, 3}, {1, 1, 3}), 0, 4, 0, 0.2, 0.2);
        const BrepCounts now = expect_valid(def, "second");
        if (c.rounds) {
            EXPECT_EQ(got, 1) << c.end << capture.text();
            EXPECT_NEAR(volume(def), before - corner_area(0.2, 4) - 2 * corner_moment(0.2, 4), 1e-12) << c.end;
        } else {
            EXPECT_EQ(got, 0) << c.end;
            EXPECT_NE(capture.text().find("interference detected"), std::string::npos) << capture.text();
            EXPECT_EQ(now.faces, was.faces);
            EXPECT_EQ(now.edges, was.edges);
            EXPECT_DOUBLE_EQ(volume(def), before);
        }
        ufo_reset_instances();
    }
}

// All eighteen edges of the L-block rounded one after another in 108
// orders (every step through the edge list prime to 18, from every
// start): every round is made, the solid keeps its invariants and stays
// of genus 0, and its volume lies between what the rounds could take off
// and fill in at most and at least. At each of the step's two inside
// corners either the inside edge was rounded before both edges along the
// top (or bottom) or the two met in a mitre first, and only that decides
// the volume: it takes at most three values, evenly spaced.
TEST_F(FilletInsideCorner, EveryEdgeOfAnLBlockInSeveralOrders) {
    const int n = 4;
    const double r = 0.2, c = corner_area(r, n);
    const int32_t first = cut_box(kLo, kHi, kCutLo, kCutHi);
    std::vector<std::array<Point, 2>> edges;
    SolidDefinition *def0 = definition(first);
    brep_for_each_live<BrepEdge>(def0, [&](BrepEdge &e) {
        edges.push_back({point_of(def0, e.vstart), point_of(def0, e.vend)});
    });
    ASSERT_EQ(edges.size(), 18u);
    // 17 convex edges of total length 31, one concave edge of length 3.
    const double lower = 9.0 - 31 * c - 4 * corner_moment(r, n) + (3 - 4 * r) * c;
    const double upper = 9.0 - (31 - 17 * 2 * r) * c + 3 * c;
    ufo_reset_instances();
    std::vector<double> volumes;
    for (size_t step : {1u, 5u, 7u, 11u, 13u, 17u}) {
        for (size_t offset = 0; offset < edges.size(); ++offset) {
            const std::string what = "step " + std::to_string(step) + " offset " + std::to_string(offset);
            const int32_t id = cut_box(kLo, kHi, kCutLo, kCutHi);
            SolidDefinition *def = definition(id);
            for (size_t k = 0; k < edges.size(); ++k) {
                const auto &edge = edges[(k * step + offset) % edges.size()];
                const int32_t e = edge_along(def, edge[0], edge[1]);
                ASSERT_NE(e, 0) << what;
                capture.clear();
                ASSERT_EQ(ufo_fillet_edge(id, e, 0, n, 0, r, r), 1) << what << " round " << k << capture.text();
            }
            const BrepCounts counts = expect_valid(def, what.c_str());
            EXPECT_EQ(counts.genus, 0) << what;
            EXPECT_EQ(off_plane_vertices(def), 0) << what;
            EXPECT_GT(volume(def), lower) << what;
            EXPECT_LT(volume(def), upper) << what;
            volumes.push_back(volume(def));
            ufo_reset_instances();
        }
    }
    const auto range = std::minmax_element(volumes.begin(), volumes.end());
    const double least = *range.first, half = (*range.second - least) / 2;
    EXPECT_GT(half, 1e-4);  // both treatments were met
    for (double v : volumes) {
        const double k = std::round((v - least) / half);
        EXPECT_NEAR(v, least + k * half, 1e-10);
    }
}

// Pockets sunk into the top face beside the step's inside corner, where
// the round of the top edge runs on past its end vertex to the wall's
// plane: one reaching into the round's strip or onto its run past the
// vertex is refused with the solid unchanged; one beside them (deep,
// wide or long) leaves the round as on the plain block.
TEST_F(FilletInsideCorner, PocketsBesideTheRunOnPastTheCorner) {
    // A pocket the tangent line runs into leaves the end without an end
    // the line reaches.
    const char *const kInterference = "interference detected", *const kNoEnd = "cannot set up end conditions";
    struct Case {
        Point lo, hi;
        bool rounds;
        const char *why;
    } cases[] = {
        {{1.02, 0.85, 2.9}, {1.1, 0.95, 3.5}, false, kInterference},  // inside the strip
        {{0.95, 0.85, 2.98}, {1.05, 0.95, 3.5}, false, kNoEnd},       // across the wall's plane
        {{0.9, 0.85, 2.98}, {1.0, 0.95, 3.5}, false, kNoEnd},         // its side on the run past the vertex
        {{0.9, 0.85, 2.5}, {0.99, 0.95, 3.5}, true, nullptr},  // deep, just short of it
        {{0.9, 0.7, 2.9}, {0.99, 0.95, 3.5}, true, nullptr},   // across the tangent line's run beyond the wall
        {{0.5, 0.82, 2.9}, {0.99, 0.9, 3.5}, true, nullptr},   // long, along it
    };
    const double r = 0.2;
    for (const Case &c : cases) {
        const std::string what = std::to_string(c.lo[0]) + "," + std::to_string(c.lo[1]);
        const int32_t l = cut_box(kLo, kHi, kCutLo, kCutHi);
        int32_t id = 0;
        ASSERT_EQ(ufo_boolean(1, l, make_box(c.lo.data(), c.hi.data()), &id), 1);
        SolidDefinition *def = definition(id);
        ASSERT_NE(def, nullptr);
        const BrepCounts was = expect_valid(def, what.c_str());
        const double before = volume(def);
        capture.clear();
        const int got = ufo_fillet_edge(id, edge_from_to(def, {2, 1, 3}, {1, 1, 3}), 0, 4, 0, r, r);
        const BrepCounts now = expect_valid(def, what.c_str());
        EXPECT_EQ(now.genus, 0) << what;
        if (c.rounds) {
            EXPECT_EQ(got, 1) << what << capture.text();
            EXPECT_NEAR(volume(def), before - corner_area(r, 4), 1e-12) << what;
        } else {
            EXPECT_EQ(got, 0) << what;
            EXPECT_NE(capture.text().find(c.why), std::string::npos) << what << capture.text();
            EXPECT_EQ(now.faces, was.faces) << what;
            EXPECT_DOUBLE_EQ(volume(def), before) << what;
        }
        ufo_reset_instances();
    }
}

}  // namespace
