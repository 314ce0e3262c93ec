// Reading a decimal number from a token array (TokenArray): one character
// code per int word, the count in word 0 and the characters in words
// 1..count, read from a 1-based position.
#pragma once

extern "C" {
// Reads the number at *position (blanks before it are skipped): an optional
// sign, digits with at most one decimal point (at least one digit), and an
// optional exponent (E, e, D or d, an optional sign, digits). On success
// *value := the number, *error := 0 and *position moves past it; without a
// number *error := 1 and *position and *value stay as they were.
void parse_number_tokens(const int *tokens, int *position, double *value, int *error);
}
