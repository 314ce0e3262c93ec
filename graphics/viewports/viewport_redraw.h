// Internal services of the viewport files: the areas that a viewport change
// uncovers and their redraw, and the report of an undefined viewport.
#pragma once

#include <vector>

// One area to draw again: a viewport and a pixel rectangle of it.
struct ViewportArea {
    int viewport;
    int rect[4];
};

// The visible pieces of viewport n (its rectangle with band when it is
// fully visible; none when it is covered).
std::vector<ViewportArea> viewport_visible_pieces(int n);
// For every viewport below n in the priority that is not covered, each
// visible piece of n that overlaps it gives the intersection. With erase
// each piece of n is erased (the whole page cleared when a piece is the
// page).
std::vector<ViewportArea> collect_covered_areas(int n, bool erase);
// Each area: its viewport loaded and narrowed to the area within its
// drawing rectangle, the area cleared with the viewport's frame, and the
// whole model redrawn when the viewport has its output flag (the border
// only otherwise, or while the screen output is off). The current drawing
// viewport is loaded again at the end.
void redraw_areas(const std::vector<ViewportArea> &areas);
// Message (6, 14) with the number.
void report_undefined_viewport(int n);
