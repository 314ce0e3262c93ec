// Where a toolbar goes when it floats and how its buttons are laid out,
// free of any toolkit: the fly-out that opens next to the button that
// was clicked on another toolbar, the wrap counts of a floating bar, the
// length the buttons take in rows or columns, and where a double click
// floats a docked bar.
#pragma once

#include <vector>

#include "shell/core/bars/toolbar_rules.h"

// A fly-out's anchor: kind -2 continues the source bar's orientation, -3
// turns it. From a bar docked at the top the fly-out opens under the
// button (its left, bottom), at the bottom over it (left, top), on the
// left at its right (right, top), on the right at its left (left, top).
// source_side is the source bar's side bit (kAlignTop ...); any other
// side, or another kind, stores nothing.
struct FlyoutAnchor {
    bool stored = false;
    int x = 0, y = 0;
    bool horizontal = false;  // the buttons go in rows
};
FlyoutAnchor flyout_anchor(int kind, int source_side, int left, int top, int right, int bottom);

// The floating frame's corner for a fly-out of width x height: the
// anchor, moved left by the width when the source bar docks right, up by
// the height when it docks at the bottom.
void flyout_corner(const FlyoutAnchor &anchor, int source_side, int width, int height, int *x, int *y);

// How a toolbar lays out its buttons.
struct ToolbarLayoutMode {
    bool flyout = false, flyout_horizontal = false;
    int flyout_columns = 0;
    bool wrap = false, floating = false;
    int vertical_columns = 0, horizontal_columns = 0;
    // The wrap counts given at creation: wrap counts only when one of them
    // is above 1.
    void set_wrap_counts(bool enable, int vertical, int horizontal);
    // A press on the fly-out's caption or border: an ordinary floating bar
    // from then on.
    void end_flyout() { flyout = flyout_horizontal = false; }
};

// The lines the buttons are put in: rows of per_line buttons (rows true)
// or columns of per_line buttons; per_line 0 when no rule applies (the
// bar keeps its own layout). n buttons.
struct ToolbarLines {
    bool rows = false;
    int per_line = 0;
};
ToolbarLines toolbar_lines(const ToolbarLayoutMode &mode, int n);

// Where a double click floats a docked bar (screen coordinates): docked
// at the top x = the bar's left and y = the top dock area's edge; at the
// bottom the bottom area's edge; on the left x = the left area's edge and
// y = the bar's top; on the right the right area's edge. edge is
// toolbars_edge for the bar's side.
void float_position(int side, int bar_left, int bar_top, int edge, int *x, int *y);
