// SLEEP's wait in whole milliseconds: rounding to the nearest millisecond,
// negative and over-long times, and a wait that lasts at least that long.
#include <gtest/gtest.h>

#include <chrono>
#include <climits>

#include "cmdlang/command_files/file_control.h"

namespace {

TEST(SleepTime, RoundsToWholeMilliseconds) {
    const struct {
        double seconds;
        int ms;
    } cases[] = {
        {-2, 0},       {0, 0},     {0.0004, 0},          {0.0006, 1},     {0.0015, 2},
        {1.5, 1500},   {2.9994, 2999}, {1e30, INT_MAX},  {-1e30, 0},
    };
    for (const auto &c : cases) EXPECT_EQ(sleep_milliseconds(c.seconds), c.ms) << c.seconds;
}

TEST(SleepTime, WaitsTheRoundedTime) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    cmd_sleep(-2);  // returns at once
    cmd_sleep(0.0004);
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(200));
    const Clock::time_point before = Clock::now();
    cmd_sleep(0.03);
    EXPECT_GE(Clock::now() - before, std::chrono::milliseconds(30));
}

}  // namespace
