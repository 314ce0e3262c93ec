// The main frame's bar registry and the dispatch rule of the per-control
// operations.
#include "shell/core/bars/bar_registry.h"

#include <cstdio>

namespace {

// Window 12 and control 5 give "12@5". The @ closes the window number, so that forget_panel, which
// removes keys by the prefix "1@", does not take those of window 12 along.
std::string control_key(PanelWindowId window, int control) {
    char key[64];
    std::snprintf(key, sizeof key, "%llu@%d", static_cast<unsigned long long>(window), control);
    return key;
}

}  // namespace

void BarRegistry::register_panel(int panel, PanelWindowId window) {
    // Registering a panel again replaces its window; entries filed under the former window are not
    // touched.
    panel_windows_[panel] = window;
}

void BarRegistry::register_bar(BarKind kind, PanelWindowId window, void *bar, int command_id) {
    // The pointer is only stored and handed back, and the registry does not delete it. Registering
    // the same kind and window again replaces both the pointer and the command id.
    by_window_[kind][window] = Entry{bar, command_id};
}

// There is one status bar, held outside by_window_, so lookups have to test for it separately.
void BarRegistry::set_status_bar(PanelWindowId window, void *bar) {
    status_window_ = window;
    status_bar_ = bar;
}

// Each page is filed twice: by its window, from which panel_bar_kind tells that it is a page, and
// by its panel, from which dispatch finds the container's window.
void BarRegistry::register_page(BarKind container, int page_panel, PanelWindowId page_window, void *bar,
                                PanelWindowId container_window) {
    if (container == BarKind::kTabBar) {
        tab_pages_[page_window] = bar;
        tab_page_panels_[page_panel] = container_window;
    } else {
        page_pages_[page_window] = bar;
        page_panels_[page_panel] = container_window;
    }
}

// Returns the command id the panel's bar was registered with, or 0 when there was none, so that
// the caller can still use it after the entries are gone.
int BarRegistry::forget_panel(int panel) {
    int command_id = 0;
    const auto w = panel_windows_.find(panel);
    if (w != panel_windows_.end()) {
        const PanelWindowId window = w->second;
        for (auto &family : by_window_) {
            const auto e = family.second.find(window);
            if (e == family.second.end()) continue;
            // A window may be filed under several kinds; a zero id does not overwrite one already
            // found.
            if (e->second.command_id) command_id = e->second.command_id;
            family.second.erase(e);
        }
        tab_pages_.erase(window);
        page_pages_.erase(window);
        // Matches the keys made by control_key, so the two formats must stay alike.
        const std::string prefix = std::to_string(static_cast<unsigned long long>(window)) + "@";
        for (auto k = control_numbers_.begin(); k != control_numbers_.end();)
            k = k->first.compare(0, prefix.size(), prefix) == 0 ? control_numbers_.erase(k) : std::next(k);
        panel_windows_.erase(w);
    }
    // These are keyed by panel and not by window, so they are cleared even when the panel had no
    // window registered.
    tab_page_panels_.erase(panel);
    page_panels_.erase(panel);
    return command_id;
}

PanelWindowId BarRegistry::panel_window(int panel) const {
    const auto w = panel_windows_.find(panel);
    // 0 stands for no window, and the kind lookups answer kNone for it.
    return w == panel_windows_.end() ? 0 : w->second;
}

namespace {

template <typename Map>
bool holds(const Map &map, PanelWindowId window) {
    return map.find(window) != map.end();
}

}  // namespace

BarKind BarRegistry::bar_kind(PanelWindowId window) const {
    if (window == 0) return BarKind::kNone;
    if (window != 0 && window == status_window_) return BarKind::kStatusBar;
    // The order of this list decides when a window is filed under more than one kind: the first
    // kind found is the answer.
    for (BarKind k : {BarKind::kToolBar, BarKind::kTabBar, BarKind::kPageBar, BarKind::kDialogBar, BarKind::kFixedBar}) {
        const auto family = by_window_.find(k);
        if (family != by_window_.end() && holds(family->second, window)) return k;
    }
    return BarKind::kNone;
}

