// NOTIFY's type words as the message boxes the shell is asked for: the
// buttons, icon and default button of each kind's style word.
#include <gtest/gtest.h>

#include <string>

#include "apps/velko-occ/tests/program_fixture.h"
#include "gwin/tests/recording_shell.h"
#include "shell/bridge.h"

namespace {

class NotifyKindsTest : public ::testing::Test {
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

TEST_F(NotifyKindsTest, TypeWordsChooseButtonsIconAndDefault) {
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

}  // namespace
