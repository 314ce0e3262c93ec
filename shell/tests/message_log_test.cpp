// The message window's line entry, continuation and trimming against a
// fake text control.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "shell/core/text/message_log.h"
#include "shell/testing/shell_probes.h"

namespace {

// A text control that keeps its text and the colour of each line's end.
struct FakeView : MessageView {
    // Newlines plus one, so an empty control counts as one line. The log opens a line with "\r\n",
    // so 700 logged lines give a count of 701.
    int line_count() override { return int(std::count(text.begin(), text.end(), '\n')) + 1; }
    // The argument is the number of leading lines to drop, and each cut falls just after a
    // newline. The argument is also recorded, so a test can tell how often and by how much the log
    // trimmed.
    void remove_lines_before(int line) override {
        size_t at = 0;
        for (int i = 0; i < line && at != std::string::npos; ++i) at = text.find('\n', at) + 1;
        text.erase(0, at);
        removals.push_back(line);
    }
    void append(const std::string &t) override {
        text += t;
        inserted.push_back(t);
    }
    void colour_last_line(uint32_t colour) override { last_line_colour = colour; }
    void colour_insertion(uint32_t) override {}
    std::string text;
    std::vector<std::string> inserted;
    std::vector<int> removals;
    uint32_t last_line_colour = 0;
};

constexpr uint32_t kBlack = 0x000000;

class MessageLogTest : public ::testing::Test {
protected:
    // The learned normal colour outlives a MessageLog, so it is reset on both sides of a test.
    // Otherwise the colour learned in one test would decide what the next one sees.
    void SetUp() override { message_normal_colour_reset(); }
    void TearDown() override { message_normal_colour_reset(); }
};

TEST_F(MessageLogTest, AContinuationInsertsOnlyWhatIsNew) {
    FakeView view;
    MessageLog log(view, 700, kBlack);
    log.line("abc", 1, kMessageTextColour);
    // The second argument 0 continues the current line, so no "\r\n" is inserted and the earlier
    // text is not sent again; 1 opens a new line.
    log.line("def", 0, kMessageTextColour);
    EXPECT_EQ(view.text, "\r\nabcdef");
    EXPECT_EQ(view.inserted, (std::vector<std::string>{"\r\nabc", "def"}));
    log.line("next", 1, kMessageTextColour);
    EXPECT_EQ(view.text, "\r\nabcdef\r\nnext");
}

TEST_F(MessageLogTest, ErrorAndWarningLinesKeepTheirColourAndTheNormalColourIsLearnedOnce) {
    FakeView view;
    MessageLog log(view, 700, kBlack);
    // An error line first: its colour must not become the normal one.
    log.line(" Syntax error", 1, kMessageErrorColour);
    EXPECT_EQ(view.last_line_colour, kMessageErrorColour);
    // Before anything is learned, the normal colour reads as kMessageTextColour itself. The first
    // plain line then replaces it with kBlack, the value given to the log's constructor.
    EXPECT_EQ(message_normal_colour(), kMessageTextColour);
    log.line("plain", 1, kMessageTextColour);
    EXPECT_EQ(message_normal_colour(), kBlack);
    EXPECT_EQ(view.last_line_colour, kBlack);
    log.line(" careful", 1, kMessageWarningColour);
    EXPECT_EQ(view.last_line_colour, kMessageWarningColour);
    // An explicit colour is applied to its own line as it stands, and the colour learned earlier
    // remains kBlack.
    log.line("later", 1, 0x123456);
    EXPECT_EQ(message_normal_colour(), kBlack);
    EXPECT_EQ(view.last_line_colour, 0x123456u);
}

TEST_F(MessageLogTest, AFullBufferDropsAQuarterAtOnce) {
    FakeView view;
    MessageLog log(view, 700, kBlack);
    for (int i = 1; i <= 700; ++i) log.line("line " + std::to_string(i), 1, kMessageTextColour);
    EXPECT_TRUE(view.removals.empty());
    log.line("line 701", 1, kMessageTextColour);
    EXPECT_EQ(view.removals, (std::vector<int>{175}));
    EXPECT_EQ(view.line_count(), 701 - 175 + 1);
    log.line("line 702", 1, kMessageTextColour);
    EXPECT_EQ(view.removals.size(), 1u);
}

TEST_F(MessageLogTest, LongContinuationsStopAtTheLineBuffer) {
    FakeView view;
    MessageLog log(view, 700, kBlack);
    log.line(std::string(1000, 'a'), 1, kMessageTextColour);
    log.line(std::string(100, 'b'), 0, kMessageTextColour);
    // The 2 is the leading "\r\n", which does not count against the buffer. The 1000 and 100
    // characters offered are cut to kMessageLineBuffer - 1 for the line as a whole, not for each
    // call.
    EXPECT_EQ(view.text.size(), 2u + size_t(kMessageLineBuffer - 1));
}

}  // namespace
