// Tests of the face building blocks and the polygon collectors: repeated
// points, contours built backwards, Newell normals and shade indices, the
// facing of one-sided surfaces, culled and uncut faces of solids, twisted
// irregular solids, segments clipped to the view volume, section faces of
// the near plane and tee faces cut by a plane.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "hiddenline/collect/hl_clip_faces.h"
#include "hiddenline/collect/hl_collect_faces.h"
#include "hiddenline/collect/hl_collect_item.h"
#include "hiddenline/collect/hl_collect_tile.h"
#include "hiddenline/collect/hl_depth_sort.h"
#include "hiddenline/collect/hl_face_build.h"
#include "hiddenline/collect/hl_polylines.h"
#include "hiddenline/collect/hl_sections.h"
#include "hiddenline/hl_box.h"
#include "kernel/messages/output.h"
#include "hiddenline/testing/hiddenline_testing.h"
#include "hiddenline/tests/hl_collect_fixture.h"
#include "hiddenline/tests/hl_test_scene.h"
#include "kernel/state/pen_word.h"
#include "model/index/name_index.h"

namespace {

class HlFacesTest : public HlCollectTest {
protected:
    void SetUp() override {
        HlCollectTest::SetUp();
        hl_read_view_volume();
        hl_state().tol = 1e-9;
        hl_state().tol2 = 2e-9;
        hl_state().tol10 = 1e-8;
    }
    static int pen(int colour) {
        int word = 0, dash = 0, thick = 0;
        forpen(&word, &colour, &dash, &thick);
        return word;
    }
    // The colours of a contour from its ring head on.
    static std::vector<int> colours(const HlLoop *c) {
        std::vector<int> out;
        const HlVertex *v = c->ring;
        do {
            out.push_back(v->colour);
            v = v->next;
        } while (v != c->ring);
        return out;
    }
    // The colour of the edge from point a to point b of a contour (-1: none).
    static int edge_colour(const HlLoop *c, const HlPoint *a, const HlPoint *b) {
        const HlVertex *v = c->ring;
        do {
            if (v->point == a && v->next->point == b) return v->colour;
            v = v->next;
        } while (v != c->ring);
        return -1;
    }
    // Collects the whole selection once; the faces of the scene.
    static std::vector<const HlObject *> collect_faces(HlObject **objects, int draw_hidden) {
        HlLineSet *lines = nullptr;
        int status = 0;
        double box[6];
        EXPECT_EQ(hl_collect_tile(5, 0, "", draw_hidden, 0, 0, 1, 24, 2.0, objects, &lines, box, &status), 1);
        return hl_faces_of(*objects);
    }
};

// The same point twice leaves one vertex with the pen given last; a square
// built backwards with pens 1..4 in point order ends with each edge in its
// own pen; a last point repeating the first goes on closing.
TEST_F(HlFacesTest, ContoursKeepEachPenOnItsOwnEdge) {
    HlObject *o = hl_face_object_new(1, true);
    HlLoop *c = static_cast<HlFace *>(o->body)->contours;
    HlPoint *p[5] = {hl_test_point(0, 0, 0), hl_test_point(1, 0, 0), hl_test_point(1, 0, 1), hl_test_point(0, 0, 1),
                     hl_test_point(0, 0, 0)};
    ASSERT_EQ(hl_loop_add_vertex(o, c, p[0], pen(9), 1), 1);
    ASSERT_EQ(hl_loop_add_vertex(o, c, p[0], pen(1), 1), 1);  // repeated: only the pen changes
    for (int k = 1; k < 5; ++k) ASSERT_EQ(hl_loop_add_vertex(o, c, p[k], pen(k + 1), 1), 1);
    hl_loop_close(c, 1);
    EXPECT_EQ(colours(c).size(), 4u);
    EXPECT_EQ(edge_colour(c, p[1], p[0]), 1);
    EXPECT_EQ(edge_colour(c, p[2], p[1]), 2);
    EXPECT_EQ(edge_colour(c, p[3], p[2]), 3);
    EXPECT_EQ(edge_colour(c, p[0], p[3]), 4);
    EXPECT_LE(p[4]->use_count, 0);  // the repeat was dropped: no node holds it (back in the pool: -1)
    // Forwards as well.
    HlObject *f = hl_face_object_new(1, true);
    HlLoop *d = static_cast<HlFace *>(f->body)->contours;
    p[4] = hl_test_point(0, 0, 0);
    for (int k = 0; k < 5; ++k) ASSERT_EQ(hl_loop_add_vertex(f, d, p[k], pen(k + 1), 0), 1);
    hl_loop_close(d, 0);
    EXPECT_EQ(colours(d), std::vector<int>({1, 2, 3, 4}));
    EXPECT_EQ(o->ymin, 0);
    hl_object_release(o);
    hl_object_release(f);
    EXPECT_EQ(hl_records_outstanding(), 0);
}

// Newell's normal of a square with a hole, and the shade index of fill
// colour 7 by the angle: straight on it stays 7, edge-on it becomes 15.
TEST_F(HlFacesTest, NormalsAndShades) {
    HlObject *o = hl_face_object_new(1, false);
    HlFace *f = static_cast<HlFace *>(o->body);
    f->contours = hl_test_contour({hl_test_point(0, 0, 0), hl_test_point(4, 0, 0), hl_test_point(4, 0, 4),
                                   hl_test_point(0, 0, 4)});
    f->contours->next = hl_test_contour({hl_test_point(1, 0, 1), hl_test_point(1, 0, 2), hl_test_point(2, 0, 2),
                                         hl_test_point(2, 0, 1)});
    ASSERT_EQ(hl_face_normal(o), 1);
    EXPECT_DOUBLE_EQ(f->plane[1], -1);
    hl_face_shade(o, 7);
    EXPECT_EQ(f->flags & kHlFaceShadeMask, 7u);
    EXPECT_EQ(o->status & kHlObjectUnshaded, 0u);
    f->plane[0] = 1;
    f->plane[1] = 0;
    hl_face_shade(o, 7);
    EXPECT_EQ(f->flags & kHlFaceShadeMask, 15u);
    hl_face_shade(o, 300);  // no colour: nothing changes
    EXPECT_EQ(f->flags & kHlFaceShadeMask, 15u);
    hl_object_release(o);
}

// A one-sided triangle seen from behind without drawn edges adds nothing to
// a shaded drawing, and stays as a face turned away in a hidden-line one.
TEST_F(HlFacesTest, OneSidedSurfacesSeenFromBehind) {
    const int h = vertex_array({{1, 2, 1}, {4, 2, 1}, {1, 2, 4}}, {0, 0, 0});
    const double away[3] = {0, 1, 0};
    int id = 0;
    ASSERT_EQ(build_surface_item(1, 3, h, away, 1, 0, nullptr, &id), 1);
    HlObject *objects = nullptr;
    HlLineSet *lines = nullptr;
    int status = 0;
    double box[6];
    ASSERT_EQ(hl_collect_tile(5, 0, "", 0, 1, 0, 1, 24, 2.0, &objects, &lines, box, &status), 1);
    EXPECT_EQ(objects, nullptr);
    ASSERT_EQ(hl_collect_tile(5, 0, "", 0, 0, 0, 1, 24, 2.0, &objects, &lines, box, &status), 1);
    ASSERT_NE(objects, nullptr);
    const uint32_t flags = static_cast<const HlFace *>(objects->body)->flags;
    EXPECT_EQ(flags & (kHlFaceNotHider | kHlFaceBackFacing), kHlFaceNotHider | kHlFaceBackFacing);
    EXPECT_EQ(flags & kHlFaceHasDrawnEdge, 0u);
}

// A cube in an isometric view: with culling the three faces turned away are
// dropped, without it all six stay; a surface with too few vertices is
// reported and skipped.
TEST_F(HlFacesTest, CubesAreCulledOnlyWithHiddenPartsRemoved) {
    view_state().box_max[0] = view_state().box_max[1] = view_state().box_max[2] = 10;
    view_state().requested_view = kViewIsometric;
    setup_view_projection();
    box(2, 2, 2, 4, 4, 4);
    HlObject *objects = nullptr;
    EXPECT_EQ(collect_faces(&objects, 0).size(), 3u);
    for (const HlObject *f : collect_faces(&objects, 0))
        EXPECT_EQ(static_cast<const HlFace *>(f->body)->flags & kHlFaceBackFacing, 0u);
    EXPECT_EQ(collect_faces(&objects, 1).size(), 6u);
}

// A twisted irregular solid: its sides are not planar, so each becomes two
// triangles whose shared diagonal is not drawn.
TEST_F(HlFacesTest, TwistedSidesAreSplitIntoTriangles) {
    const int pens = 0x8001;
    const int bottom = vertex_array({{2, 2, 2}, {4, 2, 2}, {4, 4, 2}, {2, 4, 2}}, {pens, pens, pens, pens});
    const int top = vertex_array({{2.5, 2, 4}, {4, 2.5, 4}, {3.5, 4, 4}, {2, 3.5, 4}}, {pens, pens, pens, pens});
    const double down[3] = {0, 0, -1}, up[3] = {0, 0, 1};
    int id = 0;
    ASSERT_EQ(build_irregular_item(1, 4, down, up, bottom, top, 1, 0, 0, 0, 0, nullptr, &id), 1);
    HlObject *objects = nullptr;
    const std::vector<const HlObject *> faces = collect_faces(&objects, 1);
    int triangles = 0, undrawn = 0;
    for (const HlObject *f : faces) {
        const HlRingCount count = hl_test_ring_count(static_cast<const HlFace *>(f->body)->contours);
        undrawn += count.undrawn;
        if (count.nodes == 3) ++triangles;
    }
    // The sides facing the viewer or away (edge-on ones are dropped).
    EXPECT_GT(triangles, 0);
    EXPECT_EQ(triangles % 2, 0);
    EXPECT_EQ(undrawn, triangles);
}

// Segments against the depth limits 1..9: a segment crossing the near plane
// starts there; one wholly beyond the far limit is not visible; in a
// perspective view an end on the eye plane goes to the origin.
TEST_F(HlFacesTest, SegmentsAreClippedToTheViewVolume) {
    HlCollectState &c = hl_collect();
    c.near = 1;
    c.far = 9;
    double a[3], b[3];
    int moved = 0;
    const double p0[3] = {2, 0, 2}, p1[3] = {2, 4, 2};
    ASSERT_EQ(hl_clip_segment(p0, p1, a, b, &moved), 1);
    EXPECT_DOUBLE_EQ(a[1], 1);
    EXPECT_EQ(moved, 0);
    const double q0[3] = {2, 10, 2}, q1[3] = {3, 12, 2};
    EXPECT_EQ(hl_clip_segment(q0, q1, a, b, &moved), 0);
    EXPECT_EQ(moved, 1);
    const double r0[3] = {2, 2, 2}, r1[3] = {20, 2, 2};
    ASSERT_EQ(hl_clip_segment(r0, r1, a, b, &moved), 1);
    EXPECT_DOUBLE_EQ(b[0], 10);
    EXPECT_EQ(moved, 1);
    c.perspective = 1;
    c.eye = 2;
    c.near = -1;
    c.side_x[0][0] = c.side_z[0][0] = -1;
    c.side_x[1][0] = c.side_z[1][0] = 1;
    c.side_x[0][1] = c.side_x[1][1] = c.side_z[0][1] = c.side_z[1][1] = -10;
    const double s0[3] = {0, 0, 0}, s1[3] = {1, 2, 1};
    ASSERT_EQ(hl_clip_segment(s0, s1, a, b, &moved), 1);
    EXPECT_EQ(a[0], 0);
    EXPECT_EQ(a[2], 0);
    EXPECT_DOUBLE_EQ(b[0], 1);  // 1 x eye 2 / depth 2
}

// Section segments of an outer square and a square hole become one section
// face in the near plane holding the hole; a chain that does not close is
// dropped without a message.
TEST_F(HlFacesTest, SectionSegmentsCloseIntoFacesWithHoles) {
    HlCollectState &c = hl_collect();
    c.near = 1;
    auto add = [](std::vector<HlPoint *> pts) {
        for (size_t k = 0; k < pts.size(); ++k)
            ASSERT_EQ(hl_add_section_segment(pts[k], pts[(k + 1) % pts.size()], 1, 0, 0, 1), 1);
    };
    // The outer square counter-clockwise in (x, z), the hole the other way.
    add({hl_test_point(0, 1, 0), hl_test_point(4, 1, 0), hl_test_point(4, 1, 4), hl_test_point(0, 1, 4)});
    add({hl_test_point(1, 1, 1), hl_test_point(1, 1, 2), hl_test_point(2, 1, 2), hl_test_point(2, 1, 1)});
    HlPoint *x = hl_test_point(6, 1, 6), *y = hl_test_point(7, 1, 6);
    ASSERT_EQ(hl_add_section_segment(x, y, 1, 0, 0, 1), 1);
    HlObject *list = nullptr;
    ASSERT_EQ(hl_section_faces(2, 3, nullptr, &list), 1);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->next, nullptr);
    EXPECT_EQ(c.section_ring, nullptr);
    const HlFace *f = static_cast<const HlFace *>(list->body);
    EXPECT_EQ(f->flags & kHlFaceSection, kHlFaceSection);
    EXPECT_EQ((f->flags >> kHlFaceHatchKindShift) & 31u, 3u);
    ASSERT_NE(f->contours, nullptr);
    ASSERT_NE(f->contours->next, nullptr);
    EXPECT_EQ(f->contours->next->next, nullptr);
    EXPECT_EQ(list->ymin, 1);
    hl_object_release(list);
    EXPECT_EQ(hl_records_outstanding(), 0);
}

