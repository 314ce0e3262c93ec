// Test support of the command language (library velko_cmdlang_testing,
// linked only by test programs): the interpreter's state as the program
// starts, and probes of state no statement reports.
#pragma once
#include "cmdlang/families/token_array.h"

// --- variables
// Forgets every variable, level, alias, trace, parameter, number entry,
// pending declaration and switch.
void cmdlang_variables_reset(void);
// Forgets every variable, entry and level.
void var_store_reset(void);
void alias_table_reset(void);
// Empties the three number tables and their counters.
void number_tables_reset(void);
// The highest key ever added to number table A.
int number_highest_a(void);
// Forgets the pending declaration item and the highest numbers.
void decl_reset(void);
// Forgets the PATCH1740 value read by caret expansion.
void text_expand_forget_switch(void);
// Empties the trace table and clears the trace switch.
void trace_table_reset(void);

// --- input and output
// Forgets the DB statement's joined text and continuation flag.
void db_statement_reset(void);
// Forgets the I/O list, the formats, the separator state and the database
// channel.
void io_lists_reset(void);
// Forgets the statement state and the I/O list.
void io_statements_reset(void);
// Closes every data unit and sets the continuation option back on.
void io_units_reset(void);
// The channel record's last status (0 opened, -1 its child ended, else the
// last peek); -2 for a channel outside 1..6.
int pipe_channel_status(int channel);
// The process id of the record's child, 0 when the record is free or its
// child was never started; a caller may wait for the child's end on it
// (without reaping it: the record reaps it).
int pipe_child_pid(int channel);
// What the token array's name readers found last.
const LastValue &tok_last_value(void);
