// The main grammar's runs and its calls into the statement routines of
// other parts: the results of a run, the hand-off of family statements,
// statements not parsed here, and what blocks, conditions, loops, GOTO,
// procedures and answer lines hand over.
#include <cstdio>
#include <string>
#include <vector>

#include "cmdlang/scanner/command_tokens.h"
#include "cmdlang/tests/grammar_fixture.h"

namespace {

// Runs the main grammar over typed text and checks what it hands to the routines hooked in from
// other parts. The fixture replaces those hooks with small functions that append a line to
// g_calls, so a test compares both the operands and the order of the calls. Tests either call run,
// which parses once and returns the grammar's result, or type lines and compare the printed
// output. Some tests replace single hooks again to choose the answer the grammar gets.
std::vector<std::string> g_calls;
int g_family_token = 0;
std::string g_family_word;

// Gives short texts for the call log, so that 8 is logged as "8" and not with a row of zeros.
std::string num(double x) {
    char t[64];
    format_number(t, x);
    return t;
}

// Plays the grammar of a statement family. It must read the command word itself, because the main
// grammar queues that word again before the hand-over. The text is copied before the next token is
// read, since the scanner keeps only its current one. Reading then goes on to the end of the
// statement, with 0 ending the loop if the input runs out. The 7 differs from the grammar's own
// results 0 and 1, so a test can tell that it was passed through.
int display_family() {
    g_family_token = cmd_yylex();
    g_family_word = lex_value().text;
    g_calls.push_back("qualifier-first " + std::to_string(lex_state().qualifier_first));
    int t = 0;
    do t = cmd_yylex();
    while (t != ';' && t != '\n' && t != 0);
    set_lex_mode(0);
    return 7;
}

class GrammarStatementsTest : public GrammarTest {
protected:
    void SetUp() override {
        GrammarTest::SetUp();
        // The log and the family variables are globals that outlive a test, so they are emptied
        // before each one.
        g_calls.clear();
        g_family_token = 0;
        g_family_word.clear();
        StatementHooks &h = statement_hooks();
        // Returns the condition unchanged, so the log shows the value that the IF line worked out.
        h.set_else_flag = [](int c) {
            g_calls.push_back("else-flag " + std::to_string(c));
            return c;
        };
        h.if_block = [] {
            g_calls.push_back("if-block");
            return 1;
        };
        h.skip_block = [] {
            g_calls.push_back("skip-block");
            return 1;
        };
        h.for_loop = [](const char *name, int index, double start, double limit, double step) {
            g_calls.push_back("for " + std::string(name) + " " + std::to_string(index) + " " + num(start) + " " +
                              num(limit) + " " + num(step));
        };
        // Writes 42 through the pointer and returns 1; the grammar then stores that value in the
        // loop variable, which a later TELL makes visible.
        h.next_loop = [](const char *name, int, double *value) {
            g_calls.push_back("next " + std::string(name));
            *value = 42;
            return 1;
        };
        h.add_value_argument = [](int kind, const void *) {
            g_calls.push_back("value argument " + std::to_string(kind));
            return 1;
        };
        h.add_argument = [](int kind, const char *name, int first, int last) {
            g_calls.push_back("argument " + std::to_string(kind) + " " + name + " " + std::to_string(first) + " " +
                              std::to_string(last));
            return 1;
        };
        h.answer_number = [](int given, double value) {
            g_calls.push_back("answer " + std::to_string(given) + " " + num(value));
        };
        // GOTO is logged through the interpreter's own hooks, a table apart from the statement
        // hooks set above.
        interp_hooks().goto_label = [](const char *label, int number, int quiet) {
            g_calls.push_back("goto [" + std::string(label) + "] " + std::to_string(number) + " " +
                              std::to_string(quiet));
        };
    }