// A closed box crossing the near plane in a view with depth limits gets a
// section face where the plane cuts it, and its faces end at the plane.
TEST_F(HlFacesTest, ASolidCutByTheNearPlaneGetsASectionFace) {
    // The front view with depth planes: depth 0 (model y = 3) to 100.
    view_parameters().origin[1] = 3;
    view_parameters().depth_extent = 100;
    view_state().planes[0].mode = 1;
    box(2, 0, 2, 5, 6, 5);
    HlObject *objects = nullptr;
    int sections = 0;
    const std::vector<const HlObject *> faces = collect_faces(&objects, 0);
    for (const HlObject *f : faces) {
        EXPECT_GE(f->ymin, -1e-9);
        if (static_cast<const HlFace *>(f->body)->flags & kHlFaceSection) {
            ++sections;
            const double *b = static_cast<const HlFace *>(f->body)->contours->box;
            EXPECT_DOUBLE_EQ(b[0], 2);
            EXPECT_DOUBLE_EQ(b[2], 5);
            EXPECT_DOUBLE_EQ(b[1], 2);
            EXPECT_DOUBLE_EQ(b[3], 5);
        }
    }
    EXPECT_EQ(sections, 1);
}

// A tee face cut by the plane z = 2 keeps its upper part; the edge along
// the plane is not drawn.
TEST_F(HlFacesTest, TeeFacesAreCutByThePlane) {
    HlObject *o = hl_face_object_new(9, false);
    HlFace *f = static_cast<HlFace *>(o->body);
    f->contours = hl_test_contour({hl_test_point(0, 1, 0), hl_test_point(4, 1, 0), hl_test_point(4, 1, 4),
                                   hl_test_point(0, 1, 4)});
    for (HlVertex *v = f->contours->ring; v->colour == 0; v = v->next) v->colour = 5;
    const double normal[3] = {0, 0, 1}, point[3] = {0, 0, 2};
    HlObject *list = o;
    ASSERT_EQ(hl_cut_face_by_plane(&list, normal, point), 1);
    ASSERT_EQ(list, o);
    const HlLoop *c = f->contours;
    EXPECT_DOUBLE_EQ(c->box[1], 2);
    EXPECT_DOUBLE_EQ(c->box[3], 4);
    const HlRingCount count = hl_test_ring_count(c);
    EXPECT_EQ(count.nodes, 4);
    ASSERT_EQ(count.undrawn, 1);
    EXPECT_DOUBLE_EQ(count.undrawn_starts[0]->point->z, 2);
    EXPECT_DOUBLE_EQ(count.undrawn_starts[0]->next->point->z, 2);
    hl_object_release(list);
    EXPECT_EQ(hl_records_outstanding(), 0);
}

}  // namespace

