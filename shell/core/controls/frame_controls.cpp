// Group box captions and radio box layouts.
#include "shell/core/controls/frame_controls.h"

#include <algorithm>
#include <cctype>

// Calculates group box looks and radio box layouts, keeping nothing between calls. The caption is
// split at its first "#", so "Options#r" shows "Options" with look 2, while "Options#" keeps the
// default look. radio_header works out the height that radio_item_places expects as its header.
GroupCaption parse_group_caption(const std::string &caption) {
    GroupCaption g;
    const size_t hash = caption.find('#');
    if (hash == std::string::npos || hash == 0) {
        g.shown = caption;
        return g;
    }
    g.shown = caption.substr(0, hash);
    if (hash + 1 < caption.size()) {
        switch (std::toupper(static_cast<unsigned char>(caption[hash + 1]))) {
        case 'E': g.look = 1; break;
        case 'R': g.look = 2; break;
        case 'C': g.look = 4; break;
        default: break;
        }
    }
    return g;
}

int radio_header(const std::string &caption, int caption_height) {
    return caption.empty() ? caption_height / 2 : caption_height;
}

std::vector<ItemPlace> radio_item_places(int width, int height, int rows, int columns, int count, int header,
                                         int font_height) {
    std::vector<ItemPlace> places;
    if (count <= 0) return places;
    if (columns <= 1) {
        // The division drops the remainder: height 100, header 10 and 4 items give rows of 22 with
        // items 20 high, and 2 pixels stay unused at the bottom.
        const int row = (height - header) / count;
        for (int k = 0; k < count; ++k) places.push_back({2, header + k * row, width - 4, row - 2});
        return places;
    }
    // One row: as many items as the row holds.
    const int made = std::min(count, std::max(rows, 1) * columns);
    // For width 100 and 3 columns this is (100 - 6 - 2) / 3 = 30, so the items start at 2, 34 and
    // 66.
    const int w = (width - 2 * columns - 2) / columns;
    for (int k = 0; k < made; ++k) places.push_back({2 + k * (w + 2), header + 2, w, font_height});
    return places;
}

int radio_select_index(int n, int count) {
    if (count <= 0) return -1;
    return n >= 1 && n <= count ? n - 1 : 0;
}
