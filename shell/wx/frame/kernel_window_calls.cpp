// The main window's answers to the kernel's calls outside the bars: the
// message window shown, hidden and sized for a number of lines (DIALOGUE),
// the command line's text, and a choice list in a list box.
#include <wx/aui/framemanager.h>
#include <wx/choicdlg.h>

#include <algorithm>

#include "shell/core/controls/message_box_layout.h"
#include "shell/wx/frame/main_frame.h"
#include "shell/wx/wx_shell.h"

namespace {

wxAuiPaneInfo *message_pane_of(CMainFrame *frame) {
    if (!frame) return nullptr;
    wxAuiPaneInfo &pane = frame->bars().GetPane(frame->message_bar());
    return pane.IsOk() ? &pane : nullptr;
}

}  // namespace

int WxShell::show_message_window(int shown) {
    wxAuiPaneInfo *pane = message_pane_of(frame_);
    if (!pane) return 0;
    if (pane->IsShown() != (shown != 0)) {
        pane->Show(shown != 0);
        frame_->bars().Update();
    }
    return 1;
}

int WxShell::set_message_lines(int lines) {
    wxAuiPaneInfo *pane = message_pane_of(frame_);
    if (!pane || lines < 1) return 0;
    MessageText *text = frame_->message_text();
    // The height the start-up gives MESSAGE_LINES' lines.
    const int height = lines * text->GetCharHeight() + 8;
    text->SetMinSize(wxSize(-1, height));
    const bool side = pane->dock_direction == wxAUI_DOCK_LEFT || pane->dock_direction == wxAUI_DOCK_RIGHT;
    if (side) return 1;  // a bar at the side keeps its height: the frame's
    const wxSize best(std::max(pane->best_size.x, 40), height);
    if (pane->IsFloating()) {
        pane->FloatingSize(wxSize(pane->floating_size.x, height + 28));
        if (pane->frame) pane->frame->SetClientSize(pane->frame->GetClientSize().x, height);
        frame_->bars().Update();
        return 1;
    }
    // A docked bar keeps the size its dock has: the dock is taken down and
    // made again from the new size.
    const bool shown = pane->IsShown();
    pane->Hide();
    frame_->bars().Update();
    pane = message_pane_of(frame_);
    pane->BestSize(best).MinSize(wxSize(40, height / 2)).Show(shown);
    frame_->bars().Update();
    return 1;
}

int WxShell::command_line_shown() { return frame_ && frame_->command_bar()->IsShown() ? 1 : 0; }

int WxShell::set_command_line_text(const std::string &text) {
    if (!frame_) return 0;
    CommandEdit *edit = frame_->command_edit();
    edit->set_text(text);
    edit->SetInsertionPointEnd();
    edit->SetFocus();
    return 1;
}

int WxShell::choice_box(const std::string &title, const std::vector<std::string> &rows) {
    if (!frame_ || rows.empty()) return kCannotAsk;
    wxArrayString items;
    for (const std::string &row : rows) items.Add(wxString::FromUTF8(row));
    wxSingleChoiceDialog dialog(frame_, wxString::FromUTF8(title), kProgramTitle, items);
    const int answer = dialog.ShowModal() == wxID_OK ? dialog.GetSelection() + 1 : 0;
    frame_->command_edit()->SetFocus();
    return answer;
}
