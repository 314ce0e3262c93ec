// Protected command files: command files whose text is kept in an encoded
// form marked by a header line. This system recognises the header and
// refuses to run such a file with an "(E) " line; it has no decoder.
#pragma once

// The header line that marks a protected command file.
constexpr char kProtectedFileHeader[] = "#!velko-protected";

extern "C" {
// Looks at a command-file text before it runs. When it begins with the
// protected header, the protected-file flag is set (and *flag set to 1
// when not null), message (21,7) is printed and the result is 1: the text
// must not be run. Otherwise the flag is cleared (*flag 0) and the result is
// 0. mode is not used.
int unscramble_file_buffer(char *text, int mode, int *flag);
// 1 when the text last handed to unscramble_file_buffer was protected.
int protected_file_flag(void);
}
