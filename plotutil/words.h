// The text helpers of the utility's common library: case changes, the word
// scanner with quoting and separators, integer and real readers and their
// comma-separated list forms, the keyword lookup by unique prefix in
// fixed-width keyword tables, and the "~" coding of control characters.
// Positions are 1-based; texts are NUL-terminated.
#pragma once

void text_upper_n(char *buffer, int n);
void text_lower_n(char *buffer, int n);

// Takes the next word of text from *position (1-based) on. The word (at most
// max_length characters, NUL-terminated) and its length come back, with the
// separator that followed it: one of separators (an empty set means "="),
// a blank when another word follows, or 0 at the end of the text. A word in
// double quotes keeps its blanks, a doubled quote inside standing for one.
void scan_word(const char *text, int *text_length, int *position, char *word, int *word_length,
               const char *separators, char *separator, int max_length);

// 1 and the value when text is an integer (one trailing blank ignored;
// optional sign; decimal digits only; a sign alone reads as 0), else 0.
int read_int(const char *text, int *value);
// 1 and the value when text is a real (sign, digits with at most one ".",
// optional exponent); trailing blanks of text are overwritten with NUL.
int read_real(char *text, float *value);
// Comma-separated lists (at most 64 values): the count, or minus the
// 1-based position of the element that does not read. read_int_list ignores
// the text's last character.
int read_int_list(const char *text, int *values);
int read_real_list(const char *text, float *values);

// The 1-based index of the only entry of a keyword table (count entries of
// one width, each blank-padded and followed by a NUL) that begins with word;
// 0 when none does or word is longer than the entries; minus the index of
// the last match when two or more do. Case counts: callers upper-case first.
int keyword_lookup(const char *table, int count, const char *word);

// "~" sequences to control characters and back. The text's last character
// is ignored; buffer's current text length is its capacity (at most
// capacity - 1 characters are written). The length written, or minus the
// 1-based position in text of the first character that did not fit.
int tilde_decode(const char *text, char *buffer);
int tilde_encode(const char *text, char *buffer);
