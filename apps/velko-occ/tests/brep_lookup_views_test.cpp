// The model's tag lookups reading a real solid of the modeller through the
// program's start-up: the face pair and the glue edge they find are the
// ones the modeller's own glue search finds, and the step about a box
// corner lands on a neighbouring corner of the face.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "apps/velko-occ/program_startup.h"
#include "kernel/messages/output.h"
#include "model/geometry/tagged_lookup.h"
#include "modeller/boolean/bool_assemble.h"
#include "modeller/brep_store.h"
#include "modeller/brep_store_walk.h"
#include "modeller/primitives/primitive_solids.h"
#include "modeller/ufo_instances.h"

extern "C" int modeller_trace_switch;

namespace {

class BrepLookupViews : public ::testing::Test {
protected:
    void SetUp() override {
        program_attach_services();
        const double lo[3] = {0, 0, 0}, down[3] = {0, 0, -1}, up[3] = {0, 0, 1};
        const double bottom[4][3] = {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0}};
        const double top[4][3] = {{0, 0, 2}, {4, 0, 2}, {4, 3, 2}, {0, 3, 2}};
        int32_t id = 0;
        ASSERT_EQ(create_regular(4, nullptr, lo, down, bottom, up, top, &id), 1);
        UfoInstance *inst = nullptr;
        ASSERT_EQ(ufo_find_instance(id, &inst), 1);
        def = inst->def;
        brep_for_each_live<BrepFace>(def, [&](BrepFace &f) { faces.push_back(&f); });
        ASSERT_EQ(faces.size(), 6u);
    }
    void TearDown() override {
        modeller_trace_switch = 0;
        ufo_reset_instances();
    }
    SolidDefinition *def = nullptr;
    std::vector<BrepFace *> faces;
    OutputCapture capture;
};

TEST_F(BrepLookupViews, FacePairAndGlueEdgeAreTheModellersOwn) {
    faces[4]->class_word = 3;
    int first = 0, second = 0;
    EXPECT_EQ(tagged_face_pair(def, 3, &first, &second), 0);  // one face of tag 3 is no pair
    faces[1]->class_word = 3;
    ASSERT_EQ(tagged_face_pair(def, 3, &first, &second), 1);
    BrepFace *f1 = nullptr, *f2 = nullptr;
    ASSERT_EQ(TAGFACE(def, 3, &f1, &f2), 1);
    EXPECT_EQ(first, f1->id);
    EXPECT_EQ(second, f2->id);
    EXPECT_NE(first, second);

    // The edge after the loop's ring edge marked as the initial glue edge.
    BrepLoop *l = brep_find_loop(def, faces[1]->first_loop);
    BrepEdge *ring = brep_find_edge(def, l->ring_edge);
    BrepEdge *marked = brep_find_edge(def, ring->ploop == l->id ? ring->pccw : ring->nccw);
    ASSERT_NE(marked, nullptr);
    marked->class_word = -1;
    int loop = 0, edge = 0;
    ASSERT_EQ(tagged_edge_of_face(def, faces[1]->id, -1, &loop, &edge), 1);
    BrepLoop *ml = nullptr;
    BrepEdge *me = nullptr;
    ASSERT_EQ(TAGEDGE(def, faces[1], -1, &ml, &me), 1);
    EXPECT_EQ(loop, ml->id);
    EXPECT_EQ(edge, me->id);
    EXPECT_EQ(edge, marked->id);
    EXPECT_EQ(tagged_edge_of_face(def, faces[1]->id, -7, &loop, &edge), 0);

    // The trace names every face tested.
    modeller_trace_switch = 1;
    capture.clear();
    tagged_face_pair(def, 9, &first, &second);
    EXPECT_NE(capture.text().find("\nTAGFACE - looking for face with tag 9\n"), std::string::npos);
    EXPECT_NE(capture.text().find("        - face " + std::to_string(faces[5]->id) + " has class 0\n"),
              std::string::npos);
}

TEST_F(BrepLookupViews, StepAboutACornerReachesANeighbourCornerOfTheFace) {
    for (BrepFace *f : faces) {
        BrepLoop *l = brep_find_loop(def, f->first_loop);
        BrepEdge *e = brep_find_edge(def, l->ring_edge);
        const BrepVertex *v = brep_find_vertex(def, e->vstart);
        const double *p = brep_vertex_point(def, v);
        // The corners of the face.
        std::vector<int32_t> corners;
        BrepEdge *k = e;
        int32_t at = e->ploop == l->id ? e->vstart : e->vend;
        do {
            corners.push_back(at);
            const bool positive = at == k->vstart;
            at = positive ? k->vend : k->vstart;
            k = brep_find_edge(def, positive ? k->pccw : k->nccw);
        } while (k != e && corners.size() < 8);
        ASSERT_EQ(corners.size(), 4u);
        int32_t reached[2] = {0, 0};
        for (int direction : {0, 1}) {
            int edge = 0, loop1 = 0, loop2 = 0, far = 0;
            double q[3];
            ASSERT_EQ(vertex_edge_step(def, v->id, f->id, direction, &edge, &loop1, &loop2, &far, q), 1);
            const BrepVertex *fv = brep_find_vertex(def, far);
            ASSERT_NE(fv, nullptr);
            const double *fp = brep_vertex_point(def, fv);
            for (int k = 0; k < 3; ++k) EXPECT_EQ(q[k], fp[k]);
            // Box edges are axis-parallel: the far corner differs in one
            // coordinate only.
            int differ = 0;
            for (int k = 0; k < 3; ++k) differ += std::fabs(q[k] - p[k]) > 1e-12;
            EXPECT_EQ(differ, 1);
            EXPECT_NE(std::find(corners.begin(), corners.end(), far), corners.end()) << "off the face";
            reached[direction] = far;
            const BrepEdge *reported = brep_find_edge(def, edge);
            ASSERT_NE(reported, nullptr);
            EXPECT_TRUE(reported->vstart == v->id || reported->vend == v->id);
        }
        // The two directions run the two ways round the face.
        EXPECT_NE(reached[0], reached[1]);
    }
    int edge = 0, l1 = 0, l2 = 0, far = 0;
    double q[3];
    EXPECT_EQ(vertex_edge_step(def, 99999, faces[0]->id, 0, &edge, &l1, &l2, &far, q), 0);
}

}  // namespace
