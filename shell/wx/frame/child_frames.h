// The frames graphics windows live in: CChildFrame, a child of the main
// frame's MDI area with a caption strip of its own (title, minimise,
// maximise or restore, close), and CChildExtFrame, a top-level frame owned
// by the main frame into which a window is floated out of the area. Both
// hold the window's view and turn their system commands into the
// window-event macros; the close box only runs the close macro (the window
// closes when a command deletes it). The MDI area enters and removes the
// frames in the registry and hands out and takes back their command ids.
#pragma once

#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/stattext.h>

#include <string>

#include "shell/core/bars/frame_layout.h"
#include "shell/core/window_macros.h"
#include "shell/wx/frame/frame_toolbars.h"
#include "shell/wx/frame/graphics_view.h"

class MdiArea;

// Height of a child frame's caption strip.
constexpr int kCaptionHeight = 22;
// Width of the border round a child frame that is neither maximised nor
// minimised, so that frames lying on one another stay apart.
constexpr int kFrameBorder = 3;

class CChildFrame : public wxPanel {
public:
    // A frame for window in the area; view is the window's view to take
    // over (docking back), or null for a new one.
    CChildFrame(MdiArea *area, int window, const std::string &title, int command_id, GraphicsView *view);

    int window() const { return window_; }
    int command_id() const { return command_id_; }
    GraphicsView *view() { return view_; }
    // Hands the view to another frame: the frame no longer holds it.
    GraphicsView *release_view();
    std::string title() const { return title_; }
    void set_title(const std::string &title);
    FrameMacroState &macros() { return macros_; }
    // The caption's close box.
    wxWindow *close_box() { return close_box_; }

    // The frame's place in the area when neither maximised nor minimised.
    FrameRect normal_rect() const { return normal_; }
    void set_normal_rect(const FrameRect &r);
    bool zoomed() const { return zoomed_; }
    bool minimised() const { return minimised_; }
    // Changes the frame's state and lays it out in the area (caption shown
    // as the windowing mode says).
    void set_state(bool zoomed, bool minimised);
    // Lays the frame out again (the area changed its size).
    void lay_out();
    // Shows the caption strip of the active frame in the active colours.
    void mark_active(bool active);
    // A system command (the caption's close box, or the shell carrying out
    // the kernel's maximise, minimise and restore): carries it out (the
    // restore of a minimised frame that was maximised maximises it; the
    // close box changes nothing) and runs the macro it asks for in the MDI
    // modes. Answers the command carried out.
    FrameCommand system_command(FrameCommand command);
    // The document icon in the caption (null: none).
    wxWindow *document_icon() const { return document_icon_; }
    // The toolbars under the caption, around the view.
    FrameBars &bars() { return bars_; }
    // The width of the border the frame shows now (0 when maximised or
    // minimised, or in the modes whose frames fill the area).
    int border() const;

private:
    void on_size(wxSizeEvent &event);
    void on_paint(wxPaintEvent &event);
    MdiArea *area_;
    int window_, command_id_;
    std::string title_;
    wxPanel *caption_ = nullptr;
    wxStaticText *caption_text_ = nullptr;
    wxWindow *document_icon_ = nullptr;  // VELKO_DOCUMENT_ICON's picture
    wxWindow *close_box_ = nullptr;
    GraphicsView *view_ = nullptr;
    FrameMacroState macros_;
    FrameBars bars_;
    FrameRect normal_;
    bool zoomed_ = false, minimised_ = false;
    bool active_ = false;
};

class CChildExtFrame : public wxFrame {
public:
    CChildExtFrame(wxWindow *owner, int window, const std::string &title, int command_id, GraphicsView *view);
    int window() const { return window_; }
    int command_id() const { return command_id_; }
    GraphicsView *view() { return view_; }
    GraphicsView *release_view();
    std::string title() const { return GetTitle().ToStdString(); }
    // The toolbars around the view, and laying them out again.
    FrameBars &bars() { return bars_; }
    void lay_out();

private:
    void on_size(wxSizeEvent &event);
    void on_close(wxCloseEvent &event);
    void on_iconize(wxIconizeEvent &event);
    void on_maximize(wxMaximizeEvent &event);
    void on_activate(wxActivateEvent &event);
    void size_command(FrameCommand command);
    int window_, command_id_;
    GraphicsView *view_ = nullptr;
    FrameMacroState macros_;
    FrameBars bars_;
    bool zoomed_ = false, minimised_ = false;
};
