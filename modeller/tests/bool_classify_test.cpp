// Tests of the classification of an edge of one operand lying in a face
// of the other: a box resting on another's top face (a coplanar face at
// the edge), a diamond prism touching a box's side along one edge (both
// faces outside), the coplanar table and a null edge.
#include <gtest/gtest.h>

#include <string>

#include "modeller/boolean/bool_classify.h"
#include "modeller/boolean/bool_state.h"
#include "modeller/tests/solid_fixture.h"

namespace {

BrepEdge *edge_at(SolidDefinition *def, const double p[3], const double q[3]) {
    BrepEdge *found = nullptr;
    brep_for_each_live<BrepEdge>(def, [&](BrepEdge &e) {
        const double *a = brep_vertex_point(def, brep_find_vertex(def, e.vstart));
        const double *b = brep_vertex_point(def, brep_find_vertex(def, e.vend));
        if ((pt_coincident(a, p, 0) && pt_coincident(b, q, 0)) || (pt_coincident(a, q, 0) && pt_coincident(b, p, 0)))
            found = &e;
    });
    return found;
}

// A is the unit box; B is built by each test in def_b.
class ClassifyTest : public SolidTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(build_prism(def, square(0, 1), 1, &a));
        give_normals(def);
        uptr_a = def;
        uptr_b = def_b;
    }
    void TearDown() override {
        uptr_a = uptr_b = nullptr;
        solid_definition_free(def_b);
        SolidTest::TearDown();
    }
    SolidDefinition *def_b = solid_definition_new();
    Prism a, b;
};

TEST_F(ClassifyTest, CoplanarTableRows) {
    struct Case {
        int op;
        int a_same, a_opposite, b_same, b_opposite;
    } cases[] = {
        {kBoolUnion, 1, -1, -1, -1},
        {kBoolDifference, -1, 1, 1, 1},
        {kBoolIntersection, -1, 1, 1, 1},
        {kBoolClash, -1, 1, 1, 1},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(bool_coplanar_class_a(c.op, true), c.a_same) << c.op;
        EXPECT_EQ(bool_coplanar_class_a(c.op, false), c.a_opposite) << c.op;
        EXPECT_EQ(bool_coplanar_class_b(c.op, true), c.b_same) << c.op;
        EXPECT_EQ(bool_coplanar_class_b(c.op, false), c.b_opposite) << c.op;
    }
}

TEST_F(ClassifyTest, BoxRestingOnTheTopFace) {
    // B spans [0.25,0.75]^2 x [1,2]; its bottom edge along y = 0.25 lies in
    // A's top face with B's bottom face on it and B's side face above it.
    ASSERT_TRUE(build_prism(def_b, square(0.25, 0.75), 1, &b));
    give_normals(def_b);
    // Lift B by one so that it rests on A.
    brep_for_each_live<BrepVertex>(def_b, [&](BrepVertex &v) { brep_find_geometry(def_b, v.point)->xyz[2] += 1; });
    const double p[3] = {0.25, 0.25, 1}, q[3] = {0.75, 0.25, 1};
    BrepEdge *e = edge_at(def_b, p, q);
    ASSERT_NE(e, nullptr);
    const double *n = brep_point(def, a.top->normal);
    BrepFace *side_face = nullptr;
    for (BrepFace *f : b.sides)
        if (brep_point(def_b, f->normal)[1] < -0.5) side_face = f;
    ASSERT_NE(side_face, nullptr);
    struct Case {
        int op;
        int ok, intersect, edge_status, face_status;
    } cases[] = {
        {kBoolUnion, 1, 1, 1, -1},        // the edge is where the union's outline runs
        {kBoolDifference, 1, 0, 1, 1},    // A minus B: nothing to list
        {kBoolIntersection, 1, 0, 1, 1},  // touching only
        {kBoolClash, 1, 0, 1, 1},         // touching is no penetration
    };
    for (const Case &c : cases) {
        int intersect = -1, direction = -1, es = -9, fs = -9;
        BrepFace *face = nullptr;
        capture.clear();
        EXPECT_EQ(EDGEONFACE(2, c.op, e, e->vstart, a.top, n, &intersect, &direction, &face, &es, &fs), c.ok)
            << c.op << capture.text();
        EXPECT_EQ(intersect, c.intersect) << c.op;
        EXPECT_EQ(es, c.edge_status) << c.op;
        EXPECT_EQ(fs, c.face_status) << c.op;
        if (c.op != kBoolClash) {
            EXPECT_EQ(face, side_face) << c.op;
        }
    }
    // The direction flag follows the vertex the common stretch starts at.
    int i1, d1, d2, es, fs;
    BrepFace *face;
    ASSERT_EQ(EDGEONFACE(2, kBoolUnion, e, e->vstart, a.top, n, &i1, &d1, &face, &es, &fs), 1);
    ASSERT_EQ(EDGEONFACE(2, kBoolUnion, e, e->vend, a.top, n, &i1, &d2, &face, &es, &fs), 1);
    EXPECT_NE(d1, d2);
}

