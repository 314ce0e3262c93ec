// The strip of tabs over the graphics windows in the tabbed window modes:
// one tab per MDI child frame, titled as the frame, the active window's
// tab selected. Choosing a tab makes its window the active one; a tab's
// close button asks the window's frame to close (its close macro runs);
// a right click on a tab runs the menu or command file TMDI_CONTEXT_MENU
// names. The TAB_* settings choose the side, the close buttons, dragging
// and the bold selection.
#pragma once

#include <wx/aui/auibook.h>

#include <string>
#include <vector>

#include "shell/core/bars/appearance_settings.h"

class MdiArea;

class MdiTabs : public wxAuiNotebook {
public:
    MdiTabs(wxWindow *parent, MdiArea *area, const TabStripSettings &settings);
    // Follows the area's frames and its active window.
    void follow();
    // The window of each tab, in order.
    const std::vector<int> &windows() const { return windows_; }
    // The strip's height: the tabs alone.
    int strip_height() const;

private:
    MdiArea *area_;
    std::vector<int> windows_;
    std::vector<std::string> titles_;
    bool following_ = false;
};
