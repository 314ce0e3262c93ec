// The lexer state and the statement-level operations on it: the word state,
// the flags the grammars switch, the statement reset, and skipping or
// discarding the rest of a statement or line.
#include "cmdlang/scanner/lexer_state.h"

#include <algorithm>
#include <cstring>
#include <type_traits>
#include <vector>

#include "cmdlang/scanner/classify_state.h"
#include "cmdlang/input/input_levels.h"
#include "cmdlang/input/input_state.h"
#include "cmdlang/input/interp_hooks.h"
#include "cmdlang/scanner/option_words.h"
#include "cmdlang/scanner/scanner.h"
#include "cmdlang/statements/trace_table.h"
#include "cmdlang/text/text_copy.h"
#include "kernel/messages/output.h"

namespace {

// The states numbered so far and an open-addressed index of them by hash.
// A loop meets a handful of states; hook tracing names one per command.
constexpr size_t kNumberedMax = 512;
constexpr size_t kIndexSlots = 2048;  // a power of two, well above kNumberedMax

struct NumberedStates {
    std::vector<LexState> states;
    std::vector<uint32_t> index = std::vector<uint32_t>(kIndexSlots, 0);  // 1 + the state's number; 0 empty
};

NumberedStates &numbered() {
    static NumberedStates n;
    return n;
}

static_assert(std::is_trivially_copyable<LexState>::value, "the lexer state is hashed and compared as bytes");
static_assert(sizeof(LexState) % sizeof(uint64_t) == 0, "the lexer state is a whole number of words");

// The state's bytes as words: compared and hashed a word at a time.
uint64_t word_at(const LexState &s, size_t i) {
    uint64_t w;
    std::memcpy(&w, reinterpret_cast<const unsigned char *>(&s) + i * sizeof w, sizeof w);
    return w;
}

bool same_state(const LexState &a, const LexState &b) {
    // The states a loop moves between mostly differ in the word state and
    // the flags just behind it: the first word settles most comparisons.
    if (word_at(a, 0) != word_at(b, 0)) return false;
    uint64_t differ = 0;
    for (size_t i = 0; i < sizeof(LexState) / sizeof(uint64_t); ++i) differ |= word_at(a, i) ^ word_at(b, i);
    return differ == 0;
}

size_t state_hash(const LexState &s) {
    uint64_t h = 0x9e3779b97f4a7c15ull;
    for (size_t i = 0; i < sizeof(LexState) / sizeof(uint64_t); ++i) h = (h ^ word_at(s, i)) * 0xff51afd7ed558ccdull;
    return size_t(h ^ (h >> 29));
}

uint32_t number_of(const LexState &state) {
    NumberedStates &n = numbered();
    if (n.states.size() >= kNumberedMax) {
        // Start over: records keyed by the old numbers must never match a
        // state that gets one of them again.
        n.states.clear();
        std::fill(n.index.begin(), n.index.end(), 0u);
        classify_tables_changed();
    }
    for (size_t slot = state_hash(state) & (kIndexSlots - 1);; slot = (slot + 1) & (kIndexSlots - 1)) {
        const uint32_t entry = n.index[slot];
        if (entry == 0) {
            n.states.push_back(state);
            n.index[slot] = uint32_t(n.states.size());
            return uint32_t(n.states.size() - 1);
        }
        if (same_state(n.states[entry - 1], state)) return entry - 1;
    }
}

// The states numbered last: a statement's reset mostly brings back the
// state the previous statement's reset left, which a comparison finds
// without hashing. Emptied whenever the numbering starts over.
struct RecentNumbers {
    static constexpr int kCount = 4;
    LexState states[kCount];
    uint32_t ids[kCount] = {};
    int used = 0;
    int next = 0;
    uint64_t generation = 0;  // the classifier's generation they were numbered in
};

RecentNumbers &recent() {
    static RecentNumbers r;
    return r;
}

uint32_t number_remembered(const LexState &state) {
    RecentNumbers &r = recent();
    // A start-over moves the generation on: numbers from before it are
    // void (so are they after any other change of the generation, which
    // costs only a hash).
    if (r.generation != classify_generation()) r.used = 0;
    for (int i = 0; i < r.used; ++i)
        if (same_state(r.states[i], state)) return r.ids[i];
    const uint32_t id = number_of(state);
    if (r.generation != classify_generation()) {
        r.used = 0;
        r.generation = classify_generation();
    }
    r.states[r.next] = state;
    r.ids[r.next] = id;
    r.next = (r.next + 1) % RecentNumbers::kCount;
    if (r.used < RecentNumbers::kCount) ++r.used;
    return id;
}

}  // namespace

