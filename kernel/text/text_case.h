// Case conversion of character codes and byte texts. Only the ASCII
// letters change; every other code stays as it is. Numeric arguments pass
// by pointer (the kernel's by-reference style).
#pragma once

extern "C" {
// The upper-case code of a to z, the lower-case code of A to Z; any other
// code unchanged.
int char_upper(const int *code);
int char_lower(const int *code);
// Upper- or lower-cases the letters of the first n bytes in place.
void bytes_upper(void *buffer, const int *n);
void bytes_lower(void *buffer, const int *n);
// Copies the zero-terminated text into out in lower case (out may be the
// text itself; it must hold the text and its zero byte).
void string_lower(char *out, const char *text);
}

#include <string>

// The text with its ASCII letters upper-cased.
std::string text_upper(std::string text);
