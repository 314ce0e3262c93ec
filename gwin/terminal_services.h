// The terminal the kernel was written against, played by the graphics
// layer: counted and plain message lines, the pause and yes/no questions,
// the bell, the terminal's measures, the digit timer and the store of the
// twelve function-key texts.
#pragma once

#include <cstdint>

// Longest counted or plain message text, the kernel's line length.
constexpr int kTerminalLineMax = 132;
// Function keys 1..12 share one pool of this many bytes.
constexpr int kFunctionKeys = 12, kFunctionKeyPool = 1024;

extern "C" {
// Sends the first length characters of text (at most 132) as one piece of
// a line with the caller's new-line flag (1 ends the line).
void GIF2_message_counted(const char *text, int length, int ends_line);
// Sends a NUL-terminated text (at most 132 characters) as a whole line.
void GIF2_message_text(const char *text);
// Asks whether paged output goes on with the text (at most length
// characters, at most 132) in the box "Velko Pause". 1 when the answer is
// not Yes (the output stops), 0 for Yes. A shell that cannot ask shows the
// text and an "(E) " line and the output stops.
int GIF2_pause_message(const char *text, int length);
// Asks the question held in buffer (at most length characters, at most
// 132) in the box "Velko Message" and overwrites the buffer's first four
// bytes with the 32-bit answer code: 89 (Y) for yes, 78 (N) for no. 1 when
// the user answered; 0 when the shell cannot ask (an "(E) " line, the code
// is 78) or the buffer is shorter than four bytes (nothing asked).
int GIF2_ask_yes_no(char *buffer, int length);
// The information beep while the program shows its windows; nothing in the
// text-only mode.
void GIF2_beep(void);
// The terminal's measure by code: 1 lines of the dialogue area (the
// DIALOGLINES setting with windows, else 24), 3 function keys (12), 4 one,
// 5 columns (80); any other code 0.
void GIF2_terminal_info(int code, int *value);
// on non-zero starts timer 1 of the current graphics window with the
// DIGIT_TIME_OUT period, zero stops it; the state is kept either way.
void GIF2_set_digit_timer(int on);
// Timer 1 of the current graphics window started with the DIGIT_TIME_OUT
// period, or killed; the digit timer's state is not touched.
void GUI_start_digit_timer(void);
void GUI_stop_digit_timer(void);
// The keyboard poll of the digitiser's keyboard-poll mode. No device
// delivers codes to it here: it answers at once with a negative status
// (input complete) and no codes, so a line read through it ends empty.
void GIF2_keyboard_poll(int *status, int *codes, int *x, int *y, int *count, const int *maximum);
// Stores (or with length 0 removes) the text of function key key (1..12) with
// the kind *kind (1 or 2). A text that would fill the pool to 1024 bytes,
// a key outside 1..12 or a negative length is refused: *kind := 0 and
// nothing changes.
void GIF2_set_function_key(int key, const char *text, int length, int *kind);
// Copies the text of function key key into text (not terminated; the caller's
// buffer holds 1024 bytes at most needed) with its length and kind; a key
// outside 1..12 or without a text gives length 0 and kind 0. *status := 0.
void GIF2_get_function_key(int key, char *text, int *length, int *kind, int unused, int *status);
}

// 1 while the digit timer runs.
int gwin_digit_timer_state(void);
