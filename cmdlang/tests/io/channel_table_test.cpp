// The six channel records: the first free record taken, status 3 and
// channel 7 when all are in use, bad modes, the line rules of reading and
// writing (bytes and one character per word), a child that has ended, and
// the local socket chosen by PIPE_SERVER with its path in VELKOPIPE.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "cmdlang/io/process_channels.h"
#include "cmdlang/testing/cmdlang_testing.h"
#include "cmdlang/tests/io/child_end.h"
#include "kernel/messages/output.h"
#include "kernel/state/settings.h"

namespace {

// Runs real child processes through the channel calls and checks channel numbers, statuses and
// exact character counts. The word after the program name selects how the child behaves, and the
// helpers wrap the pointer arguments of the open, read and close calls. The channel records
// outlive a single test, so the fixture resets them before and after each one. The socket tests
// build on that fixture, adding a runtime folder of their own and the setting that selects the
// socket.
const std::string kChild = std::string(VELKO_BIN_DIR) + "/velko-link-child";

struct Opened {
    int channel = 0;
    int status = 0;
};

Opened open_child(const std::string &words, int mode) {
    const std::string command = kChild + " " + words;
    const int length = int(command.size());
    Opened o;
    pipe_open(command.c_str(), length, mode, &o.channel, &o.status);
    return o;
}

int close_record(int channel) {
    // Starts at 9, which no test expects, so a close that leaves the status unset is noticed.
    int status = 9;
    pipe_close(&channel, &status);
    return status;
}

std::string read_text(int channel, int *count) {
    // Zeroed, with two characters to spare beyond the read limit.
    char line[kChannelReadMax + 2] = {};
    const int per_word = 0;
    *count = pipe_read(&channel, line, nullptr, &per_word);
    // The text is cut by the returned count, not at a terminator, so trailing blanks are compared
    // too. A count of -1 gives an empty string.
    return *count > 0 ? std::string(line, size_t(*count)) : std::string();
}

// Waits until the record has input (or has failed).
int wait_for_input(int channel) {
    int state = 0;
    // Gives up after 400 waits of 10 ms, about 4 seconds, and then returns 0; a negative state
    // ends the wait at once.
    for (int i = 0; i < 400 && (state = pipe_peek(&channel)) == 0; ++i) usleep(10000);
    return state;
}

class ChannelTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        settings_reset();
        pipe_reset();
    }
    void TearDown() override {
        pipe_reset();
        settings_reset();
    }
};

TEST_F(ChannelTableTest, SixRecordsAreTakenFirstFreeFirstAndASeventhGetsStatusThree) {
    for (int n = 1; n <= 6; ++n) {
        const Opened o = open_child("hold", 3);
        EXPECT_EQ(o.status, 0);
        EXPECT_EQ(o.channel, n);
    }
    const Opened seventh = open_child("hold", 3);
    EXPECT_EQ(seventh.status, 3);
    // 7 is one past the last record and not usable, so only the status tells that the open failed.
    EXPECT_EQ(seventh.channel, 7);
    // Leaves record 4 as the only gap, which is why each open below must name 4.
    EXPECT_EQ(close_record(4), 0);
    EXPECT_EQ(pipe_in_use(4), 0);
    // Bad modes and a program that is not there name the free record and
    // leave it free.
    const struct {
        const char *words;
        int mode;
    } failing[] = {{"hold", 0}, {"hold", 4}, {"hold", -1}};
    for (const auto &f : failing) {
        const Opened o = open_child(f.words, f.mode);
        EXPECT_EQ(o.status, -1) << f.mode;
        EXPECT_EQ(o.channel, 4) << f.mode;
        EXPECT_EQ(pipe_in_use(4), 0) << f.mode;
    }
    // The length is passed separately and must match the 26 characters of the name.
    const int length = 26, mode = 2;
    int channel = 0, status = 0;
    pipe_open("velko-no-such-program-here", length, mode, &channel, &status);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(channel, 4);
    // The failed opens did not use up the record.
    EXPECT_EQ(open_child("hold", 3).channel, 4);
}

