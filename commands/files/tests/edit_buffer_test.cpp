// Line numbers of the line editor: their shown form, typed numbers and the
// numbers new lines take between and behind existing lines.
#include <gtest/gtest.h>

#include "commands/files/editor/edit_buffer.h"

namespace {

using velko::EditBuffer;
using velko::EditNumbering;

TEST(EditNumbers, ShownAndTypedForms) {
    struct Case {
        int number;
        const char *shown;
    } cases[] = {{100, "  1"}, {150, "  1.5"}, {105, "  1.05"}, {12345, "123.45"}, {99999, "999.99"}};
    for (const Case &c : cases) EXPECT_EQ(velko::edit_format_number(c.number), c.shown);
    EXPECT_EQ(velko::edit_shown_line({150, "text"}), "  1.5   text");
    struct Typed {
        const char *text;
        int number;
    } typed[] = {{"5", 500}, {"5.1", 510}, {"5.25", 525}, {"1000", -1}, {"5.", 500}, {"x", -1}, {"5.123", -1}};
    for (const Typed &t : typed) EXPECT_EQ(velko::edit_parse_number(t.text), t.number) << t.text;
}

TEST(EditNumbers, InsertedLinesTakeTheFreeNumbersOfTheirGap) {
    EditBuffer b;
    b.lines = {{300, "three"}, {400, "four"}};
    // After line 3: 3.01, 3.02 ... 3.99, then no number is left.
    EditNumbering between(b, 1, 0);
    for (int n = 301; n <= 399; ++n) EXPECT_EQ(between.next(), n);
    EXPECT_EQ(between.next(), -1);
    // Behind the last line: from the next multiple of 100 in steps of 100.
    b.lines.push_back({450, "four and a half"});
    EditNumbering behind(b, 3, 0);
    EXPECT_EQ(behind.next(), 500);
    EXPECT_EQ(behind.next(), 600);
    // A number that names no line is taken by the first new line.
    EditNumbering named(b, 1, 350);
    EXPECT_EQ(named.next(), 350);
    EXPECT_EQ(named.next(), 351);
    // Numbers stay below 1000.00.
    EditBuffer full;
    full.lines = {{99900, "last"}};
    EditNumbering top(full, 1, 0);
    EXPECT_EQ(top.next(), -1);
    EXPECT_EQ(velko::edit_index_at_or_before(b, 399), 1);
    EXPECT_EQ(velko::edit_index_of(b, 400), 2);
    EXPECT_EQ(velko::edit_index_of(b, 401), 0);
}

}  // namespace
