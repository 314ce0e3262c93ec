// The command dialogs as the shell is asked for them: NOTIFY's type words
// as the buttons, icon and default button of each box, and FILE's answers.
#include <gtest/gtest.h>

#include <string>

#include "apps/velko-occ/tests/program_fixture.h"
#include "cmdlang/variables/variable_exports.h"
#include "gwin/tests/recording_shell.h"
#include "shell/bridge.h"

namespace {

class CommandDialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        start_program_in_test();
        previous_ = &gwin_shell();
        gwin_set_shell(&shell_);
    }
    void TearDown() override { gwin_set_shell(previous_); }
    RecordingShell shell_;
    GwinShell *previous_ = nullptr;
};

TEST_F(CommandDialogsTest, TypeWordsChooseButtonsIconAndDefault) {
    struct Case {
        const char *options;
        unsigned style;
    };
    const Case cases[] = {
        {"type=err", 0x10},             // OK, error
        {"type=inf", 0x40},             // OK, information
        {"type=mes", 0x00},             // OK, no icon
        {"type=war", 0x34},             // Yes and No, warning
        {"type=que", 0x24},             // Yes and No, question
        {"type=xque", 0x23},            // Yes, No and Cancel, question
        {"type=xwar", 0x33},            // Yes, No and Cancel, warning
        {"type=que, default=2", 0x124}, // No is the default
        {"type=xwar, default=3", 0x233},
        {"title='T'", 0x40},            // no type: information
    };
    for (const Case &c : cases) {
        shell_.calls.clear();
        shell_.answer = 1;
        bridge_enter_line(("NOTIFY " + std::string(c.options) + "; 'Go on?';;").c_str());
        ASSERT_EQ(shell_.calls.size(), 1u) << c.options;
        const std::string &call = shell_.calls.front();
        EXPECT_EQ(call.rfind("message_box ", 0), 0u) << call;
        EXPECT_EQ(call.substr(call.rfind(" / ") + 3), std::to_string(c.style)) << c.options;
    }
    // The lines reach the box each with its line end; no line at all is an
    // empty text, not an empty line.
    shell_.calls.clear();
    bridge_enter_line("NOTIFY type=err; 'one', 2; 'two';;");
    bridge_enter_line("NOTIFY type=err");
    bridge_enter_line("");
    ASSERT_EQ(shell_.calls.size(), 2u);
    EXPECT_EQ(shell_.calls[0], "message_box Velko / one 2\ntwo\n / 16");
    EXPECT_EQ(shell_.calls[1], "message_box Velko /  / 16");
}

// FILE's answer: the name only unless full=yes; several files each by its
// name, which the shell is asked to give (the part after the last folder of
// the joined answer would name the last file only).
TEST_F(CommandDialogsTest, FileAnswersNameEveryChosenFile) {
    struct Case {
        const char *line, *shell_answer, *stored;
        bool names_asked;
    };
    const Case cases[] = {
        {"FILE S1", "/x/y/c.mod", "c.mod", true},
        {"FILE S1, full=yes", "/x/y/c.mod", "/x/y/c.mod", false},
        {"FILE S1, openmultiple", "a.mod;b.mod", "a.mod;b.mod", true},
        {"FILE S1, openmultiple, full=yes", "/x/a.mod;/x/b.mod", "/x/a.mod;/x/b.mod", false},
    };
    bridge_enter_line("STRINGS S1");
    for (const Case &c : cases) {
        shell_.calls.clear();
        shell_.answer = 1;
        shell_.dialog_answer = c.shell_answer;
        bridge_enter_line(c.line);
        ASSERT_EQ(shell_.calls.size(), 1u) << c.line;
        const std::string &call = shell_.calls.front();
        EXPECT_EQ(call.size() > 6 && call.compare(call.size() - 6, 6, " names") == 0, c.names_asked) << call;
        char text[256] = {};
        hst_get_str("S1", 0, text);
        EXPECT_STREQ(text, c.stored) << c.line;
    }
}

}  // namespace
