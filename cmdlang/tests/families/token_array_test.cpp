// Tests of the token-array readers: sums of terms with variables, reserved
// words and units, names with their numbered forms, quoted texts with
// escapes, sexagesimal numbers, and numbered variable names.
#include <string>

#include "cmdlang/families/token_array.h"
#include "cmdlang/functions/value_hooks.h"
#include "cmdlang/testing/cmdlang_testing.h"
#include "cmdlang/variables/variable_exports.h"
#include "cmdlang/tests/grammar_fixture.h"

namespace {

// Checks the readers that take numbers, names and texts from one shared token array. tok_set_text
// loads a text with the position at 1; a successful reader moves the position past what it took,
// and the tests compare that position as well as the value. read_with() bundles loading, reading
// and the position for readers that fill a double. Variables are declared by typed statements and
// given values through the hst_ setters, and a hook installed by a test stays in force for its
// later reads.
class TokenArrayTest : public GrammarTest {
protected:
    // The value of the whole text through reader, and where it stopped.
    static double read_with(int (*reader)(double *), const char *text, int *stopped = nullptr) {
        tok_set_text(text);
        double v = -12345;
        EXPECT_TRUE(reader(&v)) << text;
        if (stopped) *stopped = tok_position();
        return v;
    }
};

// stop is the position just behind the last character taken, so "1+2)" stops at 4, on the bracket.
// A blank between two numbers multiplies them, and a unit letter scales to millimetres: "2.5I" is
// 2.5 * 25.4 = 63.5.
TEST_F(TokenArrayTest, SumsOfTerms) {
    struct Case {
        const char *text;
        double value;
        int stop;
    };
    const Case cases[] = {
        {"-2+6/3", 0, 7}, {"2*-3", -6, 5}, {"2 3", 6, 4}, {"2*3-4/2+1", 5, 10}, {"8/-2", -4, 5},
        {"1+2)", 3, 4},   {"2.5I", 63.5, 5}, {"1F", 304.8, 3},
    };
    for (const Case &c : cases) {
        int stop = 0;
        EXPECT_NEAR(read_with(tok_read_number_expr, c.text, &stop), c.value, 1e-9) << c.text;
        EXPECT_EQ(stop, c.stop) << c.text;
    }
    OutputCapture out;
    EXPECT_EQ(read_with(tok_read_number_expr, "6/0"), 6);
    EXPECT_EQ(out.text(), "(W) Division by zero in a number text: the term stays undivided\n");
    EXPECT_EQ(get_iferr(), 3);
    // A sum cannot begin with "*": the read fails and the position does not move.
    tok_set_text("*2");
    double v = 0;
    EXPECT_FALSE(tok_read_number_expr(&v));
    EXPECT_EQ(tok_position(), 1);
}

TEST_F(TokenArrayTest, OperandsFromVariablesAndReservedWords) {
    type({"numerics v2, w, a[4]", "points p1"});
    const double p1[3] = {1, 2, 3};
    ASSERT_EQ(hst_set_num("V2", 0, 5) + hst_set_num("W", 0, 2) + hst_set_num("A", 3, 7) + hst_set_pnt("P1", 0, p1), 0);
    value_hooks().polling_value = [](int which, double *value) {
        *value = which == kPollLN ? 9 : 0;
        return 1;
    };
    double v_unused = 0;
    // Array elements can be read with round brackets too: a(3) is 7 and w is 2, giving 14.
    EXPECT_EQ(read_with(tok_read_number_expr, "a(3)*w"), 14);
    EXPECT_EQ(read_with(tok_read_number_expr, "p1[y]+LN"), 11);
    // Each component letter picks its own coordinate; any other ends the
    // operand before the "[".
    EXPECT_EQ(read_with(tok_read_number_expr, "p1[z]*10+p1[X]"), 31);
    tok_set_text("p1[w]");
    EXPECT_FALSE(tok_read_operand(&v_unused));
    EXPECT_EQ(tok_position(), 1);
    // All three terms read V2, which is 5: as V(2), as V2, and as vw, where w supplies the number
    // 2.
    EXPECT_EQ(read_with(tok_read_number_expr, "V(2)+V2+vw"), 15);
    value_hooks().view_code = [](int *code) {
        *code = 3;
        return 1;
    };
    // A V without a number takes the view code, here 3, so the sum is 2*3 + 9 = 15.
    EXPECT_EQ(read_with(tok_read_number_expr, "2*V+LN"), 15);
    tok_set_text("V(");
    EXPECT_FALSE(tok_read_operand(&v_unused));
    // LNX is a name, not the reserved word: no such variable.
    tok_set_text("LNX");
    double v = 0;
    EXPECT_FALSE(tok_read_operand(&v));
    EXPECT_EQ(tok_position(), 1);
}

TEST_F(TokenArrayTest, ValueDecoderAndLetters) {
    type({"numerics w, a[3]"});
    ASSERT_EQ(hst_set_num("W", 0, 2.5) + hst_set_num("A", 2, -3.5), 0);
    struct Case {
        const char *text;
        int ok, value, stop;
    };
    // Halves round away from zero: 2.5 gives 3, -3.5 gives -4 and 1.5*3 = 4.5 gives 5. 3e10 does
    // not fit an int, so it is refused with the position unmoved.
    const Case cases[] = {{"w,", 1, 3, 2}, {"a(2)", 1, -4, 5}, {"1.5*3", 1, 5, 6}, {"3e10", 0, 0, 1}, {"?", 0, 0, 1}};
    for (const Case &c : cases) {
        tok_set_text(c.text);
        int v = 0;
        EXPECT_EQ(tok_read_int(&v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
        EXPECT_EQ(tok_position(), c.stop) << c.text;
    }
    // An installed expression reader comes first.
    token_value_hooks().value_expression_read = [](const int *, int *position, double *value) {
        *value = 99;
        *position += 1;
        return 1;
    };
    double v = 0;
    tok_set_text("w");
    EXPECT_TRUE(tok_read_value(&v));
    EXPECT_EQ(v, 99);
    token_value_hooks() = TokenValueHooks{};
    double axis[3];
    // The s is read as axis 2 in the negative direction, which puts -1 in axis[1]; the X left over
    // then gives component 1.
    tok_set_text("sX");
    EXPECT_EQ(tok_read_axis_letter(axis), 2);
    EXPECT_EQ(axis[1], -1.0);
    EXPECT_EQ(tok_read_component_index(), 1);
    EXPECT_TRUE(tok_at_end());
    tok_set_text("ab_c(1)+2, rest");
    EXPECT_EQ(tok_skip_expression_text(), 9);
}

// The result tells the kind: -1 for a string, 4 for an element of a string array, 1 for a point, 0
// for no such name. "S(1)" is another way to write S1.
TEST_F(TokenArrayTest, NameClassification) {
    type({"strings s1, ts[2]", "points p1"});
    const double p1[3] = {4, 5, 6};
    ASSERT_EQ(hst_set_str("S1", 0, "abc") + hst_set_str("TS", 2, "xy") + hst_set_pnt("P1", 0, p1), 0);
    struct Case {
        const char *text;
        int kind;
        int stop;
    };
    const Case cases[] = {{"s1,", -1, 3}, {"S(1)", -1, 5}, {"ts(2)", 4, 6}, {"P1+", 1, 3}, {"nothing", 0, 1}};
    for (const Case &c : cases) {
        tok_set_text(c.text);
        EXPECT_EQ(tok_read_name_value(), c.kind) << c.text;
        EXPECT_EQ(tok_position(), c.stop) << c.text;
    }
    // The loop ended on an unknown name, so ts(2) is read again before its stored value is
    // examined.
    tok_set_text("ts(2)");
    tok_read_name_value();
    EXPECT_STREQ(tok_last_value().text, "xy");
    EXPECT_EQ(tok_last_value().index, 2);
}

// The texts start behind the opening quote. "~" escapes the character after it, but not the
// closing quote: "ab~'c'" ends at the first quote and keeps its "~". Without a closing quote the
// result is 0, though the text is still stored.
TEST_F(TokenArrayTest, QuotedTexts) {
    struct Case {
        const char *text;
        int double_quote;
        int result;
        std::string stored;
    };
    // The literal with \x07 is split in two because the b after it would otherwise be read as a
    // further hex digit.
    const Case cases[] = {
        {"ab~'c'", 0, 1, "ab~"},         {"ab~~c'", 0, 1, "ab~c"},  {"a~\"b~^'", 0, 1, "a\"b^"},
        {"a~Gb'", 0, 1, std::string("a\x07" "b")}, {"say \"hi\"'", 1, 1, "say 'hi'"}, {"open", 0, 0, "open"},
    };
    for (const Case &c : cases) {
        tok_set_text(c.text);
        char text[140];
        int length = 0, last = 0;
        EXPECT_EQ(read_quoted_text(text, &length, &last, c.double_quote), c.result) << c.text;
        EXPECT_EQ(std::string(text, size_t(length)), c.stored) << c.text;
    }
}

// Parts after a colon are sixtieths, and the sign covers the whole number: -1:30:36 is -(1 + 0.5 +
// 0.01) = -1.51. Values too large are held to 1e30 in either direction.
TEST_F(TokenArrayTest, TokenNumbers) {
    EXPECT_EQ(read_with(read_token_number, "1.5E2"), 150);
    EXPECT_EQ(read_with(read_token_number, "10:30"), 10.5);
    EXPECT_EQ(read_with(read_token_number, "-1:30:36"), -1.51);
    EXPECT_EQ(read_with(read_token_number, "2e-1"), 0.2 * 1.0);
    EXPECT_EQ(read_with(read_token_number, "5e40"), 1e30);
    EXPECT_EQ(read_with(read_token_number, "-5e40"), -1e30);
    // An unfinished number is refused as a whole: "1e" and "1:" do not count as 1, and v keeps its
    // 7.
    for (const char *bad : {"x", "-", "1e", "1:"}) {
        tok_set_text(bad);
        double v = 7;
        EXPECT_FALSE(read_token_number(&v)) << bad;
        EXPECT_EQ(tok_position(), 1) << bad;
        EXPECT_EQ(v, 7);
    }
}

// For kind 2 the numbers 1 to 3 stand for the coordinate names, and from 4 on the name is V with
// the number less 3, so 10 gives V7. Kinds 1 and -1 use the number unchanged.
TEST_F(TokenArrayTest, NumberedVariableNamesAndAccess) {
    const struct {
        int number, kind;
        const char *name;
    } cases[] = {{1, 2, "X"}, {3, 2, "Z"}, {4, 2, "V1"}, {10, 2, "V7"}, {12, 1, "P12"}, {5, -1, "S5"}, {0, 2, ""}};
    for (const auto &c : cases) {
        char name[16];
        make_numbered_var_name(c.number, c.kind, name);
        EXPECT_STREQ(name, c.name);
    }
    type({"numerics v3", "strings s2", "points q[2]"});
    // Here 3 means V3 itself, without the shift by three that make_numbered_var_name applies.
    EXPECT_EQ(set_numbered_num_var(3, 2.5), 0);
    EXPECT_EQ(set_numbered_str_var(2, "two"), 0);
    double v = 0;
    // The length 2 bounds the name, so the text behind V3 is ignored.
    EXPECT_EQ(fvar_get_num("V3 and more", 2, &v), 0);
    EXPECT_EQ(v, 2.5);
    char text[132];
    EXPECT_EQ(fvar_get_str("s2", 2, text), 0);
    EXPECT_STREQ(text, "two");
    const double p[3] = {1, 2, 3};
    EXPECT_EQ(fvar_set_pnt_element("q", 1, 2, p), 0);
    double back[3];
    EXPECT_EQ(fvar_get_pnt_element("q", 1, 2, back), 0);
    EXPECT_EQ(back[1], 2);
    EXPECT_EQ(fvar_get_num("NOSUCH", 6, &v), 1);
    // Numbered setters go through the store: a missing variable is not made.
    EXPECT_EQ(set_numbered_num_var(9, 1), 1);
}

}  // namespace
