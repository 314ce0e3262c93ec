// The RTF reader on small texts: styles, tables, paragraphs, escapes and
// the destinations it skips.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/core/text/rtf_reader.h"

namespace {

// Parses small RTF sources and compares the resulting runs, in text order, with the expected text
// and style. The helper here also expects the parse to succeed and prints the source when it does
// not, so the text that must be refused goes to read_rtf directly. Where styles do not matter the
// runs are joined first, and such a case does not depend on where one run ends and the next
// begins.
std::vector<RtfRun> runs_of(const std::string &rtf) {
    std::vector<RtfRun> runs;
    EXPECT_TRUE(read_rtf(rtf, &runs)) << rtf;
    return runs;
}

// The text of the runs without their styles.
std::string rtf_plain_text(const std::vector<RtfRun> &runs) {
    std::string text;
    for (const RtfRun &r : runs) text += r.text;
    return text;
}

TEST(RtfReader, StylesMakeRunsAndGroupsRestoreThem) {
    // One space after a control word only ends the word, so the two spaces after \b0 leave one in
    // " back". That \b0 changes nothing, since the closing brace has already ended bold, and no
    // extra run appears.
    const auto runs = runs_of("{\\rtf1\\ansi plain {\\b bold \\i both}\\b0  back\\par next \\ul under\\ulnone .}");
    ASSERT_EQ(runs.size(), 6u);
    EXPECT_EQ(runs[0].text, "plain ");
    EXPECT_FALSE(runs[0].style.bold);
    EXPECT_EQ(runs[1].text, "bold ");
    EXPECT_TRUE(runs[1].style.bold);
    EXPECT_EQ(runs[2].text, "both");
    EXPECT_TRUE(runs[2].style.bold && runs[2].style.italic);
    EXPECT_EQ(runs[3].text, " back\nnext ");  // the group's end brings plain text back
    EXPECT_FALSE(runs[3].style.bold || runs[3].style.italic);
    EXPECT_EQ(runs[4].text, "under");
    EXPECT_TRUE(runs[4].style.underline);
    EXPECT_EQ(runs[5].text, ".");
}

TEST(RtfReader, FontAndColourTablesNameTheRunsFontsAndColours) {
    const auto runs = runs_of(
        "{\\rtf1{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fmodern Courier New;}}"
        "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue128;}"
        "\\f1\\fs32\\cf1 red \\cf2 navy \\cf0\\f0\\fs20 own}");
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, "red ");
    EXPECT_EQ(runs[0].style.font, "Courier New");
    // \fs counts half points: 32 gives 16 points.
    EXPECT_EQ(runs[0].style.points, 16);
    EXPECT_TRUE(runs[0].style.coloured);
    // The table's lone first semicolon is the empty entry 0, which makes red entry 1 and navy
    // entry 2.
    EXPECT_EQ(runs[0].style.rgb, 0xFF0000u);
    EXPECT_EQ(runs[1].style.rgb, 0x000080u);
    EXPECT_EQ(runs[2].text, "own");
    EXPECT_FALSE(runs[2].style.coloured);  // entry 0: the control's colour
    EXPECT_EQ(runs[2].style.font, "Arial");
    EXPECT_EQ(runs[2].style.points, 10);
}

TEST(RtfReader, EscapesAndSkippedDestinations) {
    struct Case {
        const char *rtf, *text;
    };
    const Case cases[] = {
        {"{\\rtf1 a\\{b\\}c\\\\d}", "a{b}c\\d"},
        {"{\\rtf1 caf\\'e9 \\'93q\\'94}", "caf\xC3\xA9 \xE2\x80\x9Cq\xE2\x80\x9D"},
        {"{\\rtf1\\uc1 \\u8364?5}", "\xE2\x82\xAC" "5"},
        {"{\\rtf1 a\\tab b\\line c}", "a\tb\nc"},
        {"{\\rtf1{\\*\\generator Writer;}{\\info{\\title T}}{\\stylesheet{\\s0 Normal;}}shown}", "shown"},
        {"{\\rtf1 x\\unknownword42 y{\\pict\\pngblip 89504e47}z}", "xyz"},
        {"{\\rtf1 line\r\nbreaks\r\n}", "linebreaks"},
    };
    for (const Case &c : cases) EXPECT_EQ(rtf_plain_text(runs_of(c.rtf)), c.text) << c.rtf;
    std::vector<RtfRun> runs;
    EXPECT_FALSE(read_rtf("plain text", &runs));
    EXPECT_TRUE(runs.empty());
    // A damaged text ends where it ends, without a crash.
    EXPECT_EQ(rtf_plain_text(runs_of("{\\rtf1 cut \\'4")), "cut ");
    // The first brace closes the document's group; the surplus ones are ignored and the text after
    // them still counts.
    EXPECT_EQ(rtf_plain_text(runs_of("{\\rtf1 }}}} more")), " more");
}

TEST(RtfReader, OnlyALowerCaseRtfNameIsAFile) {
    EXPECT_TRUE(names_rtf_file("notes.rtf"));
    EXPECT_FALSE(names_rtf_file("report.RTF"));
    EXPECT_FALSE(names_rtf_file("plain"));
    EXPECT_EQ(rich_text_appended("line 1", "line 2"), "line 1\nline 2");
}

}  // namespace
