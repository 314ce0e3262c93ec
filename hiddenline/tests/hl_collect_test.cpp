// Tests of the collection of a tile: surfaces, solids and vector series in
// their depth buckets with their clip codes, tiles that collect each face
// once per tile it touches, every record handed back, the frame matrix that
// takes frame points back to model space, and the bounded index name.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include "graphics/projection/window_mapping.h"
#include "hiddenline/collect/hl_collect_item.h"
#include "hiddenline/collect/hl_collect_tile.h"
#include "hiddenline/collect/hl_depth_sort.h"
#include "hiddenline/hl_request.h"
#include "hiddenline/testing/hiddenline_testing.h"
#include "hiddenline/tests/hl_collect_fixture.h"
#include "hiddenline/tests/hl_test_scene.h"
#include "kernel/geometry/constants.h"
#include "kernel/messages/output.h"
#include "model/store/layer_state.h"
#include "kernel/geometry/vectors.h"

namespace {

const double *box_of(const HlObject *face) { return static_cast<const HlFace *>(face->body)->contours->box; }

int collect(HlObject **objects, HlLineSet **lines, int *status, int draw_hidden = 0) {
    double box[6];
    return hl_collect_tile(5, 0, "", draw_hidden, 0, 0, 1, 24, 2.0, objects, lines, box, status);
}

void release_scene(HlObject *objects, HlLineSet *lines) {
    while (objects) {
        HlObject *n = objects->next;
        hl_object_release(objects);
        objects = n;
    }
    while (lines) {
        HlLineSet *n = lines->next;
        hl_lineset_release(lines);
        lines = n;
    }
}

// Two overlapping squares at depths 2 and 4 and a box behind them: the
// squares reach the object list as faces, the box as a group whose only
// hider is its front face (culling drops the rest), in order of depth.
TEST_F(HlCollectTest, SquaresAndABoxComeOutSortedByDepth) {
    square(2, 1, 5, 1, 5);
    square(4, 3, 7, 3, 7);
    box(6, 6, 1, 8, 8, 3);
    HlObject *objects = nullptr;
    HlLineSet *lines = nullptr;
    int status = 0;
    ASSERT_EQ(collect(&objects, &lines, &status), 1);
    std::vector<std::tuple<uint32_t, double, double>> seen;
    for (const HlObject *o = objects; o; o = o->next) seen.emplace_back(o->type_word & 3u, o->ymin, o->ymax);
    const std::vector<std::tuple<uint32_t, double, double>> expected = {
        {kHlObjectFace, 2, 2}, {kHlObjectFace, 4, 4}, {kHlObjectGroup, 6, 6}};
    EXPECT_EQ(seen, expected);
    ASSERT_EQ(hl_faces_of(objects).size(), 3u);
    const HlObject *front = hl_faces_of(objects)[2];
    EXPECT_EQ((front->type_word >> 2) & 31u, 2u);  // the box's type in the face
    EXPECT_EQ(box_of(front)[0], 6);
    EXPECT_EQ(box_of(front)[3], 3);
    EXPECT_EQ(static_cast<const HlFace *>(objects->body)->flags & kHlFaceHasDrawnEdge, kHlFaceHasDrawnEdge);
    EXPECT_EQ(lines, nullptr);
    // Every record comes back when the scene is released.
    release_scene(objects, lines);
    EXPECT_EQ(hl_records_outstanding(), 0);

    // Drawing hidden parts turns culling off: all six faces of the box, and
    // the faces seen edge-on still do not hide anything, so only the front
    // and the back one stay.
    ASSERT_EQ(collect(&objects, &lines, &status, 1), 1);
    EXPECT_EQ(hl_faces_of(objects).size(), 4u);
    release_scene(objects, lines);
    EXPECT_EQ(hl_records_outstanding(), 0);
}

// A solid whose outline repeats a corner (typed twice, or a zero-length
// edge) has a side face without area, dropped while the side faces are
// built; the corner's points belong to the next side face and the bottom
// and top as well, so none may go back to the pool while the scene holds
// it: every point the faces reference is still in use, and points taken
// afterwards are new records. Each solid joins the scene of the ones
// before it.
TEST_F(HlCollectTest, ASolidWithARepeatedCornerKeepsItsPoints) {
    const std::vector<std::vector<double>> outlines[] = {
        {{2, 3, 2}, {2, 3, 2}, {6, 3, 2}, {6, 5, 2}, {2, 5, 2}},  // the first corner twice
        {{2, 3, 2}, {6, 3, 2}, {6, 5, 2}, {6, 5, 2}, {2, 5, 2}},  // one inside
        {{2, 3, 2}, {6, 3, 2}, {6, 5, 2}, {2, 5, 2}, {2, 3, 2}},  // the last closing onto the first
    };
    for (const auto &outline : outlines) {
        const int h = vertex_array(outline, std::vector<int32_t>(outline.size(), 0x8001));
        const double normal[3] = {0, 0, -1}, up[3] = {0, 0, 1};
        int id = 0;
        ASSERT_EQ(build_solid_item(1, int(outline.size()), normal, h, 1, 0, 0, up, 3, 0, 0, nullptr, &id), 1);
        for (int draw_hidden : {0, 1}) {
            HlObject *objects = nullptr;
            HlLineSet *lines = nullptr;
            int status = 0;
            ASSERT_EQ(collect(&objects, &lines, &status, draw_hidden), 1);
            std::set<const HlPoint *> held;
            for (const HlObject *o : hl_faces_of(objects))
                for (const HlLoop *c = static_cast<const HlFace *>(o->body)->contours; c; c = c->next) {
                    const HlVertex *v = c->ring, *first = v;
                    if (v) do {
                            EXPECT_GT(v->point->use_count, 0) << "a face holds a point given back";
                            held.insert(v->point);
                            v = v->next;
                        } while (v != first);
                }
            EXPECT_GE(held.size(), 4u);
            for (int k = 0; k < 600; ++k) ASSERT_EQ(held.count(hl_point_new()), 0u) << "a held point handed out again";
            hl_pools_free();
        }
    }
}

// The depth buckets over the depths 2..8 of 101: depth 2 in bucket 0, 4 in
// 33, 6 in 67, the far end clamped into bucket 100; equal depths keep their
// order of arrival.
TEST_F(HlCollectTest, ObjectsGoToTheBucketOfTheirDepth) {
    ASSERT_EQ(hl_scene_setup(nullptr, nullptr, 24, 2.0), 1);
    HlObject *a = hl_object_new(), *b = hl_object_new(), *c = hl_object_new(), *d = hl_object_new(),
             *e = hl_object_new();
    a->ymin = 2;
    b->ymin = 4;
    c->ymin = 8;
    d->ymin = 4;
    e->ymin = 6;
    for (HlObject *o : {a, b, c, d, e}) hl_bucket_insert(o, 2, 6);
    HlObject **heads = reinterpret_cast<HlObject **>(hl_collect().buckets);
    EXPECT_EQ(heads[0], a);
    EXPECT_EQ(heads[33], b);
    EXPECT_EQ(b->next, d);
    EXPECT_EQ(heads[67], e);
    EXPECT_EQ(heads[100], c);
    hl_scene_finish(nullptr, nullptr, 0, 0, 0, 0);
}

// Clip codes of boxes against the window 0..10 x 0..10 and the depth
// range 1..9, bit by bit.
TEST_F(HlCollectTest, ClipCodesSayWhichSlabsABoxStraddles) {
    hl_read_view_volume();
    HlCollectState &c = hl_collect();
    c.near = 1;
    c.far = 9;
    hl_state().tol2 = 1e-8;
    struct Case {
        double umin, umax, ymin, ymax, vmin, vmax;
        int section, code, outside;
    } cases[] = {
        {1, 2, 2, 3, 1, 2, 0, 0, 0},      // wholly inside
        {8, 12, 2, 3, 1, 2, 0, 1, 0},     // across the right edge
        {1, 2, 2, 3, -1, 2, 0, 4, 0},     // across the bottom edge
        {1, 2, 0, 3, 1, 2, 0, 2, 0},      // across the near plane
        {11, 12, 2, 3, 1, 2, 0, 0, 1},    // right of the window
        {1, 2, 1, 1, 1, 2, 1, 0, 1},      // on the near limit: outside with sections
        {1, 2, 1, 1, 1, 2, 0, 0, 0},      // and inside without
        {-1, 12, 0, 10, -1, 12, 0, 7, 0}, // across everything
    };
    for (const Case &k : cases) {
        int code = 7, outside = 0;
        hl_box_clip_code(k.umin, k.umax, k.ymin, k.ymax, k.vmin, k.vmax, k.section, &code, &outside);
        EXPECT_EQ(code, k.code) << k.umin << " " << k.ymin << " " << k.vmin;
        EXPECT_EQ(outside, k.outside) << k.umin << " " << k.ymin << " " << k.vmin;
    }
}

// A square across the window's right edge is cut there: its piece ends at
// the edge, and the new edge along it is not drawn.
TEST_F(HlCollectTest, AFaceAcrossTheWindowEdgeIsCutThere) {
    set_window(0, 4, 0, 10);
    square(2, 1, 6, 1, 5, 0x8003);
    HlObject *objects = nullptr;
    HlLineSet *lines = nullptr;
    int status = 0;
    ASSERT_EQ(collect(&objects, &lines, &status), 1);
    ASSERT_NE(objects, nullptr);
    ASSERT_EQ(objects->next, nullptr);
    const HlLoop *c = static_cast<const HlFace *>(objects->body)->contours;
    EXPECT_DOUBLE_EQ(c->box[0], 1);
    EXPECT_DOUBLE_EQ(c->box[2], 4);
    const HlRingCount count = hl_test_ring_count(c);
    EXPECT_EQ(count.nodes, 4);
    ASSERT_EQ(count.undrawn, 1);
    EXPECT_DOUBLE_EQ(count.undrawn_starts[0]->point->x, 4);
    EXPECT_DOUBLE_EQ(count.undrawn_starts[0]->next->point->x, 4);
    for (const HlVertex *v = c->ring->next; v != c->ring; v = v->next) {
        if (v->colour) {
            EXPECT_EQ(v->colour, 3);
        }
    }
    release_scene(objects, lines);
    EXPECT_EQ(hl_records_outstanding(), 0);
}

// The window split into 2 x 2 tiles: each face is collected exactly once in
// every tile it reaches into, its piece lies within the tile, and every
// record of the tile comes back.
TEST_F(HlCollectTest, FourTilesCollectEachFaceOncePerTileItTouches) {
    square(2, 1, 4, 1, 4);  // the lower left tile only
    square(4, 3, 8, 3, 8);  // all four tiles
    box(6, 6, 1, 8, 8, 3);  // the lower right tile only
    std::map<std::pair<int, int>, std::multiset<double>> found;  // tile -> depth of each face
    auto work = [&](int column, int row) {
        HlObject *objects = nullptr;
        HlLineSet *lines = nullptr;
        int status = 0;
        double box[6];
        EXPECT_EQ(hl_collect_tile(5, 0, "", 0, 0, 0, 1, 24, 2.0, &objects, &lines, box, &status), 1);
        const ViewParameters &v = view_parameters();
        for (const HlObject *f : hl_faces_of(objects)) {
            found[{column, row}].insert(f->ymin);
            const double *b = box_of(f);
            EXPECT_GE(b[0], v.xmin - 1e-9);
            EXPECT_LE(b[2], v.xmax + 1e-9);
            EXPECT_GE(b[1], v.ymin - 1e-9);
            EXPECT_LE(b[3], v.ymax + 1e-9);
        }
        release_scene(objects, lines);
        EXPECT_EQ(hl_records_outstanding(), 0);
        return kHlTileDone;
    };
    uint32_t bytes = 0;
    double seconds = -1;
    ASSERT_EQ(hl_run_tiles(&view_parameters(), 2, 2, work, &bytes, &seconds), 1);
    const std::map<std::pair<int, int>, std::multiset<double>> expected = {
        {{0, 0}, {2, 4}}, {{1, 0}, {4, 6}}, {{0, 1}, {4}}, {{1, 1}, {4}}};
    EXPECT_EQ(found, expected);
    EXPECT_GT(bytes, 0u);
    EXPECT_GE(seconds, 0.0);
    EXPECT_EQ(view_parameters().xmax, 10);
}

// Vector series: a segment with pen word 0 leaves a gap, so two polylines
// of one and two segments; a segment beyond the window is dropped.
TEST_F(HlCollectTest, VectorSeriesBecomePolylines) {
    const int pen = 0x8002;
    const int h = vertex_array({{1, 2, 1}, {2, 2, 1}, {3, 2, 1}, {4, 2, 1}, {5, 2, 1}, {20, 2, 1}},
                               {0, pen, 0, pen, pen, pen});
    int id = 0;
    ASSERT_EQ(build_vector_series_item(1, 6, h, 0, 0, nullptr, nullptr, &id), 1);
    HlObject *objects = nullptr;
    HlLineSet *lines = nullptr;
    int status = 0;
    ASSERT_EQ(collect(&objects, &lines, &status), 1);
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->next, nullptr);
    EXPECT_EQ(lines->type_bits, 3u | 32u);
    int segments = 0;
    std::set<const HlEdge *> ends;
    for (const HlEdge *e = lines->segments; e; e = e->next_segment) {
        ++segments;
        EXPECT_EQ(e->colour, 2);
        ASSERT_NE(e->segment_end, nullptr);
        ends.insert(e->segment_end);
        EXPECT_LE(e->segment_end->point->x, 10 + 1e-9);
    }
    EXPECT_EQ(segments, 4);  // 1-2, 3-4, 4-5 and 5-10 (cut at the window)
    EXPECT_DOUBLE_EQ(lines->box[2], 10);
    release_scene(objects, lines);
    EXPECT_EQ(hl_records_outstanding(), 0);
}

