// The rules of the bars that show the kernel's panels, free of any
// toolkit: which bar a panel kind gets, where it docks and how large it
// starts, the placement a bar reports back into the panel's record, the
// check boxes' states and event texts, and the number checks every
// operation makes before it looks anything up.
#pragma once

#include <cstdint>
#include <string>

// What the kernel passes as the window of a panel that has none.
constexpr int kNoPanelWindow = -978123;

// Panel numbers 0..97 and control numbers 1..127: anything else is
// answered with 0 before a table is indexed.
bool shell_valid_panel(int panel);
bool shell_valid_control(int control);

// The bar that shows a panel (0 none; there is no 3).
enum class BarKind {
    kNone = 0,
    kToolBar = 1,
    kStatusBar = 2,
    kDialogBar = 4,
    kTabBar = 5,
    kFixedBar = 6,
    kPageBar = 7,
};

enum class DockSide { kTop, kLeft, kRight, kBottom };

// The bar a panel kind selects: -2..-5 and -14 toolbars, -6 the status
// bar, -7..-11 and -17..-23 docking dialog bars, -37..-40 fixed dialog
// bars; anything else none.
BarKind bar_kind_of_panel_kind(int kind);

// The dock side of a panel kind: -7, -17, -37 left; -8, -18, -38 bottom;
// -9, -19, -39 right; every other kind the top.
DockSide dock_side_of_panel_kind(int kind);

// How a dialog bar or fixed dialog bar starts.
struct BarPlan {
    BarKind bar = BarKind::kNone;
    DockSide side = DockSide::kTop;
    bool floats = false;     // starts floating
    bool can_dock = true;    // the floating kinds -11, -21, -22 never dock
    bool can_float = true;   // fixed dialog bars never float
    bool resizable = true;   // -7..-11 and -23 keep their size
    bool in_window = false;  // -23: the panel sits in the frame itself, its bar hidden
    int width = 0, height = 0;  // the bar's first size
};

// placement: -1 dock on the side, -999 float, anything else as the frame
// places it (docked). Dialog bars are (width + 4) x (height + 4), fixed
// bars width x height. A kind without a dialog bar plans none.
BarPlan plan_dialog_bar(int kind, int width, int height, int placement);

// The position code and second value a bar reports after every dock,
// float, drag and resize.
struct PlacementCodes {
    int code = 0, second = 0;
};
// floating: the panel kind, with second value 0 for the floating kinds
// (-11, -21, -22) and -999 for the others; docked: -20 top, -17 left,
// -19 right, -18 bottom with -1 (a fixed bar -40, -37, -39, -38);
// neither: 0, 0.
PlacementCodes placement_codes(int panel_kind, bool floating, bool docked, DockSide side);

// The value that leaves a word of the panel record unchanged.
constexpr int kUnchangedWord = 555555;

// A check box's states and the texts its click posts: a plain box "1"
// checked, "-1" not; a three-state box "1" checked, "0" indeterminate,
// "-1" unchecked. A box without the state-text flag posts " ".
enum class CheckState { kUnchecked = 0, kChecked = 1, kIndeterminate = 2 };
// Unchecked -> checked -> indeterminate -> unchecked.
CheckState next_check_state(CheckState state);
std::string check_box_event_text(CheckState state, bool three_state, bool state_text);

// The caption of a page or tab: text before the last '#', image file after
// it (none without a '#').
void split_page_caption(const std::string &caption, std::string *text, std::string *image);

// A bar's place as it is now: the position codes of its state, x and y
// relative to the main window's top-left corner, its width and height,
// into the panel's record through the kernel port (locked flag 0).
struct BarPlace {
    bool floating = false, docked = false;
    DockSide side = DockSide::kTop;
    int x = 0, y = 0, width = 0, height = 0;
};
void shell_report_bar_placement(int panel, int panel_kind, const BarPlace &place);

// A colour button's colour and what a pick posts: the colour text
// "r,g,b,index" (percentages and the nearest palette index), or nothing
// when the pick's index is the one posted last. The button starts with
// the index of the colour it is made with, so that choosing that colour
// again posts nothing.
class ColourChoice {
public:
    ColourChoice(uint32_t rgb, int index) : rgb_(rgb), last_index_(index) {}
    // The user picked rgb (palette index index): the event text, "" none.
    std::string pick(uint32_t rgb, int index);
    // The panel command's colour: shown, nothing posted.
    void set(uint32_t rgb) { rgb_ = rgb; }
    uint32_t colour() const { return rgb_; }

private:
    uint32_t rgb_;
    int last_index_;
};

// The close button of a panel's bar: with MENU_CLOSE_ACTION set, the close
// event (MN the panel, BN -1, WT 5) is posted and the action runs with the
// panel number (a command file gets it as its argument); the bar itself
// stays until the action closes the panel. Unset: nothing. 1 when the
// action was set. A docked fixed dialog bar's close (post_event false)
// runs the action without the event.
int shell_panel_bar_close(int panel, bool post_event = true);
// A toolbar built from a description file may bring its own close and
// context texts (at most kToolbarActionMax characters each). A text it
// gives is run in place of the setting (MENU_CLOSE_ACTION for the close
// button, TOOLBAR_CONTEXT_ACTION for a right click); one it leaves empty
// keeps the setting. Both empty: the toolbar has no own actions.
constexpr size_t kToolbarActionMax = 255;
struct ToolbarOwnActions {
    std::string close, context;
};
void shell_set_toolbar_actions(int panel, const std::string &close, const std::string &context);
// The panel is gone: its own actions go with it.
void shell_clear_toolbar_actions(int panel);
// The own actions of a panel's toolbar, nullptr when it has none.
const ToolbarOwnActions *shell_toolbar_actions(int panel);
// A right click on an empty part of a toolbar: posts (0, 0, panel, 0, 5,
// " ") and runs the toolbar's own context text or else
// TOOLBAR_CONTEXT_ACTION, as the root window's actions run
// (a ".cmd" file with "do"). 1 when an action ran.
int shell_toolbar_context_click(int panel);
