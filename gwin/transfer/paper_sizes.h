// The paper of a printed page: its size in points from the setting
// PRINT_PAPER (A4 when unset; LETTER, LEGAL, A0 to A6, B4, B5), portrait
// unless PRINT_ORIENTATION begins with "land", and whether the drawing
// prints in black only (PRINT_BLACK_AND_WHITE=yes).
#pragma once

#include <string>

struct PaperSize {
    double width = 595.276, height = 841.89;  // points
    bool known = true;                        // false: the name was not one of ours (A4 is used)
};

// The size of a paper name, case aside; an unknown name gives A4 with
// known false.
PaperSize paper_size_named(const std::string &name, bool landscape);
// The paper of the settings.
PaperSize print_paper();
// The margin kept free on every side of the page, points (10 mm).
constexpr double kPrintMarginPoints = 28.3465;
// PRINT_BLACK_AND_WHITE=yes.
bool print_black_and_white();
