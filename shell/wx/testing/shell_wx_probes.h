// Probes of the windowed shell's state that only the window scenarios
// need. Test support; the programs never link it. The probes that are
// members of the shell's classes are declared with their class and
// defined here too.
#pragma once

#include <string>

class CVelkoSplashWnd;
class wxFileDialog;
class wxListBox;
class wxWindow;

// The splash window while one is shown.
CVelkoSplashWnd *splash_window();
// The file chooser while it is open (the toolkit's chooser is not one of
// its listed top-level windows): null otherwise.
wxFileDialog *shell_open_file_dialog();
// The text of the chooser's file-name label (its save modes have one);
// empty when there is none.
std::string shell_file_dialog_name_label(wxFileDialog &dialog);
// The horizontal extent a list box scrolls to: its one column's least
// width; -1 when unknown.
int list_box_extent(wxListBox *box);
// The height of a grid combo's first row; -1 for another window.
int multicolumn_row_height(wxWindow *window);
// The main frame's ribbon row (the ribbon with the application button
// above it), null while none is shown; the ribbon's button bar that holds
// the item of the command id, null when none does.
wxWindow *ribbon_window();
class wxRibbonButtonBar *ribbon_button_bar_of(int command_id);
