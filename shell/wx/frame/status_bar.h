// The main frame's status bar: pane 0 shows the kernel's prompt texts;
// with STATUSBAR_COORDINATES on, pane 1 shows the cursor's coordinates as
// the pointer moves over a graphics window; behind them the controls of
// the status-bar panel (kind -6) sit in panes of their own, in the order
// they were added.
#pragma once

#include <wx/statusbr.h>

#include <string>
#include <vector>

class CEnhancedStatusBar : public wxStatusBar {
public:
    CEnhancedStatusBar(wxWindow *parent, bool coordinates);
    void set_prompt(const std::string &text);
    bool coordinates_on() const { return coordinates_; }
    // Pane 1's text; the coordinate pane comes up with the first one when
    // the bar was made without it.
    void show_coordinates(double x, double y, double z);
    // A pane at the end holding the control window (a child of the bar),
    // width pixels wide.
    void add_control(int control, wxWindow *window, int width);
    // The pane of one control, or of every one, goes (the windows are the
    // caller's to destroy); pane 0 and the coordinate pane stay.
    void remove_control(wxWindow *window);
    void remove_all();
    // The first pane of the controls (1, or 2 with the coordinate pane).
    int first_control_pane() const { return coordinates_ ? 2 : 1; }
    int control_panes() const { return int(panes_.size()); }
    // The height a status-bar panel asks for; 0 back to the bar's own.
    void set_panel_height(int height);

private:
    void relayout();
    void place_controls();
    struct Pane {
        int control = 0;
        wxWindow *window = nullptr;
        int width = 0;
    };
    bool coordinates_;
    int own_height_ = 0;
    std::vector<Pane> panes_;
};
