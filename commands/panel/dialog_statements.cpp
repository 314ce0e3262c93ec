// The file and folder dialogs of FILE and FOLDER and the popup menu of
// POPUP.
#include "commands/panel/dialog_statements.h"

#include <unistd.h>

#include "cmdlang/variables/variable_exports.h"
#include "commands/gui/folder_workers.h"
#include "gwin/lists/list_table.h"
#include "gwin/menus/menu_layer.h"
#include "gwin/shell_interface.h"
#include "kernel/state/flags.h"
#include "kernel/file_layer/menu_files.h"

namespace {

constexpr size_t kTextMax = 132, kDescriptionMax = 1023, kPathMax = 255;

std::string working_folder() {
    char buffer[kPathMax + 1] = {};
    return getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string();
}

// The part after the last separator ("/" or "\").
std::string name_part(const std::string &path) {
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The path as the program writes paths: backslashes become slashes.
std::string program_form(std::string path) {
    for (char &c : path)
        if (c == '\\') c = '/';
    return path;
}

bool word_begins(const std::string &word, const char *name) {
    return !word.empty() && std::string(name).compare(0, word.size(), word) == 0;
}

}  // namespace

FileDialogParams &file_dialog_params() {
    static FileDialogParams p;
    return p;
}

FolderDialogParams &folder_dialog_params() {
    static FolderDialogParams p;
    return p;
}

void file_dialog_reset(void) { file_dialog_params() = FileDialogParams(); }

void file_dialog_set_variable(const char *name, int index) {
    file_dialog_params().variable = name;
    file_dialog_params().index = index;
}

int file_dialog_set_full(const char *word) {
    if (word_begins(word, "yes")) file_dialog_params().full = 1;
    else if (word_begins(word, "no")) file_dialog_params().full = 0;
    else return 0;
    return 1;
}

void file_dialog_set_text(std::string *field, const char *text) { *field = std::string(text).substr(0, kTextMax); }

void file_dialog_apply(void) {
    const FileDialogParams &p = file_dialog_params();
    const std::string saved = working_folder();
    FileDialogRequest r;
    r.kind = p.kind == 1 ? 4 : p.kind == 2 ? 2 : 1;
    r.title = !p.title.empty() ? p.title : p.kind == 1 ? "SaveAs" : p.kind == 2 ? "OpenMultiple" : "Open";
    r.filter = p.filter;
    r.folder = p.folder;
    r.collapsed = p.collapsed;
    r.tree = p.tree;
    r.os = p.os;
    // Several names come back joined: the shell drops each one's folder,
    // so that every chosen file is named, not only the last.
    r.names_only = p.full ? 0 : 1;
    std::string path;
    const int got = gwin_shell().file_dialog(r, &path);
    if (!saved.empty() && chdir(saved.c_str()) != 0) {
        // The folder the program was in is gone: nothing to go back to.
    }
    if (got == kCannotAsk) {
        set_iferr(3);
        return;
    }
    if (got != 1) path.clear();
    if (path.size() > kPathMax) path.resize(kPathMax);
    const std::string answer = path.empty() ? path : p.full ? program_form(path) : name_part(path);
    if (!p.variable.empty()) hst_set_str(p.variable.c_str(), p.index, answer.substr(0, kTextMax).c_str());
}

void folder_dialog_reset(void) { folder_dialog_params() = FolderDialogParams(); }

void folder_dialog_set_variable(const char *name, int index) {
    folder_dialog_params().variable = name;
    folder_dialog_params().index = index;
}

void folder_dialog_set_description(const char *text) {
    folder_dialog_params().description = std::string(text).substr(0, kDescriptionMax);
}

void folder_dialog_apply(void) {
    const FolderDialogParams &p = folder_dialog_params();
    std::string description = p.description;
    const char separator = GUI_list_separator();
    for (char &c : description)
        if (c == separator) c = '\n';
    std::string folder;
    const int got = gwin_shell().folder_dialog(p.title, description, p.change, p.folder == "." ? "" : p.folder,
                                               &folder);
    if (got == kCannotAsk) {
        set_iferr(3);
        return;
    }
    if (got != 1) folder.clear();
    if (!p.variable.empty()) hst_set_str(p.variable.c_str(), p.index, folder.substr(0, kTextMax).c_str());
    if (p.change && !folder.empty()) path_worker(folder.c_str(), int(folder.size()), 0);
}

void popup_apply(const char *file, int) {
    GUI_begin_popup_menu();
    read_menu_file(file);
}
