// Opening and closing input levels: cmd_execute_text copies a text into the
// next frame and, unless the execution loop already runs, runs it; the
// execution loop runs the main grammar over the current level and closes
// levels as their texts are used up; the nested single-line runs
// (prs_eparser_batline, event lines, the start-up file) run a loop of their
// own down to a base level.
#include <cstring>
#include <string>

#include "cmdlang/command_files/command_files.h"
#include "cmdlang/command_files/file_control.h"
#include "cmdlang/input/input_levels.h"
#include "cmdlang/input/input_state.h"
#include "cmdlang/input/interp_hooks.h"
#include "cmdlang/scanner/lexer_state.h"
#include "cmdlang/grammar/grammar_support.h"
#include "cmdlang/grammar/kept_lines.h"
#include "cmdlang/grammar/statement_hooks.h"
#include "cmdlang/messages/message_lines.h"
#include "cmdlang/scanner/scan_cache.h"
#include "kernel/state/flags.h"
#include "kernel/messages/output.h"
#include "kernel/state/startup.h"

namespace {

constexpr int kLineMax = 132;

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// The level's own copy of its text. A protected text is copied unchanged;
// otherwise a comment line becomes "#" and a line of blanks an empty line,
// so that the line numbers of messages still match the source.
void copy_level_text(MacroFrame &f, const char *text, int kind) {
    const size_t length = std::strlen(text);
    f.text.clear();
    f.text.reserve(length + 3);
    if (kind == kLevelCommandFile) f.text.push_back('\n');
    if (f.protected_text) {
        f.text.insert(f.text.end(), text, text + length);
    } else {
        const char *p = text;
        while (*p) {
            const char *end = std::strchr(p, '\n');
            const char *stop = end ? end : p + std::strlen(p);
            const char *q = p;
            while (q < stop && is_blank(*q)) ++q;
            if (q < stop && *q == '#') f.text.push_back('#');
            else if (q < stop) f.text.insert(f.text.end(), p, stop);
            if (!end) break;
            f.text.push_back('\n');
            p = end + 1;
        }
    }
    f.text.push_back(0);
}

// The line with a newline appended, cut to the line length.
std::string as_line(const char *line) {
    std::string copy(line ? line : "");
    if (copy.size() > size_t(kLineMax)) copy.resize(kLineMax);
    return copy + "\n";
}

}  // namespace

extern "C" {

int cmd_execute_text(const char *text, int kind) {
    InputState &s = input_state();
    if (s.level + 1 > kMaxLevels) {
        // Every open level is abandoned; the current frame stays as it is
        // and its rest still runs. The abandoned command files are closed
        // here, since the loop will never close their levels.
        cmd_report_line("Macro recursion limit reached", kSeverityError, 1, 1, 1, 1);
        for (int l = s.level; l >= 2; --l)
            if (&s.frames[l] != s.frame && s.frames[l].kind == kLevelCommandFile) cmd_file_level_close();
        s.level = 1;
        return 0;
    }
    const int L = s.level + 1;
    MacroFrame &f = s.frames[L];
    f.push_count = 0;
    f.protected_text = cmd_protected_text_pending(kind);
    if (!s.pending_prompt_token) {
        f.command_word[0] = 0;
        f.typed_word[0] = 0;
    }
    copy_level_text(f, text ? text : "", kind);
    f.read = f.origin = f.text.data();
    f.text_generation = scan_cache_new_text();
    f.state = 1;
    if (kind == kLevelCommandFile) {
        cmd_file_level_open();
        label_prescan(f.text.data());
    }
    f.kind = kind;
    set_lex_mode(0);
    if (s.request_pending && kind != kLevelKeyboard && kind != kLevelAnswer) {
        s.request_pending = 0;
        s.pause_pending = 0;
    }
    s.level = L;
    s.frame = &f;
    if (kind == kLevelCommandFile) cmd_jump_to_start_label();
    if (kind != kLevelKeyboard && kind != kLevelAnswer) s.statement_start = f.read;
    if (kind != kLevelKeyboard) set_command_file_running(1);
    if (!s.loop_running) {
        cmd_parse_loop();
        if (s.interrupt_mode && s.frame->state == 0) s.level = s.interrupted_level;
    }
    while (s.deferred_action) {
        const int action = s.deferred_action;
        s.deferred_action = 0;
        if (action != 1) break;
        hook_deferred_action();
    }
    if (s.level == 0) set_command_file_running(0);
    return 0;
}

}  // extern "C"

namespace {

// One run of the loop on the stack, however it leaves.
class LoopRun {
public:
    explicit LoopRun(InputState &s) : s_(s) { ++s_.loop_depth; }
    ~LoopRun() {
        --s_.loop_depth;
        s_.loop_running = 0;
    }
    LoopRun(const LoopRun &) = delete;
    LoopRun &operator=(const LoopRun &) = delete;

private:
    InputState &s_;
};

// hook_parse_main_statement, with the main grammar's run taken apart
// where no other hook is installed: a line with a kept form runs without
// the grammar's entry around it.
inline int run_statement_here() {
    if (interp_hooks().parse_main_statement) return hook_parse_main_statement();
    int kept = 0;
    return kept_line_run(&kept) ? kept : parse_main_statement_parsed();
}

}  // namespace

