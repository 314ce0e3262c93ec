// VB through the input journal, so that a replayed session reads the values
// the recorded one saw.
#include "cmdlang/input/vb_journal.h"

#include "cmdlang/functions/intrinsic_functions.h"
#include "cmdlang/scanner/tokens.h"
#include "kernel/state/journal_values.h"

extern "C" double vb_value_journaled(void) {
    double value = 0;
    if (journal_read_value(kJournalNumber, &value, 1)) return value;
    value = rw_number(TK_RW_VB);
    journal_write_value(kJournalNumber, &value, 1);
    return value;
}
