// The rules of the panels' bars.
#include "shell/core/bars/panel_bars.h"

#include <cstdlib>
#include <map>

#include "kernel/state/settings.h"
#include "shell/core/controls/control_events.h"
#include "shell/core/gui_event.h"
#include "shell/core/kernel_port.h"
#include "shell/core/text/line_roads.h"
#include "shell/core/text/startup_text.h"
#include "shell/core/window_macros.h"

bool shell_valid_panel(int panel) { return panel >= 0 && panel <= 97; }

bool shell_valid_control(int control) { return control >= 1 && control <= 127; }

// Kinds outside these ranges, including 0 and positive ones, have no bar.
BarKind bar_kind_of_panel_kind(int kind) {
    if ((kind >= -5 && kind <= -2) || kind == -14) return BarKind::kToolBar;
    if (kind == -6) return BarKind::kStatusBar;
    if ((kind >= -11 && kind <= -7) || (kind >= -23 && kind <= -17)) return BarKind::kDialogBar;
    if (kind >= -40 && kind <= -37) return BarKind::kFixedBar;
    return BarKind::kNone;
}

// The default covers the top kinds as well as kinds without a side of their own, such as the
// floating ones.
DockSide dock_side_of_panel_kind(int kind) {
    switch (kind) {
    case -7: case -17: case -37: return DockSide::kLeft;
    case -8: case -18: case -38: return DockSide::kBottom;
    case -9: case -19: case -39: return DockSide::kRight;
    default: return DockSide::kTop;
    }
}

namespace {

// These kinds float permanently: plan_dialog_bar denies them docking, and placement_codes gives
// them 0 as second value in place of -999.
bool floating_kind(int kind) { return kind == -11 || kind == -21 || kind == -22; }

}  // namespace

// Toolbar and status kinds are turned away with kNone. A fixed bar keeps the panel's exact size
// and returns early, so placement has no effect on it.
BarPlan plan_dialog_bar(int kind, int width, int height, int placement) {
    BarPlan p;
    p.bar = bar_kind_of_panel_kind(kind);
    if (p.bar != BarKind::kDialogBar && p.bar != BarKind::kFixedBar) {
        p.bar = BarKind::kNone;
        return p;
    }
    p.side = dock_side_of_panel_kind(kind);
    if (p.bar == BarKind::kFixedBar) {
        p.width = width;
        p.height = height;
        p.can_float = false;
        return p;
    }
    // A dialog bar is 4 larger than its panel each way: a 200 x 100 panel gets a 204 x 104 bar.
    // bar_state_of takes the same 4 off again for a floating bar in the main frame.
    p.width = width + 4;
    p.height = height + 4;
    // Of the dialog kinds, this leaves -17 to -22 resizable.
    p.resizable = !(kind >= -11 && kind <= -7) && kind != -23;
    p.in_window = kind == -23;
    if (floating_kind(kind)) {
        p.floats = true;
        p.can_dock = false;
    } else if (placement == -999 && !p.in_window) {
        // A kind that can dock starts floating only when placement asks for it with -999, and -23
        // ignores that request.
        p.floats = true;
    }
    return p;
}

PlacementCodes placement_codes(int panel_kind, bool floating, bool docked, DockSide side) {
    PlacementCodes c;
    if (floating) {
        c.code = panel_kind;
        c.second = floating_kind(panel_kind) ? 0 : -999;
        return c;
    }
    // An undocked, non-floating bar leaves with the default codes.
    if (!docked) return c;
    c.second = -1;
    // Fixed bars keep to their own codes: -40 top, -37 left, -39 right,
    // -38 bottom.
    const int fixed = bar_kind_of_panel_kind(panel_kind) == BarKind::kFixedBar ? -20 : 0;
    // The offset moves the dialog codes onto the fixed ones: left is -17 for a dialog bar and -17
    // - 20 = -37 for a fixed bar.
    switch (side) {
    case DockSide::kTop: c.code = -20 + fixed; break;
    case DockSide::kLeft: c.code = -17 + fixed; break;
    case DockSide::kRight: c.code = -19 + fixed; break;
    case DockSide::kBottom: c.code = -18 + fixed; break;
    }
    return c;
}

CheckState next_check_state(CheckState state) {
    switch (state) {
    case CheckState::kUnchecked: return CheckState::kChecked;
    case CheckState::kChecked: return CheckState::kIndeterminate;
    default: return CheckState::kUnchecked;
    }
}

