// Open chain blends and how their ends stop: chains of five edges of the
// belt that parts a box's front and top from its other faces, whose end
// faces are themselves faces the chain runs beside, and chains round the
// rim of a rectangular notch cut from a box's top edge. Every result goes
// through the invariant checker (one shell, genus 0), keeps no chain marks
// and takes off the volume of the exact mitred rounds to within the
// facets' chords.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "modeller/blends/loop/blend_end_conditions.h"
#include "modeller/blends/loop/blend_loop.h"
#include "modeller/blends/loop/blend_select.h"
#include "modeller/blends/loop/blend_state.h"
#include "modeller/boolean/bool_state.h"
#include "modeller/operations/ufo_blend.h"
#include "modeller/operations/ufo_fronts.h"
#include "modeller/tests/blend_loop_fixture.h"
#include "modeller/tests/solid_fixture.h"
#include "modeller/ufo_instances.h"

namespace {

class BlendOpenEnds : public BlendEngineTest {
protected:
    void fresh() {
        new_case();
        capture.clear();
    }
};

double length_of(const std::vector<std::array<double, 3>> &corners) {
    double length = 0;
    for (size_t k = 0; k + 1 < corners.size(); ++k)
        length += std::hypot(std::hypot(corners[k][0] - corners[k + 1][0], corners[k][1] - corners[k + 1][1]),
                             corners[k][2] - corners[k + 1][2]);
    return length;
}

// The belt of the box (0..10, 0..20, 0..30) round its front and top: the
// right front edge, the bottom front, the left front, the top left, the
// top back and the top right edge. Left out one edge, it is an open chain
// of five whose two end vertices lie on the edge left out; each end stops
// in the face across it, a face the round also runs beside further along
// the chain (the top at the right front edge's top end, the right side at
// the top back edge's right end, ...), so the boundaries laid beside the
// chain split the end faces before the end sections are laid in them.
TEST_F(BlendOpenEnds, FiveEdgesOfABeltStopInFacesTheyRunBeside) {
    const std::vector<std::array<double, 3>> belt = {{10, 0, 30}, {10, 0, 0},   {0, 0, 0},
                                                     {0, 0, 30},  {0, 20, 30}, {10, 20, 30}};
    struct Case {
        size_t left_out;  // the belt edge from corner left_out to the next
        bool reversed;
        double r;
        int count;
    };
    std::vector<Case> cases;
    for (size_t k = 0; k < 6; ++k) cases.push_back({k, false, 2.0, 6});
    cases.push_back({5, true, 2.0, 6});
    cases.push_back({5, false, 1.0, 4});
    cases.push_back({5, true, 3.0, 8});
    cases.push_back({2, true, 3.0, 4});
    for (const Case &c : cases) {
        std::vector<std::array<double, 3>> corners;
        for (size_t k = 1; k <= 6; ++k) corners.push_back(belt[(c.left_out + k) % 6]);
        if (c.reversed) std::reverse(corners.begin(), corners.end());
        const std::string name = "belt less edge " + std::to_string(c.left_out) + (c.reversed ? " reversed" : "") +
                                 " r " + std::to_string(c.r) + " in " + std::to_string(c.count);
        fresh();
        const double lo[3] = {0, 0, 0}, hi[3] = {10, 20, 30};
        const int32_t id = make_box(lo, hi);
        SolidDefinition *def = definition(id);
        const double before = volume(def);
        int32_t closed = -1;
        ASSERT_TRUE(pick_chain(id, corners, &closed)) << name << capture.text();
        ASSERT_EQ(closed, 0) << name;
        capture.clear();
        ASSERT_EQ(ufo_blend_edges(id, 2, c.count, 0, c.r), 1) << name << capture.text();
        EXPECT_EQ(capture.text(), "") << name;
        expect_sound_blend(def, name.c_str());
        // Four square turns, each a mitre of two rounds; both ends stop
        // square in their end faces, so every edge is rounded whole.
        const double r = c.r, sec = (1 - M_PI / 4) * r * r, mitre = r * r * r * (5.0 / 6 - M_PI / 4);
        const double step = M_PI / (2 * c.count), chords = c.count * 0.5 * r * r * (step - std::sin(step));
        const double length = length_of(corners), off = before - volume(def);
        EXPECT_GE(off, length * sec - 2 * mitre * 4) << name;
        EXPECT_LE(off, length * (sec + 1.5 * chords) - 2 * mitre * 4) << name;
    }
}

// The box (0..20, 0..20, 0..30) less a rectangular notch from its top
// front edge: x from 6 to 14, 8 deep and 8 down. Its rim runs down the
// front at x = 6, along the notch's floor, up at x = 14, back along the
// top beside the right wall, across beside the back wall and forward
// beside the left wall. Where the rim turns at a corner of the front or
// the top that the notch makes re-entrant (the floor's front corners, the
// back wall's top corners) the two rounds sweep round the inside corner
// and take a mitre's worth more than their straight lengths; at the two
// corners on the box's top front edge they meet in a mitre and take that
// much less.
int32_t notched_box() {
    const double lo[3] = {0, 0, 0}, hi[3] = {20, 20, 30};
    const int32_t box = make_box(lo, hi);
    const double tlo[3] = {6, -5, 22}, thi[3] = {14, 8, 35};
    const int32_t tool = make_box(tlo, thi);
    int32_t result = 0;
    EXPECT_EQ(ufo_boolean(1, box, tool, &result), 1);
    return result;
}

struct RimCorner {
    std::array<double, 3> at;
    int re_entrant;  // +1 the rounds sweep round the corner, -1 they meet
};
const std::vector<RimCorner> kRim = {{{6, 0, 30}, -1}, {{6, 0, 22}, 1},  {{14, 0, 22}, 1},
                                     {{14, 0, 30}, -1}, {{14, 8, 30}, 1}, {{6, 8, 30}, 1}};
// The outlines of the notched top and the notched front.
const std::vector<RimCorner> kTop = {{{0, 0, 30}, -1},  {{6, 0, 30}, -1},  {{6, 8, 30}, 1},   {{14, 8, 30}, 1},
                                     {{14, 0, 30}, -1}, {{20, 0, 30}, -1}, {{20, 20, 30}, -1}, {{0, 20, 30}, -1}};
const std::vector<RimCorner> kFront = {{{0, 0, 0}, -1},   {{20, 0, 0}, -1}, {{20, 0, 30}, -1}, {{14, 0, 30}, -1},
                                       {{14, 0, 22}, 1},  {{6, 0, 22}, 1},  {{6, 0, 30}, -1},  {{0, 0, 30}, -1}};

// Every open chain of the notch's rim and of the notched top's and front's
// outlines, picked either way, each end stopping in the face across it
// square to the chain: where that face lies beside the chain further on,
// and where the face on one side runs on past the end vertex (the front
// below the floor, the top beyond the back wall), so the round runs on to
// the end face's plane.
TEST_F(BlendOpenEnds, EveryOpenChainRoundANotchedBoxBlends) {
    const int count = 6;
    const struct {
        const char *name;
        const std::vector<RimCorner> *loop;
    } loops[] = {{"rim", &kRim}, {"top", &kTop}, {"front", &kFront}};
    // The notch leaves the top and the front 6 wide beside it: at a radius
    // of 3 the strips from either side of that width would meet.
    for (const auto &l : loops)
        for (double r : {1.5, 2.5})
            for (size_t from = 0; from < l.loop->size(); ++from)
                for (size_t n = 1; n < l.loop->size(); ++n)
                    for (int reversed = 0; reversed < 2; ++reversed) {
                        const std::string name = std::string(l.name) + " from corner " + std::to_string(from) + ", " +
                                                 std::to_string(n) + " edges" + (reversed ? " reversed" : "") + " r " +
                                                 std::to_string(r);
                        fresh();
                        const int32_t id = notched_box();
                        ASSERT_GT(id, 0) << name << capture.text();
                        SolidDefinition *def = definition(id);
                        const double before = volume(def);
                        std::vector<std::array<double, 3>> corners;
                        int turns = 0;
                        for (size_t k = 0; k <= n; ++k) {
                            const RimCorner &c = (*l.loop)[(from + k) % l.loop->size()];
                            corners.push_back(c.at);
                            if (k > 0 && k < n) turns += c.re_entrant;
                        }
                        if (reversed) std::reverse(corners.begin(), corners.end());
                        int32_t closed = -1;
                        ASSERT_TRUE(pick_chain(id, corners, &closed)) << name << capture.text();
                        ASSERT_EQ(closed, 0) << name;
                        capture.clear();
                        if (ufo_blend_edges(id, 2, count, 0, r) != 1) {
                            ADD_FAILURE() << name << capture.text();
                            continue;
                        }
                        EXPECT_EQ(capture.text(), "") << name;
                        expect_sound_blend(def, name.c_str());
                        const double sec = (1 - M_PI / 4) * r * r, mitre = r * r * r * (5.0 / 6 - M_PI / 4);
                        const double step = M_PI / (2 * count),
                                     chords = count * 0.5 * r * r * (step - std::sin(step));
                        const double length = length_of(corners), off = before - volume(def);
                        EXPECT_GE(off, length * sec + 2 * mitre * turns) << name;
                        EXPECT_LE(off, length * (sec + 1.5 * chords) + 2 * mitre * turns) << name;
                    }
}

// A radius past the walls' depth: the rounds down the front edges would
// run off the walls. Refused, the solid as it was, and the same chain
// can be picked again and blended at a radius that fits.
TEST_F(BlendOpenEnds, ARadiusPastTheNotchsWallsLeavesTheSolidAsItWas) {
    const int32_t id = notched_box();
    ASSERT_GT(id, 0) << capture.text();
    SolidDefinition *def = definition(id);
    const double before = volume(def);
    const BrepCounts counts = expect_valid(def, "notch");
    std::vector<std::array<double, 3>> corners;
    for (const RimCorner &c : kRim) corners.push_back(c.at);
    int32_t closed = -1;
    ASSERT_TRUE(pick_chain(id, corners, &closed)) << capture.text();
    ASSERT_EQ(closed, 0);
    capture.clear();
    EXPECT_EQ(ufo_blend_edges(id, 2, 6, 0, 9.0), 0);
    EXPECT_NE(capture.text(), "");
    const BrepCounts after = expect_valid(def, "refused");
    EXPECT_EQ(after.faces, counts.faces);
    EXPECT_EQ(after.edges, counts.edges);
    EXPECT_EQ(after.vertices, counts.vertices);
    EXPECT_EQ(volume(def), before);
    EXPECT_EQ(marks_left(def), 0);
    ASSERT_TRUE(pick_chain(id, corners, &closed)) << capture.text();
    EXPECT_EQ(ufo_blend_edges(id, 2, 6, 0, 2.0), 1) << capture.text();
}

// The angle inside the solid between the two faces of edge e.
double dihedral(SolidDefinition *def, const BrepEdge &e) {
    const double *na = brep_point(def, brep_find_face(def, brep_find_loop(def, e.nloop)->face)->normal);
    const double *nb = brep_point(def, brep_find_face(def, brep_find_loop(def, e.ploop)->face)->normal);
    return M_PI - std::acos(vec_dot3(na, nb));
}

// Open chains round the rim of a V-shaped notch in the box's top front
// edge, even and lopsided, picked either way: each wall lies first beside
// the front and then beside the top, and the chain's ends stop in a wall,
// the top or the front, each slanted to the chain. Where the chain starts
// just after such a turn, the first profile's own section stands almost
// square to the start section, which must still face the way that lets
// its arc run from one side to the other.
TEST_F(BlendOpenEnds, OpenChainsRoundAVNotchBlend) {
    const Notch even{6, 14, 10, 22, 8}, lopsided{6, 14, 9, 21, 7};
    const int count = 6;
    for (const Notch *notch : {&even, &lopsided})
        for (double r : {1.0, 1.5})
            for (int from = 0; from < 4; ++from)
                for (int n = 1; n <= 3; ++n)
                    for (int reversed = 0; reversed < 2; ++reversed) {
                        const std::string name = std::string(notch == &even ? "even" : "lopsided") + " notch from " +
                                                 std::to_string(from) + ", " + std::to_string(n) + " edges" +
                                                 (reversed ? " reversed" : "") + " r " + std::to_string(r);
                        fresh();
                        const int32_t id = notched_box(*notch);
                        ASSERT_GT(id, 0) << name << capture.text();
                        SolidDefinition *def = definition(id);
                        const double before = volume(def);
                        const std::array<double, 3> rim[4] = {notch->back(), notch->left(), notch->bottom(),
                                                              notch->right()};
                        std::vector<std::array<double, 3>> corners;
                        for (int k = 0; k <= n; ++k) corners.push_back(rim[(from + k) % 4]);
                        if (reversed) std::reverse(corners.begin(), corners.end());
                        // Each edge's exact round: its section touches both
                        // faces where the other face's offset meets them.
                        // At the notch's bottom and back corners, which the
                        // notch makes re-entrant in the front and the top,
                        // the rounds sweep round the corner: each takes at
                        // most its section's reach s more.
                        double exact = 0, lower = 0, chords = 0, sweep = 0;
                        std::vector<double> reach;
                        for (size_t k = 0; k + 1 < corners.size(); ++k) {
                            const int32_t e = edge_from_to(def, corners[k], corners[k + 1]);
                            ASSERT_NE(e, 0) << name;
                            const double phi = dihedral(def, *brep_find_edge(def, e));
                            const double s = r / std::sin(phi), R = s * std::tan(phi / 2), turn = M_PI - phi;
                            const double area = s * R - R * R * turn / 2, step = turn / count;
                            const double length = length_of({corners[k], corners[k + 1]});
                            exact += length * area;
                            lower += (length - 2 * s) * area;
                            chords += length * count * 0.5 * R * R * (step - std::sin(step));
                            reach.push_back(s * area);
                        }
                        for (size_t k = 1; k + 1 < corners.size(); ++k)
                            if (corners[k] == notch->bottom() || corners[k] == notch->back())
                                sweep += reach[k - 1] + reach[k];
                        int32_t closed = -1;
                        ASSERT_TRUE(pick_chain(id, corners, &closed)) << name << capture.text();
                        ASSERT_EQ(closed, 0) << name;
                        capture.clear();
                        ASSERT_EQ(ufo_blend_edges(id, 2, count, 0, r), 1) << name << capture.text();
                        EXPECT_EQ(capture.text(), "") << name;
                        expect_sound_blend(def, name.c_str());
                        const double off = before - volume(def);
                        EXPECT_GE(off, lower) << name;
                        EXPECT_LE(off, exact + 1.5 * chords + sweep) << name;
                    }
}

// Whether the edges round an end vertex run square to the chain: at a box
// corner both other edges do; at a prism's 150 degree corner the vertical
// edge does and the slanted top edge does not, so the answer depends on
// the sense turned and how many edges are looked at (past the other two,
// the turn comes round to the chain's own edge).
TEST_F(BlendOpenEnds, EdgesRoundAnEndVertexSquareToTheChain) {
    const double lo[3] = {0, 0, 0}, hi[3] = {10, 20, 30};
    SolidDefinition *box = definition(make_box(lo, hi));
    const double bottom[5][3] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {5, 18.660254037844386, 0}, {0, 18.660254037844386, 0}};
    double top[5][3];
    for (int i = 0; i < 5; ++i) top[i][0] = bottom[i][0], top[i][1] = bottom[i][1], top[i][2] = 30;
    const double origin[3] = {0, 0, 0}, down[3] = {0, 0, -1}, up[3] = {0, 0, 1};
    int32_t id = 0;
    ASSERT_EQ(create_regular(5, nullptr, origin, down, bottom, up, top, &id), 1);
    SolidDefinition *prism = definition(id);
    struct Case {
        const char *name;
        SolidDefinition *def;
        std::array<double, 3> vertex, along;  // the end vertex, the chain edge's other end
        int sense, count, square;
    };
    const Case cases[] = {
        {"box corner, counter-clockwise", box, {0, 0, 30}, {10, 0, 30}, 1, 2, 1},
        {"box corner, clockwise", box, {0, 0, 30}, {10, 0, 30}, 0, 2, 1},
        {"prism corner, both edges", prism, {10, 10, 30}, {10, 0, 30}, 1, 2, 0},
        {"prism corner, both edges the other way", prism, {10, 10, 30}, {10, 0, 30}, 0, 2, 0},
        // Looking at more edges than the corner's other two comes round to
        // the chain's own edge, which runs along the chain.
        {"box corner, round to the chain's edge", box, {0, 0, 30}, {10, 0, 30}, 1, 3, 0},
    };
    int firsts[2] = {-1, -1};
    for (const Case &c : cases) {
        const int32_t e = edge_from_to(c.def, c.vertex, c.along);
        ASSERT_NE(e, 0) << c.name;
        const BrepEdge *edge = brep_find_edge(c.def, e);
        int32_t v = 0;
        brep_for_each_live<BrepVertex>(c.def, [&](BrepVertex &x) {
            if (same_point(point_of(c.def, x.id), c.vertex)) v = x.id;
        });
        double d[3] = {c.vertex[0] - c.along[0], c.vertex[1] - c.along[1], c.vertex[2] - c.along[2]};
        vec_unit3(d, d);
        int square = -1;
        ASSERT_EQ(blend_edges_perpendicular(c.def, edge, v, c.vertex.data(), d, c.sense, c.count, &square), 1)
            << c.name << capture.text();
        EXPECT_EQ(square, c.square) << c.name;
        if (c.def == prism) {
            // One edge only: the first met, vertical one way, slanted the other.
            ASSERT_EQ(blend_edges_perpendicular(c.def, edge, v, c.vertex.data(), d, c.sense, 1, &square), 1);
            firsts[c.sense] = square;
        }
    }
    EXPECT_EQ(firsts[0] + firsts[1], 1);
}

