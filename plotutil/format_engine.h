// Formatted output: a WRITE names a unit, a FORMAT text and a list of items
// described by a TransferList ("%d", "%s", "%f", "%Af" with a count and an
// array, ... and "\n" to end the statement); the FORMAT is interpreted with
// its groups, repeats, reversion, literals, positioning and carriage
// control, and each item is edited into the unit's current record.
#pragma once
#include <cstdarg>

#include "plotutil/rt_units.h"

// A FORMAT table of a routine: (label, FORMAT text) pairs, label 0 last.
struct FormatEntry {
    long label;
    const char *text;
};

// The FORMAT of the label, which becomes the current label; fatal when absent.
const char *f_find_format(long label, const FormatEntry *table);

// Begins a sequential formatted WRITE on the unit and transfers the items.
// Returns the number of items transferred.
int f_write_unit(int unit, const char *format, const char *transfer_list, ...);
int f_vwrite_unit(int unit, const char *format, const char *transfer_list, va_list items);
int f_write_direct(int unit, int record, const char *format, const char *transfer_list, ...);
// Continues the statement of the unit with more items.
int wrtfmt(int unit, const char *transfer_list, ...);

// Starts the FORMAT of a statement (fatal when it does not begin with "(").
void format_begin(RtUnit &u, const char *format, int unit);
