// Primitive solids: counts, ids and tags of the bodies each builder makes,
// their placement, the invariants, where points lie against them, holes,
// the split lamina, and what a break or bad data leaves behind.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "kernel/state/hooks.h"
#include "kernel/state/flags.h"
#include "modeller/boolean/bool_state.h"
#include "modeller/containment/brep_containment.h"
#include "modeller/operations/ufo_fronts.h"
#include "modeller/modeller_geometry.h"
#include "modeller/primitives/primitive_fronts.h"
#include "modeller/primitives/primitive_solids.h"
#include "modeller/tests/solid_fixture.h"
#include "modeller/ufo_instances.h"

namespace {

// The fixture looks solids up by id and judges points against them in world coordinates. Instances
// are reset before a test as well as after, because several tests expect exact ids: the first
// solid built gets 101.
class PrimitiveTest : public ::testing::Test {
protected:
    void SetUp() override { ufo_reset_instances(); }
    void TearDown() override { ufo_reset_instances(); }
    OutputCapture capture;

    // An unknown id gives null, so tests that may have no solid check the id or pointer before
    // following it.
    UfoInstance *find(int32_t id) {
        UfoInstance *i = nullptr;
        return ufo_find_instance(id, &i) ? i : nullptr;
    }
    // -1 inside, 0 on a face, 1 outside, for a world point.
    static int classify(const UfoInstance *inst, const double world[3]) {
        // The definition holds its points in its own coordinates, so the world point is taken
        // through the inverse placement first.
        double p[3];
        mat4_apply_point(inst->inverse_placement, world, p);
        int on = 0;
        brep_for_each_live<BrepFace>(inst->def, [&](const BrepFace &f) {
            // The face's plane is given by its normal and one of its own points, the start vertex
            // of the first loop's ring edge. A point is on the face when its offset along the
            // normal is within tolerance and it also lies within the face's outline; the plane
            // test comes first, so the outline test is made only for points in the plane.
            const double *n = brep_point(inst->def, f.normal);
            const BrepLoop *l = brep_find_loop(inst->def, f.first_loop);
            const BrepEdge *e = brep_find_edge(inst->def, l->ring_edge);
            const double *q = brep_vertex_point(inst->def, brep_find_vertex(inst->def, e->vstart));
            double d[3];
            vec_sub3(p, q, d);
            int code;
            BrepEdge *edge;
            BrepVertex *vertex;
            if (tol_zero(vec_dot3(d, n)) && brep_point_in_face(inst->def, &f, n, p, &code, &edge, &vertex)) on = 1;
        });
        // Points on the surface are settled here, before the solid is asked, so the inside test is
        // used only for points off the faces.
        if (on) return 0;
        int side = 0;
        EXPECT_EQ(brep_point_in_solid(inst->def, p, &side), 1);
        return side;
    }
    // The tags come in the order in which the faces are visited, so a comparison checks the order
    // of creation along with the values.
    static std::vector<int> face_tags(const SolidDefinition *def) {
        std::vector<int> tags;
        brep_for_each_live<BrepFace>(def, [&](const BrepFace &f) { tags.push_back(f.tag); });
        return tags;
    }
};

TEST_F(PrimitiveTest, CylinderHasItsCountsIdsTagsAndClassifiesPoints) {
    const double c1[3] = {0, 0, 0}, c2[3] = {0, 0, 20}, axis[3] = {0, 0, 1};
    int32_t id = -1;
    ASSERT_EQ(ufo_build_cone(kBodyCylinder, 8, axis, 10, c1, 10, c2, &id), 1) << capture.text();
    EXPECT_EQ(id, 101);
    UfoInstance *inst = find(id);
    ASSERT_TRUE(inst);
    EXPECT_EQ(ufo_state.ufo_current, inst);
    // For 8 sides there are 8 side faces and two caps, two rings of 8 edges plus 8 generators, and
    // two rings of 8 vertices: 16 - 24 + 10 = 2, as a closed body without holes requires.
    const BrepCounts n = expect_valid(inst->def, "cylinder");
    EXPECT_EQ(n.faces, 2 + 8);
    EXPECT_EQ(n.edges, 3 * 8);
    EXPECT_EQ(n.vertices, 2 * 8);
    EXPECT_EQ(inst->def->highest_face_tag, 3);
    // Faces in creation order: the cap at c1, the sides, the cap at c2.
    std::vector<int> want{1, 2, 2, 2, 2, 2, 2, 2, 2, 3};
    EXPECT_EQ(face_tags(inst->def), want);
    // The mvfs face is the cap at the first centre, facing away from c2.
    const BrepFace *cap1 = brep_find_face(inst->def, 1), *cap2 = brep_find_face(inst->def, 10);
    ASSERT_TRUE(cap1 && cap2);
    double n1[3], n2[3];
    // Normals are stored in the definition's coordinates, and the instance's normal matrix turns
    // them to the world before they are compared with the z axis.
    mat3_apply_vector(inst->normal_matrix, brep_point(inst->def, cap1->normal), n1);
    mat3_apply_vector(inst->normal_matrix, brep_point(inst->def, cap2->normal), n2);
    EXPECT_NEAR(n1[2], -1, 1e-12);
    EXPECT_NEAR(n2[2], 1, 1e-12);
    // Edge 1 is the first generator (smooth); edges 2, 3, 4 the first step's
    // ring edges and generator; the last two close the rings.
    EXPECT_EQ(brep_find_edge(inst->def, 1)->tag, 1);
    EXPECT_EQ(brep_find_edge(inst->def, 2)->tag, 0);
    EXPECT_EQ(brep_find_edge(inst->def, 4)->tag, 1);
    EXPECT_EQ(brep_find_edge(inst->def, 24)->tag, 0);
    // The first vertex lies at radius 10 on the first ring.
    double v1[3];
    mat4_apply_point(inst->placement, brep_vertex_point(inst->def, brep_find_vertex(inst->def, 1)), v1);
    EXPECT_NEAR(std::hypot(v1[0], v1[1]), 10, 1e-9);
    EXPECT_NEAR(v1[2], 0, 1e-9);
    const double mid[3] = {0, 0, 10}, out[3] = {11, 0, 10}, top[3] = {0, 0, 20}, beyond[3] = {0, 0, 21};
    EXPECT_EQ(classify(inst, mid), -1);
    EXPECT_EQ(classify(inst, out), 1);
    EXPECT_EQ(classify(inst, top), 0);
    EXPECT_EQ(classify(inst, beyond), 1);
    // The check returns 1 when it has run and gives its finding in the flag, so both are tested.
    // Starting the flag at -1 shows that it was written.
    int flag = -1;
    EXPECT_EQ(brep_check_planarity(inst->def, &flag), 1);
    EXPECT_EQ(flag, 0);
}

TEST_F(PrimitiveTest, ConesAndReducers) {
    const double c1[3] = {5, 5, 5}, apex[3] = {5, 5, 15}, c2[3] = {5, 15, 5}, axis[3] = {0, -1, 0};
    int32_t id = 0;
    // Count 3 is raised to four sides; a cone has no second cap.
    ASSERT_EQ(ufo_build_cone(kBodyCone, 3, axis, 4, c1, 0, apex, &id), 1) << capture.text();
    UfoInstance *cone = find(id);
    BrepCounts n = expect_valid(cone->def, "cone");
    // The four sides meet in one apex, so there is one cap and 4 + 1 vertices. The highest tag is
    // 2, where a body with a second cap has 3.
    EXPECT_EQ(n.faces, 1 + 4);
    EXPECT_EQ(n.vertices, 5);
    EXPECT_EQ(cone->def->highest_face_tag, 2);
    const double in[3] = {5, 5, 7}, out[3] = {5, 5, 16};
    EXPECT_EQ(classify(cone, in), -1);
    EXPECT_EQ(classify(cone, out), 1);
    // A reducer along its own (negated) axis direction, radius 6 to 3.
    ASSERT_EQ(ufo_build_cone(kBodyReducer, 12, axis, 6, c1, 3, c2, &id), 1) << capture.text();
    UfoInstance *reducer = find(id);
    n = expect_valid(reducer->def, "reducer");
    EXPECT_EQ(n.faces, 14);
    // The first two points are both 5 from the axis. At y = 6 the radius is 5.7, about 5.5 at the
    // middle of a facet, so the point is inside; at y = 14 it is 3.3, so the point is outside.
    // Exchanged end radii would therefore fail. The third is 4 from the axis where the radius is
    // 4.5.
    const double near_c1[3] = {5, 6, 10}, near_c2[3] = {5, 14, 10}, mid_in[3] = {5, 10, 9};
    EXPECT_EQ(classify(reducer, near_c1), -1);
    EXPECT_EQ(classify(reducer, near_c2), 1);
    EXPECT_EQ(classify(reducer, mid_in), -1);
    // Its vector stored either way round gives the same solid, not an
    // inside-out one: the 12-gon frustum of volume 10/3 (108 + 27 + 54).
    const double along[3] = {0, 1, 0};
    ASSERT_EQ(ufo_build_cone(kBodyReducer, 12, along, 6, c1, 3, c2, &id), 1) << capture.text();
    const UfoInstance *both[] = {reducer, find(id)};
    for (const UfoInstance *r : both) {
        // A 12-gon of radius r has area 3r², which gives 108 for radius 6 and 27 for radius 3; 54
        // is the root of their product, as the frustum formula wants. The volume is 10/3 x 189 =
        // 630, and its sign would show a body closed inside out.
        EXPECT_NEAR(volume(r->def), 630.0, 1e-9);
        EXPECT_EQ(classify(r, near_c1), -1);
        EXPECT_EQ(classify(r, near_c2), 1);
    }
    // Zero length: a message and no instance.
    ASSERT_EQ(ufo_build_cone(kBodyCylinder, 8, axis, 1, c1, 1, c1, &id), 0);
    EXPECT_NE(capture.text().find("Error - pipe has zero length"), std::string::npos);
    // Three solids were built, 101 to 103. The refused one used up no id.
    EXPECT_EQ(ufo_state.ufo_next_id, 104);
}

TEST_F(PrimitiveTest, DishedEndsAndEllipsoids) {
    const double centre[3] = {0, 0, 0}, axis[3] = {1, 1, 0};
    int32_t id = 0;
    // Latitude count 5 becomes 6 (three bands over a quarter turn), around
    // count 7 becomes 8.
    ASSERT_EQ(ufo_build_dished_end(centre, axis, 10, 4, 0, 5, 7, &id), 1) << capture.text();
    UfoInstance *head = find(id);
    BrepCounts n = expect_valid(head->def, "dished end");
    // The band at the pole is 8 triangles, the two other bands have 8 faces each and the flat base
    // is one more: 25. The vertices are the pole and three rings of 8, also 25.
    EXPECT_EQ(n.faces, 8 + 2 * 8 + 1);
    EXPECT_EQ(n.vertices, 1 + 3 * 8);
    EXPECT_EQ(head->def->highest_face_tag, 2);
    // The base is made first but has tag 2, while the curved faces have tag 1. The whole ellipsoid
    // below has no base, so its tags are all 1.
    EXPECT_EQ(brep_find_face(head->def, 1)->tag, 2);
    const double s = std::sqrt(0.5);
    // The axis (1, 1, 0) is not of unit length, so the test points are set out along its unit
    // vector: 1 from the base is inside, 5 is past the height of 4, and -1 is behind the base.
    const double inside[3] = {s, s, 0}, past_pole[3] = {5 * s, 5 * s, 0}, behind[3] = {-s, -s, 0};
    EXPECT_EQ(classify(head, inside), -1);
    EXPECT_EQ(classify(head, past_pole), 1);
    EXPECT_EQ(classify(head, behind), 1);
    // An ellipsoid of count 4: two bands, eight triangles, all tag 1.
    ASSERT_EQ(ufo_build_dished_end(centre, axis, 3, 5, 1, 4, 0, &id), 1) << capture.text();
    UfoInstance *ell = find(id);
    n = expect_valid(ell->def, "ellipsoid");
    EXPECT_EQ(n.faces, 8);
    EXPECT_EQ(n.vertices, 6);
    EXPECT_EQ(face_tags(ell->def), std::vector<int>(8, 1));
    EXPECT_EQ(classify(ell, centre), -1);
    const double zero_axis[3] = {0, 0, 0};
    EXPECT_EQ(ufo_build_dished_end(centre, zero_axis, 3, 5, 1, 4, 0, &id), 0);
    EXPECT_NE(capture.text().find("Error - axis of dished-end has zero length"), std::string::npos);
}

TEST_F(PrimitiveTest, TorusAndTorusSection) {
    const double centre[3] = {0, 0, 0}, axis[3] = {0, 0, -1}, start[3] = {20, 0, 0}, end[3] = {-20, 0, 0};
    int32_t id = 0;
    ASSERT_EQ(ufo_build_torus(centre, axis, start, start, 3, 20, 1, 4, 4, &id), 1) << capture.text();
    UfoInstance *torus = find(id);
    BrepCounts n = expect_valid(torus->def, "torus");
    // Four steps around the ring times four around the tube. The ring closes on itself, so there
    // are no end caps and the body has genus 1.
    EXPECT_EQ(n.faces, 16);
    EXPECT_EQ(n.genus, 1);
    EXPECT_EQ(face_tags(torus->def), std::vector<int>(16, 1));
    const double tube[3] = {0, 19, 0}, hole[3] = {0, 0, 0}, far[3] = {0, 30, 0};
    EXPECT_EQ(classify(torus, tube), -1);
    EXPECT_EQ(classify(torus, hole), 1);
    EXPECT_EQ(classify(torus, far), 1);
    // A section from start to the opposite point spans half a turn.
    ASSERT_EQ(ufo_build_torus(centre, axis, start, end, 3, 20, 0, 6, 8, &id), 1) << capture.text();
    UfoInstance *bend = find(id);
    n = expect_valid(bend->def, "bend");
    // A section has 6 x 8 tube faces and its two end caps. The caps are faces 1 and 2 with tags 2
    // and 3, leaving tag 1 for the tube as on the whole torus.
    EXPECT_EQ(n.faces, 6 * 8 + 2);
    EXPECT_EQ(bend->def->highest_face_tag, 3);
    EXPECT_EQ(brep_find_face(bend->def, 1)->tag, 2);
    EXPECT_EQ(brep_find_face(bend->def, 2)->tag, 3);
    double lo[3], hi[3];
    bool first = true;
    brep_for_each_live<BrepVertex>(bend->def, [&](const BrepVertex &v) {
        double w[3];
        mat4_apply_point(bend->placement, brep_vertex_point(bend->def, &v), w);
        for (int i = 0; i < 3; ++i) {
            // The first vertex seeds both limits, so lo and hi are never read before they are set.
            lo[i] = first ? w[i] : std::fmin(lo[i], w[i]);
            hi[i] = first ? w[i] : std::fmax(hi[i], w[i]);
        }
        first = false;
    });
    // The end sections reach the ring radius plus the tube radius, 20 + 3, on either side of the
    // centre. The points after this tell which half was swept, which the x limits cannot show.
    EXPECT_NEAR(lo[0], -23, 1e-9);
    EXPECT_NEAR(hi[0], 23, 1e-9);
    const double in_bend[3] = {0, 20, 0}, other_half[3] = {0, -20, 0};
    EXPECT_EQ(classify(bend, in_bend), -1);
    EXPECT_EQ(classify(bend, other_half), 1);
}

// Tori and bends are closed the right way out: positive volume near the
// exact one (within the faceting error at 32 x 32 facets), the middle of
// the sweep inside, whichever way a bend's axis was stored.
TEST_F(PrimitiveTest, TorusAndBendVolumesAndSweepSense) {
    // The exact torus volume is 2π²a²b, about 3553 here, and a bend has the share of it that its
    // angle has of a full turn.
    const double a = 3, b = 20, centre[3] = {1, 2, 3}, full = 2 * M_PI * M_PI * a * a * b;
    // The start and end give directions from the centre, while the ring radius is b. In the tilted
    // case they lie about 28.3 from the centre, yet the middle point is 20 from it; the directions
    // are 60 degrees apart, hence the sixth. The two quarter turns that differ only in their axis
    // expect the same middle point, so the sweep takes the shorter way.
    struct Case {
        const char *name;
        double axis[3], start[3], end[3];
        int whole;
        double fraction, middle[3];
    } cases[] = {
        {"torus", {0, 0, 1}, {21, 2, 3}, {21, 2, 3}, 1, 1.0, {1, 22, 3}},
        {"half turn", {0, 0, -1}, {21, 2, 3}, {-19, 2, 3}, 0, 0.5, {1, 22, 3}},
        {"quarter turn", {0, 0, -1}, {21, 2, 3}, {1, 22, 3}, 0, 0.25, {15.142, 16.142, 3}},
        {"quarter turn, axis stored the other way", {0, 0, 1}, {21, 2, 3}, {1, 22, 3}, 0, 0.25, {15.142, 16.142, 3}},
        {"quarter turn below", {0, 0, -1}, {21, 2, 3}, {1, -18, 3}, 0, 0.25, {15.142, -12.142, 3}},
        {"tilted axis", {1, 1, 1}, {21, -18, 3}, {1, -18, 23}, 0, 1.0 / 6, {9.165, -14.330, 11.165}},
    };
    for (const Case &c : cases) {
        int32_t id = 0;
        ASSERT_EQ(ufo_build_torus(centre, c.axis, c.start, c.end, a, b, c.whole, 32, 32, &id), 1)
            << c.name << capture.text();
        UfoInstance *inst = find(id);
        expect_valid(inst->def, c.name);
        const double v = volume(inst->def), exact = full * c.fraction;
        EXPECT_GT(v, 0) << c.name;
        // A 32-sided section has about 0.994 of the circle's area, and 32 steps around a full turn
        // lose about as much again, giving some 0.987 of the exact volume. The limit of 1.5
        // percent just allows that.
        EXPECT_NEAR(v, exact, 0.015 * exact) << c.name;
        EXPECT_EQ(classify(inst, c.middle), -1) << c.name;
    }
}

// Booleans with a torus: the parts inside and outside a box that cuts it
// add up to the torus, each near half of it.
TEST_F(PrimitiveTest, BooleansWithATorus) {
    // The start is turned by 0.1 radian from the x axis, and the steps around the ring are
    // multiples of 2π/32 or 2π/16, so no cross-section of the torus lies in the box's face y = 0.
    const double centre[3] = {0, 0, 0}, axis[3] = {0, 0, 1}, start[3] = {20 * std::cos(0.1), 20 * std::sin(0.1), 0};
    // The torus reaches 23 in x and y and 3 in z, so the box holds the whole half with y above 0
    // and only its face at y = 0 cuts.
    const double lo[3] = {-30, 0, -10}, hi[3] = {30, 30, 10};
    // Each operation gets a torus and a box of its own, so neither result depends on what the
    // other did to its operands.
    auto torus = [&] {
        int32_t id = 0;
        EXPECT_EQ(ufo_build_torus(centre, axis, start, start, 3, 20, 1, 32, 16, &id), 1) << capture.text();
        return id;
    };
    const int32_t whole = torus();
    const double v = volume(find(whole)->def);
    int32_t inside = 0, outside = 0;
    ASSERT_EQ(ufo_boolean(kBoolIntersection, torus(), make_box(lo, hi), &inside), 1) << capture.text();
    ASSERT_EQ(ufo_boolean(kBoolDifference, torus(), make_box(lo, hi), &outside), 1) << capture.text();
    // An id of 0 would make find return null, which the lines below follow, so these two checks
    // have to stop the test.
    ASSERT_NE(inside, 0);
    ASSERT_NE(outside, 0);
    expect_valid(find(inside)->def, "torus inside the box");
    expect_valid(find(outside)->def, "torus outside the box");
    const double vi = volume(find(inside)->def), vo = volume(find(outside)->def);
    // The sum is compared with the volume of the same faceted torus, not with the exact formula,
    // so the limit can be tight. The halves are only roughly placed by the next two lines.
    EXPECT_NEAR(vi + vo, v, 1e-6 * v);
    EXPECT_NEAR(vi, v / 2, 0.02 * v);
    EXPECT_NEAR(vo, v / 2, 0.02 * v);
}

TEST_F(PrimitiveTest, PrismWithThroughHole) {
    // The outlines are given relative to the origin, so the solid stands at x = 100 to 110 in the
    // world and the points classified below are world points.
    const double origin[3] = {100, 0, 0}, down[3] = {0, 0, -1}, up[3] = {0, 0, 1};
    const double outer_b[4][3] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    const double outer_t[4][3] = {{0, 0, 5}, {10, 0, 5}, {10, 10, 5}, {0, 10, 5}};
    // The hole's outline runs the other way round from the outer one: (3, 3), (3, 7), (7, 7)
    // against (0, 0), (10, 0), (10, 10).
    const double hole_b[4][3] = {{3, 3, 0}, {3, 7, 0}, {7, 7, 0}, {7, 3, 0}};
    const double hole_t[4][3] = {{3, 3, 5}, {3, 7, 5}, {7, 7, 5}, {7, 3, 5}};
    int32_t id = 0, hole_id = 0;
    ASSERT_EQ(create_regular(4, nullptr, origin, down, outer_b, up, outer_t, &id), 1) << capture.text();
    UfoInstance *inst = find(id);
    // Passing an existing definition in place of null cuts the outline into that body and returns
    // the outer solid's id. The hole adds four walls to the six faces, and the caps each gain a
    // loop instead of a new face.
    ASSERT_EQ(create_regular(4, inst->def, origin, down, hole_b, up, hole_t, &hole_id), 1) << capture.text();
    EXPECT_EQ(hole_id, id);
    const BrepCounts n = expect_valid(inst->def, "prism with hole");
    EXPECT_EQ(n.shells, 1);
    EXPECT_EQ(n.genus, 1);
    EXPECT_EQ(n.faces, 10);
    const BrepFace *bottom = brep_find_face(inst->def, 1);
    EXPECT_NE(bottom->first_loop, bottom->last_loop);
    // An extrusion gives each face its own tag, unlike the round bodies, where the facets share
    // one.
    EXPECT_EQ(inst->def->highest_face_tag, 10);
    const double solid[3] = {101, 1, 2}, in_hole[3] = {105, 5, 2};
    EXPECT_EQ(classify(inst, solid), -1);
    EXPECT_EQ(classify(inst, in_hole), 1);
}

// Irregular extrusions over the square 0..10: each case gives its top
// points, whether it has a top face, the faces expected and points inside
// and outside.
TEST_F(PrimitiveTest, IrregularExtrusions) {
    const double origin[3] = {0, 0, 0}, down[3] = {0, 0, -1};
    const double bottom[4][3] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    const double c20 = std::cos(0.35), s20 = std::sin(0.35);
    auto turned = [&](int k) {
        // The square is turned by 0.35 radian about its own centre (5, 5) and set at z = 6.
        const double x = bottom[k][0] - 5, y = bottom[k][1] - 5;
        return std::array<double, 3>{5 + c20 * x - s20 * y, 5 + s20 * x + c20 * y, 6};
    };
    // Coinciding top points merge. The pyramid's four become one apex: 4 sides and a base, 5
    // vertices. The ramp shares two points with the bottom, so one side vanishes: 5 faces, 6
    // vertices. The twisted sides are not flat and split into two triangles each: 8 + 2 = 10. The
    // triangle top has two flat sides and two split ones: 2 + 4 + 2 = 8.
    struct Case {
        const char *name;
        std::array<std::array<double, 3>, 4> top;
        int top_face, faces, vertices;
        double inside[3], outside[3];
    } cases[] = {
        {"prism", {{{0, 0, 6}, {10, 0, 6}, {10, 10, 6}, {0, 10, 6}}}, 1, 6, 8, {5, 5, 3}, {5, 5, 7}},
        {"pyramid", {{{5, 5, 8}, {5, 5, 8}, {5, 5, 8}, {5, 5, 8}}}, 0, 5, 5, {5, 5, 2}, {9, 9, 7}},
        {"ramp", {{{0, 0, 0}, {10, 0, 0}, {10, 10, 5}, {0, 10, 5}}}, 1, 5, 6, {5, 8, 1}, {5, 2, 3}},
        {"twisted", {turned(0), turned(1), turned(2), turned(3)}, 1, 10, 8, {5, 5, 3}, {5, 5, 7}},
        {"triangle top", {{{0, 0, 6}, {10, 0, 6}, {5, 10, 6}, {0, 0, 6}}}, 1, 8, 7, {5, 3, 3}, {1, 9, 5}},
    };
    for (const Case &c : cases) {
        double top[4][3], up[3] = {0, 0, 1};
        for (int k = 0; k < 4; ++k)
            for (int j = 0; j < 3; ++j) top[k][j] = c.top[k][j];
        // The ramp's top rises by 5 over 10 in y, so its normal is along (0, -0.5, 1), brought to
        // unit length in place. The other tops are level and keep the z axis.
        if (std::string(c.name) == "ramp") up[1] = -0.5, up[2] = 1, vec_unit3(up, up);
        int32_t id = 0;
        ASSERT_EQ(create_irregular(4, nullptr, c.top_face, origin, down, bottom, up, top, &id), 1)
            << c.name << capture.text();
        UfoInstance *inst = find(id);
        const BrepCounts n = expect_valid(inst->def, c.name);
        EXPECT_EQ(n.faces, c.faces) << c.name;
        EXPECT_EQ(n.vertices, c.vertices) << c.name;
        EXPECT_EQ(inst->def->highest_face_tag, c.faces) << c.name;
        int flag = -1;
        // For the twisted and triangle-top bodies this holds because the sides that are not flat
        // were split into triangles.
        EXPECT_EQ(brep_check_planarity(inst->def, &flag), 1);
        EXPECT_EQ(flag, 0) << c.name;
        // On the ramp the top is at z = y/2: at y = 8 it is 4, so z = 1 is inside, and at y = 2 it
        // is 1, so z = 3 is outside.
        EXPECT_EQ(classify(inst, c.inside), -1) << c.name;
        EXPECT_EQ(classify(inst, c.outside), 1) << c.name;
    }
}

TEST_F(PrimitiveTest, IrregularExtrusionWithAHole) {
    const double origin[3] = {0, 0, 0}, down[3] = {0, 0, -1}, up[3] = {0, 0, 1};
    const double outer_b[4][3] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    const double outer_t[4][3] = {{0, 0, 5}, {10, 0, 5}, {10, 10, 5}, {0, 10, 5}};
    const double hole_b[4][3] = {{3, 3, 0}, {3, 7, 0}, {7, 7, 0}, {7, 3, 0}};
    const double hole_t[4][3] = {{3, 3, 5}, {3, 7, 5}, {7, 7, 5}, {7, 3, 5}};
    int32_t id = 0;
    ASSERT_EQ(create_irregular(4, nullptr, 1, origin, down, outer_b, up, outer_t, &id), 1) << capture.text();
    UfoInstance *inst = find(id);
    // A hole needs the outer body of the same builder.
    EXPECT_EQ(create_regular(4, inst->def, origin, down, hole_b, up, hole_t, &id), 0);
    EXPECT_NE(capture.text().find("Error - no outer body for the hole"), std::string::npos);
    ASSERT_EQ(create_irregular(4, inst->def, 1, origin, down, hole_b, up, hole_t, &id), 1) << capture.text();
    const BrepCounts n = expect_valid(inst->def, "irregular with hole");
    EXPECT_EQ(n.genus, 1);
    const double solid[3] = {1, 1, 2}, in_hole[3] = {5, 5, 2};
    EXPECT_EQ(classify(inst, solid), -1);
    EXPECT_EQ(classify(inst, in_hole), 1);
}

TEST_F(PrimitiveTest, SplitLaminaSpansTheEnlargedBox) {
    const double n[3] = {0, 0, 1}, lo[3] = {0, 0, 0}, hi[3] = {2, 2, 2};
    // The builder hands back a bare definition without an instance or id. The reset of the
    // instances does not reach it, so the test frees it at the end.
    SolidDefinition *def = nullptr;
    ASSERT_EQ(ufo_build_split_plane(n, 0, lo, hi, &def), 1);
    // A lamina has no thickness: two faces back to back on the same four vertices.
    const BrepCounts c = expect_valid(def, "lamina");
    EXPECT_EQ(c.faces, 2);
    EXPECT_EQ(c.vertices, 4);
    double min[2] = {1e9, 1e9}, max[2] = {-1e9, -1e9};
    brep_for_each_live<BrepVertex>(def, [&](const BrepVertex &v) {
        const double *p = brep_vertex_point(def, &v);
        EXPECT_EQ(p[2], 0);
        for (int i = 0; i < 2; ++i) {
            min[i] = std::fmin(min[i], p[i]);
            max[i] = std::fmax(max[i], p[i]);
        }
    });
    // The box from 0 to 2 gives a lamina from -1 to 3, one unit beyond it on each side, so the
    // plane's border stays clear of the box.
    EXPECT_EQ(min[0], -1);
    EXPECT_EQ(min[1], -1);
    EXPECT_EQ(max[0], 3);
    EXPECT_EQ(max[1], 3);
    // The positive dominant component marks the face that brep_mef made.
    EXPECT_EQ(brep_find_face(def, 2)->class_word, 1);
    EXPECT_EQ(brep_find_face(def, 2)->tag, 1);
    EXPECT_EQ(brep_find_face(def, 1)->class_word, 0);
    solid_definition_free(def);
}

TEST_F(PrimitiveTest, BreakReleasesThePartialBodyAndGivesNoId) {
    // The hooks and the polling switch are shared by the whole program, so the set in place is
    // saved here and put back before the results are checked. The build in between uses EXPECT,
    // which does not leave the test on a failure and skip the restoring.
    KernelHooks saved = kernel_hooks();
    kernel_hooks().poll_break_key = [] { return 1; };
    set_break_polling(1);
    const double c1[3] = {0, 0, 0}, c2[3] = {0, 0, 20}, axis[3] = {0, 0, 1};
    int32_t id = -1;
    // A break is not an error: the call still returns 1, and the id of 0 is what tells the caller
    // that there is no solid. Starting the id at -1 shows that it was written.
    EXPECT_EQ(ufo_build_cone(kBodyCylinder, 8, axis, 10, c1, 10, c2, &id), 1);
    set_break_polling(0);
    kernel_hooks() = saved;
    EXPECT_EQ(id, 0);
    EXPECT_EQ(ufo_state.ufo_instance_list, nullptr);
    EXPECT_EQ(ufo_state.ufo_current, nullptr);
}

}  // namespace

