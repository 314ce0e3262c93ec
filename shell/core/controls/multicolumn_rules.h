// The rules of the multicolumn combo boxes without a toolkit: the columns
// of each layout (47 check, image and text; 57 image and text; 67 check
// and text; 77 check and image), what an option entry holds, how the
// columns fit the drop-down's width, and what a click on a row posts.
#pragma once

#include <string>
#include <vector>

bool multicolumn_layout(int kind);  // 47, 57, 67 or 77

enum class McColumn { kCheck, kImage, kText };
struct McColumnSpec {
    McColumn what;
    std::string title;
    int width;
};
// The layout's columns in order; empty for another kind.
std::vector<McColumnSpec> multicolumn_columns(int layout);

// One row as its option entry gives it: a leading "@" (layouts 47, 67,
// 77) starts it checked; "#" and a number (47, 57, 77) pick an image,
// number n being image index n - 1 (an entry without one takes the
// number 66). Layout 77 rows have no text.
struct McRow {
    bool checked = false;
    std::string text;
    int image = -1;  // image index; -1 for layout 67
};
McRow multicolumn_row(int layout, const std::string &entry);

// The column widths that fill a drop-down of client width w, for the
// largest image width; layout 77 keeps its widths.
std::vector<int> multicolumn_fit(int layout, int client_width, int image_width);

// What a left click on a row does: a selection closes the drop-down and
// posts the row's text with LN 1 (checked) or -1 (layout 57: 0); a check
// keeps it open and posts "1" or "-1" with LN 0. The check state is the
// one after the click toggled a check cell.
struct McClick {
    bool selection = false;  // false: a check report
    int ln = 0, rn = 0;
    std::string text;
};
McClick multicolumn_click(int layout, int column, int row, bool checked, const std::string &row_text);

// The column whose cell holds the row's text (-1 for layout 77) and the
// one holding its check box (-1 for layout 57).
int multicolumn_text_column(int layout);
int multicolumn_check_column(int layout);
