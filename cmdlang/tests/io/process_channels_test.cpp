// Process channels through typed statements: a command line a child sends
// in place of data runs after the READ, ZIRM's states and its range, EOF on
// a channel whose program has ended, the end sequence closing what is
// open, and the pending command text that will not take more than fits.
#include <string>

#include "cmdlang/input/end_sequence.h"
#include "cmdlang/io/io_lists.h"
#include "cmdlang/io/io_statements.h"
#include "cmdlang/io/io_units.h"
#include "cmdlang/input/pending_commands.h"
#include "cmdlang/io/process_channels.h"
#include "cmdlang/testing/cmdlang_testing.h"
#include "cmdlang/tests/io/child_end.h"
#include "cmdlang/tests/grammar_fixture.h"

namespace {

// The language's channel n (as ZIRMEL %n opens and closes it).
int open_channel(int n, int mode, const char *command) { return io_channel_hooks().open(n, mode, command); }
int close_channel(int n) { return io_channel_hooks().close(n); }

class ProcessChannelsTest : public GrammarTest {
protected:
    void SetUp() override {
        GrammarTest::SetUp();
        io_units_reset();
        io_lists_reset();
        io_statements_reset();
        cmd_pending_text_reset();
        io_channel_hooks() = IoChannelHooks{};
        end_hooks() = EndHooks{};
        process_channels_attach();
    }
    void TearDown() override {
        pipe_close_all();
        io_channel_hooks() = IoChannelHooks{};
        end_hooks() = EndHooks{};
        cmd_pending_text_reset();
        GrammarTest::TearDown();
    }
};

TEST_F(ProcessChannelsTest, ACommandLineFromTheChildRunsAfterTheRead) {
    ASSERT_EQ(open_channel(1, 1, "printf \"|TELL 'from the child'\\n7\\n\""), 0);
    EXPECT_EQ(type({"NUMERICS A", "READ %1, A; TELL 'after', A"}), "from the child\nafter 0\n");
    EXPECT_STREQ(cmd_pending_text(), "");
    EXPECT_EQ(type({"READ %1, A", "TELL A"}), "7\n");
}

TEST_F(ProcessChannelsTest, ZirmTellsTheChannelStateAndRefusesOtherNumbers) {
    ASSERT_EQ(open_channel(3, 3, "cat"), 0);
    const struct {
        const char *line;
        const char *out;
    } cases[] = {
        {"TELL ZIRM(3)", "0\n"},
        {"TELL ZIRM(1)", "-1\n"},
        {"TELL ZIRM(0)", "(E) number out of range: 0\n-1\n"},
        {"TELL ZIRM(6)", "(E) number out of range: 6\n-1\n"},
    };
    for (const auto &c : cases) EXPECT_EQ(type({c.line}), c.out) << c.line;
    EXPECT_EQ(get_last_status(), 3);
    EXPECT_EQ(type({"WRITE %3, 5"}), "");
    for (int i = 0; i < 2000 && pipe_state(3) != 1; ++i) usleep(5000);
    EXPECT_EQ(type({"TELL ZIRM(3)"}), "1\n");
}

TEST_F(ProcessChannelsTest, EndOfDataReleasesAChannelOnceItsProgramEndedAndItsOutputIsRead) {
    ASSERT_EQ(open_channel(2, 1, "true"), 0);
    int at_end = 0;
    for (int i = 0; i < 2000 && !(at_end = stmt_eof_test(1, 2)); ++i) usleep(5000);
    EXPECT_EQ(at_end, 1);
    EXPECT_EQ(pipe_state(2), -1);  // the handle was cleared
    EXPECT_EQ(stmt_eof_test(1, 4), 1);  // never opened

    // A program that ended with output still unread is not at its end.
    ASSERT_EQ(open_channel(3, 1, "echo last words"), 0);
    ASSERT_TRUE(wait_for_child_end(pipe_child_pid(pipe_record_of(3))));
    EXPECT_EQ(stmt_eof_test(1, 3), 0);
    EXPECT_EQ(type({"STRINGS TX", "READ %3, l TX", "TELL TX"}), "last words \n");
    for (int i = 0; i < 2000 && !(at_end = stmt_eof_test(1, 3)); ++i) usleep(5000);
    EXPECT_EQ(at_end, 1);
}

TEST_F(ProcessChannelsTest, TheEndSequenceClosesOpenChannelsAndTheStepBefore) {
    static int earlier_step_runs = 0;
    earlier_step_runs = 0;
    end_hooks() = EndHooks{};
    end_hooks().end_child_links = [] { ++earlier_step_runs; };
    process_channels_attach();
    ASSERT_EQ(open_channel(5, 3, "cat"), 0);
    ASSERT_EQ(pipe_state(5), 0);
    end_hooks().end_child_links();
    EXPECT_EQ(pipe_state(5), -1);
    EXPECT_EQ(earlier_step_runs, 1);
    EXPECT_EQ(close_channel(5), -1);
}

TEST_F(ProcessChannelsTest, PendingTextKeepsAtMost131Characters) {
    cmd_text_append(std::string(100, 'a').c_str());
    OutputCapture out;
    cmd_text_append(std::string(32, 'b').c_str());
    EXPECT_EQ(out.text(), "(E) The pending command text is too long\nRest of the command line has been ignored\n");
    cmd_text_append(std::string(31, 'c').c_str());
    EXPECT_EQ(std::string(cmd_pending_text()), std::string(100, 'a') + std::string(31, 'c'));
}

}  // namespace
