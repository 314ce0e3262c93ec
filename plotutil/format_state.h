// The state of a FORMAT being interpreted for one unit, and the data edit
// descriptor it hands out for the next item.
#pragma once

constexpr int kFormatMaxLevel = 7;

struct EditDescriptor {
    char letter = 0;   // upper case
    int width = 0;     // 0 when absent
    int digits = -1;   // -1 when absent; the minimum digit count for I, O, Z
    int exponent = 2;  // exponent digits of E, D, G
    char picture[128] = {};
    int repeats = 0;   // repeats still to serve after the current item
};

struct FormatState {
    const char *start = nullptr;
    const char *position = nullptr;
    const char *reversion = nullptr;  // just after the "(" reverted to
    int reversion_count = 1;
    int reversion_level = 0;
    bool blank_zero = false;
    bool plus_signs = false;
    int scale = 0;
    int level = 0;
    int count[kFormatMaxLevel + 1] = {};
    const char *paren[kFormatMaxLevel + 1] = {};
    bool data_since_reversion = false;
    EditDescriptor edit;  // the descriptor last parsed, with its repeats
};
