// The counters of classify_state.h: three plain counters, one home for
// every table change and every step that a cached token must not skip.
#include "cmdlang/scanner/classify_state.h"

// Constant-initialised: the counters hold before any other object's
// initialisation runs.
ClassifyCounters g_classify_counters;

namespace {

ClassifyCounters &counters() { return g_classify_counters; }

}  // namespace

extern "C" {

void classify_tables_changed(void) { ++counters().generation; }
uint64_t classify_generation(void) { return counters().generation; }
void classify_side_effect(void) { ++counters().side_effects; }
uint64_t classify_side_effects(void) { return counters().side_effects; }
void classify_command_ticked(void) { ++counters().command_ticks; }
uint64_t classify_command_ticks(void) { return counters().command_ticks; }
}