TEST_F(ClassifyTest, DiamondTouchingASideAlongAnEdge) {
    // B is a prism over a diamond whose corner (1, 0.5) touches A's side
    // x = 1: the vertical edge there lies in that face and both of B's faces
    // at it leave A's plane on the outer side.
    ASSERT_TRUE(build_prism(def_b, {{1, 0.5, 0}, {1.5, 0, 0}, {2, 0.5, 0}, {1.5, 1, 0}}, 1, &b));
    give_normals(def_b);
    const double p[3] = {1, 0.5, 0}, q[3] = {1, 0.5, 1}, n[3] = {1, 0, 0};
    BrepEdge *e = edge_at(def_b, p, q);
    ASSERT_NE(e, nullptr);
    struct Case {
        int op;
        int ok;
        const char *message;
    } cases[] = {
        {kBoolUnion, 0, "Error - a non-manifold will result"},
        {kBoolDifference, 1, ""},
        {kBoolIntersection, 1, ""},
        {kBoolClash, 1, ""},
    };
    for (const Case &c : cases) {
        int intersect = -1, direction = -1, es = -9, fs = -9;
        BrepFace *face = nullptr;
        capture.clear();
        EXPECT_EQ(EDGEONFACE(2, c.op, e, e->vstart, a.sides[1], n, &intersect, &direction, &face, &es, &fs), c.ok)
            << c.op;
        EXPECT_NE(capture.text().find(c.message), std::string::npos) << c.op << capture.text();
        EXPECT_EQ(intersect, 0) << c.op;
        EXPECT_EQ(es, 1) << c.op;
        EXPECT_EQ(fs, 1) << c.op;
    }
}

TEST_F(ClassifyTest, NullEdgeCannotBeClassified) {
    BrepEdge *e = a.vertical[0];
    const double *p = brep_vertex_point(def, brep_find_vertex(def, e->vstart));
    double *q = brep_find_geometry(def, brep_find_vertex(def, e->vend)->point)->xyz;
    vec_copy3(p, q);
    BrepFace *r, *l;
    double nr[3], nl[3], ir[3], il[3];
    EXPECT_EQ(bool_edge_neighbourhood(def, e, &r, &l, nr, nl, ir, il), 0);
    EXPECT_NE(capture.text().find("Error - cannot classify a null edge"), std::string::npos);
}

}  // namespace

