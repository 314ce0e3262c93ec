// Macro threads: numbered command lines that a repeating timer runs again
// and again, each tick as one nested command line. Timer ids are 100 + the
// thread number; a tick that arrives while a thread's line still runs is
// dropped. Also the MTHREAD statement's request block.
#pragma once

constexpr int kMacroThreadSlots = 128;
constexpr int kMacroThreadTimerBase = 100;

extern "C" {
// Modes: 0 free all slots (timers stay), 1 start, 2 stop, 3 pause, 4
// resume, 5 stop all, 6 pause all, 7 resume all. *status 0, or -1 with
// "Thread %d is already active !" / "Thread %d is not active !" when the
// slot is in the wrong state.
void macro_thread_control(int mode, int number, int interval, const char *text, int *status);
// Runs the line of the thread of a timer tick; returns its result, or the
// thread number for a paused thread.
int macro_thread_tick(int timer_id);
// 1 unless a thread's line is running (a tick then waits for the next one).
int macro_thread_runner_idle(void);
// Prints the table: an empty line, "(%d) %d %d %d %s " per thread, an
// empty line.
void macro_thread_list(void);
void macro_thread_reset_slots(void);
// Kills the timers of every thread and frees the slots.
void macro_thread_kill_all(void);

// IF-error flag and IF-yes result from two values; IF-yes to no or yes.
void set_iferr_ifyes(int iferr, int ifyes);
void cmd_set_ifyes_no(void);
void cmd_set_ifyes_yes(void);

// The MTHREAD statement, in the order its reductions call them. A refused
// thread number ("Bad thread identifier") or text ("String too long")
// leaves the statement doing nothing further.
void thread_request_clear(void);
void thread_request_set_thread(int number);
void thread_request_set_action(int action);
void thread_request_set_command(const char *text);
void thread_request_set_period(int period);
void thread_request_run(void);
void thread_list(void);

}
