// The arranging rules of the graphics-window frames.
#include "shell/core/bars/frame_layout.h"

#include <algorithm>

// Five frames as columns over a width of 1000 give 3 lines: columns at 0, 333 and 666 with widths
// 333, 333 and 334, holding 2, 2 and 1 frames.
std::vector<FrameRect> tile_rects(int count, int width, int height, int kind) {
    std::vector<FrameRect> rects;
    if (count < 1 || (kind != kTileRows && kind != kTileColumns)) return rects;
    int lines = 1;
    while (lines * lines < count) ++lines;  // ceil(sqrt(count))
    lines = std::min(lines, count);
    // For columns: lines columns across width, each split into rows across
    // height; rows are the same with the two sides swapped.
    const int across = kind == kTileColumns ? width : height;
    const int along = kind == kTileColumns ? height : width;
    const int per_line = count / lines, extra = count % lines;
    int at = 0;
    for (int line = 0; line < lines; ++line) {
        const int start = line * (across / lines);
        const int size = line == lines - 1 ? across - start : across / lines;
        // The first extra lines take one more frame. As lines never exceeds count, cells is at
        // least 1 and the divisions below are defined.
        const int cells = per_line + (line < extra ? 1 : 0);
        for (int cell = 0; cell < cells && at < count; ++cell, ++at) {
            const int cstart = cell * (along / cells);
            // The last cell takes the remainder, so the line is filled to its end.
            const int csize = cell == cells - 1 ? along - cstart : along / cells;
            FrameRect r;
            if (kind == kTileColumns) r = {start, cstart, size, csize};
            else r = {cstart, start, csize, size};
            rects.push_back(r);
        }
    }
    return rects;
}

std::vector<FrameRect> cascade_rects(int count, int width, int height) {
    std::vector<FrameRect> rects;
    // The lower bound of 1 keeps a frame from having no size when the area is tiny or empty.
    const int w = std::max(1, width * 3 / 4), h = std::max(1, height * 3 / 4);
    int step = 0;
    for (int i = 0; i < count; ++i, ++step) {
        // In an area of 800 x 600 the frames are 600 x 450. Step 6 still fits (144 + 450 = 594),
        // step 7 does not (618), so the eighth frame starts again at the top-left.
        if (step > 0 && (step * kCascadeStep + w > width || step * kCascadeStep + h > height)) step = 0;
        rects.push_back({step * kCascadeStep, step * kCascadeStep, w, h});
    }
    return rects;
}

// A lone window is its own successor, and an empty list gives -1.
int next_window_after(const std::vector<int> &numbers, int last) {
    auto it = std::find(numbers.begin(), numbers.end(), last);
    if (it == numbers.end()) return -1;
    ++it;
    return it == numbers.end() ? numbers.front() : *it;
}

int first_restored_after(const std::vector<int> &windows, const std::vector<int> &minimised, int leaving) {
    auto at = std::find(windows.begin(), windows.end(), leaving);
    if (at == windows.end()) return -1;
    const size_t start = size_t(at - windows.begin());
    // Starting at 1 leaves out the leaving window itself. With windows 3, 5, 8, leaving 5 and 8
    // minimised, the search skips 8, wraps round and returns 3.
    for (size_t k = 1; k < windows.size(); ++k) {
        const int w = windows[(start + k) % windows.size()];
        if (std::find(minimised.begin(), minimised.end(), w) == minimised.end()) return w;
    }
    return -1;
}
