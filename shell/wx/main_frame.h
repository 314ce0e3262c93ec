// The main window of the windowed program: the graphics area showing the
// current graphics window, the message window where every message line
// appears, and the command window where lines are typed. Closing the
// window runs ROOT_CLOSE_ACTION or ends the program through the kernel;
// the start-up command runs from a one-shot timer once the window is up.
#pragma once

#include <wx/frame.h>
#include <wx/timer.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "shell/core/message_log.h"
#include "shell/wx/command_window.h"
#include "shell/wx/graphics_view.h"
#include "shell/wx/message_text.h"

class CMainFrame : public wxFrame {
public:
    // The frame with its three windows; the graphics area as large as the
    // off-screen root window. text_colour and buffer_lines come from the
    // message window's settings.
    CMainFrame(int graphics_width, int graphics_height);
    ~CMainFrame() override;

    MessageLog &message_log() { return *log_; }
    MessageText *message_text() { return message_; }
    CommandEdit *command_edit() { return command_; }
    GraphicsView *graphics_view() { return view_; }
    // Arms the one-shot start-up timer with the command text (nothing for
    // an empty text).
    void arm_startup_command(const std::string &text);
    // Repaints the graphics area from the off-screen image.
    void refresh_graphics();

private:
    void on_close(wxCloseEvent &event);
    void on_size(wxSizeEvent &event);
    void on_char_hook(wxKeyEvent &event);
    void on_startup_timer(wxTimerEvent &event);
    void on_tick(wxTimerEvent &event);

    GraphicsView *view_ = nullptr;
    MessageText *message_ = nullptr;
    CommandEdit *command_ = nullptr;
    std::unique_ptr<MessageLog> log_;
    wxTimer startup_timer_, tick_timer_;
    std::string startup_text_;
    std::vector<uint32_t> shown_;  // the image last handed to the graphics area
    unsigned ticks_ = 0;
};

// The main window while it exists, else null.
CMainFrame *main_frame();
