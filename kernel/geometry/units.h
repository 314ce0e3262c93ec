// The table of length units: twelve two-letter codes with their sizes, in
// the order PP, MM, CM, DM, M, DC, HC, KM, IN, FT, YD, MI. A positive
// factor is the length of the unit in millimetres, a negative one minus its
// length in metres (DC -10, HC -100, KM -1000, MI -1609.344).
#pragma once

constexpr int kUnitCount = 12;

struct UnitEntry {
    char name[5];   // two characters, blank-padded to four
    double factor;  // as described above
};

// The table in its fixed order.
const UnitEntry *unit_table();
// The length of one unit in millimetres, or 0 when the code is not in the
// table. The code is compared without case, up to its first blank or zero
// byte and at most four characters.
double unit_length_mm(const char *code);

extern "C" {
// The length of one unit a expressed in units b (a / b) for two unit codes
// given as texts ("KM", "M"); 1.0 when the codes are equal or either is not
// in the table.
double ratio_of_units(const char *a, const char *b);
// The same for two unit words: each the four bytes of a blank-padded code
// ("MM  ") as the model and settings records hold it.
double unit_factor(const int *a, const int *b);
}
