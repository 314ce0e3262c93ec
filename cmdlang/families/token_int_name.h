// A short name of the token array packed into one integer word, for older
// code that keeps a name of up to four characters in an int.
#pragma once

extern "C" {
// Reads a run of expression characters (as tok_skip_expression_text) and
// packs their codes, one byte each, into *value: the first character in the
// first byte, unused bytes 0. 1 when the run holds 1 to 4 characters; 0,
// with the position unchanged and *value untouched, for an empty run or
// one too long for an int.
int tok_read_int_name(int *value);
}
