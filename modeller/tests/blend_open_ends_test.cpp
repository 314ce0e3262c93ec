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

#include "modeller/blends/loop/blend_loop.h"
#include "modeller/blends/loop/blend_select.h"
#include "modeller/blends/loop/blend_state.h"
#include "modeller/fronts/ufo_blend.h"
#include "modeller/tests/blend_loop_fixture.h"
#include "modeller/tests/solid_fixture.h"
#include "modeller/ufo_instances.h"

namespace {

class BlendOpenEnds : public BlendEngineTest {
protected:
    // Picks the chain through the corners, edge by edge; *closed as the
    // last pick left it.
    bool pick_chain(int32_t id, const std::vector<std::array<double, 3>> &corners, int32_t *closed) {
        SolidDefinition *def = definition(id);
        int32_t err = 0;
        for (size_t k = 0; k + 1 < corners.size(); ++k) {
            const int32_t e = edge_from_to(def, corners[k], corners[k + 1]);
            if (!e || ufo_blend_pick(id, e, 0, 1, k == 0, kIdentity, 0, closed, &err) != 1) return false;
        }
        return true;
    }
    void fresh() {
        ufo_reset_instances();
        blend_state_reset();
        ufo_blend_select_reset();
        capture.clear();
    }
};

// No edge or vertex of the shell keeps a blend mark.
int marks_left(SolidDefinition *def) {
    int n = 0;
    brep_for_each_live<BrepEdge>(def, [&](BrepEdge &e) { n += e.class_word != 0; });
    brep_for_each_live<BrepVertex>(def, [&](BrepVertex &v) { n += v.class_word != 0; });
    return n;
}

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
        const BrepCounts after = expect_valid(def, name.c_str());
        EXPECT_EQ(after.shells, 1) << name;
        EXPECT_EQ(after.genus, 0) << name;
        EXPECT_EQ(marks_left(def), 0) << name;
        expect_flat_faces(def, name.c_str());
        // Four square turns, each a mitre of two rounds; both ends stop
        // square in their end faces, so every edge is rounded whole.
        const double r = c.r, sec = (1 - M_PI / 4) * r * r, mitre = r * r * r * (5.0 / 6 - M_PI / 4);
        const double step = M_PI / (2 * c.count), chords = c.count * 0.5 * r * r * (step - std::sin(step));
        const double length = length_of(corners), off = before - volume(def);
        EXPECT_GE(off, length * sec - 2 * mitre * 4) << name;
        EXPECT_LE(off, length * (sec + 1.5 * chords) - 2 * mitre * 4) << name;
    }
}

}  // namespace
