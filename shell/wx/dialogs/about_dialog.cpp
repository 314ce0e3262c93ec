// The About box.
#include "shell/wx/dialogs/about_dialog.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

// Nested sizers put the information picture beside the two text lines, with OK below them at the
// right. No handler is bound here, because wxDialog itself ends the modal run for a button with
// wxID_OK.
CAboutDlg::CAboutDlg(wxWindow *parent)
    : wxDialog(parent, wxID_ANY, "About Velko", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER) {
    auto *row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticBitmap(this, wxID_ANY, wxArtProvider::GetBitmap(wxART_INFORMATION, wxART_MESSAGE_BOX)), 0,
             wxALL, 12);
    auto *lines = new wxBoxSizer(wxVERTICAL);
    lines->Add(new wxStaticText(this, wxID_ANY, "Velko Version 1.0"), 0, wxBOTTOM, 6);
    lines->Add(new wxStaticText(this, wxID_ANY, "An interactive 3D modelling and drawing system"), 0);
    row->Add(lines, 1, wxALL, 12);
    auto *column = new wxBoxSizer(wxVERTICAL);
    column->Add(row, 1, wxEXPAND);
    ok_ = new wxButton(this, wxID_OK, "OK");
    column->Add(ok_, 0, wxALIGN_RIGHT | wxALL, 10);
    SetSizerAndFit(column);
    ok_->SetDefault();
    CentreOnParent();
}

// The dialog can live on the stack, since ShowModal returns only once the box has been closed.
void show_about_dialog(wxWindow *parent) {
    CAboutDlg dialog(parent);
    dialog.ShowModal();
}
