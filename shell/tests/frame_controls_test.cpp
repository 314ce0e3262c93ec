// Group box captions, radio box layouts, multicolumn combo rows and clicks,
// and the order of window hooks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/core/controls/frame_controls.h"
#include "shell/core/controls/hook_chain.h"
#include "shell/core/controls/multicolumn_rules.h"
#include "shell/core/controls/tree_icon_rules.h"

namespace {

TEST(FrameControls, GroupCaptionPicksItsLookByTheLetterAfterTheHash) {
    struct Case {
        const char *caption, *shown;
        int look;
    } cases[] = {
        {"Options#r", "Options", 2}, {"Options#E", "Options", 1}, {"Box#c", "Box", 4},
        {"Options", "Options", 3},   {"#R", "#R", 3},              {"A#x", "A", 3},
        {"A#", "A", 3},              {"", "", 3},
    };
    for (const Case &c : cases) {
        const GroupCaption g = parse_group_caption(c.caption);
        EXPECT_EQ(g.shown, c.shown) << c.caption;
        EXPECT_EQ(g.look, c.look) << c.caption;
    }
}

TEST(FrameControls, RadioItemsFillOneColumnOrOneRow) {
    // Three in a column, 100 high under a header of 16: rows of 28.
    const std::vector<ItemPlace> column = radio_item_places(120, 100, 3, 1, 3, 16, 13);
    ASSERT_EQ(column.size(), 3u);
    const int ys[] = {16, 44, 72};
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(column[k].x, 2);
        EXPECT_EQ(column[k].y, ys[k]);
        EXPECT_EQ(column[k].width, 116);
        EXPECT_EQ(column[k].height, 26);
    }
    // Four in a row, 200 wide: 47 each at 2, 51, 100, 149, font high.
    const std::vector<ItemPlace> row = radio_item_places(200, 40, 1, 4, 4, 16, 13);
    ASSERT_EQ(row.size(), 4u);
    const int xs[] = {2, 51, 100, 149};
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(row[k].x, xs[k]);
        EXPECT_EQ(row[k].y, 18);
        EXPECT_EQ(row[k].width, 47);
        EXPECT_EQ(row[k].height, 13);
    }
    EXPECT_TRUE(radio_item_places(100, 100, 0, 1, 0, 16, 13).empty());
    EXPECT_EQ(radio_header("Size", 16), 16);
    EXPECT_EQ(radio_header("", 17), 8);
}

TEST(FrameControls, SelectingAMissingRadioItemChecksTheFirst) {
    EXPECT_EQ(radio_select_index(2, 3), 1);
    EXPECT_EQ(radio_select_index(5, 3), 0);
    EXPECT_EQ(radio_select_index(0, 3), 0);
    EXPECT_EQ(radio_select_index(1, 0), -1);
}

TEST(MulticolumnCombo, EntriesGiveCheckImageAndText) {
    struct Case {
        int layout;
        const char *entry;
        bool checked;
        const char *text;
        int image;
    } cases[] = {
        {47, "@Red#3", true, "Red", 2},   {47, "Blue", false, "Blue", 65}, {47, "Green#1#2", false, "Green", 11},
        {57, "Plain", false, "Plain", 65}, {57, "@Red#4", false, "@Red", 3},  // no check column in 57
        {67, "@Go#2", true, "Go#2", -1},  {77, "@#2", true, "", 1},       {77, "none", false, "", 65},
        {47, "#7", false, "", 6},
    };
    for (const Case &c : cases) {
        const McRow row = multicolumn_row(c.layout, c.entry);
        EXPECT_EQ(row.checked, c.checked) << c.layout << " " << c.entry;
        EXPECT_EQ(row.text, c.text) << c.layout << " " << c.entry;
        EXPECT_EQ(row.image, c.image) << c.layout << " " << c.entry;
    }
}

TEST(MulticolumnCombo, ColumnsAndWidthsByLayout) {
    ASSERT_EQ(multicolumn_columns(47).size(), 3u);
    EXPECT_EQ(multicolumn_columns(47)[2].title, "Text");
    EXPECT_EQ(multicolumn_columns(77)[1].what, McColumn::kImage);
    EXPECT_TRUE(multicolumn_columns(37).empty());
    EXPECT_EQ(multicolumn_fit(47, 200, 16), (std::vector<int>{20, 21, 159}));
    EXPECT_EQ(multicolumn_fit(57, 200, 16), (std::vector<int>{21, 179}));
    EXPECT_EQ(multicolumn_fit(67, 200, 16), (std::vector<int>{20, 180}));
    EXPECT_EQ(multicolumn_fit(77, 200, 16), (std::vector<int>{20, 20}));
    EXPECT_EQ(multicolumn_text_column(47), 2);
    EXPECT_EQ(multicolumn_text_column(77), -1);
    EXPECT_EQ(multicolumn_check_column(57), -1);
}

