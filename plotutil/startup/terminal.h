// The common library's terminal layer on the process's standard descriptors
// (0 input, 1 output), with line control: in line-end mode 0 the line ends
// go before a text, in any other mode after it. The utility sets the mode at
// start-up and ends its last line with tty_newline at exit.
#pragma once

// Echo on; the output is at the start of a line.
void tty_set_mode(int line_end_mode);
void tty_newline();
// Sets echo and answers the previous setting.
int tty_set_echo(int on);
// n 1: one character (a failed read gives "\r"), echoed when echo is on;
// answers 1. Otherwise a line of at most n characters, its line end
// replaced by a blank; answers the count without it (0 at the end of input;
// a line cut by the buffer or the end of input keeps every character).
int tty_read(char *buffer, int n);
// n characters; k > 0 line ends ("\r\n"), k < 0 a form feed, before the
// text in line-end mode 0 (one fewer when already at the start of a line),
// after it otherwise.
void tty_write(const char *text, int n, int k);
// 1 the echo setting; 4 1; 5 the line width 80; 0 otherwise.
int tty_query(int code);
