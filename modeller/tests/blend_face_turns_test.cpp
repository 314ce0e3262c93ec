// Loop blends whose offset track turns within one face: round the rim of
// a V-shaped notch cut into the top front edge of a box, where along each
// wall the loop runs first beside the front and then beside the top (the
// faces before and after the wall are one face, so the sections at both
// ends of the wall are one plane), and chains over a box that turn from a
// top edge down a vertical edge, so that one face lies beside two edges of
// the chain on each side. The turn within the face gets its own section,
// the mitre where the two rounds meet, on the plane halving the two faces
// the other track turns between.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "modeller/blends/loop/blend_loop.h"
#include "modeller/blends/loop/blend_select.h"
#include "modeller/blends/loop/blend_state.h"
#include "modeller/blends/fillet/fillet_edge.h"
#include "modeller/operations/blend_engine_hooks.h"
#include "modeller/operations/ufo_blend.h"
#include "modeller/operations/ufo_fronts.h"
#include "modeller/interface/ufo_front_entries.h"
#include "modeller/primitives/primitive_solids.h"
#include "modeller/tests/blend_loop_fixture.h"
#include "modeller/tests/solid_fixture.h"
#include "modeller/ufo_instances.h"

namespace {

class BlendFaceTurns : public BlendEngineTest {};

using P3 = std::array<double, 3>;

int32_t edge_between(SolidDefinition *def, const P3 &a, const P3 &b) {
    auto at = [&](int32_t v, const P3 &q) {
        const double *p = brep_vertex_point(def, brep_find_vertex(def, v));
        return std::fabs(p[0] - q[0]) < 1e-9 && std::fabs(p[1] - q[1]) < 1e-9 && std::fabs(p[2] - q[2]) < 1e-9;
    };
    int32_t found = 0;
    brep_for_each_live<BrepEdge>(def, [&](BrepEdge &e) {
        if ((at(e.vstart, a) && at(e.vend, b)) || (at(e.vstart, b) && at(e.vend, a))) found = e.id;
    });
    return found;
}

// The angle inside the solid between the two faces of edge e.
double dihedral(SolidDefinition *def, const BrepEdge &e) {
    const double *na = brep_point(def, brep_find_face(def, brep_find_loop(def, e.nloop)->face)->normal);
    const double *nb = brep_point(def, brep_find_face(def, brep_find_loop(def, e.ploop)->face)->normal);
    return M_PI - std::acos(vec_dot3(na, nb));
}

TEST_F(BlendFaceTurns, ALoopRoundAVNotchIsMitredAtTheTopFrontEdgeWithinEachWall) {
    const Notch even{6, 14, 10, 22, 8}, lopsided{6, 14, 9, 21, 7};
    struct Case {
        const Notch *notch;
        double r;
        int start;  // the rim edge picked first
    };
    const Case cases[] = {{&even, 1.0, 0},     {&even, 1.0, 1},     {&even, 1.0, 2},     {&even, 1.0, 3},
                          {&even, 1.5, 0},     {&lopsided, 1.0, 0}, {&lopsided, 1.0, 1}, {&lopsided, 1.0, 2},
                          {&lopsided, 1.0, 3}, {&lopsided, 1.5, 2}};
    const int count = 6;
    for (const Case &c : cases) {
        const Notch &n = *c.notch;
        const std::string name = std::string(c.notch == &even ? "even" : "lopsided") + " notch r " +
                                 std::to_string(c.r) + " from rim edge " + std::to_string(c.start);
        new_case();
        const int32_t id = notched_box(n);
        ASSERT_GT(id, 0) << name << capture.text();
        SolidDefinition *def = definition(id);
        const double before = volume(def);
        // The rim: the notch's top edge on the left wall, its front edges
        // on the left and the right wall, its top edge on the right wall.
        const std::vector<P3> rim = {n.back(), n.left(), n.bottom(), n.right()};
        std::vector<int32_t> chain;
        double exact = 0, lower = 0, chords = 0;
        for (int k = 0; k < 4; ++k) {
            const P3 &a = rim[(c.start + k) % 4], &b = rim[(c.start + k + 1) % 4];
            chain.push_back(edge_between(def, a, b));
            ASSERT_NE(chain.back(), 0) << name;
            // The round of one edge: its section is the arc touching both
            // faces where the offset of the other face meets them.
            const double phi = dihedral(def, *brep_find_edge(def, chain.back()));
            const double s = c.r / std::sin(phi), R = s * std::tan(phi / 2), turn = M_PI - phi;
            const double area = s * R - R * R * turn / 2, step = turn / count;
            const double length = std::hypot(std::hypot(a[0] - b[0], a[1] - b[1]), a[2] - b[2]);
            exact += length * area;
            lower += (length - 2 * s) * area;
            chords += length * count * 0.5 * R * R * (step - std::sin(step));
        }
        int32_t closed = 0, err = 0;
        for (size_t k = 0; k < chain.size(); ++k)
            ASSERT_EQ(ufo_blend_pick(id, chain[k], 0, 1, k == 0, kIdentity, 0, &closed, &err), 1)
                << name << capture.text();
        ASSERT_EQ(closed, 1) << name;
        capture.clear();
        ASSERT_EQ(ufo_blend_edges(id, 2, count, 0, c.r), 1) << name << capture.text();
        EXPECT_EQ(capture.text(), "") << name;
        const BrepCounts after = expect_valid(def, name.c_str());
        EXPECT_EQ(after.shells, 1) << name;
        EXPECT_EQ(after.genus, 0) << name;
        expect_flat_faces(def, name.c_str());
        // Every point of the result lies in the notched box; the points of
        // the round inside the box's faces at each notch corner lie on the
        // plane halving the top and the front (one section each).
        int on_mitre = 0;
        brep_for_each_live<BrepVertex>(def, [&](BrepVertex &v) {
            const double *p = brep_vertex_point(def, &v);
            EXPECT_TRUE(p[0] > -1e-9 && p[0] < 20 + 1e-9 && p[1] > -1e-9 && p[1] < 20 + 1e-9 && p[2] > -1e-9 &&
                        p[2] < 30 + 1e-9)
                << name << " at " << p[0] << " " << p[1] << " " << p[2];
            if (p[1] > 1e-9 && p[2] < 30 - 1e-9 && std::fabs(p[1] + p[2] - 30) < 1e-9) ++on_mitre;
        });
        EXPECT_EQ(on_mitre, 2 * count) << name;
        // What goes: at least the rounds of the four edges short of their
        // ends, at most the whole rounds with the facets' chords.
        const double off = before - volume(def);
        EXPECT_GE(off, lower) << name;
        EXPECT_LE(off, exact + 1.5 * chords) << name;
    }
}

// A radius at which the offsets of the notch's two walls cross before
// they reach the top is refused, the solid as it was.
TEST_F(BlendFaceTurns, ATooLargeRadiusLeavesTheNotchedBoxAsItWas) {
    const Notch n{6, 14, 10, 22, 8};
    const int32_t id = notched_box(n);
    ASSERT_GT(id, 0) << capture.text();
    SolidDefinition *def = definition(id);
    const double before = volume(def);
    BrepCounts counts;
    ASSERT_EQ(brep_check(def, &counts, nullptr), 1);
    const std::vector<P3> rim = {n.back(), n.left(), n.bottom(), n.right()};
    int32_t closed = 0, err = 0;
    for (int k = 0; k < 4; ++k)
        ASSERT_EQ(ufo_blend_pick(id, edge_between(def, rim[k], rim[(k + 1) % 4]), 0, 1, k == 0, kIdentity, 0,
                                 &closed, &err),
                  1)
            << capture.text();
    capture.clear();
    EXPECT_EQ(ufo_blend_edges(id, 2, 6, 0, 5.0), 0);
    std::printf("%s\n", capture.text().c_str());
    BrepCounts after;
    ASSERT_EQ(brep_check(def, &after, nullptr), 1);
    EXPECT_EQ(after.faces, counts.faces);
    EXPECT_EQ(after.edges, counts.edges);
    EXPECT_EQ(volume(def), before);
}

}  // namespace

