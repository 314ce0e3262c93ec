// GIN's start point on the off-screen window mapped at ten pixels a unit:
// the pixel of the point becomes the anchor of the next rubber band (with
// pick also that of the pointer events); a point outside the window is
// refused and changes neither.
#include <gtest/gtest.h>

#include "commands/panel/window_decorations.h"
#include "graphics/primitives/cursor_cross.h"
#include "gwin/input/event_store.h"
#include "gwin/testing/state_resets.h"
#include "gwin/tests/offscreen_fixture.h"
#include "kernel/state/flags.h"

namespace {

const ::testing::Environment *const kReleaseStaticData =
    ::testing::AddGlobalTestEnvironment(new ReleaseStaticData);

class GinStartPoint : public OffscreenTest {
protected:
    void SetUp() override {
        OffscreenTest::SetUp();
        map_ten_pixels_per_unit();
        event_store_reset();
        set_iferr(0);
    }
    static std::pair<int, int> request() {
        int x = -1, y = -1;
        get_cursor_request(&x, &y);
        return {x, y};
    }
};

TEST_F(GinStartPoint, ThePointsPixelAnchorsTheNextInput) {
    // The view looks along y: model x across, z up.
    const double first[3] = {5, 0, 3};
    gin_apply(first, 0);
    EXPECT_EQ(request(), std::make_pair(50, kYmax - 30));
    EXPECT_EQ(pointer_event_record().anchor_x, 0);
    EXPECT_EQ(get_iferr(), 0);

    const double picked[3] = {2, 4, 7};
    gin_apply(picked, 1);
    EXPECT_EQ(request(), std::make_pair(20, kYmax - 70));
    EXPECT_EQ(pointer_event_record().anchor_x, 20);
    EXPECT_EQ(pointer_event_record().anchor_y, kYmax - 70);

    const double outside[3] = {11, 0, 3};
    gin_apply(outside, 1);
    EXPECT_EQ(get_iferr(), 3);
    EXPECT_EQ(request(), std::make_pair(20, kYmax - 70));
    EXPECT_EQ(pointer_event_record().anchor_x, 20);
}

}  // namespace
