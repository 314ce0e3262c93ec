// The macro-thread table with its timers on the program's event loop, the
// MTHREAD statement's request block, and the setters of the IF flags.
#include "cmdlang/command_files/macro_threads.h"

#include <cstring>
#include <string>

#include "cmdlang/command_files/file_control.h"
#include "cmdlang/input/input_levels.h"
#include "cmdlang/messages/message_lines.h"
#include "kernel/state/flags.h"
#include "kernel/messages/output.h"
#include "platform/event_loop.h"

namespace {

// One entry of the thread table, found by its index, which a thread in use also holds in number. A
// free slot has -1 in number, state and interval, so assigning a default-made slot is all it takes
// to free one.
struct MacroThreadSlot {
    int number = -1;
    int state = -1;  // -1 free, 1 running, 2 paused
    int interval = -1;
    int timer_id = 0;
    char text[132] = {};
};

// Gathered by the thread_request setters and acted on by thread_request_run. Once refused is set
// it stays set until thread_request_clear, so one bad value drops the whole request.
struct ThreadRequest {
    int action = 0;
    int thread = 0;
    int period = 0;
    char command[132] = {};
    bool refused = false;
};

MacroThreadSlot g_slots[kMacroThreadSlots];
int g_tick_guard = 2;  // 1 while a thread's line runs
ThreadRequest g_request;

// An error line that leaves the rest of the statement to be read.
void request_error(const char *text) { cmd_report_line(text, kSeverityError, 1, 1, 1, 0); }

void free_slot(MacroThreadSlot &s) { s = MacroThreadSlot(); }

// A tick that arrives while another thread's line runs is dropped, not queued; that thread waits
// for its next tick. The test stands here only, so a direct call of macro_thread_tick is not held
// back.
void on_timer(int id) {
    if (g_tick_guard == 2) macro_thread_tick(id);
}

// Reads number and interval from the slot, so both must be filled in first.
void start_timer(const MacroThreadSlot &s) {
    event_loop_set_timer(kMacroThreadTimerBase + s.number, s.interval, on_timer);
}

bool slot_number_ok(int number) { return number >= 0 && number < kMacroThreadSlots; }

}  // namespace

