// Typed lines: the repeat sign and the recall word, commands refused by the
// kind of input level, and the levels that wait for the user: PAUSE, BREAK
// and the interrupt level; a pending popup menu taking the typed line.
#include <algorithm>
#include <string>
#include <vector>

#include "cmdlang/scanner/command_tokens.h"
#include "cmdlang/tests/interp_fixture.h"

namespace {

// Feeds typed lines to the interpreter and compares what they print, what the recall hook receives
// and which prompts appear. The recorders are plain functions, so they write to globals that the
// fixture empties before each test. Levels left waiting by PAUSE, BREAK or a question survive from
// one type call to the next, so the steps of a test build on each other and their order matters.
// The later tests replace the grammar and the popup hook through the same hook table.
std::vector<std::string> g_recalled;
std::vector<std::string> g_prompts;

void record_recall(const char *text) { g_recalled.push_back(text); }
void record_prompt(const char *text) { g_prompts.push_back(text); }

class LineEntryTest : public InterpTest {
protected:
    void SetUp() override {
        // The base set-up replaces the whole hook table with a default one, so the recorders must
        // be installed after it.
        InterpTest::SetUp();
        g_recalled.clear();
        g_prompts.clear();
        interp_hooks().shell_set_command_text = record_recall;
        interp_hooks().shell_show_prompt = record_prompt;
    }
    // What the typed lines print, line by line.
    std::string type(const std::vector<std::string> &lines) {
        // A new capture for each call keeps the result to the output of these lines, while the
        // interpreter's state carries on.
        OutputCapture out;
        for (const std::string &l : lines) cmd_line_entry(l.c_str());
        return out.text();
    }
};

TEST_F(LineEntryTest, RepeatSignAndRecallWord) {
    // The blank line does not replace the remembered one: the "=" after it still repeats "zoom x".
    // The recall word works in either case, with blanks inside it, and cut down to "aga"; "ag" is
    // too short and runs as a command. "again x" is no recall either, so it is remembered and the
    // last "=" repeats it.
    EXPECT_EQ(type({"zoom x", " = ", "   ", "=", "AG ain", " aga\t", "agai", "ag", "again x", "="}),
              "(E) Display commands are not available: zoom\n"
              "(E) Display commands are not available: zoom\n"
              "(E) Display commands are not available: zoom\n"
              "(E) Syntax error: ag\n"
              "(E) Syntax error: again x\n"
              "(E) Syntax error: again x\n");
    // Recall only hands the text to the shell. Had it run the line, three more zoom messages would
    // have been printed.
    EXPECT_EQ(g_recalled, (std::vector<std::string>{"zoom x", "zoom x", "zoom x"}));
}

TEST_F(LineEntryTest, PermissionBitsRefuseByTheKindOfLevel) {
    // A -1 refuses. The tests show the last place standing for the keyboard, the third for command
    // files and the second for the interrupt level.
    const int refuse_keyboard[4] = {0, 0, 0, -1};
    cmd_set_permissions("zoom", refuse_keyboard);
    // The refusal drops the whole line, so pan gives no message of its own.
    EXPECT_EQ(type({"zoom; pan"}),
              "(E) Command not permitted from keyboard ZOOM\nRest of the command line has been ignored\n");
    EXPECT_EQ(get_iferr(), 3);
    const std::string file = write_file("z.cmd", "zoom\n");
    std::string text = type({"do " + file});
    // The same setting lets the file through: zoom gets as far as its own message.
    EXPECT_NE(text.find("/z.cmd] Line 1.4 Display commands are not available: zoom\n"), std::string::npos) << text;

    // The 1 in the keyboard place permits just as 0 does, so the typed zoom below is not refused.
    const int refuse_files[4] = {0, 0, -1, 1};
    cmd_set_permissions("zoom", refuse_files);
    text = type({"do " + file, "zoom"});
    EXPECT_NE(text.find("] Line 1.4 Command not permitted from command files ZOOM\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n(E) Display commands are not available: zoom\n"), std::string::npos) << text;
    // A single line is refused like a command file, without a position.
    OutputCapture out;
    EXPECT_EQ(prs_eparser_batline("zoom"), 1);
    EXPECT_EQ(out.text(), "(E) Command not permitted from command files ZOOM\n");
}

TEST_F(LineEntryTest, PauseInACommandFileWaitsForTheNextLine) {
    const std::string file = write_file("p.cmd", "tell 'one'\npause 'Waiting'\ntell 'two'\n");
    std::string text = type({"do " + file});
    EXPECT_NE(text.find("one\nWaiting\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("two"), std::string::npos);
    // Stops the test here, because back() on an empty vector is undefined.
    ASSERT_FALSE(g_prompts.empty());
    EXPECT_EQ(g_prompts.back(), "Paused - press Enter to go on, or I for the interrupt level");
    EXPECT_EQ(cmd_take_waiting_reply(), 1);
    // The next typed line releases the file, which runs to its end and returns to level 0.
    text = type({""});
    EXPECT_EQ(text, "two\n");
    EXPECT_EQ(cmd_get_level(), 0);
    EXPECT_EQ(g_prompts.back(), "Command >");

    // On the keyboard PAUSE is refused and nothing waits.
    EXPECT_EQ(type({"pause"}), "(E) Command not permitted from keyboard PAUSE\n");
}

TEST_F(LineEntryTest, BreakOpensTheInterruptLevelAndDoContinuesTheFile) {
    const std::string file = write_file("b.cmd", "tell 'one'\nbreak\ntell 'two'\n");
    std::string text = type({"do " + file});
    EXPECT_NE(text.find("one\n<break> - Use DO to return to command file\n"), std::string::npos)
        << text;
    EXPECT_EQ(cmd_in_interrupt(), 1);
    EXPECT_EQ(g_prompts.back(), "Command (I) >");
    // Kept for comparison: the refused "break" below must neither open a further level nor close
    // this one.
    const int interrupted = cmd_get_level();
    // Lines typed now run one level above the interrupted command file.
    EXPECT_EQ(type({"zoom", "break"}),
              "(E) Display commands are not available: zoom\n(E) Command not permitted from keyboard: break\n");
    EXPECT_EQ(cmd_get_level(), interrupted);
    // DO without a file name resumes after the break, so "one" is not printed again.
    text = type({"do"});
    EXPECT_EQ(text, "two\n");
    EXPECT_EQ(cmd_in_interrupt(), 0);
    EXPECT_EQ(g_prompts.back(), "Command >");
    EXPECT_EQ(cmd_get_level(), 0);
}

TEST_F(LineEntryTest, PauseAnsweredWithIOpensTheInterruptLevel) {
    const std::string file = write_file("p.cmd", "pause\ntell 'two'\n");
    type({"do " + file, "i"});
    EXPECT_EQ(cmd_in_interrupt(), 1);
    const int refuse_interrupt[4] = {0, -1, 0, 0};
    // Set only once the level is open; DO is not covered by it and can still continue the file.
    cmd_set_permissions("zoom", refuse_interrupt);
    EXPECT_EQ(type({"zoom"}), "(E) Command not permitted in interrupt mode ZOOM\n");
    EXPECT_EQ(type({"do"}), "two\n");
}

}  // namespace

namespace {

std::vector<std::string> g_words;

// The hook gets the line with its line feed, so the comparison includes it. A 0 rejects the answer
// and the question stays open.
int accept_yes(const char *line) { return std::string(line) == "yes\n"; }

// A grammar with one question statement, "ask"; it records the first word
// of every statement.
int asking_grammar() {
    // One pass per statement: a semicolon goes round again within the same call, while a newline
    // or the end of input returns 0.
    for (;;) {
        int t = cmd_yylex();
        if (t == 0) return 0;
        if (t == CMD_DO) return run_do_statement();
        if (t != '\n' && t != ';') {
            g_words.push_back(lex_value().text);
            if (g_words.back() == "ask") {
                // The point is noted before the question is asked, which lets "!" bring the
                // scanner back to this same "ask".
                cmd_note_resume_point();
                cmd_request_text_answer("Name?");
                // Leaves at the question without the statement-end hook, as the statement is still
                // unfinished.
                return 999;
            }
            while (t != '\n' && t != ';' && t != 0) t = cmd_yylex();
        }
        set_lex_mode(0);
        hook_statement_end();
        if (t != ';') return 0;
    }
}

TEST_F(LineEntryTest, QuestionInACommandFileIsAskedAgainUntilAnswered) {
    interp_hooks().parse_main_statement = asking_grammar;
    interp_hooks().answer_text = accept_yes;
    g_words.clear();
    const std::string file = write_file("q.cmd", "first\nask\nlast\n");
    type({"do " + file});
    EXPECT_EQ(g_words, (std::vector<std::string>{"first", "ask"}));
    EXPECT_EQ(g_prompts.back(), "Name?");
    EXPECT_EQ(cmd_request_is_pending(), 1);
    // The rejected answer is not parsed as a command: g_words stays at two entries.
    type({"no"});
    EXPECT_EQ(g_prompts.back(), "Name?");
    EXPECT_EQ(g_words.size(), 2u);
    // "!" leaves the question: the rest of the line runs, then the question
    // statement is read again.
    type({" ! zoom"});
    EXPECT_EQ(g_words, (std::vector<std::string>{"first", "ask", "zoom", "ask"}));
    type({"yes"});
    // An accepted answer goes on behind the question, so "ask" is not recorded a third time.
    EXPECT_EQ(g_words, (std::vector<std::string>{"first", "ask", "zoom", "ask", "last"}));
    EXPECT_EQ(cmd_request_is_pending(), 0);
    EXPECT_EQ(cmd_get_level(), 0);
    EXPECT_EQ(g_prompts.back(), "Command >");
}

}  // namespace

namespace {

std::vector<int> g_popup_modes;
bool g_popup_pending = false;
std::vector<std::string> g_edit_texts;

// The graphics windows' side of the popup menu: the modes asked, in order.
int record_popup(int mode, int x, int y) {
    g_popup_modes.push_back(mode);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    // Only the asking mode can return 1, and only while the test has set the flag; the other modes
    // are just recorded.
    return mode == kPopupIsPending && g_popup_pending ? 1 : 0;
}

void record_edit_text(const char *text) { g_edit_texts.push_back(text); }

// The filler reads the mode numbers: 5 asks, 2 shows the menu again, 0
// withdraws it when a loop starts.
TEST_F(LineEntryTest, APendingPopupMenuTakesTheTypedLine) {
    interp_hooks().popup_menu = record_popup;
    interp_hooks().set_command_edit_text = record_edit_text;
    g_popup_modes.clear();
    g_edit_texts.clear();
    g_popup_pending = true;
    EXPECT_EQ(type({"zoom x"}), "");
    // There is no 0 in the list, so no loop was started for the line.
    EXPECT_EQ(g_popup_modes, (std::vector<int>{5, 2}));
    EXPECT_EQ(g_edit_texts, (std::vector<std::string>{""}));

    g_popup_pending = false;
    g_popup_modes.clear();
    g_edit_texts.clear();
    EXPECT_EQ(type({"zoom x"}), "(E) Display commands are not available: zoom\n");
    ASSERT_GE(g_popup_modes.size(), 2u);
    EXPECT_EQ(g_popup_modes.front(), 5);
    // Only the first call has a fixed place; the withdrawal may come anywhere after it, but the
    // menu must not be shown again.
    EXPECT_NE(std::find(g_popup_modes.begin(), g_popup_modes.end(), 0), g_popup_modes.end());
    EXPECT_EQ(std::find(g_popup_modes.begin(), g_popup_modes.end(), 2), g_popup_modes.end());
    EXPECT_TRUE(g_edit_texts.empty());
}

}  // namespace
