// Test support of the command language (library velko_cmdlang_testing,
// linked only by test programs): the interpreter's state as the program
// starts, and probes of state no statement reports.
#pragma once
#include "cmdlang/families/token_array.h"
#include "cmdlang/input/startup_tables.h"
#include "cmdlang/plugins/plugin_table.h"
#include "cmdlang/scanner/command_table.h"
#include "cmdlang/scanner/option_words.h"

#include <cstdint>

// --- the interpreter
// Forgets every level, flag and prompt.
void cmd_input_reset(void);
// Echo and step off, nothing stepped.
void cmd_echo_step_reset(void);
// The pending command text ("" when none), and forgetting it.
const char *cmd_pending_text(void);
void cmd_pending_text_reset(void);
// Forgets every block, label, loop, procedure record and ONINTR text of
// the command files.
void cmd_file_control_reset(void);
// Coordinate input back to the origin, axis +x and cleared flags.
void coordinate_state_reset(void);
// The working plane, vane, thickness and dash tables, tolerances and
// location name back to the start.
void working_plane_reset(void);
// Back to degrees and 4 decimal places.
void expression_services_reset(void);

// --- the grammar
// Kept forms of command-file lines on (the default) or off; off, every line
// is parsed (the test that runs loops both ways).
void kept_lines_enable(bool on);
// Forgets every kept form.
void kept_lines_forget();
// How many runs of the parser a kept form has taken so far.
uint64_t kept_lines_runs();
// Resets the point accumulators and the word memory, and forgets the kept
// forms.
void grammar_reset();

// --- the scanner
// Entry i of the command table (0 <= i < kCommandCount).
const CommandTableEntry &cmd_table_entry(int index);
// Clears every permission bit of the command table again.
void cmd_reset_permissions(void);
// Entry i of the option-word table (0 <= i < primer_count()).
const PrimerEntry &primer_entry(int index);
// How many tokens the token cache has replayed so far.
uint64_t token_cache_replays(void);

// --- statements and tables
// Number of entries in the formula table (0 when none is built).
int formula_count(void);
// The plug-in command table itself.
const CustomCommandTable &cus_table();
// Turns the plug-in debug listing off again: a DLL_DEBUG of "yes" keeps it
// on for the rest of the program, and tests share one process.
void cus_debug_listing_off();
// The start-up tables (filled by startup_tables_init).
const StartupTables &startup_tables();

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
