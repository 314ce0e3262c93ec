// Input levels: reading with push-back, the copy of a level's text, the
// word readers, nesting through prs_eparser_batline and command files, the
// recursion limit and the base level of nested single-line runs.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "cmdlang/input/echo_step.h"
#include "cmdlang/scanner/command_tokens.h"
#include "cmdlang/messages/message_lines.h"
#include "cmdlang/tests/interp_fixture.h"
#include "cmdlang/testing/cmdlang_testing.h"

namespace {

std::vector<std::string> g_seen;
// Words whose statement hands a text to the interpreter the way the script
// host does (a base level of its own, the loop put aside, the text run as
// one command line), and the text each hands over.
std::map<std::string, std::string> g_hosted;
int g_lowest_level = 0;

void run_hosted(const std::string &text) {
    cmd_batch_enter();
    cmd_suspend_loop();
    cmd_execute_text((text + "\n").c_str(), kLevelSingleLine);
    cmd_resume_loop();
    cmd_batch_leave();
}

// A grammar that records the first word of each statement; "nest" runs a
// single line of its own in the middle of its statement.
int recording_grammar() {
    for (;;) {
        int t = cmd_yylex();
        if (t == 0) return 0;
        if (t == '\n' || t == ';') {
            set_lex_mode(0);
            if (t == '\n') return 0;
            continue;
        }
        const std::string word = lex_value().text;
        if (t == CMD_DO) return run_do_statement();
        g_seen.push_back(word + "@" + std::to_string(cmd_get_exec_mode()));
        g_lowest_level = std::min(g_lowest_level, cmd_get_level());
        if (word == "nest") prs_eparser_batline("inner");
        if (g_hosted.count(word)) run_hosted(g_hosted[word]);
        while (t != '\n' && t != ';' && t != 0) t = cmd_yylex();
        set_lex_mode(0);
        if (t != ';') return 0;
    }
}

std::string read_all() {
    std::string s;
    for (int c; (c = cmd_raw_char()) != 0;) s += char(c);
    return s;
}

using InputLevelsTest = InterpTest;

TEST_F(InputLevelsTest, PushBackIsReadBeforeTheTextLastPushedFirst) {
    open_level("xyz");
    cmd_unget_char('b');
    cmd_unget_char('a');
    cmd_push_back_string("12");
    cmd_push_back_string("");
    EXPECT_EQ(read_all(), "12abxyz");
    EXPECT_EQ(input_state().frame->state, 0);

    reset_interpreter();
    open_level("abc\n");
    EXPECT_EQ(cmd_more_on_line(), 0);
    cmd_push_back_string("x;");
    EXPECT_EQ(cmd_more_on_line(), 1);
}

TEST_F(InputLevelsTest, LevelTextKeepsItsLineCountWithCommentsShortened) {
    open_level("a\n  # note\n \t \n  b c\nend", kLevelSingleLine);
    EXPECT_STREQ(cmd_line_origin(), "a\n#\n\n  b c\nend");
    EXPECT_EQ(cmd_get_level(), 2);
    reset_interpreter();
    open_level("a\n", kLevelCommandFile);
    EXPECT_STREQ(cmd_line_origin(), "\na\n");  // a command file's text starts with a newline
    cmd_file_level_close();
}

TEST_F(InputLevelsTest, ScannerReaderDropsBlanksExceptInQuotesAndAfterACaret) {
    open_level("a b^ c 'd e' f");
    cmd_set_blank_skipping(1);
    std::string s;
    for (int c; (c = cmd_next_char()) != 0;) s += char(c);
    EXPECT_EQ(s, "ab^ c'd e'f");
    EXPECT_EQ(cmd_get_blank_skipping(), 1);  // the quotes flipped the sign twice
}

TEST_F(InputLevelsTest, WordReaders) {
    char out[133];
    open_level("k1 = 'a; b' ; rest\nnext line\nend");
    cmd_set_blank_skipping(1);
    cmd_read_word(out, ";");
    EXPECT_STREQ(out, "k1='a; b'");  // the quote state of the reader is its own
    EXPECT_EQ(cmd_raw_char(), ';');
    cmd_peek_word(out, "\n");
    EXPECT_STREQ(out, "rest");
    EXPECT_EQ(cmd_read_line(out), 1);
    EXPECT_STREQ(out, "rest");
    cmd_read_until(out, "i", "");
    EXPECT_STREQ(out, "nextl");
    EXPECT_EQ(cmd_read_line(out), 1);
    EXPECT_EQ(cmd_read_line(out), 0);
    EXPECT_STREQ(out, "end");

    reset_interpreter();
    OutputCapture capture;
    open_level("abc)");
    cmd_read_until(out, "=", ")");
    EXPECT_STREQ(out, "abc");
    EXPECT_EQ(cmd_raw_char(), '\n');  // the error line discarded the rest
    EXPECT_EQ(capture.text(), "(E) Syntax error: abc)\n");
    EXPECT_EQ(get_iferr(), 3);
}

TEST_F(InputLevelsTest, BatchLineRunsItsCommandFilesToTheEndBeforeReturning) {
    const std::string inner = write_file("inner.cmd", "two\n");
    const std::string outer = write_file("outer.cmd", "one\ndo " + inner + "\nthree\n");
    interp_hooks().parse_main_statement = recording_grammar;
    g_seen.clear();
    EXPECT_EQ(prs_eparser_batline(("do " + outer + "; four").c_str()), 1);
    EXPECT_EQ(g_seen, (std::vector<std::string>{"one@1", "two@1", "three@1", "four@3"}));
    EXPECT_EQ(cmd_get_level(), 1);
    EXPECT_EQ(cmd_file_depth(), 0);
}

TEST_F(InputLevelsTest, AFileRunNestedByNameIsNeverScannedAsALine) {
    // A name a DO line would read an expression and arguments from.
    const std::string odd = write_file("odd<1>(2).cmd", "one\ntwo\n");
    interp_hooks().parse_main_statement = recording_grammar;
    g_seen.clear();
    EXPECT_EQ(prs_run_file_nested(odd.c_str()), 1);
    EXPECT_EQ(g_seen, (std::vector<std::string>{"one@1", "two@1"}));
    EXPECT_EQ(cmd_get_level(), 1);
    EXPECT_EQ(cmd_file_depth(), 0);
    EXPECT_EQ(prs_run_file_nested(std::string(200, 'x').c_str()), 0);  // too long to name
}

TEST_F(InputLevelsTest, NestedBatchLineRunsInsideTheStatementThatCallsIt) {
    interp_hooks().parse_main_statement = recording_grammar;
    g_seen.clear();
    cmd_line_entry("first; nest; last");
    EXPECT_EQ(g_seen, (std::vector<std::string>{"first@0", "nest@0", "inner@3", "last@0"}));
    EXPECT_EQ(cmd_get_level(), 0);
    EXPECT_EQ(command_file_is_running(), 0);
}

TEST_F(InputLevelsTest, RecursionLimitAbandonsTheLevelsWithOneErrorLine) {
    const std::string self = write_file("self.cmd", "");
    write_file("self.cmd", "do " + self + "\n");
    OutputCapture capture;
    cmd_line_entry(("do " + self).c_str());
    ASSERT_EQ(capture.lines().size(), 1u) << capture.text();
    EXPECT_EQ(capture.lines()[0].rfind("(E) [...", 0), 0u) << capture.lines()[0];
    EXPECT_NE(capture.lines()[0].find("/self.cmd] Line 1.", 0), std::string::npos) << capture.lines()[0];
    EXPECT_NE(capture.lines()[0].find(" Macro recursion limit reached: do ", 0), std::string::npos);
    EXPECT_EQ(get_iferr(), 3);
    EXPECT_EQ(cmd_get_level(), 0);
    EXPECT_EQ(cmd_file_depth(), 0);
    // The interpreter goes on as before.
    capture.clear();
    cmd_line_entry("zoom");
    EXPECT_EQ(capture.text(), "(E) Display commands are not available: zoom\n");
}

TEST_F(InputLevelsTest, BaseLevelOfNestedRunsFollowsPatch5587) {
    for (int patch : {0, 1}) {
        reset_interpreter();
        kernel_switches().patch5587 = patch;
        InputState &s = input_state();
        s.level = 3;
        cmd_batch_enter();
        s.level = 5;
        cmd_batch_enter();
        EXPECT_EQ(s.base_level, 5);
        cmd_batch_leave();
        EXPECT_EQ(s.base_level, patch ? 5 : 0) << patch;
        cmd_batch_leave();
        EXPECT_EQ(s.base_level, 0);
    }
}

TEST_F(InputLevelsTest, TextsHandedOverInsideHandedOverTextsNeverCloseTheCallersLevels) {
    struct Case {
        std::map<std::string, std::string> hosted;
        std::string line;
        std::vector<std::string> seen;
    };
    const Case cases[] = {
        {{{"py", "mid"}}, "first; py; last", {"first@0", "py@0", "mid@3", "last@0"}},
        // A handed-over text that itself hands one over: the inner run ends
        // the outer one's base level, which must not let the outer text's
        // loop run the rest of the typed line or close below level 0.
        {{{"py", "pyb; after"}, {"pyb", "deep"}},
         "first; py; last",
         {"first@0", "py@0", "pyb@3", "deep@3", "after@3", "last@0"}},
        {{{"py", "pyb"}, {"pyb", "pyc"}, {"pyc", "deep"}}, "py; last", {"py@0", "pyb@3", "pyc@3", "deep@3", "last@0"}},
        // The same through a single line run nested inside the hand-over.
        {{{"py", "nest; after"}}, "py; last", {"py@0", "nest@3", "inner@3", "after@3", "last@0"}},
    };
    interp_hooks().parse_main_statement = recording_grammar;
    for (const Case &c : cases) {
        g_hosted = c.hosted;
        g_seen.clear();
        g_lowest_level = 0;
        cmd_line_entry(c.line.c_str());
        EXPECT_EQ(g_seen, c.seen) << c.line;
        EXPECT_EQ(g_lowest_level, 0) << c.line;
        EXPECT_EQ(cmd_get_level(), 0) << c.line;
        EXPECT_EQ(input_state().frame, &input_state().frames[0]) << c.line;
        EXPECT_EQ(input_state().base_level, 0) << c.line;
        // The next typed line runs as usual.
        g_seen.clear();
        cmd_line_entry("again2");
        EXPECT_EQ(g_seen, (std::vector<std::string>{"again2@0"})) << c.line;
    }
    g_hosted.clear();
}

TEST_F(InputLevelsTest, RecursionLimitReachedInsideHandedOverTextsLeavesTheStackWhole) {
    // Each text hands over another: the 51st level is refused, every level is
    // abandoned, and the runs on the stack unwind without closing below 0.
    g_hosted = {{"py", "py; after"}};
    interp_hooks().parse_main_statement = recording_grammar;
    OutputCapture capture;
    g_seen.clear();
    g_lowest_level = 0;
    cmd_line_entry("py; last");
    EXPECT_NE(capture.text().find("Macro recursion limit reached"), std::string::npos) << capture.text();
    EXPECT_EQ(g_lowest_level, 0);
    EXPECT_EQ(cmd_get_level(), 0);
    EXPECT_EQ(input_state().loop_depth, 0);
    g_hosted.clear();
    g_seen.clear();
    cmd_line_entry("again2");
    EXPECT_EQ(g_seen, (std::vector<std::string>{"again2@0"}));
}

// With ECHO or STEP on, each statement of a command file is checked before
// it runs: a check that lets it go runs the whole file, statement by
// statement; a check that answers 1 (STEP waiting for its answer) stops the
// loop before that statement, the rest of the file kept.
// The check counts itself and stops once g_stop_after statements have run
// (never when that is -1).
int g_checks = 0;
int g_stop_after = -1;
int counting_check() {
    ++g_checks;
    return int(g_seen.size()) == g_stop_after ? 1 : 0;
}

TEST_F(InputLevelsTest, EachStatementOfAFileIsCheckedBeforeItRunsWhenEchoOrStepIsOn) {
    const std::string file = write_file("checked.cmd", "one\ntwo\nthree\n");
    const struct {
        int stop_after;
        std::vector<std::string> run;
    } cases[] = {
        {-1, {"one@1", "two@1", "three@1"}},
        {1, {"one@1"}},
        {2, {"one@1", "two@1"}},
        {0, {}},
    };
    for (const auto &c : cases) {
        reset_interpreter();
        interp_hooks().parse_main_statement = recording_grammar;
        interp_hooks().statement_check = counting_check;
        cmd_set_check_flag(1);
        g_seen.clear();
        g_checks = 0;
        g_stop_after = c.stop_after;
        prs_run_file_nested(file.c_str());
        EXPECT_EQ(g_seen, c.run) << "stopped after " << c.stop_after;
        EXPECT_GE(g_checks, int(c.run.size()) + (c.stop_after >= 0)) << "stopped after " << c.stop_after;
    }

    // ECHO ON itself: every statement runs and is echoed.
    reset_interpreter();
    cmd_echo_step_reset();
    cmd_echo_step_attach();
    interp_hooks().parse_main_statement = recording_grammar;
    cmd_set_echo_mode(1);
    g_seen.clear();
    OutputCapture capture;
    prs_run_file_nested(file.c_str());
    const std::string echoed = capture.text();
    cmd_echo_step_reset();
    EXPECT_EQ(g_seen, (std::vector<std::string>{"one@1", "two@1", "three@1"}));
    for (const char *word : {"one", "two", "three"}) EXPECT_NE(echoed.find(word), std::string::npos) << echoed;
}

}  // namespace
