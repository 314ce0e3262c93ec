// The hash and the name normalisation shared by every name table of the
// command language.
#include "cmdlang/variables/name_table.h"

#include <cstdint>
#include <cstring>

extern "C" {

int var_hash(const char *name) {
    uint32_t h = 0;
    for (const char *p = name; *p; ++p) h = h * 31u + uint32_t(int32_t(static_cast<signed char>(*p)));
    return int(h % uint32_t(kNameBuckets));
}

int var_normalize_name(char *out, const char *text, int length) {
    std::string name;
    const bool valid = var_normalized(text, length, name);
    std::memcpy(out, name.c_str(), name.size() + 1);
    return valid ? int(name.size()) : 0;
}

}  // extern "C"

bool var_normalized(const char *text, int length, std::string &out) {
    // Every variable read and written comes through here: names are short,
    // so the characters go straight into the string's own room (no call
    // while they fit it), upper-cased inline (the program runs in the C
    // locale, where only a-z have capitals).
    out.clear();
    for (int i = 0; text && i < length && text[i]; ++i) {
        const char c = text[i];
        if (c == ' ') continue;
        out.push_back((c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c);
    }
    return !out.empty() && out[0] >= 'A' && out[0] <= 'Z';
}

void table_text_out(const std::string &from, char *to, int *length) {
    std::memcpy(to, from.c_str(), from.size() + 1);
    *length = int(from.size());
}
