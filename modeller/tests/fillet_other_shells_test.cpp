// A void inside the material a round takes off would be left open to the
// air: the round is refused and the solid left as it was. A void in the
// material the round keeps is no hindrance.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "modeller/blends/fillet/fillet_edge.h"
#include "modeller/operations/blend_engine_hooks.h"
#include "modeller/operations/ufo_blend.h"
#include "modeller/operations/ufo_fronts.h"
#include "modeller/primitives/primitive_solids.h"
#include "modeller/tests/blend_loop_fixture.h"
#include "modeller/tests/solid_fixture.h"
#include "modeller/ufo_instances.h"

namespace {

using Point = std::array<double, 3>;

class FilletOtherShells : public BlendEngineTest {};

// A box 2 x 2 x 3 with a void, its top back edge rounded at 0.2 (constant
// or growing from 0.1 to 0.3 along the edge) in 4 facets.
TEST_F(FilletOtherShells, AVoidInTheMaterialARoundTakesOffIsRefused) {
    const double lo[3] = {0, 0, 0}, hi[3] = {2, 2, 3};
    struct Case {
        Point lo, hi;
        double r1, r2;
        bool rounds;
    } cases[] = {
        {{0.5, 1.97, 2.97}, {1.5, 1.99, 2.99}, 0.2, 0.2, false},  // wholly in the corner taken off
        {{0.5, 1.9, 2.9}, {1.5, 1.99, 2.99}, 0.2, 0.2, false},    // across the facets
        {{1.8, 1.95, 2.95}, {1.9, 1.98, 2.98}, 0.1, 0.3, false},  // where the growing round takes off most
        {{0.5, 1.7, 2.7}, {1.5, 1.75, 2.75}, 0.2, 0.2, true},     // under the round
    };
    for (const Case &c : cases) {
        const std::string what = std::to_string(c.lo[1]) + "," + std::to_string(c.lo[2]);
        int32_t id = 0;
        ASSERT_EQ(ufo_boolean(1, make_box(lo, hi), make_box(c.lo.data(), c.hi.data()), &id), 1);
        SolidDefinition *def = definition(id);
        ASSERT_NE(def, nullptr);
        const BrepCounts was = expect_valid(def, what.c_str());
        ASSERT_EQ(was.shells, 2) << what;
        const double before = volume(def);
        const int32_t edge = edge_from_to(def, {0, 2, 3}, {2, 2, 3});
        ASSERT_NE(edge, 0);
        const BrepEdge *e = brep_find_edge(def, edge);
        const int32_t at_x0 = point_of(def, e->vstart)[0] == 0 ? e->vstart : e->vend;
        capture.clear();
        const int got = ufo_fillet_edge(id, edge, at_x0, 4, 0, c.r1, c.r2);
        const BrepCounts now = expect_valid(def, what.c_str());
        EXPECT_EQ(now.shells, 2) << what;
        if (c.rounds) {
            EXPECT_EQ(got, 1) << what << capture.text();
            const double area = 0.2 * 0.2 * (1.0 - 2.0 * std::sin(M_PI / 8.0));
            EXPECT_NEAR(volume(def), before - 2 * area, 1e-12) << what;
        } else {
            EXPECT_EQ(got, 0) << what;
            EXPECT_NE(capture.text().find("interference detected"), std::string::npos) << what << capture.text();
            EXPECT_EQ(now.faces, was.faces) << what;
            EXPECT_EQ(now.edges, was.edges) << what;
            EXPECT_DOUBLE_EQ(volume(def), before) << what;
        }
        ufo_reset_instances();
    }
}

}  // namespace
