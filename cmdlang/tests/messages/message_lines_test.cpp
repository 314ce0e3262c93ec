// Interpreter message lines: prefix, position and source line inside command
// files and on the keyboard, the rest of a typed line, protected levels, the
// silence after an event line, the short warning form and the file label.
#include <string>
#include <sys/stat.h>

#include "cmdlang/scanner/command_tokens.h"
#include "cmdlang/messages/message_lines.h"
#include "cmdlang/tests/interp_fixture.h"

namespace {

// A grammar that reports "Syntax error" at the word "bad" and otherwise
// reads statements without doing anything.
int erring_grammar() {
    for (;;) {
        int t = cmd_yylex();
        if (t == 0) return 0;
        if (t == '\n') {
            set_lex_mode(0);
            return 0;
        }
        if (t == ';') {
            set_lex_mode(0);
            continue;
        }
        if (t == CMD_DO) return run_do_statement();
        if (std::string(lex_value().text) == "bad") {
            cmd_error("Syntax error");
            return 1;
        }
        while (t != '\n' && t != ';' && t != 0) t = cmd_yylex();
        set_lex_mode(0);
        if (t != ';') return 0;
    }
}

class MessageLinesTest : public InterpTest {
protected:
    void SetUp() override {
        InterpTest::SetUp();
        interp_hooks().parse_main_statement = erring_grammar;
    }
};

TEST_F(MessageLinesTest, ErrorInsideACommandFileCarriesFileAndLinePosition) {
    ASSERT_EQ(mkdir((dir_ + "/sub").c_str(), 0755), 0);
    const std::string file = write_file("sub/run.cmd", "first\n  bad x\nlast\n");
    OutputCapture out;
    cmd_line_entry(("do " + file).c_str());
    EXPECT_EQ(out.text(), "(E) [.../sub/run.cmd] Line 2.7 Syntax error:   bad x\n");
    EXPECT_EQ(get_iferr(), 3);
}

TEST_F(MessageLinesTest, ErrorOnTheKeyboardDropsTheRestOfTheLine) {
    OutputCapture out;
    cmd_line_entry("bad x; zoom");
    EXPECT_EQ(out.text(), "(E) Syntax error: bad x;\nRest of the command line has been ignored\n");
    out.clear();
    cmd_line_entry("bad x");
    EXPECT_EQ(out.text(), "(E) Syntax error: bad x\n");
    // Prefix, position and source line each on request; a text that already
    // carries the prefix keeps one.
    out.clear();
    open_level("abc\n");
    cmd_report_line("(W) odd", kSeverityWarning, 1, 0, 0, 0);
    cmd_report_line("plain", 3, 0, 0, 0, 0);
    EXPECT_EQ(out.text(), "(W) odd\nplain\n");
}

TEST_F(MessageLinesTest, ProtectedLevelPrintsNothingButFlagsAndDiscards) {
    open_level("a b; c\n", kLevelSingleLine);
    input_state().frame->protected_text = 1;
    EXPECT_EQ(cmd_next_char(), 'a');
    OutputCapture out;
    cmd_error("Syntax error");
    EXPECT_TRUE(out.lines().empty());
    EXPECT_EQ(get_iferr(), 3);
    EXPECT_EQ(cmd_raw_char(), ';');  // the rest of the statement is gone
}

TEST_F(MessageLinesTest, NextLineAfterAnEventLineIsSwallowedOnce) {
    cmd_run_event_line("none");
    OutputCapture out;
    open_level("abc\n");
    cmd_error("first");
    EXPECT_TRUE(out.lines().empty());
    EXPECT_EQ(get_iferr(), 0);
    cmd_report_line("second", kSeverityError, 0, 0, 1, 0);
    EXPECT_EQ(out.text(), "(E) second\n");
}

TEST_F(MessageLinesTest, WarningFormCountsLinesOfGeneratedTextsFromZero) {
    OutputCapture out;
    open_level("abc\n", kLevelSingleLine);
    cmd_next_char();
    cmd_next_char();
    cmd_warning("odd");
    cmd_warning("");
    reset_interpreter();
    open_level("abc\n");
    cmd_next_char();
    cmd_warning("odd");
    EXPECT_EQ(out.text(), "(W) Line 0.2 odd: ab\n(W) odd: a\n");
}

TEST_F(MessageLinesTest, SourceLineOfAPromptEchoShowsWhatFollowsItsSemicolon) {
    const struct {
        const char *text;
        const char *source;
    } cases[] = {{"@POINTS;1,2\n", "1,2"}, {"@NUMERICS;%5\n", ""}, {"@X\n", "@X"}, {"plain\n", "plain"}};
    for (const auto &c : cases) {
        reset_interpreter();
        open_level(c.text, kLevelSingleLine);
        while (cmd_raw_char() != '\n') {
        }
        char source[268];
        int line = -1, column = -1;
        cmd_source_line(1, source, &line, &column);
        EXPECT_STREQ(source, c.source) << c.text;
        EXPECT_EQ(column, int(std::string(c.source).size()));
        EXPECT_EQ(line, 0);
        cmd_source_line(0, source, &line, &column);
        EXPECT_EQ(line, 1) << "mode 0 reports the new, empty line";
        EXPECT_STREQ(source, "");
    }
}

}  // namespace
