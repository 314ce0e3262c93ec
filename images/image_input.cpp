// Reading image files whole through the kernel's name expansion.
#include "images/image_input.h"

#include <cstdio>

#include "kernel/file_layer/file_names.h"

std::string image_expanded_name(const char *name) {
    char buffer[kFullPathBuffer];
    const char *expanded = envchar_expand_path(name, buffer);
    // The result is copied into the string before the local buffer goes away.
    return expanded ? expanded : name;
}

bool image_read_file(const std::string &expanded, std::vector<unsigned char> *bytes) {
    bytes->clear();
    FILE *f = std::fopen(expanded.c_str(), "rb");
    if (!f) return false;
    unsigned char chunk[65536];
    size_t n;
    bool ok = true;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) {
        // Tested before the append, so the vector never grows past the limit; a file of exactly
        // that size is still accepted. On false the bytes may hold a partial read.
        if (bytes->size() + n > kImageFileMax) {
            ok = false;
            break;
        }
        bytes->insert(bytes->end(), chunk, chunk + n);
    }
    // fread stops the loop alike at the end and on an error; only this tells them apart.
    if (std::ferror(f)) ok = false;
    std::fclose(f);
    return ok;
}
