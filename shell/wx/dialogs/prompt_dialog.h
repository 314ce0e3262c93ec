// The prompt dialog of PROMPT: a small modal window above the others with
// the prompt line, one edit field, Ok and Cancel. Enter in the edit or Ok
// confirms the edit's text; Cancel (or Esc) answers an empty text.
#pragma once

#include <wx/dialog.h>

#include <string>

class wxButton;
class wxStaticText;
class wxTextCtrl;

class CPromptDialog : public wxDialog {
public:
    // x, y: the corner on the screen (the shell core's placement rule).
    CPromptDialog(wxWindow *parent, const std::string &caption, const std::string &prompt,
                  const std::string &initial, int x, int y);
    // After the modal run: the text when confirmed (empty otherwise) and
    // whether the user confirmed.
    const std::string &result() const { return result_; }
    int confirmed() const { return confirmed_; }
    wxStaticText *prompt_line() { return prompt_; }
    wxTextCtrl *edit() { return edit_; }
    wxButton *ok_button() { return ok_; }
    wxButton *cancel_button() { return cancel_; }

private:
    void confirm();
    void cancel();
    wxStaticText *prompt_;
    wxTextCtrl *edit_;
    wxButton *ok_, *cancel_;
    std::string result_;
    int confirmed_ = 0;
};
