// The terminal services: counted and plain lines cut to the kernel's line
// length, the questions and their answer codes (and the answer when no one
// can be asked), the bell and the measures by mode, the digit timer and the
// function-key pool.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "gwin/graphics_start.h"
#include "gwin/headless_shell.h"
#include "gwin/input/poll_wait.h"
#include "gwin/message_output.h"
#include "gwin/glwindow/window_services.h"
#include "gwin/terminal_services.h"
#include "gwin/testing/state_resets.h"
#include "kernel/messages/output.h"
#include "recording_shell.h"

namespace {

class TerminalServices : public ::testing::Test {
protected:
    void SetUp() override {
        gwin_set_shell(&shell_);
        gwin_message_reset();
        gwin_function_keys_reset();
        graphics_start_reset();
    }
    void TearDown() override {
        message_flush();
        gwin_set_shell(nullptr);
        gwin_message_reset();
        gwin_function_keys_reset();
        graphics_start_reset();
    }
    void set_key(int key, const std::string &text, int kind_in, int *kind_out = nullptr) {
        const int length = int(text.size());
        int kind = kind_in;
        GIF2_set_function_key(key, text.data(), length, &kind);
        if (kind_out) *kind_out = kind;
    }
    // The key's text and kind as "text/kind".
    std::string key_text(int key) {
        char text[kFunctionKeyPool];
        int length = -1, kind = -1, status = -1;
        GIF2_get_function_key(key, text, &length, &kind, 0, &status);
        EXPECT_EQ(status, 0);
        return std::string(text, size_t(length)) + "/" + std::to_string(kind);
    }
    // Whether the pool takes a text of n characters for key 12 (no test
    // here defines it) beside what it holds; the key is emptied again.
    bool pool_takes(int n) {
        int kind = 0;
        set_key(12, std::string(size_t(n), 'p'), 1, &kind);
        if (kind) set_key(12, "", 0);
        return kind != 0;
    }
    RecordingShell shell_;
};

TEST_F(TerminalServices, CountedAndPlainLinesAreCutTo132AndKeepTheCallersFlag) {
    const std::string long_text(200, 'a');
    const int length = 200, open = 0, ends = 1;
    GIF2_message_counted(long_text.c_str(), length, open);
    const int three = 3;
    GIF2_message_counted("(E)xyz", three, ends);  // continues the open line: no colour
    GIF2_message_text(long_text.c_str());
    GIF2_message_text("(W) warn");
    ASSERT_EQ(shell_.pieces.size(), 4u);
    EXPECT_EQ(shell_.pieces[0].text, std::string(132, 'a'));
    EXPECT_EQ(shell_.pieces[0].ends_line, 0);
    EXPECT_EQ(shell_.pieces[1].text, "(E)");
    EXPECT_FALSE(shell_.pieces[1].coloured);
    EXPECT_EQ(shell_.pieces[2].text, std::string(132, 'a'));
    EXPECT_EQ(shell_.pieces[2].ends_line, 1);
    EXPECT_EQ(shell_.pieces[3].text, " warn");
    EXPECT_EQ(shell_.pieces[3].colour, kMessageBlue);
}

TEST_F(TerminalServices, YesNoAndPauseAnswerCodes) {
    struct Case {
        int answer, code, result, pause_stops;
    };
    testing::internal::CaptureStdout();
    for (const Case c : {Case{1, 89, 1, 0}, Case{0, 78, 1, 1}, Case{kCannotAsk, 78, 0, 1}}) {
        shell_.answer = c.answer;
        shell_.calls.clear();
        char buffer[16] = "Replace it?";
        EXPECT_EQ(GIF2_ask_yes_no(buffer, 11), c.result) << c.answer;
        int32_t code = 0;
        std::memcpy(&code, buffer, sizeof code);
        EXPECT_EQ(code, c.code) << c.answer;
        EXPECT_EQ(GIF2_pause_message("More?", 5), c.pause_stops) << c.answer;
        EXPECT_EQ(shell_.calls, (std::vector<std::string>{"question_box Velko Message / Replace it?",
                                                          "question_box Velko Pause / More?"}));
    }
    message_flush();
    // Only the questions no one could answer say so, never taken as yes.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "(E) No one can answer here: Replace it?\n(E) No one can answer here: More?\n");
    // The boxes themselves: the answer word in the text, the pause's stop.
    for (const Case c : {Case{1, 89, 1, 0}, Case{0, 78, 1, 1}}) {
        shell_.answer = c.answer;
        char text[16] = "Keep it?";
        EXPECT_EQ(GIF2_yes_no_box(text), 1);
        EXPECT_STREQ(text, c.answer == 1 ? "yes " : "no  ");
        EXPECT_EQ(GIF2_pause_box("Next page?"), c.pause_stops);
    }
    char tiny[4] = "ab";
    shell_.calls.clear();
    EXPECT_EQ(GIF2_ask_yes_no(tiny, 3), 0);
    EXPECT_TRUE(shell_.calls.empty());
}

TEST_F(TerminalServices, HeadlessShellShowsTheQuestionAndCannotAsk) {
    HeadlessShell headless(640, 480);
    gwin_set_shell(&headless);
    testing::internal::CaptureStdout();
    headless.message_line_default("open line", 0);
    char buffer[8] = "Go on?";
    EXPECT_EQ(GIF2_ask_yes_no(buffer, 6), 0);
    message_flush();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.find("open line\nVelko Message: Go on?\n"), 0u) << out;
    EXPECT_NE(out.find("(E) "), std::string::npos) << out;
    int32_t code = 0;
    std::memcpy(&code, buffer, sizeof code);
    EXPECT_EQ(code, 78);
}

