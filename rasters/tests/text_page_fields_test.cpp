// The fields of a text page: markup read against the character table,
// cut at the page width, the block store with its scratch spill, finding,
// marking and the walk; the cells that fall in a pixel rectangle.
#include <gtest/gtest.h>

#include <string>

#include "rasters/text_page_fields.h"

namespace {

class TextPageFields : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = text_page_geometry();
        text_page_fields().clear();
        text_page_geometry().width = 80;
    }
    void TearDown() override {
        text_page_fields().clear();
        text_page_geometry() = saved_;
    }
    static std::string field(int colour, const std::string &text) {
        std::string s;
        page_encode_field(&s, colour, text);
        return s;
    }
    TextPageGeometry saved_;
};

TEST_F(TextPageFields, ALineGivesItsPlainTextAndItsFields) {
    const KernelCharTable &t = kernel_char_table();
    const std::string line = std::string("ab") + char(t.marker) + char(t.codes[1] + 3) + "xyz" + char(t.marker) + "c";
    std::string plain;
    EXPECT_TRUE(page_strip_markers(line, &plain));
    EXPECT_EQ(plain, "ab   c");
    page_parse_fields(line, 4);
    const auto all = text_page_fields().fields();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].row, 4);
    EXPECT_EQ(all[0].column, 3);
    EXPECT_EQ(all[0].colour, 3);
    EXPECT_EQ(all[0].text, "xyz");

    EXPECT_FALSE(page_strip_markers("no fields here", &plain));
    EXPECT_EQ(plain, "no fields here");
}

TEST_F(TextPageFields, ColourCodesFollowTheTable) {
    const KernelCharTable &t = kernel_char_table();
    const struct {
        int code, colour;
    } cases[] = {{t.codes[1] + 1, 1}, {t.codes[1] + 9, 9}, {t.codes[11], 10}, {t.codes[15], 14},
                 {t.codes[1], 1},     {t.codes[15] + 1, 1}, {'z', 1}};
    for (const auto &c : cases) EXPECT_EQ(page_field_colour(c.code), c.colour) << char(c.code);
    // Encoding and reading give the colour back, on both sides of 10.
    for (int colour : {2, 9, 10, 14}) {
        text_page_fields().clear();
        page_parse_fields("x" + field(colour, "val") + "y" + field(5, "w"), 1);
        const auto all = text_page_fields().fields();
        ASSERT_EQ(all.size(), 2u);
        EXPECT_EQ(all[0].colour, colour);
        EXPECT_EQ(all[0].column, 2);
        EXPECT_EQ(all[1].column, 6);
        EXPECT_EQ(all[1].text, "w");
    }
}

TEST_F(TextPageFields, AFieldPastThePageWidthIsCutThere) {
    text_page_geometry().width = 10;
    page_parse_fields("1234567" + field(2, "abcdef") + field(3, "beyond"), 1);
    const auto all = text_page_fields().fields();
    ASSERT_EQ(all.size(), 1u);  // the second starts past the width
    EXPECT_EQ(all[0].column, 8);
    EXPECT_EQ(all[0].text, "abc");
}

TEST_F(TextPageFields, FindByRowAndColumnAndMarkedFieldsAreLeftOutOfTheWalk) {
    page_parse_fields("aa" + field(3, "one") + " " + field(4, "two"), 2);
    page_parse_fields(field(6, "three"), 3);
    TextPageField f;
    EXPECT_FALSE(text_page_fields().find(2, 1, 2, &f, false));  // plain text
    EXPECT_FALSE(text_page_fields().find(1, 1, 80, &f, false)); // no field on the row
    ASSERT_TRUE(text_page_fields().find(2, 5, 5, &f, false));    // the last cell of "one"
    EXPECT_EQ(f.text, "one");
    EXPECT_EQ(f.colour, 3);
    ASSERT_TRUE(text_page_fields().find(2, 6, 7, &f, true));  // "two" from its first cell, marked
    EXPECT_EQ(f.text, "two");
    EXPECT_EQ(f.column, 7);
    const auto left = text_page_fields().fields();
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0].text, "one");
    EXPECT_EQ(left[1].text, "three");
    EXPECT_FALSE(text_page_fields().find(2, 7, 7, &f, false));
}

TEST_F(TextPageFields, FieldsOfManyBlocksSpillToScratchAndAreFoundAgain) {
    // 8 words a record: 31 fit a block of 256 words.
    for (int row = 1; row <= 100; ++row) page_parse_fields(field(row % 14 + 1, "field" + std::to_string(1000 + row)), row);
    EXPECT_GE(text_page_fields().blocks(), 4);
    auto all = text_page_fields().fields();
    ASSERT_EQ(all.size(), 100u);
    for (int row = 1; row <= 100; ++row) {
        EXPECT_EQ(all[size_t(row - 1)].row, row);
        EXPECT_EQ(all[size_t(row - 1)].text, "field" + std::to_string(1000 + row));
    }
    TextPageField f;
    ASSERT_TRUE(text_page_fields().find(5, 1, 1, &f, true));  // in the first block, on the scratch unit
    EXPECT_EQ(f.text, "field1005");
    EXPECT_EQ(f.colour, 5 % 14 + 1);
    ASSERT_TRUE(text_page_fields().find(99, 3, 3, &f, false));  // in the block in memory
    EXPECT_EQ(f.text, "field1099");
    all = text_page_fields().fields();
    EXPECT_EQ(all.size(), 99u);
    EXPECT_EQ(all[4].row, 6);
    EXPECT_FALSE(text_page_fields().find(5, 1, 1, &f, false));
    ASSERT_TRUE(text_page_fields().find(6, 1, 1, &f, false));  // its neighbour in the block written back
    EXPECT_EQ(f.text, "field1006");
}

TEST_F(TextPageFields, VisibleCellsOfAPixelRectangle) {
    TextPageGeometry &g = text_page_geometry();
    g.c_first = 1, g.c_last = 200, g.r_first = 1, g.r_last = 500;
    g.left = 0, g.top = 1000, g.cw = 10, g.ch = 20, g.descent = 0;
    const int whole[4] = {0, 1000, 0, 1000};
    PageCells c = page_visible_cells(whole);
    EXPECT_EQ(c.c0, 1);
    EXPECT_EQ(c.c1, 99);
    EXPECT_EQ(c.r0, 2);
    EXPECT_EQ(c.r1, 50);
    const int part[4] = {300, 500, 400, 600};
    c = page_visible_cells(part);
    EXPECT_EQ(c.c0, 31);
    EXPECT_EQ(c.c1, 49);
    EXPECT_EQ(c.r0, 22);
    EXPECT_EQ(c.r1, 30);
}

}  // namespace