// A full round of a three-state box reports "1", "0", "-1". Without three_state, an indeterminate
// box reports "-1" like an unchecked one.
std::string check_box_event_text(CheckState state, bool three_state, bool state_text) {
    if (!state_text) return " ";
    if (state == CheckState::kChecked) return "1";
    if (three_state && state == CheckState::kIndeterminate) return "0";
    return "-1";
}

void split_page_caption(const std::string &caption, std::string *text, std::string *image) {
    // The last # separates, so earlier ones stay in the text: "A#B#icon" gives "A#B" and "icon". A
    // # at the end gives an empty image.
    const size_t hash = caption.rfind('#');
    if (hash == std::string::npos) {
        *text = caption;
        image->clear();
        return;
    }
    *text = caption.substr(0, hash);
    *image = caption.substr(hash + 1);
}

namespace {

std::map<int, ToolbarOwnActions> &own_actions() {
    static std::map<int, ToolbarOwnActions> table;
    return table;
}

// The setting's value, or "" when unset.
std::string setting_value(const char *name) {
    // The returned string belongs to the caller, so it is copied before being freed.
    char *value = vel_getenv(name);
    const std::string text = value ? value : "";
    std::free(value);
    return text;
}

}  // namespace

// Two empty actions remove the entry, so a stored entry has at least one action given. Setting one
// action replaces both.
void shell_set_toolbar_actions(int panel, const std::string &close, const std::string &context) {
    if (close.empty() && context.empty()) {
        own_actions().erase(panel);
        return;
    }
    own_actions()[panel] = {close.substr(0, kToolbarActionMax), context.substr(0, kToolbarActionMax)};
}

void shell_clear_toolbar_actions(int panel) { own_actions().erase(panel); }

// The pointer leads into the table and must not be used after the panel's entry is cleared.
const ToolbarOwnActions *shell_toolbar_actions(int panel) {
    auto it = own_actions().find(panel);
    return it == own_actions().end() ? nullptr : &it->second;
}

// The event is posted for every valid panel, even when no action follows. The return value tells
// only whether an action was run, with the panel's own action going before the setting.
int shell_toolbar_context_click(int panel) {
    if (!shell_valid_panel(panel)) return 0;
    GuiEvent e;
    e.mn = panel;
    e.wt = kWtControl;
    e.st = " ";
    shell_post_gui_event(e);
    const ToolbarOwnActions *own = shell_toolbar_actions(panel);
    const std::string action =
        own && !own->context.empty() ? own->context : setting_value("TOOLBAR_CONTEXT_ACTION");
    if (action.empty()) return 0;
    shell_run_action(shell_action(action, shell_kernel_port().python_state()), shell_execute_text);
    return 1;
}

void shell_report_bar_placement(int panel, int panel_kind, const BarPlace &place) {
    if (!shell_valid_panel(panel)) return;
    const PlacementCodes c = placement_codes(panel_kind, place.floating, place.docked, place.side);
    shell_kernel_port().store_panel_placement(panel, c.code, c.second, place.x, place.y, 0, place.width,
                                              place.height);
}

// The colour is split from the top byte down: 0xFF8000 gives 255, 128, 0.
std::string ColourChoice::pick(uint32_t rgb, int index) {
    rgb_ = rgb;
    return shell_colour_event_text(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF), index,
                                   &last_index_);
}

// With neither an own close action nor the setting, nothing happens: no event is posted and the
// answer is 0.
int shell_panel_bar_close(int panel, bool post_event) {
    if (!shell_valid_panel(panel)) return 0;
    const ToolbarOwnActions *own = shell_toolbar_actions(panel);
    // The text is copied, so it stays valid if the table entry is changed or erased while the
    // close is handled.
    const std::string close = own ? own->close : std::string();
    if (close.empty()) {
        char *value = vel_getenv("MENU_CLOSE_ACTION");
        // Only the presence of the setting counts here, so one set to an empty text still lets the
        // close go on.
        if (!value) return 0;
        std::free(value);
    }
    if (post_event) shell_close_button_event(panel);
    if (close.empty()) shell_run_window_macro(WindowMacro::kBarClose, panel);
    else shell_run_macro_value(WindowMacro::kBarClose, close, panel);
    return 1;
}
