// The rubber outline of the point buffer on an off-screen graphics window:
// segments drawn as the points arrive, erased when points are backed up or
// the definition is cancelled, hidden edges and moves never drawn.
#include "commands/creation/point_buffer.h"
#include "graphics/display_state.h"
#include "graphics/tests/redraw_fixture.h"

namespace {

class RubberOutlineTest : public RedrawTest {
protected:
    void TearDown() override {
        buffer_release();
        RedrawTest::TearDown();
    }
    // Adds a point of the plane y = 0 (window x is world x, window y is
    // world z) coming from the previous one, in pen 2 or as given.
    void add(double x, double z, int pen = 2) {
        const double point[3] = {x, 0, z};
        buffer_add_point(pen, 0, 0, previous_, point, 0);
        std::memcpy(previous_, point, sizeof previous_);
    }
    static bool drawn(int x, int y) { return back(x, y) != kBlack; }

    double previous_[3] = {1, 0, 1};
};

TEST_F(RubberOutlineTest, SegmentsAppearAsPointsArriveAndGoWhenBackedUpOrCancelled) {
    buffer_start(1);
    add(9, 1);
    add(9, 8);
    EXPECT_TRUE(drawn(50, 10));
    EXPECT_TRUE(drawn(90, 50));
    // Backing up one point erases its segment only.
    buffer_back(1);
    EXPECT_FALSE(drawn(90, 50));
    EXPECT_TRUE(drawn(50, 10));
    // A hidden edge and a move draw nothing; the next segment is drawn.
    add(9, 5, -1);
    add(5, 8, 0);
    add(1, 8);
    EXPECT_FALSE(drawn(90, 30));
    EXPECT_FALSE(drawn(70, 65));
    EXPECT_TRUE(drawn(30, 80));
    // Cancelling erases the whole outline.
    line_cancel();
    EXPECT_FALSE(drawn(50, 10));
    EXPECT_FALSE(drawn(30, 80));
}

TEST_F(RubberOutlineTest, NothingIsDrawnWhileGraphicsOutputIsOff) {
    display_state().graphics_output_off = 1;
    buffer_start(1);
    add(9, 1);
    display_state().graphics_output_off = 0;
    EXPECT_FALSE(drawn(50, 10));
    // The point is kept all the same.
    EXPECT_EQ(point_buffer().last, 1);
}

}  // namespace