TEST_F(ChannelTableTest, ALineFeedIsOneCountedBlankAZeroByteEndsTheLineACarriageReturnStays) {
    const Opened o = open_child("lines", 3);
    ASSERT_EQ(o.status, 0);
    // "abc" and the blank for its line feed count 4; a carriage return before the line feed makes
    // it 5. The third line is the one cut at a zero byte.
    const struct {
        const char *text;
        int count;
    } lines[] = {{"abc ", 4}, {"abc\r ", 5}, {"abc ", 4}};
    for (const auto &l : lines) {
        int count = 0;
        EXPECT_EQ(read_text(o.channel, &count), l.text);
        EXPECT_EQ(count, l.count);
    }
    // One character per word, sign-extended: the child's last line is a
    // byte above 127.
    int words[8] = {};
    const int per_word = 1;
    EXPECT_EQ(pipe_read(&o.channel, words, nullptr, &per_word), 2);
    // The byte 233 read as a signed character: 233 - 256 = -23.
    EXPECT_EQ(words[0], -23);
    EXPECT_EQ(words[1], ' ');
    const int write_only = open_child("hold", 1).channel;
    EXPECT_EQ(pipe_read(&write_only, words, nullptr, &per_word), -1);
    // 0 and 7 lie outside the table; 5 is a valid number whose record is not open.
    const int outside[] = {0, 7, 5};
    for (int c : outside) EXPECT_EQ(pipe_read(&c, words, nullptr, &per_word), -1) << c;
}

TEST_F(ChannelTableTest, AWriteSendsTheTextAndALineFeedAndCountsIt) {
    const Opened o = open_child("echo", 3);
    ASSERT_EQ(o.status, 0);
    // The length decides, not the text: "pingpong" with 4 sends "ping". Of 300 characters 254 are
    // sent.
    const struct {
        std::string text;
        int length;
        int per_word;
        std::string answer;
    } cases[] = {
        {"", 0, 0, "got  "},
        {"ping", 4, 0, "got ping "},
        {"pingpong", 4, 0, "got ping "},
        {std::string(300, 'x'), 300, 0, "got " + std::string(254, 'x') + " "},
        {"", 2, 1, "got Ab "},
    };
    for (const auto &c : cases) {
        int length = c.length, status = 9;
        if (c.per_word) {
            // Only the low byte of a word is sent: 65 + 256 = 321 still arrives as "A".
            const int words[] = {'A' + 256, 'b'};
            pipe_write(&o.channel, words, &length, &c.per_word, &status);
        } else {
            pipe_write(&o.channel, c.text.data(), &length, &c.per_word, &status);
        }
        EXPECT_EQ(status, 0);
        // The length goes in as the text's size and comes back as the count sent with the line
        // feed: 4 becomes 5, 300 becomes 255.
        EXPECT_EQ(length, (c.length > 254 ? 254 : c.length) + 1);
        int count = 0;
        EXPECT_EQ(read_text(o.channel, &count), c.answer);
    }
    const int read_only = open_child("lines", 2).channel;
    int length = 1, status = 9;
    const int per_word = 0;
    pipe_write(&read_only, "x", &length, &per_word, &status);
    EXPECT_EQ(status, -1);
    // A refused write leaves the caller's length as it was.
    EXPECT_EQ(length, 1);
}

