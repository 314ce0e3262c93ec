// The expansion of item texts: placeholders, scale factors, file-include
// lines.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "graphics/text/stroke_font.h"
#include "graphics/text/text_expand.h"
#include "kernel/messages/output.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

struct Expanded {
    std::vector<int> lengths;
    std::string text;
    int count = -1, display = -1, widest = -1;
    std::string line(int k) const {
        int at = 0;
        for (int j = 0; j < k; ++j) at += lengths[size_t(j)];
        return text.substr(size_t(at), size_t(lengths[size_t(k)]));
    }
};

Expanded expand(const std::vector<std::pair<std::string, bool>> &lines, const std::string &value) {
    std::string text;
    std::vector<int> lengths;
    for (const auto &l : lines) {
        text += l.first;
        lengths.push_back(l.second ? -int(l.first.size()) : int(l.first.size()));
    }
    Expanded e;
    expand_text_variables(int(lines.size()), lengths.data(), text.data(), value.data(), int(value.size()), &e.count,
                          &e.lengths, &e.text, &e.display, &e.widest);
    return e;
}

TEST(TextExpand, PlaceholdersOfFlaggedLinesOnly) {
    const int decimals = get_real_decimals();
    set_real_decimals(2);
    struct Case {
        const char *line;
        bool flagged;
        const char *value;
        const char *out;
    } cases[] = {
        {"L=#", true, "12.5", "L=12.5"},
        {"L=#", false, "12.5", "L=#"},          // an unflagged line is copied
        {"#[2]", true, "3", "6.00"},            // scaled, configured decimals, no trailing blank
        {"a#b#", true, "xy", "axybxy"},         // every placeholder inserts the value
        {"#[10] #", true, "1.5", "15.00 1.5"},  // a scaled one does not shorten the later one
        {"L=#", true, "", "L="},                // no value text: "#" drops
    };
    for (const Case &c : cases) {
        Expanded e = expand({{c.line, c.flagged}}, c.value);
        ASSERT_EQ(e.count, 1) << c.line;
        EXPECT_EQ(e.line(0), c.out) << c.line << " with " << c.value;
        EXPECT_EQ(e.display, 1);
        EXPECT_EQ(e.widest, int(std::string(c.out).size()));
    }
    set_real_decimals(decimals);
}

// Included files are read from the working folder (here a fresh folder
// made current for the test); a file outside the allowed folders is never
// opened and its line counts as an ordinary one.
TEST(TextExpand, FileIncludeLineCountsTheFilesLines) {
    char folder[] = "/tmp/velko_text_expand_XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    char previous[4096];
    ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
    ASSERT_EQ(chdir(folder), 0);
    FILE *f = std::fopen("lines.txt", "w");
    for (int k = 0; k < 10; ++k) std::fprintf(f, "%s\n", k == 4 ? std::string(40, 'w').c_str() : "short");
    std::fclose(f);
    ASSERT_EQ(mkdir("inner", 0700), 0);
    std::fclose(std::fopen("inner/other.txt", "w"));

    const std::string include = "$lines.txt  ";
    Expanded e = expand({{"first", false}, {include, false}, {"third", true}}, "");
    EXPECT_EQ(e.count, 3);
    EXPECT_EQ(e.display, 12);  // two ordinary lines and the file's ten
    EXPECT_GE(e.widest, 40);
    EXPECT_EQ(e.line(1), include);  // the "$" line itself is kept

    // From a folder below, the file above lies outside the working folder.
    ASSERT_EQ(chdir("inner"), 0);
    const std::string outside = std::string("$") + folder + "/lines.txt";
    Expanded refused = expand({{outside, false}}, "");
    EXPECT_EQ(refused.display, 1);
    EXPECT_EQ(refused.widest, int(outside.size()));
    // The folder of the loaded font file is allowed too.
    char real[4096];
    ASSERT_NE(realpath(folder, real), nullptr);
    const std::string font_before = font_table().names[1];
    font_table().names[1] = std::string(real) + "/own.fnt";
    EXPECT_EQ(expand({{outside, false}}, "").display, 10);
    font_table().names[1] = font_before;
    ASSERT_EQ(chdir(previous), 0);
    unlink((std::string(folder) + "/inner/other.txt").c_str());
    rmdir((std::string(folder) + "/inner").c_str());
    unlink((std::string(folder) + "/lines.txt").c_str());
    rmdir(folder);

    // A file that cannot be read: the line counts as an ordinary one, and
    // the failure is reported with the file's name (a line of its own, not
    // left open for whatever is printed next).
    OutputCapture capture;
    Expanded missing = expand({{"$/nonexistent/velko/none.txt", false}}, "");
    EXPECT_EQ(missing.display, 1);
    EXPECT_EQ(missing.widest, int(std::string("$/nonexistent/velko/none.txt").size()));
    const std::vector<std::string> &lines = capture.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("(E) ", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find("/nonexistent/velko/none.txt"), std::string::npos) << lines[0];
}

}  // namespace
