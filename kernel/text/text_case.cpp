// ASCII case conversion of codes and byte texts.
#include "kernel/text/text_case.h"

#include <cstddef>

extern "C" {

int char_upper(const int *code) { return (*code >= 'a' && *code <= 'z') ? *code - 32 : *code; }

int char_lower(const int *code) { return (*code >= 'A' && *code <= 'Z') ? *code + 32 : *code; }

void bytes_upper(void *buffer, const int *n) {
    unsigned char *b = static_cast<unsigned char *>(buffer);
    for (int k = 0; k < *n; ++k)
        if (b[k] >= 'a' && b[k] <= 'z') b[k] = static_cast<unsigned char>(b[k] - 32);
}

void bytes_lower(void *buffer, const int *n) {
    unsigned char *b = static_cast<unsigned char *>(buffer);
    for (int k = 0; k < *n; ++k)
        if (b[k] >= 'A' && b[k] <= 'Z') b[k] = static_cast<unsigned char>(b[k] + 32);
}

void string_lower(char *out, const char *text) {
    size_t k = 0;
    for (; text[k]; ++k) {
        char c = text[k];
        out[k] = (c >= 'A' && c <= 'Z') ? char(c + 32) : c;
    }
    out[k] = '\0';
}

}  // extern "C"

std::string text_upper(std::string text) {
    const int n = static_cast<int>(text.size());
    if (n) bytes_upper(&text[0], &n);
    return text;
}