TEST_F(ChannelTableTest, AnEndedChildIsReadToItsEndThenReportsMinusOneAndItsCloseFreesTheRecord) {
    const Opened o = open_child("quit", 2);
    ASSERT_EQ(o.status, 0);
    EXPECT_EQ(wait_for_input(o.channel), 1);
    // Without this wait the next peek might still see a running child and prove nothing about a
    // line that outlives it.
    ASSERT_TRUE(wait_for_child_end(pipe_child_pid(o.channel)));  // the child ends right after its line
    EXPECT_EQ(pipe_peek(&o.channel), 1);  // its line outlives it
    int count = 0;
    EXPECT_EQ(read_text(o.channel, &count), "bye ");
    EXPECT_EQ(read_text(o.channel, &count), "");
    EXPECT_EQ(count, -1);
    EXPECT_EQ(wait_for_input(o.channel), -1);
    EXPECT_EQ(pipe_channel_status(o.channel), -1);
    int length = 1, status = 9;
    const int per_word = 0;
    const Opened w = open_child("quit", 1);
    wait_for_input(w.channel);  // a write-only record: 0 until the child has ended
    pipe_write(&w.channel, "x", &length, &per_word, &status);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(pipe_channel_status(w.channel), -1);
    // The -1 reports the ended child, yet the record is freed all the same.
    EXPECT_EQ(close_record(o.channel), -1);
    EXPECT_EQ(pipe_in_use(o.channel), 0);
    EXPECT_EQ(close_record(o.channel), -1);  // already free
    EXPECT_EQ(open_child("hold", 3).channel, o.channel);
    const int outside[] = {0, 7};
    for (int c : outside) {
        EXPECT_EQ(pipe_peek(&c), -1);
        EXPECT_EQ(close_record(c), -1);
    }
}

// A private runtime folder for the socket, restored afterwards.
class SocketChannelTest : public ChannelTableTest {
protected:
    void SetUp() override {
        ChannelTableTest::SetUp();
        const char *before = std::getenv("XDG_RUNTIME_DIR");
        had_ = before != nullptr;
        if (had_) before_ = before;
        // A writable array, because mkdtemp replaces the X's in place.
        char folder[] = "/tmp/velko-socket-test-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        folder_ = folder;
        setenv("XDG_RUNTIME_DIR", folder, 1);
        // Must follow the base set-up, whose settings reset comes first.
        vel_putenv("PIPE_SERVER=yes");
    }
    void TearDown() override {
        ChannelTableTest::TearDown();
        if (had_) setenv("XDG_RUNTIME_DIR", before_.c_str(), 1);
        else unsetenv("XDG_RUNTIME_DIR");
        // rmdir removes only empty folders, so the channels are reset first and the inner folder
        // goes before the outer one.
        rmdir((folder_ + "/velko").c_str());
        rmdir(folder_.c_str());
    }
    std::string folder_, before_;
    bool had_ = false;
};

TEST_F(SocketChannelTest, AClientFoundThroughVelkopipeExchangesLinesAndReadsNeverWait) {
    const Opened o = open_child("client", 3);
    ASSERT_EQ(o.status, 0);
    struct stat st {};
    ASSERT_EQ(stat((folder_ + "/velko").c_str(), &st), 0);
    // Only the owner may enter the folder; the mask drops the file type bits from the mode.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    int count = 0;
    EXPECT_EQ(read_text(o.channel, &count), "");  // nothing sent yet: no wait
    EXPECT_EQ(count, -1);
    // Here -1 only means that no line is there yet; the channel stays open and the exchange below
    // works.
    EXPECT_EQ(pipe_in_use(o.channel), 1);
    int length = 5, status = 9;
    const int per_word = 0;
    pipe_write(&o.channel, "hello", &length, &per_word, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(wait_for_input(o.channel), 1);
    EXPECT_EQ(read_text(o.channel, &count), "got hello ");
    EXPECT_EQ(close_record(o.channel), 0);
}

TEST_F(SocketChannelTest, AChildThatEndsWithoutConnectingFailsTheOpenAtOnce) {
    const Opened o = open_child("quit", 3);
    // The open must notice that the child has ended, since no client will ever connect, and it
    // leaves the record free.
    EXPECT_EQ(o.status, -1);
    EXPECT_EQ(pipe_in_use(o.channel), 0);
}

TEST_F(SocketChannelTest, AFolderThatOthersMayEnterIsRefused) {
    ASSERT_EQ(mkdir((folder_ + "/velko").c_str(), 0755), 0);
    // mkdir's mode is cut by the umask; chmod makes sure that others really may enter.
    chmod((folder_ + "/velko").c_str(), 0755);
    OutputCapture out;
    const Opened o = open_child("client", 3);
    EXPECT_EQ(o.status, -1);
    EXPECT_EQ(pipe_in_use(o.channel), 0);
    EXPECT_EQ(out.text(), "(E) No socket for the child process: " + folder_ + "/velko may be entered by other users\n");
}

}  // namespace
