// Test support of the platform layer (library velko_platform_testing,
// linked only by test programs).
#pragma once

// 1 while the event loop's timer id runs.
int event_loop_timer_active(int id);
// Stops every timer of the event loop.
void event_loop_reset(void);
