// Suspending a level for the user: PAUSE, BREAK and the interrupt level
// (entered by BREAK, Esc or an "I" answer, left by DO or CALL alone), and
// the permission check that refuses a command by the kind of input level.
#include <cstring>
#include <string>

#include "cmdlang/input/input_levels.h"
#include "cmdlang/input/echo_step.h"
#include "cmdlang/input/input_state.h"
#include "cmdlang/input/interp_hooks.h"
#include "cmdlang/messages/message_lines.h"
#include "cmdlang/messages/print_text.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"

namespace {

std::string message_text(int group, int number) {
    char text[96];
    get_message_text_by_value(group, number, text);
    return text;
}

}  // namespace

extern "C" {

int cmd_pause(const char *text) {
    InputState &s = input_state();
    if (s.frame->kind == kLevelKeyboard) {
        std::string line = message_text(15, 23) + " PAUSE";
        cmd_report_line(line.c_str(), kSeverityError, 0, 0, 0, 0);
        return 0;
    }
    if (text && *text) cmd_print_text(text);
    hook_shell_show_prompt(message_text(2, 9).c_str());
    s.pause_pending = 1;
    s.check_flag = 1;
    s.waiting_reply = 1;
    s.dialogue_at_pause = dialogue_is_input_window();
    show_dialogue_window();
    return 1;
}

void cmd_answer_pause(const char *line) {
    InputState &s = input_state();
    cmd_reset_prompt();
    s.pause_pending = 0;
    s.check_flag = cmd_echo_or_step();
    if (line && (line[0] == 'I' || line[0] == 'i')) {
        cmd_enter_interrupt();
        return;
    }
    if (!s.dialogue_at_pause) show_graphics_window();
    s.request_pending = 0;
    cmd_parse_loop();  // the paused level goes on at its next statement
}

void cmd_enter_interrupt(void) {
    InputState &s = input_state();
    s.interrupt_mode = 1;
    s.interrupted_level = s.level;
    set_command_file_running(0);
    cmd_show_prompt(s.prompt);
    cmd_execute_text(" ", kLevelKeyboard);
}

void cmd_leave_interrupt(void) {
    InputState &s = input_state();
    if (!s.interrupt_mode && !s.interrupted_level) return;
    s.interrupt_mode = 0;
    s.interrupted_level = 0;
    mark_output_started();
    set_command_file_running(1);
    cmd_show_prompt(s.prompt);
    if (!s.dialogue_at_break) show_graphics_window();
}

void cmd_break(const char *text) {
    InputState &s = input_state();
    if (s.level == 0 || s.interrupt_mode) {
        cmd_error("Command not permitted from keyboard");
        return;
    }
    cmd_print_text(text && *text ? text : "<break> - Use DO to return to command file");
    s.dialogue_at_break = dialogue_is_input_window();
    show_dialogue_window();
    cmd_enter_interrupt();
}

int cmd_check_permission(int bits, const char *name) {
    InputState &s = input_state();
    const int kind = s.frame->kind;
    int number = 0;
    switch (kind) {
        case kLevelKeyboard:
            if (((bits & 0x04) && s.interrupt_mode) || (bits & 0x02)) number = s.interrupt_mode ? 21 : 23;
            break;
        case kLevelCommandFile:
        case kLevelGenerated:
        case kLevelSingleLine:
            if (bits & 0x08) number = 22;
            break;
        case kLevelReserved:
            if (bits & 0x10) number = 20;
            break;
        default:
            break;
    }
    if (!number) return 0;
    std::string line = message_text(15, number) + " " + (name ? name : "");
    cmd_report_line(line.c_str(), kSeverityError, kind != kLevelKeyboard, 0, 1, 1);
    return 1;
}

}  // extern "C"
