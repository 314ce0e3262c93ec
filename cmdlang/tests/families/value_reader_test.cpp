// Tests of the value expression reader: its operator rules (powers and the
// minus before a base, side-by-side operands, chained powers refused), the
// characters and the word that end an expression, its failure statuses,
// division by zero, the reserved names, and the value decoder that tries
// it first and the reserved-name reader last.
#include <cmath>
#include <string>

#include "cmdlang/families/token_array.h"
#include "cmdlang/families/value_reader.h"
#include "cmdlang/variables/variable_exports.h"
#include "cmdlang/tests/grammar_fixture.h"
#include "kernel/state/current_attributes.h"

namespace {

class ValueReaderTest : public GrammarTest {
protected:
    void SetUp() override {
        GrammarTest::SetUp();
        const int pen = 5, dash = 2, thickness = 3;
        set_current_pen(&pen);
        set_current_dash(&dash);
        set_current_thickness(&thickness);
    }
    void TearDown() override {
        token_value_hooks() = TokenValueHooks{};
        GrammarTest::TearDown();
    }
    // Reads text from its start: the status, the value (-777 when none was
    // written) and the position where reading stopped.
    static int read(const char *text, double *value, int *stop) {
        tok_set_text(text);
        *value = -777;
        const int status = value_expression_read(value);
        EXPECT_EQ(get_last_status(), status) << text;
        *stop = tok_position();
        return status;
    }
};

TEST_F(ValueReaderTest, ExpressionsAndWhereTheyEnd) {
    struct Case {
        const char *text;
        double value;
        int stop;
    };
    const Case cases[] = {
        {"1+2*3", 7, 6},       {"2*3+1", 7, 6},      {"8/2/2", 2, 6},     {"-(1+2)", -3, 7},
        {"5--3", 8, 5},        {"+4", 4, 3},         {"2(3)", 6, 5},      {"(2)(3)", 6, 7},
        {"-2**2", -4, 6},      {"(-2)**2", 4, 8},    {"2**-1", 0.5, 6},   {"2**(-2)", 0.25, 8},
        {"2**-2", 0.25, 6},    {"(-8)**(1/3)", 1, 12}, {"3*2**3", 24, 7}, {"16/2**3", 2, 8},
        {"3*0**2", 0, 7},      {"5*0**0", 0, 7},     {"1,2", 1, 2},       {"1 THEN", 1, 2},
        {"1 then x", 1, 2},    {"1<2", 1, 2},        {"2*(3+4.5)-1", 14, 12}, {"2 3", 6, 4},
        {"1-2**2", -3, 7},     {"2*-3", -6, 5},      {" 7 :", 7, 4},      {"1I", 25.4, 3},
        {"2PI", 2 * M_PI, 4},  {"M+T", 5 + 3, 4},    {"$*2", 4, 4},       {"f/i", 12, 4},
    };
    for (const Case &c : cases) {
        double v = 0;
        int stop = 0;
        EXPECT_EQ(read(c.text, &v, &stop), 0) << c.text;
        EXPECT_NEAR(v, c.value, 1e-9) << c.text;
        EXPECT_EQ(stop, c.stop) << c.text;
    }
}

TEST_F(ValueReaderTest, FailuresLeaveTheValueAlone) {
    struct Case {
        const char *text;
        int status;
    };
    const Case cases[] = {
        {"", 1},      {",1", 1},     {"1+", 1},   {"*2", 1},   {"()", 1},    {"(1", -1},
        {"1)", -1},   {"2**3**2", -1}, {"-", 1},  {"2*/3", 1}, {"1+abc", 1}, {"PIX", 1},
    };
    for (const Case &c : cases) {
        double v = 0;
        int stop = 0;
        EXPECT_EQ(read(c.text, &v, &stop), c.status) << c.text;
        EXPECT_EQ(v, -777) << c.text;
    }
}

TEST_F(ValueReaderTest, DivisionByZeroWarnsAndDividesByOne) {
    OutputCapture out;
    double v = 0;
    int stop = 0;
    EXPECT_EQ(read("6/0", &v, &stop), 0);
    EXPECT_EQ(v, 6);
    EXPECT_EQ(out.text(), "(W) Division by zero in a number text: the term stays undivided\n");
}

TEST_F(ValueReaderTest, TooLongExpressionIsRefused) {
    std::string deep(40, '(');
    deep += "1" + std::string(40, ')');
    std::string many = "1";
    for (int i = 0; i < 210; ++i) many += "+1";
    for (const std::string &text : {deep, many}) {
        double v = 0;
        int stop = 0;
        EXPECT_NE(read(text.c_str(), &v, &stop), 0);
        EXPECT_EQ(v, -777);
    }
}

TEST_F(ValueReaderTest, NamedValues) {
    struct Case {
        const char *text;
        int found;
        double value;  // NAN: nothing stored
        int stop;
    };
    const Case cases[] = {
        {"PI", 1, M_PI, 3}, {"pix", 0, M_PI, 1}, {"P", 0, NAN, 1},  {"M_", 1, 5, 2},  {"t,", 1, 3, 2},
        {"$", 1, 2, 2},     {"V", 0, NAN, 1},    {"Q", 0, NAN, 1},  {"M1", 0, 5, 1},
    };
    for (const Case &c : cases) {
        tok_set_text(c.text);
        double v = -777;
        EXPECT_EQ(named_value_read(&v), c.found) << c.text;
        if (std::isnan(c.value)) EXPECT_EQ(v, -777) << c.text;
        else EXPECT_NEAR(v, c.value, 1e-12) << c.text;
        EXPECT_EQ(tok_position(), c.stop) << c.text;
    }
}

TEST_F(ValueReaderTest, DecoderTriesTheReaderFirstAndNamesLast) {
    type({"numerics w"});
    ASSERT_EQ(hst_set_num("W", 0, 4), 0);
    value_reader_attach();
    struct Case {
        const char *text;
        int ok;
        double value;
        int stop;
    };
    // "w**2" is the reader's (the decoder alone would stop at "**");
    // "M_" comes from the reserved-name reader alone; of the refused
    // "2**3**2" the decoder's own reading takes the 2; "$x" fails with the
    // position kept.
    const Case cases[] = {{"w**2,", 1, 16, 5}, {"M_", 1, 5, 2}, {"$x", 0, 0, 1}, {"2**3**2", 1, 2, 2}};
    for (const Case &c : cases) {
        tok_set_text(c.text);
        double v = 0;
        EXPECT_EQ(tok_read_value(&v), c.ok) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
        EXPECT_EQ(tok_position(), c.stop) << c.text;
    }
}

}  // namespace
