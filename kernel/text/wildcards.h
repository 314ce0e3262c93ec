// Wildcard comparison of texts with patterns: "*" matches any run of
// characters (also none), "?" any one character, "#" one digit (a "#" in
// the text also matches), "~" one letter A-Z or a-z (a "~" in the text
// also matches); every other pattern character matches itself, case
// counting. The whole text must match.
#pragma once

extern "C" {
// 1 when the pattern (zero-terminated) matches the first length characters
// of the text, else 0. An empty pattern matches only an empty text; a
// negative length counts as 0.
int wildcard_match(const char *text, int length, const char *pattern);

// 1 when the name matches the pattern, compared as words: both are cut at
// their first blank (or zero byte) and at max_length characters when
// max_length is below 41, else at 132 characters.
int text_to_key(const char *pattern, const char *name, const int *max_length);
// 1 when the pattern, cut at its first blank (or zero byte) and at 132
// characters, matches the first length characters of the text (blanks in
// the text count; a length above 132 counts as 132, a negative one as 0).
int wildcard_comparison_text(const char *pattern, const char *text, const int *length);
}
