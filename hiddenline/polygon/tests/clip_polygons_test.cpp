// The clipping engine's entries for hidden-line removal: a polygon split by
// another into the pieces inside and outside it with their depth ranges,
// and the untangling of a self-crossing polygon.
#include <gtest/gtest.h>

#include <cfloat>

#include "hiddenline/hl_scene_pools.h"
#include "hiddenline/polygon/tests/clip_test_regions.h"
#include "hiddenline/testing/hiddenline_testing.h"

namespace {

class ClipPolygonsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const double lo[3] = {-10, -10, -10}, hi[3] = {10, 10, 10};
        clip_set_tolerance_box(lo, hi);
        clip_set_eye_distance(0.0);
        // The plane y = 5 of the face the pieces come from.
        face = hl_face_new();
        const double plane[4] = {0, 1, 0, 5};
        for (int k = 0; k < 4; ++k) face->plane[k] = plane[k];
        source = hl_object_new();
        source->type_word = kHlObjectFace;
        source->body = face;
    }
    void TearDown() override {
        clip_pools_free();
        hl_pools_free();
    }
    ClipPolygon *polygon(const std::vector<Contour2> &contours) {
        ClipPolygon *p = clip_polygon_new();
        p->kind = kClipPolygonRegion;
        ClipRegion *r = test_region(contours);
        r->source = source;
        p->body = r;
        return p;
    }
    static double list_area(const ClipPolygon *list, int *count) {
        double a = 0;
        *count = 0;
        for (; list; list = list->next, ++*count) a += clip_region_area(static_cast<ClipRegion *>(list->body), nullptr);
        return a;
    }
    HlFace *face = nullptr;
    HlObject *source = nullptr;
};

TEST_F(ClipPolygonsTest, SplitGivesThePiecesInsideAndOutsideWithTheirDepths) {
    ClipPolygon *p = polygon({{{0, 0}, {2, 0}, {2, 2}, {0, 2}}});
    ClipPolygon *q = polygon({{{1, 1}, {3, 1}, {3, 3}, {1, 3}}});
    ClipPolygon *inside = nullptr, *outside = nullptr;
    double in_box[6] = {DBL_MAX, DBL_MAX, DBL_MAX, -DBL_MAX, -DBL_MAX, -DBL_MAX};
    double out_box[6] = {DBL_MAX, DBL_MAX, DBL_MAX, -DBL_MAX, -DBL_MAX, -DBL_MAX};
    double in_range[2] = {DBL_MAX, -DBL_MAX}, out_range[2] = {DBL_MAX, -DBL_MAX};
    ASSERT_EQ(clip_split_by_polygon(p, q, &inside, &outside, in_box, out_box, in_range, out_range), 1);
    int n_in = 0, n_out = 0;
    EXPECT_NEAR(list_area(inside, &n_in), 1.0, 1e-12);
    EXPECT_NEAR(list_area(outside, &n_out), 3.0, 1e-12);
    EXPECT_EQ(n_in, 1);
    EXPECT_EQ(n_out, 1);
    EXPECT_DOUBLE_EQ(inside->ymin, 5.0);
    EXPECT_DOUBLE_EQ(in_range[0], 5.0);
    EXPECT_DOUBLE_EQ(in_box[0], 1.0);
    EXPECT_DOUBLE_EQ(in_box[5], 2.0);
    EXPECT_DOUBLE_EQ(out_box[3], 3.0);
    // Both inputs are back as they were: four base vertices each.
    EXPECT_EQ(clip_contour_count(static_cast<ClipRegion *>(q->body)->first), 4);
    EXPECT_EQ(clip_contour_count(static_cast<ClipRegion *>(p->body)->first), 4);
    for (ClipPolygon *l : {inside, outside, p, q}) {
        while (l) {
            ClipPolygon *next = l->next;
            clip_polygon_release(l);
            l = next;
        }
    }
    EXPECT_EQ(clip_records_outstanding(), 0);
}

TEST_F(ClipPolygonsTest, FigureEightIsUntangledIntoTwoPolygons) {
    ClipPolygon *bow = polygon({{{0, 0}, {2, 2}, {2, 0}, {0, 2}}});
    ClipPolygon *list = nullptr;
    int changed = 0;
    ASSERT_EQ(clip_untangle_polygon(bow, &list, &changed), 1);
    EXPECT_EQ(changed, 1);
    int n = 0;
    EXPECT_NEAR(list_area(list, &n), 2.0, 1e-12);
    EXPECT_EQ(n, 2);
    for (ClipPolygon *l = list; l; l = l->next)
        EXPECT_EQ(clip_contour_is_hole(static_cast<ClipRegion *>(l->body)->first), 0);
    // A simple polygon comes back alone and unchanged.
    ClipPolygon *square = polygon({{{0, 0}, {1, 0}, {1, 1}, {0, 1}}});
    ClipPolygon *same = nullptr;
    ASSERT_EQ(clip_untangle_polygon(square, &same, &changed), 1);
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(same, square);
}

}  // namespace
