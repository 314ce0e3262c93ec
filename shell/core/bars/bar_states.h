// The state of every control bar of a frame as the kernel asks for it:
// one record per bar (dock side, bar class, panel, visibility, the
// position code and second value that place it again, position, size,
// locked flag and caption), ordered the way the bars lie on each side,
// and written into the panels' records. Nothing is stored: the records are
// gathered from the live bars on each query.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/core/bars/panel_bars.h"

// Dock codes of a record.
enum BarDockCode { kBarDockNone = 0, kBarDockTop = 1, kBarDockLeft = 2, kBarDockBottom = 3, kBarDockRight = 4,
                   kBarDockFloating = 5 };
// Bar classes of a record.
constexpr int kBarClassToolbar = 1, kBarClassPanelBar = 2;
// The longest caption a record keeps.
constexpr size_t kBarCaptionMax = 255;

struct BarState {
    int dock = kBarDockNone, bar_class = 0, panel = 0;
    int visibility = 2;  // 1 shown, 2 hidden
    int code = 0, second = 0;
    int x = 0, y = 0, width = 0, height = 0;
    int locked = 0;
    std::string caption;  // at most kBarCaptionMax characters
};

// What the shell sees of one bar now. x and y are relative to the frame
// that owns the bar (toolbars: their reported position).
struct BarView {
    BarKind bar = BarKind::kNone;
    int panel = 0, kind = 0;
    bool visible = false, floating = false, docked = false;
    DockSide side = DockSide::kTop;
    int x = 0, y = 0, width = 0, height = 0;
    bool locked = false;
    std::string caption;
};

// The position code and second value of a toolbar: docked top -5, left
// -2, right -4, bottom -3, each with -1; floating its panel kind with
// -999, a -14 bar -14 with 0; neither 0, 0.
PlacementCodes toolbar_placement_codes(int kind, bool floating, bool docked, DockSide side);

// How far a floating panel bar's frame lies outside the bar's own client
// area: (6, 24) under theme 7, else (1, 18); width and height lose 4.
struct FloatingCorrection {
    int dx = 1, dy = 18;
};
FloatingCorrection floating_correction(int theme);

// One bar's record. main_frame: the main frame's query (a floating panel
// bar is corrected to its client area; theme picks the correction).
BarState bar_state_of(const BarView &bar, bool main_frame, int theme);

// Inserts a record at its ordered place: by dock code, top rows from the
// top edge inward and left to right, left bars from the left edge,
// bottom bars from the bottom edge, right bars from the right edge; bars
// of code 0 or 5 and equal keys keep their order. 1 when it went before
// an existing record, 0 when appended.
int insert_bar_state(std::vector<BarState> *list, const BarState &state);

// The whole answer of one query: the toolbars' records, then the panel
// bars', each list in its order.
std::vector<BarState> collect_bar_states(const std::vector<BarView> &toolbars,
                                         const std::vector<BarView> &panel_bars, bool main_frame, int theme);

// Writes each record's place into the panel's record through the kernel
// port and its panel number into ids (at most capacity); the count.
int shell_report_bar_states(const std::vector<BarState> &states, int *ids, int capacity);
