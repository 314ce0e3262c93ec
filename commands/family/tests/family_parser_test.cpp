// The family frame run by hand-written parsers: the command word comes
// first, the terminator goes back to the input, the result protocol, words
// a family does not parse, a nested run that keeps the outer run's
// read-ahead and option words, and an inner statement run for another
// family from inside a statement.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cmdlang/scanner/command_tokens.h"
#include "cmdlang/scanner/option_words.h"
#include "cmdlang/scanner/tokens.h"
#include "cmdlang/tests/grammar_fixture.h"
#include "commands/family/family_parser.h"

namespace {

constexpr int kOuterWord = 7001;

FamilyReader g_outer, g_inner;
std::vector<int> g_seen;  // tokens the outer parser read
std::vector<int> g_inner_seen;
int g_outer_result = 0;

// A statement: its tokens up to the terminator, which goes back.
int read_to_end(FamilyReader &reader, std::vector<int> &seen) {
    for (;;) {
        SemanticValue value;
        const int token = family_next_token(reader, &value);
        if (token == ';' || token == '\n' || token == 0) {
            family_push_back_end(token);
            return 0;
        }
        seen.push_back(token);
    }
}

int inner_parse() {
    // The outer statement's option word is not offered here.
    g_inner_seen.push_back(primer_count());
    return read_to_end(g_inner, g_inner_seen);
}

bool inner_parses(int token) { return token == CMD_ZOOM; }

int inner_statement() {
    static const FamilyGrammar grammar{kFamilySettings, &g_inner, inner_parses, nullptr, inner_parse, nullptr};
    return family_run_statement(grammar);
}

// The outer statement registers a word, holds a token and runs one inner
// statement before it reads on.
int outer_parse() {
    SemanticValue value{};
    g_seen.push_back(family_next_token(g_outer, &value));  // the command word
    primer_add(kOuterWord, "wide", 2);
    family_hold_front(g_outer, 4242, value);
    cmd_set_pending_token(CMD_ZOOM);
    shook_family_grammar(kFamilySettings, "zoom");
    g_seen.push_back(primer_count());
    const int parsed = read_to_end(g_outer, g_seen);
    family_set_result(g_outer, g_outer_result);
    return parsed;
}

bool outer_parses(int token) { return token == CMD_SHOW; }

int outer_statement() {
    static const FamilyGrammar grammar{kFamilyDisplay, &g_outer, outer_parses, nullptr, outer_parse, nullptr};
    return family_run_statement(grammar);
}

// An outer statement that runs the rest of its statement as the inner
// statement of the case (family, command word, refused) and then reads on
// to its own end.
struct InnerCase {
    const char *name;
    int family;
    bool refused;
    const char *answer;  // what the message window must show ("" for nothing)
    std::vector<int> inner_tokens;  // what the inner parser must see
};
const InnerCase *g_case = nullptr;
double g_inner_number = -1;

int runner_parse() {
    SemanticValue value{};
    g_seen.push_back(family_next_token(g_outer, &value));  // the command word
    SemanticValue inner{};
    family_run_inner_statement(g_outer, g_case->family, CMD_ZOOM, "zoom", g_case->refused, &inner);
    g_inner_number = inner.number;
    return read_to_end(g_outer, g_seen);
}

int runner_statement() {
    static const FamilyGrammar grammar{kFamilyDisplay, &g_outer, outer_parses, nullptr, runner_parse, nullptr};
    return family_run_statement(grammar);
}

class FamilyParserTest : public GrammarTest {
protected:
    void SetUp() override {
        GrammarTest::SetUp();
        g_seen.clear();
        g_inner_seen.clear();
        g_outer_result = 0;
        statement_hooks().family_grammar[kFamilyDisplay] = outer_statement;
        statement_hooks().family_grammar[kFamilySettings] = inner_statement;
    }
    int run(const std::string &text) {
        open_level(text);
        return parse_main_statement();
    }
};

TEST_F(FamilyParserTest, ANestedRunKeepsTheOuterReadAheadAndOptionWords) {
    EXPECT_EQ(run("show 1; numerics v1\n"), 0);
    ASSERT_GE(g_seen.size(), 3u);
    EXPECT_EQ(g_seen[0], CMD_SHOW);
    // The inner statement read its own word and the outer statement's
    // "1"; it saw no option words of the outer statement.
    ASSERT_GE(g_inner_seen.size(), 2u);
    EXPECT_EQ(g_inner_seen[0], 0);
    EXPECT_EQ(g_inner_seen[1], CMD_ZOOM);
    // Back outside: the outer word is registered again and the held token
    // comes first.
    EXPECT_EQ(g_seen[1], 1);
    EXPECT_EQ(g_seen[2], 4242);
    // The outer terminator went back: the next statement is read.
    EXPECT_EQ(run(""), 0);
}

TEST_F(FamilyParserTest, TheActionsResultIsTheRunsResult) {
    g_outer_result = 999;
    EXPECT_EQ(run("show\n"), 999);
    g_outer_result = 0;
    EXPECT_EQ(run("show\n"), 0);
}

TEST_F(FamilyParserTest, AWordTheFamilyDoesNotParseGetsTheNotAvailableAnswer) {
    OutputCapture out;
    EXPECT_EQ(run("fit box\n"), 0);
    EXPECT_NE(out.text().find("(E) Display commands are not available: fit"), std::string::npos) << out.text();
    EXPECT_TRUE(g_seen.empty());
}

TEST_F(FamilyParserTest, AnInnerStatementRunsInItsFamilyAndLeavesTheOuterItsTerminator) {
    const InnerCase cases[] = {
        {"a family with a grammar", kFamilySettings, false, "", {0, CMD_ZOOM, TK_INTEGER}},
        {"a word the family refuses", kFamilySettings, true, "(E) ", {}},
        {"a family without a grammar", kFamilyGui, false, "(E) ", {}},
    };
    for (const InnerCase &c : cases) {
        g_case = &c;
        g_seen.clear();
        g_inner_seen.clear();
        g_inner_number = -1;
        statement_hooks().family_grammar[kFamilyDisplay] = runner_statement;
        statement_hooks().family_grammar[kFamilyGui] = nullptr;
        OutputCapture out;
        EXPECT_EQ(run("show 12; numerics v1\n"), 0) << c.name;
        EXPECT_EQ(g_inner_seen, c.inner_tokens) << c.name;
        // The inner statement's result; the outer statement read nothing
        // after it but its own terminator, which went back for the next
        // statement.
        EXPECT_EQ(g_inner_number, 0) << c.name;
        EXPECT_EQ(g_seen, std::vector<int>({CMD_SHOW})) << c.name;
        if (*c.answer) EXPECT_NE(out.text().find(c.answer), std::string::npos) << c.name << ": " << out.text();
        else EXPECT_EQ(out.text().find("(E)"), std::string::npos) << c.name << ": " << out.text();
        EXPECT_EQ(run(""), 0) << c.name;
    }
}

TEST(FamilyEndsStatement, TheTerminatorsAndNothingElse) {
    for (int token : {int(';'), int('\n'), 0}) EXPECT_TRUE(family_ends_statement(token)) << token;
    for (int token : {int(','), int('='), int('('), int(CMD_ZOOM), 1}) EXPECT_FALSE(family_ends_statement(token)) << token;
}

}  // namespace