TEST(MulticolumnCombo, ClicksSelectOrReportTheCheck) {
    struct Case {
        int layout, column, row;
        bool checked;
        bool selection;
        int ln, rn;
        const char *text;
    } cases[] = {
        {67, 1, 0, false, true, -1, 1, "Red"},  // the text of row 0
        {47, 2, 1, true, true, 1, 2, "Red"},   {47, 1, 1, false, true, -1, 2, "Red"},
        {47, 0, 1, true, false, 0, 2, "1"},    // the check column stays open
        {57, 0, 4, true, true, 0, 5, "Red"},   {77, 1, 0, false, false, 0, 1, "-1"},
        {77, 0, 0, true, false, 0, 1, "1"},
    };
    for (const Case &c : cases) {
        const McClick k = multicolumn_click(c.layout, c.column, c.row, c.checked, "Red");
        EXPECT_EQ(k.selection, c.selection) << c.layout << " column " << c.column;
        EXPECT_EQ(k.ln, c.ln) << c.layout << " column " << c.column;
        EXPECT_EQ(k.rn, c.rn) << c.layout << " column " << c.column;
        EXPECT_EQ(k.text, c.text) << c.layout << " column " << c.column;
    }
}

// A window's hooks are linked newest first: each hook leads to the one
// joined before it on the same window, the oldest to none.
TEST(WindowHooks, TheNewestHookComesFirstAndLeavingKeepsTheOthers) {
    HookChainMap map;
    HookLink a, b, c;
    int w1 = 0, w2 = 0;
    EXPECT_TRUE(map.join(&a, &w1));
    EXPECT_FALSE(map.join(&b, &w1));
    EXPECT_EQ(b.next(), &a);
    EXPECT_EQ(a.next(), nullptr);
    // The earlier one leaves first: the later stays, the window keeps hooks.
    EXPECT_FALSE(map.leave(&a));
    EXPECT_EQ(a.window(), nullptr);
    EXPECT_EQ(b.window(), &w1);
    EXPECT_EQ(b.next(), nullptr);
    EXPECT_TRUE(map.leave(&b));
    EXPECT_TRUE(map.empty());
    // A hook in no chain: nothing changes.
    EXPECT_FALSE(map.leave(&b));
    // Joining another window leaves the first one.
    map.join(&a, &w1);
    map.join(&b, &w1);
    map.join(&c, &w1);
    EXPECT_EQ(c.next(), &b);
    EXPECT_TRUE(map.join(&b, &w2));  // the first hook of w2
    EXPECT_EQ(c.next(), &a);
    EXPECT_EQ(a.next(), nullptr);
    EXPECT_EQ(b.window(), &w2);
    EXPECT_EQ(b.next(), nullptr);
    // The window goes: every hook leaves, newest first.
    EXPECT_EQ(map.leave_all(&w1), (std::vector<HookLink *>{&c, &a}));
    EXPECT_EQ(a.window(), nullptr);
    EXPECT_EQ(c.window(), nullptr);
    EXPECT_EQ(b.window(), &w2);
    EXPECT_TRUE(map.leave(&b));  // w2's only hook
    EXPECT_TRUE(map.empty());
}

TEST(TreeIcons, OneFileServesBothStatesTwoAreSplitAtTheFirstHash) {
    struct Case {
        const char *spec, *collapsed, *expanded;
    } cases[] = {
        {"dot.bmp", "dot.bmp", "dot.bmp"}, {"shut.bmp#open.bmp", "shut.bmp", "open.bmp"},
        {"a#b#c", "a", "b#c"},             {"#odd.bmp", "#odd.bmp", "#odd.bmp"},
        {"one#", "one", "one"},            {"", "", ""},
    };
    for (const Case &c : cases) {
        const TreeIconNames n = tree_icon_names(c.spec);
        EXPECT_EQ(n.collapsed, c.collapsed) << c.spec;
        EXPECT_EQ(n.expanded, c.expanded) << c.spec;
    }
}

}  // namespace
