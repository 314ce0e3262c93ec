// ECHO and STEP: watching a command file run. ECHO shows each statement of
// a command file before it runs; STEP stops before each statement, shows it
// as the prompt and waits for a one-letter answer (A abort, I interrupt, O
// off, S skip the line, anything else run it).
#pragma once

#include "cmdlang/input/input_state.h"

// STEP is on (read where a statement ends).
extern const int *const cmd_step_address;

// cmd_statement_end's work, inline for a line run from its kept form:
// the statement's start moves to the read position, and 1 while stepping
// a level that may be stepped.
inline int cmd_statement_end_in(InputState &s) {
    const MacroFrame &f = *s.frame;
    s.statement_start = f.read;
    return *cmd_step_address && !f.protected_text && f.kind != kLevelKeyboard ? 1 : 0;
}

extern "C" {
// 0 off, 1 on, 2 toggle; 3 switches the macro trace on (start-up).
void cmd_set_echo_mode(int mode);
void cmd_set_step_mode(int mode);
// 1 while echo or step is on.
int cmd_echo_or_step(void);
// Before each statement of a non-keyboard level while the check flag is
// on: 1 when the loop must stop and wait (STEP).
int cmd_statement_check(void);
// At the end of each statement: 1 makes the grammar end its run (STEP).
int cmd_statement_end(void);
// The typed answer to a STEP prompt.
void cmd_answer_step(const char *line);
// The statement at the read position: mode 1 the one statement (empty when
// it was stepped already), mode 0 the rest of the line. out holds 256 bytes.
void cmd_statement_text(char *out, int mode);
// Shows the statement (mode 1 as the STEP prompt, mode 0 as an echo line);
// 0 when there was nothing to show.
int cmd_show_statement(int mode);
// The macro trace (TRACE_MACROS): a line with four resource figures kept in
// a ring of 500 and written into the trace file when the ring is full, at
// once with TRACE_MACROS_BUFFERED=N, and by the flush at the program's end
// or a fatal signal.
void cmd_trace_line(const char *text);
void cmd_trace_flush(void);
// Fills the interpreter hooks and the ECHO and STEP statement hooks.
void cmd_echo_step_attach(void);
}
