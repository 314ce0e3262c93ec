// The cells of a grid and their value rules.
#include "shell/core/controls/grid_model.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace {

// Stores the columns, rows and cells of a grid and turns its selections and inputs into event
// records. cells_ runs in step with rows_, and each of its inner vectors with columns_, so
// inserting or deleting has to change both. Coordinates are 1-based for callers and become 0-based
// only at the vectors. The column's kind decides which field of a cell is written and which one
// cell_text reads, and the longer texts and the events are all built from cell_text.
std::string trimmed(const std::string &text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return std::string();
    const size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// The whole text as one integer; false when anything else is in it ("10"
// is ten, not one; "1x" is no number).
bool whole_integer(const std::string &text, long *value) {
    // An empty text has to be refused first, since strtol would end at its terminator without an
    // error and it would pass as 0.
    if (text.empty()) return false;
    // strtol reports overflow through errno but never resets it, so a value left by an earlier
    // call must be cleared.
    errno = 0;
    char *end = nullptr;
    *value = std::strtol(text.c_str(), &end, 10);
    return errno == 0 && end && *end == '\0';
}

// The caller says which piece is first; testing the text for emptiness instead would lose the
// separators after empty leading cells.
void join_into(std::string *text, const std::string &piece, char separator, bool first) {
    if (!first) text->push_back(separator);
    *text += piece;
}

}  // namespace

// A mode outside 1 to 6 becomes 1, which selection_event can handle.
void GridModel::set_selection_mode(int mode) { mode_ = mode >= 1 && mode <= 6 ? mode : 1; }

// A negative minimum_height_ switches the lower limit off.
int GridModel::row_height(int asked) const { return minimum_height_ < 0 ? asked : std::max(asked, minimum_height_); }

int GridModel::insert_column(int position, const GridColumn &column) {
    // Any position outside 1 to the column count appends. With 3 columns, position 2 gives index 1
    // and the answer 2, while position 9 gives index 3 and the answer 4.
    const size_t at = position >= 1 && size_t(position) <= columns_.size() ? size_t(position - 1) : columns_.size();
    columns_.insert(columns_.begin() + long(at), column);
    // Every row needs a cell at the same index, or the cells to the right would be read under the
    // wrong column's kind.
    for (auto &cells : cells_) cells.insert(cells.begin() + long(at), GridCell());
    return int(at) + 1;
}

int GridModel::insert_row(int position, const GridRow &row) {
    const size_t at = position >= 1 && size_t(position) <= rows_.size() ? size_t(position - 1) : rows_.size();
    rows_.insert(rows_.begin() + long(at), row);
    cells_.insert(cells_.begin() + long(at), std::vector<GridCell>(columns_.size()));
    return int(at) + 1;
}

bool GridModel::delete_column(int position) {
    // -1 removes all columns but keeps the rows: their cell vectors are emptied, not dropped, so
    // insert_column can fill them again.
    if (position == -1) {
        columns_.clear();
        for (auto &cells : cells_) cells.clear();
        return true;
    }
    if (position < 1 || position > columns()) return false;
    columns_.erase(columns_.begin() + (position - 1));
    for (auto &cells : cells_) cells.erase(cells.begin() + (position - 1));
    return true;
}

bool GridModel::delete_row(int position) {
    if (position == -1) {
        rows_.clear();
        cells_.clear();
        return true;
    }
    if (position < 1 || position > rows()) return false;
    rows_.erase(rows_.begin() + (position - 1));
    cells_.erase(cells_.begin() + (position - 1));
    return true;
}

bool GridModel::has_cell(int row, int column) const {
    return row >= 1 && row <= rows() && column >= 1 && column <= columns();
}

// There is no range check, so has_cell must have passed: a row or column of 0 would wrap to a huge
// index.
const GridCell &GridModel::cell(int row, int column) const { return cells_[size_t(row - 1)][size_t(column - 1)]; }
GridCell &GridModel::cell_at(int row, int column) { return cells_[size_t(row - 1)][size_t(column - 1)]; }

