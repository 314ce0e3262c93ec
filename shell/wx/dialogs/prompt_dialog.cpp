// The prompt dialog: fixed places for the prompt, the edit and the two
// buttons in a 320 x 120 window.
#include "shell/wx/dialogs/prompt_dialog.h"

#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "shell/core/controls/dialog_rules.h"

CPromptDialog::CPromptDialog(wxWindow *parent, const std::string &caption, const std::string &prompt,
                             const std::string &initial, int x, int y)
    : wxDialog(parent, wxID_ANY, wxString::FromUTF8(prompt_dialog_caption(caption)), wxPoint(x, y),
               wxSize(kPromptDialogWidth, kPromptDialogHeight), wxCAPTION | wxSTAY_ON_TOP) {
    prompt_ = new wxStaticText(this, wxID_ANY, wxString::FromUTF8(prompt), wxPoint(5, 5), wxSize(310, 20));
    edit_ = new wxTextCtrl(this, wxID_ANY, wxString::FromUTF8(initial), wxPoint(5, 25), wxSize(300, 25),
                           wxTE_PROCESS_ENTER);
    ok_ = new wxButton(this, wxID_OK, "Ok", wxPoint(35, 55), wxSize(100, 25));
    cancel_ = new wxButton(this, wxID_CANCEL, "Cancel", wxPoint(170, 55), wxSize(100, 25));
    // The client area holds the fixed places; the frame around it is the
    // window manager's.
    SetClientSize(kPromptDialogWidth, 85);
    SetPosition(wxPoint(x, y));
    edit_->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent &) { confirm(); });
    ok_->Bind(wxEVT_BUTTON, [this](wxCommandEvent &) { confirm(); });
    cancel_->Bind(wxEVT_BUTTON, [this](wxCommandEvent &) { cancel(); });
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent &) { cancel(); });
    SetEscapeId(wxID_CANCEL);
    edit_->SetFocus();
    edit_->SelectAll();
}

void CPromptDialog::confirm() {
    result_ = edit_->GetValue().ToStdString(wxConvUTF8);
    confirmed_ = 1;
    EndModal(wxID_OK);
}

void CPromptDialog::cancel() {
    result_.clear();
    confirmed_ = 0;
    EndModal(wxID_CANCEL);
}