extern "C" {

void cmd_parse_loop(void) {
    InputState &s = input_state();
    s.loop_running = 1;
    hook_popup_withdraw();
    if (s.level <= 0) {
        s.loop_running = 0;
        return;
    }
    // A loop started while another one waits in a statement (a script's
    // command line, a nested single line, an answer typed meanwhile) owns
    // only the levels above the one it found: closing further would take
    // the text of the waiting statement from under it, and a base level
    // that an inner run cleared must not let it go below level 0.
    const int floor = s.loop_depth > 0 ? s.level - 1 : 0;
    const LoopRun run(s);
    for (;;) {
        bool past_first_test = false;
        while (s.frame->state != 0) {
            MacroFrame &f = *s.frame;
            if (!(f.protected_text && !trace_macros_on()) && f.kind != kLevelKeyboard && f.kind != kLevelAnswer &&
                s.check_flag) {
                if (s.pause_pending || hook_statement_check() == 1) {
                    s.loop_running = 0;
                    return;
                }
            }
            s.prompt_token_seen = 0;
            s.statement_mark = 0;
            if (s.pending_prompt_token) {
                s.prompt_token_seen = 1;
                const int result = hook_parse_main_statement();
                if (result == 0) continue;
                if (result != 999) {
                    s.prompt_shown = 0;
                    if (s.frame->kind == kLevelKeyboard) {
                        s.prompt_shown = 1;
                        s.pending_prompt_token = s.prompt_token;
                        cmd_show_prompt(s.stored_prompt);
                    }
                }
                break;
            }
            s.kept_plain = 0;
            const int result = run_statement_here();
            const bool kept_plain = s.kept_plain != 0;
            s.kept_plain = 0;
            if (result == 999) break;
            if (s.frame->kind == kLevelKeyboard) continue;
            if (s.interrupt_text_set) {
                if (break_key_pressed()) {
                    mark_output_started();
                    char text[134];
                    if (cmd_onintr(-1, text) && text[0]) cmd_push_back_string(text);
                }
                continue;
            }
            // A kept line's plain run takes a microsecond or so: asking for
            // the break key after each would cost more than the statement.
            // Every kKeptPollEvery-th one in a row, and every other
            // statement, still asks, long before a user could tell.
            if (kept_plain && ++s.kept_unpolled < kKeptPollEvery) {
                if (message_line_open()) message_flush();
                continue;
            }
            s.kept_unpolled = 0;
            if (end_of_command_reset()) {
                mark_output_started();
                if (s.interrupt_mode) {
                    s.loop_running = 0;
                    return;
                }
                if (s.interrupted_level) {
                    past_first_test = true;
                    break;
                }
            }
        }
        // Closing step.
        if (!past_first_test && s.interrupt_mode) break;
        if (s.request_pending) break;  // the level stays open for the answer
        // The recursion limit abandoned the levels this run owned.
        if (s.level <= floor) break;
        if (s.frame->kind == kLevelCommandFile) cmd_file_level_close();
        s.level -= 1;
        s.frame = &s.frames[s.level];
        if (s.base_level && s.level <= s.base_level) break;
        if (s.level <= floor) break;
    }
}

void cmd_batch_enter(void) {
    InputState &s = input_state();
    s.base_level = s.level;
    if (kernel_switches().patch5587) s.batch_depth += 1;
}

void cmd_batch_leave(void) {
    InputState &s = input_state();
    if (kernel_switches().patch5587) {
        s.batch_depth -= 1;
        // While an outer call is still running, the base level keeps the
        // value of the innermost call, which is not below the outer one's.
        if (s.batch_depth > 0) return;
        s.batch_depth = 0;
    }
    s.base_level = 0;
}

void cmd_suspend_loop(void) {
    InputState &s = input_state();
    s.saved_loop_flag = s.loop_running;
    s.loop_running = 0;
}

void cmd_resume_loop(void) {
    InputState &s = input_state();
    s.loop_running = s.saved_loop_flag;
}

int prs_eparser_batline(const char *line) {
    InputState &s = input_state();
    std::string copy = as_line(line);
    cmd_batch_enter();
    const int saved = s.loop_running;  // a loop of its own runs inside
    s.loop_running = 0;
    cmd_execute_text(copy.c_str(), kLevelSingleLine);
    s.loop_running = saved;
    cmd_batch_leave();
    return 1;
}

int prs_run_file_nested(const char *name) { return prs_run_file_nested_args(name, nullptr, 0); }

int prs_run_file_nested_args(const char *name, const double *numbers, int count) {
    if (!name || *cmd_set_run_name(name) != 0) return 0;
    InputState &s = input_state();
    cmd_free_arguments();
    for (int i = 0; i < count; ++i) shook_add_value_argument(1, &numbers[i]);
    cmd_batch_enter();
    const int saved = s.loop_running;
    s.loop_running = 0;
    cmd_run_command_file();
    s.loop_running = saved;
    cmd_batch_leave();
    return 1;
}

int cmd_run_event_line(const char *line) {
    InputState &s = input_state();
    std::string copy = as_line(line);
    const int saved = s.loop_running;
    s.loop_running = 0;
    const bool own_base = kernel_switches().patch4034 != 0;
    if (own_base) cmd_batch_enter();
    cmd_execute_text(copy.c_str(), kLevelKeyboard);
    if (own_base) {
        cmd_batch_leave();
        s.request_pending = 0;
        hook_reset_input_state();
        show_graphics_window();
    }
    s.loop_running = saved;
    s.one_shot_silence = 1;
    return 1;
}

void cmd_enter_keyboard_level(void) { cmd_execute_text("", kLevelKeyboard); }

void cmd_run_startup_file(const char *name) {
    cmd_input_start();
    std::string line = "do " + std::string(name ? name : "");
    cmd_execute_text(as_line(line.c_str()).c_str(), kLevelSingleLine);
}

}  // extern "C"
