// List windows of the kernel as bars and panel lists.
#include "shell/wx/controls/list_bars_wx.h"
#include "shell/wx/controls/list_extent_wx.h"

#include <wx/app.h>
#include <wx/aui/framemanager.h>
#include <wx/display.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "gwin/lists/list_table.h"
#include "gwin/startup/panel_settings.h"
#include "shell/core/gui_event.h"
#include "shell/core/text/line_roads.h"
#include "shell/core/controls/list_events.h"
#include "kernel/state/settings.h"
#include "shell/wx/panels/list_events_wx.h"
#include "shell/wx/frame/main_frame.h"

namespace {

std::string utf8(const wxString &s) { return s.ToStdString(wxConvUTF8); }

// A row out of range gives the empty string, the same as a row without text. A report list's cells
// are joined into one text with the configured separator.
std::string row_text(wxWindow *w, long row) {
    if (auto *box = dynamic_cast<wxListBox *>(w))
        return row >= 0 && row < long(box->GetCount()) ? utf8(box->GetString(unsigned(row))) : std::string();
    auto *list = dynamic_cast<wxListCtrl *>(w);
    if (!list || row < 0 || row >= list->GetItemCount()) return std::string();
    std::vector<std::string> cells;
    for (int c = 0; c < std::max(list->GetColumnCount(), 1); ++c) cells.push_back(utf8(list->GetItemText(row, c)));
    return list_row_text(cells, panel_settings().list_separator);
}

// The row's event, the rows written to the list's file, the empty line.
void post_rows(int list, long row, const std::string &text, const std::string &written) {
    // Run from the event loop with copies of the values, so the command line does not run inside
    // the list's own event handler, where it could destroy that list. List and row count from 0
    // here and from 1 in the event: list 0, row 4 posts LN 1, RN 5. The empty line comes last,
    // when event, answer text and file are all in place.
    wxTheApp->CallAfter([list, row, text, written] {
        GuiEvent e;
        e.ln = list + 1;
        e.rn = int(row) + 1;
        e.wt = kWtList;
        e.st = text;
        shell_post_gui_event(e);
        shell_store_answer_text(text);
        GUI_write_list_file(list, written);
        shell_run_command_line("\n");
    });
}

// The handlers keep the bare window pointer, which is fine because they are bound to that same
// window and go away with it. Only report lists have a header, so a list box is done after the row
// clicks.
void bind_rows(wxWindow *w, int list) {
    bind_list_row_clicks(
        w, [w](long r) { return row_text(w, r); },
        [list](int row, const std::string &text, const std::string &written) { post_rows(list, row, text, written); });
    auto *control = dynamic_cast<wxListCtrl *>(w);
    if (!control) return;
    // A header click sorts the rows by that column or, with
    // MULTI_COLUMN_LIST_SORT=no, posts the column's number with RN 0.
    control->Bind(wxEVT_LIST_COL_CLICK, [control, list](wxListEvent &e) {
        const int column = e.GetColumn();
        // A click on the header beyond the last column reports -1.
        if (column < 0) return;
        if (list_header_sorts(setting_text_or("MULTI_COLUMN_LIST_SORT", "", kSettingValueMax))) {
            sort_list_rows(control, column);
            return;
        }
        wxTheApp->CallAfter([list, column] {
            GuiEvent ev;
            ev.ln = list + 1;
            // Rows are numbered from 1, so RN 0 marks a header click; ST then holds the column,
            // "1" for the first.
            ev.rn = 0;
            ev.wt = kWtList;
            ev.st = std::to_string(column + 1);
            shell_post_gui_event(ev);
            shell_run_command_line("\n");
        });
    });
}

}  // namespace

