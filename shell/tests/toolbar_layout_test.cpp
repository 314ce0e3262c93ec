// Fly-out anchors and corners, the wrap counts, the length the buttons
// take and where a double click floats a bar.
#include <gtest/gtest.h>

#include <vector>

#include "shell/core/bars/toolbar_layout.h"

namespace {

// The anchor is a point on the button's edge, and the corner is the fly-out's top left placed from
// it. On a top or left bar the two are equal. On a bottom bar the fly-out lies above the button:
// anchor y is 20, and 20 - 60 gives -40. On a right bar it lies to the left: 10 - 100 gives -90.
// Kind -2 runs horizontally on top and bottom bars and vertically on side bars, and -3 does the
// reverse.
TEST(ToolbarLayout, AFlyOutOpensBesideTheClickedButton) {
    // The button: left 10, top 20, right 40, bottom 50.
    struct Case {
        int kind, side;
        bool stored;
        int x, y;
        bool horizontal;
        int corner_x, corner_y;  // for a 100 x 60 fly-out
    };
    const Case cases[] = {
        {-2, kAlignTop, true, 10, 50, true, 10, 50},
        {-3, kAlignTop, true, 10, 50, false, 10, 50},
        {-2, kAlignBottom, true, 10, 20, true, 10, -40},
        {-3, kAlignBottom, true, 10, 20, false, 10, -40},
        {-2, kAlignLeft, true, 40, 20, false, 40, 20},
        {-3, kAlignLeft, true, 40, 20, true, 40, 20},
        {-2, kAlignRight, true, 10, 20, false, -90, 20},
        {-3, kAlignRight, true, 10, 20, true, -90, 20},
        {-2, 0, false, 0, 0, false, 0, 0},
        {-5, kAlignTop, false, 0, 0, false, 0, 0},
    };
    for (const Case &c : cases) {
        const FlyoutAnchor a = flyout_anchor(c.kind, c.side, 10, 20, 40, 50);
        EXPECT_EQ(a.stored, c.stored) << c.kind << " " << c.side;
        // For side 0 or kind -5 no anchor is stored, so its fields mean nothing and no corner is
        // worked out from it.
        if (!a.stored) continue;
        EXPECT_EQ(a.x, c.x) << c.kind << " " << c.side;
        EXPECT_EQ(a.y, c.y) << c.kind << " " << c.side;
        EXPECT_EQ(a.horizontal, c.horizontal) << c.kind << " " << c.side;
        int x = 0, y = 0;
        flyout_corner(a, c.side, 100, 60, &x, &y);
        EXPECT_EQ(x, c.corner_x) << c.kind << " " << c.side;
        EXPECT_EQ(y, c.corner_y) << c.kind << " " << c.side;
    }
}

TEST(ToolbarLayout, SevenButtonsGoInTheRowsOrColumnsOfTheirRule) {
    struct Case {
        const char *what;
        ToolbarLayoutMode mode;
        bool rows;
        int per_line;
    };
    ToolbarLayoutMode flyout_columns;
    flyout_columns.flyout = true;
    flyout_columns.flyout_columns = 2;
    ToolbarLayoutMode flyout_rows = flyout_columns;
    flyout_rows.flyout_horizontal = true;
    flyout_rows.flyout_columns = 3;
    // Both counts are above 1 here and the first one wins: the buttons go in columns. With the
    // first count at 1, as in wrap_horizontal, the second count is the length of a row.
    ToolbarLayoutMode wrap_vertical;
    wrap_vertical.floating = true;
    wrap_vertical.set_wrap_counts(true, 3, 4);
    ToolbarLayoutMode wrap_horizontal;
    wrap_horizontal.floating = true;
    wrap_horizontal.set_wrap_counts(true, 1, 4);
    // Only the floating flag differs from wrap_vertical, so this case shows that docking alone
    // turns the wrap off while the counts stay set.
    ToolbarLayoutMode wrap_docked = wrap_vertical;
    wrap_docked.floating = false;
    ToolbarLayoutMode wrap_small;
    wrap_small.floating = true;
    wrap_small.set_wrap_counts(true, 1, 1);
    const Case cases[] = {
        // 7 div 2 + 7 mod 2 = 4 a column: 1+2+3+4 and 5+6+7.
        {"fly-out in columns", flyout_columns, false, 4},
        {"fly-out in rows of 3", flyout_rows, true, 3},
        // 7 div 3 + 7 mod 3 = 3 a column: 1+2+3, 4+5+6, 7.
        {"floating, vertical wrap", wrap_vertical, false, 3},
        {"floating, horizontal wrap", wrap_horizontal, true, 4},
        {"docked bars do not wrap", wrap_docked, false, 0},
        {"counts of 1 do not wrap", wrap_small, false, 0},
        {"plain bar", ToolbarLayoutMode{}, false, 0},
    };
    for (const Case &c : cases) {
        const ToolbarLines l = toolbar_lines(c.mode, 7);
        EXPECT_EQ(l.per_line, c.per_line) << c.what;
        // With per_line 0 there are no lines to arrange, so the direction is left unchecked.
        if (l.per_line) {
            EXPECT_EQ(l.rows, c.rows) << c.what;
        }
    }
    EXPECT_FALSE(wrap_small.wrap);
    // A press on the fly-out's caption makes it an ordinary floating bar.
    ToolbarLayoutMode ended = flyout_rows;
    // flyout_rows has no wrap counts, so once the fly-out ends nothing is left to break the bar
    // into lines.
    ended.end_flyout();
    EXPECT_EQ(toolbar_lines(ended, 7).per_line, 0);
}

// The first two numbers are the bar's own position and 90 is the edge of the dock area. The edge
// replaces only the coordinate across the bar: y for top and bottom bars, giving (30, 90), and x
// for left and right bars, giving (90, 40).
TEST(ToolbarLayout, ADoubleClickFloatsTheBarAtItsDockAreasEdge) {
    struct Case {
        int side, x, y;
    };
    const Case cases[] = {{kAlignTop, 30, 90}, {kAlignBottom, 30, 90}, {kAlignLeft, 90, 40}, {kAlignRight, 90, 40}};
    for (const Case &c : cases) {
        int x = 0, y = 0;
        float_position(c.side, 30, 40, 90, &x, &y);
        EXPECT_EQ(x, c.x) << c.side;
        EXPECT_EQ(y, c.y) << c.side;
    }
}

}  // namespace
