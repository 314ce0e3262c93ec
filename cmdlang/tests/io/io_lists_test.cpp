// Tests of the I/O list executor's edge cases through typed statements:
// numbered targets and empty fields, the H form keeping comment lines, the
// line mode going on to the next line, the continuation option off,
// numbered points outside the declared ones, over-long lists, ENCODE into
// numbered strings, and the channel hooks that the link layer fills.
#include <unistd.h>

#include <climits>
#include <fstream>
#include <string>
#include <vector>

#include "cmdlang/io/io_lists.h"
#include "cmdlang/io/io_statements.h"
#include "cmdlang/io/io_units.h"
#include "cmdlang/testing/cmdlang_testing.h"
#include "cmdlang/variables/variable_exports.h"
#include "cmdlang/tests/grammar_fixture.h"
#include "kernel/state/variable_state.h"

namespace {

// A process channel 2 that hands out its lines and keeps what is written.
struct FakeChannel {
    std::vector<std::string> lines;
    size_t next = 0;
    std::vector<std::string> written;
};
FakeChannel g_channel;

class IoListsTest : public GrammarTest {
protected:
    void SetUp() override {
        GrammarTest::SetUp();
        ASSERT_NE(getcwd(cwd_, sizeof cwd_), nullptr);
        ASSERT_EQ(chdir(dir_.c_str()), 0);
        io_units_reset();
        io_lists_reset();
        io_statements_reset();
        g_channel = FakeChannel{};
    }
    void TearDown() override {
        io_units_reset();
        io_channel_hooks() = IoChannelHooks{};
        EXPECT_EQ(chdir(cwd_), 0);
        GrammarTest::TearDown();
    }
    static void data(const char *name, const char *text) { std::ofstream(name) << text; }
    static std::string str(const char *name) {
        char text[256] = {};
        hst_get_str(name, 0, text);
        return text;
    }
    static double num(const char *name) {
        double v = -1;
        hst_get_num(name, 0, &v);
        return v;
    }
    char cwd_[PATH_MAX] = {};
};

TEST_F(IoListsTest, FieldsTargetsAndLines) {
    type({"numerics v1\\v3, a, b", "strings s1\\s3", "points p1\\p2"});
    // An empty field gives a numbered V target 0.
    type({"decode ',5' : v1\\v2"});
    EXPECT_EQ(num("V1"), 0);
    EXPECT_EQ(num("V2"), 5);
    // The H form keeps a comment line, the line mode passes it over.
    data("notes.dat", "# remark\n7 8\n");
    type({"input #1, notes", "read #1, h s1", "rewind", "read #1, l s2"});
    EXPECT_EQ(str("S1"), "# remark");
    EXPECT_EQ(str("S2"), "7 8");
    // A used-up line: the line mode goes on to the next line; with the
    // continuation option off a number does not.
    data("rows.dat", "1\nrest of it\n2\n3\n");
    type({"input #2, rows", "read #2, a, l s3"});
    EXPECT_EQ(num("A"), 1);
    EXPECT_EQ(str("S3"), "rest of it");
    stmt_wraparound(0);
    type({"b = 9", "read #2, a, b"});
    EXPECT_EQ(num("A"), 2);
    EXPECT_EQ(num("B"), 9);
    stmt_wraparound(1);
    // A sum in a field.
    type({"decode '2+3 10-4' : a, b"});
    EXPECT_EQ(num("A"), 5);
    EXPECT_EQ(num("B"), 6);
}

TEST_F(IoListsTest, RefusalsAndLimits) {
    type({"points p1\\p2"});
    set_highest_numbered_vars(0, 0, 2);
    EXPECT_EQ(type({"decode '1 2 3' : p[3\\3]"}), "(E) No such numbered point variable, number 3\n");
    // More than 131 items: the rest is refused with the message; the line
    // goes on into a second line past 255 characters.
    type({"output #1, many"});
    {
        OutputCapture out;
        stmt_io_begin();
        stmt_io_source(0, 1);
        for (int i = 0; i < 132; ++i) stmt_write_item(0, "x", 0, 0, 3);
        stmt_write_end();
        EXPECT_EQ(out.text(), " String too long for I/O list \n");
    }
    EXPECT_EQ(type({"output #1"}), "Output file closed\n");
    std::ifstream in("many.dat");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].size(), 255u);
    EXPECT_EQ(lines[1], "x x x");
}

TEST_F(IoListsTest, EncodeIntoNumberedStringsGoesOnToTheNext) {
    type({"strings s1\\s3", "s3 = 'keep'"});
    const std::string word(100, 'w');
    type({"s2 = '" + word + "'", "encode s1 = s2, s2"});
    EXPECT_EQ(str("S1").size(), 131u);
    EXPECT_EQ(str("S2"), std::string(70, 'w'));
    EXPECT_EQ(str("S3"), "keep");
}

TEST_F(IoListsTest, ChannelsGoThroughTheLinkLayer) {
    IoChannelHooks &h = io_channel_hooks();
    h.is_open = [](int channel) { return channel == 2 ? 1 : 0; };
    h.read_line = [](int, int, char *line, int max) {
        if (g_channel.next >= g_channel.lines.size()) return -1;
        const std::string &l = g_channel.lines[g_channel.next++];
        const int n = int(l.size()) < max ? int(l.size()) : max;
        l.copy(line, size_t(n));
        line[n] = 0;
        return n;
    };
    h.write_line = [](int, int, const char *text, int length) {
        g_channel.written.emplace_back(text, size_t(length));
        return 0;
    };
    g_channel.lines = {"|", "4 5"};
    type({"numerics a, b", "read %2, a, b", "write %2, 'x', a + b"});
    EXPECT_EQ(num("A"), 4);
    EXPECT_EQ(num("B"), 5);
    EXPECT_EQ(g_channel.written, (std::vector<std::string>{"x 9"}));
    // A channel that is not open.
    EXPECT_EQ(type({"read %3, a"}), "(E) The channel is not open: 3\n");
    EXPECT_EQ(get_iferr(), 3);
}

}  // namespace
