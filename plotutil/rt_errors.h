// The fatal errors and warnings of the formatted-output run-time and of its
// text temporaries: one line each, in the run-time's own wording; a fatal
// error ends the program with exit status 1.
#pragma once

// "FCIO ERROR: " and the message on standard output; exit status 1.
[[noreturn]] void fcio_error(const char *format, ...) __attribute__((format(printf, 1, 2)));
// "FCIO WARNING: " and the message on standard output; the program goes on.
void fcio_warning(const char *format, ...) __attribute__((format(printf, 1, 2)));
// "FCRT ERROR: " and the message on standard output; exit status 1.
[[noreturn]] void fcrt_error(const char *message);
// "MEM ERROR: unable to allocate space in ROUTINE()"; exit status 1.
[[noreturn]] void mem_error(const char *routine);

// A FORMAT error: "FCIO ERROR: " and the message on
// standard error, then, when a FORMAT label is current, "LABEL FORMAT", and
// the FORMAT text with "<<?>>" before the character at which it was found.
[[noreturn]] void fcio_format_error(const char *message, const char *format_start, const char *at);

// The label of the FORMAT last found by f_find_format (0 when none).
long &fcio_current_label();
