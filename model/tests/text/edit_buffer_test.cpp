// The line editor's text buffer: lookups of line numbers, the byte store
// kept as one run while lines are added, replaced and deleted, and the
// line-number texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <unistd.h>

#include <fstream>

#include "kernel/containers/arrays.h"
#include "kernel/file_layer/file_units.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "model/text/edit_buffer.h"
#include "platform/temp_files.h"

namespace {

// Drives the editor's line table and byte store through the same calls an editor makes and reads
// the lines back after each step. A line is an entry in two arrays, its start and its length,
// which point into one shared byte store; the line numbers, the line count, the current line and
// the used byte count live in a global buffer. The array handles and the store's capacity belong
// to the fixture and are passed to the calls that need them. Since the buffer is global, it is
// cleared both before and after a test.
class EditBufferTest : public ::testing::Test {
protected:
    void SetUp() override {
        int status = 1;
        message_file_reopen(VELKO_MSG_FILE, &status);
        ASSERT_EQ(status, 0);
        set_messages_suppressed(0);
        edit_buffer_clear();
        // The two tables get room for the largest number of lines at once; the byte store starts
        // with no elements and matches the capacity of 0, so the first added text has to grow it.
        int four = 4, one = 1, lines = kEditMaxLines, none = 0;
        maallc(&four, &lines, &starts_, &status);
        ASSERT_EQ(status, 0);
        maallc(&four, &lines, &lengths_, &status);
        ASSERT_EQ(status, 0);
        maallc(&one, &none, &store_, &status);
        ASSERT_EQ(status, 0);
    }
    void TearDown() override {
        mafree(&starts_);
        mafree(&lengths_);
        mafree(&store_);
        edit_buffer_clear();
    }

    // Appends a line as the editor does at the end of the buffer.
    void append(int number, const std::string &text) {
        EditBuffer &b = edit_buffer();
        int index = b.count + 1, length = int(text.size());
        edit_line_add(index, number, text.data(), length, &starts_, &lengths_, &store_, &capacity_);
        // Adding a line fills its table entry but does not count it; the caller raises the count.
        b.count = index;
        b.current = index;
    }
    std::string line(int index) {
        // The text is copied out without a length check here, so this must stay larger than the
        // longest line a test reads, now 2000 bytes.
        std::vector<char> text(4096);
        int length = -1;
        edit_line_get(&index, text.data(), &length, &starts_, &lengths_, &store_);
        return std::string(text.data(), size_t(length));
    }
    std::vector<std::string> lines() {
        std::vector<std::string> all;
        for (int k = 1; k <= edit_buffer().count; ++k) all.push_back(line(k));
        return all;
    }
    // The used bytes form one run: the texts tile 1..used exactly.
    void expect_one_run() {
        EditBuffer &b = edit_buffer();
        // Counts how many lines claim each byte. Positions start at 1, so slot 0 stays unused.
        std::vector<int> cover(size_t(b.used + 2), 0);
        int total = 0;
        for (int k = 1; k <= b.count; ++k) {
            int s = 0, n = 0, one = 1;
            maretr(&starts_, &k, &one, &s);
            maretr(&lengths_, &k, &one, &n);
            total += n;
            // An empty line claims no bytes, so its start is not checked; a deleted line is in
            // this state until its table entry is removed.
            for (int at = s; n > 0 && at < s + n; ++at) {
                ASSERT_GE(at, 1);
                ASSERT_LE(at, b.used);
                ++cover[size_t(at)];
            }
        }
        // The sum alone would miss an overlap that is balanced by a hole, so each byte must also
        // be claimed exactly once.
        EXPECT_EQ(total, b.used);
        for (int at = 1; at <= b.used; ++at) EXPECT_EQ(cover[size_t(at)], 1) << at;
    }

