// The standard dialogs of the windowed shell: the prompt dialog, the file
// dialog and the folder dialog, each modal over the main frame.
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/textdlg.h>

#include "shell/core/message_box_layout.h"
#include "shell/wx/main_frame.h"
#include "shell/wx/wx_shell.h"

namespace {

// The toolkit's filter text: the statement's "text|pattern|..." without
// the empty pairs a filter may end with.
wxString filter_text(const std::string &filter) {
    std::string f = filter;
    while (!f.empty() && f.back() == '|') f.pop_back();
    return f.empty() ? wxString("*") : wxString::FromUTF8(f.c_str());
}

}  // namespace

int WxShell::prompt_dialog(const std::string &title, const std::string &prompt, const std::string &default_text,
                           std::string *answer) {
    wxTextEntryDialog dialog(frame_, wxString::FromUTF8(prompt.c_str()),
                             wxString::FromUTF8(title.empty() ? kProgramTitle : title.c_str()),
                             wxString::FromUTF8(default_text.c_str()));
    if (dialog.ShowModal() != wxID_OK) return 0;
    *answer = dialog.GetValue().ToStdString();
    return 1;
}

int WxShell::file_dialog(const FileDialogRequest &r, std::string *path) {
    long style = wxFD_OPEN | wxFD_FILE_MUST_EXIST;
    if (r.kind == 4) style = wxFD_SAVE | wxFD_OVERWRITE_PROMPT;
    if (r.kind == 2) style |= wxFD_MULTIPLE;
    wxFileDialog dialog(frame_, wxString::FromUTF8(r.title.c_str()), wxString::FromUTF8(r.folder.c_str()),
                        wxEmptyString, filter_text(r.filter), style);
    if (dialog.ShowModal() != wxID_OK) return 0;
    if (r.kind == 2) {
        wxArrayString paths;
        dialog.GetPaths(paths);
        std::string joined;
        for (const wxString &p : paths) joined += (joined.empty() ? "" : " ") + p.ToStdString();
        *path = joined;
    } else {
        *path = dialog.GetPath().ToStdString();
    }
    return 1;
}

int WxShell::folder_dialog(const std::string &title, const std::string &description, int change,
                           const std::string &start, std::string *folder) {
    // The description stands above the tree as the dialog's message.
    const std::string message = description.empty() ? title : title + "\n" + description;
    wxDirDialog dialog(frame_, wxString::FromUTF8(message.c_str()), wxString::FromUTF8(start.c_str()),
                       change ? wxDD_DEFAULT_STYLE : wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK) return 0;
    *folder = dialog.GetPath().ToStdString();
    return 1;
}
