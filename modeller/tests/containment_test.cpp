// Containment and distance tests on prisms built by the extrusion sequence,
// and the whole-solid passes: vertex offset and mirror preparation.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>

#include "modeller/containment/brep_containment.h"
#include "modeller/modeller_geometry.h"
#include "modeller/operations/brep_passes.h"
#include "modeller/tests/solid_fixture.h"

namespace {

using ContainmentTest = SolidTest;

const double kUp[3] = {0, 0, 1};

TEST_F(ContainmentTest, PointAgainstFaceEdgesVerticesAndHoles) {
    Prism outer, hole;
    ASSERT_TRUE(build_prism(def, square(0, 10), 5, &outer));
    // Passing the outer prism makes this one a hole in it. Its corners run clockwise seen from
    // above, and points between 3 and 7 on both axes drop out of the outer top face.
    ASSERT_TRUE(build_prism(def, {{3, 3, 0}, {3, 7, 0}, {7, 7, 0}, {7, 3, 0}}, 5, &hole, &outer));
    const BrepFace *top = outer.top;
    int code = 0;
    BrepEdge *edge;
    BrepVertex *vertex;
    struct Case {
        double p[3];
        int result, on_boundary, code;
    } cases[] = {
        {{1, 1, 5}, 1, 0, 0},        // in the face
        {{5, 5, 5}, 0, 0, 0},        // in the hole
        {{12, 5, 5}, 0, 0, 0},       // outside
        {{5, 0, 5}, 1, 1, 13},       // on an outer edge
        {{3, 5, 5}, 1, 1, 13},       // on the hole's edge
    };
    for (const Case &c : cases) {
        const int r = brep_point_in_face(def, top, kUp, c.p, &code, &edge, &vertex);
        EXPECT_EQ(r, c.result) << c.p[0] << "," << c.p[1];
        // edge starts uninitialised, so the call has to write null for points off the boundary,
        // not just leave it alone.
        EXPECT_EQ(edge != nullptr, c.on_boundary == 1) << c.p[0] << "," << c.p[1];
        if (c.on_boundary) {
            EXPECT_EQ(code, c.code);
        }
        // Outside and failure both return 0 and only this flag separates them, so it must stay 0
        // for the points in the hole and beyond the face.
        EXPECT_EQ(brep_containment_failed, 0);
    }
    // On a corner: an end code and the corner's vertex.
    const double corner[3] = {10, 10, 5};
    ASSERT_EQ(brep_point_in_face(def, top, kUp, corner, &code, &edge, &vertex), 1);
    ASSERT_TRUE(edge && vertex);
    // Two boundary edges meet at the corner and either may be reported, so both end codes pass.
    EXPECT_TRUE(code == kPosFirstEnd || code == kPosSecondEnd);
    EXPECT_EQ(brep_vertex_point(def, vertex)[0], 10);
    EXPECT_EQ(brep_vertex_point(def, vertex)[1], 10);
}

TEST_F(ContainmentTest, DamagedLoopFailsAndSetsTheFlag) {
    Prism p;
    ASSERT_TRUE(build_prism(def, square(0, 10), 5, &p));
    BrepLoop *l = brep_find_loop(def, p.top->first_loop);
    const int32_t ring = l->ring_edge;
    // Id 0 names no edge, so the lookup of the ring edge fails. The real id is kept to undo this
    // before the second kind of damage.
    l->ring_edge = 0;
    const double q[3] = {1, 1, 5};
    int code;
    BrepEdge *edge;
    BrepVertex *vertex;
    EXPECT_EQ(brep_point_in_face(def, p.top, kUp, q, &code, &edge, &vertex), 0);
    EXPECT_EQ(brep_containment_failed, 1);
    EXPECT_NE(capture.text().find("Error - failed to find address"), std::string::npos);
    // A loop that claims fewer sides than its walk visits is refused.
    l->ring_edge = ring;
    // The square has four sides, so the walk goes past a count of 2. The ring edge is restored
    // first, otherwise its failed lookup would hide this check.
    l->edge_count = 2;
    EXPECT_EQ(brep_point_in_face(def, p.top, kUp, q, &code, &edge, &vertex), 0);
    EXPECT_NE(capture.text().find("(E) Error - Invalid Ufo definition"), std::string::npos);
}

TEST_F(ContainmentTest, PointInSolidShellByShell) {
    Prism a, b;
    ASSERT_TRUE(build_prism(def, square(0, 10), 10, &a));
    ASSERT_TRUE(build_prism(def, square(20, 30), 10, &b));
    // build_prism leaves no face planes: give each face its outward normal.
    brep_for_each_live<BrepFace>(def, [&](BrepFace &f) {
        double n[3] = {0, 0, 0};
        const auto pts = loop_points(def, brep_find_loop(def, f.first_loop));
        double hint[3] = {0, 0, 0}, centre[3] = {0, 0, 0};
        for (const auto &pt : pts) vec_add3(hint, pt.data(), hint);
        vec_scale3(1.0 / pts.size(), hint, hint);
        // The mean corner picks the cube, since the first ends at x = 10 and the second starts at
        // 20. The mean lies 5 from the cube's centre on the axis across the face and 0 on the
        // others. The left side of the second cube has mean (20,25,5) against centre (25,25,5), so
        // its normal is (-1,0,0).
        centre[0] = centre[1] = hint[0] < 15 ? 5 : 25;
        centre[2] = 5;
        for (int i = 0; i < 3; ++i)
            if (std::fabs(hint[i] - centre[i]) > 4.9) n[i] = hint[i] > centre[i] ? 1 : -1;
        f.normal = brep_new_geometry_at(def, n)->id;
    });
    // A side of -1 means inside and 1 outside. The point (15,15,5) lies in the gap between the
    // cubes, outside both shells.
    struct Case {
        double p[3];
        int side;
    } cases[] = {{{5, 5, 5}, -1}, {{25, 25, 5}, -1}, {{15, 15, 5}, 1}, {{5, 5, 11}, 1}, {{-1, 5, 5}, 1}};
    for (const Case &c : cases) {
        int side = 0;
        EXPECT_EQ(brep_point_in_solid(def, c.p, &side), 1);
        EXPECT_EQ(side, c.side) << c.p[0] << "," << c.p[1] << "," << c.p[2];
    }
    int flag = -1;
    EXPECT_EQ(brep_check_planarity(def, &flag), 1);
    EXPECT_EQ(flag, 0);
    // One vertex lifted out of its faces' planes.
    BrepGeometry *g = brep_find_geometry(def, a.top_v[2]->point);
    // Raising the corner from z = 10 to 11 keeps it in the two upright side planes, so it is the
    // top face that stops being planar. The call still returns 1: the finding is in the flag, not
    // in the result.
    g->xyz[2] += 1;
    EXPECT_EQ(brep_check_planarity(def, &flag), 1);
    EXPECT_EQ(flag, 1);
}

TEST_F(ContainmentTest, DistancesToFaceBoundaries) {
    Prism p;
    ASSERT_TRUE(build_prism(def, square(0, 10), 5, &p));
    double d = -1;
    const double inside[3] = {4, 4, 5};
    EXPECT_EQ(brep_face_point_distance(def, p.top, kUp, inside, inside, &d), 1);
    EXPECT_EQ(d, -1);  // in the face: untouched
    // The foot is the point dropped onto the face's plane. It lies 3 beyond the edge x = 10 and
    // the point is 4 above it, so the distance is sqrt(9 + 16) = 5.
    const double above[3] = {13, 5, 9}, foot[3] = {13, 5, 5};
    EXPECT_EQ(brep_face_point_distance(def, p.top, kUp, above, foot, &d), 1);
    EXPECT_NEAR(d, 5, 1e-12);  // to the edge x = 10 at height 5
    const double lp[3] = {15, -5, 5}, dir[3] = {0, 1, 0};
    double t = 0;
    EXPECT_EQ(brep_face_line_distance(def, p.top, kUp, lp, lp, dir, 1, 1, &d, &t), 1);
    EXPECT_NEAR(d, 5, 1e-12);
}

TEST_F(ContainmentTest, OutsideLoopOfTwoPointsNeedsNoPolygonTest) {
    const double a[3] = {0, 0, 0}, b[3] = {4, 0, 0};
    BrepVertex *v0, *v1;
    BrepFace *f;
    BrepShell *s;
    BrepEdge *e;
    ASSERT_EQ(brep_mvfs(def, a, kUp, &v0, &f, &s), 1);
    // One dangling edge gives a loop that runs to b and back and encloses nothing. Even t, the
    // middle of that edge, therefore counts as outside.
    ASSERT_EQ(brep_mev(def, v0, 1, nullptr, 0, 0, b, &v1, &e), 1);
    const double t[3] = {2, 0, 0};
    EXPECT_EQ(brep_point_outside_loop(def, v0, e, brep_find_loop(def, f->first_loop), kUp, a, t), 1);
    Prism p;
    ASSERT_TRUE(build_prism(def, square(20, 30), 5, &p));
    const BrepLoop *top = brep_find_loop(def, p.top->first_loop);
    const BrepEdge *ring = brep_find_edge(def, top->ring_edge);
    // The start must be the vertex from which this loop follows the ring edge: vstart when the
    // loop is the edge's nloop, vend otherwise.
    const BrepVertex *start = brep_find_vertex(def, ring->nloop == top->id ? ring->vstart : ring->vend);
    const double in[3] = {25, 25, 5}, out[3] = {35, 25, 5};
    EXPECT_EQ(brep_point_outside_loop(def, start, ring, top, kUp, brep_vertex_point(def, start), in), 0);
    EXPECT_EQ(brep_point_outside_loop(def, start, ring, top, kUp, brep_vertex_point(def, start), out), 1);
}

// Gives every face of a solid inside the box 0..10 its outward plane
// normal (the faces lie on the box's sides).
void give_box_normals(SolidDefinition *def) {
    brep_for_each_live<BrepFace>(def, [&](BrepFace &f) {
        const auto pts = loop_points(def, brep_find_loop(def, f.first_loop));
        double c[3] = {0, 0, 0}, n[3] = {0, 0, 0};
        for (const auto &pt : pts) vec_add3(c, pt.data(), c);
        // c still holds the sum of the corners, so it is divided here. For the top face the mean z
        // is 10, which is 5 from the centre and above the 4.9 threshold, giving +1 on that axis
        // alone.
        for (int i = 0; i < 3; ++i)
            if (std::fabs(c[i] / pts.size() - 5) > 4.9) n[i] = c[i] / pts.size() > 5 ? 1 : -1;
        // A face that already has a normal keeps its record and has the values written over.
        if (f.normal <= 0) f.normal = brep_new_geometry_at(def, n)->id;
        std::memcpy(brep_find_geometry(def, f.normal)->xyz, n, sizeof n);
    });
}

// A cube 0..10 with outward face planes and boxes, as the operators make it.
class OffsetCubeTest : public SolidTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(build_prism(def, square(0, 10), 10, &cube));
        give_box_normals(def);
    }
    Prism cube;
};

