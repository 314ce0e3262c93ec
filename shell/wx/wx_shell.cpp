// The windowed shell's main-window parts.
#include "shell/wx/wx_shell.h"

#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

#include "shell/core/line_roads.h"
#include "shell/core/message_log.h"
#include "shell/wx/main_frame.h"

void WxShell::piece(const std::string &text, int ends_line, uint32_t colour) {
    if (frame_) frame_->message_log().line(text, line_open_ ? 0 : 1, colour);
    line_open_ = ends_line ? 0 : 1;
}

void WxShell::message_line(const std::string &text, int ends_line, uint32_t colour) {
    piece(text, ends_line, colour);
}

void WxShell::message_line_default(const std::string &text, int ends_line) {
    piece(text, ends_line, kMessageTextColour);
}

void WxShell::set_main_title(const std::string &title) {
    HeadlessShell::set_main_title(title);
    if (frame_) frame_->SetTitle(wxString::FromUTF8(title));
}

void WxShell::error_box(const std::string &text, const std::string &title) {
    wxMessageBox(wxString::FromUTF8(text), wxString::FromUTF8(title), wxOK | wxICON_ERROR, frame_);
}

void WxShell::beep_information() { wxBell(); }

int WxShell::question_box(const std::string &text, const std::string &title) {
    wxMessageDialog box(frame_, wxString::FromUTF8(text), wxString::FromUTF8(title), wxYES_NO | wxICON_QUESTION);
    return box.ShowModal() == wxID_YES ? 1 : 0;
}

int WxShell::show_popup_menu(const MenuEntrySet &entries, int x, int y) {
    if (!frame_ || !frame_->graphics_view()) return HeadlessShell::show_popup_menu(entries, x, y);
    wxMenu menu;
    const int first = wxID_HIGHEST + 1;
    for (int i = 0; i < entries.count; ++i) {
        const std::string text = entries.text(i), command = entries.command(i);
        if (text.empty() && command.empty()) {
            menu.AppendSeparator();
            continue;
        }
        wxMenuItem *item = menu.Append(first + i, wxString::FromUTF8(text.empty() ? command : text));
        // Headings (value 0) and file rows (negative values) run nothing here.
        if (command.empty() || entries.value(i) <= 0) item->Enable(false);
    }
    const int chosen = frame_->graphics_view()->GetPopupMenuSelectionFromUser(menu, wxPoint(x, y));
    if (chosen >= first && chosen < first + entries.count) shell_execute_text(entries.command(chosen - first).c_str());
    return 1;
}
