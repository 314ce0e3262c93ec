// The page set-up of the selected printer: a modal dialog with the paper
// forms (name and size), portrait or landscape and the scale in percent.
#include "shell/wx/dialogs/page_setup_dialog.h"

#include <wx/app.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

using velko::printqueue::kLandscape;
using velko::printqueue::kPortrait;

// Fills a dialog from the given setup, runs it and writes the answers back only after OK, so a
// cancel returns 0 with the setup untouched. The rows of the paper list are added in the order of
// forms, which lets the selected row index that vector directly at the end.
int wx_page_setup_dialog(const std::string &printer, const std::vector<velko::printqueue::PaperForm> &forms,
                         velko::printqueue::PageSetup *setup) {
    wxDialog dialog(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, wxID_ANY,
                    "Page set-up: " + wxString::FromUTF8(printer.c_str()));
    auto *grid = new wxFlexGridSizer(2, wxSize(12, 8));
    grid->AddGrowableCol(1);
    grid->Add(new wxStaticText(&dialog, wxID_ANY, "Paper:"), 0, wxALIGN_CENTER_VERTICAL);
    auto *paper = new wxChoice(&dialog, wxID_ANY);
    int start = wxNOT_FOUND;
    for (size_t i = 0; i < forms.size(); ++i) {
        // Sizes are held in tenths of a millimetre: 2100 by 2970 shows as "210.0 x 297.0 mm".
        paper->Append(wxString::Format("%s (%.1f x %.1f mm)", wxString::FromUTF8(forms[i].name.c_str()),
                                       forms[i].width / 10.0, forms[i].length / 10.0));
        if (forms[i].name == setup->form) start = int(i);
    }
    // A form name not in the list falls back to the first row, and OK then stores that one. An
    // empty list has no selection and the control is disabled.
    if (!forms.empty()) paper->SetSelection(start == wxNOT_FOUND ? 0 : start);
    paper->Enable(!forms.empty());
    grid->Add(paper, 1, wxEXPAND);
    grid->Add(new wxStaticText(&dialog, wxID_ANY, "Scale (%):"), 0, wxALIGN_CENTER_VERTICAL);
    // A scale of zero or less counts as not set and starts at 100.
    auto *scale = new wxSpinCtrl(&dialog, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                 wxSP_ARROW_KEYS, 1, 1000, setup->scale > 0 ? setup->scale : 100);
    grid->Add(scale, 0);
    const wxString turns[] = {"Portrait", "Landscape"};
    auto *orientation = new wxRadioBox(&dialog, wxID_ANY, "Orientation", wxDefaultPosition, wxDefaultSize, 2,
                                       turns, 2, wxRA_SPECIFY_COLS);
    orientation->SetSelection(setup->orientation == kLandscape ? 1 : 0);
    auto *column = new wxBoxSizer(wxVERTICAL);
    column->Add(grid, 0, wxEXPAND | wxALL, 12);
    column->Add(orientation, 0, wxEXPAND | wxLEFT | wxRIGHT, 12);
    column->Add(dialog.CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 12);
    dialog.SetSizerAndFit(column);
    dialog.CentreOnParent();
    if (dialog.ShowModal() != wxID_OK) return 0;
    const int chosen = paper->GetSelection();
    // With no paper selected the form name becomes empty, while the orientation and the scale are
    // still taken.
    setup->form = chosen == wxNOT_FOUND ? std::string() : forms[size_t(chosen)].name;
    setup->orientation = orientation->GetSelection() == 1 ? kLandscape : kPortrait;
    setup->scale = scale->GetValue();
    return 1;
}
