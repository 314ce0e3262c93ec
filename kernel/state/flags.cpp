// Result flags of the command language and the per-command kernel state.
#include "kernel/state/flags.h"

#include "kernel/state/hooks.h"
#include "kernel/messages/output.h"

static KernelFlags g_flags;
static KernelHooks g_hooks;

KernelFlags &kernel_flags() { return g_flags; }
KernelHooks &kernel_hooks() { return g_hooks; }

extern "C" {

int get_iferr(void) { return g_flags.if_error; }
void set_iferr(int code) { g_flags.if_error = code; }

void set_iferr_state(int value) {
    g_flags.if_error = value;
    g_flags.error_pending = 0;
}

int iferr_test_and_mark(void) {
    if (g_flags.if_error || g_flags.error_pending) {
        g_flags.if_error = 3;
        g_flags.error_pending = 0;
        return 1;
    }
    return 0;
}

void set_error_pending(int on) { g_flags.error_pending = on ? 1 : 0; }

int ifyes_is_true(void) { return g_flags.if_yes == 1; }
void set_ifyes(int value) { g_flags.if_yes = value ? 1 : -1; }
int get_ifyes(void) { return g_flags.if_yes; }

int get_last_status(void) { return g_flags.global_status; }
void set_last_status(int status) { g_flags.global_status = status; }

int messages_are_suppressed(void) { return g_flags.messages_suppressed; }
void set_messages_suppressed(int on) { g_flags.messages_suppressed = on ? 1 : 0; }
int messages_suppressed_in_macro(void) { return g_flags.messages_suppressed && g_flags.command_file_running; }

int set_command_file_running(int on) {
    g_flags.command_file_running = on ? 1 : 0;
    return 1;
}
int command_file_is_running(void) { return g_flags.command_file_running; }

int break_key_pressed(void) {
    if (g_flags.break_polling && g_hooks.poll_break_key && g_hooks.poll_break_key()) g_flags.break_state = 1;
    return g_flags.break_polling ? g_flags.break_state : 0;
}

void set_break_polling(int on) { g_flags.break_polling = on ? 1 : 0; }

int end_of_command_reset(void) {
    int brk = break_key_pressed();
    if (brk) {
        if (output_has_started()) {
            output_beep();
            reset_message_line_counters();
        }
        g_flags.break_state = 0;
        // A break inside a command file stops at the interrupt level.
        if (g_flags.command_file_running && !g_flags.input_locked) {
            g_flags.command_file_running = 0;
            if (g_hooks.enter_interrupt) g_hooks.enter_interrupt();
        }
    }
    message_flush();
    return brk;
}

void show_graphics_window(void) {
    if (g_hooks.show_graphics) g_hooks.show_graphics();
    g_flags.dialogue_active = 0;
}

void show_dialogue_window(void) {
    if (g_flags.input_locked) return;
    if (g_hooks.show_dialogue) g_hooks.show_dialogue();
    g_flags.dialogue_active = 1;
}

int dialogue_is_input_window(void) { return g_flags.dialogue_active; }

}  // extern "C"
