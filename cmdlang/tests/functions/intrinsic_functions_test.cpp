// The table of built-in function words, the rounding family at its edges
// and RAND's own generator.
#include <cmath>
#include <cstdio>
#include <set>

#include "cmdlang/scanner/command_tokens.h"
#include "cmdlang/scanner/function_tokens.h"
#include "cmdlang/functions/intrinsic_functions.h"
#include "cmdlang/scanner/tokens.h"
#include "cmdlang/tests/grammar_fixture.h"
#include "kernel/geometry/random_numbers.h"

namespace {

// Holds the built-in function words to their tokens, then checks the number functions behind some
// of them, the decimal formatting and the random generator. The word list drives the token test
// alone; the other tests call their functions directly with fixed inputs. Formatting is compared
// with snprintf at run time, while rounding and random values are compared with constants. Only
// the random generator carries state from call to call, so its test seeds it first.
const char *const kNames[] = {
    "A", "ABS", "ACOS", "ANG", "ANG3", "ASIN", "ATAN", "ATT", "ATTI", "B", "CLAS", "COL", "COS", "CPOS", "CROS",
    "CRUD", "CRUX", "DATA", "DATE", "DECL", "DERIVATIVES", "DIRC", "DIST", "DOT", "DROP", "ENV", "EXP", "FILE",
    "FMT", "FORMAT", "FRAG", "FRST", "FULL", "H", "HANG", "HINT", "IND", "INDEX", "INDI", "INF", "INFI",
    "INFOGUI", "INFOPANEL", "INT", "INVOKE", "ISNUM", "LEN", "LOG", "LOGX", "LOW", "LTRIM", "M", "MAX", "MESS",
    "MIDP", "MIN", "NINT", "NORM", "NRST", "NVAL", "ONIT", "PANEL", "PARAM", "PATH", "PERP", "PLAX", "RAND",
    "REDO", "REM", "RTRIM", "SFB", "SIN", "SIZE", "SQRT", "SURX", "SYS", "SYSENV", "TAN", "TEXI", "TEXT", "TIME",
    "TRIM", "UPOS", "UPP", "UVPOS", "ZIRM"};

TEST(FunctionTableTest, EveryFunctionWordHasItsToken) {
    std::set<int> own;
    for (const char *name : kNames) {
        const int token = fn_word_token(name);
        EXPECT_NE(token, 0) << name;
        // Some words, such as ENV or A, use a token that a command or qualifier also has, so only
        // tokens from 317 to 392 are counted as the functions' own.
        if (token >= 317 && token <= 392) {
            EXPECT_FALSE(token >= 354 && token <= 356) << name;  // the plug-in function tokens
            own.insert(token);
        }
    }
    EXPECT_EQ(sizeof kNames / sizeof kNames[0], 86u);
    EXPECT_EQ(own.size(), 65u);  // M and MESS share one
    EXPECT_EQ(fn_word_token("MESS"), fn_word_token("M"));
    const struct {
        const char *name;
        int token;
    } shared[] = {{"ENV", CMD_ENVIRONMENT}, {"TEXT", CMD_TEXT}, {"INDEX", CMD_INDEX}, {"HINT", CMD_HINT},
                  {"DATA", CMD_DATA},       {"REDO", CMD_REDO}, {"SYS", TK_FN_SYS},   {"INFI", TK_FN_INFI},
                  {"A", TK_QUAL_A},         {"H", TK_QUAL_H}};
    for (const auto &s : shared) EXPECT_EQ(fn_word_token(s.name), s.token) << s.name;
    // The lookup takes whole words in upper case: SIN is known but "sin" and "SINE" are not, and 0
    // is the answer for no function word.
    for (const char *no : {"sin", "SINE", "", "ZZZ", "AA"}) EXPECT_EQ(fn_word_token(no), 0) << no;
}

TEST(IntrinsicFunctionsTest, RoundingAtTheEdgesOfThe32BitRange) {
    // Values that do not fit, and NAN, give the smallest 32-bit integer instead of an error, while
    // -2147483648.5 loses its fraction first and so still fits.
    EXPECT_EQ(fn_number_of_number(FN_INT, 3e10), -2147483648.0);
    EXPECT_EQ(fn_number_of_number(FN_INT, NAN), -2147483648.0);
    EXPECT_EQ(fn_number_of_number(FN_INT, -2147483648.5), -2147483648.0);
    EXPECT_EQ(fn_number_of_number(FN_NINT, 2147483647.2), 2147483647.0);
    EXPECT_EQ(fn_number_of_number(CMD_HINT, -0.5), -1.0);
    EXPECT_EQ(fn_number_of_two(FN_REM, 7, -3), 1.0);   // the sign of the dividend
    // Operands are rounded before the division, so -7.5 counts as -8. EXPECT_EQ treats 0.0 and
    // -0.0 as equal, so the sign of this zero is not checked.
    EXPECT_EQ(fn_number_of_two(FN_REM, -7.5, 4), -0.0);  // -8 mod 4
    EXPECT_EQ(fn_number_of_two(FN_REM, 0.4, 0.4), 0.4);   // a divisor rounding to 0 keeps a
}

// FMT writes what "%.*f" writes: whole numbers take a path of their own,
// which must not differ in a digit, a sign or the decimals.
TEST(IntrinsicFunctionsTest, FormattedNumbersAreThoseOfPrintf) {
    const double values[] = {0, -0.0, 7, -7, 10, 100, 123456789, -2147483648.0, 999999999999999, -999999999999999,
                             1e15, 1e20, 2.5, -0.5, 0.125, 1.005, NAN, INFINITY};
    for (const double x : values) {
        for (const int n : {0, 1, 2, 5, 13, 20, -2}) {
            // The count of decimals is bounded as fn_fmt is expected to do it: 20 becomes 13, and
            // -2 counts as 2.
            const int decimals = n > 13 ? 13 : (n < 0 ? -n : n);
            char want[400], got[400];
            std::snprintf(want, sizeof want, "%.*f", decimals, x);
            fn_fmt(x, n, got);
            // The longest text here is 1e20 with 13 decimals, 35 characters, so the cut at 132
            // does not shorten any of these values.
            EXPECT_STREQ(got, std::string(want).substr(0, 132).c_str()) << x << " with " << n;
        }
    }
}

TEST(RandomNumbersTest, OwnGeneratorRepeatsFromItsSeed) {
    random_seed(1);
    // The classic 15-bit sequence of seed 1.
    EXPECT_EQ(random_next15(), 16838);
    EXPECT_EQ(random_next15(), 5758);
    EXPECT_EQ(random_next15(), 10113);
    random_seed(42);
    const int first = random_next15();
    // Seeding again must restart the sequence; if the call had no effect, the next number would be
    // compared with the first.
    random_seed(42);
    EXPECT_EQ(random_next15(), first);
    for (int i = 0; i < 1000; ++i) {
        const float r = random_uniform(2.5f);
        ASSERT_GE(r, 0.0f);
        // The limit itself is an allowed result, so callers cannot count on a value strictly below
        // it.
        ASSERT_LE(r, 2.5f);
    }
    EXPECT_EQ(random_uniform(0.0f), 0.0f);
}

}  // namespace