namespace {

// A unit box in def and a second unit box moved by (dx, dy, dz) in def_b;
// the edges examined are the A edge from p to q and the B edge there.
class EdgeOnEdgeTest : public ClassifyTest {
protected:
    void place_b(double dx, double dy, double dz) {
        ASSERT_TRUE(build_prism(def_b, square(0, 1), 1, &b));
        give_normals(def_b);
        brep_for_each_live<BrepVertex>(def_b, [&](BrepVertex &v) {
            double *x = brep_find_geometry(def_b, v.point)->xyz;
            x[0] += dx;
            x[1] += dy;
            x[2] += dz;
        });
    }
    // Classifies at the shared edge p-q for op; returns EDGEONEDGE's result.
    int classify(const double p[3], const double q[3], int op) {
        BrepEdge *ea = edge_at(def, p, q), *eb = edge_at(def_b, p, q);
        EXPECT_TRUE(ea && eb);
        if (!ea || !eb) return -1;
        capture.clear();
        face_a = face_b = nullptr;
        return EDGEONEDGE(op, ea, eb, ea->vstart, &intersect, &direction, &face_a, &face_b, &class_a, &class_b);
    }
    BrepFace *face_with_normal(SolidDefinition *d, double x, double y, double z) {
        BrepFace *found = nullptr;
        brep_for_each_live<BrepFace>(d, [&](BrepFace &f) {
            const double *n = brep_point(d, f.normal), want[3] = {x, y, z};
            if (pt_coincident(n, want, 0)) found = &f;
        });
        return found;
    }
    int intersect = -1, direction = -1, class_a = -9, class_b = -9;
    BrepFace *face_a = nullptr, *face_b = nullptr;
};

TEST_F(EdgeOnEdgeTest, StackedCubesUnionListsAlongTheSideFaces) {
    place_b(0, 0, 1);
    const double p[3] = {0, 0, 1}, q[3] = {1, 0, 1};
    ASSERT_EQ(classify(p, q, kBoolUnion), 1) << capture.text();
    EXPECT_EQ(intersect, 1);
    EXPECT_EQ(face_a, face_with_normal(def, 0, -1, 0));
    EXPECT_EQ(face_b, face_with_normal(def_b, 0, -1, 0));
    // Whichever end the stretch starts at decides the direction.
    const int from_start = direction;
    BrepEdge *ea = edge_at(def, p, q), *eb = edge_at(def_b, p, q);
    ASSERT_EQ(EDGEONEDGE(kBoolUnion, ea, eb, ea->vend, &intersect, &direction, &face_a, &face_b, &class_a, &class_b),
              1);
    EXPECT_NE(direction, from_start);
}

TEST_F(EdgeOnEdgeTest, DiagonalNeighboursShareOnlyAnEdge) {
    place_b(1, 1, 0);
    const double p[3] = {1, 1, 0}, q[3] = {1, 1, 1};
    struct Case {
        int op, ok;
    } cases[] = {{kBoolUnion, 0}, {kBoolDifference, 1}, {kBoolIntersection, 1}};
    for (const Case &c : cases) {
        EXPECT_EQ(classify(p, q, c.op), c.ok) << c.op << capture.text();
        EXPECT_EQ(intersect, 0) << c.op;
        EXPECT_EQ(class_a, 1) << c.op;
        EXPECT_EQ(class_b, 1) << c.op;
        EXPECT_EQ(capture.text().find("Error - a non-manifold will result") != std::string::npos, c.ok == 0)
            << c.op << capture.text();
    }
    // The clash test never fails on it and finds no penetration.
    EXPECT_EQ(classify(p, q, kBoolClash), 1);
    EXPECT_EQ(intersect, 0);
}

TEST_F(EdgeOnEdgeTest, IdenticalCubesKeepOneCopyOfEachFace) {
    place_b(0, 0, 0);
    const double edges[][2][3] = {{{0, 0, 0}, {1, 0, 0}}, {{0, 0, 1}, {0, 1, 1}}, {{1, 1, 0}, {1, 1, 1}}};
    struct Case {
        int op, class_a, class_b;
    } cases[] = {{kBoolUnion, 1, -1}, {kBoolIntersection, -1, 1}, {kBoolDifference, -1, 1}};
    for (const auto &e : edges)
        for (const Case &c : cases) {
            ASSERT_EQ(classify(e[0], e[1], c.op), 1) << c.op << capture.text();
            EXPECT_EQ(intersect, 0) << c.op;
            EXPECT_EQ(class_a, c.class_a) << c.op;
            EXPECT_EQ(class_b, c.class_b) << c.op;
        }
    // Clash: two solids that coincide do clash (the coplanar faces of A
    // count as inside), unlike the diagonal neighbours above.
    ASSERT_EQ(classify(edges[0][0], edges[0][1], kBoolClash), 1);
    EXPECT_EQ(intersect, 1);
}

}  // namespace
