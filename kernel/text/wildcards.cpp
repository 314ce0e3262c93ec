// Wildcard matching: "*", "?", "#" and "~" against texts and names.
#include "kernel/text/wildcards.h"

#include <cstring>
#include <string>

namespace {

// Longest word or text the comparisons look at.
constexpr int kWordMax = 132;

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// One pattern character (not "*") against one text character.
bool char_matches(char p, char t) {
    switch (p) {
        case '?': return true;
        case '#': return is_digit(t) || t == '#';
        case '~': return is_letter(t) || t == '~';
        default: return p == t;
    }
}

// A word of at most limit characters, cut at its first blank or zero byte.
std::string cut_word(const char *text, int limit) {
    std::string w;
    for (int k = 0; k < limit && text[k] && text[k] != ' '; ++k) w += text[k];
    return w;
}

}  // namespace

extern "C" {

int wildcard_match(const char *text, int length, const char *pattern) {
    const int n = length < 0 ? 0 : length;
    int t = 0, p = 0;
    // The position after the last "*" seen and the text position it was
    // tried against: on a mismatch the star takes one more character.
    int star = -1, star_text = 0;
    while (t < n) {
        if (pattern[p] == '*') {
            star = ++p;
            star_text = t;
        } else if (pattern[p] && char_matches(pattern[p], text[t])) {
            ++p;
            ++t;
        } else if (star >= 0) {
            p = star;
            t = ++star_text;
        } else {
            return 0;
        }
    }
    while (pattern[p] == '*') ++p;
    return pattern[p] == '\0';
}

int text_to_key(const char *pattern, const char *name, const int *max_length) {
    const int limit = *max_length < 41 ? (*max_length < 0 ? 0 : *max_length) : kWordMax;
    std::string p = cut_word(pattern, limit);
    std::string w = cut_word(name, limit);
    int len = int(w.size());
    return wildcard_match(w.c_str(), len, p.c_str());
}

int wildcard_comparison_text(const char *pattern, const char *text, const int *length) {
    const std::string p = cut_word(pattern, kWordMax);
    const int asked = *length < 0 ? 0 : (*length > kWordMax ? kWordMax : *length);
    const int n = int(strnlen(text, size_t(asked)));  // never past the text's end
    return wildcard_match(text, n, p.c_str());
}

}  // extern "C"