    int starts_ = 0, lengths_ = 0, store_ = 0, capacity_ = 0;
};

TEST_F(EditBufferTest, FindAmongThreeLines) {
    append(1000, "a");
    append(2000, "b");
    append(3000, "c");
    struct Case {
        int number, mode, index, relation;
    };
    const Case cases[] = {
        {1500, 1, 2, 1}, {1500, 2, 1, 1}, {4000, 1, 3, -1}, {500, 1, 1, -1},
        {1000, 1, 1, 0}, {2000, 1, 2, 0}, {3000, 2, 3, 0},  {2999, 2, 2, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.number);
        int index = 0, relation = 9;
        edit_line_find(c.number, &index, &relation, c.mode);
        EXPECT_EQ(index, c.index);
        EXPECT_EQ(relation, c.relation);
    }
    edit_buffer_clear();
    int index = 0, relation = 9, number = 1000, mode = 1;
    edit_line_find(number, &index, &relation, mode);
    // An empty buffer answers like a number before the first line: index 1, relation -1.
    EXPECT_EQ(index, 1);
    EXPECT_EQ(relation, -1);
}

TEST_F(EditBufferTest, FindFromEveryCurrentLine) {
    // Lines 1, 2, ... 60 (every whole number); every number between and on
    // them, looked up from every current line, agrees with a plain search.
    for (int k = 1; k <= 60; ++k) append(100 * k, "x");
    for (int current = 1; current <= 60; ++current) {
        // The current line must not influence the answer, wherever it stands relative to the
        // number sought.
        edit_buffer().current = current;
        for (int v = 150; v < 6000; v += 50)
            for (int mode : {1, 2}) {
                int index = 0, relation = 9;
                edit_line_find(v, &index, &relation, mode);
                const bool hit = v % 100 == 0;
                ASSERT_EQ(relation, hit ? 0 : 1) << current << " " << v;
                const int want = hit ? v / 100 : (mode == 2 ? v / 100 : v / 100 + 1);
                ASSERT_EQ(index, want) << current << " " << v << " " << mode;
            }
    }
}

TEST_F(EditBufferTest, ReplaceAndDeleteKeepOneRun) {
    append(100, "first");
    append(200, "second");
    append(300, "third");
    int index = 2, length = 0;
    const std::string longer = "the second line, longer";
    length = int(longer.size());
    edit_line_replace(index, longer.data(), length, &starts_, &lengths_, &store_, &capacity_);
    EXPECT_EQ(lines(), (std::vector<std::string>{"first", longer, "third"}));
    expect_one_run();

    index = 1;
    length = 2;
    // Only the given length counts: two bytes of "1st" are stored as "1s".
    edit_line_replace(index, "1st", length, &starts_, &lengths_, &store_, &capacity_);
    EXPECT_EQ(lines(), (std::vector<std::string>{"1s", longer, "third"}));
    expect_one_run();

    index = 2;
    // Deleting takes the bytes out of the store but leaves the table entry in place with an empty
    // text.
    edit_line_delete(&index, &starts_, &lengths_, &store_);
    EXPECT_EQ(line(2), "");
    expect_one_run();
    // The caller closes the gap in the table.
    int from = 3, to = 2, count = 1;
    // Moves one entry, the third, down to place 2. The count is lowered separately.
    edit_table_close_gap(from, to, count, &starts_, &lengths_);
    edit_buffer().count = 2;
    EXPECT_EQ(lines(), (std::vector<std::string>{"1s", "third"}));
    EXPECT_EQ(edit_buffer().numbers[2], 300);
    // "1s" and "third" take 2 + 5 bytes.
    EXPECT_EQ(edit_buffer().used, 7);

    // Opening a gap for a line between them.
    from = 2, to = 3, count = 1;
    // Moves "third" from place 2 to 3 first; without that, the new line would overwrite its entry.
    edit_table_open_gap(from, to, count, &starts_, &lengths_);
    edit_buffer().count = 3;
    index = 2;
    int number = 150;
    length = 3;
    edit_line_add(index, number, "mid", length, &starts_, &lengths_, &store_, &capacity_);
    EXPECT_EQ(lines(), (std::vector<std::string>{"1s", "mid", "third"}));
    EXPECT_EQ(edit_buffer().numbers[3], 300);
    expect_one_run();
}

TEST_F(EditBufferTest, StoreGrowsInSteps) {
    append(100, std::string(1000, 'a'));
    EXPECT_EQ(capacity_, 1024);
    append(200, std::string(2000, 'b'));
    // Capacity grows in steps of 1024: 1000 + 2000 = 3000 bytes need three steps, 3072.
    EXPECT_EQ(capacity_, 3072);
    EXPECT_EQ(kernel_array_count(store_), 3072);
    EXPECT_EQ(line(2), std::string(2000, 'b'));
    int index = 1, length = 1100;
    const std::string c(1100, 'c');
    edit_line_replace(index, c.data(), length, &starts_, &lengths_, &store_, &capacity_);
    // Replacing 1000 bytes with 1100 makes 3100 in all, just above 3072, so one more step is
    // added.
    EXPECT_EQ(capacity_, 4096);
    EXPECT_EQ(lines(), (std::vector<std::string>{c, std::string(2000, 'b')}));
    expect_one_run();
}

TEST_F(EditBufferTest, LineNumberTexts) {
    // Numbers are kept in hundredths: 1050 is 10.5. The point has a fixed column, the fourth, and
    // zeros at the end of the fraction are dropped, together with the point when nothing follows
    // it.
    const std::pair<int, const char *> cases[] = {
        {700, "  7     "}, {1050, " 10.5   "}, {12345, "123.45  "}, {5, "  0.05  "}, {1250, " 12.5   "},
        {99999, "999.99  "}, {100, "  1     "},
    };
    for (const auto &c : cases) {
        char text[8];
        edit_line_number_text(c.first, text);
        // The text fills all 8 characters with no terminator, so the length is given explicitly.
        EXPECT_EQ(std::string(text, 8), c.second) << c.first;
    }
}

TEST_F(EditBufferTest, LoadStopsAtFiveHundredLines) {
    std::string path;
    int fd = velko::make_temp_file("velko-edit-", &path);
    ASSERT_GE(fd, 0);
    close(fd);
    {
        std::ofstream out(path);
        // One line more than the buffer holds, so the last one is refused.
        for (int k = 1; k <= 501; ++k) out << "line " << k << "\n";
    }
    int unit = 0, read = 0, text = 1, status = 0;
    mfopen((path + ",").c_str(), &read, &text, &unit, &status);
    ASSERT_EQ(status, 0);
    int next = 100;
    // Cleared first, so that the error state checked below comes from the load.
    set_error_pending(0);
    OutputCapture out;
    edit_buffer_load(&unit, &next, &starts_, &lengths_, &store_, &capacity_);
    EXPECT_EQ(out.lines(), std::vector<std::string>{"(E) the text buffer holds 500 lines; no more can be added"});
    EXPECT_EQ(iferr_test_and_mark(), 1);
    EXPECT_EQ(edit_buffer().count, 500);
    EXPECT_EQ(edit_buffer().numbers[1], 100);
    EXPECT_EQ(edit_buffer().numbers[500], 50000);
    EXPECT_EQ(line(500), "line 500");
    expect_one_run();
    // The error state is global and would otherwise reach later tests.
    set_iferr_state(0);
    unlink(path.c_str());
}

TEST_F(EditBufferTest, CaseChangeAndQuotes) {
    struct Case {
        int quoted, upper;
        const char *from, *to;
    };
    // With quoted set to 0, text between apostrophes keeps its case. In the third case the
    // apostrophe of "don't" opens a quotation that the one before x closes, so "t stop " is left
    // alone and x changes.
    const Case cases[] = {
        {0, 1, "a 'b' c", "A 'b' C"},
        {1, 1, "a 'b' c", "A 'B' C"},
        {0, 1, "don't stop 'x", "DON't stop 'X"},
        {0, 0, "AB 'CD' EF", "ab 'CD' ef"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.from);
        edit_buffer_clear();
        append(1000, c.from);
        append(2000, "ZZ");
        int first = 1, last = 1, changed = 0;
        OutputCapture out;
        edit_lines_case(first, last, c.quoted, c.upper, &changed, &starts_, &lengths_, &store_, &capacity_);
        EXPECT_EQ(changed, 1);
        EXPECT_EQ(line(1), c.to);
        EXPECT_EQ(line(2), "ZZ");
        // A changed line is printed behind its 8-character number text; 1000 gives " 10     ".
        EXPECT_EQ(out.lines(), std::vector<std::string>{" 10     " + std::string(c.to)});
    }
    // Nothing to change: no print, the flag left alone.
    int first = 2, last = 2, changed = 0, quoted = 0, upper = 1;
    OutputCapture out;
    edit_lines_case(first, last, quoted, upper, &changed, &starts_, &lengths_, &store_, &capacity_);
    EXPECT_EQ(changed, 0);
    EXPECT_TRUE(out.lines().empty());
}

}  // namespace
