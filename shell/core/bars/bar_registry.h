// The main frame's registry of the bars that show panels: panel numbers to
// panel windows, the bars of each family by their window and by the
// windows of their pages, the pages' panel numbers,
// and the control keys set by text operations. Bars and controls are opaque pointers of the toolkit layer;
// windows are the handles the kernel keeps.
//
// One dispatch rule serves every per-control operation: the panel's window
// is classified (as a control host, a page of a tab or page bar counts as
// that container; as a bar owner, the container's own window does) and
// the operation goes to the family of the bar, or to the container that
// shows the panel as a page.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "shell/core/bars/panel_bars.h"

using PanelWindowId = std::uintptr_t;

class BarRegistry {
public:
    // A panel's window (every family).
    void register_panel(int panel, PanelWindowId window);
    // A bar of the family under its window (toolbars, dialog and fixed bars:
    // the panel window; tab and page bars: the bar's own window), with its
    // command id (0: none).
    void register_bar(BarKind kind, PanelWindowId window, void *bar, int command_id);
    // The status bar's window.
    void set_status_bar(PanelWindowId window, void *bar);
    // A page of a tab bar (kTabBar) or page bar (kPageBar): its window ->
    // the container, its panel number -> the container's window.
    void register_page(BarKind container, int page_panel, PanelWindowId page_window, void *bar,
                       PanelWindowId container_window);
    // Forgets the panel: its window, its bar entries, its page entries and
    // its control keys. Returns the bar's command id
    // (0 none) so that the caller gives it back to the pool.
    int forget_panel(int panel);

    // The panel's window (0 none).
    PanelWindowId panel_window(int panel) const;
    // As a bar owner: a container's own window counts as 5 or 7, a page's
    // window as 0.
    BarKind bar_kind(PanelWindowId window) const;
    // As a control host: a page's window counts as 5 or 7, a container's own
    // window as 0.
    BarKind panel_bar_kind(PanelWindowId window) const;
    // The bar of the window in its family (bar_kind's classification).
    void *find_bar(PanelWindowId window) const;

    // Where a per-control operation on a panel goes.
    enum class Route {
        kNone,      // nothing is done, the answer is 0
        kFamily,    // the bar's own operation (toolbar, status, dialog, fixed, container)
        kTabPage,   // the tab bar's page-level operation with the page's panel
        kPagePage,  // the page bar's page-level operation with the page's panel
    };
    struct Target {
        Route route = Route::kNone;
        BarKind kind = BarKind::kNone;
        void *bar = nullptr;
        int panel = 0;  // the panel the operation names (the page's, for pages)
    };
    // by_bar_kind: the operation classifies with bar_kind (containers serve
    // themselves), else with panel_bar_kind. A panel outside 0..97 goes
    // nowhere.
    Target dispatch(int panel, bool by_bar_kind) const;

    // "%d@%d" of the panel window and the control -> control number.
    void note_control_text(PanelWindowId window, int control);
    int control_of_key(PanelWindowId window, int control) const;
    // The control was removed from its panel: its key goes.
    void forget_control(PanelWindowId window, int control);

    size_t panels() const { return panel_windows_.size(); }

private:
    struct Entry {
        void *bar = nullptr;
        int command_id = 0;
    };
    std::map<int, PanelWindowId> panel_windows_;
    std::map<BarKind, std::map<PanelWindowId, Entry>> by_window_;
    std::map<PanelWindowId, void *> tab_pages_, page_pages_;  // page window -> container
    std::map<int, PanelWindowId> tab_page_panels_, page_panels_;  // page panel -> container window
    PanelWindowId status_window_ = 0;
    void *status_bar_ = nullptr;
    std::map<std::string, int> control_numbers_;
};

// The main frame's registry.
BarRegistry &bar_registry();
