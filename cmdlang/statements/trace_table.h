// The trace table: event traces of commands and variable traces, each with
// a before text and an after text of commands, and the trace hook that the
// modify exports run around every change of a variable. Variable traces are
// keyed "$NAME" for a whole variable and "$NAME[i]" for one element, in
// upper case; event traces by their event name. Keys are stored as passed
// (at most 31 characters), texts at most 132 characters.
#pragma once

#include "cmdlang/input/interp_hooks.h"

extern "C" {
// Creates the entry or replaces its texts, words and saved source with
// those of record. Status 0, or 1 when memory ran out.
void trace_set(const char *name, const TraceRecord *record, int *status);
// Copies the entry into record; status 1 when there is none.
void trace_get(const char *name, TraceRecord *record, int *status);
// Removes the entry; status 1 when there was none.
void trace_delete(const char *name, int *status);
// Walk the table (bucket order); name holds 32 bytes; status 1 at the end.
void trace_rewind(void);
void trace_next(char *name, TraceRecord *record, int *status);
// Runs the before text (mode 0) or the after text (mode 1) of the trace of
// a variable (index 0) or of its element index, while the trace switch is
// on. The text runs at once, nested, with the switch off (so that what it
// changes runs no traces) and the key as the current trace source. Returns
// 1 when a text ran, else 0.
int trace_hook(int mode, const char *name, int index);
// The trace switch: variable traces run only while it is set (the start:
// off). Event hook mode passes its value on to it.
void trace_switch_set(int value);
int trace_switch_get(void);
}
