// The keyboard line and answer readers: codes assembled from a scripted
// keyboard poll (typed codes, function-pad keys, tablet-menu fields, the
// end of input), the abort that hands the line to the terminal read, and
// the readers outside the poll mode.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "commands/gui/keyboard_readers.h"
#include "commands/testing/command_state_testing.h"
#include "commands/settings/run_settings.h"
#include "graphics/picking/tablet.h"
#include "gwin/input/event_store.h"
#include "gwin/input/poll_wait.h"
#include "gwin/testing/state_resets.h"
#include "gwin/tests/recording_shell.h"
#include "gwin/window_table.h"
#include "kernel/state/run_mode.h"
#include "kernel/testing/kernel_testing.h"

namespace {

// One round of the scripted poll.
struct Round {
    int status;
    std::string codes;
    int x = 0, y = 0;
};
std::deque<Round> g_rounds;
std::string g_terminal;  // what the terminal read gives
int g_terminal_reads = 0;

void scripted_poll(int *status, int *codes, int *x, int *y, int *count, const int *maximum) {
    if (g_rounds.empty()) {
        *status = -1;
        *count = 0;
        return;
    }
    const Round r = g_rounds.front();
    g_rounds.pop_front();
    *status = r.status;
    *x = r.x;
    *y = r.y;
    *count = 0;
    for (char c : r.codes)
        if (*count < *maximum) codes[(*count)++] = static_cast<unsigned char>(c);
}

int scripted_terminal(char *text, int limit) {
    ++g_terminal_reads;
    const int n = std::min(int(g_terminal.size()), limit);
    for (int k = 0; k < n; ++k) text[k] = g_terminal[size_t(k)];
    return n;
}

std::string read_line() {
    int codes[132], count = -5;
    kbd_poll_line(codes, &count);
    std::string s;
    for (int k = 0; k < count; ++k) s += char(codes[k]);
    return s;
}

class KeyboardReaders : public ::testing::Test {
protected:
    void SetUp() override {
        shell_ = RecordingShell();
        gwin_set_shell(&shell_);
        poll_wait_reset();
        keyboard_reader_reset();
        KeyboardReaderState &st = keyboard_reader_state();
        st.poll = scripted_poll;
        st.terminal_read = scripted_terminal;
        g_rounds.clear();
        g_terminal.clear();
        g_terminal_reads = 0;
        tablet_tables() = TabletTables();
        run_settings().ask = 1;
        run_settings().tabletecho = 0;
    }
    void TearDown() override {
        poll_wait_reset();
        set_run_mode(0);
        keyboard_reader_reset();
        tablet_tables() = TabletTables();
        gwin_set_shell(nullptr);
    }
    RecordingShell shell_;
    // A function pad of 100 by 80 pixels at the origin (cells 10 by 10)
    // and one tablet-menu area of 50 by 40 at (200, 0) (cells 10 by 10).
    static void tables() {
        TabletTables &t = tablet_tables();
        t.has_main_menu = 1;
        t.main_menu.length = 100;
        t.main_menu.width = 80;
        t.area_count = 1;
        t.areas[0].x = 200;
        t.areas[0].length = 50;
        t.areas[0].width = 40;
    }
};

TEST_F(KeyboardReaders, TypedCodesAreAssembledIntoTheLine) {
    keyboard_reader_state().poll_mode = 1;
    const std::string bs(1, kCodeBackspace), can(1, kCodeCancel), nak(1, kCodeNak);
    struct Case {
        std::vector<Round> rounds;
        std::string line;
    } cases[] = {
        {{{0, "AB" + bs + "C\r"}}, "AC"},
        {{{0, "AB"}, {0, bs}, {0, "C\n"}}, "AC"},
        {{{0, "XYZ" + can}, {0, "Q\r"}}, "Q"},
        {{{0, "XY" + nak + "W\r"}}, "W"},               // a typed NAK empties the line
        {{{0, "AB"}, {-1, "CD"}}, "ABCD"},              // complete with the codes received
        {{{0, "AB"}}, "AB"},                            // nothing more delivered: the line ends
        {{}, ""},                                       // a poll that never answers: an empty line
    };
    for (const Case &c : cases) {
        g_rounds.assign(c.rounds.begin(), c.rounds.end());
        EXPECT_EQ(read_line(), c.line) << c.line;
    }
    EXPECT_EQ(g_terminal_reads, 0);
    EXPECT_EQ(keyboard_reader_state().poll_mode, 1);
    // The digit timer ran while the reads waited and is off again.
    ASSERT_FALSE(shell_.calls.empty());
    EXPECT_EQ(shell_.calls.front().rfind("set_timer 1 ", 0), 0u) << shell_.calls.front();
    EXPECT_EQ(shell_.calls.back(), "kill_timer 1");
}

TEST_F(KeyboardReaders, AFullLineEndsTheReadAndLeavesTheRestOfTheRound) {
    keyboard_reader_state().poll_mode = 1;
    keyboard_reader_state().line_limit = 3;
    g_rounds = {{0, "ABCDE"}};
    EXPECT_EQ(read_line(), "ABC");
}

TEST_F(KeyboardReaders, PadKeysAndTabletFieldsEnterTheLine) {
    tables();
    TabletTables &t = tablet_tables();
    // Pad code 71 is the cell at the origin; 72 the next along the axis.
    t.pad_chars[71] = 'K';
    t.pad_chars[72] = kCodeAck;
    t.pad_chars[73] = kCodeNak;
    // Field 16 of the area (its first cell) holds "GO" at store position 1.
    t.area_fields[0][15] = 1;
    t.text_store = {2, 'G', 'O', 3, 'R', '\r', 'X'};
    t.area_fields[0][16] = 4;  // field 17: "R" then a carriage return
    keyboard_reader_state().poll_mode = 1;
    // The line-start flag drops once a pad key or a field entered the line.
    struct Case {
        std::vector<Round> rounds;
        std::string line;
        int line_start;
    } cases[] = {
        {{{1, "", 5, 5}, {1, "", 15, 5}}, "KY", 0},       // a pad key, then ACK: the yes character
        {{{1, "", 25, 5}}, "N", 0},                      // NAK on the pad: the no character
        {{{1, "", 205, 5}, {0, "!\r"}}, "GO!", 0},        // a field's text, then typed codes
        {{{1, "", 215, 5}}, "R", 0},                     // a field's carriage return completes the line
        {{{1, "", 150, 150}, {0, "Z\r"}}, "Z", 1},       // an event on neither is ignored
    };
    for (const Case &c : cases) {
        g_rounds.assign(c.rounds.begin(), c.rounds.end());
        EXPECT_EQ(read_line(), c.line) << c.line;
        EXPECT_EQ(keyboard_reader_state().line_start, c.line_start) << c.line;
    }
}

TEST_F(KeyboardReaders, EscapeEndsThePollModeAndTheTerminalGivesTheLine) {
    keyboard_reader_state().poll_mode = 1;
    g_terminal = "typed";
    g_rounds = {{0, "AB\x1b" "CD"}};
    EXPECT_EQ(read_line(), "typed");
    EXPECT_EQ(keyboard_reader_state().poll_mode, 0);
    EXPECT_EQ(g_terminal_reads, 1);
}

TEST_F(KeyboardReaders, OutsideThePollModeTheTerminalReads) {
    g_terminal = "line";
    EXPECT_EQ(read_line(), "line");
    g_terminal.clear();
    EXPECT_EQ(read_line(), "");
    int answer = -1;
    kbd_poll_answer(&answer);
    EXPECT_EQ(answer, kCodeReturn);
    g_terminal = "y";
    kbd_poll_answer(&answer);
    EXPECT_EQ(answer, 'y');
}

// Outside the keyboard-poll mode the command input gets the focus for each
// read; the pointer goes back to the anchor afterwards only when the focus
// had not been handed over before (the pointer was put back last). The
// poll mode leaves the focus alone.
TEST_F(KeyboardReaders, TerminalReadsGiveTheCommandInputTheFocus) {
    const auto focus_steps = [this] {
        std::vector<std::string> steps;
        for (const std::string &call : shell_.calls)
            if (call == "focus_command_line" || call.rfind("warp_pointer", 0) == 0) steps.push_back(call);
        shell_.calls.clear();
        return steps;
    };
    PointerEventRecord &p = pointer_event_record();
    p.anchor_x = 40;
    p.anchor_y = 30;
    const std::string put_back = "warp_pointer " + std::to_string(GIF2_get_current_window()) + " 40,30";
    g_terminal = "abc";
    struct Case {
        int poll_mode, run_mode;
        bool pointer_put_back_before;
        std::vector<std::string> steps;
    } cases[] = {
        {0, 0, false, {"focus_command_line"}},
        {0, 1, false, {"focus_command_line"}},
        {0, 0, true, {"focus_command_line", put_back}},
        {1, 0, false, {}},
    };
    for (const Case &c : cases) {
        keyboard_reader_state().poll_mode = c.poll_mode;
        set_run_mode(c.run_mode);
        g_rounds = {{0, "x\r"}};
        if (c.pointer_put_back_before) GUI_restore_cursor();
        else GUI_restore_focus();
        int released = -1;
        GUI_focus_released(&released);
        EXPECT_EQ(released, c.pointer_put_back_before ? 0 : 1);
        focus_steps();
        read_line();
        EXPECT_EQ(focus_steps(), c.steps) << "line " << c.poll_mode << c.run_mode << c.pointer_put_back_before;
        if (c.pointer_put_back_before) GUI_restore_cursor();
        else GUI_restore_focus();
        focus_steps();
        int answer = -1;
        g_rounds = {{0, "y"}};
        kbd_poll_answer(&answer);
        // In run mode 1 the answer is fixed without a read.
        const std::vector<std::string> answer_steps = c.run_mode == 1 ? std::vector<std::string>{} : c.steps;
        EXPECT_EQ(focus_steps(), answer_steps) << "answer " << c.poll_mode << c.run_mode << c.pointer_put_back_before;
        GUI_focus_released(&released);
        EXPECT_EQ(released, c.pointer_put_back_before ? 0 : 1) << "the flag after the reads";
    }
    // An ESC in the poll mode reads the line from the terminal: with the focus.
    keyboard_reader_state().poll_mode = 1;
    set_run_mode(0);
    GUI_restore_focus();
    focus_steps();
    g_rounds = {{0, "A\x1b"}};
    EXPECT_EQ(read_line(), "abc");
    EXPECT_EQ(focus_steps(), std::vector<std::string>{"focus_command_line"});
}

TEST_F(KeyboardReaders, AnswersThroughThePoll) {
    tables();
    tablet_tables().pad_chars[71] = 'P';
    keyboard_reader_state().poll_mode = 1;
    struct Case {
        std::vector<Round> rounds;
        int answer;
    } cases[] = {
        {{{0, "n"}}, 'n'},
        {{{-1, "y"}}, 'y'},
        {{{1, "", 500, 500}, {1, "", 5, 5}}, 'P'},  // off the pad ignored, then a pad key
        {{}, kCodeReturn},                          // nothing delivered: still an answer
    };
    for (const Case &c : cases) {
        g_rounds.assign(c.rounds.begin(), c.rounds.end());
        int answer = -1;
        kbd_poll_answer(&answer);
        EXPECT_EQ(answer, c.answer);
    }
    // With ask off the terminal answers even in the poll mode.
    run_settings().ask = 0;
    g_terminal = "t";
    int answer = -1;
    kbd_poll_answer(&answer);
    EXPECT_EQ(answer, 't');
}

TEST_F(KeyboardReaders, TheWindowLayersPollEndsALineEmptyAtOnce) {
    keyboard_reader_state().poll = nullptr;
    keyboard_reader_state().poll_mode = 1;
    EXPECT_EQ(read_line(), "");
    int answer = -1;
    kbd_poll_answer(&answer);
    EXPECT_EQ(answer, kCodeReturn);
}

}  // namespace

// In the start-up run mode 1 the readers never wait for the terminal: the
// line is "END" and the answer a blank, also after an aborted poll line and
// for an answer in the poll mode without ask. A poll line is still the
// poll's.
TEST_F(KeyboardReaders, StartUpRunModeGivesFixedReplies) {
    set_run_mode(1);
    g_terminal = "typed";
    struct Case {
        int poll_mode, ask;
        std::vector<Round> rounds;
        std::string line;
    } cases[] = {
        {0, 1, {}, "END"},
        {1, 0, {{0, "AB\r"}}, "AB"},
        {1, 1, {{0, "AB\x1b"}}, "END"},  // ESC: the line is read as outside the poll mode
    };
    for (const Case &c : cases) {
        keyboard_reader_state().poll_mode = c.poll_mode;
        run_settings().ask = c.ask;
        g_rounds.assign(c.rounds.begin(), c.rounds.end());
        EXPECT_EQ(read_line(), c.line) << c.poll_mode << c.ask;
        int answer = -1;
        kbd_poll_answer(&answer);
        EXPECT_EQ(answer, kCodeBlank) << c.poll_mode << c.ask;
    }
    EXPECT_EQ(g_terminal_reads, 0);
}