// The answer tells whether the cell exists, not whether the text was accepted: "5" for a check
// cell changes nothing and still gives true.
bool GridModel::set_value(int row, int column, const std::string &text, const std::vector<std::string> &items) {
    if (!has_cell(row, column)) return false;
    GridCell &c = cell_at(row, column);
    const int kind = columns_[size_t(column - 1)].kind;
    long value = 0;
    switch (kind) {
    case kGridText: c.text = text; break;
    case kGridCheck:
        if (whole_integer(trimmed(text), &value) && (value == -1 || value == 1)) c.check = int(value);
        break;
    case kGridThreeState:
        if (whole_integer(trimmed(text), &value) && value >= -1 && value <= 1) c.check = int(value);
        break;
    // The text is ignored and the items go behind the existing ones, so the index in chosen still
    // means the same item.
    case kGridCombo: c.items.insert(c.items.end(), items.begin(), items.end()); break;
    case kGridPicture: {
        const std::string name = trimmed(text);
        // Only what follows the first "#" is kept, so "a#b#c" gives "b#c"; a name without one is
        // kept whole.
        const size_t hash = name.find('#');
        c.picture = hash == std::string::npos ? name : name.substr(hash + 1);
        break;
    }
    default: break;
    }
    return true;
}

void GridModel::edit_text(int row, int column, const std::string &text) {
    if (!has_cell(row, column)) return;
    GridCell &c = cell_at(row, column);
    switch (columns_[size_t(column - 1)].kind) {
    case kGridText: c.text = text; break;
    case kGridCombo: {
        // The text must equal an item exactly, and the first of several equal items is chosen.
        // Without a match chosen becomes -1, which cell_text reads back as empty.
        const auto it = std::find(c.items.begin(), c.items.end(), text);
        c.chosen = it == c.items.end() ? -1 : int(it - c.items.begin());
        break;
    }
    default: break;
    }
}

void GridModel::click_check(int row, int column) {
    if (!has_cell(row, column)) return;
    GridCell &c = cell_at(row, column);
    const int kind = columns_[size_t(column - 1)].kind;
    if (kind == kGridCheck) c.check = c.check == 1 ? -1 : 1;
    // Unchecked, checked, indeterminate and round again.
    else if (kind == kGridThreeState) c.check = c.check == -1 ? 1 : c.check == 1 ? 0 : -1;
}

std::string GridModel::cell_text(int row, int column) const {
    if (!has_cell(row, column)) return std::string();
    const GridCell &c = cell(row, column);
    switch (columns_[size_t(column - 1)].kind) {
    case kGridText: return c.text;
    // A two-state cell in any other state reads back empty, whereas the three-state kind writes
    // its 0 as "0".
    case kGridCheck: return c.check == 1 ? "1" : c.check == -1 ? "-1" : std::string();
    case kGridThreeState: return std::to_string(c.check);
    case kGridCombo: return c.chosen >= 0 && size_t(c.chosen) < c.items.size() ? c.items[size_t(c.chosen)] : "";
    case kGridPicture: return c.picture;
    default: return std::string();
    }
}

std::string GridModel::row_text(int row, char cell_separator) const {
    std::string text;
    // Empty cells keep their separators: with a comma and three columns of which only the middle
    // one holds x, the row reads ",x,".
    for (int c = 1; c <= columns(); ++c) join_into(&text, cell_text(row, c), cell_separator, c == 1);
    return text;
}

std::string GridModel::column_text(int column, char cell_separator) const {
    std::string text;
    for (int r = 1; r <= rows(); ++r) join_into(&text, cell_text(r, column), cell_separator, r == 1);
    return text;
}

// Skipping leading rows matters only with at most one column, because with more even a row of
// empty cells contributes its cell separators. One-column rows "", "a" and "" give "a" and one
// line separator.
std::string GridModel::all_text(char cell_separator, char line_separator) const {
    std::string text;
    // Leading rows that read back empty leave no separator behind.
    for (int r = 1; r <= rows(); ++r) join_into(&text, row_text(r, cell_separator), line_separator, text.empty());
    return text;
}

// The column comes first here, the reverse of cell_text. A -1 stands for all columns or all rows,
// and other coordinates out of range give an empty text.
std::string GridModel::read_back(int column, int row, char cell_separator, char line_separator) const {
    if (column == -1 && row == -1) return all_text(cell_separator, line_separator);
    if (column == -1) return row >= 1 && row <= rows() ? row_text(row, cell_separator) : std::string();
    if (row == -1) return column >= 1 && column <= columns() ? column_text(column, cell_separator) : std::string();
    return cell_text(row, column);
}

