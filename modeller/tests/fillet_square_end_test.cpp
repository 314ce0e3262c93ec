// A convex round whose end lies where an earlier concave round fills an
// inside corner in (the top and bottom edges along the walls of an
// L-shaped block whose inside edge was rounded first): the material runs
// on under the earlier round, so the new round stops in a flat cap square
// to its edge through the end vertex, beside the earlier round's tangent
// line. The earlier round stays whole, the cap is one face facing the
// round, and the volume taken off is exactly the facets' cross-section
// along what is left of the edge. The other way round, a concave round
// of the inside edge running into an earlier convex round along the top
// or bottom of a wall stops the same way, in a cap facing away from the
// material it fills in. A hollow inside the solid that the cap would cut
// through is refused with the solid unchanged.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "modeller/blends/fillet/fillet_edge.h"
#include "modeller/blends/fillet/fillet_topology.h"
#include "modeller/operations/blend_engine_hooks.h"
#include "modeller/operations/ufo_blend.h"
#include "modeller/operations/ufo_fronts.h"
#include "modeller/primitives/primitive_solids.h"
#include "modeller/tests/fillet_sections.h"
#include "modeller/tests/solid_fixture.h"
#include "modeller/ufo_instances.h"

namespace {

using Point = std::array<double, 3>;

int32_t vertex_at(SolidDefinition *def, const Point &p) {
    int32_t found = 0;
    brep_for_each_live<BrepVertex>(def, [&](BrepVertex &v) {
        if (same_point(point_of(def, v.id), p)) found = v.id;
    });
    return found;
}

class FilletSquareEnd : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = blend_engine_hooks();
        blend_engine_attach();
    }
    void TearDown() override {
        blend_engine_hooks() = saved_;
        ufo_reset_instances();
    }
    // The L-shaped block 2 by 2 by 3 with the quarter x, y > 1 taken out,
    // less a hollow from pocket_lo to pocket_hi when given; its inside
    // edge rounded concave with radius r in n facets.
    int32_t rounded_l_block(double r, int n, const Point *pocket_lo = nullptr, const Point *pocket_hi = nullptr) {
        const double lo[3] = {0, 0, 0}, hi[3] = {2, 2, 3}, cut_lo[3] = {1, 1, -1}, cut_hi[3] = {3, 3, 4};
        int32_t id = 0;
        EXPECT_EQ(ufo_boolean(1, make_box(lo, hi), make_box(cut_lo, cut_hi), &id), 1);
        if (pocket_lo) {
            int32_t cut = 0;
            EXPECT_EQ(ufo_boolean(1, id, make_box(pocket_lo->data(), pocket_hi->data()), &cut), 1);
            id = cut;
        }
        SolidDefinition *def = definition(id);
        const int32_t inside = edge_from_to(def, {1, 1, 0}, {1, 1, 3});
        EXPECT_NE(inside, 0);
        EXPECT_EQ(ufo_fillet_edge(id, inside, 0, n, 0, r, r), 1) << capture.text();
        return id;
    }
    BlendEngineHooks saved_;
    OutputCapture capture;
};

