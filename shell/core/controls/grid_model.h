// The cells of a panel's grid without a toolkit: typed columns, rows, the
// value rules of each cell kind, the read-back texts joined by the two
// separators and the events of a selection and of a finished edit. The
// windowed grid draws what this holds; every value read or written goes
// through it, so the rules hold the same whatever shows them.
//
// Rows and columns are numbered from 1, as the statements number them.
#pragma once

#include <string>
#include <vector>

#include "shell/core/gui_event.h"

// Cell kinds of a column. The kinds past kGridPicture are drawn as plain
// cells: they take no value and read back empty.
enum GridCellKind {
    kGridText = 1,
    kGridCheck = 2,
    kGridThreeState = 3,
    kGridCombo = 4,
    kGridPicture = 5,
};

struct GridColumn {
    int kind = kGridText;
    bool read_only = false;
    int align = 0;  // 1 left, 3 right, other values centred
    std::string title;
};

struct GridRow {
    std::string title;
    bool no_header = false;
    int height = 0;
};

// One cell's value: the text of a text cell, the state of a check cell
// (-1 unchecked, 0 indeterminate, 1 checked), the items and the chosen one
// of a combo cell, the image name of a picture cell.
struct GridCell {
    std::string text;
    int check = -1;
    std::vector<std::string> items;
    int chosen = -1;  // 0-based index into items, -1 none
    std::string picture;
};

// A selection as the toolkit reports it: the number of separate areas,
// the rectangle around all of them and every selected cell (row, column)
// in no particular order.
struct GridSelection {
    int areas = 1;
    int top = 0, bottom = 0, left = 0, right = 0;
    std::vector<std::pair<int, int>> cells;
};

class GridModel {
public:
    // Selection modes 1-2 select cells, 3-4 rows, 5-6 columns; another
    // value becomes 1.
    void set_selection_mode(int mode);
    int selection_mode() const { return mode_; }
    // The smallest row height (the grid font's height), -1 while none.
    void set_minimum_row_height(int pixels) { minimum_height_ = pixels; }
    int row_height(int asked) const;

    // Inserts before the 1-based position (-1, or past the end, appends);
    // existing rows get a cell of the new column's kind. The new column's
    // number.
    int insert_column(int position, const GridColumn &column);
    int insert_row(int position, const GridRow &row);
    // -1 removes every column (row); false when there is no such one.
    bool delete_column(int position);
    bool delete_row(int position);
    int columns() const { return int(columns_.size()); }
    int rows() const { return int(rows_.size()); }
    bool has_cell(int row, int column) const;
    const GridColumn &column(int number) const { return columns_[size_t(number - 1)]; }
    const GridRow &row(int number) const { return rows_[size_t(number - 1)]; }
    const GridCell &cell(int row, int column) const;

    // A value given as text, by the column's kind: a text cell takes it; a
    // check cell only the values -1 and 1 (a three-state cell also 0) of a
    // text that holds nothing else; a combo cell takes the items; a
    // picture cell the image name (after the first "#" when it has one).
    // False when the cell does not exist.
    bool set_value(int row, int column, const std::string &text, const std::vector<std::string> &items);
    // What the user did to a cell: a text edited, an item chosen (by its
    // text), a check box clicked (it goes round its states).
    void edit_text(int row, int column, const std::string &text);
    void click_check(int row, int column);

    // The value of a cell as text ("-1", "0", "1" for check cells, the
    // chosen item, the image name; empty for the other kinds).
    std::string cell_text(int row, int column) const;
    std::string row_text(int row, char cell_separator) const;
    std::string column_text(int column, char cell_separator) const;
    std::string all_text(char cell_separator, char line_separator) const;
    // The read-back of the grid statement: a cell, a whole row (column -1),
    // a whole column (row -1) or everything (both -1); empty for a cell
    // that does not exist.
    std::string read_back(int column, int row, char cell_separator, char line_separator) const;

    // The event a selection posts (WT 14): false in a mode that posts none
    // or for an empty selection.
    bool selection_event(const GridSelection &s, char cell_separator, char line_separator, GuiEvent *event) const;
    // The event a finished edit posts (WT 15: LN the row, RN the column);
    // false in a read-only column.
    bool input_event(int row, int column, GuiEvent *event) const;

private:
    GridCell &cell_at(int row, int column);
    int mode_ = 1;
    int minimum_height_ = -1;
    std::vector<GridColumn> columns_;
    std::vector<GridRow> rows_;
    std::vector<std::vector<GridCell>> cells_;  // [row][column]
};

// The separator of a setting's text: its first character, the fallback
// when it is empty.
char grid_separator(const std::string &setting, char fallback);
