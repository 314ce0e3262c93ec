// The application shell with a screen: the frame records, drawing windows,
// timers and classes of the headless shell, with the main window's own
// parts shown on wxWidgets: message lines go into the message window,
// the title onto the main frame, error and question boxes open as
// dialogues, the bell rings, popup menus open over the graphics area.
#pragma once

#include "gwin/headless_shell.h"

class CMainFrame;

class WxShell : public HeadlessShell {
public:
    WxShell(int main_width, int main_height) : HeadlessShell(main_width, main_height) {}
    void attach(CMainFrame *frame) { frame_ = frame; }

    void message_line(const std::string &text, int ends_line, uint32_t colour) override;
    void message_line_default(const std::string &text, int ends_line) override;
    void set_main_title(const std::string &title) override;
    void error_box(const std::string &text, const std::string &title) override;
    void beep_information() override;
    // Yes 1, No 0.
    int question_box(const std::string &text, const std::string &title) override;
    // A modal popup menu over the graphics area: entries with a command text
    // are items whose command runs as a command line when chosen; the
    // others are shown greyed (headings, file rows). 1 shown.
    int show_popup_menu(const MenuEntrySet &entries, int x, int y) override;

private:
    // One piece of a line into the message window: a piece that starts a
    // line begins a new one there.
    void piece(const std::string &text, int ends_line, uint32_t colour);

    CMainFrame *frame_ = nullptr;
    int line_open_ = 0;
};
