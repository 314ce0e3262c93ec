// The prompt of the text-only program: what the main window would show on
// its status line (the command prompt, a statement's own prompt such as
// "Description >", a question) is written to standard output before the
// typed line that answers it is read.
#pragma once

// The status-line sink of the text-only mode: notes the text last shown.
void terminal_prompt_note(const char *text);

// Before a typed line is read at a terminal: writes the noted text
// without a line end, the answer being typed behind it. True when
// something was written.
bool terminal_prompt_before_read();

// After a line was read from a file or a pipe (got_line false at the end
// of input): the noted text on a line of its own, when the line answers a
// question or continues a statement (the resting command prompt is left
// out there, so that a command file's output stays its own).
void terminal_prompt_after_read(bool got_line);

// The end of input: a statement still waiting for its next line is ended
// as an empty line ends it (a description keeps the lines typed so far), a
// question as "!" leaves it, with an "(E) " line naming the question that
// went unanswered. line_entry runs one typed line.
void terminal_prompt_end_of_input(void (*line_entry)(const char *line));
