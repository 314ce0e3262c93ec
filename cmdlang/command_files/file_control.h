// The control of running command files: the label table of each file
// depth, the block levels of braces, IF, ELSE and WHILE, the FOR records,
// the argument records of procedure calls, ONINTR, EXIT, SLEEP and PAUSE.
// Positions are pointers into the text of the innermost command-file level;
// labels are kept as offsets from its start.
#pragma once

#include <cstdint>

constexpr int kMaxBlockLevel = 131;
constexpr int kLabelSlots = 132;
constexpr int kMaxForDepth = 10;
constexpr int kMaxArguments = 16;

extern "C" {
// Label table of the current depth: the name is cut at 16 characters and
// upper-cased; a name defined twice warns and takes the new position; a
// full table warns and drops the label.
void cmd_label_define(const char *name, int position, int nesting, int extra);
void cmd_label_define_number(int position, int number, int nesting, int extra);
// GOTO (quiet 0) and JUMP (quiet 1): a label naming a numeric variable
// jumps to the variable's whole value; an empty label uses number.
void cmd_goto(const char *label, int number, int quiet);

// FOR (the start value is already stored in the variable) and NEXT (*value
// receives the value the variable takes; 0 when no loop was found).
void cmd_for(const char *name, int index, double start, double limit, double step);
int cmd_next(const char *name, int index, double *value);
// cmd_next of a plain variable whose storage is known (variable_slots.h,
// valid now): it is read from there, as the read by name would read it.
// *place keeps the loop record found (start it zero; one place for one run
// of one line): while the loop stack is the one it was found in, it is not
// searched for again.
struct NextPlace {
    uint64_t generation = 0;
    int found = 0;
};
int cmd_next_slot(const char *name, const double *slot, NextPlace *place, double *value);
// cmd_next_slot where it would print nothing: the record found before is
// the top of the loop stack, the variable holds the loop's value and the
// loop's text is the one being read. 0, and nothing changed, otherwise.
int cmd_next_slot_quiet(const double *slot, const NextPlace &place, double *value);

// Brace blocks and conditions; the results are those the grammar expects
// of the statement hooks of the same names.
void cmd_block_open(void);
void cmd_block_close(void);
int cmd_while_check(void);
int cmd_while_false(void);
int cmd_if_block(void);
int cmd_skip_block(void);
int cmd_set_else_flag(int condition);
int cmd_else_flag(void);
void cmd_condition_statement(int condition);
int cmd_iferror_test(void);
int cmd_ifyes_test(void);
int cmd_ifno_test(void);
int cmd_ifok_test(void);

// Procedure arguments of the next depth (DO and CALL) and the parameters
// of the current one (ARGUMENTS). The adders return 1 when taken, 0 past
// 16 arguments.
int cmd_free_arguments(void);
int cmd_add_argument(int kind, const char *name, int first, int last);
int cmd_add_value_argument(int kind, const void *value);
void cmd_arguments_begin(void);
int cmd_arguments_parameter(int by_reference);
int cmd_arguments_end(void);

// ONINTR: mode 1 stores the text (as ";;;" text ";;;"), 0 clears it, -1
// copies it into text (134 bytes) and returns 1 when one is set.
int cmd_onintr(int mode, char *text);
// The ONINTR statement: mode 1 with the text (cut to 133 characters), 0 off.
int cmd_onintr_statement(int mode, const char *text);
// EXIT n: closes the n innermost command files (0: the current one, or all
// of them in interrupt mode) and drops their input levels.
void cmd_abort_files(int n);
// Frees every argument record and aborts every command file.
void cmd_reset_command_files(void);
// SLEEP: waits sleep_milliseconds(seconds), running the event loop.
void cmd_sleep(double seconds);
// The wait of SLEEP in whole milliseconds: the time in single precision
// times 1000, plus 0.5, truncated; a negative time gives 0 and a time too
// long for a 32-bit count gives the longest one (INT_MAX).
int sleep_milliseconds(double seconds);

// Called by the command-file context when a level of kind 1 opens (before
// and after the depth rises) and closes (before and after it falls).
void cmd_control_before_open(void);
void cmd_control_after_open(int depth);
void cmd_control_before_close(int depth);
void cmd_control_after_close(int closed_depth);

// Between the block levels and the argument records: 1 when the record of
// the depth holds arguments; the caller's by-reference values captured as
// the file opens; the return when it closes (close_level closes the
// procedure's variable level between reading the parameters and writing
// the caller's variables); every record freed.
int procedure_arguments_given(int depth);
void procedure_capture_arguments(int depth);
void procedure_return(int depth, void (*close_level)());
void procedure_records_reset(void);

// For the creation commands: from the read position, the bracket list
// "[...]" of the statement (the one the read position is in, or the next
// after a short "(...)") is given again n times, each time as "," and the
// list, read next after the closing "]". 1 when done; 0 and nothing changed
// when no such list is found or it is longer than 1022 characters; -1 and
// nothing changed, after an "(E) " line, when the n copies would not fit the
// push-back stack.
int cmd_repeat_bracket_list(int n);

// Fills the statement hooks and interpreter hooks of this module.
void cmd_file_control_attach(void);
}

// The loop-skip scanner: the length of text up to the end of the name after
// the NEXT that closes the loop open at its start (level 1), skipping
// nested FOR and NEXT pairs, comments and quoted texts; 0 when none.
int skip_to_loop_end(const char *text, int level);
// The label pre-scanner: records every LABEL statement at a line start and
// the brace depth it stands at; returns 0.
int label_prescan(char *text);
