// Copying a text into a fixed buffer of the command language: at most
// size - 1 characters and a terminating NUL; source and buffer may be the
// same.
#pragma once

#include <cstring>

inline void text_copy_cut(char *dst, const char *src, size_t size) {
    const size_t n = src ? strnlen(src, size - 1) : 0;
    if (n) std::memmove(dst, src, n);
    dst[n] = 0;
}
