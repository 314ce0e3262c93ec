// The toolbars a graphics window's frame holds around the window's view:
// an MDI child keeps them under its caption strip, a floating frame in its
// client area. Floating a window out or docking it back hands its bars to
// the new frame; a frame that goes asks the panel shell to take its bars
// down first, so that their ids go back to the pool.
#pragma once

#include <wx/gdicmn.h>

#include <string>
#include <vector>

class wxWindow;

// Height of the caption strip over a dialog bar docked in a frame.
constexpr int kFrameBarCaptionHeight = 18;

class FrameBars {
public:
    // A toolbar, or with a title a dialog bar: its caption strip with the
    // title is made in the bar's parent and lies over the bar on any side.
    void add(wxWindow *bar, int side, const std::string &title = std::string());
    // Forgets the bar (its window stays, its caption goes); false when it
    // is not held.
    bool remove(wxWindow *bar);
    // The bar's caption strip, null for a toolbar or a bar not held here
    // (a probe of the test support, shell/wx/testing).
    wxWindow *caption_of(const wxWindow *bar) const;
    bool empty() const { return bars_.empty(); }
    // The side the bar lies on, 0 when it is not held here.
    int side_of(const wxWindow *bar) const;
    // Places the bars, then the view in what they leave of area (the
    // frame's client coordinates); view may be null.
    void place(const wxRect &area, wxWindow *view);
    // Hands every bar to other, the bars' windows (and captions) moved into
    // parent.
    void move_to(FrameBars &other, wxWindow *parent);

private:
    struct Held {
        wxWindow *bar;
        int side;
        wxWindow *caption;  // null for a toolbar
    };
    std::vector<Held> bars_;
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
