// The main grammar's reader state: the result of a run, the command word
// and the reader's token memory, the number a direction word handed on and
// the prompt-token table. In a header of its own so that a line run from
// its kept form (kept_lines.h), which puts the result and the token memory
// aside for every line, does so without a call.
#pragma once

#include <array>
#include <climits>
#include <cstddef>
#include <type_traits>
#include <vector>

#include "cmdlang/scanner/scanner.h"

struct GrammarState {
    int aux_mode = 0;
    int result = 0;
    int word_token = 0;
    char word_text[256] = {};
    int previous_token = 0;
    bool previous_at_start = false;
    int after_at = 0;  // the family statement being handed over was led by "@"
    // The number a direction word's reduction handed straight on: the
    // token the scanner would make of the word's value read back, and its
    // text (0: none waiting).
    int direction_value = 0;
    int direction_next = 0;  // the character after the word, which the number's scan reads last
    int direction_size = 0;
    char direction_text[kTokenTextMax + 1] = {};
    // The family of each registered prompt token plus one (0: none),
    // indexed by token: every token read is asked about. The table lives
    // in prompt_table(); this is its data and size.
    const signed char *prompt_families = nullptr;
    size_t prompt_families_size = 0;
    // The lowest token registered: the family grammars' tokens lie above
    // the main grammar's, whose tokens are settled by this one test.
    int prompt_families_min = INT_MAX;
};

static_assert(std::is_trivially_destructible<GrammarState>::value, "the grammar state is plain values");

// The one state (grammar_support.cpp).
extern GrammarState g_grammar_state;

// --- what the kept forms of lines (kept_lines.h) ask of the reader ---
// No auxiliary run and no number of a direction word waiting: a run
// starting now reads its tokens from the input alone.
inline bool grammar_line_start_plain() {
    const GrammarState &g = g_grammar_state;
    return g.aux_mode == 0 && g.direction_value == 0;
}
// The size of the prompt-token table: a token registered as a family's
// prompt after a line was kept would change what the line means.
inline size_t grammar_prompt_table_size() { return g_grammar_state.prompt_families_size; }
// grammar_begin_run and grammar_end_run for a line run from its kept form,
// which leaves the command word, its text and the point accumulators as
// they are: only the result and the token memory are put aside.
struct GrammarLineState {
    int result = 0;
    int previous_token = 0;
    // An int, not a bool: a one-byte member has the returned state built
    // through memory, and reading it back there stalls the processor.
    int previous_at_start = 0;
};
inline GrammarLineState grammar_line_begin() {
    GrammarState &g = g_grammar_state;
    GrammarLineState saved;
    saved.result = g.result;
    saved.previous_token = g.previous_token;
    saved.previous_at_start = g.previous_at_start;
    g.result = 0;
    g.previous_token = 0;
    g.previous_at_start = false;
    return saved;
}
inline int grammar_line_end(const GrammarLineState &saved) {
    GrammarState &g = g_grammar_state;
    const int result = g.result;
    g.result = saved.result;
    g.previous_token = saved.previous_token;
    g.previous_at_start = saved.previous_at_start != 0;
    return result;
}

// The points built so far by the point expressions being read, innermost
// last. Every point term reaches them: kept inline.
[[gnu::always_inline]] inline std::vector<std::array<double, 3>> &grammar_accumulators() {
    static std::vector<std::array<double, 3>> stack;
    return stack;
}
