// The main grammar's state and the kept forms of command-file lines as
// tests set them: kept forms off and on, forgotten, their runs counted, and
// the grammar's accumulators and word memory back to the start.
#include <memory>
#include <vector>

#include "cmdlang/grammar/grammar_state.h"
#include "cmdlang/grammar/kept_lines.h"
#include "cmdlang/grammar/kept_lines_state.h"
#include "cmdlang/testing/cmdlang_testing.h"

void kept_lines_forget() {
    KeptTable &t = g_kept_table;
    std::vector<std::unique_ptr<KeptLine>> held;
    for (auto &line : t.retired)
        if (line->running > 0) held.push_back(std::move(line));
    for (auto &slot : t.slots)
        if (slot && slot->running > 0) held.push_back(std::move(slot));
        else slot.reset();
    t.retired = std::move(held);
    t.recording = Recording();
    t.skip_recording = false;
    g_kept_line_recording = false;
}

void kept_lines_enable(bool on) {
    g_kept_table.enabled = on;
    if (!on) kept_lines_forget();
}

uint64_t kept_lines_runs() { return g_kept_table.runs; }

void grammar_reset() {
    kept_lines_forget();
    GrammarState &g = g_grammar_state;
    grammar_accumulators().clear();
    g.direction_value = 0;
    g.result = 0;
    g.word_token = 0;
    g.word_text[0] = 0;
    g.previous_token = 0;
    g.previous_at_start = false;
}
