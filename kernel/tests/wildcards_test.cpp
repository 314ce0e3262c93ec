// Wildcard matching of texts and names, and the number reader of token
// arrays.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "kernel/text/number_tokens.h"
#include "kernel/text/wildcards.h"

namespace {

// Checks wildcard matching at three levels and the reader that takes numbers out of token arrays.
// This helper passes the text with its length to wildcard_match, the plain matcher. text_to_key
// and wildcard_comparison_text are tested for how they cut their arguments before matching. The
// number tests build arrays with one character code per word and follow the position that the
// reader moves.
int match(const std::string &text, const char *pattern) {
    int n = int(text.size());
    return wildcard_match(text.data(), n, pattern);
}

TEST(Wildcards, PatternTable) {
    struct Case {
        const char *text, *pattern;
        int want;
    } cases[] = {
        {"", "", 1},          {"a", "", 0},          {"", "*", 1},           {"", "?", 0},
        {"abc", "abc", 1},    {"abc", "ABC", 0},     {"abc", "a*", 1},       {"abc", "*c", 1},
        {"abc", "a*c", 1},    {"ac", "a*c", 1},      {"abc", "a*b", 0},      {"abcbd", "a*b?", 1},
        {"aXbXc", "*X*X*", 1}, {"aXb", "*X*X*", 0},  {"abc", "???", 1},      {"ab", "???", 0},
        {"P17", "P##", 1},    {"P1x", "P##", 0},     {"P#7", "P##", 1},      {"v2", "~#", 1},
        {"~2", "~#", 1},      {"_2", "~#", 0},       {"Zz", "~~", 1},        {"item.mod", "*.mod", 1},
        {"item.mod", "*.MOD", 0}, {"a*c", "a?c", 1}, {"mississippi", "*sip*", 1}, {"abc", "**a**b**c**", 1},
    };
    // "*" takes any run, even an empty one, and "?" takes one character. "#" takes a digit or "#"
    // itself, and "~" a letter or "~" itself. The matcher must try again after a false start: in
    // "abcbd" against "a*b?" the first b leaves too much text, so the star has to stretch to "bc".
    for (const Case &c : cases) EXPECT_EQ(match(c.text, c.pattern), c.want) << c.text << " / " << c.pattern;
}

TEST(Wildcards, LengthLimitsTheText) {
    int three = 3, negative = -4;
    EXPECT_EQ(wildcard_match("abcdef", three, "abc"), 1);
    // The f lies behind the third character and must not be seen. A negative length counts as an
    // empty text, which the empty pattern matches.
    EXPECT_EQ(wildcard_match("abcdef", three, "abc*f"), 0);
    EXPECT_EQ(wildcard_match("abc", negative, ""), 1);
}

TEST(Wildcards, TextToKeyCutsBothWordsAtTheirFirstBlankAndTheLimit) {
    // The B is character 151, behind the limit of 132 that applies for a maximum of 41 or more.
    // That is why "*B" fails and "A*" matches.
    const std::string long_name = std::string(150, 'A') + "B";
    struct Case {
        const char *pattern, *name;
        int max_length, want;
    } cases[] = {
        {"ITEM* rest", "ITEM12 other", 40, 1},
        {"IT?M", "ITEM ", 40, 1},
        {"ITEMS", "ITEM", 40, 0},
        {"ABCD", "ABCX", 3, 1},       // both cut at three characters
        {"ABCD", "ABCX", 41, 0},      // 41 and above means 132
        {"*B", long_name.c_str(), 200, 0},  // the B lies beyond 132
        {"A*", long_name.c_str(), 200, 1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(text_to_key(c.pattern, c.name, &c.max_length), c.want) << c.pattern << " / " << c.name;
}

TEST(Wildcards, ComparisonTextKeepsBlanksOfTheTextAndCutsThePatternWord) {
    // The z is character 141, so it is cut off even though the length given is 200.
    const std::string long_text = std::string(140, 'a') + "z";
    struct Case {
        const char *pattern, *text;
        int length, want;
    } cases[] = {
        {"my*.mod rest", "my part.mod", 11, 1},  // the text's blank is matched by "*"
        {"my?part.mod", "my part.mod", 11, 1},
        {"*.mod", "a.mod trailing", 5, 1},         // only the first length characters
        {"*.mod", "a.mod trailing", 14, 0},
        {"*z", long_text.c_str(), 200, 0},         // the z lies beyond 132
        {"a*", long_text.c_str(), 200, 1},
        {"ab", "ab", -3, 0},                         // a negative length is an empty text
        {"abc", "ab", 40, 0},                        // never read past the text's end
    };
    for (const Case &c : cases)
        EXPECT_EQ(wildcard_comparison_text(c.pattern, c.text, &c.length), c.want) << c.pattern << " / " << c.text;
}

// A token array of the text: the count in word 0, one code per word.
std::vector<int> tokens_of(const std::string &text) {
    std::vector<int> t{int(text.size())};
    // The cast keeps codes of 128 and above positive where char is signed.
    for (char c : text) t.push_back(static_cast<unsigned char>(c));
    return t;
}

TEST(NumberTokens, ReadsNumbersAndAdvances) {
    struct Case {
        const char *text;
        int start;
        double value;
        int end;
    } cases[] = {
        {"12", 1, 12.0, 3},       {"  -3.5,", 1, -3.5, 7}, {"x=+.25 ", 3, 0.25, 7},
        {"1.5E3;", 1, 1500.0, 6}, {"2e-2", 1, 0.02, 5},    {"7E", 1, 7.0, 2},
        {"4D+1", 1, 40.0, 5},     {"5.", 1, 5.0, 3},
    };
    for (const Case &c : cases) {
        std::vector<int> t = tokens_of(c.text);
        int pos = c.start, error = -1;
        double value = -99;
        // Word 0 holds the count, so position 1 is the first character and the end is the position
        // just behind the number. In "  -3.5," that is 7, the comma. In "7E" no digits follow the
        // E, so it is left unread and the end is 2. D works as an exponent letter like E.
        parse_number_tokens(t.data(), &pos, &value, &error);
        EXPECT_EQ(error, 0) << c.text;
        EXPECT_DOUBLE_EQ(value, c.value) << c.text;
        EXPECT_EQ(pos, c.end) << c.text;
    }
}

TEST(NumberTokens, NoNumberSetsTheErrorAndKeepsThePosition) {
    for (const char *text : {"", "abc", "-", ".", "+.e5", "   "}) {
        std::vector<int> t = tokens_of(text);
        int pos = 1, error = 0;
        double value = 42.0;
        // At least one digit is needed before any exponent, so "+.e5" is refused. Leading blanks
        // and signs already looked at must not move the position, and the value keeps its 42.
        parse_number_tokens(t.data(), &pos, &value, &error);
        EXPECT_EQ(error, 1) << text;
        EXPECT_EQ(pos, 1) << text;
        EXPECT_EQ(value, 42.0) << text;
    }
}

}  // namespace