// Whether a point lies near enough an end of the chain: the chain of the
// box's top back edge, top left edge and left front edge, from its end at
// the top right back corner. A point on the end edge's first half, or
// short of the second edge's middle, belongs to this end; one past the
// second edge's middle (beyond the chain's middle edge), or past the
// whole chain, does not.
TEST_F(BlendOpenEnds, APointNearAnEndBelongsToIt) {
    const double lo[3] = {0, 0, 0}, hi[3] = {10, 20, 30};
    const int32_t id = make_box(lo, hi);
    SolidDefinition *def = definition(id);
    const std::vector<std::array<double, 3>> corners = {{10, 20, 30}, {0, 20, 30}, {0, 0, 30}, {0, 0, 0}};
    int32_t closed = -1;
    ASSERT_TRUE(pick_chain(id, corners, &closed)) << capture.text();
    SolidDefinition *saved = uptr_a;
    uptr_a = def;
    BrepEdge *end_edge = brep_find_edge(def, edge_from_to(def, corners[0], corners[1]));
    BrepVertex *end_vertex = nullptr;
    brep_for_each_live<BrepVertex>(def, [&](BrepVertex &x) {
        if (same_point(point_of(def, x.id), corners[0])) end_vertex = &x;
    });
    ASSERT_NE(end_edge, nullptr);
    ASSERT_NE(end_vertex, nullptr);
    struct Case {
        std::array<double, 3> x;
        int near_end;
    };
    const Case cases[] = {{{9, 21, 31}, 1}, {{6, 19, 30}, 1}, {{0, 16, 30}, 1},
                          {{1, 4, 29}, 0},  {{0, 0, -5}, 0}};
    for (const Case &c : cases) {
        int flag = -1;
        EXPECT_EQ(blend_extension_near_end(def, end_edge, end_vertex, c.x.data(), &flag), 1) << capture.text();
        EXPECT_EQ(flag, c.near_end) << c.x[0] << " " << c.x[1] << " " << c.x[2];
    }
    uptr_a = saved;
}

}  // namespace
