// Numbered messages: reading texts from the message file and printing them,
// and the kernel's standard error reporters built on them.
//
// Contracts chosen where callers were written apart:
// - get_message_text's length is the number of characters of the text
//   (callers that want one less subtract it themselves);
// - an absent or empty message gives the empty text and length 0, while
//   print_message of an absent message prints "Message not found:" with the
//   group and number so that the user still sees which message was meant;
// - print_message and its variants print nothing while messages are
//   suppressed.
#pragma once

extern "C" {
// Opens the default message file when none is open; with a name, closes the
// current file and opens that one. Status 0 when done, 1 when the file cannot
// be opened (the previous catalogue then stays in use).
void message_file_reopen(const char *name, int *status);
void message_file_close(void);
// The path of the message file in use (empty before the first open).
const char *message_file_name(void);

int get_message_text(const int *group, const int *number, char *buffer, int *length);
int get_message_text_by_value(int group, int number, char *buffer);

void print_message(const int *group, const int *number);
void print_message_cont(const int *group, const int *number);
void print_message_by_value(int group, int number);
void print_message_cont_by_value(int group, int number);

// Message (group, number) followed by the rest of the current typed input
// line as an error line; IF-error 2; silent while messages are suppressed in
// a command file.
void print_error_with_input(int group, int number);
// Message (1,1) followed by the given characters of the input; IF-error 2;
// silent while messages are suppressed in a command file.
void print_syntax_error_text(const char *text, int length);
// Message (2,15) followed by the text; IF-error 1.
void print_error_text(const char *text, int length);
// 1 when low <= value <= high; otherwise one error line of the texts of
// messages (3,14) and (4,14) with the bounds ("%s %d %d") and 0.
int check_range_message(int value, int low, int high);
// Turns a status of the file and model layers into its numbered message
// naming the file (a trailing "," shown as a blank); nothing for status 0;
// otherwise IF-error 1. Silent while messages are suppressed.
void report_error_code(const char *name, int length, int status, int context);
// Message boxes about commands not available in this version; both return 0.
// report_obsolete_command first drops the rest of the input line (the
// statement's operands are not read).
int report_obsolete_command(const char *name, const char *other);
// The obsolete-command box alone: the input is left as it is, so that what
// follows the word is read as the next statement. Returns 0.
int show_obsolete_message(const char *name, const char *other);
int report_dummy_command(const char *name, const char *text);
// A modal message box; in the text-only mode a message line.
void show_message_box(const char *text);
// A message box's text as message lines, without empty ones (the form a box
// takes where no one can be asked).
void message_box_as_lines(const char *text);

// The current typed input line (character codes, one per word) with its read
// position: the command language keeps it, the error printers quote its rest.
void set_typed_input_line(const char *text, int position);
void clear_typed_input(void);
}
