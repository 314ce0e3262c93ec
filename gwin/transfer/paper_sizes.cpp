// Paper sizes and the print settings that choose them.
#include "gwin/transfer/paper_sizes.h"

#include <algorithm>
#include <cctype>

#include "kernel/state/settings.h"

namespace {

// The name is stored in capitals because paper_size_named compares it with the capitalised
// setting; the two lengths are those of the upright sheet.
struct NamedPaper {
    const char *name;
    double width_mm, height_mm;
};

// A4 must stay the fifth row: paper_size_named takes it by position, so a new size belongs at the
// end.
const NamedPaper kPapers[] = {
    {"A0", 841, 1189}, {"A1", 594, 841}, {"A2", 420, 594}, {"A3", 297, 420}, {"A4", 210, 297},
    {"A5", 148, 210},  {"A6", 105, 148}, {"B4", 250, 353}, {"B5", 176, 250}, {"LETTER", 215.9, 279.4},
    {"LEGAL", 215.9, 355.6},
};

// A4's 210 mm gives 210 * 72 / 25.4 = 595.276 points, the default width of PaperSize.
constexpr double kPointsPerMm = 72.0 / 25.4;

std::string upper(std::string s) {
    for (char &c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string trimmed(const std::string &s) {
    const size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

}  // namespace

PaperSize paper_size_named(const std::string &name, bool landscape) {
    PaperSize p;
    const std::string n = upper(trimmed(name));
    const NamedPaper *found = nullptr;
    for (const NamedPaper &q : kPapers)
        if (n == q.name) found = &q;
    if (!found) {
        // A blank name counts as a request for the default and stays known; a name that matches no
        // row gets the same A4 size but known false.
        p.known = n.empty();
        found = &kPapers[4];
    }
    p.width = found->width_mm * kPointsPerMm;
    p.height = found->height_mm * kPointsPerMm;
    if (landscape) std::swap(p.width, p.height);
    return p;
}

PaperSize print_paper() {
    const std::string orientation = upper(setting_text_or("PRINT_ORIENTATION", "", 32));
    // Only the first four letters count, so "landscape" and "Land" both turn the page; an empty or
    // shorter text compares unequal and leaves it upright.
    return paper_size_named(setting_text_or("PRINT_PAPER", "A4", 32), orientation.compare(0, 4, "LAND") == 0);
}

bool print_black_and_white() {
    const std::string v = upper(setting_text_or("PRINT_BLACK_AND_WHITE", "", 16));
    return !v.empty() && v[0] == 'Y';
}
