// The small event loop of the text-only mode: repeating timers, identified
// by number like the timers of a window, and waiting for input on a file
// descriptor while the timers that fall due are dispatched.
#pragma once

extern "C" {
// Called with the timer's id each time it falls due.
typedef void (*EventTimerCallback)(int id);

// Starts (or restarts) the repeating timer id with the interval in
// milliseconds (at least 1); the callback runs on each tick.
void event_loop_set_timer(int id, int interval_ms, EventTimerCallback callback);
// Stops the timer id; nothing when it does not run.
void event_loop_kill_timer(int id);
// Dispatches the timers that fall due for the given time (seconds, a
// negative time counts as 0), then returns.
void event_loop_run_for(double seconds);
// Waits until fd is readable, dispatching timers meanwhile; 1 when it is
// readable, 0 on an error of the wait.
int event_loop_wait_readable(int fd);
// Waits until the next timer falls due, at most timeout_ms (negative: no
// limit), and dispatches the timers then due. 0 at once when no timer runs
// (nothing could ever end the wait) unless a pump is set, else 1;
// with a pump it pumps once and waits at most a few milliseconds.
int event_loop_run_next(int timeout_ms);
// A program with windows of its own hands the waits of event_loop_run_for
// to its toolkit: the pump dispatches the toolkit's pending events and
// returns (null: the waits sleep). Typed lines may then run nested inside
// the wait, as they do in a window's message loop.
typedef void (*EventPump)(void);
void event_loop_set_pump(EventPump pump);
// 1 when a pump is set (a program with windows), else 0.
int event_loop_has_pump(void);
// Runs the pump once (the toolkit's pending events are dispatched), when
// one is set.
void event_loop_pump_once(void);
// Called with the descriptor each time a wait sees it readable (or hung up).
typedef void (*EventFdCallback)(int fd);
// Serves fd from every wait of this loop (event_loop_wait_readable,
// event_loop_run_for, event_loop_run_next): the callback runs when fd is
// readable. A second watch of the same fd replaces the callback.
void event_loop_watch_fd(int fd, EventFdCallback callback);
void event_loop_unwatch_fd(int fd);
}