namespace {

// Faces cut by the window edge x = 4 (window 0..4 x 0..10).
class HlClipTest : public HlFacesTest {
protected:
    void SetUp() override {
        HlFacesTest::SetUp();
        set_window(0, 4, 0, 10);
        hl_read_view_volume();
    }
    // A surface face of the contours (points in (x, z) at depth 2), each
    // edge drawn in colour 5.
    static HlObject *face(std::vector<std::vector<std::pair<double, double>>> contours) {
        HlObject *o = hl_face_object_new(1, false);
        HlFace *f = static_cast<HlFace *>(o->body);
        HlLoop **at = &f->contours;
        for (const auto &c : contours) {
            HlLoop *loop = &hl_box_new()->loop;
            HlVertex *first = nullptr, *last = nullptr;
            for (const auto &p : c) {
                HlVertex *v = hl_vertex_new();
                v->point = hl_test_point(p.first, 2, p.second);
                ++v->point->use_count;
                v->colour = 5;
                if (!first) first = v;
                else last->next = v, v->previous = last;
                last = v;
                hl_box_widen(loop->box, p.first, p.second);
            }
            last->next = first;
            first->previous = last;
            loop->ring = first;
            *at = loop;
            at = &loop->next;
        }
        o->ymin = o->ymax = 2;
        hl_face_normal(o);
        return o;
    }
    static int nodes(const HlLoop *c) { return hl_test_ring_count(c).nodes; }
};

// A U-shaped face whose arms cross the edge keeps its base and the two arm
// stubs as one piece; a face whose two lobes lie beyond, joined only
// outside, falls into two pieces.
TEST_F(HlClipTest, NonConvexFacesFallIntoSeparatePieces) {
    // A C open to the right: the window edge cuts both arms.
    HlObject *list = face({{{1, 1}, {6, 1}, {6, 2}, {2, 2}, {2, 4}, {6, 4}, {6, 5}, {1, 5}}});
    ASSERT_EQ(hl_clip_faces(&list, kClipWindowX, 0), 1);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->next, nullptr);
    EXPECT_EQ(nodes(static_cast<HlFace *>(list->body)->contours), 8);
    hl_object_release(list);
    // A C open to the left: its arms stay, its back lies beyond the edge.
    list = face({{{1, 1}, {6, 1}, {6, 5}, {1, 5}, {1, 4}, {5, 4}, {5, 2}, {1, 2}}});
    ASSERT_EQ(hl_clip_faces(&list, kClipWindowX, 0), 1);
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->next, nullptr);
    EXPECT_EQ(list->next->next, nullptr);
    for (HlObject *o = list; o; o = o->next) {
        const HlLoop *c = static_cast<HlFace *>(o->body)->contours;
        EXPECT_EQ(nodes(c), 4);
        EXPECT_DOUBLE_EQ(c->box[2], 4);
        EXPECT_DOUBLE_EQ(c->box[3] - c->box[1], 1);
        EXPECT_EQ(c->next, nullptr);
    }
    for (HlObject *o = list; o;) {
        HlObject *n = o->next;
        hl_object_release(o);
        o = n;
    }
    EXPECT_EQ(hl_records_outstanding(), 0);
}

