// The command window's one-line edit on the toolkit: Enter, single keys,
// Esc and pastes go to the command edit's rules of the shell core.
#pragma once

#include <wx/textctrl.h>

#include <string>

#include "shell/core/text/command_edit.h"

// The command window's one-line edit.
class CommandEdit : public wxTextCtrl, public CommandEditView {
public:
    explicit CommandEdit(wxWindow *parent);
    void set_text(const std::string &text) override;
    CommandEditCore &core() { return core_; }

private:
    void on_enter(wxCommandEvent &event);
    void on_char(wxKeyEvent &event);
    void on_key_down(wxKeyEvent &event);
    CommandEditCore core_;
};
