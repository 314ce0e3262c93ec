// The decimal-number reader of token arrays.
#include "kernel/text/number_tokens.h"

#include <cstdlib>
#include <string>

extern "C" void parse_number_tokens(const int *tokens, int *position, double *value, int *error) {
    const int count = tokens[0];
    int k = *position < 1 ? 1 : *position;
    auto at = [&](int i) { return i <= count ? tokens[i] : 0; };
    auto digit = [](int c) { return c >= '0' && c <= '9'; };
    while (at(k) == ' ') ++k;

    std::string text;
    if (at(k) == '+' || at(k) == '-') text += char(tokens[k++]);
    int digits = 0;
    while (digit(at(k))) text += char(tokens[k++]), ++digits;
    if (at(k) == '.') {
        text += char(tokens[k++]);
        while (digit(at(k))) text += char(tokens[k++]), ++digits;
    }
    if (digits == 0) {
        *error = 1;
        return;
    }
    // An exponent counts only when digits follow its letter (and sign).
    int e = at(k);
    if (e == 'E' || e == 'e' || e == 'D' || e == 'd') {
        int j = k + 1;
        std::string exp = "e";
        if (at(j) == '+' || at(j) == '-') exp += char(tokens[j++]);
        if (digit(at(j))) {
            while (digit(at(j))) exp += char(tokens[j++]);
            text += exp;
            k = j;
        }
    }
    *value = std::strtod(text.c_str(), nullptr);
    *position = k;
    *error = 0;
}