    // One run of the grammar over a keyboard level holding text.
    int run(const std::string &text) {
        open_level(text);
        return parse_main_statement();
    }
};

TEST_F(GrammarStatementsTest, RunResults) {
    // A normal end gives 0, also for empty statements and for no input at all. A syntax error, a
    // full parser stack or a stop asked for by the input layer gives 1.
    EXPECT_EQ(run("\n"), 0);
    EXPECT_EQ(run(";;;\n"), 0);
    EXPECT_EQ(run(""), 0);
    OutputCapture out;
    EXPECT_EQ(run("numerics v1; v1 = ; v1 = 2\n"), 1);
    EXPECT_NE(out.text().find("(E) Syntax error"), std::string::npos) << out.text();
    // Deeper than the parser's 150 states.
    out.clear();
    EXPECT_EQ(run("v1 = " + std::string(160, '(') + "1" + std::string(160, ')') + "\n"), 1);
    // rfind with position 0 can match only at the start, so the message must be the first thing
    // printed.
    EXPECT_EQ(out.text().rfind("(E) Parser stack overflow", 0), 0u) << out.text();
    // The input layer asks to stop after the first statement.
    interp_hooks().statement_end = [] { return 1; };
    EXPECT_EQ(run("numerics v2; v2 = 3\n"), 1);
    // The separator goes back to the input with the statement after it, so a later run can go on
    // from there.
    EXPECT_EQ(rest_of_input(), ";v2 = 3\n");
}

TEST_F(GrammarStatementsTest, FamilyStatementGoesToItsGrammarWithTheWordQueued) {
    statement_hooks().family_grammar[kFamilyDisplay] = display_family;
    EXPECT_EQ(run("zoom 2, 3; numerics v1\n"), 7);
    EXPECT_EQ(g_family_token, CMD_ZOOM);
    // The word arrives as it was typed, in lower case; the token alone identifies the command.
    EXPECT_EQ(g_family_word, "zoom");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"qualifier-first 0"}));
    // Before the creation family the scanner takes qualifier words first.
    statement_hooks().family_grammar[kFamilyCreation] = display_family;
    g_calls.clear();
    EXPECT_EQ(run("circle p0, 10\n"), 7);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"qualifier-first 1"}));
    // A prompt token of a family is handed on like its command word.
    main_grammar_register_prompt_token(9001, kFamilyDisplay);
    open_level("5\n");
    // The pending token is delivered before the "5" in the text, so the statement begins with it
    // although no command word was typed.
    cmd_set_pending_token(9001);
    EXPECT_EQ(parse_main_statement(), 7);
    EXPECT_EQ(g_family_token, 9001);
}

// The token reader looks families up for command words only: a family
// given to any other token would never be found.
TEST(CommandFamilyTest, OnlyCommandWordsHaveAFamily) {
    int with_family = 0;
    for (int token = -1; token < 70000; ++token) {
        // The five signs have tokens outside the range 1000 to 1999 but still count as command
        // words.
        const bool command = (token >= 1000 && token < 2000) || token == '!' || token == ':' || token == '?' ||
                             token == '{' || token == '}';
        const int family = command_family_of(token);
        if (!command) {
            EXPECT_EQ(family, -1) << token;
        }
        if (family >= 0) ++with_family;
    }
    // Without a lower bound, a lookup that answers -1 for every token would pass the loop.
    EXPECT_GT(with_family, 300);
}

TEST_F(GrammarStatementsTest, StatementsNotParsedHereAreReadToTheirEnd) {
    // Every command word of the table has its statement now; a command token
    // that none parses (one a plug-in could bring) is reported and its
    // statement read to its end, and the next statement runs.
    OutputCapture out;
    // Whoever queues a token leaves its word as the scanner's current text.
    open_level("'x' : y; numerics v1; v1 = 4\n");
    // No scanned word produced this token, so its text is set by hand; the error message takes the
    // name "frob" from here.
    std::snprintf(lex_value().text, sizeof lex_value().text, "%s", "frob");
    cmd_set_pending_token(1999);
    EXPECT_EQ(parse_main_statement(), 0);
    // The printed value shows that the assignment after the second ";" ran. The unknown statement
    // leaves the run's result at 0 and is noticed only through its message and the error flag, 3.
    EXPECT_EQ(out.text(), "(E) Statement not available: frob\nValue is 4\n");
    EXPECT_EQ(get_iferr(), 3);
}

