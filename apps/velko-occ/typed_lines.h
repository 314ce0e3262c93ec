// The typed lines of the text-only program: standard input read line by
// line, shared by the program's main loop and by the questions a statement
// asks while it runs, so that an answer typed (or sent) right behind a
// statement is taken by the question and not lost in a read-ahead buffer.
#pragma once

#include <string>

// Called by the text-only program before its first read: notes whether
// standard input is a terminal. Until then (a test running the program's
// parts in its own process) the typed lines are taken not to come from a
// terminal.
void typed_lines_start();
// True when typed_lines_start found standard input to be a terminal.
bool typed_lines_at_terminal();

// The next line of standard input without its end of line (a carriage
// return before the newline dropped); the timers of the event loop run
// while it waits. A last line without a newline is given at the end of
// input. False at the end of input or after a read error: the line is empty
// and every later call gives false too.
bool read_typed_line(std::string *line);

// True once read_typed_line has met the end of input or a read error.
bool typed_input_ended();

// The terminal read of the keyboard readers (commands/gui/keyboard_readers.h)
// on the typed lines: at most limit characters of the next line into text
// (the rest of the line dropped); their number, 0 for an empty line or at
// the end of input.
int typed_line_terminal_read(char *text, int limit);
