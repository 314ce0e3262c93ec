// What the word classifier's answers depend on, as counters the cache of
// classified tokens (token_cache.h) checks on replay: a generation that
// moves whenever a table the classifier reads changes (variables, aliases
// and the other name tables, plug-in commands and functions, command
// permissions), and a count of the steps a replay could not redo (a plug-in
// routine run, an alias pushed, a hook run, text read ahead), which keeps
// the token of such a step out of the cache.
#pragma once

#include <cstdint>

extern "C" {
// A table the classifier reads has changed: every cached token made
// before is stale.
void classify_tables_changed(void);
// The present generation of those tables.
uint64_t classify_generation(void);
// The token being classified did something a replay would not do again.
void classify_side_effect(void);
// How many such steps have been taken so far.
uint64_t classify_side_effects(void);
// A command word was recognised and its per-command tick run; a replay of
// the token runs the tick again.
void classify_command_ticked(void);
// How many command words have ticked so far.
uint64_t classify_command_ticks(void);
}

// The counters themselves: the cache of classified tokens reads the
// generation on every replayed token, where a call would cost more than
// the read.
struct ClassifyCounters {
    uint64_t generation = 1;
    uint64_t side_effects = 0;
    uint64_t command_ticks = 0;
};
extern ClassifyCounters g_classify_counters;
inline uint64_t classify_generation_now() { return g_classify_counters.generation; }
