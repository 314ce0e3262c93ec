// The table of length units and the factors between them.
#include "kernel/geometry/units.h"

#include <cstring>

namespace {

// The ratio functions turn both codes into lengths in millimetres and divide them. normalise
// brings a code to the form of the table names, and unit_length_mm compares those four bytes
// exactly, so a new name must be upper case and blank-padded. Texts and packed words both end in
// ratio_of_codes and so follow the same rules.
const UnitEntry kUnits[kUnitCount] = {
    {"PP  ", 1.0},   {"MM  ", 1.0},   {"CM  ", 10.0},  {"DM  ", 100.0},  {"M   ", 1000.0},  {"DC  ", -10.0},
    {"HC  ", -100.0}, {"KM  ", -1000.0}, {"IN  ", 25.4}, {"FT  ", 304.8}, {"YD  ", 914.4}, {"MI  ", -1609.344},
};

// The code upper-cased and blank-padded to four characters; false when it
// is empty.
bool normalise(const char *code, char out[4]) {
    int k = 0;
    for (; k < 4 && code[k] && code[k] != ' '; ++k)
        out[k] = (code[k] >= 'a' && code[k] <= 'z') ? char(code[k] - 32) : code[k];
    for (int j = k; j < 4; ++j) out[j] = ' ';
    return k > 0;
}

double ratio_of_codes(const char *a, const char *b) {
    char na[4], nb[4];
    if (!normalise(a, na) || !normalise(b, nb) || std::memcmp(na, nb, 4) == 0) return 1.0;
    double la = unit_length_mm(a), lb = unit_length_mm(b);
    if (la == 0.0 || lb == 0.0) return 1.0;
    return la / lb;
}

}  // namespace

const UnitEntry *unit_table() { return kUnits; }

double unit_length_mm(const char *code) {
    char n[4];
    if (!normalise(code, n)) return 0.0;
    // A negative factor is in metres: KM holds -1000 and gives 1000000 mm, so KM against M is
    // 1000000 / 1000 = 1000.
    for (const UnitEntry &u : kUnits)
        if (std::memcmp(u.name, n, 4) == 0) return u.factor > 0.0 ? u.factor : -u.factor * 1000.0;
    return 0.0;
}

extern "C" {

double ratio_of_units(const char *a, const char *b) { return ratio_of_codes(a, b); }

double unit_factor(const int *a, const int *b) {
    // The fifth byte stays zero and ends the four copied characters as a text.
    char ta[5] = {0}, tb[5] = {0};
    std::memcpy(ta, a, 4);
    std::memcpy(tb, b, 4);
    return ratio_of_codes(ta, tb);
}

}  // extern "C"