// Without a panel window the list becomes a floating bar with a panel of its own around it;
// otherwise it sits directly in the given panel. *inner receives the list itself, the return value
// the outer window, and for a panel list both are the same. An existing list of that number is
// destroyed first.
wxWindow *WxListBars::make(const ListRequest &r, CMainFrame *frame, wxWindow *panel_window, wxWindow **inner) {
    destroy(r.list);
    const bool bar = panel_window == nullptr;
    wxWindow *host = bar ? static_cast<wxWindow *>(new wxPanel(frame, wxID_ANY)) : panel_window;
    // For a bar the requested position is applied to the floating pane further down, so inside its
    // host the list starts at the origin.
    const wxPoint at = bar ? wxPoint(0, 0) : wxPoint(r.x, r.y);
    const wxSize size(std::max(r.width, 20), std::max(r.height, 20));
    wxWindow *list = nullptr;
    // Column titles decide the widget: without them a plain list box with one text per row, with
    // them a report list with one column per title.
    if (r.titles.empty()) {
        list = new wxListBox(host, wxID_ANY, at, size, 0, nullptr, wxLB_EXTENDED | wxLB_HSCROLL);
    } else {
        auto *control = new wxListCtrl(host, wxID_ANY, at, size, wxLC_REPORT | wxBORDER_SIMPLE);
        for (size_t i = 0; i < r.titles.size(); ++i) control->InsertColumn(long(i), wxString::FromUTF8(r.titles[i]));
        list = control;
    }
    bind_rows(list, r.list);
    Entry e;
    e.list = list;
    e.frame = frame;
    e.bar = bar;
    // The pane is the window that destroy() takes down: the surrounding panel of a bar, or the
    // list itself in a panel.
    e.pane = bar ? host : list;
    if (bar) {
        auto *sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(list, 1, wxEXPAND);
        host->SetSizer(sizer);
        // A floating bar at the place asked for, which cannot dock; moved
        // back onto the screen when it would reach past its edge.
        const wxSize whole = size + wxSize(4, 4) + wxSize(0, 24);
        // With a work area from 0 to 1919 and a list 300 wide, the whole bar is 304 wide, so a
        // requested x of 1800 becomes 1920 - 304 = 1616. The outer max is applied last, so a bar
        // larger than the screen still shows its top left corner.
        wxPoint place = frame->GetScreenPosition() + wxPoint(r.x, r.y);
        const int display = wxDisplay::GetFromWindow(frame);
        // If the frame is on no known display, the first one is used.
        const wxRect area = wxDisplay(display == wxNOT_FOUND ? 0u : unsigned(display)).GetClientArea();
        place.x = std::max(area.x, std::min(place.x, area.GetRight() + 1 - whole.x));
        place.y = std::max(area.y, std::min(place.y, area.GetBottom() + 1 - whole.y));
        frame->bars().AddPane(host, wxAuiPaneInfo()
                                        .Name(wxString::Format("list%d", r.list))
                                        .Caption(wxString::FromUTF8(r.title))
                                        .Float()
                                        .Dockable(false)
                                        .FloatingPosition(place)
                                        .FloatingSize(whole)
                                        .CloseButton(true));
        frame->bars().Update();
        // A list bar's close button closes it and then runs the close
        // action with the list's window number.
        if (!close_bound_) {
            // One handler on the frame serves all bars by searching lists_ for the closed pane.
            // Binding it for each bar would run the close action several times for one click.
            close_bound_ = true;
            frame->Bind(wxEVT_AUI_PANE_CLOSE, [this](wxAuiManagerEvent &event) {
                event.Skip();
                if (!event.GetPane()) return;
                for (const auto &l : lists_)
                    if (l.second.bar && l.second.pane == event.GetPane()->window) {
                        const int number = l.first + 1;
                        // Deferred until the close event is finished, because the action may work
                        // on the very pane that is being closed. Only the number is captured, as
                        // the entry may be gone by then.
                        wxTheApp->CallAfter([number] { shell_list_bar_close(number); });
                        return;
                    }
            });
        }
    }
    const int id = r.list;
    // Drops the entry when the window goes away by other means than destroy(), for example
    // together with its panel. Destroy events also travel up from child windows, hence the test of
    // the event object; the test of the pane keeps a late event of an old window from erasing a
    // new list made under the same number.
    e.pane->Bind(wxEVT_DESTROY, [this, id, w = e.pane](wxWindowDestroyEvent &ev) {
        ev.Skip();
        const auto at = lists_.find(id);
        if (ev.GetEventObject() == w && at != lists_.end() && at->second.pane == w) lists_.erase(at);
    });
    lists_[r.list] = e;
    *inner = list;
    return e.pane;
}

// Rows count from 0, and a negative or too large row appends: with 3 rows, row 7 becomes row 3. A
// list box takes only the first cell; a report list ignores cells beyond its columns.
void WxListBars::add(int list, int row, const std::vector<std::string> &cells) {
    const auto at = lists_.find(list);
    if (at == lists_.end() || cells.empty()) return;
    wxWindow *w = at->second.list;
    if (auto *box = dynamic_cast<wxListBox *>(w)) {
        const wxString text = wxString::FromUTF8(cells[0]);
        if (row < 0 || row >= int(box->GetCount())) box->Append(text);
        else box->Insert(text, unsigned(row));
    } else if (auto *control = dynamic_cast<wxListCtrl *>(w)) {
        const long n = control->GetItemCount();
        // The index returned by the insertion is the one used for the remaining cells, since the
        // row asked for may not be where the item ended up.
        const long item = control->InsertItem(row < 0 || row > n ? n : row, wxString::FromUTF8(cells[0]));
        for (size_t c = 1; c < cells.size() && int(c) < control->GetColumnCount(); ++c)
            control->SetItem(item, long(c), wxString::FromUTF8(cells[c]));
    }
}

