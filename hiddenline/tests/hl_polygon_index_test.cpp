// Tests of the index of the scene's polygons: the nearest polygon by depth
// (the earliest of equal depths), the polygons a box takes out (exactly
// those that overlap it, and the nearest one always, in depth order), and
// pieces put back being found again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hiddenline/hl_scene_pools.h"
#include "hiddenline/hl_state.h"
#include "hiddenline/polygon/clip_engine.h"
#include "hiddenline/testing/hiddenline_testing.h"
#include "hiddenline/tests/hl_test_scene.h"
#include "hiddenline/visibility/hl_polygon_index.h"
#include "hiddenline/visibility/hl_polygons.h"

namespace {

class HlPolygonIndexTest : public ::testing::Test {
protected:
    void SetUp() override {
        hl_pools_free();
        hl_state() = HlState();
        const double lo[3] = {0, -50, 0}, hi[3] = {100, 50, 100};
        hl_set_tolerances(lo, hi);
        clip_set_tolerance(hl_state().tol10);
    }
    void TearDown() override {
        EXPECT_EQ(clip_records_outstanding(), 0);
        clip_pools_free();
        hl_pools_free();
    }
    // A square's polygon named by its position in squares_.
    ClipPolygon *square(double x0, double z0, double size, double y) {
        HlObject *o = hl_test_square_face(x0, z0, size, y);
        squares_.push_back(o);
        ClipPolygon *p = hl_face_to_polygon(o, nullptr);
        EXPECT_NE(p, nullptr);
        return p;
    }
    // The names of a chain, in order.
    std::string names(const ClipPolygon *list) const {
        std::string out;
        for (; list; list = list->next)
            for (size_t k = 0; k < squares_.size(); ++k)
                if (hl_polygon_source(list) == squares_[k]) out += char('a' + k);
        return out;
    }
    std::vector<HlObject *> squares_;
};

// A row of squares 10 apart (a: x 0-8 at depth 5, b: 10-18 at 3, c: 20-28
// at 3, d: 30-38 at 1, e: 80-98 at 4): the nearest is d, then b before c
// (equal depths in the order given); a box takes out what overlaps it and
// the nearest, in depth order, and leaves the rest; a piece put back is
// the nearest again when it is.
TEST_F(HlPolygonIndexTest, ABoxTakesOutWhatOverlapsItAndTheNearest) {
    ClipPolygon *list = square(0, 0, 8, 5);
    ClipPolygon **tail = &list->next;
    for (auto [x, size, y] : {std::tuple<double, double, double>{10, 8, 3}, {20, 8, 3}, {30, 8, 1}, {80, 18, 4}}) {
        *tail = square(x, 0, size, y);
        tail = &(*tail)->next;
    }
    HlPolygonIndex index(hl_polygons_sorted(list));
    EXPECT_EQ(index.size(), 5);
    EXPECT_EQ(names(index.nearest()).substr(0, 1), "d");
    const double tol = hl_state().tol2;
    struct Case {
        const char *what;
        double box[4];
        const char *taken;
        int left;
    } cases[] = {
        {"a box over b and c", {12, 2, 22, 4}, "dbc", 2},        // d as the nearest
        {"a box touching nothing", {50, 50, 60, 60}, "b", 2},  // b, put back, is the nearest
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ClipPolygon *taken = index.take_overlapping(c.box, tol);
        EXPECT_EQ(names(taken), c.taken);
        EXPECT_EQ(index.size(), c.left);
        if (std::string(c.what) == "a box over b and c") {
            // b goes back: it is found again, and after a (depth 3 < 5).
            ClipPolygon *b = taken->next;
            taken->next = b->next;
            b->next = nullptr;
            index.insert_list(b);
            EXPECT_EQ(names(index.nearest()), "b");
        }
        hl_polygons_release(taken);
    }
    ClipPolygon *rest = index.take_all();
    EXPECT_EQ(names(rest), "ea");
    hl_polygons_release(rest);
    EXPECT_EQ(index.size(), 0);
    EXPECT_EQ(index.nearest(), nullptr);
}

// Boxes on the edge of overlapping: one that reaches the other's edge is
// taken, one a clear gap away is not; the index releases what it still
// holds when it goes.
TEST_F(HlPolygonIndexTest, TheOverlapRuleIsThePolygonMethods) {
    ClipPolygon *list = square(0, 0, 10, 1);
    list->next = square(40, 40, 10, 2);
    list->next->next = square(60, 60, 10, 3);
    HlPolygonIndex index(hl_polygons_sorted(list));
    const double tol = hl_state().tol2;
    const double touching[4] = {50, 50, 55, 55}, apart[4] = {51, 51, 55, 55};
    ClipPolygon *near = index.take_overlapping(apart, tol);
    EXPECT_EQ(names(near), "a");  // the nearest only
    index.insert_list(near);
    ClipPolygon *edge = index.take_overlapping(touching, tol);
    EXPECT_EQ(names(edge), "ab");
    hl_polygons_release(edge);
    EXPECT_EQ(index.size(), 1);
}

}  // namespace
