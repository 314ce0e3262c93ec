// Tests of the intersection lists: the depart edge of a vertex in a face,
// face entries in a fixed order, labelled points in label order, edges in
// angle order around a corner with the coincidence rule, and INSERT
// listing one edge in both operands as twins.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "modeller/boolean/bool_lists.h"
#include "modeller/boolean/bool_pools.h"
#include "modeller/boolean/bool_state.h"
#include "modeller/modeller_geometry.h"
#include "modeller/tests/solid_fixture.h"

namespace {

BrepVertex *vertex_at(SolidDefinition *def, double x, double y, double z) {
    BrepVertex *found = nullptr;
    brep_for_each_live<BrepVertex>(def, [&](BrepVertex &v) {
        const double *p = brep_vertex_point(def, &v);
        if (std::fabs(p[0] - x) + std::fabs(p[1] - y) + std::fabs(p[2] - z) < 1e-9) found = &v;
    });
    return found;
}

BrepEdge *edge_between(SolidDefinition *def, const BrepVertex *a, const BrepVertex *b) {
    BrepEdge *found = nullptr;
    brep_for_each_live<BrepEdge>(def, [&](BrepEdge &e) {
        if ((e.vstart == a->id && e.vend == b->id) || (e.vstart == b->id && e.vend == a->id)) found = &e;
    });
    return found;
}

// Two boxes as the operands: A spans [0,1]^3, B [0.5,1.5]^2 x [0,1]; the
// lists are returned to their pools after each test.
class IntersectionListTest : public SolidTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(build_prism(def, square(0, 1), 1, &a));
        ASSERT_TRUE(build_prism(def_b, square(0.5, 1.5), 1, &b));
        uptr_a = def;
        uptr_b = def_b;
    }
    void TearDown() override {
        pool_put_isect_faces(list_a);
        pool_put_isect_faces(list_b);
        uptr_a = uptr_b = nullptr;
        solid_definition_free(def_b);
        SolidTest::TearDown();
    }
    SolidDefinition *def_b = solid_definition_new();
    Prism a, b;
    IntersectionFace *list_a = nullptr, *list_b = nullptr;
};

TEST_F(IntersectionListTest, DepartEdgeFollowsTheFaceLoop) {
    std::vector<BrepFace *> faces = a.sides;
    faces.push_back(a.bottom);
    faces.push_back(a.top);
    for (BrepFace *f : faces) {
        const BrepLoop *l = brep_find_loop(def, f->first_loop);
        const auto pts = loop_points(def, l);
        ASSERT_EQ(pts.size(), 4u);
        for (size_t i = 0; i < pts.size(); ++i) {
            BrepVertex *v = vertex_at(def, pts[i][0], pts[i][1], pts[i][2]);
            BrepEdge *e = brep_edge_at_vertex_in_face(def, v, f);
            ASSERT_NE(e, nullptr) << "face " << f->id << " corner " << i;
            const auto &next = pts[(i + 1) % pts.size()];
            EXPECT_EQ(e, edge_between(def, v, vertex_at(def, next[0], next[1], next[2])))
                << "face " << f->id << " corner " << i;
        }
    }
    // A vertex that is not on the face has no depart edge there.
    EXPECT_EQ(brep_edge_at_vertex_in_face(def, vertex_at(def, 0, 0, 0), a.top), nullptr);
}

TEST_F(IntersectionListTest, FaceEntriesKeepOneOrderAndAreFoundAgain) {
    std::vector<BrepFace *> faces = {a.top, a.sides[2], a.bottom, a.sides[0], a.sides[3], a.sides[1]};
    std::vector<IntersectionFace *> entries;
    for (BrepFace *f : faces) entries.push_back(bool_find_face_entry(&list_a, f));
    for (size_t i = 0; i < faces.size(); ++i) {
        EXPECT_EQ(bool_find_face_entry(&list_a, faces[i]), entries[i]);
        EXPECT_EQ(entries[i]->face, faces[i]);
    }
    std::sort(faces.begin(), faces.end(), std::less<BrepFace *>());
    size_t n = 0;
    for (IntersectionFace *e = list_a, *prev = nullptr; e; prev = e, e = e->next, ++n) {
        ASSERT_LT(n, faces.size());
        EXPECT_EQ(e->face, faces[n]);
        EXPECT_EQ(e->prev, prev);
    }
    EXPECT_EQ(n, faces.size());
}

