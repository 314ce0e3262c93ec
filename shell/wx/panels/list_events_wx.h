// Clicks on the list boxes and list controls of panels: the row's event
// (WT 6), the rows written to the control's list file, then an empty line
// for a waiting statement; a list control's header click sorts its rows by
// that column or, with MULTI_COLUMN_LIST_SORT=no, posts the column.
#pragma once

#include <functional>
#include <string>

class ControlCore;
class wxListCtrl;
class wxWindow;

// Binds the behaviour to a wxListBox or wxListCtrl of a panel; separator
// joins a list control's cells. The core outlives the list.
void bind_list_events(wxWindow *list, const ControlCore *core, char separator);
// Sorts a list control's rows by the texts of a column (0-based), keeping
// the order of equal texts.
void sort_list_rows(wxListCtrl *list, int column);

// A left click on a row of a wxListBox or wxListCtrl: once the toolkit has
// moved the selection, chosen gets the clicked row (0-based), its text and
// the texts of the rows to write to the list's file, one per line (a Shift
// click on a list box takes the range from the row clicked before it).
// row_text gives a row's text. Panel lists and list bars share it.
using ListRowText = std::function<std::string(long row)>;
using ListRowsChosen = std::function<void(int row, const std::string &text, const std::string &written)>;
void bind_list_row_clicks(wxWindow *list, const ListRowText &row_text, const ListRowsChosen &chosen);