// Unlike add(), a row out of range is ignored. Columns for which no cell is given keep their text.
void WxListBars::change(int list, int row, const std::vector<std::string> &cells) {
    const auto at = lists_.find(list);
    if (at == lists_.end() || cells.empty()) return;
    wxWindow *w = at->second.list;
    if (auto *box = dynamic_cast<wxListBox *>(w)) {
        if (row >= 0 && row < int(box->GetCount())) box->SetString(unsigned(row), wxString::FromUTF8(cells[0]));
    } else if (auto *control = dynamic_cast<wxListCtrl *>(w)) {
        if (row < 0 || row >= control->GetItemCount()) return;
        for (size_t c = 0; c < cells.size() && int(c) < std::max(control->GetColumnCount(), 1); ++c)
            control->SetItem(row, long(c), wxString::FromUTF8(cells[c]));
    }
}

// Items count from 1 here, and 0 empties the list while keeping its columns; other numbers outside
// the list do nothing.
void WxListBars::delete_item(int list, int item) {
    const auto at = lists_.find(list);
    if (at == lists_.end()) return;
    wxWindow *w = at->second.list;
    if (auto *box = dynamic_cast<wxListBox *>(w)) {
        if (item == 0) box->Clear();
        else if (item >= 1 && item <= int(box->GetCount())) box->Delete(unsigned(item - 1));
    } else if (auto *control = dynamic_cast<wxListCtrl *>(w)) {
        if (item == 0) control->DeleteAllItems();
        else if (item >= 1 && item <= control->GetItemCount()) control->DeleteItem(item - 1);
    }
}

void WxListBars::select(int list, int item) {
    const auto at = lists_.find(list);
    if (at == lists_.end()) return;
    wxWindow *w = at->second.list;
    if (auto *box = dynamic_cast<wxListBox *>(w)) {
        // In a list box with extended selection, selecting an item adds to what is already
        // selected, so everything is deselected first.
        box->SetSelection(wxNOT_FOUND);
        if (item >= 1 && item <= int(box->GetCount())) box->SetSelection(item - 1);
    } else if (auto *control = dynamic_cast<wxListCtrl *>(w)) {
        // The pass over all rows clears the old selection, or with -3 selects every row. The mask
        // limits the change to the selected state, so focus and other states stay.
        for (long r = 0; r < control->GetItemCount(); ++r)
            control->SetItemState(r, item == -3 ? wxLIST_STATE_SELECTED : 0, wxLIST_STATE_SELECTED);
        if (item >= 1 && item <= control->GetItemCount()) {
            control->SetItemState(item - 1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
            control->EnsureVisible(item - 1);
        }
    }
}

// An unknown number does nothing, which make() relies on when it calls this for a new list.
void WxListBars::destroy(int list) {
    const auto at = lists_.find(list);
    if (at == lists_.end()) return;
    // The entry is copied because erasing it invalidates the iterator. It is erased before the
    // window is destroyed, so the destroy handler finds nothing left to remove.
    const Entry e = at->second;
    lists_.erase(at);
    if (e.bar && e.frame) {
        // Detaching does not destroy the window, but the manager must let go of it first or its
        // next layout would use a destroyed pane.
        e.frame->bars().DetachPane(e.pane);
        e.frame->bars().Update();
    }
    e.pane->Destroy();
}

// One line per row, each ended by a line feed; an unknown list and an empty one both give the
// empty string.
std::string WxListBars::dump(int list) const {
    const auto at = lists_.find(list);
    if (at == lists_.end()) return std::string();
    std::string text;
    wxWindow *w = at->second.list;
    const long count = dynamic_cast<wxListBox *>(w)   ? long(static_cast<wxListBox *>(w)->GetCount())
                       : dynamic_cast<wxListCtrl *>(w) ? static_cast<wxListCtrl *>(w)->GetItemCount()
                                                       : 0;
    for (long r = 0; r < count; ++r) text += row_text(w, r) + "\n";
    return text;
}

// The handle is the address of the inner list window, so the panel around a bar does not match. A
// report list is found but gives false, as only a list box has this extent.
bool WxListBars::set_extent(WindowHandle window, int pixels) {
    for (const auto &l : lists_) {
        if (WindowHandle(reinterpret_cast<std::uintptr_t>(l.second.list)) != window) continue;
        auto *box = dynamic_cast<wxListBox *>(l.second.list);
        return box && set_list_box_extent(box, pixels);
    }
    return false;
}

// The object is never deleted, so the window handlers that captured it still find a valid lists_
// however late during program exit they run.
WxListBars &wx_list_bars() {
    static WxListBars *const bars = new WxListBars;
    return *bars;
}
