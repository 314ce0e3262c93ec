// Message lines of the utility's common library: short texts, numbered
// messages from the message catalogue, a prompt with its answer, and the
// failures of the file layer as numbered messages. Lines are written in the
// record style of the console (con_write_lines): a "line" routine starts a
// new line before its text, a "cont" routine continues the current one.
#pragma once

// The numbered messages come from one catalogue: the file the setting
// UtilsMessageFile names, else the system's own message file. request 1
// opens it when it is not open yet, 0 closes it. status 0 when the
// catalogue is open (or closed on request), 1 when it cannot be opened; the
// messages then read "Message not found:".
void utility_message_file(int request, int *status);

void msg_text(const char *text);
void msg_line(const char *text, int n);
void msg_cont(const char *text, int n);
// The value framed by one blank on each side, on the current line.
void msg_int(int value);
// n characters held one per integer word; nothing for n below 1.
void msg_words(const int *characters, int n);
// The prompt on a new line, then a line of at most 132 characters from the
// console; buffer (133 bytes at least) gets the text and a NUL. 0 at the
// end of input with an empty text.
int msg_prompt(const char *prompt, char *buffer, int *length);

// Message (group, number) of the catalogue on a new line, or on the current
// one; an absent message says "Message not found:" with the numbers.
void plot_message(int group, int number);
void plot_message_cont(int group, int number);

// A file-layer status as numbered messages naming the file (the first n
// characters of text); nothing for code 0. detail says what was being done
// (2 a font file, 8 entering a folder, 10 a folder listing ...).
void report_file_error(const char *text, int n, int code, int detail);
