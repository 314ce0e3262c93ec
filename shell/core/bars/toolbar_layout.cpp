// The toolbars' fly-outs, wrapping and floating positions.
#include "shell/core/bars/toolbar_layout.h"

#include <algorithm>

// With kind -2, a source bar at the top or bottom gives rows and one at the left or right gives
// columns; -3 reverses both. The result counts only if stored is true.
FlyoutAnchor flyout_anchor(int kind, int source_side, int left, int top, int right, int bottom) {
    FlyoutAnchor a;
    if (kind != -2 && kind != -3) return a;
    const bool turn = kind == -3;
    switch (source_side) {
    case kAlignTop: a = {true, left, bottom, !turn}; break;
    case kAlignBottom: a = {true, left, top, !turn}; break;
    case kAlignLeft: a = {true, right, top, turn}; break;
    case kAlignRight: a = {true, left, top, turn}; break;
    default: break;
    }
    return a;
}

void flyout_corner(const FlyoutAnchor &anchor, int source_side, int width, int height, int *x, int *y) {
    *x = anchor.x;
    *y = anchor.y;
    // The anchor is the button's left edge here, so a button at 1900 and a fly-out 120 wide give x
    // 1780, and the two touch.
    if (source_side == kAlignRight) *x -= width;
    if (source_side == kAlignBottom) *y -= height;
}

void ToolbarLayoutMode::set_wrap_counts(bool enable, int vertical, int horizontal) {
    vertical_columns = vertical;
    horizontal_columns = horizontal;
    // The counts are stored in either case, but with both at 1 or less wrap keeps its earlier
    // value.
    if (vertical > 1 || horizontal > 1) wrap = enable;
}

// Ten buttons in 3 columns give 10 / 3 + 10 % 3 = 4 per column, laid out 4, 4, 2. Both callers of
// columns_of check the count first, so it never divides by zero.
ToolbarLines toolbar_lines(const ToolbarLayoutMode &mode, int n) {
    ToolbarLines l;
    // Columns hold n div c + n mod c buttons, the last one maybe fewer.
    const auto columns_of = [n](int c) { return n / c + n % c; };
    // A fly-out without a column count falls through to the wrap rules.
    if (mode.flyout && mode.flyout_columns > 0) {
        if (mode.flyout_horizontal) {
            l.rows = true;
            l.per_line = mode.flyout_columns;
        } else {
            l.per_line = columns_of(mode.flyout_columns);
        }
    } else if (mode.wrap && mode.floating) {
        // Vertical columns win when both counts are 2 or more.
        if (mode.vertical_columns >= 2) {
            l.per_line = columns_of(mode.vertical_columns);
        } else if (mode.horizontal_columns >= 2) {
            l.rows = true;
            l.per_line = mode.horizontal_columns;
        }
    }
    return l;
}

void float_position(int side, int bar_left, int bar_top, int edge, int *x, int *y) {
    *x = bar_left;
    *y = bar_top;
    // Only one coordinate moves to the edge; the other stays at the bar's own corner.
    if (side == kAlignTop || side == kAlignBottom) *y = edge;
    if (side == kAlignLeft || side == kAlignRight) *x = edge;
}
