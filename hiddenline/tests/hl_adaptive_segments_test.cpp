// The screen-sized segment counts of the two-pass variant: a pipe that
// takes a small share of the window is built with fewer segments, never
// fewer than the minimum and never an odd number; a large one, one partly
// outside the window, or any item outside the two-pass variant keeps the
// request's count; a pipe run on to a tee, and a tee, take 128.
#include <gtest/gtest.h>

#include <string>

#include "graphics/projection/window_mapping.h"
#include "hiddenline/collect/hl_adaptive_segments.h"
#include "hiddenline/tests/hl_collect_fixture.h"
#include "model/build/item_builders.h"
#include "model/store/item_chain.h"

namespace {

class HlAdaptiveSegments : public HlCollectTest {
protected:
    void SetUp() override {
        HlCollectTest::SetUp();
        // 800 x 600 pixels over ten units of height: 59.9 pixels a unit.
        saved_page_ = page_rectangle();
        const int x0 = 0, x1 = 799, y0 = 0, y1 = 599;
        set_page_rectangle(&x0, &x1, &y0, &y1);
        const double xmin = 0, xmax = 10, ymin = 0, ymax = 10;
        compute_window_mapping(xmin, xmax, ymin, ymax);
        hl_state().qsx_mode = 1;
    }
    void TearDown() override {
        page_rectangle() = saved_page_;
        HlCollectTest::TearDown();
    }
    PageRectangle saved_page_;
    // A cylinder (kind 4) or dished end (7) from (x, 2, 5) along axis.
    static const ItemRecord *pipe(int kind, double x, double radius, const double axis[3]) {
        const double a[3] = {x, 2, 5}, b[3] = {x + axis[0], 2 + axis[1], 5 + axis[2]}, up[3] = {0, 0, 1};
        int id = 0;
        EXPECT_EQ(build_pipe_item(kind, 1, a, kind == 7 ? up : b, kind == 7 ? axis : up, radius,
                                  kind == 7 ? 0.5 : radius, 0, 0, 0x8001, nullptr, 0, &id),
                  1);
        return item_find_by_id(id);
    }
};

TEST_F(HlAdaptiveSegments, ThePipesShareOfTheWindowSetsItsCount) {
    const double along_z[3] = {0, 0, 3}, slanted[3] = {2, 2, 0};
    struct Case {
        const char *what;
        int kind;
        double x, radius;
        const double *axis;
        bool two_pass, non_orthogonal, extended;
        int request, expected;
    };
    // A diameter of one unit is 60 of 599 pixels: sqrt(0.1) x 48 = 15, made
    // even; 0.2 units give 12 pixels, sqrt(0.02) x 48 = 6, raised to 8; four
    // units (240 pixels, 0.4 of the window) are above the threshold 0.2.
    const Case cases[] = {
        {"a pipe a tenth of the window", 4, 5, 0.5, along_z, true, false, false, 48, 16},
        {"a thin pipe: the minimum", 4, 5, 0.1, along_z, true, false, false, 48, 8},
        {"a pipe larger than the threshold", 4, 5, 2, along_z, true, false, false, 48, 48},
        {"a request already below the screen's count", 4, 5, 0.5, along_z, true, false, false, 12, 12},
        {"outside the two-pass variant", 4, 5, 0.5, along_z, false, false, false, 48, 48},
        {"a pipe outside the window", 4, -2, 0.5, along_z, true, false, false, 48, 48},
        {"run on to a tee", 4, 5, 0.5, along_z, true, false, true, 48, 128},
        {"slanted to the view with HIDE_MODE_NON_ORTHOGONAL", 4, 5, 0.5, slanted, true, true, false, 48, 48},
        {"upright with HIDE_MODE_NON_ORTHOGONAL", 4, 5, 0.5, along_z, true, true, false, 48, 16},
        // A dished end scales its own count: sqrt(0.1) x 40 = 12.
        {"a dished end", 7, 5, 0.5, along_z, true, false, false, 40, 12},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        hl_state().qsx_mode = c.two_pass;
        hl_state().non_orthogonal = c.non_orthogonal;
        const ItemRecord *item = pipe(c.kind, c.x, c.radius, c.axis);
        ASSERT_NE(item, nullptr);
        int count = c.request;
        hl_adaptive_segments(item, c.extended, &count);
        EXPECT_EQ(count, c.expected);
    }
}

TEST_F(HlAdaptiveSegments, ATeeTakes128AndOtherItemsKeepTheirCount) {
    const double tee[9] = {5, 2, 5, 1, 0, 0, 0, 0, 1};
    int id = 0;
    ASSERT_EQ(build_tee_item(1, tee, 0.2, 0.1, 0x8001, nullptr, &id), 1);
    int count = 48;
    hl_adaptive_segments(item_find_by_id(id), false, &count);
    EXPECT_EQ(count, 128);
    const int h = vertex_array({{1, 2, 1}, {2, 2, 1}, {2, 2, 2}, {1, 2, 2}}, {0x8001, 0x8001, 0x8001, 0x8001});
    const double normal[3] = {0, -1, 0}, up[3] = {0, 0, 1};
    ASSERT_EQ(build_solid_item(1, 4, normal, h, 1, 0, 0, up, 3, 0, 0, nullptr, &id), 1);
    count = 48;
    hl_adaptive_segments(item_find_by_id(id), false, &count);
    EXPECT_EQ(count, 48);
}

}  // namespace
