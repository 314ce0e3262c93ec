// The main scanner: token tables for numbers, words, texts, operators,
// qualifiers, trailing-context rules, comments, function words, option
// words with their patterns, name forms and the command-word step.
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "cmdlang/scanner/command_tokens.h"
#include "cmdlang/scanner/function_tokens.h"
#include "cmdlang/scanner/lexer_state.h"
#include "cmdlang/scanner/tokens.h"
#include "cmdlang/tests/interp_fixture.h"

namespace {

std::map<std::string, int> g_vars;  // upper-case name -> variable kind
std::map<std::string, std::string> g_aliases;

int test_var_kind(const char *name) {
    auto it = g_vars.find(name);
    return it == g_vars.end() ? 0 : it->second;
}

int test_alias(const char *name, char *text, int size) {
    auto it = g_aliases.find(name);
    if (it == g_aliases.end()) return -1;
    std::snprintf(text, size_t(size), "%s", it->second.c_str());
    return int(it->second.size());
}

void test_expand_carets(char *dst, const char *src) {
    std::string s = src;
    // A reference with an index is one reference: "^A[I]" is 5, "^A" 9.
    for (size_t p; (p = s.find("^A[I]")) != std::string::npos;) s.replace(p, 5, "5");
    for (size_t p; (p = s.find("^A")) != std::string::npos;) s.replace(p, 2, "9");
    for (size_t p; (p = s.find("^N")) != std::string::npos;) s.replace(p, 2, "42");
    std::snprintf(dst, 256, "%s", s.c_str());
}

class ScannerTest : public InterpTest {
protected:
    void SetUp() override {
        InterpTest::SetUp();
        reset();
    }
    // A fresh interpreter with the test's variables, functions and aliases.
    void reset() {
        reset_interpreter();
        g_vars = {{"P1", 3}, {"I", 1}, {"N", 1}, {"S1", 2}};
        g_aliases.clear();
        interp_hooks().var_kind = test_var_kind;
        interp_hooks().alias_text = test_alias;
    }
    std::vector<ScannedToken> scan(const std::string &line) {
        open_level(line);
        return scan_line();
    }
};

using T = std::vector<ScannedToken>;

TEST_F(ScannerTest, NumbersWordsTextsAndOperators) {
    const struct {
        const char *line;
        T tokens;
    } cases[] = {
        {"12I 1.5F .5f 12F3 7 2.\n",
         {{TK_INCH_NUMBER, "12I"}, {TK_FEET_NUMBER, "1.5F"}, {TK_FEET_NUMBER, ".5f"}, {TK_FEET_NUMBER, "12F"},
          {TK_INTEGER, "3"}, {TK_INTEGER, "7"}, {TK_REAL, "2."}, {'\n', "\n"}}},
        // "*(" before a format-like head is handed on as two characters.
        {"x = 2*(A+1)\n",
         {{TK_WORD, "x"}, {'=', "="}, {TK_INTEGER, "2"}, {'*', "*"}, {'(', "("}, {TK_WORD, "A"}, {'+', "+"},
          {TK_INTEGER, "1"}, {')', ")"}, {'\n', "\n"}}},
        {"x=3*F\n", {{TK_WORD, "x"}, {'=', "="}, {TK_INTEGER, "3"}, {'*', "*"}, {TK_FEET, "F"}, {'\n', "\n"}}},
        {"x=F *3\n", {{TK_WORD, "x"}, {'=', "="}, {TK_FEET, "F"}, {'*', "*"}, {TK_INTEGER, "3"}, {'\n', "\n"}}},
        {"x=i-1\n", {{TK_WORD, "x"}, {'=', "="}, {TK_INCH, "i"}, {'-', "-"}, {TK_INTEGER, "1"}, {'\n', "\n"}}},
        {"x=(A) x\n", {{TK_WORD, "x"}, {'=', "="}, {TK_QUAL_A, "(A)"}, {TK_WORD, "x"}, {'\n', "\n"}}},
        {"x=(A)(B)x\n",
         {{TK_WORD, "x"}, {'=', "="}, {'(', "("}, {TK_WORD, "A"}, {')', ")"}, {TK_QUAL_B, "(B)"}, {TK_WORD, "x"},
          {'\n', "\n"}}},
        {"x=(t)5\n", {{TK_WORD, "x"}, {'=', "="}, {TK_QUAL_T, "(t)"}, {TK_INTEGER, "5"}, {'\n', "\n"}}},
        {"x='a  b' // 'c'\n",
         {{TK_WORD, "x"}, {'=', "="}, {TK_STRING, "a  b"}, {TK_CONCAT, "//"}, {TK_STRING, "c"}, {'\n', "\n"}}},
        {"x=<t> < D >**2\n",
         {{TK_WORD, "x"}, {'=', "="}, {TK_TEXT_MARK, "<t>"}, {TK_DATE_MARK, "<D>"}, {TK_POWER, "**"},
          {TK_INTEGER, "2"}, {'\n', "\n"}}},
        {"x=a&<b|=q\n",
         {{TK_WORD, "x"}, {'=', "="}, {TK_WORD, "a"}, {TK_AND_CMP, "&"}, {'<', "<"}, {TK_WORD, "b"},
          {TK_OR_CMP, "|"}, {'=', "="}, {TK_WORD, "q"}, {'\n', "\n"}}},
        {"x='open\n", {{TK_WORD, "x"}, {'=', "="}, {'\'', "'"}, {TK_WORD, "open"}, {'\n', "\n"}}},
        {"xyzzy qq\n", {{TK_WORD, "xyzzy"}, {TK_WORD, "qq"}, {'\n', "\n"}}},
    };
    for (const auto &c : cases) {
        reset();
        EXPECT_EQ(scan(c.line), c.tokens) << c.line;
    }
}

TEST_F(ScannerTest, NumbersWithExponentsAreOneRealToken) {
    const struct {
        const char *line;
        T tokens;
    } cases[] = {
        {"x=2.5e3\n", {{TK_WORD, "x"}, {'=', "="}, {TK_REAL, "2.5e3"}, {'\n', "\n"}}},
        {"x=1E-4\n", {{TK_WORD, "x"}, {'=', "="}, {TK_REAL, "1E-4"}, {'\n', "\n"}}},
        {"x=-3.0e+2\n", {{TK_WORD, "x"}, {'=', "="}, {'-', "-"}, {TK_REAL, "3.0e+2"}, {'\n', "\n"}}},
        {"x=.5E1*2\n", {{TK_WORD, "x"}, {'=', "="}, {TK_REAL, ".5E1"}, {'*', "*"}, {TK_INTEGER, "2"}, {'\n', "\n"}}},
        {"x=2.e2\n", {{TK_WORD, "x"}, {'=', "="}, {TK_REAL, "2.e2"}, {'\n', "\n"}}},
        // With a unit letter after the exponent: inches and feet.
        {"x=1e2I 2E1f\n", {{TK_WORD, "x"}, {'=', "="}, {TK_INCH_NUMBER, "1e2I"}, {TK_FEET_NUMBER, "2E1f"}, {'\n', "\n"}}},
    };
    for (const auto &c : cases) {
        reset();
        EXPECT_EQ(scan(c.line), c.tokens) << c.line;
    }
    // No digits after the letter: no exponent, the number ends before it
    // and the letter is read as a word of its own.
    for (const char *line : {"x=2e\n", "x=2e+\n", "x=2.5E-\n"}) {
        reset();
        const T tokens = scan(line);
        ASSERT_GE(tokens.size(), 4u) << line;
        EXPECT_EQ(tokens[2].text, line[3] == '.' ? "2.5" : "2") << line;
        EXPECT_NE(tokens[2].token, TK_WORD) << line;
        EXPECT_EQ(std::string(tokens[3].text), line[3] == '.' ? "E" : "e") << line;
    }
}

TEST_F(ScannerTest, CommentLinesAndTrailingCommentsLeaveOnlyTheNewline) {
    EXPECT_EQ(scan("  # a comment; with words\n"), (T{{'\n', "\n"}}));
    reset();
    EXPECT_EQ(scan("x=1 ;  # tail\n"), (T{{TK_WORD, "x"}, {'=', "="}, {TK_INTEGER, "1"}, {'\n', "\n"}}));
    reset();
    // Inside a line "#" is an ordinary character.
    EXPECT_EQ(scan("x=1 # 2\n"), (T{{TK_WORD, "x"}, {'=', "="}, {TK_INTEGER, "1"}, {'#', "#"}, {TK_INTEGER, "2"},
                                    {'\n', "\n"}}));
}

TEST_F(ScannerTest, CommandWordOnlyAtStatementStartAndNotBeforeEquals) {
    EXPECT_EQ(scan("dr line\n"), (T{{CMD_DRAW, "dr"}, {TK_WORD, "line"}, {'\n', "\n"}}));
    reset();
    EXPECT_EQ(scan("draw = 5\n"), (T{{TK_WORD, "draw"}, {'=', "="}, {TK_INTEGER, "5"}, {'\n', "\n"}}));
    reset();
    EXPECT_EQ(scan("P1 = 5\n"), (T{{TK_PNTVAR, "P1"}, {'=', "="}, {TK_INTEGER, "5"}, {'\n', "\n"}}));
    reset();
    EXPECT_EQ(scan("{\n"), (T{{'{', "{"}, {'\n', "\n"}}));
}

TEST_F(ScannerTest, BlanksAfterTheCommandWordFollowItsMode) {
    // MOVE drops blanks, so the two letters reach the scanner as one word;
    // DO keeps them; a quoted text keeps them.
    EXPECT_EQ(scan("move a b\n"), (T{{CMD_MOVE, "move"}, {TK_WORD, "ab"}, {'\n', "\n"}}));
    reset();
    EXPECT_EQ(scan("do a b\n"), (T{{CMD_DO, "do"}, {TK_WORD, "a"}, {TK_WORD, "b"}, {'\n', "\n"}}));
    reset();
    EXPECT_EQ(scan("move 'a b' c d\n"), (T{{CMD_MOVE, "move"}, {TK_STRING, "a b"}, {TK_WORD, "cd"}, {'\n', "\n"}}));
}

TEST_F(ScannerTest, FunctionWordsAndTheListFormsOfSysInfInfi) {
    const struct {
        const char *line;
        int token;
    } cases[] = {
        {"x=sin(1)\n", FN_SIN},
        {"x=sys(3)\n", TK_FN_SYS},
        {"x=sys(1,2)\n", TK_FN_SYS},
        {"x=sys(3)+1\n", TK_SYS_IN_EXPR},
        {"x=sys(1,2)*2\n", TK_SYS_IN_EXPR},
        {"x=1+inf(3)\n", TK_INF_IN_EXPR},
    };
    for (const auto &c : cases) {
        reset();
        T tokens = scan(c.line);
        ASSERT_GE(tokens.size(), 3u) << c.line;
        const ScannedToken &fn = tokens[c.line[2] == '1' ? 4 : 2];
        EXPECT_EQ(fn.token, c.token) << c.line;
    }
    // With the no-function flag the word is an operand.
    reset();
    open_level("x=sin(1)\n");
    lex_state().no_function = 1;
    T tokens = scan_line();
    EXPECT_EQ(tokens[2], (ScannedToken{TK_WORD, "sin"}));
}

TEST_F(ScannerTest, NameFormsPushTheVariableBack) {
    const struct {
        const char *word;
        T tokens;
    } cases[] = {
        {"vn", {{TK_V_PREFIX, "vn"}, {TK_NUMVAR, "N"}}},
        {"sn", {{TK_S_PREFIX, "sn"}, {TK_NUMVAR, "N"}}},
        // P with a numeric variable comes before PN alone.
        {"pn", {{TK_P_PREFIX, "pn"}, {TK_NUMVAR, "N"}}},
        {"pnq", {{TK_WORD, "pnq"}}},
        // I is a reserved word before it is a variable.
        {"vi", {{TK_V_PREFIX, "vi"}, {TK_KW_I, "I"}}},
        {"pns1", {{TK_PN_STRVAR, "pns1"}}},
        {"pnsn", {{TK_PNS_PREFIX, "pnsn"}}},
        {"s", {{TK_S_WORD, "s"}}},
        {"p", {{TK_P_WORD, "p"}}},
        {"e5", {{TK_DIR_E, "e5"}}},
        {"bl", {{TK_QUAL_L, "bl"}}},
        {"t", {{TK_RW_T, "t"}}},
        {"pi", {{TK_RW_PI, "pi"}}},
    };
    for (const auto &c : cases) {
        reset();
        T tokens = scan(std::string("x=") + c.word + "\n");
        T want = {{TK_WORD, "x"}, {'=', "="}};
        want.insert(want.end(), c.tokens.begin(), c.tokens.end());
        want.push_back({'\n', "\n"});
        EXPECT_EQ(tokens, want) << c.word;
    }
    reset();
    EXPECT_EQ(scan("x=s[1]\n"), (T{{TK_WORD, "x"}, {'=', "="}, {TK_S_INDEX_WORD, "s"}, {'[', "["},
                                   {TK_INTEGER, "1"}, {']', "]"}, {'\n', "\n"}}));
}

TEST_F(ScannerTest, OptionWordsMatchOncePerStatementWithTheirPatterns) {
    open_level("move T5,TP1,T,T\n");
    EXPECT_EQ(cmd_yylex(), CMD_MOVE);
    primer_add(600, "t?", 1);
    primer_add(601, "t.", 1);
    primer_add(602, "t", 1);
    EXPECT_EQ(scan_line(), (T{{600, "T5"}, {TK_INTEGER, "5"}, {',', ","}, {601, "TP1"}, {TK_PNTVAR, "p1"},
                              {',', ","}, {602, "T"}, {',', ","}, {TK_RW_T, "T"}, {'\n', "\n"}}));

    reset();
    open_level("none ck,cc\n");
    EXPECT_EQ(cmd_yylex(), CMD_NONE);
    primer_add(700, "mick!", 1);
    primer_add(701, "mick!", 1);
    EXPECT_EQ(scan_line(), (T{{700, "ck"}, {',', ","}, {TK_WORD, "cc"}, {'\n', "\n"}}));

    reset();
    open_level("none green,red,green\n");
    EXPECT_EQ(cmd_yylex(), CMD_NONE);
    primer_add(710, "|red|green|blue||", 0);
    EXPECT_EQ(scan_line(), (T{{710, "green"}, {',', ","}, {710, "red"}, {',', ","}, {TK_WORD, "green"}, {'\n', "\n"}}));

    // Options before "=" only match entries registered with "=".
    reset();
    open_level("none f=1,f\n");
    EXPECT_EQ(cmd_yylex(), CMD_NONE);
    primer_add(720, "f=", 1);
    primer_add(721, "f", 1);
    EXPECT_EQ(scan_line(), (T{{720, "f"}, {'=', "="}, {TK_INTEGER, "1"}, {',', ","}, {721, "f"}, {'\n', "\n"}}));
}

TEST_F(ScannerTest, CaretReferencesAreReplacedAndReadAgain) {
    interp_hooks().lex_expand_carets = test_expand_carets;
    EXPECT_EQ(scan("x=^N+1\n"), (T{{TK_WORD, "x"}, {'=', "="}, {TK_INTEGER, "42"}, {'+', "+"}, {TK_INTEGER, "1"},
                                   {'\n', "\n"}}));
    // An index in brackets belongs to the reference.
    EXPECT_EQ(scan("x=^A[I]+1\n"), (T{{TK_WORD, "x"}, {'=', "="}, {TK_INTEGER, "5"}, {'+', "+"}, {TK_INTEGER, "1"},
                                      {'\n', "\n"}}));
    // Without the string services no reference resolves: the caret goes.
    reset();
    EXPECT_EQ(scan("x=^N\n"), (T{{TK_WORD, "x"}, {'=', "="}, {TK_NUMVAR, "N"}, {'\n', "\n"}}));
}

// In format mode "(" opens a format when a format head follows it: "A",
// an "M" form, either after "$", and each of those after a count and "*".
TEST_F(ScannerTest, FormatHeadsOpenAFormatOnlyInFormatMode) {
    const struct {
        const char *line;
        bool format;
    } cases[] = {
        {"(A5)\n", true},     {"( a5)\n", true},   {"(M3)\n", true},   {"($A5)\n", true},
        {"(2*A5)\n", true},   {"(N*$M3)\n", true}, {"(2*M3)\n", true}, {"(B5)\n", false},
        {"(2*B5)\n", false},  {"(2+A5)\n", false},
    };
    for (const auto &c : cases) {
        reset();
        open_level(c.line);
        lex_set_paren_mode(2);
        EXPECT_EQ(cmd_yylex(), c.format ? int(TK_FORMAT_OPEN) : int('(')) << c.line;
    }
}

TEST_F(ScannerTest, AliasesExpandOnceBeforeTheCommandTable) {
    g_aliases["DD"] = "dd x";  // begins with its own name
    g_aliases["GO:"] = "draw y";
    open_level("dd\n");
    EXPECT_EQ(cmd_yylex(), ';');
    set_lex_mode(0);
    // The repeated name is not expanded again: DD abbreviates DDE.
    EXPECT_EQ(scan_line(), (T{{CMD_DDE, "dd"}, {TK_WORD, "x"}, {'\n', "\n"}}));

    reset();
    g_aliases["GO:"] = "draw y";
    EXPECT_EQ(scan("go:\n"), (T{{CMD_DRAW, "draw"}, {TK_WORD, "y"}, {'\n', "\n"}}));
    reset();
    EXPECT_EQ(scan("lbl: none\n"), (T{{TK_WORD, "lbl"}, {':', ":"}, {TK_WORD, "none"}, {'\n', "\n"}}));
    reset();
    g_aliases["AGAIN:"] = "again:";
    EXPECT_EQ(scan("again:\n"), (T{{TK_WORD, "again"}, {':', ":"}, {'\n', "\n"}}));
}

TEST_F(ScannerTest, SkippingReadsWordsAsPlainTokensToTheEndOfTheLine) {
    open_level("draw a b; c\nnext\n");
    EXPECT_EQ(cmd_yylex(), CMD_DRAW);
    lex_skip_line();
    EXPECT_EQ(scan_line(), (T{{'\n', "\n"}}));
    EXPECT_EQ(scan_line(), (T{{CMD_NEXT, "next"}, {'\n', "\n"}}));  // a new statement

    reset();
    open_level("draw; c\n");
    EXPECT_EQ(cmd_yylex(), CMD_DRAW);
    lex_skip_statement();
    EXPECT_EQ(cmd_yylex(), ';');
}

TEST_F(ScannerTest, APlaceReadAgainGivesTheSameTokensAndANewTextIsReadAfresh) {
    // A loop's next turn reads the same place of its text again: the
    // matches replayed from the cache give the tokens of the first reading
    // and leave the same characters to read.
    const std::string line = "x = 2*(A+1) 'ab' 12I; z\n";
    const T tokens = {{TK_WORD, "x"}, {'=', "="},        {TK_INTEGER, "2"}, {'*', "*"},
                      {'(', "("},     {TK_WORD, "A"},    {'+', "+"},        {TK_INTEGER, "1"},
                      {')', ")"},     {TK_STRING, "ab"}, {TK_INCH_NUMBER, "12I"}};
    auto read_statement = [] {
        T out;
        for (int t = cmd_yylex(); t != ';' && t != 0; t = cmd_yylex()) out.push_back({t, lex_value().text});
        return out;
    };
    open_level(line);
    char *start = cmd_read_position();
    for (int turn = 0; turn < 3; ++turn) {
        cmd_set_position(start);
        cmd_clear_push_back();
        set_lex_mode(0);
        lex_state().last_match_char = '\n';
        EXPECT_EQ(read_statement(), tokens) << "turn " << turn;
        EXPECT_EQ(scan_line(), (T{{TK_WORD, "z"}, {'\n', "\n"}})) << "turn " << turn;
    }
    // A new text of the same length copied into the same frame (into the
    // same memory) is read from its own characters.
    input_state().level -= 1;
    open_level("y = 3+(B-2) 'cd' 34F; w\n");
    ASSERT_EQ(cmd_read_position(), start);
    set_lex_mode(0);
    lex_state().last_match_char = '\n';
    EXPECT_EQ(read_statement(), (T{{TK_WORD, "y"}, {'=', "="}, {TK_INTEGER, "3"}, {'+', "+"}, {'(', "("},
                                   {TK_WORD, "B"}, {'-', "-"}, {TK_INTEGER, "2"}, {')', ")"}, {TK_STRING, "cd"},
                                   {TK_FEET_NUMBER, "34F"}}));
}

}  // namespace
