// Tests of the hidden-line scene pools: initial values of taken records,
// use-counted sharing, whole-scene release and the byte counting of blocks.
#include <gtest/gtest.h>

#include <cfloat>
#include <set>

#include "hiddenline/hl_scene_pools.h"
#include "hiddenline/hl_state.h"
#include "hiddenline/testing/hiddenline_testing.h"
#include "hiddenline/tests/hl_test_scene.h"

namespace {

class HlPoolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        hl_pools_free();
        scan_pools_free();
        hl_state().bytes_used = 0;
    }
    void TearDown() override {
        hl_pools_free();
        scan_pools_free();
    }
};

// A face object of one square at depth y, sharing frame when given.
HlObject *square_object(double y, HlHatchFrame *frame) {
    HlFace *f = hl_face_new();
    f->contours = hl_test_contour(
        {hl_test_point(0, y, 0), hl_test_point(1, y, 0), hl_test_point(1, y, 1), hl_test_point(0, y, 1)});
    if (frame) {
        f->hatch = frame;
        ++frame->use_count;
    }
    HlObject *o = hl_object_new();
    o->type_word = kHlObjectFace;
    o->body = f;
    o->ymin = o->ymax = y;
    return o;
}

TEST_F(HlPoolsTest, TakenRecordsStartAsTheirProducersExpect) {
    HlObject *o = hl_object_new();
    EXPECT_EQ(o->ymin, DBL_MAX);
    EXPECT_EQ(o->ymax, -DBL_MAX);
    EXPECT_EQ(o->status, kHlObjectUnshaded);
    HlBoxNode *b = hl_box_new();
    EXPECT_EQ(b->loop.box[0], DBL_MAX);
    EXPECT_EQ(b->loop.box[3], -DBL_MAX);
    EXPECT_EQ(b->loop.ring, nullptr);
    EXPECT_EQ(hl_hatch_new()->scale, 1.0);
    HlLineSet *l = hl_lineset_new();
    EXPECT_EQ(l->box[1], DBL_MAX);
    EXPECT_EQ(l->ymax, -DBL_MAX);

    // A reused face keeps flag bits 28-31 and loses the rest.
    HlFace *f = hl_face_new();
    f->flags = 0xf0000000u | kHlFaceBackFacing | 7u;
    f->visit_stamp = 9;
    hl_face_release(f);
    HlFace *again = hl_face_new();
    ASSERT_EQ(again, f);
    EXPECT_EQ(again->flags, 0xf0000000u);
    EXPECT_EQ(again->visit_stamp, 0u);
}

TEST_F(HlPoolsTest, ReleasingNullDoesNothing) {
    const uint32_t bytes = hl_state().bytes_used;
    hl_point_release(nullptr);
    hl_vertex_release(nullptr);
    hl_edge_release(nullptr);
    hl_hatch_release(nullptr);
    hl_loop_release(nullptr);
    hl_face_release(nullptr);
    hl_object_release(nullptr);
    hl_group_release(nullptr);
    hl_lineset_release(nullptr);
    hl_cut_chain_release(nullptr);
    scan_active_release(nullptr);
    scan_face_release(nullptr);
    EXPECT_EQ(hl_records_outstanding(), 0);
    EXPECT_EQ(hl_state().bytes_used, bytes);
}

TEST_F(HlPoolsTest, SharedPointSurvivesUntilItsLastNodeGoes) {
    HlPoint *p = hl_test_point(1, 2, 3);
    HlVertex *a = hl_vertex_new();
    HlVertex *b = hl_vertex_new();
    a->point = b->point = p;
    p->use_count = 2;
    hl_vertex_release(a);
    EXPECT_EQ(p->use_count, 1);
    EXPECT_EQ(p->x, 1.0);  // still a point, not a free-list link
    EXPECT_EQ(hl_records_outstanding(), 2);
    hl_vertex_release(b);
    EXPECT_EQ(hl_records_outstanding(), 0);
    EXPECT_EQ(hl_point_new(), p);  // the freed point is the next one handed out
}