TEST_F(FilletSquareEnd, AConvexRoundStopsSquareAtAnEarlierConcaveRound) {
    struct Case {
        double r;      // the earlier concave round
        int m;         // its facets
        double s1, s2;  // the new round's radius at the corner and at the box end
        int n;
    } cases[] = {{0.2, 4, 0.2, 0.2, 4}, {0.2, 4, 0.1, 0.1, 6}, {0.3, 8, 0.35, 0.35, 4},
                 {0.2, 5, 0.3, 0.1, 4}, {0.25, 4, 0.05, 0.4, 5}};
    int built = 0;
    for (const Case &c : cases)
        for (int axis = 0; axis < 2; ++axis)      // the wall y = 1 (axis 0) or x = 1 (axis 1)
            for (double z : {3.0, 0.0}) {         // the top or bottom edge of that wall
                const int32_t id = rounded_l_block(c.r, c.m);
                SolidDefinition *def = definition(id);
                const int a = axis, b = 1 - axis;  // along the edge, across it
                Point corner{0, 0, z}, far{0, 0, z};
                corner[size_t(a)] = 1 + c.r, corner[size_t(b)] = 1;
                far[size_t(a)] = 2, far[size_t(b)] = 1;
                const int32_t edge = edge_from_to(def, corner, far), v = vertex_at(def, corner);
                ASSERT_NE(edge, 0);
                const int earlier_tag = -def->highest_face_tag;
                const double before = volume(def);
                const std::string what = "r " + std::to_string(c.r) + " s " + std::to_string(c.s1) + " axis " +
                                         std::to_string(axis) + " z " + std::to_string(z);
                capture.clear();
                if (ufo_fillet_edge(id, edge, v, c.n, 0, c.s1, c.s2) != 1) {
                    ADD_FAILURE() << what << capture.text();
                    ufo_reset_instances();
                    continue;
                }
                EXPECT_EQ(capture.text(), "") << what;
                const BrepCounts counts = expect_valid(def, what.c_str());
                EXPECT_EQ(counts.genus, 0) << what;
                EXPECT_EQ(off_plane_vertices(def), 0) << what;
                int thin = 0, short_edges = 0;
                brep_for_each_live<BrepVertex>(def, [&](BrepVertex &x) { thin += fillet_edges_at(def, x.id).size() < 3; });
                brep_for_each_live<BrepEdge>(def, [&](BrepEdge &e) {
                    const Point p = point_of(def, e.vstart), q = point_of(def, e.vend);
                    short_edges += std::fabs(p[0] - q[0]) + std::fabs(p[1] - q[1]) + std::fabs(p[2] - q[2]) < 1e-9;
                });
                EXPECT_EQ(thin, 0) << what;
                EXPECT_EQ(short_edges, 0) << what;
                // The earlier round keeps its facets; the corner vertex stays,
                // and one cap through it faces along the edge into the round,
                // holding the round's end arc and the vertex.
                int earlier = 0, caps = 0, cap_points = 0;
                brep_for_each_live<BrepFace>(def, [&](BrepFace &f) {
                    earlier += f.tag == earlier_tag;
                    const double *nn = brep_point(def, f.normal);
                    if (f.tag < 0 || std::fabs(nn[size_t(a)] - 1.0) > 1e-12) return;
                    const auto pts = loop_points(def, brep_find_loop(def, f.first_loop));
                    if (std::fabs(pts[0][size_t(a)] - corner[size_t(a)]) > 1e-12) return;
                    ++caps;
                    cap_points = int(pts.size());
                });
                EXPECT_EQ(earlier, c.m) << what;
                EXPECT_EQ(caps, 1) << what;
                EXPECT_EQ(cap_points, c.n + 2) << what;
                EXPECT_NE(vertex_at(def, corner), 0) << what;
                // The round is a prism (a cone with a varying radius) between
                // the cap and the box's end face: its cross-section goes with
                // the square of the radius along the edge.
                const double length = 1 - c.r;
                const double removed =
                    corner_area(1.0, c.n) * (c.s1 * c.s1 + c.s1 * c.s2 + c.s2 * c.s2) / 3.0 * length;
                EXPECT_NEAR(before - volume(def), removed, 1e-12) << what;
                ++built;
                ufo_reset_instances();
            }
    EXPECT_EQ(built, 20);
}