uint32_t lex_state_number_afresh() {
    LexStateHome &home = lex_state_home();
    home.id = number_remembered(home.state);
    home.id_known = true;
    return home.id;
}

namespace {

bool prompt_in_progress() { return cmd_prompt_token_seen() != 0; }

// Sets one field of the state, leaving its number known when the field
// has that value already.
void set_field(int LexState::*field, int value) {
    if (lex_state_view().*field != value) lex_state().*field = value;
}

// Back to statement start: option words, per-statement flags and blank
// skipping are cleared; the blank-token flag, hook mode and trace source
// survive.
void reset_fields(LexState &ls) {
    ls.word_state = 0;
    ls.no_function = 0;
    ls.no_qualifier = 0;
    ls.qualifier_first = 0;
    ls.plain_words = 0;
    ls.no_option = 0;
    ls.paren_mode = 0;
}

// The last reset that changed a state of known number: the number before
// and after it. A loop's statements mostly end in the same state, and its
// reset then gives the number without comparing or hashing the state.
struct ResetNumbers {
    uint32_t from = 0, to = 0;
    uint64_t generation = 0;
    bool known = false;
};

ResetNumbers &reset_numbers() {
    static ResetNumbers r;
    return r;
}

// Whether the fields a reset clears are clear already.
bool at_statement_start(const LexState &ls) {
    return (ls.word_state | ls.no_function | ls.no_qualifier | ls.qualifier_first | ls.plain_words | ls.no_option |
            ls.paren_mode) == 0;
}

// Every statement ends with a reset, and in a loop the state is mostly at
// statement start already: a reset that changes nothing keeps the state's
// number known, so the next replayed token need not number it afresh.
void full_statement_reset() {
    if (!at_statement_start(lex_state_view())) {
        LexStateHome &home = lex_state_home();
        const bool from_known = home.id_known;
        const uint32_t from = home.id;
        reset_fields(lex_state());
        ResetNumbers &r = reset_numbers();
        // Equal states have equal numbers within one generation of the
        // classifier: the reset of the same numbered state gives the same
        // state, so its number once worked out holds.
        if (from_known && r.known && r.from == from && r.generation == classify_generation()) {
            home.id = r.to;
            home.id_known = true;
        } else if (from_known) {
            // Numbering afresh may start the numbering over, which moves
            // the generation: the pair is kept only when both numbers are
            // of one generation.
            const uint64_t generation = classify_generation();
            const uint32_t to = lex_state_number_afresh();
            r.known = classify_generation() == generation;
            r.from = from;
            r.to = to;
            r.generation = generation;
        }
    }
    primer_clear();
    cmd_set_blank_skipping(0);
}

// The last change of the last matched character of a state of known
// number: the number before, the character and the number after.
struct MatchNumbers {
    uint32_t from = 0, to = 0;
    int last = 0;
    uint64_t generation = 0;
    bool known = false;
};

}  // namespace

// As a reset, a token handed on without a scan changes the state in one
// field, mostly from the same numbered state to the same next one each
// turn of a loop: the number worked out once holds within a generation.
void lex_state_note_match(int last) {
    LexStateHome &home = lex_state_home();
    if (home.state.last_match_char == last) return;
    static MatchNumbers r;
    const bool from_known = home.id_known;
    const uint32_t from = home.id;
    home.state.last_match_char = last;
    home.id_known = false;
    if (!from_known) return;
    if (r.known && r.from == from && r.last == last && r.generation == classify_generation()) {
        home.id = r.to;
        home.id_known = true;
        return;
    }
    const uint64_t generation = classify_generation();
    const uint32_t to = lex_state_number_afresh();
    r.known = classify_generation() == generation;
    r.from = from;
    r.to = to;
    r.last = last;
    r.generation = generation;
}

namespace {

void start_skipping() {
    set_field(&LexState::word_state, -1);
    if (!prompt_in_progress()) primer_clear();
}

void copy_source(char *dst, const char *src) {
    text_copy_cut(dst, src, sizeof LexState::trace_source);
}

}  // namespace

