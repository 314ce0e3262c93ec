// The control statements of command files: labels and GOTO, FOR and NEXT,
// brace blocks with IF, ELSE and WHILE, the IF-flag tests, ONINTR, EXIT
// and SLEEP (the procedure arguments are in procedure_args.cpp).
// Everything here works on the text of the innermost command-file level
// and on the context kept per file depth.
#include "cmdlang/command_files/file_control.h"
#include "cmdlang/command_files/file_control_state.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "cmdlang/grammar/assignment_echo.h"
#include "cmdlang/command_files/command_files.h"
#include "cmdlang/variables/declarations.h"
#include "cmdlang/input/echo_step.h"
#include "cmdlang/input/input_levels.h"
#include "cmdlang/input/input_state.h"
#include "cmdlang/input/interp_hooks.h"
#include "cmdlang/scanner/lexer_state.h"
#include "cmdlang/messages/message_lines.h"
#include "cmdlang/variables/numbered_variables.h"
#include "cmdlang/messages/print_text.h"
#include "cmdlang/statements/prompt_statement.h"
#include "cmdlang/grammar/statement_hooks.h"
#include "cmdlang/variables/variable_exports.h"
#include "cmdlang/variables/variable_store.h"
#include "kernel/state/flags.h"
#include "platform/event_loop.h"

