// Message-area output: line building, vel_printf, number formats, listings.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <cstring>
#include <string>
#include <unistd.h>

#include "kernel/state/flags.h"
#include "kernel/messages/output.h"

namespace {

// Text pieces are gathered into a line, which goes to the current sink once a newline or a
// new-line call closes it; OutputCapture stands in as that sink. Further tests cover number
// formats, the recorded line, the listing file that takes lines away from the screen, and the
// error and answer flags. The decimals, the recording switch and the flags are global, so tests
// set them before use or put them back.
TEST(Output, PrintfEndsLinesAtNewlinesAndContinuesPartialLines) {
    OutputCapture out;
    vel_printf("(E) first %d", 1);
    vel_printf(" still first\nsecond\n");
    vel_printf("\n");
    vel_printf("third");
    message_flush();
    EXPECT_EQ(out.lines(), (std::vector<std::string>{"(E) first 1 still first", "second", "", "third"}));
}

// A capture opened inside another (a helper keeping a step quiet) takes
// the lines while it lives and gives the outer capture the rest.
TEST(Output, ACaptureInsideAnotherGivesTheLinesBackWhenItEnds) {
    OutputCapture outer;
    vel_printf("before\n");
    {
        OutputCapture inner;
        vel_printf("inside\n");
        EXPECT_EQ(inner.text(), "inside\n");
    }
    vel_printf("after\n");
    EXPECT_EQ(outer.text(), "before\nafter\n");
}

TEST(Output, NewLineCallsCloseTheLineBeingBuilt) {
    OutputCapture out;
    message_text_out("abc", 3);
    // Closes the line being built, so "abc" ends here, and leaves its own line open for the next
    // piece. A length of -1 takes the text up to its ending zero.
    message_line_out("new line", -1);
    message_text_out(" and more", -1);
    message_line_out("x", 0);  // length 0 only flushes
    output_blank_line();
    message_line_out("last", 4);
    EXPECT_EQ(out.lines(), (std::vector<std::string>{"abc", "new line and more", "", "last"}));
}

TEST(Output, LongLinesReachTheSinkWhole) {
    OutputCapture out;
    std::string long_text;
    for (int i = 0; i < 100; ++i) long_text += "word" + std::to_string(100000 + i);  // 1000 characters
    // No newline is sent here, so "tail" joins the same line, which reaches 4 + 1000 + 4 = 1008
    // characters.
    vel_printf("(E) %s", long_text.c_str());
    vel_printf("%s\n", "tail");
    ASSERT_EQ(out.lines().size(), 1u);
    EXPECT_EQ(out.lines()[0], "(E) " + long_text + "tail");
}

TEST(Output, NumbersFramedByBlanksWithConfiguredDecimals) {
    OutputCapture out;
    set_real_decimals(4);
    message_line_out("v", 1);
    print_integer(-7);
    print_real(2.5);
    double p[3] = {1, -2, 0.125};
    print_point(p);
    // The setting is read at the moment of printing: the numbers already in the line keep four
    // decimals, and 1/3 comes out as 0.33.
    set_real_decimals(2);
    print_real(1.0 / 3.0);
    set_real_decimals(4);
    EXPECT_EQ(out.lines()[0], "v -7  2.5000  1.0000  -2.0000  0.1250  0.33 ");
}

TEST(Output, FormatAtOneBasedPosition) {
    char buf[32];
    std::memset(buf, '.', sizeof buf);
    int len = 0;
    // Writing starts at the third character, so two dots stay in front. The dot after "-42"
    // survives as well, which shows that no ending zero is written.
    EXPECT_EQ(format_integer(-42, buf, 3, &len), 3);
    EXPECT_EQ(len, 3);
    EXPECT_EQ(std::string(buf, 6), "..-42.");
    set_real_decimals(3);
    EXPECT_EQ(format_real(1.5, buf, 1, &len), 6);  // includes one trailing blank
    EXPECT_EQ(std::string(buf, 6), "1.500 ");
    // Too large a value is cut down to 13 and not refused.
    set_real_decimals(99);
    EXPECT_EQ(get_real_decimals(), 13);
    set_real_decimals(4);
}

TEST(Output, PackedTextAndRecordedLine) {
    OutputCapture out;
    int codes[] = {'H', 'i', '!'};
    message_line_out("", 0);
    message_text_out(">", 1);
    print_packed_text(codes, 3);
    // While recording is on, the printed line is also remembered. Lines printed after it is
    // switched off do not replace it, so the null text at the end prints "kept" again.
    set_output_recording(1);
    message_line_out_rec("kept", -1);
    set_output_recording(0);
    message_line_out_rec("not kept", -1);
    message_line_out_rec(nullptr, 0);
    EXPECT_EQ(out.lines(), (std::vector<std::string>{">Hi!", "kept", "not kept", "kept"}));
}

TEST(Output, ListingFileTakesLinesUntilItEnds) {
    std::string path = "/tmp/velko-listing-" + std::to_string(::getpid()) + ".lis";
    OutputCapture out;
    listing_open(0, 0, 1, path.c_str(), int(path.size()));
    EXPECT_EQ(listing_control(3), 1);
    vel_printf("into the listing\n");
    // Sends lines back to the screen without ending the listing; control 1 below resumes it in the
    // same file.
    listing_control(2);
    vel_printf("on the screen\n");
    listing_control(1);
    vel_printf("listing again\n");
    // After this call the file holds both listing lines, and the line that names the file goes to
    // the screen. Only then is the file read.
    listing_write_line(path.c_str(), int(path.size()));
    std::ifstream f(path);
    std::stringstream ss;
    ss << f.rdbuf();
    EXPECT_EQ(ss.str(), "into the listing\nlisting again\n");
    ASSERT_GE(out.lines().size(), 2u);
    EXPECT_EQ(out.lines()[0], "on the screen");
    EXPECT_NE(out.lines()[1].find(path), std::string::npos);  // message (2,14) with the name
    std::remove(path.c_str());
}

TEST(Flags, IfErrorAndPendingRules) {
    set_iferr_state(0);
    EXPECT_EQ(iferr_test_and_mark(), 0);
    // A pending error answers the test just as a flag of 2 does below, and either way the flag
    // becomes 3.
    set_error_pending(1);
    EXPECT_EQ(iferr_test_and_mark(), 1);
    EXPECT_EQ(get_iferr(), 3);
    set_iferr_state(2);
    EXPECT_EQ(get_iferr(), 2);
    EXPECT_EQ(iferr_test_and_mark(), 1);
    EXPECT_EQ(get_iferr(), 3);
    // A 0 is stored as -1, which counts as no.
    set_ifyes(0);
    EXPECT_EQ(get_ifyes(), -1);
    EXPECT_FALSE(ifyes_is_true());
    set_ifyes(5);
    EXPECT_TRUE(ifyes_is_true());
    // Any value but zero is taken as 1, so 7 reads back as 1.
    EXPECT_EQ(set_command_file_running(7), 1);
    EXPECT_EQ(command_file_is_running(), 1);
    set_command_file_running(0);
}

}  // namespace