// A producer keeps the points it made and returns the unused ones at its
// end, after the faces it built may have been released already: a point
// that went back with its face must not go onto the free list again (nor
// by a second release of its last node), or two later takes get the same
// record and the second one's coordinates overwrite the free-list link.
TEST_F(HlPoolsTest, APointBackInThePoolIsNotReturnedAgain) {
    for (int late = 0; late < 2; ++late) {
        HlPoint *made = hl_test_point(1, 2, 3);
        HlVertex *v = hl_vertex_new();
        v->point = made;
        made->use_count = 1;
        hl_vertex_release(v);  // the face went; its point with it
        EXPECT_EQ(hl_records_outstanding(), 0);
        if (late) hl_point_release(made);
        else hl_point_release_unused(made);  // the producer's clean-up
        EXPECT_EQ(hl_records_outstanding(), 0);
        std::set<HlPoint *> taken;
        for (int k = 0; k < 300; ++k) {
            HlPoint *p = hl_point_new();
            taken.insert(p);
        }
        EXPECT_EQ(taken.size(), 300u) << (late ? "a second release" : "a clean-up") << " returned it twice";
        EXPECT_EQ(hl_records_outstanding(), 300);
        hl_pools_free();
    }
}

TEST_F(HlPoolsTest, ReleasedCutChainServesTheNextTakes) {
    HlCut *c[3];
    for (HlCut *&x : c) x = hl_cut_new();
    c[0]->next = c[1];
    c[1]->next = c[2];
    c[1]->previous = c[0];
    c[2]->previous = c[1];
    const uint32_t bytes = hl_state().bytes_used;
    hl_cut_chain_release(c[0]);
    EXPECT_EQ(hl_records_outstanding(), 0);
    std::set<HlCut *> taken;
    for (int k = 0; k < 3; ++k) {
        HlCut *n = hl_cut_new();
        EXPECT_EQ(n->next, nullptr);
        EXPECT_EQ(n->previous, nullptr);
        taken.insert(n);
    }
    EXPECT_EQ(taken, (std::set<HlCut *>{c[0], c[1], c[2]}));
    EXPECT_EQ(hl_state().bytes_used, bytes);
}

TEST_F(HlPoolsTest, BlocksAreCountedOnceAndFreedWithoutTouchingTheCounter) {
    hl_point_new();
    const uint32_t block = hl_state().bytes_used;
    EXPECT_EQ(block, 255 * sizeof(HlPoint) + sizeof(void *));
    std::set<HlPoint *> distinct;
    for (int k = 1; k < 255; ++k) distinct.insert(hl_point_new());
    EXPECT_EQ(distinct.size(), 254u);
    EXPECT_EQ(hl_state().bytes_used, block);  // 255 points fill one block
    hl_point_new();
    EXPECT_EQ(hl_state().bytes_used, 2 * block);
    hl_pools_free();
    EXPECT_EQ(hl_state().bytes_used, 2 * block);
    EXPECT_EQ(hl_records_outstanding(), 0);
    hl_point_new();
    EXPECT_EQ(hl_state().bytes_used, 3 * block);
}

TEST_F(HlPoolsTest, LoopWithoutRingReleasesOnlyItself) {
    HlLoop *loop = &hl_box_new()->loop;
    HlVertex *spare = hl_vertex_new();
    hl_loop_release(loop);
    EXPECT_EQ(hl_records_outstanding(), 1);
    hl_vertex_release(spare);
    EXPECT_EQ(hl_records_outstanding(), 0);
}

