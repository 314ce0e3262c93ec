// The printer chooser: a modal dialog with the queues, the copies (and the
// pages, when files are printed) and the OK and Cancel buttons.
#include "shell/wx/dialogs/print_dialog.h"

#include <wx/app.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

// Offers the queues and the number of copies, starting from the values in choice, and writes the
// answers back only after OK with a queue selected. Return value 0 means that choice is unchanged.
// The list keeps the order of queues, so a row number is also an index into that vector.
int wx_print_dialog(const std::vector<std::string> &queues, velko::PrintChoice *choice) {
    wxDialog dialog(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, wxID_ANY, "Print");
    auto *grid = new wxFlexGridSizer(2, wxSize(12, 8));
    grid->AddGrowableCol(1);
    grid->Add(new wxStaticText(&dialog, wxID_ANY, "Printer:"), 0, wxALIGN_CENTER_VERTICAL);
    auto *printers = new wxChoice(&dialog, wxID_ANY);
    int start = 0;
    for (size_t i = 0; i < queues.size(); ++i) {
        printers->Append(wxString::FromUTF8(queues[i].c_str()));
        // An unknown or empty queue name leaves the start at the first row; if a name occurs
        // twice, the later row wins.
        if (queues[i] == choice->queue) start = int(i);
    }
    printers->SetSelection(start);
    grid->Add(printers, 1, wxEXPAND);
    grid->Add(new wxStaticText(&dialog, wxID_ANY, "Copies:"), 0, wxALIGN_CENTER_VERTICAL);
    // Copies run from 1 to 999, and a stored count of 0 starts at 1.
    auto *copies = new wxSpinCtrl(&dialog, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                  wxSP_ARROW_KEYS, 1, 999, choice->copies > 0 ? choice->copies : 1);
    grid->Add(copies, 0);
    // Printing a file also asks for its pages, starting from the numbers
    // given last.
    wxSpinCtrl *pages[2] = {nullptr, nullptr};
    // Without a page range both pointers stay null, which is what the code after the dialog tests.
    if (choice->page_range) {
        const char *labels[2] = {"Pages from:", "to:"};
        const char *names[2] = {"from_page", "to_page"};
        const int starts[2] = {choice->from_page, choice->to_page};
        for (int k = 0; k < 2; ++k) {
            grid->Add(new wxStaticText(&dialog, wxID_ANY, labels[k]), 0, wxALIGN_CENTER_VERTICAL);
            pages[k] = new wxSpinCtrl(&dialog, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                      wxSP_ARROW_KEYS, 0, velko::kPrintPageLast, starts[k], names[k]);
            grid->Add(pages[k], 0);
        }
    }
    auto *column = new wxBoxSizer(wxVERTICAL);
    column->Add(grid, 1, wxEXPAND | wxALL, 12);
    column->Add(dialog.CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 12);
    dialog.SetSizerAndFit(column);
    // Sets the least width to 320; -1 puts no limit on the height.
    dialog.SetMinSize(wxSize(320, -1));
    dialog.Fit();
    dialog.CentreOnParent();
    if (dialog.ShowModal() != wxID_OK) return 0;
    const int chosen = printers->GetSelection();
    if (chosen == wxNOT_FOUND) return 0;
    choice->queue = queues[size_t(chosen)];
    choice->copies = copies->GetValue();
    // Both fields are made together, so testing the first covers the second; without them the
    // stored page numbers stay as they were.
    if (pages[0]) {
        choice->from_page = pages[0]->GetValue();
        choice->to_page = pages[1]->GetValue();
    }
    return 1;
}
