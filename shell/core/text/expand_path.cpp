/*
 * Expands into a local buffer first and copies only a result that fits with its terminator, so the
 * caller's buffer ends up holding the whole path or only zeros.
 */
#include "shell/core/text/expand_path.h"

#include <cstring>

#include "kernel/file_layer/file_names.h"

int shell_expand_path(const char *path, char *out, size_t length) {
    if (!out || length == 0) return 0;
    std::memset(out, 0, length);
    char buffer[kFullPathBuffer] = {0};
    const char *expanded = envchar_expand_path(path ? path : "", buffer);
    if (!expanded) return 0;
    const size_t size = std::strlen(expanded);
    if (size >= length) return 0;
    std::memcpy(out, expanded, size);
    return 1;
}
