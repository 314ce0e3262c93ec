// The file chooser of the windowed shell while it is open (the toolkit's
// chooser is not one of its listed top-level windows): null otherwise.
#pragma once

class wxFileDialog;

wxFileDialog *shell_open_file_dialog();
