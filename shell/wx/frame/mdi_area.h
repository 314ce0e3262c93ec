// The main frame's MDI area and its management of the graphics-window
// frames: our own MDI client (the toolkit's MDI on GTK is a notebook
// without tiling or cascading), holding one CChildFrame per graphics
// window; floating a window out into a CChildExtFrame and docking it back;
// activation with the focus macros; maximise, minimise, restore, show;
// next window; tile and cascade. Every frame is entered in the frame
// registry with a command id from the dynamic id pool, which it gives back
// when it goes.
#pragma once

#include <wx/panel.h>

#include <string>
#include <vector>

#include "shell/core/bars/frame_layout.h"

class CChildFrame;
class CChildExtFrame;
class GraphicsView;

class MdiArea : public wxPanel {
public:
    // children_maximised: the single-frame and tabbed modes, where every
    // frame fills the area and has no caption.
    MdiArea(wxWindow *parent, bool children_maximised);
    ~MdiArea() override;
    bool children_maximised() const { return children_maximised_; }
    // While the menu bar carries the maximised frame's buttons (the plain
    // MDI mode), a maximised frame shows no caption of its own.
    void set_captions_on_bar(bool on_bar);
    bool captions_on_bar() const { return captions_on_bar_; }

    // A new MDI child for window at the client rectangle given (the
    // rectangle of the window's view; the caption lies above it); null
    // when the registry refuses the window.
    CChildFrame *create_child(int window, const std::string &title, const FrameRect &client, bool maximised);
    // Destroys the frame of the window (MDI child or floating), giving its
    // command id back; nothing when it has none.
    void destroy_frame(int window);
    // Shows the window's frame as the active one: raised, its caption
    // marked, the registry's current window set, the focus macros run.
    void show_active(int window);
    void set_title(int window, const std::string &title);
    // Moves a child; -1 keeps a value. The rectangle is the frame's.
    void move_child(int window, int x, int y, int width, int height);
    // Tiles the frames that are not minimised over the area (kTileRows,
    // kTileColumns), the active one first, when at least two exist.
    void tile(int kind);
    // Cascades them, the active one last (on top).
    void cascade();
    void maximize(int window);
    void minimize(int window);
    void restore(int window);
    // Restores graphics window 1's MDI child before an arrangement,
    // without its restore macro.
    void restore_first_window();
    void show(int window, bool shown);
    // Moves the window's view into a new floating frame placed where its
    // child was, and back into a new MDI child; false when the window has
    // no frame of that kind.
    bool float_window(int window);
    bool dock_window(int window);
    // Ctrl+Tab: the next window (ascending numbers with floating frames,
    // else the next MDI child) becomes active.
    void next_window();

    // The view of the window, null when it has no frame.
    GraphicsView *view_of(int window);
    std::vector<GraphicsView *> views();
    CChildFrame *child(int window);
    CChildExtFrame *floating(int window);
    // The frames the area arranges, in registration order.
    std::vector<CChildFrame *> children();
    // The rectangle of a frame (child: in the area; floating: on screen; a
    // probe of the test support, shell/wx/testing).
    FrameRect frame_rect(int window);

    // Places the minimised children in their slots along the bottom.
    void arrange_minimised();

private:
    void on_size(wxSizeEvent &event);
    void bring_to_front(wxWindow *frame);
    wxWindow *holder_ = nullptr;
    bool children_maximised_;
    bool captions_on_bar_ = false;
    int last_activated_ = -1;
};

// A button press on the view of a window that is not current: the window's
// frame becomes active as a click on it makes it.
void graphics_frame_clicked(int window);
// The main frame's MDI area while it exists, else null.
MdiArea *mdi_area();
