// ECHO and STEP: the check before each statement of a command file, the
// echo line with the file label and line number, the STEP prompt and its
// answers.
#include "cmdlang/input/echo_step.h"
#include "cmdlang/input/echo_step_state.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "cmdlang/command_files/file_control.h"
#include "cmdlang/input/input_levels.h"
#include "cmdlang/input/input_state.h"
#include "cmdlang/input/interp_hooks.h"
#include "cmdlang/scanner/lexer_state.h"
#include "cmdlang/messages/message_lines.h"
#include "cmdlang/messages/print_text.h"
#include "cmdlang/text/string_services.h"
#include "kernel/state/flags.h"
#include "kernel/file_layer/file_units.h"
#include "kernel/state/hooks.h"
#include "kernel/messages/messages.h"
#include "kernel/state/startup.h"
#include "kernel/file_layer/text_units.h"
#include "kernel/file_layer/trace_file.h"

EchoStep g_echo_step;

// cmd_statement_end_in reads the step flag through this address, so users of echo_step.h need not
// include the EchoStep structure.
extern const int *const cmd_step_address = &g_echo_step.step;

namespace {

// Mode 2 toggles, 0 clears, and every other value gives exactly 1.
int apply_mode(int current, int mode) { return mode == 2 ? !current : mode != 0; }

void update_check_flag() { cmd_set_check_flag(g_echo_step.echo || g_echo_step.step); }

// The start-up file runs after the settings are read: a macro trace asked
// for by TRACE_MACROS is switched on first.
void run_startup_file(const char *name) {
    if (trace_macros_on()) cmd_set_echo_mode(3);
    cmd_run_startup_file(name);
}

}  // namespace

