// The kept forms of command-file lines (kept_lines.h): the table of kept
// lines filed by their place in the text, the noting of a parsed line's
// tokens and the state the line's end leaves, and the run of a kept line.
#include "cmdlang/grammar/kept_lines.h"
#include "cmdlang/grammar/kept_lines_state.h"

#include <cstring>
#include <memory>
#include <vector>

#include "cmdlang/command_files/file_control.h"
#include "cmdlang/grammar/assignment_echo.h"
#include "cmdlang/grammar/grammar_state.h"
#include "cmdlang/grammar/grammar_support.h"
#include "cmdlang/grammar/kept_form.h"
#include "cmdlang/grammar/statement_hooks.h"
#include "cmdlang/input/echo_step.h"
#include "cmdlang/input/input_levels.h"
#include "cmdlang/input/input_state.h"
#include "cmdlang/input/interp_hooks.h"
#include "cmdlang/scanner/classify_state.h"
#include "cmdlang/scanner/lexer_state.h"
#include "cmdlang/scanner/option_words.h"
#include "cmdlang/scanner/scan_cache.h"
#include "cmdlang/scanner/tokens.h"
#include "cmdlang/statements/trace_table.h"
#include "cmdlang/variables/variable_slots.h"
#include "kernel/state/variable_state.h"

bool g_kept_line_recording = false;

// At namespace scope: asked several times for every line run, and a
// function's own static would test its guard each time.
KeptTable g_kept_table;

namespace {

inline KeptTable &kt() { return g_kept_table; }

size_t slot_of(const char *read) {
    const uint64_t bits = reinterpret_cast<uintptr_t>(read);
    return size_t((bits * 0x9E3779B97F4A7C15ull) >> 54) % kSlots;
}

// The key of a line starting now; false when no line may be kept here: a
// level other than a command file's, characters handed back, an alias
// being read, a prompt or queued token or registered option words waiting,
// a question pending, or the grammar in the middle of something.
bool line_key(LineKey *key) {
    const InputState &s = input_state();
    MacroFrame &f = *s.frame;
    if (f.kind != kLevelCommandFile || !f.read || *f.read == 0 || f.push_count != 0 || s.alias_flag != 0 ||
        s.pending_prompt_token != 0 || s.queued_token != 0 || s.request_pending != 0 || primer_count_now() != 0 ||
        !grammar_line_start_plain())
        return false;
    key->frame = &f;
    key->text_generation = f.text_generation;
    key->read = f.read;
    key->lex_id = lex_state_id();  // first: numbering afresh moves the tables' generation
    key->blank_skip = s.blank_skip;
    key->caret = s.caret;
    key->tables = classify_generation_now();
    key->prompts = grammar_prompt_table_size();
    return true;
}

// The kept line of the line starting at the read position, when the key
// it was kept under holds now: line_key's checks, made against the kept
// key field by field instead of building one. Null when the line must be
// parsed.
KeptLine *line_here(KeptTable &t, const InputState &s) {
    const MacroFrame &f = *s.frame;
    const char *read = f.read;
    if (f.kind != kLevelCommandFile || !read || *read == 0) return nullptr;
    KeptLine *line = t.slots[slot_of(read)].get();
    if (!line) return nullptr;
    const LineKey &k = line->key;
    if (k.read != read || k.frame != &f || k.text_generation != f.text_generation || f.push_count != 0 ||
        s.alias_flag != 0 || s.pending_prompt_token != 0 || s.queued_token != 0 || s.request_pending != 0 ||
        primer_count_now() != 0 || !grammar_line_start_plain() || k.blank_skip != s.blank_skip || k.caret != s.caret)
        return nullptr;
    // The lexer's number first: numbering afresh moves the tables' generation.
    if (k.lex_id != lex_state_id() || k.tables != classify_generation_now() || k.prompts != grammar_prompt_table_size())
        return nullptr;
    return line;
}

void take_end(LineEnd *end) {
    scan_place_take(&end->place);
    end->alias_flag = input_state().alias_flag;
    end->lex = lex_state_view();
    end->lex_id = lex_state_id();
    std::memcpy(end->text, lex_value().text, sizeof end->text);
}

void restore_end(const LineEnd &end) {
    scan_place_restore(end.place);
    input_state().alias_flag = end.alias_flag;
    lex_state_restore(end.lex, end.lex_id);
    std::memcpy(lex_value().text, end.text, sizeof end.text);
}

// The statement's action, its end handed back and the string list closed,
// in the grammar's order.
// hand_back false: the line end is not handed back (the caller does what
// handing it back and reading it again would do).
// direct: the slots hold (no name table changed since the key was made: a
// command word's tick runs in between), no trace runs and no point label
// is shown; else the stores go by name.
void run_statement(const KeptLine &line, const KeptValue &value, bool direct, bool hand_back = true) {
    const char *name = line.form.name.c_str();
    switch (line.form.kind) {
        case kKeptNumber:
            // stmt_assign_num, whose store is the slot's while no trace
            // runs and no point label is shown.
            if (direct) {
                *static_cast<double *>(line.form.target) = value.number;
                echo_number(value.number);
            } else {
                stmt_assign_num(name, 0, value.number);
            }
            if (hand_back) grammar_push_back_end('\n');
            stmt_string_list_close();
            break;
        case kKeptText:
            stmt_string_assign(name, 0, value.text);
            if (hand_back) grammar_push_back_end('\n');
            stmt_string_list_close();
            break;
        case kKeptPoint:
            // stmt_assign_pnt, the same way.
            if (direct) {
                if (!cmd_get_statement_mark()) {
                    var_pnt_slot_write(line.form.target, value.point);
                    echo_point(value.point);
                }
            } else {
                stmt_assign_pnt(name, 0, value.point);
            }
            if (hand_back) grammar_push_back_end('\n');
            stmt_string_list_close();
            break;
        case kKeptNext: {
            grammar_push_back_end('\n');
            double next = 0;
            auto *slot = static_cast<double *>(line.form.target);
            if (statement_hooks().next_loop != cmd_next || !direct) {
                if (shook_next_loop(name, 0, &next) && !prs_set_num_var(name, 0, next)) warn_variable_access();
            } else if (cmd_next_slot(name, slot, &line.next_place, &next)) {
                // prs_set_num_var, whose store is the slot's while no trace
                // runs and no point label is shown.
                if (classify_generation_now() == line.key.tables) *slot = next;
                else if (!prs_set_num_var(name, 0, next)) warn_variable_access();
            }
            break;
        }
        default: break;
    }
}

// run_statement's direct store of a number, the line end not handed back,
// in place. Its echo is the keyboard's only, and a kept line is a command
// file's (line_here), whose frame the run has not left; the string list
// the run opened stays empty, so closing it does nothing.
inline void store_number(const KeptLine &line, double number) {
    *static_cast<double *>(line.form.target) = number;
}

// The same for a point, whose store a marked statement skips.
inline void store_point(const KeptLine &line, const InputState &in, const double point[3]) {
    if (!in.statement_mark) var_pnt_slot_write(line.form.target, point);
}

// hook_statement_end, with the input layer's own hook (cmd_statement_end)
// run in place: every line ends with it.
inline int statement_end(InputState &in) {
    if (interp_hooks().statement_end != cmd_statement_end) return hook_statement_end();
    return cmd_statement_end_in(in);
}

// A kept NEXT's run where it prints nothing (cmd_next_slot_quiet), the
// line end not handed back; false, and nothing done, where it would print.
// The caller has checked that the slot holds (a direct run).
bool next_quietly(const KeptLine &line) {
    auto *slot = static_cast<double *>(line.form.target);
    double next = 0;
    if (!cmd_next_slot_quiet(slot, line.next_place, &next)) return false;
    *slot = next;
    return true;
}

// scan_place_restore, with the common place of nothing handed back.
inline void restore_place(InputState &s, const ScanPlace &place) {
    if (place.pushed != 0) return scan_place_restore(place);
    MacroFrame &f = *s.frame;
    f.read = const_cast<char *>(place.read);
    f.push_count = 0;
    s.blank_skip = place.blank_skip;
    s.caret = place.caret;
    s.last_char = place.last_char;
}

}  // namespace

