// The state of the polling wait: shared only with its test support, which
// puts it back to its start between cases, forces the synchronous mode and
// gives the wait a scripted event pump.
#pragma once

namespace gwin_internal {
// pollgo waits synchronously whatever the settings say (the point input
// of the display pipeline sets it around its wait).
extern int g_force_sync;
// Timer 3 (the input poll's limit) and timer 2 (the POLLING time-out) run.
extern int g_poll_timer_running;
extern int g_timeout_running;
// The poll focus control and its one-shot flag; the focus-released flag.
extern int g_focus_panel, g_focus_control, g_focus_once;
extern int g_focus_released;
// The text-only mode's pump: its event loop runs the timers. Without a
// screen no one can post input, so a wait there lasts only while a poll
// timer can still end it; macro-thread timers alone do not keep it.
int default_pump(int timeout_ms);
// The pump a wait runs (the default unless the tests script one).
extern int (*g_pump)(int timeout_ms);
// The window whose strokes are read, 0 none.
extern int g_stroke_window;
}  // namespace gwin_internal
