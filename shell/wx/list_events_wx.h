// Clicks on the list boxes and list controls of panels: the row's event
// (WT 6), the rows written to the control's list file, then an empty line
// for a waiting statement; a list control's header click sorts its rows by
// that column or, with MULTI_COLUMN_LIST_SORT=no, posts the column.
#pragma once

class ControlCore;
class wxListCtrl;
class wxWindow;

// Binds the behaviour to a wxListBox or wxListCtrl of a panel; separator
// joins a list control's cells. The core outlives the list.
void bind_list_events(wxWindow *list, const ControlCore *core, char separator);
// Sorts a list control's rows by the texts of a column (0-based), keeping
// the order of equal texts.
void sort_list_rows(wxListCtrl *list, int column);
