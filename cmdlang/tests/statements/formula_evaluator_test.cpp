// Tests of the formula evaluator: the text rewriting steps, the calculator
// with its functions, and passes over formulas of the parameter table that
// refer to one another.
#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <string>

#include "cmdlang/statements/formula_evaluator.h"
#include "cmdlang/statements/parameter_table.h"
#include "kernel/messages/output.h"
#include "cmdlang/testing/cmdlang_testing.h"

namespace {

class FormulaTest : public ::testing::Test {
protected:
    void SetUp() override {
        param_clear();
        formula_free();
    }
    void TearDown() override {
        param_clear();
        formula_free();
    }
    static void set(const char *name, const char *text) {
        int status = 0;
        param_set(name, int(std::strlen(name)), text, int(std::strlen(text)), &status);
        ASSERT_EQ(status, 0);
    }
    static double value_of(const char *name, int *status) {
        double v = 0;
        formula_value(name, int(std::strlen(name)), &v, status);
        return v;
    }
};

TEST_F(FormulaTest, RewritingSteps) {
    EXPECT_EQ(formula_normalize("sin 30, a_b\t+ 2.5e1 = x"), "SIN30AB+2.5E1=X");
    EXPECT_EQ(formula_expand_power("2*3**2"), "2*(3**2)");
    EXPECT_EQ(formula_expand_power("2**3**2"), "((2**3)**2)");
    EXPECT_EQ(formula_expand_power("(1+2)**A-1"), "((1+2)**A)-1");
    EXPECT_EQ(formula_group_sums("1-2*3+4"), "1+(-2*3+(4))");
    EXPECT_EQ(formula_group_sums("(1+2)*3"), "(1+(2))*3");
}

TEST_F(FormulaTest, CalculatedValues) {
    struct Case {
        const char *text;
        double value;
    };
    const Case cases[] = {
        {"2**3**2", 64},  {"2*3**2", 18},   {"10-2-3", 5},      {"1-2*3+4", -1},     {"8/0", DBL_MAX},
        {"2*-3", -6},     {"-(2+3)*2", -10}, {"(1+2)*(3+4)", 21}, {"1.5E2/3", 50},    {"ASIN(1)", 90},
        {"LOG(-5)", 0},   {"NINT(-2.5)", -3}, {"INT(-2.5)", -2},  {"SQRT(0-16)", 4},  {"LOGX(1000)", 3},
        {"2*ABS(1-4)+1", 7}, {"COS.5*0+1", 1},
    };
    for (const Case &c : cases) {
        double v = 0;
        ASSERT_TRUE(formula_compute(formula_normalize(c.text), &v)) << c.text;
        EXPECT_NEAR(v, c.value, 1e-12) << c.text;
    }
    double v = 0;
    ASSERT_TRUE(formula_compute("SIN(30)", &v));
    EXPECT_NEAR(v, 0.5, 1e-15);
    // Unknown names, names without a value and unusable signs fail.
    for (const char *bad : {"SIN30", "A+1", "1=1", "SIN"}) EXPECT_FALSE(formula_compute(bad, &v)) << bad;
}

TEST_F(FormulaTest, PassesOverTheParameterTable) {
    set("a", "2*b");
    set("b", "3+4");
    set("c", "a+b/7");
    set("p", "q");
    set("q", "p");
    set("s", "sin 30");
    EXPECT_EQ(formula_evaluate_all(), 3);  // P, Q (a cycle) and S (no SIN30)
    EXPECT_EQ(formula_count(), 6);
    int status = -1;
    EXPECT_EQ(value_of("a", &status), 14);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(value_of("C", &status), 15);
    EXPECT_EQ(value_of("p", &status), -1.0);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(value_of("s", &status), -1.0);
    EXPECT_EQ(status, 1);
    // A formula named SIN30 with a value makes "sin 30" computable.
    formula_add("sin30", "0.25", 0.25, 1);
    double v = 0;
    ASSERT_TRUE(formula_compute(formula_normalize("sin 30*2"), &v));
    EXPECT_EQ(v, 0.5);
    formula_free();
    EXPECT_EQ(formula_count(), 0);
    EXPECT_EQ(value_of("a", &status), -1.0);
}

TEST_F(FormulaTest, AddReplacesAnEntryOfTheSameName) {
    ASSERT_EQ(formula_add("x", "1+1", 0, 0), 1);
    ASSERT_EQ(formula_add("X", "5", 7.5, 1), 1);
    EXPECT_EQ(formula_count(), 1);
    int status = -1;
    EXPECT_EQ(value_of("x", &status), 7.5);
    EXPECT_EQ(status, 0);
}

}  // namespace
