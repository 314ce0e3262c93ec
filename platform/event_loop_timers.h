// The event loop's running timers by id, for the loop and its test support
// (the programs reach them only through event_loop.h).
#pragma once
#include <chrono>
#include <map>

#include "platform/event_loop.h"

using EventLoopClock = std::chrono::steady_clock;

struct EventLoopTimer {
    int interval_ms = 1;
    EventLoopClock::time_point due;
    EventTimerCallback callback = nullptr;
};

std::map<int, EventLoopTimer> &event_loop_timers();
