// List clicks of panels.
#include "shell/wx/panels/list_events_wx.h"

#include <wx/app.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "gwin/panels/panel_table.h"
#include "kernel/state/settings.h"
#include "shell/core/controls/control_events.h"
#include "shell/core/text/line_roads.h"
#include "shell/core/controls/list_events.h"

namespace {

std::string utf8(const wxString &s) { return s.ToStdString(wxConvUTF8); }

// The row's event, the rows written to the control's file, the empty line.
void post_rows(const ControlCore &core, int row, const std::string &text, const std::string &written) {
    // Rows count from 1 in the event, so the first row is posted as 1; row 0 is what a header
    // click sends.
    shell_list_select_event(core.number(), row + 1, text, core.panel());
    // The file is written before the empty line, so a statement woken by that line finds the new
    // rows in it.
    GUI_write_button_file(core.panel(), core.number(), written);
    shell_run_command_line("\n");
}

std::string row_of(wxListCtrl *list, long row, char separator) {
    std::vector<std::string> cells;
    // A list without columns reports 0; its rows still have one text, read as column 0.
    const int columns = std::max(list->GetColumnCount(), 1);
    for (int c = 0; c < columns; ++c) cells.push_back(utf8(list->GetItemText(row, c)));
    return list_row_text(cells, separator);
}

// The row text is fetched after the click has been handled, when the box may have fewer rows, so a
// row out of range gives an empty text.
void bind_list_box(wxListBox *box, const ControlCore *core) {
    bind_list_row_clicks(
        box,
        [box](long r) { return r >= 0 && r < long(box->GetCount()) ? utf8(box->GetString(unsigned(r))) : std::string(); },
        [core](int row, const std::string &text, const std::string &written) { post_rows(*core, row, text, written); });
}

void bind_list_control(wxListCtrl *list, const ControlCore *core, char separator) {
    bind_list_row_clicks(
        list, [list, separator](long r) { return row_of(list, r, separator); },
        [core](int row, const std::string &text, const std::string &written) { post_rows(*core, row, text, written); });
    list->Bind(wxEVT_LIST_COL_CLICK, [list, core](wxListEvent &e) {
        const int column = e.GetColumn();
        // A click on the header beside the columns has no column number.
        if (column < 0) return;
        if (!list_header_sorts(setting_text_or("MULTI_COLUMN_LIST_SORT", "", kSettingValueMax))) {
            // The deferred call works on its own copy and so does not depend on the core still
            // being there when it runs.
            const ControlCore copy = *core;
            wxTheApp->CallAfter([copy, column] {
                // The third column, number 2 here, is posted as row 0 with the text "3".
                shell_list_select_event(copy.number(), 0, std::to_string(column + 1), copy.panel());
                shell_run_command_line("\n");
            });
            return;
        }
        sort_list_rows(list, column);
    });
}

}  // namespace

// The texts are read out, sorted as whole rows and written back over the same items. Only texts
// move: selection and item data stay at their row numbers.
void sort_list_rows(wxListCtrl *list, int column) {
    std::vector<std::vector<wxString>> rows;
    const int columns = std::max(list->GetColumnCount(), 1);
    for (long r = 0; r < list->GetItemCount(); ++r) {
        std::vector<wxString> cells;
        for (int c = 0; c < columns; ++c) cells.push_back(list->GetItemText(r, c));
        rows.push_back(cells);
    }
    // Texts are compared as strings, so "10" comes before "9". Rows b1, a2, b3 sorted by their
    // letter become a2, b1, b3. A column beyond the cells makes no row less than another, which
    // leaves the order unchanged.
    std::stable_sort(rows.begin(), rows.end(), [column](const std::vector<wxString> &a, const std::vector<wxString> &b) {
        return size_t(column) < a.size() && size_t(column) < b.size() && a[size_t(column)] < b[size_t(column)];
    });
    for (size_t r = 0; r < rows.size(); ++r)
        for (int c = 0; c < columns; ++c) list->SetItem(long(r), c, rows[r][size_t(c)]);
}

namespace {

// The row a Shift range starts from; -1 until a row has been clicked.
struct Anchor {
    int row = -1;
};

}  // namespace

void bind_list_row_clicks(wxWindow *w, const ListRowText &row_text, const ListRowsChosen &chosen) {
    if (auto *box = dynamic_cast<wxListBox *>(w)) {
        // Shared between copies of the handler, so each click sees the row left by the one before;
        // each list box has its own.
        auto anchor = std::make_shared<Anchor>();
        box->Bind(wxEVT_LEFT_DOWN, [box, row_text, chosen, anchor](wxMouseEvent &e) {
            // Without Skip the toolkit would not handle the click, and the selection read below
            // would not change.
            e.Skip();
            const int row = box->HitTest(e.GetPosition());
            if (row == wxNOT_FOUND) return;
            const bool shift = e.ShiftDown();
            // A plain click moves the anchor, a Shift click keeps it: after a click on row 2,
            // Shift clicks on 5 and then 3 both start from 2. A Shift click with no row before it
            // starts from itself.
            if (!shift || anchor->row < 0) anchor->row = row;
            // Taken by value, so another click before the deferred call cannot change this one's
            // range.
            const int from = anchor->row;
            // After the toolkit has moved the selection.
            wxTheApp->CallAfter([box, row_text, chosen, row, shift, from] {
                wxArrayInt picked;
                box->GetSelections(picked);
                std::vector<std::string> texts;
                // Rows that no longer exist by the time of the call are left out of the text.
                for (int r : list_rows_written(shift, from, row, std::vector<int>(picked.begin(), picked.end())))
                    if (r >= 0 && r < int(box->GetCount())) texts.push_back(row_text(r));
                chosen(row, row_text(row), list_file_text(texts));
            });
        });
        return;
    }
    auto *list = dynamic_cast<wxListCtrl *>(w);
    // Any other kind of window is left without a handler.
    if (!list) return;
    list->Bind(wxEVT_LEFT_DOWN, [list, row_text, chosen](wxMouseEvent &e) {
        e.Skip();
        int flags = 0;
        const long row = list->HitTest(e.GetPosition(), flags);
        if (row < 0) return;
        // A list control needs no anchor: the toolkit extends its selection, and the selected rows
        // are read in ascending order. The search starts at -1, before row 0, and ends when it
        // returns -1.
        wxTheApp->CallAfter([list, row_text, chosen, row] {
            std::vector<std::string> texts;
            for (long r = list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); r >= 0;
                 r = list->GetNextItem(r, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
                texts.push_back(row_text(r));
            chosen(int(row), row_text(row), list_file_text(texts));
        });
    });
}

// The separator matters only to a list control; a list box row is a single text.
void bind_list_events(wxWindow *list, const ControlCore *core, char separator) {
    if (auto *box = dynamic_cast<wxListBox *>(list)) bind_list_box(box, core);
    else if (auto *control = dynamic_cast<wxListCtrl *>(list)) bind_list_control(control, core, separator);
}
