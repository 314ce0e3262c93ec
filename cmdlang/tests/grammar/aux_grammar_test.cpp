// Tests of the auxiliary statements: SAVE's stack number and file name in
// both forms, SEARCH's setting and pair, and a starred point expression,
// each parsed from a text pushed back in front of the rest of the line.
#include <string>

#include "cmdlang/grammar/aux_grammar.h"
#include "cmdlang/scanner/lexer_state.h"
#include "cmdlang/scanner/scanner.h"
#include "cmdlang/variables/variable_exports.h"
#include "cmdlang/tests/grammar_fixture.h"

namespace {

double g_point[3];
int g_kind;

class AuxGrammarTest : public GrammarTest {
protected:
    void SetUp() override {
        GrammarTest::SetUp();
        aux_reset();
        aux_hooks() = AuxHooks{};
        g_kind = 0;
    }
    void TearDown() override {
        aux_hooks() = AuxHooks{};
        GrammarTest::TearDown();
    }
    // A starred part as the item-creation statements parse it: pushed
    // back, the scanner's star mode on, then the auxiliary parse.
    std::string parse_starred(const std::string &text, int star_mode, int *result) {
        open_level("\n");
        set_lex_mode(0);
        cmd_push_back_string(text.c_str());
        lex_set_paren_mode(star_mode);
        OutputCapture out;
        *result = parse_aux_statement();
        return out.text();
    }
    // Parses text in front of the rest of a line; what it printed.
    std::string parse(const std::string &text, int *result, const std::string &rest = " more\n") {
        open_level(rest);
        OutputCapture out;
        *result = lex_run_aux_statement(text.c_str());
        return out.text();
    }
};

TEST_F(AuxGrammarTest, SaveForms) {
    int r = -1;
    EXPECT_EQ(parse("Save #,3;", &r), "");
    EXPECT_EQ(r, 0);
    EXPECT_EQ(aux_result().save_number, 3);
    EXPECT_EQ(aux_result().save_number_given, 1);
    EXPECT_EQ(rest_of_input(), ";more\n");

    aux_reset();
    EXPECT_EQ(parse("Save #,1+1, 'part' // '.mod';", &r), "");
    EXPECT_EQ(r, 0);
    EXPECT_EQ(aux_result().save_number, 2);
    EXPECT_STREQ(aux_result().save_file, "part.mod");

    // A text where the number belongs is refused quietly; the rest of the
    // statement is dropped and its ";" stays. The $ form takes it.
    aux_reset();
    EXPECT_EQ(parse("Save #,'name';", &r), "");
    EXPECT_EQ(r, 1);
    EXPECT_EQ(aux_result().save_number_given, 0);
    EXPECT_EQ(rest_of_input(), ";more\n");
    EXPECT_EQ(parse("Save $,'name', 4;", &r), "");
    EXPECT_EQ(r, 0);
    EXPECT_STREQ(aux_result().save_file, "name");
    EXPECT_EQ(aux_result().save_number, 4);
}

TEST_F(AuxGrammarTest, SearchForms) {
    int r = -1;
    EXPECT_EQ(parse("Search #5;", &r), "");
    EXPECT_EQ(aux_result().search_setting, 5);
    const std::string out = parse("Search #12;", &r);
    EXPECT_EQ(r, 0);
    EXPECT_NE(out.find("allowed range: 1 10"), std::string::npos) << out;
    EXPECT_EQ(aux_result().search_setting, 5);
    EXPECT_EQ(parse("Search &2*3\\4;", &r), "");
    EXPECT_EQ(r, 0);
    EXPECT_EQ(aux_result().search_pair[0], 6);
    EXPECT_EQ(aux_result().search_pair[1], 4);
}

TEST_F(AuxGrammarTest, StarredPointGoesToTheConstructionWorker) {
    type({"points p1, p2"});
    const double a[3] = {1, 2, 3}, b[3] = {10, 20, 30};
    ASSERT_EQ(hst_set_pnt("P1", 0, a) + hst_set_pnt("P2", 0, b), 0);
    aux_hooks().construction_point = [](int kind, const double p[3]) {
        g_kind = kind;
        for (int i = 0; i < 3; ++i) g_point[i] = p[i];
    };
    int r = -1;
    EXPECT_EQ(parse_starred("*P2;", 1, &r), "");
    EXPECT_EQ(r, 0);
    EXPECT_EQ(g_kind, 7);
    EXPECT_EQ(g_point[0], 10);
    EXPECT_EQ(g_point[2], 30);
    EXPECT_EQ(parse_starred("*(1+2, 2*3, 4);", 1, &r), "");
    EXPECT_EQ(r, 0);
    EXPECT_EQ(g_point[0], 3);
    EXPECT_EQ(g_point[1], 6);
    // Without star mode the "*" is an ordinary sign: refused.
    EXPECT_EQ(parse_starred("*P1;", 0, &r), "");
    EXPECT_EQ(r, 1);
    // With no construction worker the point is refused aloud.
    aux_hooks() = AuxHooks{};
    EXPECT_EQ(parse_starred("*P1;", 1, &r), "(E) Item construction is not available\n");
    EXPECT_EQ(get_iferr(), 3);
}

}  // namespace
