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
int wildcard_match(const char *text, const int *length, const char *pattern);

// 1 when the name matches the pattern. Both are cut at their first blank
// (or zero byte) and at max_length characters when max_length is below 41,
// else at 132 characters.
int name_matches_pattern(const char *pattern, const char *name, const int *max_length);
}