// The frame matrix takes a point of the hidden-line frame back to the model
// point it came from, in a view along a skew direction from an eye point:
// its rows are the stored rows of the view's rotation (the inverse of the
// rotation that takes model points into the frame).
TEST_F(HlCollectTest, TheFrameMatrixTakesFramePointsBackToTheModel) {
    view_state().box_max[0] = view_state().box_max[1] = view_state().box_max[2] = 5;
    const double direction[3] = {1, 2, -0.5}, eye[3] = {-3, 4, 7};
    std::copy(direction, direction + 3, view_parameters().direction);
    std::copy(eye, eye + 3, view_parameters().eye);
    view_state().requested_view = kViewDirection;
    setup_view_projection();
    hl_set_frame_matrix();
    const double p[3] = {1.5, -2, 4};
    double v[4] = {0, 0, 0, 1};
    world_to_view(p, v);
    double back[4];
    const int four = 4;
    mat_vec_mult(four, &hl_state().frame_matrix[0][0], v, back);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(back[k] / back[3], p[k], 1e-12);
}

// A named selection takes an index name of at most 132 characters: a longer
// or empty one is refused with a message and nothing is read beyond it.
TEST_F(HlCollectTest, IndexNamesAreBounded) {
    square(2, 1, 4, 1, 4);
    HlObject *objects = nullptr;
    HlLineSet *lines = nullptr;
    int status = 0;
    double box[6];
    const std::string name(200, 'A');
    std::string text;
    set_output_sink([&](const std::string &line) { text += line + "\n"; });
    EXPECT_EQ(hl_collect_tile(7, 200, name.c_str(), 0, 0, 0, 1, 24, 2.0, &objects, &lines, box, &status), 0);
    EXPECT_EQ(hl_collect_tile(7, 0, name.c_str(), 0, 0, 0, 1, 24, 2.0, &objects, &lines, box, &status), 0);
    reset_output_sink();
    EXPECT_NE(text.find("index name is too long"), std::string::npos) << text;
    // A name that no index has collects nothing and succeeds.
    EXPECT_EQ(hl_collect_tile(7, 4, "NONE", 0, 0, 0, 1, 24, 2.0, &objects, &lines, box, &status), 1);
    EXPECT_EQ(objects, nullptr);
}

}  // namespace