extern "C" {

void cmd_set_echo_mode(int mode) {
    // The trace has its own flag and leaves echo unchanged, but it needs the check flag too,
    // because trace lines are produced by the same statement check.
    if (mode == 3) g_echo_step.trace = 1;
    else g_echo_step.echo = apply_mode(g_echo_step.echo, mode);
    cmd_set_check_flag(g_echo_step.echo || g_echo_step.step || g_echo_step.trace);
}

void cmd_set_step_mode(int mode) {
    g_echo_step.step = apply_mode(g_echo_step.step, mode);
    // Taken only when stepping is on after the call; the answer O uses it to decide whether the
    // graphics window must be shown again.
    if (g_echo_step.step) g_echo_step.dialogue_at_step = kernel_flags().dialogue_active;
    update_check_flag();
}

int cmd_echo_or_step(void) { return g_echo_step.echo || g_echo_step.step; }

void cmd_statement_text(char *out, int mode) {
    out[0] = 0;
    char *p = cmd_read_position();
    char *origin = cmd_line_origin();
    if (!p || !origin || *p == '\n') return;
    // The read position may already be inside the statement, so the start is searched backwards.
    // In "A;B C;D" with the position at C, the start is B: mode 1 gives "B C", mode 0 gives "B
    // C;D".
    const char *start = p;
    while (start > origin && start[-1] != ';' && start[-1] != '\n') --start;
    std::string text;
    if (mode == 1) {
        // The address identifies the statement: asked again at the same start, mode 1 leaves out
        // empty, so one statement is not prompted for twice in a row.
        if (start == g_echo_step.last_stepped) return;
        g_echo_step.last_stepped = start;
        for (const char *q = start; *q && *q != ';' && *q != '\n'; ++q) text += *q;
    } else {
        for (const char *q = start; *q && *q != '\n'; ++q) text += *q;
    }
    std::string expanded;
    for (char c : text) expanded += c == '\t' ? std::string(4, ' ') : std::string(1, c);
    char buffer[512];
    // The text is cut before the expansion to limit what goes into buffer, and the result is cut
    // again because out holds 255 characters and the final zero.
    text_expand_carets(buffer, expanded.substr(0, 255).c_str());
    const size_t n = std::min<size_t>(std::strlen(buffer), 255);
    std::memcpy(out, buffer, n);
    out[n] = 0;
}

int cmd_show_statement(int mode) {
    char text[256];
    cmd_statement_text(text, mode);
    std::string shown = text;
    if (shown.empty()) return 0;
    // Of a line starting with "@" only the part after the first ";" is shown: "@X;LIST" gives
    // "LIST". Nothing is shown when that part is missing or starts with "%".
    if (shown.size() > 2 && shown[0] == '@') {
        const size_t semi = shown.find(';');
        shown = semi == std::string::npos ? "" : shown.substr(semi + 1);
        if (!shown.empty() && shown[0] == '%') shown.clear();
        if (shown.empty()) return 0;
    }
    if (mode == 1) {
        // A statement of 120 characters is shown as its first 96 and "...", which leaves room in
        // the prompt for the two message texts.
        if (shown.size() > 96) shown = shown.substr(0, 96) + "...";
        char before[96] = {}, after[96] = {};
        get_message_text_by_value(8, 18, before);
        get_message_text_by_value(8, 29, after);
        // The prompt is kept because cmd_answer_step prints it as an ordinary line once the answer
        // has been typed.
        g_echo_step.kept_prompt = std::string(before) + "  " + shown + "  " + after;
        cmd_show_prompt(g_echo_step.kept_prompt.c_str());
        return 1;
    }
    char label[136];
    cmd_file_label(label);
    char source[268];
    int line = 0, column = 0;
    cmd_source_line(0, source, &line, &column);
    char echo[512];
    std::snprintf(echo, sizeof echo, "<%s...%d>   %s", label, line, shown.c_str());
    // While tracing, cmd_trace_line decides whether the line is also printed, so it is not printed
    // here as well.
    if (g_echo_step.trace) cmd_trace_line(echo);
    else cmd_print_text(echo);
    return 1;
}

int cmd_statement_check(void) {
    InputState &s = input_state();
    MacroFrame &f = *s.frame;
    if (f.push_count > 0) {
        // Pushed-back characters normally mean that no check is due. The exception is stepping
        // with ";" on top and more of the line below it: ";" above "X" goes on, while a lone ";"
        // or one above a newline returns 0.
        const int top = f.push_back[f.push_count];
        const int below = f.push_count > 1 ? f.push_back[f.push_count - 1] : 0;
        if (!(g_echo_step.step && top == ';' && below != 0 && below != '\n')) return 0;
    }
    const char *p = cmd_read_position();
    if (!p) return 0;
    while (*p == ' ' || *p == '\t') ++p;
    if (*p == '#') return 0;
    if (f.kind == kLevelKeyboard || f.kind == kLevelGenerated) return 0;
    // With stepping on, the prompt itself shows the statement, so the plain echo is left out.
    if ((g_echo_step.echo && !g_echo_step.step) || g_echo_step.trace) cmd_show_statement(0);
    if (g_echo_step.step) {
        // The check runs twice for a stepped statement. The first pass shows the prompt, sets
        // step_prompt and returns 1 to stop the loop; the pass after the answer finds the flag
        // set, clears it and lets the statement run.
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

// cmd_mark_statement_start, cmd_level_protected and cmd_get_exec_mode in
// place (cmd_statement_end_in): this runs after every statement.
int cmd_statement_end(void) { return cmd_statement_end_in(input_state()); }

void cmd_answer_step(const char *line) {
    InputState &s = input_state();
    cmd_print_text(g_echo_step.kept_prompt.c_str());
    cmd_reset_prompt();
    cmd_set_waiting_reply(0);
    // A null line counts as an empty answer, which runs the statement.
    const char c = line ? line[0] : 0;
    switch (c) {
        case 'A':
        case 'a':
            s.step_prompt = 0;
            s.request_pending = 0;
            cmd_abort_files(100);
            return;
        case 'I':
        case 'i':
            s.step_prompt = 0;
            // Forgetting the start lets the same statement be prompted for again after the
            // interruption.
            g_echo_step.last_stepped = nullptr;
            cmd_enter_interrupt();
            return;
        case 'O':
        case 'o':
            s.step_prompt = 0;
            g_echo_step.step = 0;
            update_check_flag();
            s.request_pending = 0;
            if (!g_echo_step.dialogue_at_step) show_graphics_window();
            break;
        case 'S':
        case 's':
            // With the flag cleared, the statement after the skipped line gets a prompt of its
            // own.
            s.step_prompt = 0;
            lex_skip_line();
            break;
        // step_prompt stays set here: that is how the next check knows the statement has been
        // answered and may run.
        default:
            break;
    }
    cmd_execute_text("\n", kLevelKeyboard);  // the loop goes on in the stepped level
}

void cmd_trace_line(const char *text) {
    if (!g_echo_step.trace) return;
    int figures[4] = {0, 0, 0, 0};
    trace_resource_sample(figures);
    char line[512];
    std::snprintf(line, sizeof line, "%d %d %d %d #%s", figures[0], figures[1], figures[2], figures[3],
                  text ? text : "");
    const std::string cut = std::string(line).substr(0, 255);
    // Lines from a protected command file are not printed, but they still go into the ring.
    if (g_echo_step.echo && !cmd_level_protected()) cmd_print_text(cut.c_str());
    if (g_echo_step.fill == kTraceRing - 1) cmd_trace_flush();
    g_echo_step.fill += 1;
    g_echo_step.ring[g_echo_step.fill] = cut;
    if (!trace_buffered()) cmd_trace_flush();
}

// Every flush empties the ring, so that a later flush (the exit after a
// signal, say) does not write the same lines again.
void cmd_trace_flush(void) {
    if (!g_echo_step.trace || g_echo_step.fill < 0) return;
    const int unit = open_trace_file();
    if (!unit) return;
    // fill is the index of the last used entry, not a count, so the loop includes it; -1 means an
    // empty ring.
    for (int i = 0; i <= g_echo_step.fill; ++i) {
        const int length = static_cast<int>(g_echo_step.ring[i].size());
        const int packed = 0;
        int status = 0;
        mfwtex(unit, g_echo_step.ring[i].c_str(), length, packed, &status);
    }
    // Without buffering each line has to reach the file at once, so the unit is flushed as well.
    if (!trace_buffered()) flush_unit(unit);
    g_echo_step.fill = -1;
}

void cmd_echo_step_attach(void) {
    kernel_hooks().trace_flush = cmd_trace_flush;
    // The hook gets the local wrapper, not cmd_run_startup_file itself; otherwise the macro trace
    // would not be switched on before the start-up file runs.
    kernel_hooks().run_startup_file = run_startup_file;
    InterpHooks &i = interp_hooks();
    i.statement_check = cmd_statement_check;
    i.statement_end = cmd_statement_end;
}

}  // extern "C"
