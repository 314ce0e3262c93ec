// Where the main frame's graphics-window frames go when they are tiled or
// cascaded over the MDI area, and which window the next-window key and the
// minimising of a window hand the activation to. Pure rules over numbers;
// the toolkit layer moves the frames.
#pragma once

#include <vector>

struct FrameRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const FrameRect &o) const {
        return x == o.x && y == o.y && width == o.width && height == o.height;
    }
};

// Tiling kinds: 2 rows stacked from top to bottom, 3 columns side by side.
constexpr int kTileRows = 2, kTileColumns = 3;
// Offset of one cascaded frame from the one before it.
constexpr int kCascadeStep = 24;

// Rectangles for count frames tiled over an area of width x height, in the
// order of the frames given (the caller puts the active frame first): a
// grid of ceil(sqrt(count)) columns (kTileColumns) or rows (kTileRows),
// the first ones holding the extra frames, the last column or row taking
// the pixels left by the division. Empty for another kind.
std::vector<FrameRect> tile_rects(int count, int width, int height, int kind);
// Rectangles for count cascaded frames: each kCascadeStep right of and
// below the one before, three quarters of the area in size, starting at
// the top-left again where a frame would leave the area. The caller puts
// the active frame last, so that it ends on top.
std::vector<FrameRect> cascade_rects(int count, int width, int height);

// The window after last among the ascending numbers (the first after the
// highest); -1 when last is not among them.
int next_window_after(const std::vector<int> &numbers, int last);
// The first window after leaving in the list of windows (registration
// order) that is not minimised, searching round to the start; -1 when
// every other window is minimised.
int first_restored_after(const std::vector<int> &windows, const std::vector<int> &minimised, int leaving);
