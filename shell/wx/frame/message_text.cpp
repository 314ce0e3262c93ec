// The message window's text control and its menu.
#include "shell/wx/frame/message_text.h"

#include <wx/filefn.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/settings.h>

#include <strings.h>

#include <cstdlib>

#include "kernel/file_layer/file_names.h"
#include "kernel/state/settings.h"
#include "shell/core/text/line_roads.h"
#include "shell/wx/dialogs/about_dialog.h"
#include "shell/wx/frame/command_window.h"
#include "shell/wx/frame/main_frame.h"

namespace {

// The message window's own menu. The command numbers 32773..32782 lie
// above the toolkit's highest item id (32767), which refuses the menu:
// its items take them less an offset.
constexpr int kMenuIdOffset = 10000;
// The ids must stay between kCopyAll and kAbout, the range the constructor binds to on_menu. Less
// the offset, 32773 becomes 22773 and 32782 becomes 22782; numbers in the range without a name
// fall to the default case there.
enum MessageMenuId {
    kCopyAll = 32773 - kMenuIdOffset,
    kEraseAll = 32775 - kMenuIdOffset,
    kCopySelected,
    kExecSelected,
    kHelp,
    kAbout = 32782 - kMenuIdOffset
};

}  // namespace

// Takes the bytes from high to low: 0x00FF8000 gives red 255, green 128, blue 0. The top byte is
// ignored.
wxColour wx_colour(uint32_t rgb) { return wxColour((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// Alpha is not carried over, so the top byte of the result is zero.
uint32_t wx_rgb(const wxColour &c) { return (uint32_t(c.Red()) << 16) | (uint32_t(c.Green()) << 8) | c.Blue(); }

MessageText::MessageText(wxWindow *parent)
    : wxTextCtrl(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                 wxTE_MULTILINE | wxTE_READONLY | wxTE_RICH2) {
    // New text takes the system's window text colour until colour_insertion sets another.
    insertion_colour_ = wx_rgb(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    Bind(wxEVT_LEFT_DCLICK, &MessageText::on_double_click, this);
    Bind(wxEVT_RIGHT_UP, &MessageText::on_right_up, this);
    // The toolkit's own context menu of a text control does not open.
    Bind(wxEVT_RIGHT_DOWN, [](wxMouseEvent &) {});
    Bind(wxEVT_MENU, &MessageText::on_menu, this, kCopyAll, kAbout);
}

int MessageText::line_count() { return GetNumberOfLines(); }

void MessageText::remove_lines_before(int line) {
    const long at = XYToPosition(0, line);
    if (at > 0) Remove(0, at);
}

void MessageText::append(const std::string &text) {
    std::string shown;
    shown.reserve(text.size());
    for (char c : text)
        if (c != '\r') shown += c;
    // Set before every append, so that the new text has the insertion colour whatever
    // colour_last_line gave the text before it.
    SetDefaultStyle(wxTextAttr(wx_colour(insertion_colour_)));
    AppendText(wxString::FromUTF8(shown));
}

// Restyles text that is already there and leaves insertion_colour_ alone, so the next append is
// back in the insertion colour.
void MessageText::colour_last_line(uint32_t colour) {
    const int lines = GetNumberOfLines();
    long start = XYToPosition(0, lines > 0 ? lines - 1 : 0);
    if (start < 0) start = 0;
    SetStyle(start, GetLastPosition(), wxTextAttr(wx_colour(colour)));
}

void MessageText::colour_insertion(uint32_t colour) {
    insertion_colour_ = colour;
    SetDefaultStyle(wxTextAttr(wx_colour(colour)));
}

void MessageText::on_double_click(wxMouseEvent &event) {
    long column = 0, row = 0;
    // A click that the toolkit cannot place on the text, or one without a main frame, goes on to
    // the default handling.
    if (HitTest(event.GetPosition(), &column, &row) != wxTE_HT_UNKNOWN && main_frame()) {
        main_frame()->command_edit()->set_text(GetLineText(row).ToStdString());
        main_frame()->command_edit()->SetFocus();
        return;
    }
    event.Skip();
}

void MessageText::on_right_up(wxMouseEvent &event) {
    const std::string menu_file = shell_context_menu_file("MESSAGE_CONTEXT_MENU");
    if (!menu_file.empty()) {
        shell_run_menu_item(menu_file.c_str());
        if (main_frame()) main_frame()->refresh_graphics();
        return;
    }
    // The menu can live on the stack because PopupMenu returns only once it is closed; the choice
    // reaches on_menu through the bound id range.
    wxMenu menu;
    menu.Append(kCopyAll, "Copy All");
    menu.Append(kEraseAll, "Erase All");
    menu.Append(kCopySelected, "Copy Selected");
    menu.Append(kExecSelected, "Exec Selected");
    menu.AppendSeparator();
    menu.Append(kHelp, "Help");
    menu.Append(kAbout, "About ");
    PopupMenu(&menu, event.GetPosition());
}

void MessageText::on_menu(wxCommandEvent &event) {
    switch (event.GetId()) {
        case kCopyAll:
            // Copy works on the selection, so all the text is selected first and the selection
            // dropped afterwards.
            SelectAll();
            Copy();
            SetSelection(0, 0);
            break;
        case kEraseAll: {
            Clear();
            // Erasing also settles anew whether the user can type here: the text becomes editable
            // unless MESSAGE_READONLY is YES, in upper or lower case.
            char *readonly = vel_getenv("MESSAGE_READONLY");
            SetEditable(!(readonly && strcasecmp(readonly, "YES") == 0));
            std::free(readonly);
            break;
        }
        case kCopySelected:
            Copy();
            SetSelection(0, 0);
            break;
        case kExecSelected: {
            // Read before the selection is dropped, which would leave nothing to run.
            const std::string text = GetStringSelection().ToStdString();
            SetSelection(0, 0);
            shell_execute_text(text.c_str());
            break;
        }
        case kHelp: shell_run_command_line("help;"); break;
        case kAbout: show_about_dialog(this); break;
        default: break;
    }
    if (main_frame()) {
        main_frame()->refresh_graphics();
        main_frame()->command_edit()->SetFocus();
    }
}
