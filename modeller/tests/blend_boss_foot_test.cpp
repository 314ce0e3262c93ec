// The fill round the foot of a boss standing in the middle of a plate (an
// inner loop of the plate's top face) after vertical edges of the boss
// were rounded: the loop then runs over the foot of each earlier round's
// facets. Picked from any of its edges, the loop blends to a valid solid
// of one shell and no handle, every mark gone, with a volume between the
// exact fill and that plus what the facets' chords add.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "modeller/blends/loop/blend_loop.h"
#include "modeller/blends/loop/blend_select.h"
#include "modeller/boolean/bool_state.h"
#include "modeller/operations/ufo_blend.h"
#include "modeller/tests/blend_loop_fixture.h"

namespace {

class BlendBossFoot : public BlendEngineTest {};

// The live face whose plane is z = 10 facing up (the plate's top).
int32_t plate_top(SolidDefinition *def) {
    int32_t found = 0;
    brep_for_each_live<BrepFace>(def, [&](BrepFace &f) {
        const double *n = brep_point(def, f.normal);
        const BrepLoop *l = brep_find_loop(def, f.first_loop);
        const auto pts = loop_points(def, l);
        if (n && n[2] > 0.5 && !pts.empty() && std::fabs(pts[0][2] - 10) < 1e-9) found = f.id;
    });
    return found;
}

// A 40 x 40 x 10 plate with a 10 x 10 x 10 boss in its middle.
constexpr double kLo = 15, kHi = 25, kFoot = 10, kTop = 20;

// The boss's corner (x, y) in the order of the corners' quarters: 0 at
// (lo, lo), 1 (hi, lo), 2 (hi, hi), 3 (lo, hi).
std::array<double, 2> corner(int k) {
    return {k == 1 || k == 2 ? kHi : kLo, k >= 2 ? kHi : kLo};
}

TEST_F(BlendBossFoot, TheFootOfABossWithRoundedEdgesIsFilled) {
    struct Case {
        const char *name;
        std::vector<int> rounded;  // corners whose vertical edge is rounded
        double rr;                 // their radius
        int rcount;                // and facets
        int start;                 // the foot side the pick starts on (from corner start to start + 1)
        double r;                  // the fill's radius
        int count;                 // and facets
        bool by_blend = false;     // the edges rounded as one-edge loop blends
    };
    const Case cases[] = {
        {"one round, pick far from it", {0}, 2.0, 4, 2, 1.0, 4},
        {"one round, pick beside it", {0}, 2.0, 4, 0, 1.0, 4},
        {"one round, pick on its other side", {0}, 2.0, 4, 3, 1.5, 6},
        {"one round, fill larger than it", {0}, 1.0, 4, 1, 2.0, 4},
        {"one round of 6 facets", {2}, 3.0, 6, 0, 1.0, 4},
        {"two rounds", {0, 2}, 2.0, 4, 1, 1.0, 4},
        {"all four rounded", {0, 1, 2, 3}, 2.0, 4, 0, 1.0, 4},
        {"one round by a blend", {0}, 2.0, 4, 2, 1.0, 4, true},
        {"two rounds by blends", {1, 3}, 1.5, 6, 0, 1.0, 4, true},
    };
    for (const Case &c : cases) {
        new_case();
        const double lo[3] = {0, 0, 0}, hi[3] = {40, 40, kFoot}, b_lo[3] = {kLo, kLo, kFoot}, b_hi[3] = {kHi, kHi, kTop};
        int32_t id = 0;
        ASSERT_EQ(ufo_boolean(kBoolUnion, make_box(lo, hi), make_box(b_lo, b_hi), &id), 1) << c.name;
        SolidDefinition *def = definition(id);
        for (int k : c.rounded) {
            const auto p = corner(k);
            const double a[3] = {p[0], p[1], kFoot}, b[3] = {p[0], p[1], kTop};
            const int32_t e = edge_at(def, a, b);
            ASSERT_NE(e, 0) << c.name;
            if (c.by_blend) {
                int32_t result = -1, err = 0;
                ASSERT_EQ(ufo_blend_pick(id, e, 0, 1, 1, kIdentity, 0, &result, &err), 1) << c.name << capture.text();
                ASSERT_EQ(ufo_blend_edges(id, 2, c.rcount, 0, c.rr), 1) << c.name << capture.text();
            } else {
                ASSERT_EQ(ufo_fillet_edge(id, e, 0, c.rcount, 0, c.rr, c.rr), 1) << c.name << capture.text();
            }
        }
        // The rounds leave the plate's top with its outline and the foot
        // as its hole: every face flat, its loops in its plane.
        expect_flat_faces(def, c.name);
        const double v0 = volume(def);
        BrepCounts before;
        ASSERT_EQ(brep_check(def, &before, nullptr), 1) << c.name;
        // The pick edge: the middle part of one side of the foot, the
        // rounds cut its ends back.
        const auto pa = corner(c.start), pb = corner((c.start + 1) % 4);
        int32_t edge = 0;
        brep_for_each_live<BrepEdge>(def, [&](BrepEdge &e) {
            const double *p = brep_vertex_point(def, brep_find_vertex(def, e.vstart));
            const double *q = brep_vertex_point(def, brep_find_vertex(def, e.vend));
            if (p[2] != kFoot || q[2] != kFoot) return;
            const double m[2] = {0.5 * (p[0] + q[0]), 0.5 * (p[1] + q[1])};
            const double want[2] = {0.5 * (pa[0] + pb[0]), 0.5 * (pa[1] + pb[1])};
            if (std::fabs(m[0] - want[0]) < 2 && std::fabs(m[1] - want[1]) < 2 && std::fabs(m[0] - 20) + std::fabs(m[1] - 20) > 4)
                edge = e.id;
        });
        ASSERT_NE(edge, 0) << c.name;
        const int32_t face = plate_top(def);
        ASSERT_NE(face, 0) << c.name;
        int32_t closed = 0, err = 0;
        ASSERT_EQ(ufo_blend_pick(id, edge, face, 1, 1, kIdentity, 0, &closed, &err), 1) << c.name << capture.text();
        ASSERT_EQ(closed, 1) << c.name;
        capture.clear();
        if (ufo_blend_edges(id, 2, c.count, 0, c.r) != 1) {
            ADD_FAILURE() << c.name << capture.text();
            continue;
        }
        EXPECT_EQ(capture.text(), "") << c.name;
        expect_sound_blend(def, c.name);
        // The exact fill of the faceted outline: the quarter-round's
        // section along the foot (the straight sides less rr at each end by
        // a rounded corner, the chords of the earlier rounds' facets), plus
        // the mitre at every turn of the outline (2 m tan(turn / 2): a square
        // corner, the half turns onto a round's first and last facet and
        // the turns between its facets).
        const double r = c.r, sec = (1 - M_PI / 4) * r * r, m = r * r * r * (5.0 / 6 - M_PI / 4);
        const int n_round = int(c.rounded.size()), n_square = 4 - n_round;
        const double turn = M_PI / (2 * c.rcount);
        const double length =
            4 * (kHi - kLo) - 2 * c.rr * n_round + n_round * c.rcount * 2 * c.rr * std::sin(turn / 2);
        const double mitres =
            2 * m * (n_square + n_round * (2 * std::tan(turn / 4) + (c.rcount - 1) * std::tan(turn / 2)));
        const double exact = v0 + length * sec + mitres;
        // The fill's facets are chords outside its arc: each adds at most
        // its segment along the outline and the mitres' reach.
        const double step = M_PI / (2 * c.count);
        const double chords = c.count * 0.5 * r * r * (step - std::sin(step)) * (length + 8 * r);
        const double v = volume(def);
        EXPECT_GE(v, exact - 1e-6 * exact) << c.name;
        EXPECT_LE(v, exact + 1.5 * chords) << c.name;
    }
}

}  // namespace
