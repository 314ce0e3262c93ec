// The About box: the program's icon, "About Velko", its version line, a
// second line and OK; resizable. Opened from the message window's context
// menu.
#pragma once

#include <wx/dialog.h>

class wxButton;

class CAboutDlg : public wxDialog {
public:
    explicit CAboutDlg(wxWindow *parent);
    wxButton *ok_button() { return ok_; }

private:
    wxButton *ok_;
};

// Runs the About box modally over the window.
void show_about_dialog(wxWindow *parent);
