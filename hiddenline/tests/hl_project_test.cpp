// Tests of the perspective projection of a hidden-line scene: points scaled
// by h / depth once even when shared, boxes recomputed for contours, groups
// and the scene, points at the eye's depth sent to the origin.
#include <gtest/gtest.h>

#include <cfloat>
#include <vector>

#include "hiddenline/hl_project.h"
#include "hiddenline/hl_scene_pools.h"
#include "hiddenline/hl_state.h"
#include "hiddenline/tests/hl_test_scene.h"

namespace {

class HlProjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        hl_pools_free();
        hl_state().tol = 1e-9;
    }
    void TearDown() override { hl_pools_free(); }

    // A face object whose outer contour runs through pts.
    static HlObject *face(std::initializer_list<HlPoint *> pts) {
        HlFace *f = hl_face_new();
        f->contours = hl_test_contour(pts);
        HlObject *o = hl_object_new();
        o->type_word = kHlObjectFace;
        o->body = f;
        return o;
    }
    static HlPoint *pt(double x, double y, double z) { return hl_test_point(x, y, z); }
};

// Two squares at depths 2 and 4 sharing a corner, the second inside a group
// with a third face: projecting with h = 1 halves the near square, quarters
// the far one, and maps the shared corner only once.
TEST_F(HlProjectTest, SharedPointsAreProjectedOnceAndBoxesFollow) {
    HlPoint *shared = pt(4, 2, 4);
    HlObject *near = face({pt(0, 2, 0), pt(4, 2, 0), shared, pt(0, 2, 4)});
    HlObject *far = face({pt(0, 4, 0), pt(8, 4, 0), pt(8, 4, 8), pt(0, 4, 8)});
    HlObject *edge_on = face({pt(-8, 4, 0), pt(-4, 4, 0), pt(-4, 4, -4)});
    far->next = edge_on;
    HlGroup *g = &hl_box_new()->group;
    g->children = far;
    HlObject *group = hl_object_new();
    group->type_word = kHlObjectGroup;
    group->body = g;
    near->next = group;
    // An extra segment on the near face reuses the shared point.
    HlFace *nf = static_cast<HlFace *>(near->body);
    HlVertex *s0 = hl_vertex_new(), *s1 = hl_vertex_new();
    s0->point = shared;
    s1->point = pt(2, 2, 2);
    s0->next = s1;
    s1->previous = s0;
    nf->segments = s0;

    double box[4] = {DBL_MAX, DBL_MAX, -DBL_MAX, -DBL_MAX};
    hl_project_scene(near, 1.0, box);

    EXPECT_EQ(shared->x, 2.0);
    EXPECT_EQ(shared->z, 2.0);
    EXPECT_EQ(shared->y, 2.0);
    EXPECT_EQ(s1->point->x, 1.0);
    const double *nb = nf->contours->box;
    EXPECT_EQ((std::vector<double>{nb[0], nb[1], nb[2], nb[3]}), (std::vector<double>{0, 0, 2, 2}));
    EXPECT_EQ((std::vector<double>{g->box[0], g->box[1], g->box[2], g->box[3]}),
              (std::vector<double>{-2, -1, 2, 2}));
    EXPECT_EQ((std::vector<double>{box[0], box[1], box[2], box[3]}), (std::vector<double>{-2, -1, 2, 2}));

    // A second projection changes nothing: every point carries its mark.
    hl_project_scene(near, 1.0, box);
    EXPECT_EQ(shared->x, 2.0);
    EXPECT_EQ(box[2], 2.0);
}

TEST_F(HlProjectTest, PointsAtTheEyesDepthGoToTheOrigin) {
    hl_state().tol = 1e-6;
    HlPoint *at_eye = pt(3, 5e-7, -2);
    HlPoint *behind = pt(3, -1.5, -6);
    hl_project_point(at_eye, 2.0);
    hl_project_point(behind, 3.0);
    EXPECT_EQ(at_eye->x, 0.0);
    EXPECT_EQ(at_eye->z, 0.0);
    EXPECT_EQ(at_eye->projected, 1);
    EXPECT_EQ(behind->x, -6.0);
    EXPECT_EQ(behind->z, 12.0);
    EXPECT_EQ(behind->y, -1.5);
}

}  // namespace
