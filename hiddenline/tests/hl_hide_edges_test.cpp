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

}  // namespace