namespace {

// In the two-pass mode an arc is drawn as a polyline of its points at the
// advanced approximation count (a half circle at 24 segments per circle has
// 12); an arc that would need more points than the arc list holds is left
// out with a message, never written past the list.
TEST_F(HlCollectTest, TwoPassArcsArePolylinesOfABoundedPointList) {
    const double centre[3] = {5, 2, 5}, start[3] = {1, 0, 0}, normal[3] = {0, -1, 0};
    int id = 0;
    ASSERT_EQ(build_arc_item(1, centre, start, normal, 3, kPi, 0x8004, &id), 1);
    // On an 800 x 600 page the arc is more than the share of the window
    // below which the two-pass variant lowers the count.
    const PageRectangle saved_page = page_rectangle();
    const int x0 = 0, x1 = 799, y0 = 0, y1 = 599;
    set_page_rectangle(&x0, &x1, &y0, &y1);
    const double wmin = 0, wmax = 10;
    compute_window_mapping(wmin, wmax, wmin, wmax);
    hl_state().qsx_mode = 1;
    hl_state().advanced_approx = 24;
    HlObject *objects = nullptr;
    HlLineSet *lines = nullptr;
    int status = 0;
    ASSERT_EQ(collect(&objects, &lines, &status), 1);
    ASSERT_NE(lines, nullptr);
    int segments = 0;
    for (const HlEdge *e = lines->segments; e; e = e->next_segment) {
        ++segments;
        EXPECT_EQ(e->colour, 4);
        EXPECT_NEAR(std::hypot(e->point->x - 5, e->point->z - 5), 3, 1e-9);
    }
    EXPECT_EQ(segments, 12);
    EXPECT_EQ(hl_state().approx_count, 12);
    release_scene(objects, lines);

    hl_state().advanced_approx = 1000;  // 500 segments: more than the list holds
    std::string text;
    set_output_sink([&](const std::string &line) { text += line + "\n"; });
    ASSERT_EQ(collect(&objects, &lines, &status), 1);
    reset_output_sink();
    EXPECT_EQ(lines, nullptr);
    EXPECT_NE(text.find("arc list"), std::string::npos) << text;
    page_rectangle() = saved_page;
}

}  // namespace

