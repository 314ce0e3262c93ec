// The toolbars a graphics window's frame holds around the window's view:
// an MDI child keeps them under its caption strip, a floating frame in its
// client area. Floating a window out or docking it back hands its bars to
// the new frame; a frame that goes asks the panel shell to take its bars
// down first, so that their ids go back to the pool.
#pragma once

#include <wx/gdicmn.h>

#include <utility>
#include <vector>

class wxWindow;

class FrameBars {
public:
    void add(wxWindow *bar, int side);
    // Forgets the bar (its window stays); false when it is not held.
    bool remove(wxWindow *bar);
    bool empty() const { return bars_.empty(); }
    // The side the bar lies on, 0 when it is not held here.
    int side_of(const wxWindow *bar) const;
    std::vector<wxWindow *> windows() const;
    // Places the bars, then the view in what they leave of area (the
    // frame's client coordinates); view may be null.
    void place(const wxRect &area, wxWindow *view);
    // Hands every bar to other, the bars' windows moved into parent.
    void move_to(FrameBars &other, wxWindow *parent);

private:
    std::vector<std::pair<wxWindow *, int>> bars_;
};

// The bars of the frame that shows graphics window n (its MDI child or its
// floating frame) and that frame's window; null when n has no frame.
FrameBars *frame_bars_of(int window, wxWindow **frame);
// The frame of window n lays its bars and view out again.
void frame_bars_changed(int window);

// What a frame with bars calls before it goes (the panel shell sets it).
using FrameClosingHook = void (*)(int window);
void set_frame_closing_hook(FrameClosingHook hook);
void frame_bars_closing(int window);
