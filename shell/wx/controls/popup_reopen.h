// A right button press outside a shown run-time popup menu closes it; the
// popup then opens again at the press. The toolkit's popup menus are
// modal and swallow that press, so the watch listens to the menu's own
// button presses (through the GTK library the toolkit runs on, looked up
// at run time; where it is not there the popup only closes).
#pragma once

#include <wx/gdicmn.h>

class wxMenu;

class PopupReopenWatch {
public:
    explicit PopupReopenWatch(wxMenu &menu);
    ~PopupReopenWatch();
    PopupReopenWatch(const PopupReopenWatch &) = delete;
    PopupReopenWatch &operator=(const PopupReopenWatch &) = delete;
    // After the popup closed without a choice: whether a right press
    // closed it, and where (screen coordinates); forgets the press.
    bool take_right_press(wxPoint *screen);

    // Called from the toolkit's handler.
    void pressed(unsigned button, double x_root, double y_root);

private:
    void *widget_ = nullptr;
    unsigned long handler_ = 0;
    bool right_ = false;
    wxPoint at_;
};