extern "C" {

// Modes 1 to 4 start, kill, pause and wake one thread; 5 to 7 kill, pause and wake every thread in
// use; 0 clears the table. status must not be null: it is set to 0 at once and to -1 on refusal.
void macro_thread_control(int mode, int number, int interval, const char *text, int *status) {
    *status = 0;
    if (mode >= 1 && mode <= 4 && !slot_number_ok(number)) {
        *status = -1;
        return;
    }
    switch (mode) {
        case 0:
            macro_thread_reset_slots();
            return;
        case 1: {
            MacroThreadSlot &s = g_slots[number];
            // A paused thread counts as active too, so its number must be killed before it can be
            // started again.
            if (s.state != -1) {
                vel_printf("Thread %d is already active !\n", number);
                *status = -1;
                return;
            }
            s.number = number;
            s.interval = interval;
            s.timer_id = kMacroThreadTimerBase + number;
            // The slot keeps its own copy, cut at 131 characters; a null text becomes an empty
            // line.
            std::snprintf(s.text, sizeof s.text, "%s", text ? text : "");
            s.state = 1;
            start_timer(s);
            return;
        }
        case 2:
        case 3:
        case 4: {
            MacroThreadSlot &s = g_slots[number];
            if (s.state == -1) {
                vel_printf("Thread %d is not active !\n", number);
                *status = -1;
                return;
            }
            if (mode == 4) {
                start_timer(s);
                s.state = 1;
                return;
            }
            event_loop_kill_timer(kMacroThreadTimerBase + number);
            // Pausing keeps the number, interval and text in the slot, which is what lets mode 4
            // set the timer again.
            if (mode == 2) free_slot(s);
            else s.state = 2;
            return;
        }
        case 5:
        case 6:
        case 7:
            for (MacroThreadSlot &s : g_slots) {
                if (s.state == -1) continue;
                if (mode == 7) {
                    start_timer(s);
                    s.state = 1;
                    continue;
                }
                // The timer goes first, because free_slot resets the number its id is made from.
                event_loop_kill_timer(kMacroThreadTimerBase + s.number);
                if (mode == 5) free_slot(s);
                else s.state = 2;
            }
            return;
        default:
            vel_printf("Warning, unknown macro thread mode !\n");
    }
}

// Gives 0 for a free or out-of-range slot, the thread number for a paused one, and otherwise the
// result of the line it ran.
int macro_thread_tick(int timer_id) {
    const int n = timer_id - kMacroThreadTimerBase;
    if (!slot_number_ok(n) || g_slots[n].state == -1) {
        vel_printf("Thread %d is not active !\n", n);
        return 0;
    }
    MacroThreadSlot &s = g_slots[n];
    if (s.state == 2) return n;
    const std::string text = s.text;  // the line may stop its own thread
    g_tick_guard = 1;
    const int result = prs_eparser_batline(text.c_str());
    g_tick_guard = 2;
    return result;
}

int macro_thread_runner_idle(void) { return g_tick_guard == 2; }

void macro_thread_list(void) {
    vel_printf("\n");
    for (const MacroThreadSlot &s : g_slots)
        if (s.number != -1) vel_printf("(%d) %d %d %d %s \n", s.number, s.state, s.interval, s.timer_id, s.text);
    vel_printf("\n");
}

// Touches the table only; macro_thread_kill_all also stops the timers.
void macro_thread_reset_slots(void) {
    for (MacroThreadSlot &s : g_slots) free_slot(s);
}

void macro_thread_kill_all(void) {
    for (MacroThreadSlot &s : g_slots) {
        if (s.state == -1) continue;
        event_loop_kill_timer(kMacroThreadTimerBase + s.number);
        free_slot(s);
    }
}

void set_iferr_ifyes(int iferr, int ifyes) {
    set_iferr(iferr);
    kernel_flags().if_yes = ifyes;
}

void cmd_set_ifyes_no(void) { set_ifyes(0); }
void cmd_set_ifyes_yes(void) { set_ifyes(1); }

void thread_request_clear(void) { g_request = ThreadRequest(); }

// Thread 0 is accepted here and means all threads when the request is run.
void thread_request_set_thread(int number) {
    if (g_request.refused) return;
    if (number > 127 || number < 0) {
        request_error("Bad thread identifier");
        g_request.refused = true;
        return;
    }
    g_request.thread = number;
}

void thread_request_set_action(int action) { g_request.action = action; }

void thread_request_set_command(const char *text) {
    if (g_request.refused) return;
    // 131 characters and the closing zero fill the 132-byte buffer exactly; a longer command is
    // refused, not cut.
    if (std::strlen(text ? text : "") > 131) {
        request_error("String too long");
        g_request.refused = true;
        return;
    }
    std::snprintf(g_request.command, sizeof g_request.command, "%s", text ? text : "");
}

void thread_request_set_period(int period) { g_request.period = period; }

void thread_request_run(void) {
    if (g_request.refused) return;
    // Starting needs a thread number: without this test, action 1 would become 4 below and wake
    // slot 0.
    if (g_request.thread == 0 && g_request.action == 1) {
        request_error("Warning, the ALL option is available only for KILL, PAUSE and AWAKE");
        return;
    }
    int action = g_request.action;
    // Turns the one-thread action into its form for all threads: kill 2 becomes 5, pause 3 becomes
    // 6, wake 4 becomes 7.
    if (g_request.thread == 0) action += 3;
    int status = 0;
    macro_thread_control(action, g_request.thread, g_request.period, g_request.command, &status);
    if (status != 0) request_error("Error in creating the new thread");
}

void thread_list(void) { macro_thread_list(); }

}  // extern "C"