namespace {

// A perspective view from (0, -100, 0) along +y: a square that reaches past
// the right wedge plane is cut there, and after the projection its box ends
// at the window's right edge; a square inside keeps its projected size.
TEST_F(HlCollectTest, PerspectiveScenesAreCutByTheWedgeAndProjected) {
    ViewParameters &v = view_parameters();
    const double eye[3] = {0, -100, 0}, dir[3] = {0, 1, 0};
    std::copy(eye, eye + 3, v.eye);
    std::copy(dir, dir + 3, v.direction);
    v.window_width = 20;
    v.pixel_aspect = 1;
    v.view_angle = kPi / 3;
    v.projection_distance = 10 / std::tan(kPi / 6);
    v.near_offset = 1;
    set_view_from_eye();
    const double d = v.projection_distance, xmax = v.xmax;
    square(0, -20, 20, -20, 20);
    square(10, 0, 200, -20, 20);
    HlObject *objects = nullptr;
    HlLineSet *lines = nullptr;
    int status = 0;
    double box[6];
    ASSERT_EQ(hl_collect_tile(5, 0, "", 0, 0, 0, 1, 24, 2.0, &objects, &lines, box, &status), 1);
    ASSERT_NE(objects, nullptr);
    ASSERT_NE(objects->next, nullptr);
    const double *near_box = box_of(objects), *far_box = box_of(objects->next);
    EXPECT_NEAR(near_box[0], -20 * d / 100, 1e-9);
    EXPECT_NEAR(near_box[2], 20 * d / 100, 1e-9);
    EXPECT_NEAR(far_box[0], 0, 1e-9);
    EXPECT_NEAR(far_box[2], xmax, 1e-9);
    EXPECT_NEAR(box[3], xmax, 1e-9);  // the scene box is projected too
    release_scene(objects, lines);
    EXPECT_EQ(hl_records_outstanding(), 0);
}

}  // namespace