TEST_F(IntersectionListTest, LabelsAscendAndAnExistingLabelIsKept) {
    IntersectionFace *entry = bool_find_face_entry(&list_a, a.top);
    const double p[3] = {0.5, 0.5, 1}, q[3] = {0.7, 0.7, 1};
    for (int32_t label : {5, -3, 2, -8}) ASSERT_NE(bool_find_vertex_label(entry, def, nullptr, label, p), nullptr);
    IntersectionVertex *again = bool_find_vertex_label(entry, def, nullptr, 2, q);
    EXPECT_EQ(again->point[0], 0.5);  // not overwritten
    std::vector<int32_t> labels;
    for (IntersectionVertex *v = entry->first_vertex; v; v = v->next) {
        labels.push_back(v->label);
        EXPECT_EQ(v->owner, entry);
        if (v->next) {
            EXPECT_EQ(v->next->prev, v);
        }
    }
    EXPECT_EQ(labels, (std::vector<int32_t>{-8, -3, 2, 5}));
}

TEST_F(IntersectionListTest, EdgesAroundACornerAscendByAngleIntoTheFace) {
    // At the top face's corner (0,0,1), seen from outside, the face lies
    // between the depart edge (angle 0) and the arriving edge, turning
    // clockwise from the reference towards the perpendicular side's
    // opposite: the arriving edge sits at 3pi/2 and the diagonal at 7pi/4.
    BrepVertex *v = vertex_at(def, 0, 0, 1);
    IntersectionFace *entry = bool_find_face_entry(&list_a, a.top);
    const double corner[3] = {0, 0, 1};
    IntersectionVertex *iv = bool_find_vertex_label(entry, def, v, v->id, corner);
    ASSERT_NE(iv, nullptr);
    BrepEdge *depart = iv->depart;
    const BrepVertex *far = brep_find_vertex(def, depart->vstart == v->id ? depart->vend : depart->vstart);
    const double *fp = brep_vertex_point(def, far);
    const double other[3] = {fp[1], fp[0], 1};  // the other neighbour of the corner
    const double diagonal[3] = {1, 1, 1};
    EXPECT_NEAR(vec_dot3(iv->reference, iv->perpendicular), 0.0, 1e-12);

    IntersectionEdge *e_diag = bool_add_intersection_edge(iv, nullptr, nullptr, 0, diagonal, 0);
    IntersectionEdge *e_other = bool_add_intersection_edge(iv, nullptr, nullptr, 0, other, 0);
    IntersectionEdge *e_along = bool_add_intersection_edge(iv, depart, nullptr, 0, fp, 0);
    ASSERT_TRUE(e_diag && e_other && e_along) << capture.text();
    EXPECT_EQ(e_along->angle, 0.0);
    EXPECT_NEAR(e_other->angle, 1.5 * M_PI, 1e-9);
    EXPECT_NEAR(e_diag->angle, 1.75 * M_PI, 1e-9);
    EXPECT_EQ(iv->first_edge, e_along);
    EXPECT_EQ(e_along->next, e_other);
    EXPECT_EQ(e_other->next, e_diag);
    EXPECT_EQ(e_diag->prev, e_other);
    EXPECT_EQ(e_diag->next, nullptr);
}

TEST_F(IntersectionListTest, CoincidentAndNullEdges) {
    BrepVertex *v = vertex_at(def, 0, 0, 1);
    IntersectionFace *entry = bool_find_face_entry(&list_a, a.top);
    const double corner[3] = {0, 0, 1}, diagonal[3] = {1, 1, 1}, half[3] = {0.5, 0.5, 1};
    IntersectionVertex *iv = bool_find_vertex_label(entry, def, v, v->id, corner);
    IntersectionEdge *first = bool_add_intersection_edge(iv, nullptr, nullptr, 0, diagonal, 0);
    ASSERT_NE(first, nullptr);
    struct Case {
        const double *end;
        int accept;
        IntersectionEdge *expected;
        const char *message;
    } cases[] = {
        {half, 1, first, ""},
        {half, 0, nullptr, "Error - coincident intersections found"},
        {corner, 0, nullptr, "Error - null intersection edge"},
    };
    for (const Case &c : cases) {
        capture.clear();
        EXPECT_EQ(bool_add_intersection_edge(iv, nullptr, nullptr, 0, c.end, c.accept), c.expected) << c.message;
        EXPECT_NE(capture.text().find(c.message), std::string::npos) << capture.text();
    }
    int count = 0;
    for (IntersectionEdge *e = iv->first_edge; e; e = e->next) ++count;
    EXPECT_EQ(count, 1);
}

