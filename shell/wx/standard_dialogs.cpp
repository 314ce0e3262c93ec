// The standard dialogs of the windowed shell: the prompt dialog, the file
// dialog and the folder dialog, each modal over the main frame, with the
// texts, filters and start folders the settings give (shell/core/
// dialog_rules.h).
#include <dlfcn.h>

#include <wx/filedlg.h>

#include "shell/core/dialog_rules.h"
#include "shell/core/message_box_layout.h"
#include "shell/wx/folder_dialog.h"
#include "shell/wx/main_frame.h"
#include "shell/wx/prompt_dialog.h"
#include "shell/wx/standard_dialogs.h"
#include "shell/wx/wx_shell.h"

namespace {

// The toolkit's file chooser has no call for its button labels: the
// chooser's own buttons are relabelled through the GTK library the toolkit
// already runs on, looked up at run time (nothing happens where it is not
// there).
void relabel_chooser_button(wxFileDialog &dialog, int response, const std::string &label) {
    if (label.empty()) return;
    using ForResponse = void *(*)(void *, int);
    using SetLabel = void (*)(void *, const char *);
    auto for_response = reinterpret_cast<ForResponse>(dlsym(RTLD_DEFAULT, "gtk_dialog_get_widget_for_response"));
    auto set_label = reinterpret_cast<SetLabel>(dlsym(RTLD_DEFAULT, "gtk_button_set_label"));
    void *widget = dialog.GetHandle();
    if (!for_response || !set_label || !widget) return;
    if (void *button = for_response(widget, response)) set_label(button, label.c_str());
}

constexpr int kChooserAccept = -3, kChooserCancel = -6;  // the chooser's response ids

wxFileDialog *g_open_chooser = nullptr;

// Marks the chooser open for its modal run.
struct OpenChooser {
    explicit OpenChooser(wxFileDialog *d) { g_open_chooser = d; }
    ~OpenChooser() { g_open_chooser = nullptr; }
};

}  // namespace

wxFileDialog *shell_open_file_dialog() { return g_open_chooser; }

int WxShell::prompt_dialog(const std::string &title, const std::string &prompt, const std::string &default_text,
                           std::string *answer) {
    // The kernel's prompt asks for no place of its own: x = y = -1 centres
    // the dialog on the main window.
    const wxRect main = frame_->GetScreenRect();
    const DialogPlace place = prompt_dialog_place(main.GetLeft(), main.GetTop(), main.GetRight() + 1,
                                                  main.GetBottom() + 1, -1, -1);
    CPromptDialog dialog(frame_, title, prompt, default_text, place.x, place.y);
    dialog.ShowModal();
    *answer = dialog.result();
    return dialog.confirmed();
}

int WxShell::file_dialog(const FileDialogRequest &r, std::string *path) {
    const bool save = r.kind == 3 || r.kind == 4;
    long style = save ? wxFD_SAVE | wxFD_OVERWRITE_PROMPT : wxFD_OPEN | wxFD_FILE_MUST_EXIST;
    if (r.kind == 2) style |= wxFD_MULTIPLE;
    // The installation's list of types, when set, stands for the statement's.
    const std::string types = dialog_setting("FILEDIALOG_FILETYPES");
    const std::string filter = types.empty() ? r.filter : types;
    const std::string caption = dialog_text(r.title);
    wxFileDialog dialog(frame_, wxString::FromUTF8(caption), wxString::FromUTF8(file_dialog_start_folder(r.folder)),
                        wxEmptyString, wxString::FromUTF8(file_dialog_toolkit_filter(filter)), style);
    dialog.SetFilterIndex(
        file_dialog_type_index(dialog_setting("FILEDIALOG_FILETYPES_DEFAULT"), file_dialog_type_count(filter)));
    relabel_chooser_button(dialog, kChooserAccept, dialog_setting(file_dialog_accept_setting(r.kind)));
    relabel_chooser_button(dialog, kChooserCancel, dialog_setting("FILE_DIALOG_CANCEL_BUTTON"));
    int answer;
    {
        OpenChooser open(&dialog);
        answer = dialog.ShowModal();
    }
    if (answer != wxID_OK) return 0;
    std::vector<std::string> chosen;
    if (r.kind == 2) {
        wxArrayString paths;
        dialog.GetPaths(paths);
        for (const wxString &p : paths) chosen.push_back(p.ToStdString(wxConvUTF8));
    } else {
        chosen.push_back(dialog.GetPath().ToStdString(wxConvUTF8));
    }
    *path = file_dialog_join(chosen, dialog_setting("FILE_DIALOG_SEPARATOR"));
    return 1;
}

int WxShell::folder_dialog(const std::string &title, const std::string &description, int,
                           const std::string &start, std::string *folder) {
    CFolderDialog dialog(frame_, folder_dialog_texts(title, description), file_dialog_start_folder(start));
    if (dialog.ShowModal() != wxID_OK) return 0;
    *folder = dialog.GetPath();
    return 1;
}
