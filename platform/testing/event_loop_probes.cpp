// The event loop's timers, seen and stopped from the tests.
#include "platform/event_loop_timers.h"
#include "platform/testing/platform_testing.h"

int event_loop_timer_active(int id) { return event_loop_timers().count(id) ? 1 : 0; }

void event_loop_reset(void) { event_loop_timers().clear(); }
