// The main window of the windowed program: the graphics area showing the
// current graphics window, the message window where every message line
// appears, and the command window where lines are typed. Closing the
// window runs ROOT_CLOSE_ACTION or ends the program through the kernel;
// the start-up command runs from a one-shot timer once the window is up.
#pragma once

#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <memory>
#include <string>
#include <vector>

#include "shell/core/command_edit.h"
#include "shell/core/message_log.h"

// The graphics area: paints the current graphics window's off-screen
// image and posts mouse, key, wheel and paint events into that window's
// event queue.
class GraphicsView : public wxPanel {
public:
    explicit GraphicsView(wxWindow *parent);
    // The size of the image painted last.
    int shown_width() const { return width_; }
    int shown_height() const { return height_; }
    // Paints so far.
    int paints() const { return paints_; }

private:
    void on_paint(wxPaintEvent &event);
    void on_mouse(wxMouseEvent &event);
    void on_key(wxKeyEvent &event);
    // Posts into the current window's queue; pointer moves and paints are
    // dropped while the queue already holds kQueueBound events, so that a
    // program that reads none does not grow without end.
    void post(const struct GwinEvent &event, bool droppable);

    std::vector<uint32_t> pixels_;
    int width_ = 0, height_ = 0;
    int paints_ = 0;
};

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
