// LOWER and UPPER, MERGE, PROTECTION and SORT on real files: rewrites in
// place keep the access rights, a model file is no merge source, and sort
// keys follow the column ranges with line ends compared as the end.
#include "commands/files/tests/file_utilities_fixture.h"

#include <cstring>
#include <vector>

#include "commands/files/utilities/text_utilities.h"
#include "kernel/state/settings.h"

namespace {

std::string marked(const std::string &n) { return n + ","; }

int change_case(int op, const std::string &a, const std::string &b = "") {
    const std::string x = marked(a), y = b.empty() ? "" : marked(b);
    return text_file_change_case(op, x.c_str(), int(x.size()), y.c_str(), int(y.size()));
}

int sort(const std::string &name, int c, int d, int s, std::vector<int> ranges) {
    const std::string x = marked(name);
    return text_file_sort(x.c_str(), int(x.size()), c, d, s, ranges.data(), int(ranges.size() / 2));
}

TEST_F(FileUtilitiesTest, CaseChangesKeepRightsAndLineEnds) {
    write("a.dat", "Mixed Case\r\n\nline 'Two'\n");
    ::chmod("a.dat", 0640);
    EXPECT_EQ(change_case(2, "a.dat"), 0);
    EXPECT_EQ(read("a.dat"), "MIXED CASE\r\n\nLINE 'TWO'\n");
    EXPECT_EQ(mode_of("a.dat"), 0640);
    EXPECT_EQ(change_case(1, "a.dat", "b.dat"), 0);
    EXPECT_EQ(read("b.dat"), "mixed case\r\n\nline 'two'\n");
    EXPECT_EQ(read("a.dat"), "MIXED CASE\r\n\nLINE 'TWO'\n");
    // A file the user may not write stays as it was.
    ::chmod("b.dat", 0440);
    if (::access("b.dat", W_OK) != 0) {
        EXPECT_EQ(change_case(2, "b.dat"), 1);
        EXPECT_EQ(read("b.dat"), "mixed case\r\n\nline 'two'\n");
    }
    EXPECT_EQ(names(), (std::set<std::string>{"a.dat", "b.dat"}));  // no temporary file left
}

TEST_F(FileUtilitiesTest, MergeJoinsTextFilesAndRefusesModelFiles) {
    write("x.cmd", "first\nno end");
    write("y.cmd", "last\n");
    const char *sources[] = {"x.cmd", "gone.cmd", "y.cmd"};
    const int lengths[] = {5, 8, 5};
    EXPECT_EQ(file_merge("all.cmd", 7, sources, lengths, 3), 0);
    EXPECT_EQ(read("all.cmd"), "first\nno end\nlast\n");
    // A binary model file (its first word is a layout mark) ends the merge
    // and the target stays as it was.
    const int mark = 22102;  // the mark of the current model-file layout
    std::string model(reinterpret_cast<const char *>(&mark), 4);
    model += std::string(8, '\0');
    write("m.cmd", model);
    const char *with_model[] = {"y.cmd", "m.cmd"};
    const int model_lengths[] = {5, 5};
    EXPECT_EQ(file_merge("all.cmd", 7, with_model, model_lengths, 2), 6);
    EXPECT_EQ(read("all.cmd"), "first\nno end\nlast\n");
}

TEST_F(FileUtilitiesTest, ProtectionTextOfTheRights) {
    write("a.mod", "x");
    struct Case {
        int mode;
        const char *text;
    } cases[] = {{0644, "O:RW-,G:R--,W:R--"}, {0751, "O:RWE,G:R-E,W:--E"}, {0000, "O:---,G:---,W:---"}};
    for (const Case &c : cases) {
        ::chmod("a.mod", mode_t(c.mode));
        char text[64] = {};
        EXPECT_EQ(file_protection_inquire("a.mod,", 6, text), 0);
        EXPECT_STREQ(text, c.text);
    }
    char text[64] = {};
    EXPECT_NE(file_protection_inquire("none.mod,", 9, text), 0);
}

TEST_F(FileUtilitiesTest, SortOnColumnRanges) {
    write("f.dat", "b\n\nab\nB\nA\nabc\n");
    EXPECT_EQ(sort("f.dat", 0, 0, 0, {}), 0);
    // Case counts not: A, ab and abc by their ends; b and B keep their order.
    EXPECT_EQ(read("f.dat"), "A\nab\nabc\nb\nB\n");
    EXPECT_EQ(sort("f.dat", 1, 0, 0, {}), 0);
    EXPECT_EQ(read("f.dat"), "A\nB\nab\nabc\nb\n");
    // Descending on columns 2..3: a line that ends inside the range sorts
    // as the end of line, and equal keys sort by length.
    write("g.dat", "x9zz\nx1\nx9\nx12\ny9\n");
    EXPECT_EQ(sort("g.dat", 0, 1, 0, {2, 3}), 0);
    EXPECT_EQ(read("g.dat"), "x9zz\nx9\ny9\nx12\nx1\n");
    // Blanks skipped.
    write("h.dat", "a c\nab\n");
    EXPECT_EQ(sort("h.dat", 0, 0, 1, {1, 3}), 0);
    EXPECT_EQ(read("h.dat"), "ab\na c\n");
    // A range that starts at 0 or runs backwards sorts nothing.
    write("k.dat", "b\na\n");
    for (const std::vector<int> &bad : {std::vector<int>{0, 5}, std::vector<int>{5, 2}, std::vector<int>{1, 133}}) {
        set_iferr(0);
        EXPECT_EQ(sort("k.dat", 0, 0, 0, bad), 1);
        EXPECT_EQ(get_iferr(), 1);
        EXPECT_EQ(read("k.dat"), "b\na\n");
    }
}

TEST_F(FileUtilitiesTest, SortKeepsAHeaderLineWithTheCompatibilitySwitch) {
    write("f.dat", "# header\nc\n# note\na\n");
    vel_putenv("PATCH3673=1");
    EXPECT_EQ(sort("f.dat", 0, 0, 0, {}), 0);
    vel_putenv("PATCH3673=0");
    EXPECT_EQ(read("f.dat"), "# header\na\nc\n");
}

}  // namespace