void kept_line_note_token(int token, const char *text) {
    Recording &r = kt().recording;
    const InputState &s = input_state();
    const MacroFrame &f = *s.frame;
    // Every token must leave the input as the cache of classified tokens
    // would record it: on the line's level, inside its text.
    if (r.spoiled || &f != r.key.frame || f.text_generation != r.key.text_generation || !f.read || *f.read == 0 ||
        s.pending_prompt_token != 0 || s.queued_token != 0 || r.tokens.size() >= kMaxTokens) {
        r.spoiled = true;
        return;
    }
    KeptToken t;
    t.token = token;
    t.text = text ? text : "";
    r.tokens.push_back(std::move(t));
    if (token == TK_NEWLINE && !r.have_end) {
        if (f.push_count > kScanCachePushed) {
            r.spoiled = true;
            return;
        }
        take_end(&r.end);
        r.have_end = true;
    }
}

bool kept_line_run(int *result) {
    KeptTable &t = kt();
    InputState &in = input_state();
    t.skip_recording = false;
    // A statement run inside the line being noted: that line is not kept.
    if (t.recording.active) t.recording.spoiled = true;
    if (!t.enabled) return false;
    KeptLine *line = line_here(t, in);
    if (!line) return false;
    if (!line->covered) {
        t.skip_recording = true;
        return false;
    }
    KeptValue value;
    const bool evaluated = line->form.kind == kKeptNext ||
                           (line->form.numbers_only ? kept_number(line->form, &value.number)
                                                    : kept_evaluate(line->form, &value));
    if (!evaluated) {
        // The parser reads the line and says what went wrong, where.
        t.skip_recording = true;
        return false;
    }
    struct Hold {
        KeptLine &line;
        explicit Hold(KeptLine &l) : line(l) { ++line.running; }
        ~Hold() { --line.running; }
        Hold(const Hold &) = delete;
        Hold &operator=(const Hold &) = delete;
    } hold(*line);
    const GrammarLineState outer = grammar_line_begin();
    if (line->form.kind == kKeptNext) {
        // NEXT is a command word: its tick runs as the word is read.
        hook_command_tick();
        classify_command_ticked();
    } else {
        stmt_string_list_open();
    }
    // Where nothing between the line end and the statement's reset reads
    // the lexer state (no trace text can run, no prompt is in progress, no
    // event hooks), the reset's outcome is the state the line started in,
    // which stays: only the input is put where the line end left it.
    const bool direct = classify_generation_now() == line->key.tables && !trace_switch_get() &&
                        !point_variables_shown();
    if (line->lex_returns && direct && statement_hooks().next_loop == cmd_next && !line->end.lex.hook_mode &&
        !in.prompt_token_seen) {
        restore_place(in, line->end.place);
        in.alias_flag = line->end.alias_flag;
        std::memcpy(lex_value().text, line->end.text, sizeof line->end.text);
        // An assignment's direct store prints nothing, nor does a NEXT that
        // finds its loop as before: nothing reads the line end handed back
        // before it is read again, unless the run stops after the
        // statement.
        bool quiet = true;
        if (line->form.kind == kKeptNumber) store_number(*line, value.number);
        else if (line->form.kind == kKeptPoint) store_point(*line, in, value.point);
        else if (line->form.kind != kKeptNext) run_statement(*line, value, true, false);
        else if (!next_quietly(*line)) quiet = false, run_statement(*line, value, true);
        // grammar_statement_done, its reset's outcome kept. The line was
        // kept with no option words registered, and a direct run registers
        // none, but a NEXT's tick might have.
        in.statement_mark = 0;
        if (primer_count_now() != 0) primer_clear();
        in.blank_skip = 0;
        if (const int stop = statement_end(in)) {
            if (quiet) grammar_push_back_end('\n');
            grammar_set_result(stop);
        } else if (quiet) {
            in.kept_plain = t.depth == 0;
            // What reading the handed-back line end leaves: the newline read
            // and matched (the lexer state matched it already).
            in.last_char = '\n';
            lex_value().text[0] = '\n';
            lex_value().text[1] = 0;
            if (lex_state_view().last_match_char != '\n') lex_state_note_match('\n');
            // The reader's token memory after that newline is the outer
            // run's again as the line ends, and the result is 0.
            grammar_line_end(outer);
            *result = 0;
            ++t.runs;
            return true;
        } else {
            in.kept_plain = t.depth == 0;
            SemanticValue next;
            grammar_read_line_end(&next);
            grammar_set_result(0);
        }
        *result = grammar_line_end(outer);
        ++t.runs;
        return true;
    }
    restore_end(line->end);
    run_statement(*line, value, direct);
    if (const int stop = grammar_statement_done()) {
        grammar_set_result(stop);
    } else {
        SemanticValue next;
        grammar_read_line_end(&next);
        grammar_set_result(0);
    }
    *result = grammar_line_end(outer);
    ++t.runs;
    return true;
}