namespace {

[[gnu::always_inline]] inline FileControl &fc() { return file_control_record(); }

// The loop stack's depth set, its generation moved when it changes.
void set_for_depth(FileControl &c, int depth) {
    if (depth != c.for_depth) ++c.for_generation;
    c.for_depth = depth;
}

int clamp_block(int level) { return level < 0 ? 0 : level > kMaxBlockLevel ? kMaxBlockLevel : level; }
int clamp_depth(int depth) { return depth < 0 ? 0 : depth > kMaxFileDepth ? kMaxFileDepth : depth; }
int depth_now() { return clamp_depth(cmd_file_depth()); }

bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::string upper(const char *s) {
    std::string out = s ? s : "";
    for (char &c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// Lower case as the C locale has it (the program keeps that locale), by
// hand: NEXT lowers its variable's name on every turn of its loop.
std::string lower(const char *s) {
    std::string out = s ? s : "";
    for (char &c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// The name in lower case, in the buffer when it fits (NEXT asks on every
// turn of its loop), else in *longer.
std::string_view lower_name(const char *s, char (&buffer)[64], std::string *longer) {
    const char *from = s ? s : "";
    size_t n = 0;
    for (; from[n] && n < sizeof buffer; ++n) {
        const char c = from[n];
        buffer[n] = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    if (from[n] == 0) return std::string_view(buffer, n);
    *longer = lower(from);
    return *longer;
}

void error_line(const char *text) {
    cmd_report_line(text, kSeverityError, 1, 0, 1, cmd_get_exec_mode() == kLevelKeyboard);
}

// --- blocks ---

void open_block_level() {
    FileControl &c = fc();
    c.block_level += 1;
    const int b = clamp_block(c.block_level);
    c.else_flag[b] = 0;
    c.loop_back[b] = nullptr;
    var_push_level();
}

// Closes one block level; when the level below has a loop-back position,
// reading goes back to its WHILE statement.
void close_block_level_and_loop() {
    FileControl &c = fc();
    c.block_level -= 1;
    var_pop_level();
    char *back = c.loop_back[clamp_block(c.block_level)];
    if (back) {
        cmd_set_position(back);
        cmd_unget_char('\n');
    }
}

// Value of a brace line: +1 for "{" alone, -1 for "}" alone (blanks aside)
// ending in a newline, else 0.
int brace_value(const char *p) {
    while (is_blank(*p)) ++p;
    if (*p != '{' && *p != '}') return 0;
    const int value = *p == '{' ? 1 : -1;
    ++p;
    while (is_blank(*p)) ++p;
    return *p == '\n' ? value : 0;
}

const char *past_newline(const char *p) {
    while (*p && *p != '\n') ++p;
    return *p ? p + 1 : p;
}

// Skips lines that are empty or comments, starting at p.
const char *skip_empty_lines(const char *p) {
    for (;;) {
        const char *q = p;
        while (is_blank(*q)) ++q;
        if (*q == '\n') p = q + 1;
        else if (*q == '#') p = past_newline(q);
        else return p;
    }
}

// The next significant line after the one holding p.
const char *next_significant(const char *p) { return skip_empty_lines(past_newline(p)); }

// When the line at p opens a balanced block: the line of its closing brace.
const char *balanced_block_end(const char *p) {
    if (brace_value(p) != 1) return nullptr;
    int sum = 1;
    const char *q = p;
    while (sum > 0) {
        q = next_significant(q);
        if (!*q) return nullptr;
        sum += brace_value(q);
    }
    return q;
}

// --- labels ---

void take_label_slot(int slot, const char *label, int quiet) {
    FileControl &c = fc();
    char text[96];
    if (slot > kLabelSlots - 1) {
        std::snprintf(text, sizeof text, "(E) Goto out of range %d", slot);
        cmd_print_text(text);
        return;
    }
    const int depth = depth_now();
    LabelTable &t = c.labels[depth];
    if (depth == 0 || (slot != 0 && t.position[slot] == 0)) {
        std::snprintf(text, sizeof text, "(E) Undefined label %d", slot);
        cmd_print_text(text);
        return;
    }
    const int now = c.block_level - c.saved_block[depth];
    const int target = t.nesting[slot];
    if (target > now) {
        std::snprintf(text, sizeof text, "(W) Goto %s on internal block ...", label);
        cmd_print_text(text);
        for (int i = now; i < target; ++i) open_block_level();
    } else {
        for (int i = target; i < now; ++i) {
            c.block_level -= 1;
            var_pop_level();
            c.loop_back[clamp_block(c.block_level)] = nullptr;
        }
    }
    char *origin = cmd_file_text_origin();
    if (origin) {
        cmd_set_file_position(origin + t.position[slot]);
        cmd_clear_push_back();
        cmd_unget_char('\n');
    }
    if (quiet) c.fors[c.for_depth].quiet = 1;
}

void define_label(const std::string &name, int position, int nesting, int extra) {
    LabelTable &t = fc().labels[depth_now()];
    const std::string cut = upper(name.substr(0, 16).c_str());
    char text[96];
    for (int i = 0; i < kLabelSlots; ++i) {
        if (t.name[i][0] && cut != t.name[i]) continue;
        if (t.name[i][0]) {
            std::snprintf(text, sizeof text, "(W) Label already defined: [%s]", cut.c_str());
            cmd_print_text(text);
        }
        std::snprintf(t.name[i], sizeof t.name[i], "%s", cut.c_str());
        t.position[i] = position;
        t.nesting[i] = nesting;
        t.extra[i] = extra;
        return;
    }
    std::snprintf(text, sizeof text, "(W) Label table is full: [%s]", cut.c_str());
    cmd_print_text(text);
}

// --- FOR records ---

int for_find(std::string_view name, int index) {
    FileControl &c = fc();
    // Record 0 is no loop: cleared field by field, which leaves it as a
    // fresh record without building one on every turn of a loop.
    ForRecord &none = c.fors[0];
    none.resume = none.origin = nullptr;
    none.variable.clear();
    none.index = none.file_depth = none.quiet = 0;
    none.value = none.limit = none.step = 0;
    // NEXT asks on every turn of its loop: the file depth is taken once.
    const int depth = cmd_file_depth();
    for (int i = 0; i <= c.for_depth; ++i) {
        const ForRecord &r = c.fors[i];
        if (r.index == index && r.file_depth == depth && r.variable == name) return i;
    }
    if (c.for_depth >= kMaxForDepth) {
        cmd_error("(for) reached max nesting level\n");
        return 0;
    }
    return c.for_depth + 1;
}

void skip_loop_body() {
    char *p = cmd_get_position();
    if (!p) return;
    const int length = skip_to_loop_end(p, 1);
    if (length > 0) cmd_set_position(p + length);
}

// The procedure's variable level closes when its file returns.
void close_procedure_level() {
    FileControl &c = fc();
    if (c.block_level > c.saved_block[clamp_depth(cmd_file_depth())]) close_block_level_and_loop();
}

// --- hook adapters ---



}  // namespace

extern "C" {

void cmd_label_define(const char *name, int position, int nesting, int extra) {
    define_label(name ? name : "", position, nesting, extra);
}

void cmd_label_define_number(int position, int number, int nesting, int extra) {
    define_label(std::to_string(number), position, nesting, extra);
}

void cmd_goto(const char *label, int number, int quiet) {
    std::string name = upper(label);
    if (!name.empty()) {
        double value = 0;
        if (hst_get_num(lower(label).c_str(), 0, &value) == 0) name = std::to_string(static_cast<int>(value));
    } else {
        name = std::to_string(number);
    }
    char text[160];
    if (cmd_file_depth() == 0) {
        std::snprintf(text, sizeof text, "(E) Undefined label %s", name.c_str());
        cmd_print_text(text);
        return;
    }
    name = name.substr(0, 16);
    const LabelTable &t = fc().labels[depth_now()];
    for (int i = 0; i < kLabelSlots && t.name[i][0]; ++i) {
        if (name == t.name[i]) {
            take_label_slot(i, name.c_str(), quiet);
            return;
        }
    }
    std::snprintf(text, sizeof text, "(E) Undefined label: %s", name.c_str());
    cmd_print_text(text);
}

void cmd_for(const char *name, int index, double start, double limit, double step) {
    FileControl &c = fc();
    const std::string variable = lower(name);
    const int old = c.for_depth;
    // A record found below the top, or a new one, moves the depth: the
    // top's record written again keeps what it stands for.
    set_for_depth(c, for_find(variable, index));
    if (c.for_depth == 0) return;
    ForRecord &r = c.fors[c.for_depth];
    char *p = cmd_get_position();
    r.resume = p ? p - 1 : nullptr;
    r.origin = cmd_get_origin();
    r.variable = variable;
    r.index = index;
    r.value = start;
    r.limit = limit;
    r.step = step;
    r.file_depth = cmd_file_depth();
    r.quiet = 0;
    if (step == 0) {
        skip_loop_body();
        return;
    }
    if ((step > 0 && start > limit) || (step < 0 && limit > start)) {
        if (c.for_depth > old) set_for_depth(c, c.for_depth - 1);
        skip_loop_body();
    }
}

}  // extern "C"

namespace {

// The loop's text is the one being read, the read position past its FOR.
[[gnu::always_inline]] inline bool resumes_here(const ForRecord &r) {
    const MacroFrame &f = cmd_position_frame();
    return r.resume && f.origin == r.origin && r.resume >= f.origin && f.read && r.resume < f.read;
}

// NEXT's step of the loop record found at depth found, whose text is the
// one being read: the value moved on and, while within the limit, the read
// position back after the FOR; else the value kept and the loop closed.
[[gnu::always_inline]] inline void step_loop(FileControl &c, ForRecord &r, double *value) {
    r.value += r.step;
    *value = r.value;
    if ((r.step > 0 && r.value <= r.limit) || (r.step < 0 && r.value >= r.limit)) {
        // The loop goes back to the end of its FOR statement. Where that is
        // the end of its line, reading the line end again would only run an
        // empty statement: the next turn starts at the body's first line.
        cmd_position_frame().read = *r.resume == '\n' ? r.resume + 1 : r.resume;
        return;
    }
    r.value -= r.step;
    *value = r.value;
    if (c.for_depth > 0) set_for_depth(c, c.for_depth - 1);
}

// NEXT, the loop variable's value read by read(&now) (1 when it could be
// read, as prs_check_num_var answers).
template <class Read>
int next_loop(const char *name, int index, double *value, Read read, NextPlace *place = nullptr) {
    FileControl &c = fc();
    char buffer[64];
    std::string longer;
    std::string_view variable;
    const int old = c.for_depth;
    int found = 0;
    if (place && place->generation == c.for_generation && place->found > 0) {
        // The stack is the one the record was found in: the search would
        // find it again (a place is kept with one run of one file's line,
        // so the file depth is the same too).
        found = place->found;
    } else {
        variable = lower_name(name, buffer, &longer);
        found = for_find(variable, index);
        if (place) {
            place->generation = c.for_generation;
            place->found = found;
        }
    }
    set_for_depth(c, found);
    if (found == 0) return 0;
    if (found > old) {
        set_for_depth(c, old);
        if (!c.fors[old].quiet) error_line("Next nesting problems");
        return 0;
    }
    if (found < old && !c.fors[old].quiet) error_line("Next nesting problems");
    ForRecord &r = c.fors[found];
    double now = 0;
    if (read(&now) && now != r.value) {
        if (variable.empty()) variable = lower_name(name, buffer, &longer);
        char text[200];
        std::snprintf(text, sizeof text, "Restoring variable %.*s. The value was modified inside the FOR body",
                      int(variable.size()), variable.data());
        cmd_report_line(text, kSeverityWarning, 1, 0, 0, 0);
    }
    // A loop whose text is no longer the one being read (a FOR typed on an
    // earlier keyboard line) cannot go back: it ends here.
    if (!resumes_here(r)) {
        r.value += r.step;
        *value = r.value;
        error_line("Next nesting problems");
        set_for_depth(c, found - 1);
        return 0;
    }
    step_loop(c, r, value);
    return 1;
}

}  // namespace

extern "C" {

int cmd_next(const char *name, int index, double *value) {
    return next_loop(name, index, value, [&](double *now) { return prs_check_num_var(name, index, now); });
}

int cmd_next_slot_quiet(const double *slot, const NextPlace &place, double *value) {
    FileControl &c = fc();
    if (place.generation != c.for_generation || place.found <= 0 || place.found != c.for_depth) return 0;
    ForRecord &r = c.fors[place.found];
    if (*slot != r.value || !resumes_here(r)) return 0;
    step_loop(c, r, value);
    return 1;
}

int cmd_next_slot(const char *name, const double *slot, NextPlace *place, double *value) {
    return next_loop(
        name, 0, value,
        [&](double *now) {
            *now = *slot;
            return 1;
        },
        place);
}

void cmd_block_open(void) { open_block_level(); }

void cmd_block_close(void) {
    FileControl &c = fc();
    if (c.block_level > c.saved_block[depth_now()]) close_block_level_and_loop();
}

int cmd_while_check(void) {
    FileControl &c = fc();
    if (cmd_get_exec_mode() == kLevelKeyboard) {
        error_line("Command not permitted from keyboard");
        return 1;
    }
    const int b = clamp_block(c.block_level);
    if (c.loop_back[b]) return 1;
    char *origin = cmd_get_origin();
    char *p = cmd_get_position();
    if (!origin || !p) return 0;
    char *start = p;
    while (start > origin && start[-1] != ';' && start[-1] != '\n') --start;
    if (!balanced_block_end(next_significant(start))) return 0;
    c.loop_back[b] = start;
    return 1;
}

int cmd_while_false(void) {
    FileControl &c = fc();
    c.loop_back[clamp_block(c.block_level)] = nullptr;
    return cmd_skip_block();
}

int cmd_skip_block(void) {
    char *p = cmd_get_position();
    if (!p) return 0;
    const char *line = skip_empty_lines(p);
    if (brace_value(line) == 1) {
        const char *end = balanced_block_end(line);
        if (!end) return 0;
        cmd_set_position(const_cast<char *>(next_significant(end)));
        return 1;
    }
    lex_skip_line();
    return 0;
}

int cmd_if_block(void) {
    char *p = cmd_get_position();
    if (!p) return 0;
    return balanced_block_end(skip_empty_lines(p)) ? 1 : 0;
}

int cmd_set_else_flag(int condition) {
    FileControl &c = fc();
    c.else_flag[clamp_block(c.block_level)] = condition == 0 ? 1 : 0;
    return condition;
}

int cmd_else_flag(void) { return fc().else_flag[clamp_block(fc().block_level)]; }

void cmd_condition_statement(int condition) {
    cmd_unget_char(';');
    cmd_set_else_flag(condition);
    if (!condition) lex_skip_line();
}

int cmd_iferror_test(void) {
    const int error = iferr_test_and_mark();
    fc().else_flag[clamp_block(fc().block_level)] = error ? 0 : 1;
    set_iferr_state(0);
    return error ? 0 : 1;
}

int cmd_ifyes_test(void) {
    if (cmd_called_by_call()) return 0;
    const int yes = ifyes_is_true() ? 1 : 0;
    fc().else_flag[clamp_block(fc().block_level)] = !yes;
    return yes;
}

int cmd_ifno_test(void) {
    if (cmd_called_by_call()) return 0;
    const int yes = ifyes_is_true() ? 1 : 0;
    fc().else_flag[clamp_block(fc().block_level)] = yes;
    return !yes;
}

// The switch it tests is never changed from 1 in this program.
int cmd_ifok_test(void) { return 0; }

int cmd_onintr_statement(int mode, const char *text) {
    char copy[134];
    std::snprintf(copy, sizeof copy, "%s", text ? text : "");
    return cmd_onintr(mode, copy);
}

int cmd_onintr(int mode, char *text) {
    FileControl &c = fc();
    if (mode == 1) {
        c.onintr = std::string(";;;") + (text ? text : "") + ";;;";
        cmd_set_interrupt_text(1);
        return 1;
    }
    if (mode == 0) {
        c.onintr.clear();
        cmd_set_interrupt_text(0);
        return 1;
    }
    if (text) std::snprintf(text, 134, "%s", c.onintr.c_str());
    return c.onintr.empty() ? 0 : 1;
}

void cmd_abort_files(int n) {
    InputState &s = input_state();
    if (cmd_in_interrupt() && n == 0) n = cmd_file_depth();
    if (n < 1) n = 1;
    if (n > cmd_file_depth()) n = cmd_file_depth();
    for (int i = 0; i < n; ++i) cmd_file_level_close();
    int level = s.level;
    for (int found = 0; n > 0 && level >= 1; --level) {
        if (s.frames[level].kind == kLevelCommandFile && ++found == n) break;
    }
    if (n > 0) {
        level -= 1;
        if (level < 1) level = 1;
        s.level = level;
        s.frame = &s.frames[level];
    }
    cmd_leave_interrupt();
}

void cmd_reset_command_files(void) {
    procedure_records_reset();
    cmd_abort_files(1000);
}

// The wait runs the event loop, so timers (macro threads) tick meanwhile.
void cmd_sleep(double seconds) { event_loop_run_for(sleep_milliseconds(seconds) / 1000.0); }

int sleep_milliseconds(double seconds) {
    if (!(seconds > 0)) return 0;
    const float ms = float(seconds) * 1000.0f + 0.5f;
    if (!(ms < float(INT_MAX))) return INT_MAX;
    return int(ms);
}

void cmd_control_before_open(void) {
    if (!procedure_arguments_given(cmd_file_depth() + 1)) return;
    open_block_level();
    procedure_capture_arguments(cmd_file_depth() + 1);
}

void cmd_control_after_open(int depth) {
    FileControl &c = fc();
    const int d = clamp_depth(depth);
    c.saved_block[d] = c.block_level;
    c.labels[d] = LabelTable();
    define_label("0", 0, 0, 0);
}

void cmd_control_before_close(int depth) {
    FileControl &c = fc();
    // Loops of the closing file cannot go on once its text is gone.
    while (c.for_depth > 0 && c.fors[c.for_depth].file_depth >= depth) set_for_depth(c, c.for_depth - 1);
    const int saved = c.saved_block[clamp_depth(depth)];
    c.else_flag[clamp_block(c.block_level)] = 0;
    for (int b = c.block_level; b >= saved; --b) c.loop_back[clamp_block(b)] = nullptr;
    if (c.block_level > saved) c.block_level = saved;
    var_pop_to_level(saved);
}

void cmd_control_after_close(int closed_depth) { procedure_return(closed_depth, close_procedure_level); }

void cmd_file_control_attach(void) {
    StatementHooks &h = statement_hooks();
    h.if_block = cmd_if_block;
    h.skip_block = cmd_skip_block;
    h.set_else_flag = cmd_set_else_flag;
    h.else_flag = cmd_else_flag;
    h.iferror_test = cmd_iferror_test;
    h.ifyes_test = cmd_ifyes_test;
    h.ifno_test = cmd_ifno_test;
    h.ifok_test = cmd_ifok_test;
    h.for_loop = cmd_for;
    h.next_loop = cmd_next;
    h.add_value_argument = cmd_add_value_argument;
    h.add_argument = cmd_add_argument;
    prompt_statement_attach();
    cmd_echo_step_attach();
    InterpHooks &i = interp_hooks();
    i.goto_label = cmd_goto;
}

}  // extern "C"
