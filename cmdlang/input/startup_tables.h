// The program-wide tables of defaults that the interpreter start fills
// once: file-kind extensions, character codes, mathematical constants and
// matrices, table sizes and format values, key words and code letters. The
// length units live with the kernel's unit conversions (kernel/geometry/units.h).
#pragma once

#include <string>
#include <vector>

constexpr int kFileKindCount = 34;
constexpr int kMathConstantCount = 12;
constexpr int kCodeLetterCount = 11;

struct StartupTables {
    char file_kinds[kFileKindCount][5] = {};  // "ASC ", "BAK " ... blank-padded
    std::string char_codes;                   // the text routines' character codes
    double math[kMathConstantCount] = {};
    double identity[3][3] = {};
    double view_matrix[3][3] = {};
    int line_length = 0, colours = 0, dash_patterns = 0, hatch_patterns = 0;
    int ten_slots = 0, named_entries = 0, fonts = 0, largest_int = 0;
    int model_file_format = 0, variable_file_marks[2] = {};
    std::vector<std::string> key_words;  // "ALL ", "DATA" ... blank-padded
    char code_letters[kCodeLetterCount + 2] = {};  // "XETNL$DCPGS "
};

extern "C" {
// Fills the tables; later calls return at once.
void startup_tables_init(void);
// The interpreter start: the tables, the macro-thread slots freed, then the
// kernel's start-up, which ends with the start-up command file (empty
// name: none).
void interp_start(const char *startup_file);
}
