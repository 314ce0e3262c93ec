// Child programs on pipes: the command text split into arguments with
// quoted parts kept whole, lines written and read back, output read after
// the program ended, programs that are not there, writes to a program that
// stopped reading, over-long lines, and a close that does not hang.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <chrono>
#include <string>
#include <vector>

#include "platform/process_channel.h"

namespace {

using velko::ProcessChannel;
using Words = std::vector<std::string>;

// Checks how a command text is split into words, then drives real child programs through a
// ProcessChannel from start over reads and writes to close. The tests follow a program through
// peek: 1 when output waits, 0 when a running program has given none, 255 once it has ended with
// nothing left to read, and -1 after close.
TEST(SplitCommandWords, BlanksSeparateAndDoubleQuotesKeepAPartWhole) {
    const struct {
        const char *text;
        Words words;
    } cases[] = {
        {"sort -r file.txt", {"sort", "-r", "file.txt"}},
        {"  cat\t -n  ", {"cat", "-n"}},
        {"echo \"a  b\" c", {"echo", "a  b", "c"}},
        {"grep \"\" x", {"grep", "", "x"}},
        {"say pre\"fix ed\"post", {"say", "prefix edpost"}},
        {"echo \"open to the end", {"echo", "open to the end"}},
        {"", {}},
        {"   ", {}},
    };
    // Quotes only suspend the splitting at blanks: pre"fix ed"post stays one word, "" gives an
    // empty word, and an unclosed quote runs to the end of the text.
    for (const auto &c : cases) EXPECT_EQ(velko::split_command_words(c.text), c.words) << c.text;
}

TEST(ProcessChannelTest, LinesWrittenToCatComeBackInOrder) {
    ProcessChannel channel;
    ASSERT_EQ(channel.start({"cat"}, ProcessChannel::kRead | ProcessChannel::kWrite), 0);
    EXPECT_TRUE(channel.write_line("first line"));
    EXPECT_TRUE(channel.write_line(""));
    EXPECT_TRUE(channel.write_line("third"));
    std::string line;
    EXPECT_EQ(channel.read_raw_line(line, 256, true), 10);
    EXPECT_EQ(line, "first line");
    // An empty line has length 0, which a caller must keep apart from the -1 for nothing more to
    // read.
    EXPECT_EQ(channel.read_raw_line(line, 256, true), 0);
    EXPECT_EQ(channel.read_raw_line(line, 256, true), 5);
    EXPECT_EQ(line, "third");
    EXPECT_EQ(channel.close(), 0);
    EXPECT_FALSE(channel.started());
    EXPECT_EQ(channel.read_raw_line(line, 256, true), -1);
    EXPECT_EQ(channel.peek(), -1);
}

TEST(ProcessChannelTest, OutputOfAnEndedProgramIsStillReadBeforeItCountsAsEnded) {
    ProcessChannel channel;
    ASSERT_EQ(channel.start({"printf", "%s\\n%s\\n", "b a", "c"}, ProcessChannel::kRead), 0);
    // Give the program time to end: its output must not be lost with it.
    for (int i = 0; i < 2000 && channel.peek() != 1; ++i) usleep(5000);
    // Output can arrive before printf has exited, so this pause gives it time to end; the reads
    // below then most likely meet a pipe whose writer is gone.
    usleep(50000);
    EXPECT_EQ(channel.peek(), 1);
    std::string line;
    EXPECT_EQ(channel.read_raw_line(line, 256, true), 3);
    EXPECT_EQ(line, "b a");
    EXPECT_EQ(channel.read_raw_line(line, 256, true), 1);
    EXPECT_EQ(line, "c");
    int state = 0;
    for (int i = 0; i < 2000 && (state = channel.peek()) != 255; ++i) usleep(5000);
    EXPECT_EQ(state, 255);
    EXPECT_EQ(channel.read_raw_line(line, 256, true), -1);
}

TEST(ProcessChannelTest, AMissingProgramIsReportedAsNotFound) {
    ProcessChannel channel;
    EXPECT_EQ(channel.start({"velko-no-such-program-here"}, ProcessChannel::kRead), -2);
    EXPECT_FALSE(channel.started());
    // An empty command, or a start with neither direction asked for, gives EINVAL, distinct from
    // the -2 of a program not found.
    EXPECT_EQ(channel.start({}, ProcessChannel::kRead), EINVAL);
    EXPECT_EQ(channel.start({"cat"}, 0), EINVAL);
}

TEST(ProcessChannelTest, WritingToAProgramThatStoppedReadingFailsWithoutEndingUs) {
    ProcessChannel channel;
    ASSERT_EQ(channel.start({"true"}, ProcessChannel::kWrite), 0);
    int state = 0;
    for (int i = 0; i < 2000 && (state = channel.peek()) != 255; ++i) usleep(5000);
    // Only once the program has ended is its end of the pipe surely closed. A write then raises
    // SIGPIPE, which by default would end the test program, so the channel has to turn it into a
    // false result.
    ASSERT_EQ(state, 255);
    EXPECT_FALSE(channel.write_line("nobody reads this"));
    std::string line;
    EXPECT_EQ(channel.read_raw_line(line, 256, true), -1);  // a write-only channel gives nothing
}

TEST(ProcessChannelTest, ALineLongerThanTheLimitComesInPieces) {
    ProcessChannel channel;
    ASSERT_EQ(channel.start({"printf", "abcdefghij\\nk\\n"}, ProcessChannel::kRead), 0);
    std::string line;
    EXPECT_EQ(channel.read_raw_line(line, 4, true), 4);
    EXPECT_EQ(line, "abcd");
    EXPECT_EQ(channel.read_raw_line(line, 4, true), 4);
    EXPECT_EQ(line, "efgh");
    // Ten characters at a limit of 4 come as 4, 4 and 2. The line's end is taken with the last
    // piece, so the next read starts at "k".
    EXPECT_EQ(channel.read_raw_line(line, 4, true), 2);
    EXPECT_EQ(line, "ij");
    EXPECT_EQ(channel.read_raw_line(line, 4, true), 1);
    EXPECT_EQ(line, "k");
    EXPECT_EQ(channel.read_raw_line(line, 4, true), -1);
}

TEST(ProcessChannelTest, CloseEndsAProgramThatIgnoresItsClosedInput) {
    ProcessChannel channel;
    ASSERT_EQ(channel.start({"sleep", "60"}, ProcessChannel::kRead | ProcessChannel::kWrite), 0);
    EXPECT_EQ(channel.peek(), 0);
    const auto begin = std::chrono::steady_clock::now();
    // sleep never reads its input, so closing the pipe does not end it; 128 + 15 = 143 shows that
    // SIGTERM did.
    EXPECT_EQ(channel.close(), 128 + SIGTERM);
    // Far below the 60 seconds of the sleep, so a close that waited for it to finish would fail
    // here.
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(10));
}

}  // namespace
