// The text routines that the interpreter, the grammars, the statements and
// the command families share: caret references and tilde escapes, case,
// trimming, copying, searching, number tests, splitting, the substring
// accumulator of string expressions, the min/max gatherer of MAX and MIN
// and the builders of numbered variable names. Texts are zero-terminated
// bytes; the language's fixed text size is 132 characters. Unless a routine
// says otherwise, source and destination may be the same buffer and the
// destination must hold the result and its zero byte. (text_cut and
// cmd_print_text are in print_text.h, string_lower in kernel/text/text_case.h.)
#pragma once

extern "C" {

// --- caret references and tilde escapes ---
// A caret reference is "^", optional blanks or tabs, then digits (the
// string variable S<digits>) or a name of letters, digits and underscores,
// optionally followed by "[" index "]" (a number or a numeric variable).
// dst holds 132 bytes and must not be src.

// Replaces every resolvable caret reference by its text; an unresolvable
// one stays as written. Returns 1 when the result had to be cut to 131
// characters, else 0.
int text_expand_carets(char *dst, const char *src);
// The scanner's form: an unresolvable reference loses its caret.
int lex_expand_carets(char *dst, const char *src);
// Caret expansion; when the result was cut, the error line of message
// (2,28) (the rest of the line is discarded on keyboard levels only). The
// caller goes on with the cut text.
void text_expand_or_report(char *dst, const char *src);
// The expansion of a quoted string literal: carets (reporting a cut text),
// then tildes. Double quotes become single quotes first, except where flag
// is set and the setting PATCH1740 is not "YES" (read once per run).
void text_expand(char *dst, const char *src, int flag);
// Tilde decoding alone: "~c" gives the character c modulo 32 ("~@" gives a
// zero byte and so ends the text), "~~" gives "~", "~^" gives "^", a final
// "~" stays. Bytes with the high bit set are taken as unsigned.
void text_decode_tilde(char *dst, const char *src);

// --- case, trimming and copying ---
void string_upper(char *dst, const char *src);
// Mode 1 drops leading blanks and tabs, 2 leading and trailing, 3
// trailing; any other mode copies.
void text_trim(int mode, char *dst, const char *src);
// Removes leading blanks and tabs in place.
void text_skip_leading_blanks(char *text);
// Drops blanks and tabs outside single quotes; inside them keeps everything
// and turns double quotes into single quotes.
void text_strip(char *dst, const char *src);
void text_remove_blanks(char *dst, const char *src);         // blanks, tabs, newlines
void text_remove_tabs_newlines(char *dst, const char *src);  // tabs, newlines
void text_dq_to_sq(char *dst, const char *src);
// Drops single quotes (with flag, double quotes become single quotes and
// stay); 1 when a single quote was dropped.
int text_copy_unquoted(char *dst, const char *src, int flag);
// Plain copy; returns the position after the source's zero byte.
const char *text_copy(char *dst, const char *src);
// Drops one leading and one trailing single quote.
void text_unquote(char *dst, const char *src);
// Encloses the text in single quotes (dst holds two bytes more).
void text_quote(char *dst, const char *src);
// Copies up to and including the first newline; returns the position after
// it, or the end of the source.
const char *text_copy_line(char *dst, const char *src);
// Copies the text cut after its last "/", "\" or "@"; empty without one.
void text_dir_part(char *dst, const char *src);
// Without leading and trailing blanks and tabs, in the file names' case
// (velko::name_case: a name in capitals only, as typed unquoted, in lower
// case; any other as it is), then the file layer's Unix-path conversion
// (dst holds strlen(name) + 3 bytes).
void text_normalize_path(char *dst, const char *name);
// Appends characters a..b (1-based; a below 1 counts as 1, b beyond the end
// as the end) of src to dst; 1 and nothing appended when b < a then.
int text_substring(char *dst, const char *src, int a, int b);

// --- searching and testing ---
// The 1-based position of the first occurrence of part; 0 when absent or
// when either text is empty.
void text_index(int *position, const char *text, const char *part);
// 1 when the text, after leading blanks and tabs, begins with prefix
// (no_case: compared in lower case).
int text_starts_with(const char *text, const char *prefix, int no_case);
// 1 when the text, its blanks and tabs skipped and upper-cased, equals word
// and only blanks, tabs or a newline follow.
int text_equal_ignoring_blanks(const char *text, const char *word);
int text_is_blank(const char *text);  // only blanks, tabs, newlines
// The number rule of ISNUM: blanks skipped anywhere, one sign before the
// first digit or point, one point, at least one digit.
int text_is_number(const char *text);
// The length of a text of digits and points with an optional leading "-"
// (then negative), 0 when anything else occurs or no digit or point.
int text_digits_length(const char *text);
// The text cut at length; value and status 0 when text_digits_length
// accepts it, else status 1.
void text_to_number(const char *text, int length, double *value, int *status);
// 1 and the value when the text is only digits and points, else 0.
int text_read_unsigned(double *value, const char *text);
// 1 for digits and points only, or a name (upper-cased) of a numeric
// variable or numeric array.
int text_is_value(const char *text);
// 1 and the last character removed when it is "A" or "a" after a
// character that is no letter; 0 otherwise.
int text_strip_a_suffix(char *text);
// Digits only: the name "P<n>" and index 0; otherwise the text up to "["
// and the number after it as index (0 without one). name holds 133 bytes.
void text_point_ref(char *name, int *index, const char *text);

// --- splitting ---
// Takes the first comma-separated item off line, blanks and tabs dropped;
// the line keeps what follows the comma, or becomes empty.
void text_take_item(char *item, char *line);
// Tokens of a text separated by any of the delimiters that stand outside
// single quotes; the delimiter is overwritten by a zero byte. A text starts
// a walk, null goes on from the remembered position; null when nothing is
// left. Two delimiters in a row give an empty token.
char *text_token(char *text, const char *delimiters);
// The number of newline-separated lines and the length of each (its
// newline counted; the last line counts the zero byte). At most capacity
// lengths are written; *count is the whole number.
void text_line_lengths(const char *text, int *count, int *lengths, int capacity);

// --- substring accumulator of string expressions ---
void strbuf_set(const char *text);  // base := text (255 characters), result := empty
// Appends characters a..b of the base to the result (255 characters).
void strbuf_append_formatted(int a, int b);
void strbuf_take(char *dst);  // copies the result out and empties it

// --- min/max gatherer of MAX and MIN ---
void minmax_reset(void);
void minmax_add(double value);
// Each gives the maximum or minimum so far (0 when nothing was added) and
// resets the gatherer.
void expr_max_take(double *value);
void expr_min_take(double *value);

// --- numbered names ---
void numbered_v_name(char *buffer, int n);  // "V%d"
void numbered_p_name(char *buffer, int n);  // "P%d"
void numbered_s_name(char *buffer, int n);  // "S%d"
}
