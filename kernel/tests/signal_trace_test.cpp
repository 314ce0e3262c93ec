// The fatal-signal handler (run in forked children), the trace file, the
// journal and the protected-file check.
#include <csignal>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "file_layer_fixture.h"
#include "kernel/file_layer/file_openers.h"
#include "kernel/state/hooks.h"
#include "kernel/state/journal.h"
#include "kernel/messages/output.h"
#include "kernel/file_layer/protected_files.h"
#include "kernel/state/signal_handler.h"
#include "kernel/file_layer/text_units.h"
#include "kernel/file_layer/trace_file.h"

namespace {

using SignalHandlerDeathTest = FileLayerTest;
using TraceFileTest = FileLayerTest;
using JournalTest = FileLayerTest;

// Covers the fatal-signal handler, the trace file, the journal and the check for protected files.
// Handler tests crash a child process and match what it printed to standard error, because the
// signal ends the process that receives it. This function stands in for the trace flush that the
// handler calls through a hook, and its text must follow the report. The other tests work on files
// in the fixture's folder and read them back after a flush or close. Several use global hooks,
// flags and counters, which have to be set before the call they influence.
void flush_trace_for_test() {
    const char text[] = "trace flushed\n";
    // write may be called inside a signal handler, which buffered stdio output may not. The size
    // leaves out the closing NUL.
    ssize_t ignored = write(STDERR_FILENO, text, sizeof text - 1);
    (void)ignored;
}

// Installs the handler in the child and raises sig there.
void crash_with(int sig) {
    // The hook and the routine name are set before the signal is raised, since the handler has to
    // find both in place. If the handler is not installed, _exit(3) ends the child without a
    // signal and the KilledBySignal check fails.
    kernel_hooks().trace_flush = flush_trace_for_test;
    set_current_routine_name("pollgo IN");
    if (install_signal_handler() != 1) _exit(3);
    raise(sig);
}

TEST_F(SignalHandlerDeathTest, ReportsTheRoutineFlushesTheTraceAndEndsBySignal) {
    // In this style the child starts the test program afresh and runs this test again up to the
    // crashing statement, so the fixture's set-up also runs in the child.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string report = message(21, 1);
    ASSERT_FALSE(report.empty());
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
        // KilledBySignal asks for death by the same signal that was raised, so the handler must
        // let the signal take effect after its report and not simply exit. The pattern also fixes
        // the order: message, routine, then the flushed trace.
        EXPECT_EXIT(crash_with(sig), ::testing::KilledBySignal(sig),
                    "fatal error.*Routine in progress: pollgo IN \\(SIG[A-Z]+\\)\ntrace flushed")
            << strsignal(sig);
    }
}

// Being volatile, the limit cannot be assumed by the compiler. At 4096 bytes or more per call, 1
// << 30 levels would need at least 4 TiB, so the stack runs out long before the limit is met.
volatile int g_depth_limit = 1 << 30;

// Recurses until the stack is used up.
int use_up_the_stack(int depth) {
    volatile char frame[4096];
    frame[0] = char(depth);
    if (depth > g_depth_limit) return 0;
    // Adding frame[0] after the inner call keeps each frame in use, so the recursion cannot be
    // turned into a loop that needs no stack.
    return use_up_the_stack(depth + 1) + frame[0];
}

TEST_F(SignalHandlerDeathTest, AStackOverflowIsReportedToo) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto overflow = [] {
        set_current_routine_name("deep");
        install_signal_handler();
        // No room is left on the normal stack when this faults, so the report can appear only if
        // the handler runs on a separate signal stack.
        use_up_the_stack(0);
    };
    EXPECT_EXIT(overflow(), ::testing::KilledBySignal(SIGSEGV), "Routine in progress: deep \\(SIGSEGV\\)");
}

TEST_F(SignalHandlerDeathTest, DebugFlagOffLeavesTheHandlerAsItWas) {
    struct sigaction before = {}, now = {};
    // This test installs the handler in the test process itself, so the earlier action is saved
    // here and put back at the end. Otherwise later faults in the same run would go to the
    // kernel's handler.
    sigaction(SIGSEGV, nullptr, &before);
    use_settings("[debug]\ndebugflag=off\n");
    EXPECT_EQ(install_signal_handler(), 0);
    sigaction(SIGSEGV, nullptr, &now);
    EXPECT_EQ(now.sa_handler, before.sa_handler);
    use_settings("[debug]\ndebugflag=on\n");
    EXPECT_EQ(install_signal_handler(), 1);
    sigaction(SIGSEGV, nullptr, &now);
    EXPECT_NE(now.sa_handler, before.sa_handler);
    sigaction(SIGSEGV, &before, nullptr);
}

