// The folder dialog around the toolkit's folder tree (the toolkit's own
// folder chooser takes no labels of ours).
#include "shell/wx/dialogs/folder_dialog.h"

#include <wx/button.h>
#include <wx/dirctrl.h>
#include <wx/filename.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>

namespace {
// Shows a directories-only tree and turns its selection, plus an optional typed name, into one
// path. The constructor makes the name field and the New Folder button only when their labels are
// set; otherwise name_ and new_ stay null, which is why GetPath tests name_ first. make_folder
// changes the disk while the dialog is still open, so a later Cancel does not take a new folder
// back.
const char *const kDefaultCaption = "Browse for Folder";
}

CFolderDialog::CFolderDialog(wxWindow *parent, const FolderDialogTexts &t, const std::string &start)
    : wxDialog(parent, wxID_ANY, wxString::FromUTF8(t.caption.empty() ? kDefaultCaption : t.caption.c_str()),
               wxDefaultPosition, wxSize(420, 460), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER) {
    auto *column = new wxBoxSizer(wxVERTICAL);
    if (!t.prompt.empty())
        column->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8(t.prompt)), 0, wxALL, 8);
    tree_ = new wxGenericDirCtrl(this, wxID_ANY, wxString::FromUTF8(start), wxDefaultPosition, wxSize(400, 300),
                                 wxDIRCTRL_DIR_ONLY);
    if (!start.empty()) tree_->SetPath(wxString::FromUTF8(start));
    column->Add(tree_, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);
    if (!t.edit_label.empty()) {
        auto *row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8(t.edit_label)), 0,
                 wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
        name_ = new wxTextCtrl(this, wxID_ANY);
        row->Add(name_, 1);
        column->Add(row, 0, wxEXPAND | wxALL, 8);
    }
    auto *buttons = new wxBoxSizer(wxHORIZONTAL);
    if (!t.new_button.empty()) {
        new_ = new wxButton(this, wxID_ANY, wxString::FromUTF8(t.new_button));
        new_->Bind(wxEVT_BUTTON, [this](wxCommandEvent &) { make_folder(); });
        buttons->Add(new_, 0, wxRIGHT, 6);
    }
    buttons->AddStretchSpacer();
    // The stock ids let wxDialog end the modal run by itself, so neither button needs a handler.
    ok_ = new wxButton(this, wxID_OK, wxString::FromUTF8(t.ok));
    cancel_ = new wxButton(this, wxID_CANCEL, wxString::FromUTF8(t.cancel));
    buttons->Add(ok_, 0, wxRIGHT, 6);
    buttons->Add(cancel_);
    column->Add(buttons, 0, wxEXPAND | wxALL, 8);
    SetSizer(column);
    ok_->SetDefault();
    CentreOnParent();
}

std::string CFolderDialog::GetPath() const {
    wxString path = tree_->GetPath();
    if (name_ && !name_->GetValue().Trim().IsEmpty()) {
        // DirName takes the whole path as folders; a plain wxFileName would treat the last part as
        // a file name. "/work" with " parts " typed gives "/work/parts".
        wxFileName f = wxFileName::DirName(path);
        f.AppendDir(name_->GetValue().Trim().Trim(false));
        path = f.GetPath();
    }
    return path.ToStdString(wxConvUTF8);
}

// Asks for a name and makes the folder inside the selected one.
void CFolderDialog::make_folder() {
    wxTextEntryDialog ask(this, "Name of the new folder:", new_->GetLabel());
    if (ask.ShowModal() != wxID_OK) return;
    const wxString name = ask.GetValue().Trim().Trim(false);
    // A refused name ends the request without a message; "a/b" is refused because only one level
    // is made.
    if (name.IsEmpty() || name.Find('/') != wxNOT_FOUND || name == "." || name == "..") return;
    wxFileName f = wxFileName::DirName(tree_->GetPath());
    f.AppendDir(name);
    if (f.Mkdir(wxS_DIR_DEFAULT)) {
        // The tree is read again first so that the new folder exists in it when SetPath selects
        // it.
        tree_->ReCreateTree();
        tree_->SetPath(f.GetPath());
    }
}
