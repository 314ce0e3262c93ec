// The value of a direction word (E5, N0.5, AE2I) read as its component's
// number, whatever stands after the word, and the statement ends read
// again by the statement list: the statements around them must see the
// input exactly as it was left.
#include <string>
#include <vector>

#include "cmdlang/input/interp_hooks.h"
#include "cmdlang/scanner/tokens.h"
#include "cmdlang/tests/grammar_fixture.h"
#include "cmdlang/variables/variable_exports.h"

namespace {

class DirectionValuesTest : public GrammarTest {
protected:
    // P1 after "P1 = (1, 2, 3) & <term>" typed, and whether an error was
    // printed.
    std::string after_term(const std::string &term, bool *error) {
        type({"POINTS P1", "NUMERICS V1, V2", "V1 = 3", "P1 = (1, 2, 3)"});
        const std::string out = type({"P1 = P1 & " + term});
        *error = out.find("Syntax error") != std::string::npos;
        double p[3] = {0, 0, 0};
        hst_get_pnt("P1", 0, p);
        char text[200];
        format_point(text, p);
        return text;
    }
};

// Every kind of character after a number value: an operator, a bracket,
// "@", "&", "%", ";" and the end of the line; units glued to the number;
// qualifiers before the letter; values the scanner must read again (a
// variable, a number that is not one number, a caret reference).
TEST_F(DirectionValuesTest, TheWordsValueIsTheNumberAfterItsLetter) {
    const struct {
        const char *term;
        const char *point;
        bool error;
    } cases[] = {
        {"E5", "6 2 3", false},           {"e0.5", "1.5 2 3", false},      {"E.5", "1.5 2 3", false},
        {"E5.", "6 2 3", false},          {"E007.50", "8.5 2 3", false},   {"E", "1 2 3", false},
        {"E&N", "1 2 3", false},          {"E-1", "0 2 3", false},         {"E(7)", "7 2 3", false},
        {"E5-1", "5 2 3", false},         {"E5*2", "11 2 3", false},       {"E5/2", "3.5 2 3", false},
        {"E5@90", "1 7 3", false},        {"E5(7)", "7 2 3", false},       {"E5 & N2 & U3", "6 4 6", false},
        {"E5I", "128 2 3", false},        {"e2i", "51.8 2 3", false},      {"E5F*2", "3049 2 3", false},
        {"AE5", "6 2 3", false},          {"HBE5", "6 2 3", false},        {"W2.5", "-1.5 2 3", false},
        {"S4", "1 -2 3", false},          {"D2", "1 2 1", false},          {"E5;# note", "6 2 3", false},
        {"EV1", "4 2 3", false},          {"E5%2", "1.7143 0.5714 0.8571", false},
        {"E1.2.3", "2.2 2 3", true},      {"E5^V1", "1 2 3", true},        {"E5V1", "1 2 3", true},
        {"E5'x'", "6 2 3", true},         {"E.", "1 2 3", true},
    };
    for (const auto &c : cases) {
        bool error = false;
        EXPECT_EQ(after_term(c.term, &error), c.point) << c.term;
        EXPECT_EQ(error, c.error) << c.term;
    }
}

// What follows the value is read as it stands: the next statement of the
// line, and the lines after it in a text of several lines, each of whose
// statement ends is read twice.
TEST_F(DirectionValuesTest, TheStatementsAfterTheValueRunAsWritten) {
    type({"POINTS P1, P2", "NUMERICS V1, V2"});
    cmd_execute_text("P1 = (1, 2, 3) & E5; V1 = 7\nP2 = (0, 0, 0) & N1.5\nV2 = V1 + 1\n", kLevelGenerated);
    double p1[3] = {0, 0, 0}, p2[3] = {0, 0, 0}, v1 = 0, v2 = 0;
    hst_get_pnt("P1", 0, p1);
    hst_get_pnt("P2", 0, p2);
    hst_get_num("V1", 0, &v1);
    hst_get_num("V2", 0, &v2);
    EXPECT_EQ(p1[0], 6);
    EXPECT_EQ(p2[1], 1.5);
    EXPECT_EQ(v1, 7);
    EXPECT_EQ(v2, 8);
}

// A statement's end is handed back and read again by the statement list:
// it is read once more, not left for the next statement.
TEST_F(DirectionValuesTest, AStatementsEndIsReadOnceMore) {
    type({"NUMERICS V1, V2"});
    open_level("V1 = 7\nV2 = 1\n", kLevelGenerated);
    EXPECT_EQ(hook_parse_main_statement(), 0);
    const std::vector<ScannedToken> next = scan_line();
    ASSERT_FALSE(next.empty());
    EXPECT_EQ(next[0].token, TK_NUMVAR);
    EXPECT_EQ(next[0].text, "V2");
}

}  // namespace
