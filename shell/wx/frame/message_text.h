// The message window's text control: a multi-line, read-only rich text
// that the message log writes into, with a double click that takes a line
// into the command window and a context menu.
#pragma once

#include <wx/textctrl.h>

#include <cstdint>
#include <string>

#include "shell/core/text/message_log.h"

// A colour of the toolkit as 0x00RRGGBB, and back.
uint32_t wx_rgb(const wxColour &colour);
wxColour wx_colour(uint32_t rgb);

// The message window's text: a multi-line, read-only rich text control.
class MessageText : public wxTextCtrl, public MessageView {
public:
    explicit MessageText(wxWindow *parent);
    int line_count() override;
    void remove_lines_before(int line) override;
    void append(const std::string &text) override;
    void colour_last_line(uint32_t colour) override;
    void colour_insertion(uint32_t colour) override;

private:
    // A double click puts the clicked line into the command edit.
    void on_double_click(wxMouseEvent &event);
    // The right button: the menu file of MESSAGE_CONTEXT_MENU when it names
    // an existing file, else the window's own menu (copy all, erase all,
    // copy and run the selection, help, about).
    void on_right_up(wxMouseEvent &event);
    void on_menu(wxCommandEvent &event);
    uint32_t insertion_colour_ = 0;
};
