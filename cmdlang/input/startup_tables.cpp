// The interpreter start and the tables of defaults it fills once.
#include "cmdlang/input/startup_tables.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "cmdlang/command_files/macro_threads.h"
#include "cmdlang/input/startup_tables_state.h"
#include "kernel/state/startup.h"

// Fills one shared record of defaults, g_startup_tables, and starts the interpreter. The start
// runs the fill first, then the kernel's setup step, the macro-thread slots and the kernel
// start-up. A file-local flag lets the fill happen once, so a later start finds the record as it
// stands, with any change made to it since.
StartupTables g_startup_tables;

namespace {

bool g_filled = false;

// Gives a code of exactly four characters plus the end character: "LB" becomes "LB" and two
// blanks, "TELL" stays as it is, and anything longer is cut after the fourth.
void pad4(char out[5], const char *code) {
    std::memset(out, ' ', 4);
    std::memcpy(out, code, std::min<size_t>(std::strlen(code), 4));
    out[4] = 0;
}

}  // namespace

extern "C" {

void startup_tables_init(void) {
    if (g_filled) return;
    g_filled = true;
    StartupTables &t = g_startup_tables;
    static const char *const kKinds[kFileKindCount] = {
        "ASC", "BAK", "CAM", "CMD", "DAT", "DES", "DIG", "DRW", "FNT", "HLP", "ICO", "MAP",
        "MEN", "MSG", "MOD", "PIC", "PLO", "SYN", "TAB", "VAR", "RAS", "TIC", "TEK", "UFO",
        "XYZ", "PFI", "TIF", "GIF", "INS", "ACS", "SAT", "SAB", "TGA", "JPG"};
    for (int i = 0; i < kFileKindCount; ++i) pad4(t.file_kinds[i], kKinds[i]);

    // Digits, letters, the codes 1 and 127, the blank and the printable
    // punctuation in ASCII order, then CR, LF, BS, BEL, ESC, CAN, DEL, FF,
    // ACK, NAK, TAB, DC1, a blank and "S".
    t.char_codes.clear();
    for (char c = '0'; c <= '9'; ++c) t.char_codes += c;
    for (char c = 'A'; c <= 'Z'; ++c) t.char_codes += c;
    t.char_codes += '\x01';
    t.char_codes += '\x7f';
    // Lower-case letters are left out along with the digits and capitals already added, so they
    // appear nowhere in the table.
    for (int c = 32; c < 127; ++c)
        if (!std::isalnum(c)) t.char_codes += static_cast<char>(c);
    for (int c : {13, 10, 8, 7, 27, 24, 127, 12, 6, 21, 9, 17, int(' '), int('S')}) t.char_codes += static_cast<char>(c);

    // The decimal values as written (seven significant digits), not the
    // full-precision ones.
    const double math[kMathConstantCount] = {0,         3.141593, 6.283185, 0.01745329, 1.570796, 0.01745329,
                                             0,         0,        0,        1e20,       1,        0.01745329};
    std::memcpy(t.math, math, sizeof t.math);
    const double identity[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    // A quarter turn about the first axis: multiplied by the column (0, 1, 0) it gives (0, 0, 1).
    const double view[3][3] = {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}};
    std::memcpy(t.identity, identity, sizeof t.identity);
    std::memcpy(t.view_matrix, view, sizeof t.view_matrix);

    t.line_length = 132;
    t.colours = 255;
    t.dash_patterns = 255;
    t.hatch_patterns = 256;
    t.ten_slots = 10;
    t.named_entries = 16;
    t.fonts = 15;
    t.largest_int = 2147483647;
    t.model_file_format = 24692;
    t.variable_file_marks[0] = 60366;
    t.variable_file_marks[1] = 250392;

    t.key_words.clear();
    for (const char *w : {"ALL", "DATA", "LAB", "NEX", "SEG", "TIM", "UND", "UDO", "ASK", "LET", "TELL", "(I)",
                          "END", "end", "{?}", "STD", "LB", "UNDO", "DATE", "CAP", "NULL"}) {
        char padded[5];
        pad4(padded, w);
        t.key_words.emplace_back(padded);
    }
    // The count takes the eleven letters and the closing blank but not the literal's end
    // character, which the next line sets at index 12, the last element.
    std::memcpy(t.code_letters, "XETNL$DCPGS ", kCodeLetterCount + 1);
    t.code_letters[kCodeLetterCount + 1] = 0;
}

// The slots are freed before the kernel start-up because that ends by running the start-up command
// file. A null name is passed on as the empty one, which means no file.
void interp_start(const char *startup_file) {
    startup_tables_init();
    kernel_setup_step();
    macro_thread_reset_slots();
    kernel_startup_init(startup_file ? startup_file : "");
}

}  // extern "C"
