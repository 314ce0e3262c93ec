// The records the panel shell keeps of its bars and controls, shared only
// with the windowed shell's test support, whose probes read the windows
// they hold.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "shell/core/bars/panel_bars.h"
#include "shell/core/bars/tab_pages.h"
#include "shell/core/bars/tab_styles.h"
#include "shell/core/bars/toolbar_layout.h"
#include "shell/core/bars/toolbar_lock.h"
#include "shell/core/bars/toolbar_rules.h"
#include "shell/core/controls/control_events.h"
#include "shell/wx/panels/panel_shell_wx.h"

class wxAuiToolBar;
class wxBookCtrlBase;
class wxScrolledWindow;
class wxWindow;

struct WxPanelShell::Bar {
    int panel = 0, kind = 0;
    wxWindow *container = nullptr;          // the pane's window (none for a page)
    wxScrolledWindow *scroller = nullptr;   // a dialog bar's scroll container
    wxBookCtrlBase *book = nullptr;         // a tab or page bar's pages
    int page_of = 0;                        // a page: the panel of its container
    int tab_family = -1;                    // a tab bar: the family its tabs are drawn in
    bool lines_bound = false;               // a toolbar in rows or columns: its re-layout is watched
    TabPageColours tab_colours;             // a page of a tab bar: its tab's colours
    PageSwitchGate switches;                // a tab bar: quiet while pages come and go
    ToolbarLock lock;                       // a toolbar: locked in its place
    wxWindow *window = nullptr;             // the panel window the controls live in
    wxAuiToolBar *toolbar = nullptr;        // a toolbar panel: its bar (also the window)
    bool status = false;                    // the status-bar panel: the window is the status bar
    ToolbarButtons tools;                   // a toolbar's controls with their command ids
    std::vector<int> tab_list;              // toolbar and status bar: Tab's controls, in the order added
    BarPlan plan;
    int command_id = 0;
    bool pane = false;  // managed by the frame's dock manager
    bool fit = false;   // sized to its controls
    bool refit_pending = false;
    bool hidden_mark = false;
    bool reported = false;
    BarPlace last;
    // A toolbar: the position it reports (at first the one asked for), the
    // words it reported last, how it lays out its buttons, and a fly-out's
    // anchor with its source bar's side.
    int reported_x = 0, reported_y = 0;
    std::array<int, 7> toolbar_words{};
    ToolbarLayoutMode layout;
    FlyoutAnchor flyout;
    int flyout_side = 0;
    std::string caption;
    int gwindow = 0;  // a toolbar in a graphics window's frame: that window
};

struct WxPanelShell::Control {
    int panel = 0, button = 0, kind = 0, command_id = 0;
    ControlCore core;
    wxWindow *window = nullptr;
    std::vector<wxWindow *> members;  // radio buttons of a group
    CheckState state = CheckState::kUnchecked;
    std::unique_ptr<ColourChoice> colour;
    int pushed = 0;
};