// Names the routine (or clears it), then dies of SIGABRT in the handler.
void abort_in(const char *routine) {
    set_current_routine_name(routine);
    if (install_signal_handler() != 1) _exit(3);
    raise(SIGABRT);
}

TEST_F(SignalHandlerDeathTest, TheReportKeepsSixtyThreeCharactersOfTheNameAndSaysNoneWhenCleared) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The pattern has "progress: " directly before the 63 letters and the signal name directly
    // after them, so a name cut at 62 or 64 characters would not match. A null name and an empty
    // one both read "(none)".
    const std::string long_name(100, 'r');
    EXPECT_EXIT(abort_in(long_name.c_str()), ::testing::KilledBySignal(SIGABRT),
                "progress: " + std::string(63, 'r') + " \\(SIGABRT\\)");
    EXPECT_EXIT(abort_in(nullptr), ::testing::KilledBySignal(SIGABRT), "progress: \\(none\\) \\(SIGABRT\\)");
    EXPECT_EXIT(abort_in(""), ::testing::KilledBySignal(SIGABRT), "progress: \\(none\\) \\(SIGABRT\\)");
}

TEST_F(TraceFileTest, SameUnitOnEveryCall) {
    int unit = open_trace_file();
    ASSERT_GT(unit, 0);
    EXPECT_EQ(open_trace_file(), unit);
    int n = 5, packed = 0, status = -1;
    mfwtex(unit, "line1", n, packed, &status);
    // After the units were closed the trace goes on in the same file.
    units_close_all();
    // Opening again after the close must append. If it truncated the file, "line1" would be lost.
    int again = open_trace_file();
    ASSERT_GT(again, 0);
    mfwtex(again, "line2", n, packed, &status);
    // The flush puts the second line on disk before the file is read by its name.
    mf_flush(&again, &status);
    EXPECT_EQ(read_file("trace.txt"), "line1\nline2\n");
}

TEST(TraceResourceSample, FiguresOfThisProcess) {
    // The entries start at -1, so one that is never filled in fails its check.
    int out[4] = {-1, -1, -1, -1};
    trace_resource_sample(out);
    EXPECT_GT(out[0], 0);   // resident kilobytes
    EXPECT_GE(out[1], 0);   // processor milliseconds
    EXPECT_EQ(out[2], 0);   // no such objects here
    EXPECT_EQ(out[3], 0);
}

TEST_F(JournalTest, StatementsAreRecordedUntilClosed) {
    int ignore = 0;
    // Writing while nothing records still returns 1, so the result does not tell whether a line
    // was kept. journal_is_recording does.
    EXPECT_EQ(journal_write_line("not recorded", nullptr), 1);  // nothing records yet
    int len = 7, zero = 0;
    journal_start("SESSION", &len, nullptr, &zero, &zero);
    EXPECT_EQ(get_last_status(), 0);
    EXPECT_EQ(journal_is_recording(), 1);
    int n = 5;
    // The length 5 cuts the line to "V1 = " with its closing blank, while a null length takes the
    // whole text.
    EXPECT_EQ(journal_write_line("V1 = 1 and more", &n), 1);
    EXPECT_EQ(journal_write_line("LIST", nullptr), 1);
    int data = journal_data_unit();
    EXPECT_GT(data, 0);
    journal_close(&ignore);
    EXPECT_EQ(ignore, 0);
    EXPECT_EQ(journal_is_recording(), 0);
    EXPECT_EQ(read_file("session.cmd"), "V1 = \nLIST\n");
    EXPECT_TRUE(std::filesystem::exists("session.dat"));
    // Appending to the same journal: an empty name takes the last one.
    int one = 1;
    // The last argument chooses appending. With 0 there, an existing file is started anew.
    journal_start("", &zero, nullptr, &zero, &one);
    EXPECT_EQ(journal_write_line("END", nullptr), 1);
    journal_close(&ignore);
    EXPECT_EQ(read_file("session.cmd"), "V1 = \nLIST\nEND\n");
    EXPECT_EQ(std::string(journal_file_name()), dir_ + "/session.cmd");
}