void kept_line_parse_begin() {
    KeptTable &t = kt();
    Recording &r = t.recording;
    ++t.depth;
    if (r.active) {
        // A run inside the run being noted: neither line is kept.
        r.spoiled = true;
        return;
    }
    if (!t.enabled || t.skip_recording) return;
    LineKey key;
    if (!line_key(&key)) return;
    r.active = true;
    r.depth = t.depth;
    r.spoiled = false;
    r.key = key;
    r.level = input_state().level;
    r.side_effects = classify_side_effects();
    r.ticks = classify_command_ticks();
    r.tokens.clear();
    r.have_end = false;
    g_kept_line_recording = true;
}

void kept_line_parse_end(int parsed, int result) {
    KeptTable &t = kt();
    Recording &r = t.recording;
    const int depth = t.depth;
    if (t.depth > 0) --t.depth;
    if (!r.active || r.depth != depth) return;
    r.active = false;
    g_kept_line_recording = false;
    const InputState &s = input_state();
    const bool lex_returns = lex_state_id() == r.key.lex_id;  // first: numbering afresh moves the generation
    // The line must have run whole and plainly: parsed, ended by its line
    // end, with nothing done that a replay of its tokens would not redo.
    if (r.spoiled || parsed != 0 || result != 0 || !r.have_end || s.level != r.level || s.frame != r.key.frame ||
        s.frame->text_generation != r.key.text_generation || classify_side_effects() != r.side_effects ||
        classify_generation_now() != r.key.tables || grammar_prompt_table_size() != r.key.prompts ||
        primer_count_now() != 0)
        return;
    const uint64_t ticks = classify_command_ticks() - r.ticks;
    auto line = std::make_unique<KeptLine>();
    line->key = r.key;
    line->end = r.end;
    line->lex_returns = lex_returns;
    line->covered = kept_compile(r.tokens, &line->form);
    if (line->covered && ticks != (line->form.kind == kKeptNext ? 1u : 0u)) line->covered = false;
    std::unique_ptr<KeptLine> &slot = t.slots[slot_of(r.key.read)];
    if (slot && slot->running > 0) return;
    slot = std::move(line);
}

void kept_line_spoil() {
    if (kt().recording.active) kt().recording.spoiled = true;
}

