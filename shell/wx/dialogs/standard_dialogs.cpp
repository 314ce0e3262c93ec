// The standard dialogs of the windowed shell: the prompt dialog, the file
// dialog and the folder dialog, each modal over the main frame, with the
// texts, filters and start folders the settings give (shell/core/
// dialog_rules.h).
#include <dlfcn.h>

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/stattext.h>

#include "shell/core/controls/dialog_rules.h"
#include "shell/core/controls/message_box_layout.h"
#include "shell/wx/dialogs/folder_dialog.h"
#include "shell/wx/frame/main_frame.h"
#include "shell/wx/dialogs/prompt_dialog.h"
#include "shell/wx/dialogs/standard_dialogs_internal.h"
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

// The label of the chooser's file-name field: the label whose mnemonic
// widget is the chooser's name entry (shown in its save modes; the entry of
// its server list has a label too and is left alone), found by
// walking the chooser's widgets through the same run-time GTK calls. With a
// text it is relabelled, without one its text is read.
struct NameLabelSearch {
    using TypeOf = unsigned long (*)();
    using IsA = int (*)(void *, unsigned long);
    using ForAll = void (*)(void *, void (*)(void *, void *), void *);
    using MnemonicWidget = void *(*)(void *);
    using SetText = void (*)(void *, const char *);
    using GetText = const char *(*)(void *);
    using TypeName = const char *(*)(void *);
    IsA is_a = nullptr;
    ForAll for_all = nullptr;
    MnemonicWidget mnemonic = nullptr;
    SetText set_text = nullptr;
    GetText get_text = nullptr;
    TypeName type_name = nullptr;
    unsigned long container = 0, label = 0;
    std::string text, found;

    bool load() {
        auto type_of = [](const char *name) {
            auto f = reinterpret_cast<TypeOf>(dlsym(RTLD_DEFAULT, name));
            return f ? f() : 0UL;
        };
        is_a = reinterpret_cast<IsA>(dlsym(RTLD_DEFAULT, "g_type_check_instance_is_a"));
        for_all = reinterpret_cast<ForAll>(dlsym(RTLD_DEFAULT, "gtk_container_forall"));
        mnemonic = reinterpret_cast<MnemonicWidget>(dlsym(RTLD_DEFAULT, "gtk_label_get_mnemonic_widget"));
        set_text = reinterpret_cast<SetText>(dlsym(RTLD_DEFAULT, "gtk_label_set_text"));
        get_text = reinterpret_cast<GetText>(dlsym(RTLD_DEFAULT, "gtk_label_get_text"));
        type_name = reinterpret_cast<TypeName>(dlsym(RTLD_DEFAULT, "g_type_name_from_instance"));
        container = type_of("gtk_container_get_type");
        label = type_of("gtk_label_get_type");
        return is_a && for_all && mnemonic && set_text && get_text && type_name && container && label;
    }
    static void visit(void *widget, void *data) {
        auto *self = static_cast<NameLabelSearch *>(data);
        if (self->is_a(widget, self->label)) {
            void *target = self->mnemonic(widget);
            const char *kind = target ? self->type_name(target) : nullptr;
            if (!kind || std::string(kind) != "GtkFileChooserEntry") return;
            if (!self->text.empty()) self->set_text(widget, self->text.c_str());
            if (const char *t = self->get_text(widget)) self->found = t;
        } else if (self->is_a(widget, self->container)) {
            self->for_all(widget, &NameLabelSearch::visit, self);
        }
    }
    // Walks the chooser once; the label's text after the walk.
    std::string run(wxFileDialog &dialog) {
        if (!dialog.GetHandle() || !load()) return std::string();
        visit(dialog.GetHandle(), this);
        return found;
    }
};

void relabel_name_field(wxFileDialog &dialog, const std::string &text) {
    if (!text.empty()) shell_internal::chooser_name_label(dialog, text);
}

// The label of the type field: the chooser shows its list of types with no
// label of its own, so the label stands beside it as the chooser's extra
// control. The toolkit takes a plain function: the text waits here.
std::string g_type_label;
// The label takes the free width of its row, its text at the right end,
// next to the list of types.
wxWindow *make_type_label(wxWindow *parent) {
    auto *label = new wxStaticText(parent, wxID_ANY, wxString::FromUTF8(g_type_label), wxDefaultPosition,
                                   wxDefaultSize, wxALIGN_RIGHT);
    using SetWord = void (*)(void *, int);
    constexpr int kAlignCentre = 3;
    void *widget = label->GetHandle();
    auto expand = reinterpret_cast<SetWord>(dlsym(RTLD_DEFAULT, "gtk_widget_set_hexpand"));
    auto valign = reinterpret_cast<SetWord>(dlsym(RTLD_DEFAULT, "gtk_widget_set_valign"));
    if (widget && expand) expand(widget, 1);
    if (widget && valign) valign(widget, kAlignCentre);
    return label;
}

// Marks the chooser open for its modal run.
struct OpenChooser {
    explicit OpenChooser(wxFileDialog *d) { shell_internal::g_open_chooser = d; }
    ~OpenChooser() { shell_internal::g_open_chooser = nullptr; }
};

}  // namespace

namespace shell_internal {

wxFileDialog *g_open_chooser = nullptr;

std::string chooser_name_label(wxFileDialog &dialog, const std::string &text) {
    NameLabelSearch search;
    search.text = text;
    return search.run(dialog);
}

}  // namespace shell_internal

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

// The system's own dialog: its fixed list of types, its own caption and
// buttons, one file.
static int plain_file_dialog(wxWindow *parent, const FileDialogRequest &r, std::string *path) {
    const bool open = r.kind == 1 || r.kind == 2;
    wxFileDialog dialog(parent, plain_file_dialog_caption(r.kind),
                        wxString::FromUTF8(file_dialog_start_folder(r.folder)), wxEmptyString,
                        wxString::FromUTF8(plain_file_dialog_filter()),
                        open ? wxFD_OPEN | wxFD_FILE_MUST_EXIST : wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    dialog.SetFilterIndex(plain_file_dialog_type_index(dialog_setting("FILEDIALOG_FILETYPES_DEFAULT")));
    int answer;
    {
        OpenChooser shown(&dialog);
        answer = dialog.ShowModal();
    }
    if (answer != wxID_OK) return 0;
    *path = dialog.GetPath().ToStdString(wxConvUTF8);
    return 1;
}

int WxShell::file_dialog(const FileDialogRequest &r, std::string *path) {
    if (r.os) return plain_file_dialog(frame_, r, path);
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
    relabel_name_field(dialog, dialog_setting("FILE_DIALOG_FILENAME_LABEL"));
    g_type_label = dialog_setting("FILE_DIALOG_FILETYPE_LABEL");
    if (!g_type_label.empty()) dialog.SetExtraControlCreator(&make_type_label);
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
        for (const wxString &p : paths)
            chosen.push_back((r.names_only ? wxFileName(p).GetFullName() : p).ToStdString(wxConvUTF8));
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
