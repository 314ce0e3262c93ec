// Keyword lookup, word scanning, number readers and the "~" coding.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "plotutil/plot_main.h"
#include "plotutil/words.h"

namespace {

TEST(KeywordLookup, UniquePrefixes) {
    // Each entry is 16 characters padded with blanks, with a NUL between entries. The literal's
    // own NUL ends the last one.
    const char table[] = "PAPERSIZES      \0PENCOLOURS      \0PLOTTER         ";
    struct Case {
        const char *word;
        int index;
    } cases[] = {{"PAP", 1}, {"PE", 2}, {"P", -3}, {"X", 0}, {"PAPERSIZESXXXXXXX", 0}, {"", -3}, {"pap", 0}};
    for (const Case &c : cases) EXPECT_EQ(keyword_lookup(table, 3, c.word), c.index) << c.word;
}

TEST(KeywordLookup, TheLoopVocabulary) {
    struct Case {
        const char *word;
        int code;
    } cases[] = {{"PL", 10}, {"DIR", 8}, {"SET", 1}, {"MASK-TURRET", 24}, {"DEFERRED", 33}, {"ENDING", 0}};
    // With this table the result is a command's code. A prefix is enough once it fits a single
    // command: "DIR" gives 8, while "DI" is still ambiguous and gives a negative result.
    for (const Case &c : cases) EXPECT_EQ(keyword_lookup(plot_command_table(), kPlotCommandCount, c.word), c.code) << c.word;
    EXPECT_LT(keyword_lookup(plot_command_table(), kPlotCommandCount, "P"), 0);
    EXPECT_LT(keyword_lookup(plot_command_table(), kPlotCommandCount, "DI"), 0);
}

TEST(ReadNumbers, IntegersAndReals) {
    int i = 99;
    EXPECT_EQ(read_int("-42 ", &i), 1);
    EXPECT_EQ(i, -42);
    EXPECT_EQ(read_int("4 2", &i), 0);
    // A sign without digits is accepted and reads as 0, whereas a blank between digits is refused.
    EXPECT_EQ(read_int("-", &i), 1);
    EXPECT_EQ(i, 0);
    EXPECT_EQ(read_int("1.5", &i), 0);
    EXPECT_EQ(read_int("-2147483648", &i), 1);
    // The lowest int is written as a difference because 2147483648 does not fit in an int before
    // the minus sign is applied.
    EXPECT_EQ(i, -2147483647 - 1);
    struct RealCase {
        const char *text;
        int ok;
        float value;
    } cases[] = {{"1.5E-2", 1, 0.015f}, {"1..5", 0, 0}, {"E", 0, 0}, {".5", 1, 0.5f}, {"E5", 1, 0},
                 {"-2.5e1  ", 1, -25}, {"1.5x", 0, 0}, {"3E", 0, 0}};
    for (const RealCase &c : cases) {
        char text[32];
        // The text is copied into a writable array for each case. Among the cases, "E5" counts as
        // 0, but an E with no digits after it is refused.
        std::strcpy(text, c.text);
        float value = -1;
        EXPECT_EQ(read_real(text, &value), c.ok) << c.text;
        if (c.ok) {
            EXPECT_FLOAT_EQ(value, c.value) << c.text;
        }
    }
}

TEST(ReadNumbers, Lists) {
    int values[70] = {};
    // A bad item gives the negative 1-based position of the offending character: the x is the
    // sixth one. The items before it are already stored, and an empty item is stored as 0.
    EXPECT_EQ(read_int_list("1,,3,x ", values), -6);
    EXPECT_EQ(values[0], 1);
    EXPECT_EQ(values[1], 0);
    EXPECT_EQ(values[2], 3);
    // The comma before the blank opens a third, empty item, so the count is 3.
    EXPECT_EQ(read_int_list("1,2, ", values), 3);
    EXPECT_EQ(values[2], 0);
    EXPECT_EQ(read_int_list(" ", values), -1);
    float reals[70] = {};
    EXPECT_EQ(read_real_list("1.5,,2", reals), 3);
    EXPECT_FLOAT_EQ(reals[2], 2);
    EXPECT_EQ(read_real_list("1,a", reals), -3);
    EXPECT_EQ(read_real_list("", reals), -1);
    std::string many;
    // Eighty items are offered but reading stops at 64, which fits the 70 places of the array.
    for (int k = 0; k < 80; ++k) many += "1,";
    many += " ";
    EXPECT_EQ(read_int_list(many.c_str(), values), 64);
}

TEST(TildeCoding, DecodeAndEncode) {
    char buffer[16];
    // The buffer is filled with blanks up to its NUL before each use, which marks the room there
    // is for the result.
    std::memset(buffer, ' ', 15);
    buffer[15] = 0;
    EXPECT_EQ(tilde_decode("~[E~~x~_ ", buffer), 5);
    // The literal is split because E is a hexadecimal digit and would otherwise be taken into the
    // \x escape.
    EXPECT_EQ(std::string(buffer, 5), "\x1b" "E~x ");
    char small[4] = "   ";  // room for two characters
    // a and b fill the room, so the coded character that starts at position 3 fails and gives -3.
    EXPECT_EQ(tilde_decode("ab~M ", small), -3);
    std::memset(buffer, ' ', 15);
    EXPECT_EQ(tilde_encode("\x1b~a ", buffer), 5);
    EXPECT_EQ(std::string(buffer, 5), "~[~~a");
}

// One scanned word and the character that ended it, with 0 where the text ended first.
struct ScanResult {
    std::string word;
    char separator;
};

// The position is 1-based and is moved on by the scan, so repeated calls with the same variable
// walk through one text. The word is taken by its length, and the array is larger than the limit
// of 80.
ScanResult scan(const char *text, int *position, const char *separators) {
    char word[96];
    int text_length = 0, length = 0;
    char separator = 0;
    scan_word(text, &text_length, position, word, &length, separators, &separator, 80);
    return {std::string(word, size_t(length)), separator};
}

TEST(ScanWord, QuotesAndSeparators) {
    const char *text = "KEY = \"say \"\"hi\"\" now\"";
    int position = 1;
    ScanResult r = scan(text, &position, "=");
    EXPECT_EQ(r.word, "KEY");
    EXPECT_EQ(r.separator, '=');
    r = scan(text, &position, "=");
    // Within quotes, blanks belong to the word and a doubled quote gives one quote.
    EXPECT_EQ(r.word, "say \"hi\" now");
    EXPECT_EQ(r.separator, 0);
    position = 1;
    r = scan(" *SET", &position, "=:*");
    // A separator found before any word gives an empty word, and the scan stops there.
    EXPECT_EQ(r.word, "");
    EXPECT_EQ(r.separator, '*');
    position = 1;
    r = scan("A B", &position, "");
    EXPECT_EQ(r.word, "A");
    EXPECT_EQ(r.separator, ' ');
    r = scan("A B", &position, "");
    EXPECT_EQ(r.word, "B");
    position = 1;
    r = scan("\"\"", &position, "=");
    EXPECT_EQ(r.word, "");
    position = 1;
    r = scan("\"open", &position, "=");
    // A quote that is not closed stays in the word as an ordinary character.
    EXPECT_EQ(r.word, "\"open");
}

}  // namespace