TEST_F(JournalTest, AJournalThatCannotBeCreatedIsReported) {
    int len = 13, zero = 0;
    OutputCapture out;
    // The folder "nodir" does not exist, so creation fails. The failure shows as a non-zero status
    // and one output line, and recording stays off.
    journal_start("nodir/journal", &len, nullptr, &zero, &zero);
    EXPECT_NE(get_last_status(), 0);
    EXPECT_EQ(journal_is_recording(), 0);
    EXPECT_EQ(out.lines().size(), 1u);
}

int g_journal_answer = 1;
int g_journal_questions = 0;
// Stands in for the user: it gives the scripted answer and counts how often it was asked, so a
// test can also prove that no question was put.
int journal_answer(const char *) {
    ++g_journal_questions;
    return g_journal_answer;
}

TEST_F(JournalTest, AnExistingJournalIsOverwrittenOnlyAfterYes) {
    int ignore = 0, len = 4, zero = 0, one = 1;
    write_file("sess.cmd", "OLD\n");
    file_opener_hooks().ask_yes_no = journal_answer;
    g_journal_answer = 0;
    g_journal_questions = 0;
    {
        OutputCapture out;
        // Declining leaves the old file as it was, starts no recording and prints one message with
        // the full path.
        journal_start("sess", &len, nullptr, &zero, &zero);
        ASSERT_EQ(out.lines().size(), 1u);
        EXPECT_EQ(out.lines()[0], message(11, 40) + " " + dir_ + "/sess.cmd");
    }
    EXPECT_EQ(journal_is_recording(), 0);
    EXPECT_EQ(read_file("sess.cmd"), "OLD\n");
    // Appending asks nothing; a running journal is kept when the user declines.
    journal_start("sess", &len, nullptr, &zero, &one);
    EXPECT_EQ(journal_is_recording(), 1);
    // The count is still 1 from the declined start, so appending did not ask.
    EXPECT_EQ(g_journal_questions, 1);
    EXPECT_EQ(confirm_journal_file(), 0);  // the journal file exists: asked, and no
    // A declined restart must not close the journal already running. The line written next
    // therefore still lands behind "OLD".
    journal_start("sess", &len, nullptr, &zero, &zero);
    EXPECT_EQ(journal_is_recording(), 1);
    EXPECT_EQ(journal_write_line("NEW", nullptr), 1);
    journal_close(&ignore);
    EXPECT_EQ(read_file("sess.cmd"), "OLD\nNEW\n");
    g_journal_answer = 1;
    // After yes the file is started anew, and closing it at once leaves it empty.
    journal_start("sess", &len, nullptr, &zero, &zero);
    journal_close(&ignore);
    EXPECT_EQ(read_file("sess.cmd"), "");
    // Without a dialogue, or with questions off, nothing is asked.
    g_journal_questions = 0;
    // A result of 1 means go ahead. It comes without a question when prompts are off and also when
    // no dialogue is hooked in. The flag and hook are cleared again because they are global.
    kernel_flags().prompts_off = 1;
    EXPECT_EQ(confirm_journal_file(), 1);
    kernel_flags().prompts_off = 0;
    file_opener_hooks().ask_yes_no = nullptr;
    EXPECT_EQ(confirm_journal_file(), 1);
    EXPECT_EQ(g_journal_questions, 0);
}

TEST(ProtectedFiles, RecognisedAndRefused) {
    int status = -1;
    // This test has no fixture, so it opens the message file itself. The error line checked below
    // needs its text.
    message_file_reopen(VELKO_MSG_FILE, &status);
    char plain[] = "V1 = 1\nLIST\n";
    int flag = -1;
    EXPECT_EQ(unscramble_file_buffer(plain, 0, &flag), 0);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(protected_file_flag(), 0);
    std::string text = std::string(kProtectedFileHeader) + "\r\nencoded\n";
    OutputCapture out;
    EXPECT_EQ(unscramble_file_buffer(&text[0], 0, &flag), 1);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(protected_file_flag(), 1);
    ASSERT_EQ(out.lines().size(), 1u);
    EXPECT_EQ(out.lines()[0].rfind("(E) ", 0), 0u);
    // A header that only begins the same way is not the header.
    char lookalike[] = "#!velko-protectedness\n";
    // The flag pointer may be null when only the result is wanted.
    EXPECT_EQ(unscramble_file_buffer(lookalike, 0, nullptr), 0);
}

}  // namespace
