// Insert placement decoding: defaults, overrides, scale factors and the
// placement frame from an angle, direction points and a rotation.
#include <gtest/gtest.h>

#include <cmath>

#include "commands/files/placement_decode.h"
#include "kernel/geometry/constants.h"
#include "kernel/state/pen_word.h"

namespace {

void expect_vec(const double *v, double x, double y, double z) {
    // The tolerance is needed because sines and cosines are not exact: the cosine of 90 degrees
    // comes out near 6e-17, not 0.
    EXPECT_NEAR(v[0], x, 1e-12);
    EXPECT_NEAR(v[1], y, 1e-12);
    EXPECT_NEAR(v[2], z, 1e-12);
}

class PlacementDecodeTest : public ::testing::Test {
protected:
    void SetUp() override { file_params_reset(); }
    // Bound once, before SetUp() runs, and used again after every reset, so file_params_reset()
    // has to refill the same object in place.
    FileCommandParams &p = file_params();
    PlacementContext context;
    PlacementDecoded out;
};

TEST_F(PlacementDecodeTest, NoOrientationLeavesTheFrameUntouched) {
    // A marker value: it is still 7 at the end only if the decoder leaves the frame alone.
    out.x_axis[0] = 7;
    file_params_set_name("part.mod", 0);
    insert_placement_decode(p, context, &out);
    EXPECT_EQ(out.status, 0);
    EXPECT_EQ(out.frame_flag, 0);
    EXPECT_EQ(out.x_axis[0], 7);
    EXPECT_EQ(out.plain_insert, 1);
    EXPECT_EQ(out.ind, 1);
    EXPECT_STREQ(out.name, "part.mod");
}

TEST_F(PlacementDecodeTest, AngleOf90TurnsTheFrame) {
    // The angle is in degrees and turns the frame about Z, taking X to (0, 1, 0) and Y to (-1, 0,
    // 0).
    p.angle = 90;
    insert_placement_decode(p, context, &out);
    EXPECT_EQ(out.frame_flag, 1);
    expect_vec(out.x_axis, 0, 1, 0);
    expect_vec(out.y_axis, -1, 0, 0);
    expect_vec(out.normal, 0, 0, 1);
}

TEST_F(PlacementDecodeTest, SmallScaleFactorsAreIgnoredNegativeApplied) {
    // 0 and 1e-5 are too small to use and leave their axes at 1; -2 is kept with its sign, and
    // that one factor is enough to set scale_flag.
    file_params_set_scale(0, 0.0);
    file_params_set_scale(1, 1e-5);
    file_params_set_scale(2, -2.0);
    insert_placement_decode(p, context, &out);
    EXPECT_EQ(out.scale_flag, 1);
    expect_vec(out.scale, 1, 1, -2);
}

TEST_F(PlacementDecodeTest, DirectionPointsAt80DegreesRefusedAt88Accepted) {
    struct Case {
        double degrees;
        int status;
    } cases[] = {{80, 1}, {88, 0}};
    for (const Case &c : cases) {
        // The parameters are shared, so the directions of the case before must be dropped first.
        file_params_reset();
        const double first[3] = {1, 0, 0};
        // Lies at the given angle from the first direction: 80 is 10 degrees off square and
        // refused, 88 is 2 off and accepted.
        const double second[3] = {std::cos(c.degrees * kRadiansPerDegree), std::sin(c.degrees * kRadiansPerDegree), 0};
        file_params_set_direction(first, second);
        PlacementDecoded decoded;
        insert_placement_decode(p, context, &decoded);
        EXPECT_EQ(decoded.status, c.status) << c.degrees;
        if (c.status == 0) {
            expect_vec(decoded.x_axis, 1, 0, 0);
            expect_vec(decoded.y_axis, 0, 1, 0);  // made exactly perpendicular
            expect_vec(decoded.normal, 0, 0, 1);
        }
    }
}

TEST_F(PlacementDecodeTest, DirectionPointAtTheCurrentPointIsRefused) {
    // The current point is the origin here, so the direction to this point has no length and gives
    // no X axis.
    const double at[3] = {0, 0, 0};
    file_params_set_direction(at, nullptr);
    insert_placement_decode(p, context, &out);
    EXPECT_EQ(out.status, 1);
}

TEST_F(PlacementDecodeTest, RotationTurnsYAboutX) {
    const double first[3] = {0, 0, 5};  // straight up: Y falls back to (0, 1, 0)
    file_params_set_direction(first, nullptr);
    file_params_set_rotation(90);
    insert_placement_decode(p, context, &out);
    // X points straight up, and X cross (0, 1, 0) is (-1, 0, 0), which is where a quarter turn
    // about X takes Y.
    expect_vec(out.x_axis, 0, 0, 1);
    expect_vec(out.normal, -1, 0, 0);
    expect_vec(out.y_axis, -1, 0, 0);
}

TEST_F(PlacementDecodeTest, OverridesReplaceThePartsOfThePenWord) {
    int colour = 4, dash = 2, thickness = 3;
    forpen(&context.pen_word, &colour, &dash, &thickness);
    // Part 0 replaces the colour and part 1 the dash, where 0 counts as a value given. Part 2 is
    // not set, so the thickness stays 3. Part 3 goes to out.colour and not into the pen word.
    file_params_set_range(0, 9);
    file_params_set_range(1, 0);
    file_params_set_range(3, 12);
    file_params_set_layer(5);
    file_params_set_count(1, 3);
    file_params_set_reference();
    file_params_set_name("x.mod", 1);
    insert_placement_decode(p, context, &out);
    int got_colour = 0, got_dash = 0, got_thickness = 0;
    splpen(&out.pen_word, &got_colour, &got_dash, &got_thickness);
    EXPECT_EQ(got_colour, 9);
    EXPECT_EQ(got_dash, 0);
    EXPECT_EQ(got_thickness, 3);
    EXPECT_EQ(out.colour, 12);
    EXPECT_EQ(out.layer, 5);
    EXPECT_EQ(out.count_i, 3);
    EXPECT_EQ(out.ind, 0);
    EXPECT_EQ(out.plain_insert, 0);
}

}  // namespace
