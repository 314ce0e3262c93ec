// The grid's cells without a toolkit: value rules of each kind, the
// read-back texts with the two separators, and the selection and edit
// events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/core/controls/grid_model.h"

namespace {

// Small grids are filled, changed and read back as text, and the events of a selection or a
// finished edit are compared field by field. A test inserts columns, then rows, writes cells
// through set_value, edit_text or click_check, and reads them through cell_text or read_back. Rows
// and columns count from 1; -1 appends on insertion and means all of them in read_back.
GridModel grid_of(const std::vector<int> &kinds, int rows) {
    GridModel g;
    for (int kind : kinds) {
        GridColumn c;
        c.kind = kind;
        g.insert_column(-1, c);
    }
    for (int r = 0; r < rows; ++r) g.insert_row(-1, GridRow());
    return g;
}

GridModel abcd() {
    GridModel g = grid_of({kGridText, kGridText}, 2);
    g.set_value(1, 1, "a", {});
    g.set_value(1, 2, "b", {});
    g.set_value(2, 1, "c", {});
    g.set_value(2, 2, "d", {});
    return g;
}

TEST(GridModel, ReadBackJoinsCellsAndRowsByTheirSeparators) {
    const GridModel g = abcd();
    struct Case {
        int column, row;
        char cell, line;
        const char *text;
    };
    // Column 2 with row -1 gives "b,d": the cells of one column are joined by the cell separator,
    // and the line separator stands between whole rows. Column 3 and rows 3 and 5 are outside the
    // grid and read as empty text.
    const Case cases[] = {
        {-1, -1, ',', ';', "a,b;c,d"}, {-1, -1, '|', '/', "a|b/c|d"}, {-1, 2, ',', ';', "c,d"},
        {2, -1, ',', ';', "b,d"},      {2, 1, ',', ';', "b"},         {3, 1, ',', ';', ""},
        {1, 3, ',', ';', ""},          {-1, 5, ',', ';', ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(g.read_back(c.column, c.row, c.cell, c.line), c.text) << c.column << "," << c.row;
    // One column: a row is its single cell, no separator.
    GridModel one = grid_of({kGridText}, 2);
    one.set_value(2, 1, "x", {});
    EXPECT_EQ(one.read_back(-1, 2, ',', ';'), "x");
    // A leading row that reads back empty leaves no line separator.
    EXPECT_EQ(one.read_back(-1, -1, ',', ';'), "x");
}

TEST(GridModel, CheckCellsTakeOnlyTheirWholeValues) {
    struct Case {
        int kind;
        const char *text;
        const char *reads;
    };
    // Spaces around a value are dropped, but the rest must match as a whole: "10" and "1x" begin
    // like a valid value and still leave the new cell at -1. 0 is a value of the three-state kind,
    // not of the check box.
    const Case cases[] = {
        {kGridCheck, "1 ", "1"},       {kGridCheck, " -1", "-1"},     {kGridCheck, "2", "-1"},
        {kGridCheck, "10", "-1"},      {kGridCheck, "1x", "-1"},      {kGridCheck, "0", "-1"},
        {kGridThreeState, "0", "0"},   {kGridThreeState, "1", "1"},   {kGridThreeState, "-10", "-1"},
        {kGridThreeState, "", "-1"},
    };
    for (const Case &c : cases) {
        GridModel g = grid_of({c.kind}, 1);
        g.set_value(1, 1, c.text, {});
        EXPECT_EQ(g.cell_text(1, 1), c.reads) << c.kind << " '" << c.text << "'";
    }
    // A checked cell given "10" stays checked.
    GridModel g = grid_of({kGridCheck}, 1);
    // Starting from 1 tells a refused text from one stored as unchecked; in the table above both
    // read -1.
    g.set_value(1, 1, "1", {});
    g.set_value(1, 1, "10", {});
    EXPECT_EQ(g.cell_text(1, 1), "1");
    // Clicks go round the states: two for a check box, three for three states.
    g.click_check(1, 1);
    EXPECT_EQ(g.cell_text(1, 1), "-1");
    GridModel t = grid_of({kGridThreeState}, 1);
    std::string seen;
    for (int i = 0; i < 3; ++i) {
        t.click_check(1, 1);
        seen += t.cell_text(1, 1) + " ";
    }
    // The new cell starts at -1, so the third click ends where the first began.
    EXPECT_EQ(seen, "1 0 -1 ");
}

TEST(GridModel, ComboPictureAndPlainKindsReadBackTheirValues) {
    GridModel g = grid_of({kGridCombo, kGridPicture, 7}, 1);
    g.set_value(1, 1, "ignored", {"red", "green"});
    EXPECT_EQ(g.cell_text(1, 1), "");  // nothing chosen yet
    g.edit_text(1, 1, "green");
    EXPECT_EQ(g.cell_text(1, 1), "green");
    g.edit_text(1, 1, "blue");  // no item: nothing chosen
    EXPECT_EQ(g.cell_text(1, 1), "");
    EXPECT_EQ(g.cell_text(1, 2), "");  // a new picture cell
    g.set_value(1, 2, "  pics/a.bmp ", {});
    EXPECT_EQ(g.cell_text(1, 2), "pics/a.bmp");
    // The part after the # is what reads back as the picture's file.
    g.set_value(1, 2, "label#b.bmp", {});
    EXPECT_EQ(g.cell_text(1, 2), "b.bmp");
    g.set_value(1, 3, "42", {});
    EXPECT_EQ(g.cell_text(1, 3), "");
    EXPECT_FALSE(g.set_value(1, 4, "x", {}));  // no fourth column
    EXPECT_FALSE(g.set_value(0, 1, "x", {}));
}

TEST(GridModel, ColumnsAndRowsInsertAndDeleteWithTheirCells) {
    GridModel g = abcd();
    GridColumn mid;
    // The old second column moves to place 3 with its cells b and d. Row 2 gets no value in the
    // new column, hence the gap in "c,,d".
    EXPECT_EQ(g.insert_column(2, mid), 2);
    g.set_value(1, 2, "m", {});
    EXPECT_EQ(g.read_back(-1, -1, ',', ';'), "a,m,b;c,,d");
    // Place 9 is past the end, so the row is appended as the third. Its cells read ",,", which is
    // not an empty text, so it keeps its line separator.
    EXPECT_EQ(g.insert_row(9, GridRow()), 3);
    EXPECT_EQ(g.read_back(-1, -1, ',', ';'), "a,m,b;c,,d;,,");
    EXPECT_TRUE(g.delete_column(1));
    EXPECT_TRUE(g.delete_row(2));
    EXPECT_EQ(g.read_back(-1, -1, ',', ';'), "m,b;,");
    EXPECT_FALSE(g.delete_column(5));
    // -1 deletes all the rows at once.
    EXPECT_TRUE(g.delete_row(-1));
    EXPECT_EQ(g.rows(), 0);
    // Rows are never lower than the font.
    g.set_minimum_row_height(16);
    EXPECT_EQ(g.row_height(10), 16);
    EXPECT_EQ(g.row_height(20), 20);
}

TEST(GridModel, SelectionsPostTheirTextsAndNumbersByMode) {
    GridModel g = grid_of({kGridText, kGridText}, 3);
    const char *texts[3][2] = {{"a", "b"}, {"c", "d"}, {"e", "f"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c) g.set_value(r + 1, c + 1, texts[r][c], {});
    struct Case {
        int mode;
        GridSelection s;
        int ln, rn;
        const char *st;
    };
    // A block gives first and last row, then first and last column; the selections that start with
    // 2 also list their cells as row and column. One cell posts its row and column, one whole row
    // or column its number and 0, anything larger 0 and 0. The cells {3, 2} and {1, 1} give "a,f":
    // grid order, not the order listed.
    const Case cases[] = {
        {1, {1, 2, 2, 1, 1, {}}, 2, 1, "c"},
        {2, {1, 1, 2, 1, 2, {}}, 0, 0, "a,b,c,d"},
        {1, {2, 1, 3, 1, 2, {{3, 2}, {1, 1}}}, 0, 0, "a,f"},
        {4, {1, 2, 3, 1, 2, {}}, 0, 0, "c,d;e,f"},
        {3, {1, 3, 3, 1, 2, {}}, 3, 0, "e,f"},
        {4, {2, 1, 3, 1, 2, {{1, 1}, {1, 2}, {3, 1}, {3, 2}}}, 0, 0, "a,b;e,f"},
        {5, {1, 1, 3, 2, 2, {}}, 2, 0, "b,d,f"},
        {6, {1, 1, 3, 1, 2, {}}, 0, 0, "a,c,e;b,d,f"},
    };
    for (const Case &c : cases) {
        g.set_selection_mode(c.mode);
        GuiEvent e;
        ASSERT_TRUE(g.selection_event(c.s, ',', ';', &e)) << c.mode;
        EXPECT_EQ(e.wt, kWtGridSelection);
        EXPECT_EQ(e.ln, c.ln) << c.mode << " " << c.st;
        EXPECT_EQ(e.rn, c.rn) << c.mode << " " << c.st;
        EXPECT_EQ(e.st, c.st) << c.mode;
    }
    // The last case left mode 6, so the 1 is a fallback and not the mode kept from before.
    g.set_selection_mode(9);  // out of range: cells
    EXPECT_EQ(g.selection_mode(), 1);
}

TEST(GridModel, FinishedEditsPostExceptInReadOnlyColumns) {
    GridModel g;
    GridColumn open, fixed;
    fixed.read_only = true;
    g.insert_column(-1, open);
    g.insert_column(-1, fixed);
    g.insert_row(-1, GridRow());
    g.edit_text(1, 1, "typed");
    GuiEvent e;
    ASSERT_TRUE(g.input_event(1, 1, &e));
    EXPECT_EQ(e.wt, kWtGridInput);
    EXPECT_EQ(e.ln, 1);
    EXPECT_EQ(e.rn, 1);
    EXPECT_EQ(e.st, "typed");
    // Two different refusals: column 2 is read-only, and row 2 does not exist.
    EXPECT_FALSE(g.input_event(1, 2, &e));
    EXPECT_FALSE(g.input_event(2, 1, &e));
}

}  // namespace
