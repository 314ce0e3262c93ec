// The graphics area of the main window: shows the current graphics
// window's off-screen image and posts the mouse, key, wheel, paint and
// file-drop events of the area into that window's event queue.
#pragma once

#include <wx/dc.h>
#include <wx/panel.h>

#include <cstdint>
#include <string>
#include <vector>

struct GwinEvent;

// The view of one graphics window inside its frame: paints the window's
// off-screen image (the one picture every kind of window, OpenGL ones
// included, ends in) with the dynamic-input box over it while the window
// is current, and posts mouse, key, wheel, size and paint events into that
// window's event queue. A button press on the view of a window that is not
// current first makes it current.
class GraphicsView : public wxPanel {
public:
    GraphicsView(wxWindow *parent, int window);
    int window() const { return window_; }
    // Repaints when the window's image changed since it was last painted.
    void refresh_if_changed();
    // The size of the image painted last.
    int shown_width() const { return width_; }
    int shown_height() const { return height_; }
    // Paints so far.
    int paints() const { return paints_; }
    // Files dropped at (x, y) of the area (the drop target's callback): one
    // drop event each, posted and handled at once, in the order given.
    void drop_files(int x, int y, const std::vector<std::string> &names);

private:
    void on_paint(wxPaintEvent &event);
    void on_mouse(wxMouseEvent &event);
    void on_key(wxKeyEvent &event);
    // A size change goes to the window's queue (the resize bookkeeping).
    void on_size(wxSizeEvent &event);
    // The dynamic-input box over the picture while it is open.
    void paint_dynamic_input(wxDC &dc);
    // Posts into the current window's queue; pointer moves and paints are
    // dropped while the queue already holds kQueueBound events, so that a
    // program that reads none does not grow without end.
    void post(const struct GwinEvent &event, bool droppable);

    // Copies the window's image into pixels_; false when it has none.
    bool copy_image();

    int window_;
    std::vector<uint32_t> pixels_, shown_;
    int width_ = 0, height_ = 0;
    int paints_ = 0;
};
