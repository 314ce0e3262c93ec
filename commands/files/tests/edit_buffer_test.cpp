// Line numbers of the line editor: their shown form, typed numbers and the
// numbers new lines take between and behind existing lines.
#include <gtest/gtest.h>

#include "commands/files/editor/edit_buffer.h"
#include "kernel/messages/output.h"

namespace {

using velko::EditBuffer;
using velko::EditNumbering;

TEST(EditNumbers, ShownAndTypedForms) {
    struct Case {
        int number;
        const char *shown;
    } cases[] = {{100, "  1"}, {150, "  1.5"}, {105, "  1.05"}, {12345, "123.45"}, {99999, "999.99"}};
    for (const Case &c : cases) EXPECT_EQ(velko::edit_format_number(c.number), c.shown);
    // A line as the editor shows it: its number in an 8-character field,
    // then the text.
    {
        EditBuffer one;
        ASSERT_TRUE(one.insert(0, {150, "text"}));
        OutputCapture out;
        one.print(1);
        EXPECT_EQ(out.lines(), std::vector<std::string>{"  1.5   text"});
    }
    struct Typed {
        const char *text;
        int number;
    } typed[] = {{"5", 500}, {"5.1", 510}, {"5.25", 525}, {"1000", -1}, {"5.", 500}, {"x", -1}, {"5.123", -1}};
    for (const Typed &t : typed) EXPECT_EQ(velko::edit_parse_number(t.text), t.number) << t.text;
}

TEST(EditNumbers, InsertedLinesTakeTheFreeNumbersOfTheirGap) {
    {
        EditBuffer b;
        ASSERT_TRUE(b.insert(0, {300, "three"}));
        ASSERT_TRUE(b.insert(1, {400, "four"}));
        // After line 3: 3.01, 3.02 ... 3.99, then no number is left.
        EditNumbering between(b, 1, 0);
        for (int n = 301; n <= 399; ++n) EXPECT_EQ(between.next(), n);
        EXPECT_EQ(between.next(), -1);
        // Behind the last line: from the next multiple of 100 in steps of 100.
        ASSERT_TRUE(b.insert(2, {450, "four and a half"}));
        EditNumbering behind(b, 3, 0);
        EXPECT_EQ(behind.next(), 500);
        EXPECT_EQ(behind.next(), 600);
        // A number that names no line is taken by the first new line.
        EditNumbering named(b, 1, 350);
        EXPECT_EQ(named.next(), 350);
        EXPECT_EQ(named.next(), 351);
        // The next line's own number is not free: numbering goes on from
        // the line before.
        EditNumbering taken(b, 1, 400);
        EXPECT_EQ(taken.next(), 301);
        EXPECT_EQ(velko::edit_index_at_or_before(b, 399), 1);
        EXPECT_EQ(velko::edit_index_of(b, 400), 2);
        EXPECT_EQ(velko::edit_index_of(b, 401), 0);
        EXPECT_EQ(velko::edit_index_at_or_before(b, 299), 0);
        EXPECT_EQ(velko::edit_index_at_or_before(b, 460), 3);
    }
    // Numbers stay below 1000.00.
    EditBuffer full;
    ASSERT_TRUE(full.insert(0, {99900, "last"}));
    EditNumbering top(full, 1, 0);
    EXPECT_EQ(top.next(), -1);
}

// The editor's lines live in the shared buffer's table and byte store:
// inserting between lines, replacing a text by a longer one and erasing
// keep every other line's number and text.
TEST(EditNumbers, TheEditorsLinesKeepTheirTextsThroughInsertsReplacementsAndErasures) {
    EditBuffer b;
    // The lines as the editor prints them.
    const auto lines = [&b] {
        OutputCapture out;
        for (int i = 1; i <= b.size(); ++i) b.print(i);
        return out.lines();
    };
    ASSERT_TRUE(b.insert(0, {100, "one"}));
    ASSERT_TRUE(b.insert(1, {300, "three"}));
    ASSERT_TRUE(b.insert(1, {200, "two"}));
    ASSERT_TRUE(b.insert(0, {50, ""}));
    EXPECT_EQ(::edit_buffer().count, 4);
    ASSERT_TRUE(b.set_text(2, "the first line, longer now"));
    EXPECT_EQ(lines(), (std::vector<std::string>{"  0.5   ", "  1     the first line, longer now",
                                                 "  2     two", "  3     three"}));
    b.erase(2, 3);
    EXPECT_EQ(lines(), (std::vector<std::string>{"  0.5   ", "  3     three"}));
    // The bytes in use are the texts still held, in one run.
    EXPECT_EQ(::edit_buffer().used, 5);
    EXPECT_GE(b.current, 1);
    for (int n = 3; n <= kEditMaxLines; ++n) ASSERT_TRUE(b.insert(b.size(), {n * 100 + 100, "x"}));
    EXPECT_FALSE(b.insert(0, {10, "one too many"}));
    EXPECT_EQ(b.size(), kEditMaxLines);
    EXPECT_EQ(b.text(2), "three");
}

}  // namespace
