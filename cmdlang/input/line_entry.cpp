// The entry of every typed line: answer handlers take it first (a question,
// PAUSE, a STEP prompt), then the recall word AGAIN and the repeat sign "=";
// otherwise the line runs as a keyboard level.
#include <cstring>
#include <string>

#include "cmdlang/input/input_levels.h"
#include "cmdlang/input/echo_step.h"
#include "cmdlang/input/input_state.h"
#include "cmdlang/input/interp_hooks.h"
#include "cmdlang/text/string_services.h"
#include "cmdlang/text/text_copy.h"
#include "kernel/state/flags.h"

namespace {

constexpr int kLineMax = 132;

// The recall word AGAIN may be cut to three letters; blanks and tabs before
// and between the letters do not count, nor does case.
bool is_recall_word(const char *line) {
    return text_equal_ignoring_blanks(line, "AGA") || text_equal_ignoring_blanks(line, "AGAI") ||
           text_equal_ignoring_blanks(line, "AGAIN");
}

}  // namespace

extern "C" {

void cmd_line_entry(const char *line) {
    InputState &s = input_state();
    if (hook_popup_is_pending()) {
        // A pending popup menu takes the input: the line is dropped.
        hook_set_command_edit_text("");
        hook_popup_show_again();
        return;
    }
    char copy[kLineMax + 1];
    text_copy_cut(copy, line, sizeof copy);
    if (std::strcmp(copy, "do") != 0 && std::strcmp(copy, "DO") != 0) {
        if (!s.dialogue_at_pause) show_graphics_window();
        if (!s.dialogue_at_step) show_graphics_window();
        if (!s.dialogue_at_break) show_graphics_window();
    }
    std::string with_newline = std::string(copy) + "\n";
    if (s.text_request) {
        cmd_answer_text_request(with_newline.c_str());
        show_dialogue_window();
        return;
    }
    if (s.pause_pending) {
        cmd_answer_pause(with_newline.c_str());
        if (s.dialogue_at_pause) show_dialogue_window();
        return;
    }
    if (s.step_prompt) {
        cmd_answer_step(with_newline.c_str());
        if (s.dialogue_at_step) show_dialogue_window();
        return;
    }
    if (is_recall_word(copy)) {
        hook_shell_set_command_text(s.previous_line);
        show_dialogue_window();
        return;
    }
    if (text_equal_ignoring_blanks(copy, "=")) {
        std::strcpy(copy, s.previous_line);
    } else if (!text_is_blank(copy)) {
        std::strcpy(s.previous_line, copy);
    }
    with_newline = std::string(copy) + "\n";
    if (s.value_request) {
        cmd_answer_value_request(with_newline.c_str());
        show_dialogue_window();
        return;
    }
    cmd_execute_text(with_newline.c_str(), kLevelKeyboard);
    if (s.frame->kind == kLevelKeyboard && hook_command_window_shown() && !hook_gwin_busy())
        hook_restore_input_focus();
}

}  // extern "C"
