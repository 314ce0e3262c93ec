// The option-word table of the statement being parsed, for its matchers and
// the test support that reads its entries (cmdlang/testing).
#pragma once

#include "cmdlang/scanner/option_words.h"

struct PrimerTable {
    PrimerEntry entries[kPrimerEntries] = {};
    int count = 0;
    int suspended_count = -1;  // count put aside by primer_suspend; -1 none
    PrimerEntry saved[kPrimerSaveEntries] = {};
    int saved_count = 0;
};

extern PrimerTable g_primer_table;
