// What a click on a panel's list box or list control writes and posts: the
// rows written to the control's list file (anchor to caret with Shift, else
// the selected rows), the file's text, and a list control's row text.
#pragma once

#include <string>
#include <vector>

// The 0-based rows written: with Shift every row from the anchor to the
// caret, both included, in either order; otherwise the selected rows in
// list order.
std::vector<int> list_rows_written(bool shift, int anchor, int caret, std::vector<int> selected);
// Every text followed by a line feed.
std::string list_file_text(const std::vector<std::string> &texts);
// A list control's row: its cells joined by the separator.
std::string list_row_text(const std::vector<std::string> &cells, char separator);
// MULTI_COLUMN_LIST_SORT: a first letter "N" or "n" turns sorting by a
// header click off (the click then posts the column's number).
bool list_header_sorts(const std::string &setting);
// The event of a list row (WT 6): RN the 1-based row, BN the control, MN
// the panel, ST the row's text. Returns what shell_post_gui_event does.
int shell_list_select_event(int control, int row, const std::string &text, int panel);
// The close button of a list bar (number: the list's window number): the
// bar closes; with LIST_CLOSE_ACTION set, the close event (MN the number,
// BN -1, WT 5) is posted and the action runs with the number (a command
// file gets it as its argument). 1 when the action was set.
int shell_list_bar_close(int number);
