/*
 * Divides a frame's area among its bars in two passes and hands back what is left for the view.
 * The first pass moves the top and bottom limits inward, and the second places the columns between
 * those final limits, so the order of the passes decides who owns the corners.
 */
#include "shell/core/bars/frame_bars.h"

#include <algorithm>

std::vector<FrameBox> lay_out_frame_bars(const FrameBox &area, const std::vector<FrameBarSize> &bars, FrameBox *view) {
    std::vector<FrameBox> out(bars.size());
    int top = area.y, bottom = area.y + std::max(0, area.height);
    // Rows first: they span the whole width.
    for (size_t i = 0; i < bars.size(); ++i) {
        const FrameBarSize &b = bars[i];
        if (b.side == kAlignLeft || b.side == kAlignRight) continue;
        // Clipping to the space left keeps top from passing bottom: with 30 left, a bar asking for
        // 50 gets 30 and later rows get height 0.
        const int h = std::min(std::max(0, b.height), bottom - top);
        if (b.side == kAlignBottom) {
            bottom -= h;
            out[i] = {area.x, bottom, std::max(0, area.width), h};
        } else {
            out[i] = {area.x, top, std::max(0, area.width), h};
            top += h;
        }
    }
    int left = area.x, right = area.x + std::max(0, area.width);
    for (size_t i = 0; i < bars.size(); ++i) {
        const FrameBarSize &b = bars[i];
        if (b.side != kAlignLeft && b.side != kAlignRight) continue;
        const int w = std::min(std::max(0, b.width), right - left);
        if (b.side == kAlignRight) {
            right -= w;
            out[i] = {right, top, w, bottom - top};
        } else {
            out[i] = {left, top, w, bottom - top};
            left += w;
        }
    }
    if (view) *view = {left, top, right - left, bottom - top};
    return out;
}

int frame_bar_side(int kind) {
    switch (kind) {
    case -2: return kAlignLeft;
    case -3: return kAlignBottom;
    case -4: return kAlignRight;
    default: return kAlignTop;
    }
}
