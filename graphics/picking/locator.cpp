// The line through a pixel met with the borders of the drawing area.
#include "graphics/picking/locator.h"

#include <cmath>

#include "graphics/primitives/pen_state.h"
#include "graphics/window_layer.h"

namespace {

// Crossings closer than this are one point (a line through a corner).
const double kSameCrossing = 1e-9;

}  // namespace

extern "C" {

int line_across_window(double x, double y, double dx, double dy, double first[2], double second[2]) {
    const WindowExtent &w = window_extent();
    const double xmax = w.xmax, ymax = w.ymax;
    if (dx == 0 && dy == 0) return 0;
    // Left (x = 0), bottom (y = 0), right (x = xmax), top (y = ymax).
    const struct {
        bool vertical;
        double at;
    } borders[4] = {{true, 0.0}, {false, 0.0}, {true, xmax}, {false, ymax}};
    int found = 0;
    for (const auto &b : borders) {
        double cx = 0, cy = 0;
        if (b.vertical) {
            if (dx == 0) continue;
            cx = b.at;
            cy = y + (b.at - x) * dy / dx;
            if (cy < 0 || cy > ymax) continue;
        } else {
            if (dy == 0) continue;
            cy = b.at;
            cx = x + (b.at - y) * dx / dy;
            if (cx < 0 || cx > xmax) continue;
        }
        if (found == 1 && std::fabs(cx - first[0]) < kSameCrossing && std::fabs(cy - first[1]) < kSameCrossing)
            continue;
        double *out = found == 0 ? first : second;
        out[0] = cx;
        out[1] = cy;
        if (++found == 2) return 1;
    }
    return 0;
}

}  // extern "C"
