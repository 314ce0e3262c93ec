// The scanner's tables as tests read them: the command table's entries and
// permission bits, the option-word table's entries, and the count of
// replayed tokens.
#include "cmdlang/scanner/classify_state.h"
#include "cmdlang/scanner/command_table_state.h"
#include "cmdlang/scanner/option_words_state.h"
#include "cmdlang/scanner/token_replay.h"
#include "cmdlang/testing/cmdlang_testing.h"

const CommandTableEntry &cmd_table_entry(int index) { return g_command_table[index]; }

void cmd_reset_permissions(void) {
    for (int i = 0; i < kCommandCount; ++i) g_command_table[i].flags &= 0xff;
    classify_tables_changed();
}

const PrimerEntry &primer_entry(int index) { return g_primer_table.entries[index]; }

uint64_t token_cache_replays(void) { return token_cache_detail::g_replays; }
