// The kernel's list windows: a list box (one column) or a list control
// (the columns of the list's first line) floating in a bar of its own, or
// standing in a panel. A click on a row posts WT 6 with LN the list's
// number, RN the row and ST its text, writes the selected rows to the
// list's file and enters an empty line for a waiting statement.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "gwin/panels/panel_shell.h"

class CMainFrame;
class wxWindow;

class WxListBars {
public:
    // A list bar when panel_window is null, else a list in that window.
    // Null when nothing was made. *inner: the list itself.
    wxWindow *make(const ListRequest &r, CMainFrame *frame, wxWindow *panel_window, wxWindow **inner);
    bool has(int list) const { return lists_.count(list) != 0; }
    // Row -1 or past the end appends.
    void add(int list, int row, const std::vector<std::string> &cells);
    void change(int list, int row, const std::vector<std::string> &cells);
    // Item 0 empties the list, n removes row n (1-based).
    void delete_item(int list, int item);
    // Item n (1-based) is selected alone; -3 selects every row of a list
    // control; any other value clears the selection. Nothing is posted.
    void select(int list, int item);
    void destroy(int list);
    // Every row followed by a line feed (cells joined by the separator).
    std::string dump(int list) const;
    // The horizontal extent of the list box whose window it is; false for
    // another window.
    bool set_extent(WindowHandle window, int pixels);
    // The list itself (a probe of the test support, shell/wx/testing).
    wxWindow *list_window(int list) const;

private:
    struct Entry {
        wxWindow *pane = nullptr;  // the bar's window, or the list in a panel
        wxWindow *list = nullptr;
        CMainFrame *frame = nullptr;
        bool bar = false;
    };
    std::map<int, Entry> lists_;
    bool close_bound_ = false;
};

WxListBars &wx_list_bars();
