// The message and dialogue statements of the main grammar: TELL and "!",
// SEND, BEEP, SUPPRESS and UNSUPPRESS, DATE and TIME, VERSION and FAULTS,
// the function keys (FUNKEY, KEYS) and the switch BAKUP.
#pragma once

// What SUPPRESS and UNSUPPRESS switch.
enum SuppressTarget {
    kSuppressGeneral = 0,
    kSuppressMessage = 1,
    kSuppressError = 2,
    kSuppressViewport = 3,
    kSuppressDocument = 4,
};

extern "C" {
// TELL and "!": the text, cut to 132 characters, goes to the redirected TELL
// output, or becomes a message line when none takes it; nothing while the
// statement mark is set.
void stmt_tell(const char *text);
// "!": the raw rest of the line with its ^ references expanded, then as
// stmt_tell.
void stmt_tell_raw(const char *raw);
// SEND: the text, cut to 132 characters, is appended to the current message
// line.
void stmt_send(const char *text);
// BEEP: 0 sounds the bell; 2 (ON) and 1 (OFF) set the beep toggle (settings
// toggle 9) to 1 or 0.
void stmt_beep(int mode);
// SUPPRESS (on 1) and UNSUPPRESS (on 0) of one target. MESSAGE switches
// the kernel's message suppression and the echo of assignments; ERROR the
// error lines of the command language; the others go to the display's
// switches.
void stmt_suppress(int target, int on);
// DATE and TIME: the current date or time of day as a message line.
void text_print_date(void);
void text_print_time(void);
// VERSION (file operation 8) and FAULTS ? (file operation 5).
void stmt_version(void);
void stmt_faults_list(void);
// FUNKEY n, text; FUNKEY f= file; KEYS [f= file | l | p] (list 1 for l or p).
void stmt_set_funkey(int key, const char *text);
void stmt_funkey_from_file(const char *file);
void stmt_funkey_to_file(int list, const char *file);
// BAKUP ON (1) or OFF (0): settings toggle 10 set to 1 or 2.
void stmt_bakup(int on);
}