TEST_F(GrammarStatementsTest, IfLinesAndBlocks) {
    type({"numerics v1", "v1 = 3"});
    // A false condition before a colon drops the whole rest of the line, so "no either" is not
    // printed although it stands after a ";". Without a colon the hooks decide: THEN with a true
    // condition calls if_block, and a false condition calls skip_block.
    EXPECT_EQ(type({"if v1 > 1 : tell 'yes'", "if v1 > 5 : tell 'no'; tell 'no either'", "if v1 = 3 then",
                    "if v1 = 4"}),
              "yes\n");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"else-flag 1", "else-flag 0", "else-flag 1", "if-block",
                                                 "else-flag 0", "skip-block"}));
}

TEST_F(GrammarStatementsTest, ElseRunsItsStatementOnlyAfterAFailedCondition) {
    statement_hooks().else_flag = [] { return 1; };
    EXPECT_EQ(type({"else tell 'runs'"}), "runs\n");
    // No block follows: the skip drops the rest of the line.
    statement_hooks().else_flag = [] { return 0; };
    statement_hooks().skip_block = [] {
        g_calls.push_back("skip-block");
        // The hook itself has to consume the line; otherwise the TELL would still be in the input
        // when the grammar goes on.
        lex_skip_line();
        return 0;
    };
    EXPECT_EQ(type({"else tell 'skipped'"}), "");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"skip-block"}));
}

TEST_F(GrammarStatementsTest, TestsOfTheFlagsRunOrSkipTheRestOfTheLine) {
    StatementHooks &h = statement_hooks();
    // The flag tests do not share one meaning of 0: IFERROR and IFOK run their line on 0, while
    // IFYES skips it. IFNO runs on 1. A skip covers the statements after ";" too, so neither c nor
    // d is printed.
    h.iferror_test = [] { return 0; };  // an error was flagged
    h.ifyes_test = [] { return 0; };
    h.ifno_test = [] { return 1; };
    h.ifok_test = [] { return 0; };
    EXPECT_EQ(type({"iferror tell 'a'; tell 'b'", "ifyes tell 'c'; tell 'd'", "ifno tell 'e'", "ifok tell 'f'"}),
              "a\nb\ne\nf\n");
    h.iferror_test = [] { return 1; };
    // With nothing between IFERROR and ";", the skip ends at that ";" and g is printed; with a
    // statement there, the whole line is dropped.
    EXPECT_EQ(type({"iferror; tell 'g'", "iferror tell 'h'; tell 'i'"}), "g\n");
}

TEST_F(GrammarStatementsTest, ForNextAndGotoHandTheirOperandsOn) {
    type({"numerics k, n", "n = 4"});
    // A step that is left out is passed as 1, and the limit is worked out before the call: n*2
    // arrives as 8. The index 0 goes with a plain variable.
    EXPECT_EQ(type({"for k = 1, n*2", "for k = 10, 1, -1", "next k", "tell k"}), "42\n");
    // A label name is passed with the number -1, and a number with an empty name. In "goto n" the
    // numeric variable is read first, so 4 is passed. JUMP differs from GOTO by its last value, 1.
    // The LABEL statements reach no hook.
    type({"goto start", "jump 12", "goto n", "label 10; label here"});
    EXPECT_EQ(g_calls, (std::vector<std::string>{"for K 0 1 8 1", "for K 0 10 1 -1", "next K", "goto [start] -1 0",
                                                 "goto [] 12 1", "goto [] 4 0"}));
}

