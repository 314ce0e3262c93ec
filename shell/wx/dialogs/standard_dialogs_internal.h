// The file chooser of the windowed shell while it is open (the toolkit's
// chooser is not one of its listed top-level windows), and its file-name
// label, shared only with the windowed shell's test support.
#pragma once

#include <string>

class wxFileDialog;

namespace shell_internal {
extern wxFileDialog *g_open_chooser;  // null while none is open
// The text of the chooser's file-name label (its save modes have one),
// relabelled first to text when text is not empty; empty when there is
// no such label.
std::string chooser_name_label(wxFileDialog &dialog, const std::string &text);
}  // namespace shell_internal
