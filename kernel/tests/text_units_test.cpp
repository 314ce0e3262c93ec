// Text units: lines read with tabs, CR LF, NULs and over-long lines, lines
// written, and the step back over the last record.
#include <string>
#include <vector>

#include "file_layer_fixture.h"
#include "kernel/file_layer/file_status.h"
#include "kernel/file_layer/text_units.h"

namespace {

using TextUnitsTest = FileLayerTest;

int open_text(const char *name) {
    int mode = 0, text = 1, unit = 0, status = -1;
    mfopen(name, &mode, &text, &unit, &status);
    EXPECT_EQ(status, 0) << name;
    return unit;
}

// Reads one line in the character form; the text or "<n>" for a result n < 0.
std::string read_packed(int unit, int max) {
    std::vector<char> buf(size_t(max) + 8, '#');
    int packed = 0;
    int n = mf_read_text(unit, buf.data(), max, packed);
    return n < 0 ? "<" + std::to_string(n) + ">" : std::string(buf.data(), size_t(n));
}

TEST_F(TextUnitsTest, LinesAreCleanedAsTheyAreRead) {
    std::string over(300, 'w');
    write_file("in.txt", std::string("a\tb\r\nno\0nul\n\nplain\n", 19) + over + "\nlast");
    struct Case {
        int max;
        const char *text;
    } cases[] = {
        {80, "a    b"},   // a tab becomes four blanks, CR LF ends the line
        {80, "nonul"},    // NUL characters are dropped
        {80, ""},         // an empty line has length 0
        {3, "pla"},       // cut at the maximum length
        {400, nullptr},   // the 300 characters, placeholder
        {80, "last"},     // the last line without its newline
    };
    int unit = open_text("in.txt");
    for (const Case &c : cases) EXPECT_EQ(read_packed(unit, c.max), c.text ? c.text : over);
    EXPECT_EQ(read_packed(unit, 80), "<-1>");  // end of the file
}

TEST_F(TextUnitsTest, AtTheMaximumLengthATabGivesFewerBlanks) {
    write_file("tab.txt", "ab\tc\n");
    int unit = open_text("tab.txt");
    EXPECT_EQ(read_packed(unit, 4), "ab  ");
}

TEST_F(TextUnitsTest, CharacterFormIsFollowedByABlankAndNul) {
    write_file("b.txt", "xy\n");
    int unit = open_text("b.txt");
    char buf[8];
    int max = 8, packed = 0;
    ASSERT_EQ(mf_read_text(unit, buf, max, packed), 2);
    EXPECT_EQ(std::string(buf), "xy ");
}

TEST_F(TextUnitsTest, UnpackedLinesGiveOneCodePerWord) {
    std::string long_line(257, 'q');
    write_file("u.txt", "Hi\t!\n" + long_line + "\n" + std::string(256, 'r') + "\nafter\n");
    int unit = open_text("u.txt");
    int words[300];
    int max = 300, unpack = 1;
    ASSERT_EQ(mf_read_text(unit, words, max, unpack), 7);
    const int expect[] = {'H', 'i', ' ', ' ', ' ', ' ', '!', ' '};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(words[i], expect[i]) << i;
    EXPECT_EQ(mf_read_text(unit, words, max, unpack), -1);   // 257 characters are too many
    EXPECT_EQ(mf_read_text(unit, words, max, unpack), 256);  // 256 are not; the line was passed over
    ASSERT_EQ(mf_read_text(unit, words, max, unpack), 5);
    EXPECT_EQ(words[0], 'a');
}

TEST_F(TextUnitsTest, WrittenLinesAndStepBackOverTheLastRecord) {
    int unit = 0, status = -1, zero = 0, one = 1;
    mfcre("out.txt", &zero, &one, &unit, &status);
    ASSERT_EQ(status, 0);
    int n = 5;
    mfwtex(unit, "first", n, zero, &status);
    const int codes[3] = {'a', 'b', 'c'};
    n = 3;
    mfwtex(unit, codes, n, one, &status);  // one character per word
    EXPECT_EQ(status, 0);
    mf_rewind(&unit, &status);
    EXPECT_EQ(read_packed(unit, 80), "first");
    EXPECT_EQ(read_packed(unit, 80), "abc");
    mf_step_back(unit, zero, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(read_packed(unit, 80), "abc");  // the same record again
    mf_flush(&unit, &status);
    EXPECT_EQ(read_file("out.txt"), "first\nabc\n");
}

TEST_F(TextUnitsTest, WordUnitsAreNotTextUnits) {
    write_file("w.bin", "line\n");
    int mode = 0, text = 0, unit = 0, status = -1, n = 1, zero = 0;
    mfopen("w.bin", &mode, &text, &unit, &status);
    char buf[16];
    int max = 16;
    EXPECT_EQ(mf_read_text(unit, buf, max, zero), -1);
    mfwtex(unit, "x", n, zero, &status);
    EXPECT_EQ(status, kFileWrongKind);
}

}  // namespace