TEST_F(TerminalServices, BeepAndMeasuresFollowTheMode) {
    const int codes[] = {1, 2, 3, 4, 5, 0};
    const int text_only[] = {24, 0, 12, 1, 80, 0};
    for (int windowed = 0; windowed <= 1; ++windowed) {
        graphics_start_state().windowed = windowed;
        graphics_start_state().dialog_lines = 11;
        shell_.calls.clear();
        GIF2_beep();
        EXPECT_EQ(shell_.calls_of("beep_information").size(), size_t(windowed));
        for (int i = 0; i < 6; ++i) {
            int value = -7;
            GIF2_terminal_info(codes[i], &value);
            EXPECT_EQ(value, codes[i] == 1 && windowed ? 11 : text_only[i]) << codes[i];
        }
    }
}

// The message window gets one line more than asked; the reset asks for
// the dialogue lines.
TEST_F(TerminalServices, MessageLinesAreTheLinesAskedForAndOneMore) {
    struct LineShell : RecordingShell {
        std::vector<int> sized;
        int set_message_lines(int lines) override {
            sized.push_back(lines);
            return 1;
        }
    } lines_shell;
    gwin_set_shell(&lines_shell);
    graphics_start_state().dialog_lines = 6;
    EXPECT_EQ(GIF2_set_message_lines(4, 0), 1);
    EXPECT_EQ(GIF2_reset_message_lines(), 1);
    EXPECT_EQ(lines_shell.sized, (std::vector<int>{5, 7}));
    gwin_set_shell(&shell_);
}

TEST_F(TerminalServices, DigitTimerStartsAndStopsTimerOne) {
    graphics_start_state().digit_time_out = 350;
    const int on = 1, off = 0;
    GIF2_set_digit_timer(on);
    EXPECT_EQ(gwin_digit_timer_state(), 1);
    GIF2_set_digit_timer(off);
    EXPECT_EQ(gwin_digit_timer_state(), 0);
    EXPECT_EQ(shell_.calls, (std::vector<std::string>{"set_timer 1 350", "kill_timer 1"}));
    // The timer alone, the state left as it is.
    GUI_start_digit_timer();
    EXPECT_EQ(gwin_digit_timer_state(), 0);
    GUI_stop_digit_timer();
    EXPECT_EQ(shell_.calls, (std::vector<std::string>{"set_timer 1 350", "kill_timer 1", "set_timer 1 350",
                                                      "kill_timer 1"}));
}

