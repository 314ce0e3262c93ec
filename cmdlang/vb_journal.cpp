// VB through the input journal, so that a replayed session reads the values
// the recorded one saw.
#include "cmdlang/vb_journal.h"

#include "cmdlang/intrinsic_functions.h"
#include "cmdlang/tokens.h"
#include "kernel/journal_values.h"

extern "C" double vb_value_journaled(void) {
    double value = 0;
    if (journal_read_value(kJournalNumber, &value, 1)) return value;
    value = rw_number(TK_RW_VB);
    journal_write_value(kJournalNumber, &value, 1);
    return value;
}
