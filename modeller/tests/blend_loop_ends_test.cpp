// The ends of an open chain blend: rounds that run on past the faces at
// their end vertex (into an inside corner, or a fill standing out), chains
// that run over an earlier round's end, and ends that join an earlier
// round (in a mitre, across its facets, or closing a corner of two with a
// sphere), each checked for validity and for a volume within the facets'
// tolerance of the exact round.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "modeller/blends/loop/blend_loop.h"
#include "modeller/blends/loop/blend_select.h"
#include "modeller/blends/fillet/fillet_edge.h"
#include "modeller/boolean/bool_state.h"
#include "modeller/operations/blend_engine_hooks.h"
#include "modeller/operations/ufo_blend.h"
#include "modeller/operations/ufo_fronts.h"
#include "modeller/interface/ufo_front_entries.h"
#include "modeller/primitives/primitive_solids.h"
#include "modeller/tests/blend_loop_fixture.h"
#include "modeller/tests/solid_fixture.h"
#include "modeller/ufo_instances.h"

namespace {

class BlendLoopEnds : public BlendEngineTest {};

// The solids of the cases: the L-shaped prism, a 20 x 20 x 10 plate with
// a 10 x 10 x 10 boss on it, the prism with a thin tunnel along x
// through the corner under its inner corner (10, 10, 30), and a box whose
// corner at the origin two rounds take off, with a pocket beside it.
int32_t make_solid(int which) {
    if (which == 0) return make_ell();
    int32_t id = 0;
    if (which == 1) {
        const double lo[3] = {0, 0, 0}, hi[3] = {20, 20, 10}, b_lo[3] = {5, 5, 10}, b_hi[3] = {15, 15, 20};
        EXPECT_EQ(ufo_boolean(kBoolUnion, make_box(lo, hi), make_box(b_lo, b_hi), &id), 1);
        return id;
    }
    if (which == 2) {
        const double t_lo[3] = {5, 9.3, 29.3}, t_hi[3] = {10.5, 9.6, 29.6};
        EXPECT_EQ(ufo_boolean(kBoolDifference, make_ell(), make_box(t_lo, t_hi), &id), 1);
        return id;
    }
    // A 1 x 2 x 3 box with a small pocket in its bottom near the origin,
    // its bottom edges along x and y from the origin rounded (radius 0.2).
    const double lo[3] = {0, 0, 0}, hi[3] = {1, 2, 3}, p_lo[3] = {0.22, 0.22, -1}, p_hi[3] = {0.26, 0.26, 0.05};
    EXPECT_EQ(ufo_boolean(kBoolDifference, make_box(lo, hi), make_box(p_lo, p_hi), &id), 1);
    SolidDefinition *def = definition(id);
    const double o[3] = {0, 0, 0}, x[3] = {1, 0, 0}, y[3] = {0, 2, 0};
    EXPECT_EQ(ufo_fillet_edge(id, edge_at(def, o, x), 0, 4, 0, 0.2, 0.2), 1);
    const double y0[3] = {0, 0.2, 0};
    EXPECT_EQ(ufo_fillet_edge(id, edge_at(def, y0, y), 0, 4, 0, 0.2, 0.2), 1);
    return id;
}

// Picks the chain through points (each step one edge) and blends it.
int blend_chain(int32_t id, const std::vector<std::array<double, 3>> &points, int count, double r,
                OutputCapture *capture) {
    SolidDefinition *def = definition(id);
    for (size_t k = 0; k + 1 < points.size(); ++k) {
        const int32_t e = edge_at(def, points[k].data(), points[k + 1].data());
        int32_t result = -1, err = 0;
        if (!e || !ufo_blend_pick(id, e, 0, 1, k == 0, kIdentity, 0, &result, &err) || result != 0) return -1;
    }
    capture->clear();
    return ufo_blend_edges(id, 2, count, 0, r);
}

// Open chains whose round runs on past an end vertex to the plane of the
// face across its end: a convex round into the L-prism's inner corner (at
// the chain's end or its start, after a turn or not) and the concave fill
// along a boss's foot, which stands out past both of the foot's ends; and
// a boss's edge rounded down to the plate it stands on, whose corner under
// the round joins the plate's top instead of being cut away. One
// valid solid each, the chain's vertices gone (the run-on corner joined
// to the end face), every face flat, one strip of facets per edge, and a
// volume within what the facets' chords change of the exact round.
TEST_F(BlendLoopEnds, ARoundRunsOnPastItsEndVertexToTheEndFacesPlane) {
    struct Case {
        const char *name;
        int solid;
        std::vector<std::array<double, 3>> points;
        int count;
        double r;
        int corners;  // square turns of the chain
        bool fill;    // a concave chain, filled in
    };
    const Case cases[] = {
        {"inner corner at the end", 0, {{20, 10, 30}, {10, 10, 30}}, 4, 1.0, 0, false},
        {"inner corner at the start", 0, {{10, 10, 30}, {20, 10, 30}}, 6, 2.0, 0, false},
        {"inner corner after a turn", 0, {{20, 0, 30}, {20, 10, 30}, {10, 10, 30}}, 6, 2.0, 1, false},
        {"boss foot filled", 1, {{5, 5, 10}, {15, 5, 10}}, 4, 1.0, 0, true},
        {"boss foot filled, large", 1, {{15, 5, 10}, {5, 5, 10}}, 8, 3.0, 0, true},
        {"concave edge ending in faces", 0, {{10, 10, 0}, {10, 10, 30}}, 4, 1.0, 0, true},
        // A boss's vertical edge ends on the plate it stands on: the corner
        // under the round's end becomes part of the plate's top.
        {"boss edge down to the plate", 1, {{5, 5, 20}, {5, 5, 10}}, 4, 1.0, 0, false},
        {"boss edge up from the plate", 1, {{15, 15, 10}, {15, 15, 20}}, 6, 2.0, 0, false},
    };
    for (const Case &c : cases) {
        new_case();
        const int32_t id = make_solid(c.solid);
        SolidDefinition *def = definition(id);
        BrepCounts before;
        ASSERT_EQ(brep_check(def, &before, nullptr), 1) << c.name;
        const double v0 = volume(def);
        const int32_t highest = def->highest_face_tag;
        ASSERT_EQ(blend_chain(id, c.points, c.count, c.r, &capture), 1) << c.name << capture.text();
        EXPECT_EQ(capture.text(), "") << c.name;
        const BrepCounts after = expect_valid(def, c.name);
        EXPECT_EQ(after.shells, 1) << c.name;
        const int edges = int(c.points.size()) - 1;
        EXPECT_EQ(after.faces, before.faces + edges * c.count) << c.name;
        int strips = 0;
        brep_for_each_live<BrepFace>(def, [&](BrepFace &f) { strips += f.tag == -(highest + 1); });
        EXPECT_EQ(strips, edges * c.count) << c.name;
        brep_for_each_live<BrepVertex>(def, [&](BrepVertex &v) {
            const double *p = brep_vertex_point(def, &v);
            for (const auto &q : c.points)
                if (pt_coincident(p, q.data(), 1))
                    ADD_FAILURE() << c.name << " vertex left at " << p[0] << " " << p[1] << " " << p[2];
        });
        // Every face's vertices lie in its plane: the run-on corner joined
        // the end face in its own plane.
        brep_for_each_live<BrepEdge>(def, [&](BrepEdge &e) {
            for (int32_t loop : {e.nloop, e.ploop}) {
                const BrepFace *f = brep_find_face(def, brep_find_loop(def, loop)->face);
                const double *n = brep_point(def, f->normal);
                const double *a = brep_vertex_point(def, brep_find_vertex(def, e.vstart));
                const double *b = brep_vertex_point(def, brep_find_vertex(def, e.vend));
                double d[3];
                vec_sub3(b, a, d);
                EXPECT_NEAR(vec_dot3(d, n), 0.0, 1e-9) << c.name << " face " << f->id;
            }
        });
        EXPECT_EQ(marks_left(def), 0) << c.name;
        const double r = c.r, sec = (1 - M_PI / 4) * r * r, m = r * r * r * (5.0 / 6 - M_PI / 4);
        double length = 0;
        for (size_t k = 0; k + 1 < c.points.size(); ++k) {
            double d[3];
            vec_sub3(c.points[k + 1].data(), c.points[k].data(), d);
            length += vec_len3(d);
        }
        const double step = M_PI / (2 * c.count);
        const double chords = c.count * 0.5 * r * r * (step - std::sin(step)) * length;
        const double v = volume(def);
        if (c.fill) {
            const double exact = v0 + length * sec;
            EXPECT_GE(v, exact - 1e-9 * exact) << c.name;
            EXPECT_LE(v, exact + 1.5 * chords) << c.name;
        } else {
            const double exact = v0 - length * sec + 2 * m * c.corners;
            EXPECT_LE(v, exact + 1e-9 * exact) << c.name;
            EXPECT_GE(v, exact - 1.5 * chords) << c.name;
        }
    }
}

// An end whose corner holds something of the solid is refused before the
// solid changes: a run-on end with a tunnel under the inner corner, and an
// end walked across two earlier rounds of another size whose large round
// would take off a pocket in the face beyond them.
TEST_F(BlendLoopEnds, ARunOnEndThatWouldCutIntoTheSolidIsRefused) {
    struct Case {
        const char *name;
        int solid;
        std::vector<std::array<double, 3>> points;
        double r;
        const char *message;
    };
    const Case cases[] = {
        {"tunnel through the corner", 2, {{20, 10, 30}, {10, 10, 30}}, 1.0, "\nError - interference detected\n"},
        {"pocket beyond two rounds", 3, {{0, 0, 3}, {0, 0, 0.2}}, 0.9, "\nError - interference detected\n"},
    };
    for (const Case &c : cases) {
        new_case();
        const int32_t id = make_solid(c.solid);
        SolidDefinition *def = definition(id);
        BrepCounts before;
        ASSERT_EQ(brep_check(def, &before, nullptr), 1) << c.name;
        const double v0 = volume(def);
        EXPECT_EQ(blend_chain(id, c.points, 4, c.r, &capture), 0) << c.name;
        EXPECT_NE(capture.text().find(c.message), std::string::npos) << c.name << capture.text();
        BrepCounts after;
        ASSERT_EQ(brep_check(def, &after, nullptr), 1) << c.name;
        EXPECT_EQ(after.faces, before.faces) << c.name;
        EXPECT_EQ(after.edges, before.edges) << c.name;
        EXPECT_EQ(volume(def), v0) << c.name;
    }
}

}  // namespace
namespace {

// Open chains of top edges of a box whose vertical edge at (10, 0) was
// rounded first (radius R in 4 facets): the chain runs over the round's
// end arc and the blend follows it, its sections fanning out over the
// round, to square ends in the box's side faces. The volume is what the
// section takes off along the line of its centroid: the chain's length
// less, at each turn, the centroid's inset times twice the tangent of half
// the turn (mitred joints), within the facets' chords.
TEST_F(BlendLoopEnds, AnOpenChainOverAnEarlierRoundFollowsIt) {
    struct Case {
        const char *name;
        std::vector<std::array<double, 3>> picks;  // point pairs, one edge each
        double r;
        int count;
        double straight;  // length of the chain's straight edges
        int square_turns;
    };
    const double R = 2;
    const double arc0[3] = {8, 0, 30}, arc1[3] = {8 + R * std::sin(M_PI / 8), R - R * std::cos(M_PI / 8), 30};
    const std::array<double, 3> a0 = {arc0[0], arc0[1], arc0[2]}, a1 = {arc1[0], arc1[1], arc1[2]};
    const Case cases[] = {
        {"front, round, right", {{0, 0, 30}, {8, 0, 30}, a0, a1, {10, 2, 30}, {10, 20, 30}}, 1.0, 4, 26, 0},
        {"left, front, round, right",
         {{0, 20, 30}, {0, 0, 30}, {0, 0, 30}, {8, 0, 30}, a0, a1, {10, 2, 30}, {10, 20, 30}}, 1.0, 4, 46, 1},
        {"right, round, front, run back", {{10, 20, 30}, {10, 2, 30}, a1, a0, {8, 0, 30}, {0, 0, 30}}, 1.5, 6, 26, 0},
    };
    for (const Case &c : cases) {
        new_case();
        const double lo[3] = {0, 0, 0}, hi[3] = {10, 20, 30}, v_lo[3] = {10, 0, 0}, v_hi[3] = {10, 0, 30};
        const int32_t id = make_box(lo, hi);
        SolidDefinition *def = definition(id);
        const int n_round = 4;
        ASSERT_EQ(ufo_fillet_edge(id, edge_at(def, v_lo, v_hi), 0, n_round, 0, R, R), 1) << capture.text();
        BrepCounts before;
        ASSERT_EQ(brep_check(def, &before, nullptr), 1) << c.name;
        const double v0 = volume(def);
        for (size_t k = 0; k + 1 < c.picks.size(); k += 2) {
            const int32_t e = edge_at(def, c.picks[k].data(), c.picks[k + 1].data());
            ASSERT_NE(e, 0) << c.name << " pick " << k;
            int32_t result = -1, err = 0;
            ASSERT_EQ(ufo_blend_pick(id, e, 0, 1, k == 0, kIdentity, 0, &result, &err), 1) << c.name << capture.text();
            EXPECT_EQ(result, 0) << c.name;
        }
        capture.clear();
        ASSERT_EQ(ufo_blend_edges(id, 2, c.count, 0, c.r), 1) << c.name << capture.text();
        EXPECT_EQ(capture.text(), "") << c.name;
        const BrepCounts after = expect_valid(def, c.name);
        EXPECT_EQ(after.shells, 1) << c.name;
        EXPECT_EQ(after.genus, 0) << c.name;
        EXPECT_EQ(marks_left(def), 0) << c.name;
        // No vertex left on the chain's line at the top: the round's end
        // arc and the straight edges are all gone.
        brep_for_each_live<BrepVertex>(def, [&](BrepVertex &v) {
            const double *p = brep_vertex_point(def, &v);
            if (p[2] != 30) return;
            const double dx = p[0] - (10 - R), dy = p[1] - R;
            const bool on_arc = p[0] > 10 - R && p[1] < R && std::fabs(std::hypot(dx, dy) - R) < 1e-9;
            const bool on_line = p[1] == 0 || (p[0] == 10 && p[1] < 20) || (c.square_turns && p[0] == 0 && p[1] < 20);
            if (on_arc || (on_line && p[0] > 0 && p[0] < 10)) ADD_FAILURE() << c.name << " " << p[0] << " " << p[1];
        });
        const double r = c.r, sec = (1 - M_PI / 4) * r * r, inset = r * (5.0 / 6 - M_PI / 4) / (1 - M_PI / 4);
        const double theta = M_PI / (2 * n_round);
        const double path = c.straight + n_round * 2 * R * std::sin(theta / 2);
        const double turns = c.square_turns * 2.0 + 2 * 2 * std::tan(theta / 4) + (n_round - 1) * 2 * std::tan(theta / 2);
        const double exact = v0 - sec * (path - inset * turns);
        const double step = M_PI / (2 * c.count);
        const double chords = c.count * 0.5 * r * r * (step - std::sin(step)) * path;
        const double v = volume(def);
        EXPECT_LE(v, exact + 1e-9 * exact) << c.name;
        EXPECT_GE(v, exact - 1.5 * chords) << c.name;
    }
}

// Open chains of top edges of a box ending at the corner the round on its
// vertical edge at (10, 0) (radius R, 4 facets) takes off: the chain's
// last edge ends where the round's tangent line on the front face meets
// its end arc on the top. The blend's end runs across the earlier round's
// facets to its arc (a mitre for a round of the same size, on across the
// top for a larger one), and the part of the earlier round beyond it
// goes; where the top right edge was rounded too, a sphere closes the
// corner (a round of their size and facets) or the end is walked across
// both rounds' facets (any other). Each generator line of the new round runs on past the tangent
// line until it leaves the earlier round, by at most the run of the
// exact cylinder at the blend's inner edge.
TEST_F(BlendLoopEnds, AnOpenChainEndingAtAnEarlierRoundJoinsIt) {
    struct Case {
        const char *name;
        std::vector<std::array<double, 3>> picks;  // point pairs, one edge each
        double r;
        int count;
        double straight;
        int square_turns;
        double R = 2;  // the earlier round's radius and facets
        int facets = 4;
        bool two = false;  // the top right edge rounded too: a sphere closes the corner
    };
    const Case cases[] = {
        {"front, smaller", {{0, 0, 30}, {8, 0, 30}}, 1.0, 4, 8, 0},
        {"front, smaller, more facets", {{0, 0, 30}, {8, 0, 30}}, 1.0, 6, 8, 0},
        {"front, same size", {{0, 0, 30}, {8, 0, 30}}, 2.0, 4, 8, 0},
        {"front, larger", {{0, 0, 30}, {8, 0, 30}}, 3.0, 4, 8, 0},
        {"left then front", {{0, 20, 30}, {0, 0, 30}, {0, 0, 30}, {8, 0, 30}}, 1.0, 4, 28, 1},
        {"front then left", {{0, 0, 30}, {8, 0, 30}, {0, 20, 30}, {0, 0, 30}}, 1.0, 4, 28, 1},
        {"a larger round in 6 facets", {{0, 0, 30}, {6, 0, 30}}, 2.0, 6, 6, 0, 4.0, 6},
        {"two rounds, a sphere", {{0, 0, 30}, {8, 0, 30}}, 2.0, 4, 8, 0, 2.0, 4, true},
        {"two rounds, a sphere in 6 facets", {{0, 20, 30}, {0, 0, 30}, {0, 0, 30}, {7, 0, 30}}, 3.0, 6, 27, 1, 3.0,
         6, true},
        // Two rounds of another size or facet count than the new one: its
        // end is walked across both rounds' facets.
        {"two rounds, a smaller one across them", {{0, 0, 30}, {8, 0, 30}}, 1.0, 4, 8, 0, 2.0, 4, true},
        {"two rounds, a larger one across them", {{0, 0, 30}, {8, 0, 30}}, 3.0, 4, 8, 0, 2.0, 4, true},
        {"two rounds, more facets across them", {{0, 0, 30}, {8, 0, 30}}, 2.0, 6, 8, 0, 2.0, 4, true},
        {"left then front, across two rounds", {{0, 20, 30}, {0, 0, 30}, {0, 0, 30}, {8, 0, 30}}, 1.5, 6, 28, 1,
         2.0, 4, true},
    };
    for (const Case &c : cases) {
        new_case();
        const double R = c.R;
        const int32_t id = box_with_rounded_edge(R, c.facets);
        SolidDefinition *def = definition(id);
        if (c.two) {
            const double r_a[3] = {10, R, 30}, r_b[3] = {10, 20, 30};
            ASSERT_EQ(ufo_fillet_edge(id, edge_at(def, r_a, r_b), 0, c.facets, 0, R, R), 1) << capture.text();
        }
        const double v0 = volume(def);
        const int32_t highest = def->highest_face_tag;
        for (size_t k = 0; k + 1 < c.picks.size(); k += 2) {
            const int32_t e = edge_at(def, c.picks[k].data(), c.picks[k + 1].data());
            ASSERT_NE(e, 0) << c.name << " pick " << k;
            int32_t result = -1, err = 0;
            ASSERT_EQ(ufo_blend_pick(id, e, 0, 1, k == 0, kIdentity, 0, &result, &err), 1) << c.name << capture.text();
        }
        capture.clear();
        ASSERT_EQ(ufo_blend_edges(id, 2, c.count, 0, c.r), 1) << c.name << capture.text();
        EXPECT_EQ(capture.text(), "") << c.name;
        const BrepCounts after = expect_valid(def, c.name);
        EXPECT_EQ(after.shells, 1) << c.name;
        EXPECT_EQ(after.genus, 0) << c.name;
        int marked = 0, strips = 0;
        brep_for_each_live<BrepEdge>(def, [&](BrepEdge &e) { marked += e.class_word != 0; });
        brep_for_each_live<BrepVertex>(def, [&](BrepVertex &v) { marked += v.class_word != 0; });
        brep_for_each_live<BrepFace>(def, [&](BrepFace &f) { strips += f.tag == -(highest + 1); });
        EXPECT_EQ(marked, 0) << c.name;
        EXPECT_GE(strips, (int(c.picks.size()) / 2) * c.count) << c.name;
        // The corner's vertex and the earlier arc's first vertices are gone:
        // nothing of the solid is left on the top's front edge line.
        brep_for_each_live<BrepVertex>(def, [&](BrepVertex &v) {
            const double *p = brep_vertex_point(def, &v);
            if (p[2] == 30 && p[1] == 0 && p[0] > 0) ADD_FAILURE() << c.name << " " << p[0];
        });
        const double r = c.r, sec = (1 - M_PI / 4) * r * r, m = r * r * r * (5.0 / 6 - M_PI / 4);
        const double inner = std::min(r, R), run = std::sqrt(R * R - (R - inner) * (R - inner));
        const double step = M_PI / (2 * c.count);
        const double chords = c.count * 0.5 * r * r * (step - std::sin(step)) * (c.straight + run);
        const double least = v0 - sec * c.straight + 2 * m * c.square_turns;
        const double v = volume(def);
        EXPECT_LE(v, least + 1e-9 * least) << c.name;
        EXPECT_GE(v, least - sec * run - 1.5 * chords) << c.name;
        EXPECT_LT(v, least - 1e-6) << c.name;
    }
}

}  // namespace
