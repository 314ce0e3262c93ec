// The time of a hidden-line or shaded picture split into whole hours,
// minutes and the seconds left with their fraction.
#include <gtest/gtest.h>

#include "commands/display/picture_runs.h"

namespace {

TEST(SplitSeconds, HoursMinutesAndTheSecondsLeft) {
    struct Case {
        double seconds, hours, minutes, rest;
    };
    const Case cases[] = {
        {0.0, 0, 0, 0.0},     {59.25, 0, 0, 59.25},     {61.0, 0, 1, 1.0},
        {3599.5, 0, 59, 59.5}, {3725.5, 1, 2, 5.5},     {7200.0, 2, 0, 0.0},
        {90061.75, 25, 1, 1.75},
    };
    for (const Case &c : cases) {
        double values[4] = {-1, -1, -1, -1};
        split_seconds(c.seconds, values);
        EXPECT_EQ(values[1], c.hours) << c.seconds;
        EXPECT_EQ(values[2], c.minutes) << c.seconds;
        EXPECT_DOUBLE_EQ(values[3], c.rest) << c.seconds;
        EXPECT_EQ(values[0], -1) << "the count is not touched";
    }
}

}  // namespace
