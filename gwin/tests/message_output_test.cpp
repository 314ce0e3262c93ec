// Message output: the colours GIF_message gives by a line's prefix, lines
// continued over several pieces, and the route of the kernel's lines that
// brings a long line to the message window whole, in pieces of at most 255
// characters.
#include <gtest/gtest.h>

#include <string>

#include "gwin/message_output.h"
#include "kernel/messages/output.h"
#include "recording_shell.h"

namespace {

class MessageOutput : public ::testing::Test {
protected:
    void SetUp() override {
        gwin_set_shell(&shell_);
        gwin_message_reset();
    }
    // The flush comes first, while the route and shell_ are still in place; the shell pointer is
    // cleared before the fixture, which owns shell_, is destroyed.
    void TearDown() override {
        message_flush();
        gwin_route_messages(0);
        gwin_set_shell(nullptr);
        gwin_message_reset();
    }
    // The pieces as "text|ends_line|colour" (colour "-" for the default).
    std::vector<std::string> shown() const {
        std::vector<std::string> out;
        for (const auto &p : shell_.pieces) {
            char colour[16] = "-";
            if (p.coloured) std::snprintf(colour, sizeof colour, "%06X", unsigned(p.colour));
            out.push_back(p.text + "|" + std::to_string(p.ends_line) + "|" + colour);
        }
        return out;
    }
    RecordingShell shell_;
};

// A recognised prefix is cut from the text, so "(E)" alone still gives a red piece, with empty
// text. One character before it, a star or a blank, leaves the text whole and the colour default.
TEST_F(MessageOutput, OnlyAnExactLeadingPrefixColoursTheLine) {
    GIF_message("(E) bad value", 1);
    GIF_message("(W) careful", 1);
    GIF_message("*(E) window 3 does not exist.", 1);
    GIF_message(" (E) not at the start", 1);
    GIF_message("(E)", 1);
    GIF_message("plain", 1);
    EXPECT_EQ(shown(), (std::vector<std::string>{" bad value|1|FF0000", " careful|1|0000FF",
                                                 "*(E) window 3 does not exist.|1|-", " (E) not at the start|1|-",
                                                 "|1|FF0000", "plain|1|-"}));
}

// The second argument 0 leaves the line open. Its first piece settles the colour: "(E)" inside an
// open blue line stays as text, and "(W)" after the plain "next" colours nothing.
TEST_F(MessageOutput, PiecesThatContinueALineKeepItsColourAndItsText) {
    GIF_message("(W) first", 0);
    GIF_message("(E) still the same line", 1);
    GIF_message("next", 0);
    GIF_message("(W) continued", 1);
    EXPECT_EQ(shown(), (std::vector<std::string>{" first|0|0000FF", "(E) still the same line|1|0000FF", "next|0|-",
                                                 "(W) continued|1|-"}));
}

TEST_F(MessageOutput, KernelLinesReachTheWindowWholeInPiecesOfAtMost255) {
    gwin_route_messages(1);
    // 252 characters, then "(E)" exactly where the second piece starts.
    std::string text = std::string(252, 'x') + "(E)" + std::string(697, 'y') + "(W)" + std::string(42, 'z');
    // 252 + 3 + 697 + 3 + 42 is 997, and the leading "(E)" printed below makes 1000.
    ASSERT_EQ(text.size() + 3, 1000u);
    // No newline yet: these 503 characters and the next 497 must arrive as one line.
    vel_printf("(E)%s", text.substr(0, 500).c_str());
    vel_printf("%s\n", text.substr(500).c_str());
    vel_printf("\n");
    vel_printf("partial");
    vel_printf(" done\n");
    std::string joined;
    int lines = 0;
    for (const auto &p : shell_.pieces) {
        EXPECT_LE(p.text.size(), size_t(kMessagePieceMax));
        // The count rises only after this check, so the piece that ends the first line is still
        // checked and joined.
        if (lines == 0) {
            EXPECT_TRUE(p.coloured);
            EXPECT_EQ(p.colour, kMessageRed);
            joined += p.text;
        }
        lines += p.ends_line;
    }
    EXPECT_EQ(joined, text);
    EXPECT_EQ(lines, 3);
    // Stops the test before size() - 2 could wrap around.
    ASSERT_GE(shell_.pieces.size(), 2u);
    EXPECT_EQ(shell_.pieces[shell_.pieces.size() - 2].text, "");
    EXPECT_EQ(shell_.pieces.back().text, "partial done");
    EXPECT_FALSE(shell_.pieces.back().coloured);
}

}  // namespace
