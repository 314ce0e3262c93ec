// The program's own message box on the toolkit: the icon, the text and the
// row of buttons a message-box style word asks for, laid out by the shell
// core's rules; ShowModal answers the id of the button chosen (Esc and the
// close box the cancel button's, and nothing happens without one).
#pragma once

#include <wx/dialog.h>

#include <string>
#include <vector>

#include "shell/core/controls/message_box_layout.h"

class wxButton;

class CMessageBoxDialog : public wxDialog {
public:
    CMessageBoxDialog(wxWindow *parent, const std::string &text, const std::string &title, unsigned style);
    // The buttons in display order (tests read their labels).
    const std::vector<wxButton *> &buttons() const { return buttons_; }
    const MessageBoxForm &form() const { return form_; }
    // The button Enter chooses now.
    int default_id() const { return default_id_; }

private:
    void on_button(wxCommandEvent &event);
    void on_char_hook(wxKeyEvent &event);
    void on_close(wxCloseEvent &event);
    MessageBoxForm form_;
    std::vector<wxButton *> buttons_;
    int default_id_ = -1;
};
