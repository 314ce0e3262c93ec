// The rules of the dialogs the commands open, without the toolkit: the
// message box kinds with their sounds and buttons, where the prompt dialog
// stands, the file dialog's filter, chosen type, start folder and joined
// answer, and the folder dialog's labels. Settings are read as values
// (leading blanks dropped); nothing here builds command text.
#pragma once

#include <string>
#include <vector>

#include "gwin/message_box_kinds.h"

// --- message boxes ---
// The kinds (box_kind) are the graphics layer's, which names them to the
// shells.
// The sound a box of the style word makes as it opens: by its icon.
BoxSound box_sound(unsigned style);
// The text a box shows: an empty text as one blank.
std::string box_text(const std::string &text);

// --- the prompt dialog ---
constexpr int kPromptDialogWidth = 320, kPromptDialogHeight = 120;
extern const char *const kPromptDialogCaption;  // when none is given
struct DialogPlace {
    int x = 0, y = 0;
};
// The dialog's top-left corner on the screen for the main window's
// rectangle: centred on it when x or y is -1, else that far from its
// corner.
DialogPlace prompt_dialog_place(int left, int top, int right, int bottom, int x, int y);
std::string prompt_dialog_caption(const std::string &caption);

// --- the file dialog ---
// A setting's value with its leading blanks dropped (trailing ones kept);
// empty when unset.
std::string dialog_setting(const char *name);
// A text with its leading blanks dropped.
std::string dialog_text(const std::string &text);
// The filter in description|pattern pairs (ended by "||" or not); an empty
// one gives the single type "All Files (*.*)".
std::string file_dialog_filter(const std::string &filter);
// The filter as the toolkit takes it: the pairs without the empty ones at
// its end.
std::string file_dialog_toolkit_filter(const std::string &filter);
// The 0-based type chosen first from FILEDIALOG_FILETYPES_DEFAULT's value
// (1-based; 0 for no number, or one below 1); at most the last type.
int file_dialog_type_index(const std::string &value, int type_count);
int file_dialog_type_count(const std::string &filter);
// Several chosen paths with the separator between them (its blanks at both
// ends dropped).
std::string file_dialog_join(const std::vector<std::string> &paths, const std::string &separator);
// The folder the dialog opens in: the request's folder as the file layer
// resolves names (location words, drive letters and "//d" forms); the
// working folder for an empty one or ".".
std::string file_dialog_start_folder(const std::string &folder);
// The accept button's setting of the dialog kind (1 and 2 open, 3 and 4
// save).
const char *file_dialog_accept_setting(int kind);

// The system's own file dialog (FILE ..., os): its fixed list of types in
// the toolkit's form, the type chosen first (FILEDIALOG_FILETYPES_DEFAULT,
// "3" when unset) and its caption by kind ("Open" for 1 and 2, else
// "Save As"). It takes one file in every kind.
std::string plain_file_dialog_filter();
int plain_file_dialog_type_index(const std::string &value);
const char *plain_file_dialog_caption(int kind);

// --- the folder dialog ---
struct FolderDialogTexts {
    std::string caption, prompt;  // empty: the dialog's own
    std::string ok = "Ok", cancel = "Cancel";
    std::string new_button;   // empty: no New Folder button
    std::string edit_label;   // empty: no folder-name field
};
// The texts from the caller's caption and prompt (leading blanks dropped;
// blanks only count as none) and the FOLDER_DIALOG_* settings.
FolderDialogTexts folder_dialog_texts(const std::string &caption, const std::string &prompt);