TEST_F(FilletSquareEnd, AConcaveRoundStopsSquareAtAnEarlierConvexRound) {
    struct Case {
        double r;  // the earlier convex round along the wall's edge
        double s;  // the concave round of the inside edge
        int n;
    } cases[] = {{0.2, 0.2, 4}, {0.2, 0.35, 6}, {0.3, 0.1, 4}};
    const double lo[3] = {0, 0, 0}, hi[3] = {2, 2, 3}, cut_lo[3] = {1, 1, -1}, cut_hi[3] = {3, 3, 4};
    int built = 0;
    for (const Case &c : cases)
        for (int axis = 0; axis < 2; ++axis)
            for (double z : {3.0, 0.0}) {
                int32_t id = 0;
                ASSERT_EQ(ufo_boolean(1, make_box(lo, hi), make_box(cut_lo, cut_hi), &id), 1);
                SolidDefinition *def = definition(id);
                Point corner{1, 1, z}, far{1, 1, z};
                far[size_t(axis)] = 2;
                const std::string what = "r " + std::to_string(c.r) + " s " + std::to_string(c.s) + " axis " +
                                         std::to_string(axis) + " z " + std::to_string(z);
                capture.clear();
                ASSERT_EQ(ufo_fillet_edge(id, edge_from_to(def, corner, far), 0, 4, 0, c.r, c.r), 1)
                    << what << capture.text();
                // What is left of the inside edge ends where the round's
                // tangent line in the wall meets it.
                const double end_z = z == 3.0 ? 3 - c.r : c.r, other_z = z == 3.0 ? 0 : 3;
                const int32_t inside = edge_from_to(def, {1, 1, end_z}, {1, 1, other_z});
                ASSERT_NE(inside, 0) << what;
                const double before = volume(def);
                if (ufo_fillet_edge(id, inside, 0, c.n, 0, c.s, c.s) != 1) {
                    ADD_FAILURE() << what << capture.text();
                    ufo_reset_instances();
                    continue;
                }
                EXPECT_EQ(capture.text(), "") << what;
                const BrepCounts counts = expect_valid(def, what.c_str());
                EXPECT_EQ(counts.genus, 0) << what;
                EXPECT_EQ(off_plane_vertices(def), 0) << what;
                // One cap at the end, facing out along the edge, away from
                // the material filled in.
                const double out = z == 3.0 ? 1.0 : -1.0;
                int caps = 0, cap_points = 0;
                brep_for_each_live<BrepFace>(def, [&](BrepFace &f) {
                    const double *nn = brep_point(def, f.normal);
                    if (f.tag < 0 || std::fabs(nn[2] - out) > 1e-12) return;
                    const auto pts = loop_points(def, brep_find_loop(def, f.first_loop));
                    if (std::fabs(pts[0][2] - end_z) > 1e-12) return;
                    ++caps;
                    cap_points = int(pts.size());
                });
                EXPECT_EQ(caps, 1) << what;
                EXPECT_EQ(cap_points, c.n + 2) << what;
                EXPECT_NEAR(volume(def) - before, corner_area(c.s, c.n) * (3 - c.r), 1e-12) << what;
                ++built;
                ufo_reset_instances();
            }
    EXPECT_EQ(built, 12);
}

TEST_F(FilletSquareEnd, AHollowThroughTheCapIsRefused) {
    // A closed hollow near the wall's top edge, straddling the cap's plane
    // in the corner the round takes off: the faces' strips do not show it.
    const double r = 0.2, s = 0.2;
    const Point lo = {1 + r - 0.02, 0.95, 2.95}, hi = {1 + r + 0.02, 0.98, 2.98};
    const int32_t id = rounded_l_block(r, 4, &lo, &hi);
    SolidDefinition *def = definition(id);
    const int32_t edge = edge_from_to(def, {1 + r, 1, 3}, {2, 1, 3});
    ASSERT_NE(edge, 0);
    const double before = volume(def);
    const BrepCounts was = expect_valid(def, "pocketed");
    capture.clear();
    EXPECT_EQ(ufo_fillet_edge(id, edge, 0, 4, 0, s, s), 0);
    EXPECT_EQ(capture.text(), "\nError - interference detected\n");
    const BrepCounts now = expect_valid(def, "refused");
    EXPECT_EQ(now.faces, was.faces);
    EXPECT_EQ(now.edges, was.edges);
    EXPECT_DOUBLE_EQ(volume(def), before);
}

}  // namespace
