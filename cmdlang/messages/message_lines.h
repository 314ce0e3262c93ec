// Interpreter message lines: the one road of the command language's errors
// and warnings. A line is made of a severity prefix ("(E) " or "(W) "), the
// position "[file] Line n.m " inside command files, the text and, on
// request, the source line the statement was read from.
#pragma once

// MessageSeverity
enum MessageSeverity { kSeverityError = 1, kSeverityWarning = 2 };

extern "C" {
// Composes and prints one line, then sets the IF-error flag to 3 and
// discards the rest of the statement (of the line, at keyboard level) as
// asked. Nothing is printed on a protected level or while SUPPRESS ERROR is
// on; the flag and the discarding still happen. Right after a variable
// event line the whole call is swallowed once.
// A text that already begins with the prefix of its severity (numbered
// message texts do) keeps a single prefix, in front of the position.
int cmd_report_line(const char *text, int severity, int with_position, int with_source_line, int set_iferr,
                    int flush_rest);
// cmd_report_line(text, error, with everything).
int cmd_error(const char *text);
// The short warning form: "(W) Line %d.%d %s: %s" off the keyboard, "(W) %s:
// %s" on it; no flag, no discarding; nothing on a protected level.
void cmd_warning(const char *text);
// The source line of the current statement (caret references expanded) and
// its position. Mode 1 stops before the last character read, mode 0
// includes it. out holds 268 bytes; the line is cut to 267 characters.
void cmd_source_line(int mode, char *out, int *line, int *column);
// The name of the current command file, shortened to "..." and its last two
// path components when it has more (out holds 136 bytes).
void cmd_file_label(char *out);
// IF-error flag := 3 (the command failed).
void cmd_set_iferr_failed(void);
}
