// The command history dialog.
#include "shell/wx/dialogs/history_dialog.h"

#include <wx/listctrl.h>

#include "shell/core/text/command_history.h"

// Shows the history's rows in a single-column list that fills the dialog. Run places the window,
// refills the list, blocks until it is closed and hands the final rectangle back to the history,
// while on_activated stores the chosen line before ending the modal run. The history is held by
// reference and must outlive the dialog.
CHistoryDialog::CHistoryDialog(wxWindow *parent, CommandHistory &history)
    : wxDialog(parent, wxID_ANY, wxString::FromUTF8(CommandHistory::title()), wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxRESIZE_BORDER | wxCLOSE_BOX | wxSYSTEM_MENU),
      history_(history) {
    list_ = new wxListCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                           wxLC_REPORT | wxLC_SINGLE_SEL | wxLC_NO_HEADER);
    list_->InsertColumn(0, wxString(), wxLIST_FORMAT_LEFT, 1000);
    list_->Bind(wxEVT_LIST_ITEM_ACTIVATED, &CHistoryDialog::on_activated, this);
    Bind(wxEVT_SIZE, &CHistoryDialog::on_size, this);
}

void CHistoryDialog::fill() {
    list_->DeleteAllItems();
    long row = 0;
    for (const std::string &line : history_.rows()) list_->InsertItem(row++, wxString::FromUTF8(line));
    // The newest line is in view (at the bottom in the default order).
    if (!history_.empty() && row > 0) list_->EnsureVisible(row - 1);
}

int CHistoryDialog::Run(int x, int y) {
    // Cleared first, so a cancelled run does not return the line of an earlier one.
    chosen_.clear();
    const HistoryPlacement p = history_.placement_for(x, y);
    SetSize(p.x, p.y, p.width, p.height);
    fill();
    const int result = ShowModal();
    // The place is kept whether a line was chosen or not.
    remember_place();
    return result;
}

void CHistoryDialog::remember_place() {
    const wxRect r = GetScreenRect();
    history_.remember_placement({r.x, r.y, r.width, r.height});
}

void CHistoryDialog::on_activated(wxListEvent &event) {
    // An empty history shows only its notice: a double click closes.
    if (!history_.empty()) chosen_ = list_->GetItemText(event.GetIndex()).ToStdString();
    EndModal(history_.empty() ? wxID_CANCEL : wxID_OK);
}

void CHistoryDialog::on_size(wxSizeEvent &event) {
    list_->SetSize(GetClientSize());
    // Skipped on so that the toolkit's own size handling still runs.
    event.Skip();
}
