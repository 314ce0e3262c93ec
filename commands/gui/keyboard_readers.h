// The keyboard line and answer readers: a line of character codes, or a
// one-character answer, read for the kernel outside the command line.
// While a digitiser is in use (the keyboard-poll mode) the codes come from
// the keyboard poll, which also delivers locator events on the function pad
// and the tablet-menu fields; in the kernel's start-up run mode 1 a fixed
// reply (kernel/state/run_mode.h); otherwise from the terminal read, which here
// takes the next line of the command input. Outside the keyboard-poll mode
// the command input gets the keyboard focus for the read.
#pragma once

// The keyboard poll: *status negative when the input is complete with the
// codes received, 0 for typed codes, positive for a locator event at pixel
// (x, y); *count codes in codes (at most maximum).
using KeyboardPoll = void (*)(int *status, int *codes, int *x, int *y, int *count, const int *maximum);

// The terminal read: at most limit characters into text; their number (0
// for an empty line or no input).
using TerminalRead = int (*)(char *text, int limit);

struct KeyboardReaderState {
    int poll_mode = 0;     // on while a digitiser is switched on; an abort ends it
    int line_start = 1;    // 1 while the line is empty or not read through the poll
    int yes_char = 'Y';
    int no_char = 'N';
    int line_limit = 132;  // codes after which a line is full
    KeyboardPoll poll = nullptr;          // null: the window layer's keyboard poll
    TerminalRead terminal_read = nullptr; // null: the next line of the command input
};
KeyboardReaderState &keyboard_reader_state();

// Character codes the readers act on.
enum KeyboardCode {
    kCodeBell = 7, kCodeBackspace = 8, kCodeLineFeed = 10, kCodeReturn = 13, kCodeAck = 6, kCodeNak = 21,
    kCodeCancel = 24, kCodeEscape = 27, kCodeBlank = 32, kCodeDelete = 127,
};

extern "C" {
// Reads one line: at most 132 codes into line; *count is set to their
// number (0 for an empty line).
void kbd_poll_line(int *line, int *count);
// Reads one answer code (a carriage return when nothing was typed).
void kbd_poll_answer(int *answer);
}

// The column editor's edit line through kbd_poll_line: at most 132
// characters into line (133 bytes); 1 when a non-empty line was read.
int read_keyboard_edit_line(char *line);