TEST_F(GrammarStatementsTest, ProcedureArgumentsArePassedByKind) {
    type({"numerics v1\\v3, arr[4]", "strings s1", "points p1"});
    // Numbers, texts and points go by value as kinds 1, 2 and 3, also when a plain variable such
    // as v1 or p1 is named. An "@" or a range passes the variable's name with its bounds instead:
    // @arr covers 1 to 4 and arr[2\3] covers 2 to 3. The doubled backslash in the literal is a
    // single one in the statement.
    const std::string text = type({"do nosuchfile (v1, 'text', @v2, (1,2), v1\\v3, @arr, @s1, p1, arr[2\\3])"});
    EXPECT_EQ(g_calls, (std::vector<std::string>{"value argument 1", "value argument 2", "argument 7 V2 0 0",
                                                 "value argument 3", "argument 4 V1 0 3", "argument 10 ARR 1 4",
                                                 "argument 8 S1 0 0", "value argument 3", "argument 4 ARR 2 3"}));
    // The file is looked for once every argument was taken.
    EXPECT_NE(text.find("nosuchfile"), std::string::npos) << text;
}

TEST_F(GrammarStatementsTest, VariableFileStatementsHandOverFilesItemsAndReferences) {
    StatementHooks &h = statement_hooks();
    h.var_load_file = [](const char *file) { g_calls.push_back("load " + std::string(file)); };
    h.var_save_file = [](const char *file) { g_calls.push_back("save " + std::string(file)); };
    h.var_add_item = [](int kind, const char *name, int lower, int upper) {
        g_calls.push_back("item " + std::to_string(kind) + " " + name + " " + std::to_string(lower) + " " +
                          std::to_string(upper));
    };
    // The value is 0 after RETRIEVE with a list of items and 1 after VARIABLES with a file name
    // alone.
    h.var_run = [](int all) { g_calls.push_back("run " + std::to_string(all)); };
    h.var_choose_file = [](const char *file) { g_calls.push_back("choose [" + std::string(file) + "]"); };
    h.var_fetch = [](int kind, const char *target, int target_index, const char *source, int source_index,
                     const char *file, int flag) {
        g_calls.push_back("fetch " + std::to_string(kind) + " " + target + " " + std::to_string(target_index) + " " +
                          source + " " + std::to_string(source_index) + " [" + file + "] " + std::to_string(flag));
    };
    h.var_store = [](int kind, const char *name, int index, const char *file, const void *value, int flag) {
        // The pointer's type depends on kind, so it is read as a double only for kind 1; other
        // kinds are logged as "?".
        const std::string v = kind == 1 ? num(*static_cast<const double *>(value)) : "?";
        g_calls.push_back("store " + std::to_string(kind) + " " + name + " " + std::to_string(index) + " [" + file +
                          "] " + v + " " + std::to_string(flag));
    };
    type({"numerics v1\\v3, arr[4]", "strings s1", "points p1"});
    // A single element arr[2] is passed with the upper bound 0, which tells it from the range 2 to
    // 3.
    type({"retrieve lib/values.var, v1\\v3, arr[2\\3], arr[2], s1, p1", "variables all.var", "data", "data cur"});
    // The last value is 0 when a file is named, as with "other", and 1 when none is. Names inside
    // DATA keep their typed case, while the program's own variables arrive in upper case.
    type({"v1 = data(x[2], other)", "p1 = data(q)", "data(y) = 2*4"});
    EXPECT_EQ(g_calls, (std::vector<std::string>{
                           "load lib/values.var", "item 1 V1 0 3", "item 1 ARR 2 3", "item 1 ARR 2 0",
                           "item 2 S1 0 0", "item 3 P1 0 0", "run 0", "save all.var", "run 1", "choose []",
                           "choose [cur]", "fetch 1 V1 0 x 2 [other] 0", "fetch 3 P1 0 q 0 [] 1",
                           "store 1 y 0 [] 8 1"}));
}

TEST_F(GrammarStatementsTest, AnswerLinesGoToTheirRoutines) {
    type({"@numerics; 2*3", "@numerics;"});
    // An empty answer is still reported, with the first value 0 to tell it from a typed number.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"answer 1 6", "answer 0 0"}));
}

}  // namespace
