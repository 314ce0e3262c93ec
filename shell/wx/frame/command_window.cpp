// The command window's edit.
#include "shell/wx/frame/command_window.h"

#include <wx/clipbrd.h>

#include "shell/core/text/command_history.h"
#include "shell/wx/frame/main_frame.h"

CommandEdit::CommandEdit(wxWindow *parent)
    : wxTextCtrl(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_PROCESS_ENTER),
      core_(*this) {
    Bind(wxEVT_TEXT_ENTER, &CommandEdit::on_enter, this);
    Bind(wxEVT_CHAR, &CommandEdit::on_char, this);
    Bind(wxEVT_KEY_DOWN, &CommandEdit::on_key_down, this);
}

void CommandEdit::set_text(const std::string &text) {
    ChangeValue(wxString::FromUTF8(text));
    SetInsertionPointEnd();
    ShowPosition(GetLastPosition());
}

void CommandEdit::on_enter(wxCommandEvent &) {
    const std::string line = GetValue().ToStdString();
    command_history().AddCommand(line);
    core_.enter(line);
    if (main_frame()) main_frame()->refresh_graphics();
}

void CommandEdit::on_char(wxKeyEvent &event) {
    const int c = event.GetKeyCode();
    if (c >= 32 && c < 127 && core_.character(char(c))) return;
    event.Skip();
}

void CommandEdit::on_key_down(wxKeyEvent &event) {
    if (event.GetKeyCode() == WXK_ESCAPE) {
        RemoveSelection();
        return;
    }
    // A paste takes only the first line of the clipboard's text.
    if (event.GetKeyCode() == 'V' && event.ControlDown() && wxTheClipboard->Open()) {
        wxTextDataObject data;
        if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT) && wxTheClipboard->GetData(data)) {
            const std::string text = data.GetText().ToStdString();
            const std::string first = shell_paste_first_line(text);
            if (first.size() != text.size()) wxTheClipboard->SetData(new wxTextDataObject(wxString::FromUTF8(first)));
        }
        wxTheClipboard->Close();
    }
    event.Skip();
}
