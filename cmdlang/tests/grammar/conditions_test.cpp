// Conditions: comparisons of numbers, points and texts with the kept left
// operand, the connectives, and the two readers that give a point or text
// operand back to the input.
#include "cmdlang/grammar/conditions.h"

#include "cmdlang/tests/grammar_fixture.h"

namespace {

using ConditionsTest = GrammarTest;

TEST_F(ConditionsTest, NumbersAreEqualWithinAMillionth) {
    cond_op_eq();
    EXPECT_EQ(cond_compare_num(0.1 + 0.2, 0.3), 1);
    EXPECT_EQ(cond_compare_num(1, 1.000001), 0);
    cond_op_ne();
    EXPECT_EQ(cond_compare_num(1, 1.000001), 1);
    cond_op_ge();
    EXPECT_EQ(cond_compare_num(2, 2), 1);
    cond_op_gt();
    EXPECT_EQ(cond_compare_num(2, 2), 0);
}

TEST_F(ConditionsTest, AChainComparesTheKeptLeftOperand) {
    // V = 1 | = 2 | = 3 for V = 2 and V = 4.
    for (const double v : {2.0, 4.0}) {
        cond_op_eq();
        int result = cond_compare_num(v, 1);
        result = cond_combine(result, 2, cond_compare_num_again(2));
        result = cond_combine(result, 2, cond_compare_num_again(3));
        EXPECT_EQ(result, v == 2.0 ? 1 : 0) << v;
    }
    EXPECT_EQ(cond_combine(1, 3, 1), 0);
}

TEST_F(ConditionsTest, PointOrderIsComponentwiseAndItsNegations) {
    const double low[3] = {1, 1, 1}, high[3] = {2, 2, 2}, mixed[3] = {1, 3, 1}, near[3] = {1, 1, 1 + 1e-7};
    cond_op_lt();
    EXPECT_EQ(cond_compare_pnt(low, high), 1);
    EXPECT_EQ(cond_compare_pnt(mixed, high), 0);
    cond_op_le();
    EXPECT_EQ(cond_compare_pnt(mixed, high), 0);
    cond_op_gt();
    EXPECT_EQ(cond_compare_pnt(mixed, high), 1);
    cond_op_ge();
    EXPECT_EQ(cond_compare_pnt_again(high), 1);
    cond_op_eq();
    EXPECT_EQ(cond_compare_pnt(low, near), 1);
}

TEST_F(ConditionsTest, TextsCompareInUpperCaseUnlessExact) {
    cond_op_eq();
    cond_set_state(0);
    EXPECT_EQ(cond_compare_str("abc", "ABC"), 1);
    cond_set_state(1);
    EXPECT_EQ(cond_compare_str("abc", "ABC"), 0);
    cond_op_lt();
    EXPECT_EQ(cond_compare_str("abc", "ABD"), 1);
    cond_set_state(0);
    EXPECT_EQ(cond_compare_str("abc", "ABD"), 1);
    EXPECT_EQ(cond_compare_str("AB", "ABC"), 1);
    cond_op_ge();
    EXPECT_EQ(cond_compare_str_again("AB"), 1);
}

TEST_F(ConditionsTest, PointOperandIsClosedWhereItEnds) {
    const struct {
        const char *after_operator;
        const char *given_back;
    } cases[] = {
        {"P2 & V1 > 2\n", "P2 )& V1 > 2\n"},      // before the connective
        {"(1,2,3) & V1 > 2\n", "(1,2,3) )& V1 > 2\n"},
        {"P2 :", "P2 ):"},                          // before the colon
        {"P2 \n", "P2) \n"},                        // at the last blank of the line
        {"(1,2,3)\n", "(1,2,3))\n"},                // at the last parenthesis
        {"P2\n", "P2)\n"},                          // nothing to put it before: at the end
        {"P2 > 3\n", "P2 > 3\n"},                   // no connective: given back unchanged
    };
    for (const auto &c : cases) {
        open_level(c.after_operator);
        cond_read_operand();
        EXPECT_EQ(rest_of_input(), c.given_back) << c.after_operator;
        reset_interpreter();
    }
}

TEST_F(ConditionsTest, TextOperandLosesBlanksAndGivesBackAnOptionWord) {
    open_level("def ghi | x\n");
    char text[256];
    cond_read_text_operand(text, "abc");
    EXPECT_STREQ(text, "abcdefghi");
    EXPECT_EQ(rest_of_input(), "| x\n");
    reset_interpreter();

    open_level(" 'x y' then\n");
    primer_add(700, "then", 4);
    cond_read_text_operand(text, "w");
    EXPECT_STREQ(text, "w'x y'");
    EXPECT_EQ(rest_of_input(), "then\n");
}

}  // namespace
