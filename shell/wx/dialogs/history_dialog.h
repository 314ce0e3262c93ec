// The command history dialog: a small resizable list of the lines typed in
// the command window (the shell core's history), opened from the command
// window's history button; a double click on a line hands it back to the
// command edit.
#pragma once

#include <wx/dialog.h>

#include <string>

class wxListCtrl;
class wxListEvent;
class CommandHistory;

class CHistoryDialog : public wxDialog {
public:
    CHistoryDialog(wxWindow *parent, CommandHistory &history);
    // Runs the dialog modally anchored at (x, y) of the screen (the command
    // edit's top-right corner); wxID_OK when a line was chosen.
    int Run(int x, int y);
    // The line chosen, empty when none.
    std::string GetChosenCommand() const { return chosen_; }
    wxListCtrl *list() { return list_; }

private:
    void fill();
    void on_activated(wxListEvent &event);
    void on_size(wxSizeEvent &event);
    void remember_place();
    CommandHistory &history_;
    wxListCtrl *list_;
    std::string chosen_;
};