// The front ends set the tolerance from the sizes they are given, choose
// cone or reducer by the radii, and report through the error flag.
TEST_F(PrimitiveTest, FrontEndsSetTheToleranceAndChooseTheBody) {
    const double c1[3] = {0, 0, 0}, c2[3] = {0, 0, 20};
    const double r10 = 10, r0 = 0, r4 = 4, tiny = 1e-9;
    const int32_t n8 = 8;
    int32_t id = 0, err = -1;
    MAKCYL(c1, c2, &r10, &n8, &id, &err);
    EXPECT_EQ(err, 0) << capture.text();
    EXPECT_DOUBLE_EQ(modeller_tol, 2e-6);
    const double mid[3] = {0, 0, 10}, outside[3] = {11, 0, 10};
    EXPECT_EQ(classify(find(id), mid), -1);
    EXPECT_EQ(classify(find(id), outside), 1);

    // A zero first radius: the apex is at c1 and the caller's vector turns.
    double v[3] = {0, 0, 1};
    MAKCON(c1, c2, v, &r0, &r4, &n8, &id, &err);
    EXPECT_EQ(err, 0) << capture.text();
    EXPECT_EQ(v[2], -1.0);
    // Both points are 2 from the axis. One above the apex the radius is 4/20 = 0.2, so the first
    // is outside; at z = 19 it is 3.8, so the second is inside.
    const double near_apex[3] = {2, 0, 1}, near_base[3] = {2, 0, 19};
    EXPECT_EQ(classify(find(id), near_apex), 1);
    EXPECT_EQ(classify(find(id), near_base), -1);
    // A radius below the tolerance counts as zero: a cone, apex at c2.
    MAKCON(c1, c2, v, &r4, &tiny, &n8, &id, &err);
    EXPECT_EQ(err, 0);
    // A highest tag of 2 means there is no second cap, so a cone was built and not a reducer with
    // a tiny end.
    EXPECT_EQ(find(id)->def->highest_face_tag, 2);
    // Both zero: refused with its message, no instance made.
    const int32_t next = ufo_state.ufo_next_id;
    MAKCON(c1, c2, v, &r0, &tiny, &n8, &id, &err);
    EXPECT_EQ(err, 1);
    EXPECT_NE(capture.text().find("Error - both ends of reducer are zero"), std::string::npos);
    EXPECT_EQ(ufo_state.ufo_next_id, next);
    // A builder's refusal (zero length) is the error flag.
    MAKCYL(c1, c1, &r10, &n8, &id, &err);
    EXPECT_EQ(err, 1);

    const double centre[3] = {0, 0, 0}, axis[3] = {0, 0, 1}, start[3] = {20, 0, 0};
    const double r3 = 3, r20 = 20;
    const int32_t whole = 1, n4 = 4;
    make_torus(centre, axis, start, start, r3, r20, whole, n4, n4, &id, &err);
    EXPECT_EQ(err, 0) << capture.text();
    // The size behind the torus tolerance is its outer reach, 3 + 20 = 23. For the dished end it
    // is 10, the larger of 10 and 4, which gives 2e-6.
    EXPECT_DOUBLE_EQ(modeller_tol, 2e-7 * 23);
    make_dished_end(centre, axis, r10, r4, whole, n4, n4, &id, &err);
    EXPECT_EQ(err, 0) << capture.text();
    EXPECT_DOUBLE_EQ(modeller_tol, 2e-6);
}
