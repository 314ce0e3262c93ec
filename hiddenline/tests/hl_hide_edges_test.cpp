// Tests of hiding edges behind faces: how much of a face's contour and of a
// polyline ends up visible, hidden (marked) or cleared against a covering
// square, and the intersection line of two crossing faces.
#include <gtest/gtest.h>

#include <cmath>

#include "hiddenline/collect/hl_collect_state.h"
#include "hiddenline/collect/hl_face_build.h"
#include "hiddenline/hl_scene_pools.h"
#include "hiddenline/hl_state.h"
#include "hiddenline/output/hl_face_cuts.h"
#include "hiddenline/output/hl_hide_edges.h"
#include "hiddenline/tests/hl_test_scene.h"

namespace {

HlObject *square_face(double x0, double z0, double size, double y) { return hl_test_square_face(x0, z0, size, y); }

struct Lengths {
    double visible = 0, hidden = 0, cleared = 0;
};

double distance(const HlPoint *a, const HlPoint *b) { return std::hypot(b->x - a->x, b->z - a->z); }

Lengths ring_lengths(const HlObject *o) {
    Lengths l;
    const HlVertex *first = static_cast<const HlFace *>(o->body)->contours->ring, *v = first;
    do {
        const double d = distance(v->point, v->next->point);
        (v->colour == 0 ? l.cleared : (v->flags & kHlVertexHidden) ? l.hidden : l.visible) += d;
        v = v->next;
    } while (v != first);
    return l;
}

// A one-segment polyline in colour 1.
HlEdge *segment(double x0, double y0, double z0, double x1, double y1, double z1) {
    HlEdge *s = hl_edge_new(), *e = hl_edge_new();
    s->point = hl_test_point(x0, y0, z0);
    e->point = hl_test_point(x1, y1, z1);
    ++s->point->use_count;
    ++e->point->use_count;
    s->colour = 1;
    s->flags = e->flags = 2u;
    s->segment_end = e;
    return s;
}

Lengths chain_lengths(const HlEdge *s) {
    Lengths l;
    for (const HlEdge *n = s; n->segment_end; n = n->segment_end) {
        const double d = distance(n->point, n->segment_end->point);
        (n->colour == 0 ? l.cleared : (n->flags & 1u) ? l.hidden : l.visible) += d;
        if (n->segment_end->flags & 2u) break;
    }
    return l;
}

class HlHideEdgesTest : public ::testing::Test {
protected:
    void SetUp() override {
        hl_pools_free();
        hl_state() = HlState();
        const double lo[3] = {-20, -20, -20}, hi[3] = {20, 20, 20};
        hl_set_tolerances(lo, hi);
        hl_collect() = HlCollectState();
    }
    void TearDown() override {
        hl_pools_free();
        hl_state() = HlState();
        hl_collect() = HlCollectState();
    }
};

// A square partly behind a square in front: the two edge pieces inside the
// front square's outline are hidden (marked with a hidden pen, cleared
// without); a square in front of the cover keeps all its edges.
TEST_F(HlHideEdgesTest, ContourEdgesInsideTheCoverAndBehindItAreHidden) {
    struct Case {
        double depth;
        int clear;
        Lengths expected;
    };
    for (const Case &c : {Case{5, 0, {30, 10, 0}}, Case{5, 1, {30, 0, 10}}, Case{-5, 0, {40, 0, 0}}}) {
        SCOPED_TRACE(c.depth);
        HlObject *cover = square_face(0, 0, 10, 0);
        HlObject *back = square_face(5, 5, 10, c.depth);
        ASSERT_TRUE(hl_face_hides(cover));
        ASSERT_EQ(hl_face_edges_vs_face(back, cover, c.clear), 1);
        const Lengths l = ring_lengths(back);
        EXPECT_NEAR(l.visible, c.expected.visible, 1e-9);
        EXPECT_NEAR(l.hidden, c.expected.hidden, 1e-9);
        EXPECT_NEAR(l.cleared, c.expected.cleared, 1e-9);
        // The cover itself is untouched and keeps its four corners only.
        EXPECT_NEAR(ring_lengths(cover).visible, 40, 1e-9);
    }
}

// Polylines: one that pierces the cover's plane is hidden only from the
// piercing point on; one running behind the cover's drawn top edge is
// cleared even with a hidden pen (the cover draws that line); one that
// passes beside the cover keeps everything.
TEST_F(HlHideEdgesTest, PolylinesArePiercedClearedAlongTheOutlineAndPassedBy) {
    struct Case {
        double p[6];
        Lengths expected;
    };
    for (const Case &c : {Case{{-5, -5, 5, 15, 5, 5}, {15, 5, 0}}, Case{{0, 5, 10, 10, 5, 10}, {0, 0, 10}},
                          Case{{12, 5, 0, 12, 5, 10}, {10, 0, 0}}}) {
        SCOPED_TRACE(c.p[0]);
        HlObject *cover = square_face(0, 0, 10, 0);
        HlEdge *s = segment(c.p[0], c.p[1], c.p[2], c.p[3], c.p[4], c.p[5]);
        int left = -1;
        ASSERT_EQ(hl_polylines_vs_face(s, cover, 0, &left), 1);
        const Lengths l = chain_lengths(s);
        EXPECT_NEAR(l.visible, c.expected.visible, 1e-9);
        EXPECT_NEAR(l.hidden, c.expected.hidden, 1e-9);
        EXPECT_NEAR(l.cleared, c.expected.cleared, 1e-9);
        EXPECT_EQ(left, c.expected.visible > 0 ? 1 : 0);
    }
}

// A vertical square through the middle of a flat one, each its own item:
// one intersection segment, on the part where they overlap, in the pen of
// the first face; two parallel faces get none.
TEST_F(HlHideEdgesTest, CrossingFacesGetTheirIntersectionLine) {
    // The flat face: y in [0, 10], x in [0, 10] at z = 5 (its plane z = 5).
    HlObject *flat = square_face(0, 0, 10, 0);
    HlFace *ff = static_cast<HlFace *>(flat->body);
    for (HlVertex *v = ff->contours->ring;;) {
        v->point->y = v->point->z;
        v->point->z = 5;
        v = v->next;
        if (v == ff->contours->ring) break;
    }
    ff->plane[0] = 0, ff->plane[1] = 0, ff->plane[2] = 1, ff->plane[3] = 5;
    flat->ymin = 0, flat->ymax = 10;
    // The upright face at depth 4, x in [5, 15], z in [0, 10].
    HlObject *upright = square_face(5, 0, 10, 4);
    ASSERT_EQ(hl_face_intersections(flat, 0, 0), 1);  // a single face cuts nothing
    flat->next = upright;
    ASSERT_EQ(hl_face_intersections(flat, 0, 0), 1);
    const HlFace *fu = static_cast<const HlFace *>(upright->body);
    const HlVertex *s = ff->segments ? ff->segments : fu->segments;
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(ff->segments == nullptr || fu->segments == nullptr);  // drawn once
    ASSERT_NE(s->next, nullptr);
    const HlPoint *a = s->point, *b = s->next->point;
    EXPECT_NEAR(std::fabs(b->x - a->x), 5, 1e-9);
    EXPECT_NEAR(std::min(a->x, b->x), 5, 1e-9);
    EXPECT_NEAR(a->y, 4, 1e-9);
    EXPECT_NEAR(a->z, 5, 1e-9);
    EXPECT_EQ(s->colour, 1);
    // The pair's cuts went back to their pool: a whole block of cuts is
    // taken again without a new block.
    const uint32_t used = hl_state().bytes_used;
    for (int k = 0; k < 21; ++k) ASSERT_NE(hl_cut_new(), nullptr);
    EXPECT_EQ(hl_state().bytes_used, used);
    // Parallel faces: nothing.
    HlObject *p1 = square_face(0, 0, 10, 0), *p2 = square_face(2, 2, 10, 3);
    p1->next = p2;
    ASSERT_EQ(hl_face_intersections(p1, 0, 0), 1);
    EXPECT_EQ(static_cast<HlFace *>(p1->body)->segments, nullptr);
    EXPECT_EQ(static_cast<HlFace *>(p2->body)->segments, nullptr);
}

// A face standing on the cover's plane with one edge in it, inside the
// cover's outline: when the face leans back behind the cover that edge is
// hidden with the rest of the face; leaning forward, it stays visible.
TEST_F(HlHideEdgesTest, AnEdgeInTheCoversPlaneIsHiddenWhenItsFaceLiesBehindTheCover) {
    struct Case {
        double lean;  // depth of the face's far edge
        Lengths expected;
    };
    for (const Case &c : {Case{10, {0, 0, 30}}, Case{-10, {30, 0, 0}}}) {
        SCOPED_TRACE(c.lean);
        HlObject *cover = square_face(0, 0, 20, 0);
        HlObject *face = square_face(5, 10, 10, 0);
        // Its top edge moves to z = 15 at depth lean: the bottom edge stays
        // in the cover's plane.
        HlFace *f = static_cast<HlFace *>(face->body);
        HlVertex *v = f->contours->ring->next->next;
        for (int k = 0; k < 2; ++k, v = v->next) v->point->z = 15, v->point->y = c.lean;
        f->contours->box[3] = 15;
        ASSERT_EQ(hl_face_normal(face), 1);
        f->plane[3] = f->plane[0] * 5 + f->plane[2] * 10;
        face->ymin = std::min(0.0, c.lean), face->ymax = std::max(0.0, c.lean);
        ASSERT_EQ(hl_face_edges_vs_face(face, cover, 1), 1);
        const Lengths l = ring_lengths(face);
        EXPECT_NEAR(l.visible, c.expected.visible, 1e-9);
        EXPECT_NEAR(l.cleared, c.expected.cleared, 1e-9);
    }
}

// The axes of two pipe-like items meet at a joint when two of them share a
// point and are parallel; the ends are 1 for a list's first axis, 2 after.
TEST_F(HlHideEdgesTest, JointAxesAreFoundWhereTwoItemsMeetEndToEnd) {
    struct Case {
        double point[3], direction[3];
        bool meet;
        HlJoint joint;
    };
    // Item a runs from (0,0,0) to (10,0,0): its start axis points back, its
    // end axis on.
    const Case cases[] = {
        {{10, 0, 0}, {-1, 0, 0}, true, {2, 1, 1}},
        {{10, 0, 0}, {1, 0, 0}, true, {2, 1, 0}},
        {{10, 0, 5}, {-1, 0, 0}, false, {}},
        {{10, 0, 0}, {0, 1, 0}, false, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.point[2] + c.direction[1]);
        HlPipeAxis a0{{0, 0, 0}, {-1, 0, 0}, 1, nullptr}, a1{{10, 0, 0}, {1, 0, 0}, 1, nullptr};
        a0.link = &a1;
        HlPipeAxis b0{{c.point[0], c.point[1], c.point[2]}, {c.direction[0], c.direction[1], c.direction[2]}, 1,
                      nullptr};
        HlJoint joint;
        ASSERT_EQ(hl_find_joint_axes(&a0, &b0, &joint), c.meet);
        if (!c.meet) continue;
        EXPECT_EQ(joint.end_face, c.joint.end_face);
        EXPECT_EQ(joint.end_cover, c.joint.end_cover);
        EXPECT_EQ(joint.opposite, c.joint.opposite);
    }
}

// At a joint the outline ring of one item is not hidden by the other's
// faces on its own outline there (the two rings are one), and an end cap's
// edges that turn away from the viewer are hidden.
TEST_F(HlHideEdgesTest, AtAPipeJointTheRingIsSparedAndTheCapsFarEdgesHidden) {
    auto ring_face = [](double depth) {
        HlObject *o = square_face(5, 5, 10, depth);
        HlVertex *v = static_cast<HlFace *>(o->body)->contours->ring;
        do {
            v->flags |= kHlVertexStartOutline;
            v = v->next;
        } while (v != static_cast<HlFace *>(o->body)->contours->ring);
        return o;
    };
    struct Case {
        const char *what;
        HlJoint joint;
        bool cover_on_outline;
        Lengths expected;
    };
    const Case cases[] = {
        {"no joint", {}, true, {0, 0, 40}},
        {"a joint", {1, 1, 0}, true, {40, 0, 0}},
        {"a joint, the cover off its outline", {1, 1, 0}, false, {0, 0, 40}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        HlObject *cover = square_face(0, 0, 20, 0);
        if (c.cover_on_outline) static_cast<HlFace *>(cover->body)->flags |= kHlFaceStartOutline;
        HlObject *face = ring_face(5);
        ASSERT_EQ(hl_face_edges_vs_face(face, cover, 1, c.joint), 1);
        const Lengths l = ring_lengths(face);
        EXPECT_NEAR(l.visible, c.expected.visible, 1e-9);
        EXPECT_NEAR(l.cleared, c.expected.cleared, 1e-9);
    }
    // The start cap of an item whose axes run opposite at the joint, leaning
    // back at the top: its bottom edge turns away and is hidden (the rest of
    // its ring is spared by the cover on its outline).
    HlObject *cover = square_face(0, 0, 20, 0);
    static_cast<HlFace *>(cover->body)->flags |= kHlFaceStartOutline;
    HlObject *cap = ring_face(5);
    hl_test_tilt(cap, 0, -1, 0);  // y = z
    static_cast<HlFace *>(cap->body)->flags |= 1u << kHlFaceCapShift;
    ASSERT_EQ(hl_face_edges_vs_face(cap, cover, 0, HlJoint{1, 1, 1}), 1);
    const Lengths l = ring_lengths(cap);
    EXPECT_NEAR(l.hidden, 10, 1e-9);
    EXPECT_NEAR(l.visible, 30, 1e-9);
}

// Two crossing faces, each the one face of a pipe-like item: when the two
// items run into each other end to end (their axes meet, pointing opposite
// ways) they get no intersection line; otherwise they do.
TEST_F(HlHideEdgesTest, ItemsMeetingEndToEndGetNoIntersectionLine) {
    for (bool joined : {true, false}) {
        SCOPED_TRACE(joined);
        HlObject *flat = square_face(0, 0, 10, 0);
        HlFace *ff = static_cast<HlFace *>(flat->body);
        for (HlVertex *v = ff->contours->ring;;) {
            v->point->y = v->point->z;
            v->point->z = 5;
            v = v->next;
            if (v == ff->contours->ring) break;
        }
        ff->plane[0] = 0, ff->plane[1] = 0, ff->plane[2] = 1, ff->plane[3] = 5;
        flat->ymin = 0, flat->ymax = 10;
        HlObject *upright = square_face(5, 0, 10, 4);
        HlPipeAxis end{{10, 5, 5}, {1, 0, 0}, 1, nullptr}, start{{10, 5, 5}, {-1, 0, 0}, 1, nullptr};
        HlObject *groups[2] = {nullptr, nullptr};
        HlObject *faces[2] = {flat, upright};
        HlPipeAxis *axes[2] = {&end, &start};
        for (int k = 0; k < 2; ++k) {
            HlObject *g = hl_object_new();
            HlGroup *body = &hl_box_new()->group;
            body->children = faces[k];
            body->axes = axes[k];
            for (int i = 0; i < 4; ++i) body->box[i] = static_cast<HlFace *>(faces[k]->body)->contours->box[i];
            g->body = body;
            g->type_word = kHlObjectGroup | (4u << 2);
            g->ymin = faces[k]->ymin, g->ymax = faces[k]->ymax;
            if (joined) g->status |= kHlObjectHasAxes;
            groups[k] = g;
        }
        groups[0]->next = groups[1];
        ASSERT_EQ(hl_face_intersections(groups[0], 0, 0), 1);
        const bool cut = ff->segments || static_cast<HlFace *>(upright->body)->segments;
        EXPECT_EQ(cut, !joined);
        hl_pools_free();
    }
}

}  // namespace
