// The point-record file: records S, L, C and O with the pen fields written
// only when they change, the pending line written at the close, and the
// closing message.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/state/pen_word.h"
#include "model/model_files/point_output.h"

namespace {

// Runs the recout_ calls against a temporary file and compares its full text once recout_close has
// written the last line. A record is held back after its point call, because a pen call that
// follows still adds fields to that same line; the next record or the close sends it out. SetUp
// must come first, since it loads the message file, turns messages on and fixes four decimals, all
// of which the expected strings depend on.
class PointOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        int status = 1;
        message_file_reopen(VELKO_MSG_FILE, &status);
        ASSERT_EQ(status, 0);
        set_messages_suppressed(0);
        set_real_decimals(4);
        char name[] = "/tmp/velko-records-XXXXXX";
        int fd = mkstemp(name);
        ASSERT_GE(fd, 0);
        // Only the unique name is wanted; recout_open opens the file again by that name.
        close(fd);
        path_ = name;
    }
    void TearDown() override { std::remove(path_.c_str()); }

    void open() {
        const std::string name = path_ + ",";
        // The length counts the closing comma, and error starts at -1 so that a call that never
        // sets it fails the check.
        int length = int(name.size()), error = -1;
        recout_open(name.c_str(), &length, &error);
        ASSERT_EQ(error, 0);
    }
    std::string contents() const {
        std::ifstream in(path_);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Packs pen, dash and thickness into one word through forpen, which takes its arguments by
    // address.
    static int pen(int p, int d, int t) {
        int word = 0;
        forpen(&word, &p, &d, &t);
        return word;
    }

    // Bare name without the comma, as the streams, the removal and the closing message need it;
    // open() adds the comma.
    std::string path_;
};

TEST_F(PointOutputTest, RecordsCarryTheirPointsAndOnlyChangedPenFields) {
    const double a[3] = {1, 2, 3}, b[3] = {4, 5, 6}, c[3] = {-1, 0, 0.5};
    open();
    recout_start_point(a);
    int w = 32769;  // pen 1, dash 0, thickness 0: only the pen differs from the opening state
    recout_pen(w);
    recout_line_point(b);
    recout_pen(w);  // same word again: no fields
    recout_two_point_record(a, b);
    // These values come out as M 3 $ 2 T 2: the thickness field is written one higher than the
    // value packed here.
    int w2 = pen(3, 2, 1);
    recout_pen(w2);
    recout_two_point_record_o(b, c);
    int zero = 0, negative = -1;
    // Zero adds A and a negative word adds H, and both land on the O line because no new record
    // has started in between.
    recout_pen(zero);
    recout_pen(negative);
    recout_line_point(c);
    // The last remembered word is still w2, so this adds nothing and the final L line ends after
    // its coordinates.
    recout_pen(w2);  // A and H did not change the remembered pen
    int status = -1;
    recout_close(&status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(contents(),
              "S 1.0000 2.0000 3.0000 M 1\n"
              "L 4.0000 5.0000 6.0000\n"
              "C 1.0000 2.0000 3.0000 4.0000 5.0000 6.0000 M 3 $ 2 T 2\n"
              "O 4.0000 5.0000 6.0000 -1.0000 0.0000 0.5000 A H\n"
              "L -1.0000 0.0000 0.5000\n");
}

TEST_F(PointOutputTest, CloseWritesThePendingLineOrNothingAndReportsTheFile) {
    {
        OutputCapture capture;
        open();
        int status = -1;
        recout_close(&status);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(contents(), "");
        // Closing gives one message, the text of group 2, number 14, followed by a blank and the
        // file name without its comma.
        ASSERT_EQ(capture.lines().size(), 1u);
        char text[100];
        int length = 0, group = 2, number = 14;
        get_message_text(&group, &number, text, &length);
        EXPECT_EQ(capture.lines()[0], std::string(text, size_t(length)) + " " + path_);
    }
    {
        OutputCapture capture;
        // Suppression silences the closing message but not the file: the pending S line is still
        // written, without pen fields as no pen was set.
        set_messages_suppressed(1);
        open();
        const double p[3] = {0, 0, 0};
        recout_start_point(p);
        int status = -1;
        recout_close(&status);
        set_messages_suppressed(0);
        EXPECT_EQ(contents(), "S 0.0000 0.0000 0.0000\n");
        EXPECT_TRUE(capture.lines().empty());
    }
}

TEST_F(PointOutputTest, FileThatCannotBeOpenedSetsTheErrorFlag) {
    OutputCapture capture;
    const std::string name = "/nonexistent-folder/records.txt,";
    // Here error starts at 0, so the 1 expected below must come from the failed open.
    int length = int(name.size()), error = 0;
    recout_open(name.c_str(), &length, &error);
    EXPECT_EQ(error, 1);
}

}  // namespace
