// The Python interpreter host: the KOLVAR statement's sub-commands, the
// console road of a typed line, the capture cycle that brings what a
// statement printed into the message window, timer 501 that repeats the
// cycle while the console runs, the script files, and the state word the
// rest of the program asks.
//
// The state (PythonState): 0 off (no interpreter), 1 running (typed lines
// are Python), 2 paused (the interpreter lives, typed lines go to the
// command language, the timer is stopped).
#pragma once

extern "C" {
// KOLVAR: "on" starts (or starts again), "te" tests (state 1), "pau"
// pauses (1), "sta" resumes (2), "off" stops (1 or 2); compared on their
// first two or three letters, case-sensitively. Any other word: "(E) Syntax
// error.". A word the state does not allow does nothing.
void python_control(const char *text);
// Runs the line as Python when the state is 1 (leading blanks and tabs
// dropped, a line beginning with ";" dropped whole) inside one capture
// cycle; 1 when the line was taken, 0 when the state is not 1.
int python_run_line(const char *line);
// Runs the script file inside one capture cycle when the state is 1: read
// and compiled by the host (the name is never put into Python text), run in
// the main module's namespace, or, with an argument name, in a fresh
// namespace holding only that name bound to number. A file that cannot be
// read is reported as the "(E) " line of its OSError. 1 when the state was
// 1, else 0 (nothing ran).
int python_run_file(const char *name, const char *argument_name, int number);
// PYTHON: starts the interpreter ("on" when off, else "sta"), runs the file
// with the command text that its methods hand over running at once, then
// pauses the interpreter. Returns 1.
int python_statement(const char *name);
int get_python_state(void);
// The timer procedure: a capture cycle around an empty statement while the
// state is 1 and no cycle runs.
void python_timer_tick(void);
void python_start_timer(void);
void python_stop_timer(void);
}

// Output of the interpreter outside a capture cycle goes to its own
// streams; tests read the state without a running program.
// The event-loop timer that carries timer 501.
constexpr int kPythonTimerId = 501;