// Differs from bar_kind for containers: a window counts as kTabBar or kPageBar here when it is a
// page in one, not when it is the bar itself.
BarKind BarRegistry::panel_bar_kind(PanelWindowId window) const {
    if (window == 0) return BarKind::kNone;
    if (window != 0 && window == status_window_) return BarKind::kStatusBar;
    const auto tools = by_window_.find(BarKind::kToolBar);
    if (tools != by_window_.end() && holds(tools->second, window)) return BarKind::kToolBar;
    if (holds(tab_pages_, window)) return BarKind::kTabBar;
    if (holds(page_pages_, window)) return BarKind::kPageBar;
    for (BarKind k : {BarKind::kDialogBar, BarKind::kFixedBar}) {
        const auto family = by_window_.find(k);
        if (family != by_window_.end() && holds(family->second, window)) return k;
    }
    return BarKind::kNone;
}

void *BarRegistry::find_bar(PanelWindowId window) const {
    const BarKind kind = bar_kind(window);
    if (kind == BarKind::kNone) return nullptr;
    if (kind == BarKind::kStatusBar) return status_bar_;
    // at cannot throw here, as bar_kind has just found the window under this kind.
    return by_window_.at(kind).at(window).bar;
}

BarRegistry::Target BarRegistry::dispatch(int panel, bool by_bar_kind) const {
    Target t;
    // An invalid panel gets the untouched default target, without even its panel number.
    if (!shell_valid_panel(panel)) return t;
    t.panel = panel;
    const PanelWindowId window = panel_window(panel);
    const BarKind kind = window ? (by_bar_kind ? bar_kind(window) : panel_bar_kind(window)) : BarKind::kNone;
    const bool container = kind == BarKind::kTabBar || kind == BarKind::kPageBar;
    // With by_bar_kind a tab or page bar is itself the target. Without it those kinds mean that
    // the panel is a page, so they pass on to the page tables below, and only the other kinds are
    // answered here.
    if (kind != BarKind::kNone && (!container || by_bar_kind)) {
        t.route = Route::kFamily;
        t.kind = kind;
        t.bar = kind == BarKind::kStatusBar ? status_bar_ : by_window_.at(kind).at(window).bar;
        return t;
    }
    // Pages of tab bars and of page bars, and panels without a bar: the
    // container that shows the panel as a page.
    const auto tab = tab_page_panels_.find(panel);
    if (tab != tab_page_panels_.end()) {
        t.route = Route::kTabPage;
        t.kind = BarKind::kTabBar;
        // The table gives the container's window, and the bar is looked up afresh; it is null when
        // that window is not registered as a bar.
        t.bar = find_bar(tab->second);
        return t;
    }
    const auto page = page_panels_.find(panel);
    if (page != page_panels_.end()) {
        t.route = Route::kPagePage;
        t.kind = BarKind::kPageBar;
        t.bar = find_bar(page->second);
        return t;
    }
    // No route was found, but the panel number is set, which tells this case from an invalid
    // panel.
    return t;
}

void BarRegistry::note_control_text(PanelWindowId window, int control) {
    control_numbers_[control_key(window, control)] = control;
}

int BarRegistry::control_of_key(PanelWindowId window, int control) const {
    const auto k = control_numbers_.find(control_key(window, control));
    // 0 means that no text was noted for this control, or that it was forgotten since.
    return k == control_numbers_.end() ? 0 : k->second;
}

void BarRegistry::forget_control(PanelWindowId window, int control) {
    control_numbers_.erase(control_key(window, control));
}

BarRegistry &bar_registry() {
    // Made on the first call and shared by all callers, so it does not depend on the order in
    // which other globals are initialised.
    static BarRegistry registry;
    return registry;
}
