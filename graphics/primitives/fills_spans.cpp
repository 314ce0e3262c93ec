// The filled polygon, the scan-line span and the box inversion (polmft,
// escan, invert_box).
#include <cstddef>
#include <vector>

#include "graphics/primitives/cursor_cross.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/primitives/primitives.h"
#include "graphics/window_layer.h"
#include "kernel/containers/arrays.h"

namespace {

// The vertices of a kernel array as x, y pairs; empty when the array holds
// fewer than count vertices or cannot be read.
std::vector<int> read_vertices(int handle, int count) {
    std::vector<int> xy;
    const int size = kernel_array_element_size(handle);
    const int elements = kernel_array_count(handle);
    if (count <= 0) return xy;
    if (size == 8 && elements >= count) {
        xy.resize(2 * count);
        kernel_array_fetch(handle, 1, count, xy.data());
    } else if (size == 4 && elements >= 2 * count) {
        xy.resize(2 * count);
        const int n = 2 * count;
        kernel_array_fetch(handle, 1, n, xy.data());
    }
    return xy;
}

}  // namespace

extern "C" {

void polmft(int handle, int count, int colour, int slot) {
    if (!graphics_on()) return;
    PenState &p = pen_state();
    int fill = colour;
    int n = slot;
    if (p.highlight_word != 0) {
        fill = 0;
        n = 0;
    }
    if (fill >= 0) select_pen_colour(fill);
    const PatternSlot *pattern = nullptr;
    if (n >= 1 && n <= kPatternSlots && pattern_slot(n).defined) pattern = &pattern_slot(n);
    if (pattern && p.raster_on && pattern->background >= 0) {
        // The raster target takes no pattern bitmaps: the background colour
        // fills instead.
        fill = pattern->background;
        select_pen_colour(fill);
        pattern = nullptr;
    }
    if (fill < 0 && !pattern) return;

    const std::vector<int> xy = read_vertices(handle, count);
    if (xy.empty()) return;  // no vertex list: the polygon is skipped
    std::vector<int> points(2 * (count + 1));
    to_window_points(xy.data(), count, points.data());
    const int target = current_draw_target();
    if (target == kTargetRaster) {
        for (std::size_t i = 0; i < points.size(); i += 2) {
            points[i] -= p.raster_x;
            points[i + 1] -= p.raster_y;
        }
    }

    p.pattern_stretch = pattern ? pattern->stretch : 0;
    p.pattern_placement = pattern ? pattern->placement : 0;
    const WindowLayerHooks &h = window_layer_hooks();
    if (fill >= 0) {
        if (drawing_in_normal_mode()) toggle_cursor_if_shown();
        if (h.fill_polygon) h.fill_polygon(target, points.data(), count + 1, fill, -1);
    }
    if (pattern && h.fill_polygon) h.fill_polygon(target, points.data(), count + 1, fill, pattern->bitmap);
    p.pattern_stretch = 0;
    p.pattern_placement = 0;
    p.x = -1;
    p.y = -1;
}

void escan(int x1, int x2, int y, int colour, int flag) {
    if (!graphics_on()) return;
    if (flag != 0) {
        toggle_cursor_if_shown();
        return;
    }
    PenState &p = pen_state();
    const int c = p.highlight_word != 0 ? 0 : colour;
    if (c < 0) return;
    p.x = x1;
    p.y = y;
    if (x2 < x1) return;
    if (colour != 0) {
        // The span selects through the window layer directly and records
        // what it selected.
        const WindowLayerHooks &h = window_layer_hooks();
        if (h.set_pen_colour) h.set_pen_colour(c);
        p.current_colour = c;
        int ax, ay, bx, by;
        to_target_pixel(kTargetBackBuffer, x1, y, &ax, &ay);
        to_target_pixel(kTargetBackBuffer, x2 + 1, y, &bx, &by);
        if (h.line) h.line(kTargetBackBuffer, ax, ay, bx, by);
    }
    p.x = x2;
    p.y = y;
}

void invert_box(const int *x1, const int *y1, const int *x2, const int *y2) {
    if (!graphics_on()) return;
    const WindowLayerHooks &h = window_layer_hooks();
    if (h.invert_area)
        h.invert_area(kTargetBackBuffer, *x1, window_extent().ymax - *y2, *x2 - *x1 + 1, *y2 - *y1 + 1);
}

}  // extern "C"