// A hole cut by the edge becomes part of the piece's outline; a hole the
// edge leaves whole stays a hole of the piece.
TEST_F(HlClipTest, HolesAreCutIntoTheOutlineOrKept) {
    HlObject *list = face({{{1, 1}, {6, 1}, {6, 5}, {1, 5}}, {{2, 2}, {2, 4}, {5, 4}, {5, 2}}});
    ASSERT_EQ(hl_clip_faces(&list, kClipWindowX, 0), 1);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->next, nullptr);
    const HlLoop *c = static_cast<HlFace *>(list->body)->contours;
    EXPECT_EQ(nodes(c), 8);
    EXPECT_EQ(c->next, nullptr);
    hl_object_release(list);
    list = face({{{1, 1}, {6, 1}, {6, 5}, {1, 5}}, {{2, 2}, {2, 3}, {3, 3}, {3, 2}}});
    ASSERT_EQ(hl_clip_faces(&list, kClipWindowX, 0), 1);
    ASSERT_NE(list, nullptr);
    c = static_cast<HlFace *>(list->body)->contours;
    EXPECT_EQ(nodes(c), 4);
    ASSERT_NE(c->next, nullptr);
    EXPECT_EQ(nodes(c->next), 4);
    hl_object_release(list);
    EXPECT_EQ(hl_records_outstanding(), 0);
}

// A surface whose hole runs the same way round as its outline: its cuts do
// not alternate along the edge, so it is dropped with message (16, 49) and
// the point in model coordinates; the collection goes on.
TEST_F(HlClipTest, CutsThatDoNotAlternateDropTheFace) {
    hl_set_frame_matrix();
    std::string text;
    set_output_sink([&](const std::string &line) { text += line + "\n"; });
    HlObject *list = face({{{1, 1}, {6, 1}, {6, 5}, {1, 5}}, {{2, 2}, {5, 2}, {5, 4}, {2, 4}}});
    EXPECT_EQ(hl_clip_faces(&list, kClipWindowX, 0), 1);
    reset_output_sink();
    EXPECT_EQ(list, nullptr);
    EXPECT_NE(text.find("do not alternate"), std::string::npos) << text;
    EXPECT_NE(text.find("(4,2,"), std::string::npos) << text;
    EXPECT_EQ(hl_records_outstanding(), 0);
}

}  // namespace