bool GridModel::selection_event(const GridSelection &s, char cell_separator, char line_separator,
                                GuiEvent *event) const {
    // Without a cell list the rectangle is used instead, so a rectangle that starts below 1 means
    // there is no selection, and *event is left untouched.
    if (s.cells.empty() && (s.top < 1 || s.left < 1)) return false;
    std::vector<std::pair<int, int>> cells = s.cells;
    if (cells.empty())
        for (int r = s.top; r <= s.bottom; ++r)
            for (int c = s.left; c <= s.right; ++c) cells.emplace_back(r, c);
    // Modes 5 and 6 order the cells by column, then row, so that cells of one line lie together
    // and cells_text sees a new line by comparing with the cell before. Cells (1,2) and (2,1) swap
    // places under this order.
    const bool by_columns = mode_ >= 5;
    std::sort(cells.begin(), cells.end(), [by_columns](const std::pair<int, int> &a, const std::pair<int, int> &b) {
        return by_columns ? std::make_pair(a.second, a.first) < std::make_pair(b.second, b.first) : a < b;
    });
    GuiEvent e;
    e.wt = kWtGridSelection;
    // The selected cells with the cell separator inside a line (a row, or
    // a column) and the line separator between lines when lines counts.
    auto cells_text = [&](bool lines) {
        std::string text;
        int line = -1;
        for (size_t i = 0; i < cells.size(); ++i) {
            const int this_line = by_columns ? cells[i].second : cells[i].first;
            // In a row mode with lines set, cells (1,1), (1,3) and (2,1) get the cell separator
            // between the first two and the line separator before the third.
            const char separator = lines && this_line != line ? line_separator : cell_separator;
            join_into(&text, cell_text(cells[i].first, cells[i].second), separator, i == 0);
            line = this_line;
        }
        return text;
    };
    switch (mode_) {
    case 1:
    case 2:
        // ln and rn are set only for a single area of one cell. Any other selection joins its
        // cells with the cell separator alone, even across rows.
        if (s.areas == 1 && s.top == s.bottom && s.left == s.right) {
            e.ln = s.top;
            e.rn = s.left;
            e.st = cell_text(s.top, s.left);
        } else {
            e.st = cells_text(false);
        }
        break;
    case 3:
    case 4:
        // One row is sent with its number and its whole text, including columns outside the
        // selection.
        if (s.top == s.bottom) {
            e.ln = s.top;
            e.st = row_text(s.top, cell_separator);
        } else if (s.areas == 1) {
            // The first row is told by its number, so unlike in all_text an empty leading row
            // keeps its separator.
            for (int r = s.top; r <= s.bottom; ++r) join_into(&e.st, row_text(r, cell_separator), line_separator, r == s.top);
        } else {
            // Several areas send just the selected cells, with a line separator wherever the row
            // changes.
            e.st = cells_text(true);
        }
        break;
    case 5:
    case 6:
        if (s.left == s.right) {
            // In the column modes ln carries the column number, not a row.
            e.ln = s.left;
            e.st = column_text(s.left, cell_separator);
        } else if (s.areas == 1) {
            for (int c = s.left; c <= s.right; ++c)
                join_into(&e.st, column_text(c, cell_separator), line_separator, c == s.left);
        } else {
            e.st = cells_text(true);
        }
        break;
    default: return false;
    }
    *event = e;
    return true;
}

bool GridModel::input_event(int row, int column, GuiEvent *event) const {
    // has_cell has to come first, because columns_ is indexed with the column it checks.
    if (!has_cell(row, column) || columns_[size_t(column - 1)].read_only) return false;
    GuiEvent e;
    e.ln = row;
    e.rn = column;
    e.wt = kWtGridInput;
    e.st = cell_text(row, column);
    *event = e;
    return true;
}

// Only the first character of the setting counts, so "||" gives a single bar.
char grid_separator(const std::string &setting, char fallback) { return setting.empty() ? fallback : setting[0]; }