TEST_F(TerminalServices, RedefiningAKeyClosesItsGapInThePool) {
    set_key(3, "0123456789", 1);
    set_key(5, "abcd", 2);
    set_key(3, "xy", 1);
    // The pool holds 6 bytes: 1023 in use is the most it takes.
    EXPECT_TRUE(pool_takes(1023 - 6));
    EXPECT_FALSE(pool_takes(1024 - 6));
    EXPECT_EQ(key_text(5), "abcd/2");
    EXPECT_EQ(key_text(3), "xy/1");
    set_key(5, "", 1);
    EXPECT_EQ(key_text(5), "/0");
    EXPECT_EQ(key_text(3), "xy/1");
    EXPECT_TRUE(pool_takes(1023 - 2));
    EXPECT_FALSE(pool_takes(1024 - 2));
    EXPECT_EQ(key_text(13), "/0");
    EXPECT_EQ(key_text(0), "/0");
}

TEST_F(TerminalServices, ATextThatWouldFillThePoolOrABadKeyIsRefused) {
    set_key(1, std::string(1000, 'a'), 1);
    int kind = -1;
    set_key(2, std::string(23, 'b'), 1, &kind);  // 1023: fits
    EXPECT_EQ(kind, 1);
    set_key(4, "c", 2, &kind);  // 1024: refused
    EXPECT_EQ(kind, 0);
    set_key(2, std::string(24, 'd'), 1, &kind);  // replacing still reaches 1024
    EXPECT_EQ(kind, 0);
    EXPECT_EQ(key_text(2), std::string(23, 'b') + "/1");
    for (int bad : {0, 13, -1}) {
        set_key(bad, "x", 1, &kind);
        EXPECT_EQ(kind, 0) << bad;
    }
    // The refusals kept nothing: the pool is full at 1023 bytes.
    EXPECT_FALSE(pool_takes(1));
    set_key(1, "", 0);
    EXPECT_TRUE(pool_takes(1023 - 23));
    EXPECT_FALSE(pool_takes(1024 - 23));
}

// The command input gets the focus back unless the shell is running a
// panel control's or a menu entry's command; the poll's focus release is
// noted either way.
TEST_F(TerminalServices, TheFocusGoesBackOnlyWhileTheShellRunsNoCommand) {
    for (int busy : {0, 1}) {
        SCOPED_TRACE(busy);
        shell_.busy = busy;
        shell_.calls.clear();
        GIF2_focus_command_input();
        GUI_restore_focus();
        EXPECT_EQ(shell_.calls_of("focus_command_line").size(), busy ? 0u : 2u);
        int released = 0;
        GUI_focus_released(&released);
        EXPECT_EQ(released, 1);
        GUI_restore_cursor();
    }
}

// Cursor placement gives the current window the focus and, with a
// position, puts the pointer there; while the shell runs a control's or a
// menu entry's command it does nothing at all.
TEST_F(TerminalServices, CursorPlacementWaitsWhileTheShellRunsACommand) {
    for (int busy : {0, 1}) {
        SCOPED_TRACE(busy);
        shell_.busy = busy;
        shell_.calls.clear();
        GIF2_set_cursor_position(12, 34);
        GIF2_set_cursor_position(-1, 0);
        EXPECT_EQ(shell_.calls_of("activate_gwindow").size(), busy ? 0u : 2u);
        const std::vector<std::string> warps = shell_.calls_of("warp_pointer");
        if (busy) {
            EXPECT_TRUE(warps.empty());
        } else {
            ASSERT_EQ(warps.size(), 1u);
            EXPECT_NE(warps[0].find(" 12,34"), std::string::npos) << warps[0];
        }
    }
}

}  // namespace