TEST_F(IntersectionListTest, AnglesJustBelowAFullTurnCoincideWithZero) {
    BrepVertex *v = vertex_at(def, 0, 0, 1);
    IntersectionFace *entry = bool_find_face_entry(&list_a, a.top);
    const double corner[3] = {0, 0, 1};
    IntersectionVertex *iv = bool_find_vertex_label(entry, def, v, v->id, corner);
    // An end a hair off the depart edge's line, on the side that wraps to
    // just under 2pi, names the same direction as the depart edge.
    double end[3], off[3];
    vec_scale3(1.0, iv->reference, end);
    vec_scale3(-1e-9, iv->perpendicular, off);
    vec_add3(end, off, end);
    vec_add3(end, corner, end);
    ASSERT_NE(bool_add_intersection_edge(iv, iv->depart, nullptr, 0, end, 0), nullptr);
    EXPECT_EQ(bool_add_intersection_edge(iv, nullptr, nullptr, 0, end, 0), nullptr);
    EXPECT_NE(capture.text().find("coincident intersections found"), std::string::npos);
}

TEST_F(IntersectionListTest, InsertListsTwinsWithLabelsOfEitherOperand) {
    // B's top edge from (0.5,0.5,1) to (1.5,0.5,1) lies in A's top face
    // where A has no vertex.
    BrepVertex *b0 = vertex_at(def_b, 0.5, 0.5, 1), *b1 = vertex_at(def_b, 1.5, 0.5, 1);
    BrepEdge *along = edge_between(def_b, b0, b1);
    const double start[3] = {0.5, 0.5, 1}, end[3] = {1.5, 0.5, 1};
    ASSERT_EQ(INSERT(a.top, b.top, nullptr, nullptr, nullptr, b0, b1, along, start, end, &list_a, &list_b), 1)
        << capture.text();
    EXPECT_EQ(along->class_word, kEdgeClassAlongIntersection);

    ASSERT_TRUE(list_a && list_b);
    EXPECT_EQ(list_a->face, a.top);
    EXPECT_EQ(list_b->face, b.top);
    IntersectionVertex *va = list_a->first_vertex, *vb = list_b->first_vertex;
    EXPECT_EQ(va->label, -b0->id);
    EXPECT_EQ(va->vertex, nullptr);
    EXPECT_EQ(vb->label, b0->id);
    EXPECT_EQ(vb->vertex, b0);
    IntersectionEdge *ea = va->first_edge, *eb = vb->first_edge;
    ASSERT_TRUE(ea && eb);
    EXPECT_EQ(ea->angle, 0.0);
    EXPECT_EQ(ea->end_label, -b1->id);
    EXPECT_EQ(ea->existing, nullptr);
    EXPECT_EQ(eb->end_label, b1->id);
    EXPECT_EQ(eb->end_vertex, b1);
    EXPECT_EQ(eb->existing, along);
    EXPECT_EQ(ea->twin, eb);
    EXPECT_EQ(eb->twin, ea);

    // The same edge again cannot be told apart from the first.
    capture.clear();
    EXPECT_EQ(INSERT(a.top, b.top, nullptr, nullptr, nullptr, b0, b1, along, start, end, &list_a, &list_b), 0);
    const std::string text = capture.text();
    const size_t cause = text.find("Error - coincident intersections found");
    ASSERT_NE(cause, std::string::npos) << text;
    EXPECT_NE(text.find("Error - failed to list intersections", cause), std::string::npos) << text;

    // An end where neither operand has a vertex is refused.
    capture.clear();
    EXPECT_EQ(INSERT(a.top, b.top, nullptr, nullptr, nullptr, nullptr, b1, nullptr, start, end, &list_a, &list_b),
              0);
    EXPECT_NE(capture.text().find("Error - failed to list intersections"), std::string::npos);
}

TEST(FaceLimit, SetClearAndDefault) {
    struct Case {
        int set;
        int expected;
    } cases[] = {{100, 100}, {0, kDefaultFaceLimit}, {-5, kDefaultFaceLimit}, {1, 1}};
    for (const Case &c : cases) {
        ex_set_face_limit(c.set);
        EXPECT_EQ(ex_face_limit(), c.expected) << c.set;
    }
    ex_clear_face_limit();
    EXPECT_EQ(ex_face_limit(), kDefaultFaceLimit);
}

}  // namespace