namespace {

// Chains over the box (0..10, 0..20, 0..30) that turn from the top down
// the left front edge, the way round a corner in which the third edge lies
// on the chain's other side: top back and top left then the left front
// edge (either way round), on along the bottom front edge, and the closed
// loop of six edges that parts the top, front and right faces from the
// others. Every corner of the chain is a mitre of two rounds; those at the
// top front left corner and at the top back left corner lie on the planes
// halving the faces there.
TEST_F(BlendFaceTurns, ChainsTurningDownABoxsEdgeMeetInMitres) {
    const std::vector<P3> hexagon = {{10, 20, 30}, {0, 20, 30}, {0, 0, 30}, {0, 0, 0},
                                     {10, 0, 0},   {10, 20, 0}, {10, 20, 30}};
    struct Case {
        size_t from, to;  // corners of the six-edge loop, to past from
        bool reversed;
        double r;
    };
    const Case cases[] = {{0, 3, false, 1.0}, {0, 3, true, 1.0}, {0, 3, false, 2.0}, {0, 4, false, 1.0},
                          {0, 4, true, 2.0},  {0, 6, false, 1.0}, {0, 6, true, 2.0}, {2, 8, false, 1.0}};
    const int count = 6;
    for (const Case &c : cases) {
        std::vector<P3> corners;
        for (size_t k = c.from; k <= c.to; ++k) corners.push_back(hexagon[k % 6]);
        if (c.reversed) std::reverse(corners.begin(), corners.end());
        const bool closed_loop = c.to - c.from == 6;
        const std::string name = std::to_string(c.to - c.from) + " edges from corner " + std::to_string(c.from) +
                                 (c.reversed ? " reversed" : "") + " r " + std::to_string(c.r);
        new_case();
        const double lo[3] = {0, 0, 0}, hi[3] = {10, 20, 30};
        const int32_t id = make_box(lo, hi);
        SolidDefinition *def = definition(id);
        const double before = volume(def);
        double length = 0;
        int32_t closed = 0, err = 0;
        for (size_t k = 0; k + 1 < corners.size(); ++k) {
            const P3 &a = corners[k], &b = corners[k + 1];
            length += std::hypot(std::hypot(a[0] - b[0], a[1] - b[1]), a[2] - b[2]);
            const int32_t e = edge_between(def, a, b);
            ASSERT_NE(e, 0) << name;
            ASSERT_EQ(ufo_blend_pick(id, e, 0, 1, k == 0, kIdentity, 0, &closed, &err), 1) << name << capture.text();
        }
        ASSERT_EQ(closed, closed_loop ? 1 : 0) << name;
        capture.clear();
        ASSERT_EQ(ufo_blend_edges(id, 2, count, 0, c.r), 1) << name << capture.text();
        EXPECT_EQ(capture.text(), "") << name;
        const BrepCounts after = expect_valid(def, name.c_str());
        EXPECT_EQ(after.shells, 1) << name;
        EXPECT_EQ(after.genus, 0) << name;
        expect_flat_faces(def, name.c_str());
        int top_front = 0, back_left = 0;
        brep_for_each_live<BrepVertex>(def, [&](BrepVertex &v) {
            const double *p = brep_vertex_point(def, &v);
            EXPECT_TRUE(p[0] > -1e-9 && p[0] < 10 + 1e-9 && p[1] > -1e-9 && p[1] < 20 + 1e-9 && p[2] > -1e-9 &&
                        p[2] < 30 + 1e-9)
                << name << " outside at " << p[0] << " " << p[1] << " " << p[2];
            if (p[0] < c.r + 1e-9 && p[1] > 1e-9 && p[2] < 30 - 1e-9 && std::fabs(p[1] + p[2] - 30) < 1e-9)
                ++top_front;
            if (p[2] > 30 - c.r - 1e-9 && p[0] > 1e-9 && p[1] < 20 - 1e-9 && std::fabs(p[0] + p[1] - 20) < 1e-9)
                ++back_left;
        });
        EXPECT_EQ(top_front, count) << name;
        EXPECT_EQ(back_left, count) << name;
        // What goes: the exact rounds of the edges, mitred at each corner
        // of the chain, at most that with the facets' chords.
        const double r = c.r, sec = (1 - M_PI / 4) * r * r, mitre = r * r * r * (5.0 / 6 - M_PI / 4);
        const double step = M_PI / (2 * count), chords = count * 0.5 * r * r * (step - std::sin(step));
        const double turns = double(corners.size() - (closed_loop ? 1 : 2));
        const double off = before - volume(def);
        EXPECT_GE(off, length * sec - 2 * mitre * turns) << name;
        EXPECT_LE(off, length * (sec + 1.5 * chords) - 2 * mitre * turns) << name;
    }
}

}  // namespace
