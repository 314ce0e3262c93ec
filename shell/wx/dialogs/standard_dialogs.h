// The file chooser of the windowed shell while it is open (the toolkit's
// chooser is not one of its listed top-level windows): null otherwise.
#pragma once

#include <string>

class wxFileDialog;

wxFileDialog *shell_open_file_dialog();
// The text of the chooser's file-name label (its save modes have one);
// empty when there is none.
std::string shell_file_dialog_name_label(wxFileDialog &dialog);
