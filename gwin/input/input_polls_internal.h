// The state of the input polls, shared only with their test support,
// which puts it back to its start.
#pragma once

#include <chrono>

namespace gwin_internal {

using PollClock = std::chrono::steady_clock;

struct PollState {
    int left = 0, middle = 0, right = 0;  // press flags of the input poll
    int held = 0;                          // held-button code of the drag poll
    bool ticked = false;
    PollClock::time_point tick;
};

extern PollState g_poll;

}  // namespace gwin_internal
