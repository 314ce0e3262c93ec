// FILE, FOLDER and POPUP: the file and folder dialogs, whose answer goes
// into a string variable, and a popup menu read from a menu file.
#pragma once

#include <string>

struct FileDialogParams {
    std::string variable;  // the string variable that receives the path
    int index = 0;
    int full = 0;          // "full=yes": the whole path, else the name only
    int kind = 0;          // 0 open, 1 "saveas", 2 "openmultiple"
    std::string folder = ".", filter, title;
    int collapsed = 0, tree = 0, os = 0;
};

struct FolderDialogParams {
    std::string variable;
    int index = 0;
    int change = 0;  // the chosen folder becomes the working folder
    std::string title, description, folder = ".";
};

FileDialogParams &file_dialog_params();
FolderDialogParams &folder_dialog_params();

void file_dialog_reset(void);
void file_dialog_set_variable(const char *name, int index);
// "full=": a word beginning "y" (yes) or "n" (no); 0 for another word.
int file_dialog_set_full(const char *word);
// Texts are cut to 132 characters.
void file_dialog_set_text(std::string *field, const char *text);
// Shows the dialog (title "Open", "SaveAs" or "OpenMultiple" when none was
// given) and stores the answer: empty when cancelled, the whole path with
// "full=yes", else the part after the last separator. The working folder
// is the same afterwards. A shell without the dialog leaves the variable
// and sets IF-error 3.
void file_dialog_apply(void);

void folder_dialog_reset(void);
void folder_dialog_set_variable(const char *name, int index);
// The description: up to 1023 characters.
void folder_dialog_set_description(const char *text);
// Shows the dialog (the description's list separators become line
// breaks) and stores the chosen folder; with "change" it becomes the
// working folder.
void folder_dialog_apply(void);

// POPUP: the popup menu of the menu file's rows, shown once its closing
// row is read. m is passed through (-1 when not given).
void popup_apply(const char *file, int m);
