// The message file and the printers of numbered messages and error lines.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

#include "kernel/state/flags.h"
#include "kernel/messages/message_catalog.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"

namespace {

// A catalogue of its own, so that the tests do not depend on the texts of
// the program's message file.
class MessagesTest : public ::testing::Test {
protected:
    // Parses the source, encodes the entries, writes them to a file and opens that file as the
    // current catalogue. The flags are global and may carry values from an earlier test, so they
    // are cleared too.
    void SetUp() override {
        std::string error;
        auto entries = velko::parse_message_source(
            "# test catalogue\n"
            "1 1 (E) syntax error:\n"
            "2 15 (E) error:\n"
            "3 14 (E) value out of range\n"
            "4 14 allowed range:\n"
            "4 53 (E) no listing file is set\n"
            "5 7 (E) cannot divide\n"
            "5 9 \n"
            "12 3 " + std::string(80, 'x') + "\n",
            &error);
        // A rejected source gives an empty list, so the error text is checked before anything is
        // encoded.
        ASSERT_TRUE(error.empty()) << error;
        auto bytes = velko::build_message_file(entries);
        // The process id keeps test runs going on at the same time from writing to the same file.
        path_ = std::string("/tmp/velko-msg-test-") + std::to_string(::getpid()) + ".msg";
        // The stream is a temporary, destroyed at the end of this statement. That flushes and
        // closes the file before message_file_reopen reads it.
        std::ofstream(path_, std::ios::binary).write(reinterpret_cast<const char *>(bytes.data()), long(bytes.size()));
        // Starts at a value other than 0, so a call that never sets the status cannot pass for a
        // success.
        int status = -1;
        message_file_reopen(path_.c_str(), &status);
        ASSERT_EQ(status, 0);
        set_messages_suppressed(0);
        set_command_file_running(0);
        set_iferr_state(0);
        clear_typed_input();
    }
    void TearDown() override {
        message_file_close();
        std::remove(path_.c_str());
    }
    std::string path_;
};

// Fetches one text into a buffer that holds the longest text, 80 characters, and its ending zero.
// Every call also checks that the returned length agrees with the terminated string, which covers
// the absent messages with length 0.
std::string text_of(int g, int n) {
    char buf[96];
    int len = get_message_text_by_value(g, n, buf);
    EXPECT_EQ(len, int(std::string(buf).size()));
    return buf;
}

TEST_F(MessagesTest, RecordsAreEightyFourBytesAndTextsRoundTrip) {
    std::ifstream f(path_, std::ios::binary | std::ios::ate);
    // The stream was opened at its end, so tellg gives the file size, which must be a whole number
    // of records.
    EXPECT_EQ(long(f.tellg()) % 84, 0);
    EXPECT_EQ(text_of(5, 7), "(E) cannot divide");
    EXPECT_EQ(text_of(12, 3), std::string(80, 'x'));
    // This form takes the numbers by address and returns the length through its last argument;
    // "(E) no listing file is set" has 26 characters.
    int g = 4, n = 53, len = -1;
    char buf[96];
    get_message_text(&g, &n, buf, &len);
    EXPECT_EQ(len, 26);
}

TEST_F(MessagesTest, AbsentMessagesGiveEmptyTextButPrintWhichWasMeant) {
    EXPECT_EQ(text_of(5, 8), "");    // a gap inside a group
    EXPECT_EQ(text_of(5, 9), "");    // an empty text
    EXPECT_EQ(text_of(5, 100), "");  // past the group's end
    EXPECT_EQ(text_of(40, 1), "");   // no such group
    EXPECT_EQ(text_of(0, 0), "");
    OutputCapture out;
    print_message_by_value(40, 1);
    ASSERT_EQ(out.lines().size(), 1u);
    EXPECT_EQ(out.lines()[0], "Message not found: 40 1");
}

TEST_F(MessagesTest, NewLineAndContinuationForms) {
    OutputCapture out;
    print_message_by_value(5, 7);
    // The continuation joins the open line after one blank, and the integer brings its own blanks.
    // The next print_message closes that line before starting its own, so two lines come out.
    print_message_cont_by_value(4, 14);
    print_integer(12);
    int g = 2, n = 15;
    print_message(&g, &n);
    EXPECT_EQ(out.text(), "(E) cannot divide allowed range: 12 \n(E) error:\n");
}

TEST_F(MessagesTest, SuppressionSilencesNumberedMessages) {
    OutputCapture out;
    set_messages_suppressed(1);
    print_message_by_value(5, 7);
    print_message_cont_by_value(5, 7);
    report_error_code("a.mod", 5, 1, 2);
    EXPECT_EQ(get_iferr(), 1);  // the flag is set even when nothing is printed
    set_messages_suppressed(0);
    EXPECT_TRUE(out.lines().empty());
}

TEST_F(MessagesTest, ErrorWithInputQuotesRestOfLineAndSetsFlagTwo) {
    OutputCapture out;
    // Counted from one, position 10 is the first Z, and the message quotes the input from there to
    // the end of the line.
    set_typed_input_line("LINE 1,2 ZZ", 10);
    int g = 1, n = 1;
    print_error_with_input(g, n);
    EXPECT_EQ(get_iferr(), 2);
    ASSERT_EQ(out.lines().size(), 1u);
    EXPECT_EQ(out.lines()[0], "(E) syntax error: ZZ");

    // Silent while messages are suppressed inside a command file, flag still 2.
    set_iferr_state(0);
    set_messages_suppressed(1);
    set_command_file_running(1);
    print_error_with_input(g, n);
    print_syntax_error_text("abc", 3);
    EXPECT_EQ(get_iferr(), 2);
    // Still the one line printed before the suppression.
    EXPECT_EQ(out.lines().size(), 1u);
    set_command_file_running(0);
    set_messages_suppressed(0);

    // The length limits the quoted text, so 2 characters of "abc" give "ab". The flag stood at 2
    // before these two calls and ends at 1.
    print_syntax_error_text("abc", 2);
    print_error_text("oops", 4);
    EXPECT_EQ(get_iferr(), 1);
    EXPECT_EQ(out.lines().back(), "(E) error: oops");
    EXPECT_EQ(out.lines()[1], "(E) syntax error: ab");
}

TEST_F(MessagesTest, RangeMessage) {
    OutputCapture out;
    // Both bounds belong to the range, so 5 passes in 1 to 5 and prints nothing. For 0 the result
    // is 0, and messages (3, 14) and (4, 14) share a line with the two bounds.
    EXPECT_EQ(check_range_message(5, 1, 5), 1);
    EXPECT_EQ(check_range_message(0, 1, 5), 0);
    EXPECT_EQ(out.text(), "(E) value out of range allowed range: 1 5\n");
}

TEST_F(MessagesTest, ObsoleteCommandBecomesMessageLinesInTextMode) {
    OutputCapture out;
    EXPECT_EQ(report_obsolete_command("FAULTS", "CHECK"), 0);
    EXPECT_EQ(out.text(), "FAULTS:  this command is\nobsolete in this version 11.5.0.\nSEE:  CHECK command\n");
}

TEST_F(MessagesTest, DamagedOrMissingFileKeepsCurrentCatalogue) {
    std::string bad = path_ + ".bad";
    std::ofstream(bad, std::ios::binary) << "not a message file at all";
    int status = 0;
    // A file that can be opened but not understood and a file that is absent both give status 1,
    // and message (5, 7) must still answer from the catalogue opened in SetUp.
    message_file_reopen(bad.c_str(), &status);
    EXPECT_EQ(status, 1);
    message_file_reopen("/nonexistent/velko.msg", &status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(text_of(5, 7), "(E) cannot divide");
    std::remove(bad.c_str());
}

TEST(MessageSource, RejectsBadLines) {
    struct Case {
        const char *source;
        const char *error_part;
    } cases[] = {
        {"1 x text\n", "message number"},
        {"1 1 ok\n1 1 again\n", "repeated"},
        {"300 1 big group\n", "range"},
        {"1 2 ok\n1 3 " "012345678901234567890123456789012345678901234567890123456789012345678901234567890\n",
         "80"},
    };
    for (const Case &c : cases) {
        std::string error;
        // One bad line rejects the whole source: "1 1 ok" is valid by itself, yet the list comes
        // back empty because its number is used again.
        EXPECT_TRUE(velko::parse_message_source(c.source, &error).empty()) << c.source;
        EXPECT_NE(error.find(c.error_part), std::string::npos) << error;
    }
}

// Runs without the fixture, on the program's own message file, so it has to open and close the
// catalogue itself.
TEST(ProgramMessageFile, BuiltCatalogueHasThePromptMessage) {
    int status = -1;
    message_file_reopen(VELKO_MSG_FILE, &status);
    ASSERT_EQ(status, 0);
    char buf[96];
    EXPECT_EQ(get_message_text_by_value(6, 1, buf), 7);
    EXPECT_STREQ(buf, "Command");
    message_file_close();
}

}  // namespace