extern "C" {

void set_lex_mode(int mode) {
    if (mode == 0) {
        if (prompt_in_progress())
            lex_state().word_state = 1;
        else
            full_statement_reset();  // sets the word state to statement start itself
        return;
    }
    switch (mode) {
        case -1:
            start_skipping();
            break;
        case 1:
            set_field(&LexState::word_state, 1);
            primer_clear();
            break;
        default:
            vel_printf("(set_lex_mode) Bad mode=%d\n", mode);
            set_field(&LexState::word_state, 0);
            primer_clear();
            break;
    }
}

int lex_reset_statement(void) {
    if (!prompt_in_progress()) full_statement_reset();
    return 0;
}

void lex_restart_statement(void) {
    if (!lex_state_view().hook_mode) return;
    cmd_clear_prompt_state();
    lex_state().word_state = 1;
    if (!prompt_in_progress()) full_statement_reset();
}

void lex_skip_line(void) {
    start_skipping();
    for (;;) {
        const int token = lex_main_scanner();
        if (token == '\n' || token == 0) break;
    }
    cmd_unget_char('\n');
    full_statement_reset();
}

void lex_skip_statement(void) {
    start_skipping();
    int token = lex_main_scanner();
    if (token == ';') {
        cmd_unget_char(';');
        full_statement_reset();
        return;
    }
    while (token != '\n' && token != 0) token = lex_main_scanner();
    cmd_unget_char('\n');
    full_statement_reset();
}

void lex_discard_rest(void) {
    const bool keyboard = cmd_get_exec_mode() == kLevelKeyboard;
    // Characters the scanner looked at beyond its last match went back to
    // the input; the last character it kept is then the last one of that
    // match, and the discarding must read the given-back ones again.
    int c = input_state().frame->push_count > 0 ? lex_state().last_match_char : cmd_last_char();
    while (c != 0 && c != '\n' && (keyboard || c != ';')) c = cmd_raw_char();
    cmd_unget_char(c ? c : '\n');
}

void lex_skip_comment_lines(void) {
    MacroFrame &f = *input_state().frame;
    char *p = f.read;
    if (!p) return;
    for (;;) {
        char *q = p;
        while (*q == ' ' || *q == '\t') ++q;
        if (*q == '\n') {
            p = q + 1;
        } else if (*q == '#') {
            while (*q && *q != '\n') ++q;
            p = *q ? q + 1 : q;
        } else {
            break;
        }
    }
    f.read = p;
}

// The grammars set these flags in every statement that uses them, mostly
// to the value they already have: an unchanged flag keeps the state's
// number known.
void lex_set_no_function(int on) { set_field(&LexState::no_function, on); }
void lex_set_no_qualifier(int) { set_field(&LexState::no_qualifier, 1); }
void lex_set_qualifier_first(int on) { set_field(&LexState::qualifier_first, on); }
void lex_set_plain_words(int on) { set_field(&LexState::plain_words, on); }
void lex_set_flag_e(int on) { set_field(&LexState::no_option, on); }
void lex_set_flag_g(int on) { set_field(&LexState::blank_token, on ? 1 : 0); }
void lex_set_paren_mode(int mode) { set_field(&LexState::paren_mode, mode); }

void lex_set_hook_mode(int mode) {
    LexState &ls = lex_state();
    ls.hook_mode = mode;
    ls.trace_source[0] = 0;
    trace_switch_set(mode);
}

int lex_get_hook_mode(void) { return lex_state_view().hook_mode; }
int lex_get_word_state(void) { return lex_state_view().word_state; }
int msg_prefix_suppressed(void) { return lex_state_view().error_suppression; }
void msg_set_prefix_suppressed(int on) { lex_state().error_suppression = on; }

void lex_set_trace_source(const char *name) { copy_source(lex_state().trace_source, name); }
void lex_get_trace_source(char *out) { std::strcpy(out, lex_state_view().trace_source); }

int lex_copy_trace_source(char *out) {
    const LexState &ls = lex_state_view();
    if (ls.hook_mode || hook_event_flag()) {
        std::strcpy(out, ls.trace_source);
        return 1;
    }
    out[0] = 0;
    return 0;
}

}  // extern "C"
