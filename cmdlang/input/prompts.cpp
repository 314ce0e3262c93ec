// Prompts and questions: the prompt shown in the command window, the stored
// prompt and its token through which a command-family grammar reads the
// rest of a statement from the next typed line, the token entry of every
// grammar, and the questions of prompted input with their answers.
#include <cstring>
#include <string>

#include "cmdlang/input/input_levels.h"
#include "cmdlang/families/ask_list.h"
#include "cmdlang/input/input_state.h"
#include "cmdlang/input/interp_hooks.h"
#include "cmdlang/scanner/lexer_state.h"
#include "cmdlang/scanner/scanner.h"
#include "cmdlang/scanner/token_cache.h"
#include "cmdlang/text/text_copy.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"

namespace {

void copy_prompt(char *dst, const char *src) { text_copy_cut(dst, src, kPromptMax + 1); }

const char *skip_blanks(const char *p) {
    while (*p == ' ' || *p == '\t') ++p;
    return p;
}

// The stored prompt is shown again and its token armed, on keyboard levels.
void rearm_on_keyboard() {
    InputState &s = input_state();
    s.prompt_shown = 0;
    if (s.frame->kind == kLevelKeyboard) {
        s.prompt_shown = 1;
        s.pending_prompt_token = s.prompt_token;
        cmd_show_prompt(s.stored_prompt);
    }
}

// Shows a question and waits for the next typed line, which answers the
// kind of request flagged.
void ask(const char *question, int &request_kind) {
    InputState &s = input_state();
    s.prompt_resting = 0;
    copy_prompt(s.request_prompt, question);
    hook_shell_show_prompt(s.request_prompt);
    s.request_pending = 1;
    request_kind = 1;
}

void mark_resting() { input_state().prompt_resting = 1; }

}  // namespace

extern "C" {

void cmd_show_prompt(const char *text) {
    InputState &s = input_state();
    char buffer[133];
    text_copy_cut(buffer, text, kPromptMax + 1);  // at most 119 characters
    size_t n = std::strlen(buffer);
    if (n > 0 && (buffer[n - 1] == '>' || buffer[n - 1] == ' ')) buffer[--n] = 0;
    if (n > 0 && buffer[n - 1] == ' ') buffer[--n] = 0;
    std::strcpy(s.prompt, buffer);
    s.prompt_resting = 0;
    std::string shown = std::string(buffer) + (s.interrupt_mode ? " (I) >" : " >");
    hook_shell_show_prompt(shown.c_str());
}

void cmd_reset_prompt(void) {
    char text[96];
    if (get_message_text_by_value(6, 1, text) == 0) std::strcpy(text, "Command");
    cmd_show_prompt(text);
    mark_resting();
    hook_clear_point_input();
}

const char *cmd_current_prompt(void) { return input_state().prompt; }

int cmd_yylex(void) {
    InputState &s = input_state();
    if (s.pending_prompt_token) {
        const int token = s.pending_prompt_token;
        s.pending_prompt_token = 0;
        cmd_reset_prompt();
        return token;
    }
    if (s.queued_token) {
        const int token = s.queued_token;
        s.queued_token = 0;
        return token;
    }
    return lex_main_scanner();
}

int cmd_yylex_value(SemanticValue *value) {
    const InputState &s = input_state();
    int token = 0;
    // The order of cmd_yylex: pending and queued tokens first, then the
    // scanner, whose first step is the replay.
    if (s.pending_prompt_token == 0 && s.queued_token == 0 && token_cache_replay(&token, value)) return token;
    token = cmd_yylex();
    *value = lex_value();
    return token;
}

void cmd_store_prompt(const char *text) {
    InputState &s = input_state();
    if (s.frame->kind == kLevelKeyboard) copy_prompt(s.stored_prompt, text);
}

void cmd_set_prompt_token(int token) { input_state().prompt_token = token; }

int cmd_apply_prompt(void) {
    InputState &s = input_state();
    if (s.frame->kind != kLevelKeyboard) return 0;
    s.prompt_shown = 1;
    s.pending_prompt_token = s.prompt_token;
    cmd_show_prompt(s.stored_prompt);
    return 1;
}

int cmd_rearm_prompt(void) {
    InputState &s = input_state();
    s.prompt_shown = 1;
    if (s.frame->kind == kLevelKeyboard) cmd_show_prompt(s.stored_prompt);
    s.pending_prompt_token = s.prompt_token;
    return 1;
}

void cmd_restore_prompt(void) {
    InputState &s = input_state();
    if (!s.prompt_shown) return;
    s.prompt_shown = 0;
    s.pending_prompt_token = 0;
    s.prompt_token = 0;
    cmd_reset_prompt();
}

void cmd_clear_prompt_state(void) {
    InputState &s = input_state();
    s.prompt_shown = 0;
    s.pending_prompt_token = 0;
    s.prompt_token = 0;
    s.prompt_token_seen = 0;
    cmd_reset_prompt();
}

int cmd_prompt_token_seen(void) {
    InputState &s = input_state();
    return s.pending_prompt_token ? 1 : s.prompt_token_seen;
}

int cmd_awaited_answer(void) {
    const InputState &s = input_state();
    if (s.value_request) return 2;
    if (s.text_request) return 3;
    if (s.pause_pending || s.step_prompt) return 4;
    if (s.prompt_shown && !s.prompt_resting && s.frame->kind == kLevelKeyboard) return 1;
    return 0;
}

void cmd_request_text_answer(const char *question) { ask(question, input_state().text_request); }

void cmd_request_value_answer(const char *question) { ask(question, input_state().value_request); }

void cmd_answer_text_request(const char *line) {
    InputState &s = input_state();
    s.text_request = 0;
    const char *p = skip_blanks(line ? line : "");
    if (s.frame->kind != kLevelKeyboard && *p == '!') {
        // "!" leaves the question: it will be read again from its start.
        if (s.resume_point) s.frame->read = s.resume_point;
        cmd_reset_prompt();
        p = skip_blanks(p + 1);
        std::string rest = p;
        if (rest.empty() || rest == "\n") cmd_enter_interrupt();
        s.request_pending = 0;
        cmd_execute_text(rest.c_str(), kLevelKeyboard);
        return;
    }
    if (s.frame->kind == kLevelKeyboard && *p == '!' && *skip_blanks(p + 1) <= '\n') {
        // At the keyboard a lone "!" leaves the question as it leaves a
        // dialogue: the targets keep their values.
        cmd_reset_prompt();
        s.request_pending = 0;
        return;
    }
    if (hook_answer_text(line ? line : "")) {
        show_graphics_window();
        cmd_reset_prompt();
        s.request_pending = 0;
        cmd_execute_text("\n", kLevelKeyboard);  // the loop goes on in the suspended level
    } else {
        ask(s.request_prompt, s.text_request);  // asked again
    }
}

void cmd_answer_value_request(const char *line) {
    InputState &s = input_state();
    s.value_request = 0;
    const char *p = skip_blanks(line ? line : "");
    if (*p == '!') {
        ask_abandon();
        rearm_on_keyboard();
        s.request_pending = 0;
        cmd_execute_text("\n", kLevelKeyboard);
        return;
    }
    if (ask_collect_answers(p)) {
        hook_set_command_edit_text("");
        s.request_pending = 0;
        cmd_execute_text("\n", kLevelKeyboard);
        cmd_apply_prompt();
        cmd_execute_text("\n", kLevelKeyboard);
    } else {
        ask(s.request_prompt, s.value_request);
    }
}

}  // extern "C"
