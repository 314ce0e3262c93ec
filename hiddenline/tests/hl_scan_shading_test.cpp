// Tests of the scan-line shading: the colour of pixels of small scenes of
// shaded faces (the nearest face wins, the colour changes where two faces
// pass through each other), and scenes that draw nothing.
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "graphics/projection/view_parameters.h"
#include "graphics/projection/window_mapping.h"
#include "hiddenline/collect/hl_collect_state.h"
#include "hiddenline/hl_scene_pools.h"
#include "hiddenline/hl_state.h"
#include "hiddenline/shading/hl_scan_shading.h"
#include "hiddenline/tests/hl_test_scene.h"

namespace {

using Pixels = std::map<std::pair<int, int>, int>;  // (column, row) -> colour

void record(const ScanSpan &span, void *context) {
    Pixels &pixels = *static_cast<Pixels *>(context);
    for (int c = span.first; c <= span.last; ++c) {
        auto key = std::make_pair(c, span.row);
        EXPECT_EQ(pixels.count(key), 0u) << "pixel drawn twice at " << c << "," << span.row;
        pixels[key] = span.colour;
    }
}

int at(const Pixels &p, int column, int row) {
    auto i = p.find({column, row});
    return i == p.end() ? 0 : i->second;
}

HlObject *shaded(HlObject *o, int colour) {
    HlFace *f = static_cast<HlFace *>(o->body);
    f->flags = (f->flags & ~kHlFaceShadeMask) | uint32_t(colour);
    return o;
}

// An extra segment on the face from (x, z0) to (x, z1) at the face's depth.
void add_segment(HlObject *o, double x, double z0, double z1) {
    HlFace *f = static_cast<HlFace *>(o->body);
    HlVertex *s = hl_vertex_new(), *e = hl_vertex_new();
    const double y0 = f->plane[3] - f->plane[0] * x - f->plane[2] * z0;
    const double y1 = f->plane[3] - f->plane[0] * x - f->plane[2] * z1;
    s->point = hl_test_point(x, y0, z0);
    e->point = hl_test_point(x, y1, z1);
    ++s->point->use_count;
    ++e->point->use_count;
    s->flags = e->flags = kHlVertexBase;
    s->colour = 1;
    s->next = e;
    e->next = f->segments;
    f->segments = s;
}

class HlScanShadingTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_view_ = view_parameters();
        saved_page_ = page_rectangle();
        hl_pools_free();
        hl_state() = HlState();
        const double lo[3] = {0, -50, 0}, hi[3] = {100, 50, 100};
        hl_set_tolerances(lo, hi);
        hl_collect() = HlCollectState();
        int x0 = 0, x1 = 100, y0 = 0, y1 = 100;
        set_page_rectangle(&x0, &x1, &y0, &y1);
        double wx0 = 0, wx1 = 100, wy0 = 0, wy1 = 100;
        compute_window_mapping(wx0, wx1, wy0, wy1);
    }
    void TearDown() override {
        hl_pools_free();
        hl_state() = HlState();
        hl_collect() = HlCollectState();
        view_parameters() = saved_view_;
        page_rectangle() = saved_page_;
    }
    Pixels scan(HlObject *objects) {
        Pixels p;
        EXPECT_EQ(hl_scan_faces(objects, record, &p), 1);
        return p;
    }
    ViewParameters saved_view_;
    PageRectangle saved_page_;
};

// Two overlapping squares: where they overlap the nearer one's colour,
// elsewhere each its own, outside both nothing; either way round.
TEST_F(HlScanShadingTest, TheNearestFaceGivesTheColour) {
    struct Case {
        double depth_a, depth_b;
        int overlap;
    };
    for (const Case &c : {Case{0, 5, 3}, Case{5, 0, 5}}) {
        SCOPED_TRACE(c.depth_a);
        HlObject *a = shaded(hl_test_square_face(0, 0, 40, c.depth_a), 3);
        a->next = shaded(hl_test_square_face(20, 20, 40, c.depth_b), 5);
        const Pixels p = scan(a);
        EXPECT_EQ(at(p, 30, 30), c.overlap);
        EXPECT_EQ(at(p, 10, 10), 3);
        EXPECT_EQ(at(p, 50, 50), 5);
        EXPECT_EQ(at(p, 10, 50), 0);
        EXPECT_EQ(at(p, 70, 30), 0);
        // Every covered row is filled across the union of the two.
        int row_30 = 0;
        for (int column = 0; column <= 100; ++column) row_30 += at(p, column, 30) != 0;
        EXPECT_NEAR(row_30, 60, 1);
        hl_pools_free();
    }
}

// Two faces through each other along x = 20 change colour exactly at the
// line where they meet, which the faces carry as an extra segment.
TEST_F(HlScanShadingTest, TheColourChangesWhereTwoFacesMeet) {
    HlObject *a = shaded(hl_test_square_face(0, 0, 40, 0), 3);
    HlObject *b = shaded(hl_test_square_face(0, 0, 40, 0), 5);
    hl_test_tilt(a, -1, 0, -20);  // y = x - 20
    hl_test_tilt(b, 1, 0, 20);    // y = 20 - x
    add_segment(a, 20, 0, 40);
    a->next = b;
    const Pixels p = scan(a);
    for (int column : {2, 10, 18}) EXPECT_EQ(at(p, column, 20), 3) << column;
    for (int column : {22, 30, 38}) EXPECT_EQ(at(p, column, 20), 5) << column;
}

// Nothing to fill: a face of shade colour 0, a face flat on one pixel row,
// a scene outside the window.
TEST_F(HlScanShadingTest, ScenesThatFillNothing) {
    struct Case {
        const char *what;
        HlObject *(*scene)();
    };
    const Case cases[] = {
        {"colour 0", [] { return shaded(hl_test_square_face(10, 10, 20, 0), 0); }},
        {"one row", [] { return shaded(hl_test_rectangle_face(10, 10, 40, 10.2, 0), 3); }},
        {"outside", [] { return shaded(hl_test_square_face(300, 300, 20, 0), 3); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(scan(c.scene()).empty());
        hl_pools_free();
    }
}

}  // namespace