namespace {

// Items on hidden layers and annotations are left out; in the two-pass
// mode a surface is collected in the second pass only, so once.
TEST_F(HlCollectTest, ItemsAreFilteredByLayerTypeAndPass) {
    square(2, 1, 4, 1, 4);
    const int h = vertex_array({{5, 3, 5}, {8, 3, 5}, {8, 3, 8}, {5, 3, 8}}, {0x8001, 0x8001, 0x8001, 0x8001});
    const double normal[3] = {0, -1, 0};
    int id = 0;
    ASSERT_EQ(build_surface_item(7, 4, h, normal, 0, 0, nullptr, &id), 1);  // stored on layer 6
    const double at[3] = {2, 1, 2};
    const int lengths[1] = {4};
    ASSERT_EQ(build_annotation_item(at, 1, 0, 0, 1, 1, 0x8001, 0, 0, 0, 1, lengths, "TEXT", &id), 1);
    HlObject *objects = nullptr;
    HlLineSet *lines = nullptr;
    int status = 0;
    ASSERT_EQ(collect(&objects, &lines, &status), 1);
    EXPECT_EQ(hl_faces_of(objects).size(), 2u);
    release_scene(objects, lines);
    set_layer_shown(6, 0);
    ASSERT_EQ(collect(&objects, &lines, &status), 1);
    ASSERT_EQ(hl_faces_of(objects).size(), 1u);
    EXPECT_EQ(objects->ymin, 2);
    release_scene(objects, lines);
    set_layer_shown(6, 1);
    hl_state().qsx_mode = 1;
    ASSERT_EQ(collect(&objects, &lines, &status), 1);
    EXPECT_EQ(hl_faces_of(objects).size(), 2u);
    EXPECT_EQ(hl_state().pass, 2);
    release_scene(objects, lines);
}

}  // namespace
