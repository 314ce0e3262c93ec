// Path expansion for the shell: the environment references of a path
// (ENVCHAR, as every kernel file name) expanded into the caller's buffer.
#pragma once

#include <cstddef>

// Expands path into out, padded with NUL bytes to length; 1. A path whose
// expansion does not fit (with its terminator) in length bytes, or in the
// kernel's full-path buffer, is refused: out holds only NUL bytes and the
// answer is 0, so that a cut name never stands for another file.
int shell_expand_path(const char *path, char *out, size_t length);
