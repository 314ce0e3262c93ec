// The folder dialog of FOLDER: a tree of folders with the caller's caption
// and prompt, the Ok and Cancel labels of the settings, and, when the
// settings name them, a New Folder button and a folder-name field.
#pragma once

#include <wx/dialog.h>

#include <string>

#include "shell/core/controls/dialog_rules.h"

class wxButton;
class wxGenericDirCtrl;
class wxTextCtrl;

class CFolderDialog : public wxDialog {
public:
    CFolderDialog(wxWindow *parent, const FolderDialogTexts &texts, const std::string &start);
    // The chosen folder after Ok (the name field, when shown and filled,
    // names a folder inside the selected one).
    std::string GetPath() const;
    wxGenericDirCtrl *tree() { return tree_; }
    wxButton *ok_button() { return ok_; }
    wxButton *cancel_button() { return cancel_; }
    wxButton *new_button() { return new_; }
    wxTextCtrl *name_field() { return name_; }

private:
    void make_folder();
    wxGenericDirCtrl *tree_;
    wxButton *ok_, *cancel_, *new_ = nullptr;
    wxTextCtrl *name_ = nullptr;
};