TEST_F(OffsetCubeTest, OffsetGrowsEveryFaceOutwards) {
    ASSERT_EQ(brep_offset_vertices(def, 1.5), 1) << capture.text();
    brep_for_each_live<BrepVertex>(def, [&](const BrepVertex &v) {
        const double *p = brep_vertex_point(def, &v);
        // Each corner starts 5 from the centre on every axis and moves out with its three faces: 5
        // + 1.5 = 6.5.
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(std::fabs(p[i] - 5), 6.5, 1e-9);
    });
    const double *lo = brep_point(def, def->box_min), *hi = brep_point(def, def->box_max);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(lo[i], -1.5, 1e-9);
        EXPECT_NEAR(hi[i], 11.5, 1e-9);
    }
    // The top face is flat, so even its lowest z is the new height, 10 + 1.5 = 11.5. Face boxes
    // have to follow the vertices just as the solid's box does.
    const double *flo = brep_point(def, cube.top->box_min), *fhi = brep_point(def, cube.top->box_max);
    EXPECT_NEAR(flo[2], 11.5, 1e-9);
    EXPECT_NEAR(fhi[0], 11.5, 1e-9);
}

TEST_F(ContainmentTest, OffsetOfAVertexInsideAStraightEdgeIsUnstable) {
    // The bottom vertex at (5, 0) lies between two coplanar side faces: no
    // triple of planes meets, and the averaged move misses the planes.
    Prism p;
    ASSERT_TRUE(build_prism(def, {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, 10, &p));
    give_box_normals(def);
    double out[3];
    // The three normals here are (0,-1,0) twice and (0,0,-1), so the planes share a line and fix
    // no single point.
    EXPECT_EQ(brep_offset_vertex(def, p.bottom_v[1], 1.0, out), 0);
    EXPECT_NE(capture.text().find("Error - numerical instability for offset"), std::string::npos);
    // A corner moves by the offset along each of its three normals.
    ASSERT_EQ(brep_offset_vertex(def, p.bottom_v[0], 1.0, out), 1) << capture.text();
    EXPECT_NEAR(out[0], -1, 1e-12);
    EXPECT_NEAR(out[1], -1, 1e-12);
    EXPECT_NEAR(out[2], -1, 1e-12);
}

TEST_F(OffsetCubeTest, MirrorPreparation) {
    const double n[3] = {0, 0, 1}, on_top[3] = {0, 0, 10}, middle[3] = {0, 0, 5};
    int count = -1;
    // The plane z = 10 touches the cube without cutting it, so one face lies in it. That face is
    // marked 1 and its loop's ring edge -1. The plane z = 5, tried afterwards, has corners on both
    // sides and is refused.
    ASSERT_EQ(brep_mirror_prepare(def, n, on_top, &count), 1) << capture.text();
    EXPECT_EQ(count, 1);
    EXPECT_EQ(cube.top->class_word, 1);
    const BrepLoop *l = brep_find_loop(def, cube.top->first_loop);
    EXPECT_EQ(brep_find_edge(def, l->ring_edge)->class_word, -1);
    EXPECT_EQ(brep_mirror_prepare(def, n, middle, &count), 0);
    EXPECT_NE(capture.text().find("Error - solid intersects the mirror plane"), std::string::npos);
}

}  // namespace
