// One message of the utility, in the form of its build: the windowed build
// prints the printf text through con_printf; the console build writes a
// record on unit 52 under the FORMAT of the label from the caller's table,
// with the same items (a TransferList describes them).
#pragma once
#include "plotutil/format_engine.h"

void plot_say(const FormatEntry *table, long label, const char *text, const char *transfer_list, ...);
