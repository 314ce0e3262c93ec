// ECHO and STEP: the check before each statement of a command file, the
// echo line with the file label and line number, the STEP prompt and its
// answers.
#include "cmdlang/echo_step.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "cmdlang/file_control.h"
#include "cmdlang/input_levels.h"
#include "cmdlang/input_state.h"
#include "cmdlang/interp_hooks.h"
#include "cmdlang/lexer_state.h"
#include "cmdlang/message_lines.h"
#include "cmdlang/print_text.h"
#include "cmdlang/statement_hooks.h"
#include "kernel/flags.h"
#include "kernel/messages.h"

namespace {

struct EchoStep {
    int echo = 0;
    int step = 0;
    int dialogue_at_step = 1;
    // Start of the statement last prompted for. It is only compared with other positions, never
    // read through.
    const char *last_stepped = nullptr;
    std::string kept_prompt;
};

EchoStep g_state;

// Mode 2 toggles, 0 switches off and any other value switches on.
int apply_mode(int current, int mode) { return mode == 2 ? !current : mode != 0; }

// One check flag serves both modes, so it has to be worked out again after each change of either.
void update_check_flag() { cmd_set_check_flag(g_state.echo || g_state.step); }

}  // namespace

extern "C" {

void cmd_set_echo_mode(int mode) {
    g_state.echo = apply_mode(g_state.echo, mode);
    update_check_flag();
}

void cmd_set_step_mode(int mode) {
    g_state.step = apply_mode(g_state.step, mode);
    // Remembers whether the dialogue was active when stepping was switched on; the answer O uses
    // it to decide about showing the graphics window.
    if (g_state.step) g_state.dialogue_at_step = kernel_flags().dialogue_active;
    update_check_flag();
}

int cmd_echo_or_step(void) { return g_state.echo || g_state.step; }

// Mode 1 takes the single statement at the read position, other modes that statement and the rest
// of its line. For "A=1;B=2" read at A, mode 1 gives "A=1" and mode 0 gives "A=1;B=2". The result
// is at most 255 characters, so out needs 256 bytes.
void cmd_statement_text(char *out, int mode) {
    out[0] = 0;
    char *p = cmd_read_position();
    char *origin = cmd_line_origin();
    if (!p || !origin || *p == '\n') return;
    // The read position may already be inside the statement, so the start is found by going back
    // to the preceding semicolon, newline or the origin of the text.
    const char *start = p;
    while (start > origin && start[-1] != ';' && start[-1] != '\n') --start;
    std::string text;
    if (mode == 1) {
        // The same statement is not offered twice in a row: the text stays empty, so
        // cmd_show_statement returns 0 and no second prompt appears.
        if (start == g_state.last_stepped) return;
        g_state.last_stepped = start;
        for (const char *q = start; *q && *q != ';' && *q != '\n'; ++q) text += *q;
    } else {
        for (const char *q = start; *q && *q != '\n'; ++q) text += *q;
    }
    std::string expanded;
    for (char c : text) expanded += c == '\t' ? std::string(4, ' ') : std::string(1, c);
    char buffer[512];
    hook_text_expand_carets(buffer, expanded.substr(0, 255).c_str());
    // Expanding the carets can change the length, so the text is cut again after it.
    const size_t n = std::min<size_t>(std::strlen(buffer), 255);
    std::memcpy(out, buffer, n);
    out[n] = 0;
}

int cmd_show_statement(int mode) {
    char text[256];
    cmd_statement_text(text, mode);
    std::string shown = text;
    if (shown.empty()) return 0;
    // A leading "@" part is left out of what is shown: "@x;B=2" is echoed as "B=2". If nothing
    // follows, or what follows starts with "%", nothing is shown.
    if (shown.size() > 2 && shown[0] == '@') {
        const size_t semi = shown.find(';');
        shown = semi == std::string::npos ? "" : shown.substr(semi + 1);
        if (!shown.empty() && shown[0] == '%') shown.clear();
        if (shown.empty()) return 0;
    }
    if (mode == 1) {
        if (shown.size() > 96) shown = shown.substr(0, 96) + "...";
        char before[96] = {}, after[96] = {};
        get_message_text_by_value(8, 18, before);
        get_message_text_by_value(8, 29, after);
        // The prompt is kept because cmd_answer_step prints it once the user has replied.
        g_state.kept_prompt = std::string(before) + "  " + shown + "  " + after;
        cmd_show_prompt(g_state.kept_prompt.c_str());
        return 1;
    }
    char label[136];
    cmd_file_label(label);
    char source[268];
    int line = 0, column = 0;
    // Only the line number is used from this call.
    cmd_source_line(0, source, &line, &column);
    char echo[512];
    std::snprintf(echo, sizeof echo, "<%s...%d>   %s", label, line, shown.c_str());
    cmd_print_text(echo);
    return 1;
}

// Returns 1 when the step prompt has just been put up or a pause is pending, else 0. Stepping
// takes two calls: the first shows the prompt and sets step_prompt, the one after the answer finds
// it set, clears it and lets the statement pass.
int cmd_statement_check(void) {
    InputState &s = input_state();
    MacroFrame &f = *s.frame;
    if (f.push_count > 0) {
        // The stack counts from 1, so push_back[push_count] is the top. With characters pushed
        // back there is no check, except while stepping when a semicolon lies on top of something
        // other than a newline.
        const int top = f.push_back[f.push_count];
        const int below = f.push_count > 1 ? f.push_back[f.push_count - 1] : 0;
        if (!(g_state.step && top == ';' && below != 0 && below != '\n')) return 0;
    }
    const char *p = cmd_read_position();
    if (!p) return 0;
    while (*p == ' ' || *p == '\t') ++p;
    if (*p == '#') return 0;
    // Typed and generated text is neither echoed nor stepped.
    if (f.kind == kLevelKeyboard || f.kind == kLevelGenerated) return 0;
    // With both modes on, the step prompt already shows the statement, so the echo is left out.
    if (g_state.echo && !g_state.step) cmd_show_statement(0);
    if (g_state.step) {
        if (!s.step_prompt) {
            if (!cmd_show_statement(1)) return 0;
            s.step_prompt = 1;
            cmd_set_waiting_reply(1);
            return 1;
        }
        s.step_prompt = 0;
    }
    return s.pause_pending ? 1 : 0;
}

int cmd_statement_end(void) {
    // The start is marked whatever the modes are; only the result depends on stepping.
    cmd_mark_statement_start();
    const int kind = cmd_get_exec_mode();
    return g_state.step && !cmd_level_protected() && kind != kLevelKeyboard ? 1 : 0;
}

void cmd_answer_step(const char *line) {
    InputState &s = input_state();
    cmd_print_text(g_state.kept_prompt.c_str());
    cmd_reset_prompt();
    cmd_set_waiting_reply(0);
    const char c = line ? line[0] : 0;
    switch (c) {
        case 'A':
        case 'a':
            s.step_prompt = 0;
            // Abort and interrupt return directly, without the newline that resumes the stepped
            // level at the end.
            s.request_pending = 0;
            cmd_abort_files(100);
            return;
        case 'I':
        case 'i':
            s.step_prompt = 0;
            // Forgetting the position lets the same statement be prompted for again after the
            // interrupt.
            g_state.last_stepped = nullptr;
            cmd_enter_interrupt();
            return;
        case 'O':
        case 'o':
            s.step_prompt = 0;
            g_state.step = 0;
            update_check_flag();
            // step_prompt is cleared along with the mode, so a later STEP begins with a fresh
            // prompt.
            s.request_pending = 0;
            if (!g_state.dialogue_at_step) show_graphics_window();
            break;
        case 'S':
        case 's':
            // Cleared here because the prompted statement will not run; left set, it would let the
            // next statement through without a prompt.
            s.step_prompt = 0;
            lex_skip_line();
            break;
        // Any other answer, an empty or null line included, runs the statement: step_prompt stays
        // set and cmd_statement_check clears it on its next call.
        default:
            break;
    }
    cmd_execute_text("\n", kLevelKeyboard);  // the loop goes on in the stepped level
}

void cmd_echo_step_attach(void) {
    StatementHooks &h = statement_hooks();
    h.set_echo_mode = cmd_set_echo_mode;
    h.set_step_mode = cmd_set_step_mode;
    InterpHooks &i = interp_hooks();
    i.statement_check = cmd_statement_check;
    i.statement_end = cmd_statement_end;
    i.echo_or_step = cmd_echo_or_step;
    i.step_answer = cmd_answer_step;
}

void cmd_echo_step_reset(void) { g_state = EchoStep(); }

}  // extern "C"
