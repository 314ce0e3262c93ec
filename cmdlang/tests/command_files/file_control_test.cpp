// The loop-skip scanner's search for the closing NEXT, and the macro-thread
// table: wrong states, freed slots whose timers still tick, and ticks
// dropped while a thread's own line runs.
#include <string>
#include <vector>

#include "cmdlang/command_files/file_control.h"
#include "cmdlang/command_files/macro_threads.h"
#include "cmdlang/tests/interp_fixture.h"
#include "platform/event_loop.h"
#include "platform/testing/platform_testing.h"

namespace {

TEST(LoopSkipTest, EndsBehindTheNextThatClosesTheOpenLoop) {
    struct Case {
        const char *text;
        const char *rest;  // what follows the skip; nullptr: not found
    } cases[] = {
        {"\n TELL 1\nNEXT I\nTELL 2\n", "\nTELL 2\n"},
        {"\nFOR J = 1, 2\n NEXT J\nnext i; TELL 3\n", "; TELL 3\n"},
        {"\n# NEXT I\nTELL 'NEXT I'\nNEXT I\nX\n", "\nX\n"},
        {"\nTELL 1 ; # NEXT I\nNEXT I\n", "\n"},
        {"\nCONTEXT I\nNEXT\t K\n", "\n"},
        {"\nTELL 1\n", nullptr},
        {"\nFOR J = 1, 2\nNEXT J\n", nullptr},
    };
    for (const Case &c : cases) {
        const int n = skip_to_loop_end(c.text, 1);
        if (!c.rest) {
            EXPECT_EQ(n, 0) << c.text;
        } else {
            EXPECT_EQ(std::string(c.text + n), c.rest) << c.text;
        }
    }
}

class MacroThreadTest : public InterpTest {
protected:
    void SetUp() override {
        InterpTest::SetUp();
        cmd_file_control_attach();  // SLEEP runs the event loop
        macro_thread_kill_all();
        macro_thread_reset_slots();
        event_loop_reset();
        set_output_sink([this](const std::string &line) { lines_.push_back(line); });
    }
    void TearDown() override {
        macro_thread_kill_all();
        event_loop_reset();
        reset_output_sink();
        InterpTest::TearDown();
    }
    std::vector<std::string> lines_;
};

TEST_F(MacroThreadTest, WrongStatesReportAndChangeNothing) {
    int status = 0;
    macro_thread_control(1, 5, 1000, "TELL 1", &status);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(event_loop_timer_active(105));
    macro_thread_control(1, 5, 20, "TELL 2", &status);
    EXPECT_EQ(status, -1);
    for (int mode : {2, 3, 4}) {
        macro_thread_control(mode, 9, 0, "", &status);
        EXPECT_EQ(status, -1) << mode;
    }
    macro_thread_control(3, 5, 0, "", &status);
    EXPECT_FALSE(event_loop_timer_active(105));
    macro_thread_control(4, 5, 0, "", &status);
    EXPECT_TRUE(event_loop_timer_active(105));
    lines_.clear();
    macro_thread_list();
    EXPECT_EQ(lines_, (std::vector<std::string>{"", "(5) 1 1000 105 TELL 1 ", ""}));
}

TEST_F(MacroThreadTest, FreedSlotWhoseTimerStillTicksSaysItIsNotActive) {
    int status = 0;
    macro_thread_control(1, 4, 10, "TELL 1", &status);
    macro_thread_control(0, 0, 0, "", &status);
    EXPECT_TRUE(event_loop_timer_active(104));
    lines_.clear();
    event_loop_run_for(0.035);
    ASSERT_FALSE(lines_.empty());
    EXPECT_EQ(lines_[0], "Thread 4 is not active !");
}

TEST_F(MacroThreadTest, TicksArrivingWhileTheLineRunsAreDropped) {
    // The thread's line sleeps for longer than its interval: the ticks that
    // fall due meanwhile do not start it again inside itself.
    int status = 0;
    macro_thread_control(1, 6, 5, "SLEEP 0.05; TELL 'done'", &status);
    event_loop_run_for(0.08);
    macro_thread_control(2, 6, 0, "", &status);
    int done = 0;
    for (const std::string &l : lines_) done += l == "done";
    EXPECT_GE(done, 1);
    EXPECT_LE(done, 2);
}

}  // namespace

namespace {

class BracketRepeatTest : public InterpTest {
protected:
    // The rest of the level as the reader gives it, push-backs first.
    std::string rest() {
        std::string out;
        for (int c = cmd_raw_char(); c; c = cmd_raw_char()) out += static_cast<char>(c);
        return out;
    }
};

TEST_F(BracketRepeatTest, ListGivenAgainBehindItsBracket) {
    open_level("line [1,2,[3]] ; next\n");
    char word[133];
    cmd_read_until(word, "2", "");  // reading inside the list
    ASSERT_EQ(cmd_repeat_bracket_list(2), 1);
    EXPECT_EQ(rest(), ",1,2,[3],1,2,[3] ; next\n");
}

TEST_F(BracketRepeatTest, ShortParenthesisLeadsToTheNextList) {
    open_level("arc (b) x [5,6] y\n");
    char word[133];
    cmd_read_until(word, "b", "");
    ASSERT_EQ(cmd_repeat_bracket_list(1), 1);
    EXPECT_EQ(rest(), ",5,6 y\n");
}

TEST_F(BracketRepeatTest, NothingChangesWithoutAList) {
    // Each text is read up to its first "b" or "1" (the stop character).
    const struct {
        const char *text;
        const char *stop;
    } cases[] = {{"line 1, 2\n", "1"},
                 {"arc (b) x 5\n", "b"},
                 {"line [1,2\n", "1"},
                 {"arc (bcdefghijklmnopqr) [1]\n", "b"}};
    for (const auto &c : cases) {
        const char *text = c.text;
        open_level(text);
        char word[133];
        cmd_read_until(word, c.stop, "");
        char *before = cmd_get_position();
        EXPECT_EQ(cmd_repeat_bracket_list(1), 0) << text;
        EXPECT_EQ(cmd_get_position(), before) << text;
    }
}

}  // namespace