// Two overlapping squares at different depths sharing a hatch frame, and a
// box as a group of six faces with a pipe axis and a hole in one face: the
// release of the object list hands back every record.
TEST_F(HlPoolsTest, ReleasingASceneHandsBackEveryRecord) {
    HlHatchFrame *frame = hl_hatch_new();
    HlObject *near = square_object(1.0, frame);
    HlObject *far = square_object(2.0, frame);
    near->next = far;
    EXPECT_EQ(frame->use_count, 2);

    HlPoint *corner[8];
    for (int k = 0; k < 8; ++k) corner[k] = hl_test_point(k & 1, (k >> 1) & 1, (k >> 2) & 1);
    const int faces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
    HlGroup *box = &hl_box_new()->group;
    for (const auto &q : faces) {
        HlFace *f = hl_face_new();
        f->contours = hl_test_contour({corner[q[0]], corner[q[1]], corner[q[2]], corner[q[3]]});
        HlObject *o = hl_object_new();
        o->type_word = kHlObjectFace;
        o->body = f;
        o->next = box->children;
        box->children = o;
    }
    // A hole in the last face and one extra segment pair on it.
    HlFace *holed = static_cast<HlFace *>(box->children->body);
    holed->contours->next =
        hl_test_contour({hl_test_point(0.2, 0, 0.2), hl_test_point(0.4, 0, 0.2), hl_test_point(0.3, 0, 0.4)});
    HlVertex *s0 = hl_vertex_new(), *s1 = hl_vertex_new();
    s0->point = corner[0];
    s1->point = corner[7];
    corner[0]->use_count++;
    corner[7]->use_count++;
    s0->next = s1;
    s1->previous = s0;
    holed->segments = s0;
    box->axes = hl_pipe_axis_new();
    HlObject *group = hl_object_new();
    group->type_word = kHlObjectGroup;
    group->body = box;
    // An edge chain on the group object.
    HlEdge *e0 = hl_edge_new(), *e1 = hl_edge_new();
    e0->point = hl_test_point(0, 0, 0);
    e0->point->use_count = 1;
    e1->point = e0->point;
    e0->point->use_count++;
    e0->segment_end = e1;
    group->edges = e0;
    far->next = group;

    EXPECT_GT(hl_records_outstanding(), 60);
    for (HlObject *o = near; o;) {
        HlObject *next = o->next;
        hl_object_release(o);
        o = next;
    }
    EXPECT_EQ(hl_records_outstanding(), 0);
}

// A polyline a-b-c of two drawn segments and a lone segment d-e whose end
// starts no segment: every node and point comes back.
TEST_F(HlPoolsTest, ReleasingALineSetHandsBackItsPolylines) {
    HlLineSet *set = hl_lineset_new();
    HlEdge *n[5];
    for (int k = 0; k < 5; ++k) {
        n[k] = hl_edge_new();
        n[k]->point = hl_test_point(k, 0, 0);
        n[k]->point->use_count = 1;
    }
    n[0]->segment_end = n[1];
    n[1]->segment_end = n[2];
    n[3]->segment_end = n[4];
    set->segments = n[0];
    n[0]->next_segment = n[1];
    n[1]->next_segment = n[3];
    set->axes = hl_pipe_axis_new();
    hl_lineset_release(set);
    EXPECT_EQ(hl_records_outstanding(), 0);
}

TEST_F(HlPoolsTest, HatchFrameReturnsWithItsLastFace) {
    HlHatchFrame *frame = hl_hatch_new();
    HlObject *a = square_object(0.0, frame);
    HlObject *b = square_object(1.0, frame);
    hl_object_release(a);
    EXPECT_EQ(frame->use_count, 1);
    EXPECT_EQ(frame->scale, 1.0);
    hl_object_release(b);
    EXPECT_EQ(hl_records_outstanding(), 0);
    EXPECT_EQ(hl_hatch_new(), frame);
}

TEST_F(HlPoolsTest, ScanPoolsAreFreedApart) {
    ScanActive *a = scan_active_new();
    ScanFaceRef *f = scan_face_new();
    scan_edge_new();
    const uint32_t bytes = hl_state().bytes_used;
    scan_active_release(a);
    scan_face_release(f);
    EXPECT_EQ(scan_active_new(), a);
    EXPECT_EQ(scan_face_new(), f);
    EXPECT_EQ(hl_state().bytes_used, bytes);
    scan_face_pool_free();
    scan_face_new();  // a new block for the face references alone
    EXPECT_EQ(hl_state().bytes_used, bytes + 127 * sizeof(ScanFaceRef) + sizeof(void *));
}

}  // namespace
