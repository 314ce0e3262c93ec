// The EBCDIC text of the DUZ plotters: plot files made on EBCDIC machines
// carry their texts in that code, and the plotter reads ASCII. The table
// is kept as runs of consecutive codes and expanded on first use; codes
// with no printable ASCII counterpart become blanks.
#include "plotutil/drivers/duz/duz_driver.h"

namespace {

// EBCDIC code, ASCII code, run length (the US and Canada code page).
struct Run {
    unsigned char ebcdic, ascii, length;
};
constexpr Run kRuns[] = {
    {64, 32, 1},   {75, 46, 1},   {76, 60, 1},   {77, 40, 1},  {78, 43, 1},  {79, 124, 1},  {80, 38, 1},
    {90, 33, 1},   {91, 36, 1},   {92, 42, 1},   {93, 41, 1},  {94, 59, 1},  {96, 45, 1},   {97, 47, 1},
    {107, 44, 1},  {108, 37, 1},  {109, 95, 1},  {110, 62, 2}, {121, 96, 1}, {122, 58, 1},  {123, 35, 1},
    {124, 64, 1},  {125, 39, 1},  {126, 61, 1},  {127, 34, 1}, {129, 97, 9}, {145, 106, 9}, {161, 126, 1},
    {162, 115, 8}, {176, 94, 1},  {186, 91, 1},  {187, 93, 1}, {192, 123, 1}, {193, 65, 9}, {208, 125, 1},
    {209, 74, 9},  {224, 92, 1},  {226, 83, 8},  {240, 48, 10},
};

const unsigned char *table() {
    static unsigned char expanded[256];
    static bool ready = false;
    if (!ready) {
        for (unsigned char &c : expanded) c = ' ';
        for (const Run &r : kRuns)
            for (int i = 0; i < r.length; ++i) expanded[r.ebcdic + i] = (unsigned char)(r.ascii + i);
        ready = true;
    }
    return expanded;
}

}  // namespace

int duz_translate_char(int code) { return table()[code & 0xff]; }
