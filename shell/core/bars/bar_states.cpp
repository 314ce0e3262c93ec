// The bar-state records and their order.
#include "shell/core/bars/bar_states.h"

#include <algorithm>

#include "shell/core/kernel_port.h"

// Floating is tested before docked, so a bar with both flags set gets the floating codes and its
// side is ignored.
PlacementCodes toolbar_placement_codes(int kind, bool floating, bool docked, DockSide side) {
    PlacementCodes c;
    if (floating) {
        c.code = kind;
        c.second = kind == -14 ? 0 : -999;
    } else if (docked) {
        c.second = -1;
        switch (side) {
        case DockSide::kTop: c.code = -5; break;
        case DockSide::kLeft: c.code = -2; break;
        case DockSide::kRight: c.code = -4; break;
        case DockSide::kBottom: c.code = -3; break;
        }
    }
    return c;
}

FloatingCorrection floating_correction(int theme) {
    FloatingCorrection c;
    if (theme == 7) {
        c.dx = 6;
        c.dy = 24;
    }
    return c;
}

namespace {

// Turns the three placement fields into one sort key. The side is read only for a docked bar,
// since a floating or undocked one may still carry a side that means nothing.
int dock_code(const BarView &b) {
    if (b.floating) return kBarDockFloating;
    if (!b.docked) return kBarDockNone;
    switch (b.side) {
    case DockSide::kTop: return kBarDockTop;
    case DockSide::kLeft: return kBarDockLeft;
    case DockSide::kBottom: return kBarDockBottom;
    case DockSide::kRight: return kBarDockRight;
    }
    return kBarDockNone;
}

// N goes before E.
bool before(const BarState &n, const BarState &e) {
    // The dock code decides first, so coordinates are compared only between bars on the same side.
    if (n.dock < e.dock) return true;
    if (n.dock != e.dock) return false;
    switch (n.dock) {
    case kBarDockTop: return n.y < e.y || (n.y == e.y && n.x < e.x);
    case kBarDockLeft: return n.x < e.x || (n.x == e.x && n.y < e.y);
    // Bottom and right bars compare downwards because their outer edge has the larger coordinate:
    // of two bottom bars at y 700 and y 670, the one at 700 comes first.
    case kBarDockBottom: return n.y > e.y || (n.y == e.y && n.x < e.x);
    case kBarDockRight: return n.x > e.x || (n.x == e.x && n.y < e.y);
    default: return false;
    }
}

}  // namespace

BarState bar_state_of(const BarView &b, bool main_frame, int theme) {
    BarState s;
    s.dock = dock_code(b);
    s.bar_class = b.bar == BarKind::kToolBar ? kBarClassToolbar : kBarClassPanelBar;
    s.panel = b.panel;
    s.visibility = b.visible ? 1 : 2;
    const PlacementCodes c = b.bar == BarKind::kToolBar ? toolbar_placement_codes(b.kind, b.floating, b.docked, b.side)
                                                        : placement_codes(b.kind, b.floating, b.docked, b.side);
    s.code = c.code;
    s.second = c.second;
    s.x = b.x;
    s.y = b.y;
    s.width = b.width;
    s.height = b.height;
    s.locked = b.bar == BarKind::kToolBar && b.locked ? 1 : 0;
    s.caption = b.caption.substr(0, kBarCaptionMax);
    // Only floating panel bars in the main frame's query are shifted. One at (100, 200) of size
    // 300 x 150 becomes (94, 176) of size 296 x 146 under theme 7, and (99, 182) with the same
    // size under another theme.
    if (main_frame && b.floating && b.bar != BarKind::kToolBar) {
        const FloatingCorrection f = floating_correction(theme);
        s.x -= f.dx;
        s.y -= f.dy;
        s.width -= 4;
        s.height -= 4;
    }
    return s;
}

// The list must already be in order. The new record goes in front of the first one it precedes,
// and since ties precede nothing, it lands behind its equals.
int insert_bar_state(std::vector<BarState> *list, const BarState &state) {
    for (auto it = list->begin(); it != list->end(); ++it)
        if (before(state, *it)) {
            list->insert(it, state);
            return 1;
        }
    list->push_back(state);
    return 0;
}

// The two groups are sorted apart and then joined, so a floating toolbar (code 5) still comes
// before a panel bar docked at the top (code 1).
std::vector<BarState> collect_bar_states(const std::vector<BarView> &toolbars,
                                         const std::vector<BarView> &panel_bars, bool main_frame, int theme) {
    std::vector<BarState> tools, bars;
    for (const BarView &b : toolbars) insert_bar_state(&tools, bar_state_of(b, main_frame, theme));
    for (const BarView &b : panel_bars) insert_bar_state(&bars, bar_state_of(b, main_frame, theme));
    tools.insert(tools.end(), bars.begin(), bars.end());
    return tools;
}

int shell_report_bar_states(const std::vector<BarState> &states, int *ids, int capacity) {
    int count = 0;
    for (const BarState &s : states) {
        // A full ids array also ends the storing: records after that point are not written to the
        // kernel.
        if (count >= capacity) break;
        // A record with an invalid panel takes no slot, so positions in ids can differ from
        // positions in states.
        if (!shell_valid_panel(s.panel)) continue;
        ids[count++] = s.panel;
        shell_kernel_port().store_panel_placement(s.panel, s.code, s.second, s.x, s.y, s.locked, s.width, s.height);
    }
    return count;
}
