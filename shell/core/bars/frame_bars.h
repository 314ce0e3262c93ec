// Where the toolbars of a graphics window's frame lie around the window's
// view, free of any toolkit.
#pragma once

#include <vector>

#include "shell/core/bars/toolbar_rules.h"

struct FrameBox {
    int x = 0, y = 0, width = 0, height = 0;
};
inline bool operator==(const FrameBox &a, const FrameBox &b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// One bar of the frame: its side (kAlignTop, kAlignLeft, kAlignRight,
// kAlignBottom; any other value counts as the top) and the size it asks
// for.
struct FrameBarSize {
    int side = kAlignTop;
    int width = 0, height = 0;
};

// The rectangles of the bars, in the order given, within area; *view gets
// what is left. Bars at the top are rows from the area's top down in the
// order they were made, bars at the bottom rows from its bottom up, both
// as wide as the area; bars on the left and right are columns between
// those rows, from their edge inward. A bar takes its own height in a row
// (its width in a column), never more than is left, so the view's size
// is never negative.
std::vector<FrameBox> lay_out_frame_bars(const FrameBox &area, const std::vector<FrameBarSize> &bars, FrameBox *view);

// The side a toolbar panel of the kind docks on in a frame: -2 left, -3
// bottom, -4 right, anything else (-5, -14) the top.
int frame_bar_side(int kind);
